/*
 * Moves JSON objects between memory and streams, files or strings, and fills instances from them
 * or writes instances into them. Loading passes through LoadText, which inflates marked data and
 * checks size and encoding, then ParseObject, and for instances Fill, which walks the object into
 * the target. Saving goes the other way: an engine builds the object, Serialize turns it into
 * bytes, and only finished bytes are written. A document that cannot be read gives false, null or
 * an empty string with the reason in aError, while a value that fails to convert raises an
 * exception through these calls. The Object_ functions use a fresh engine per walk, so its caches
 * and warnings never carry over.
 */
#include "persistence/legacy/persist_utils.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include "persistence/atomic_file.h"
#include "persistence/exceptions.h"
#include "persistence/persist.h"
#include "persistence/backend/zlib_codec.h"

namespace persistence::legacy {

namespace fs = std::filesystem;

namespace {

// Project and configuration files are kilobytes; a document larger than this, on disk or once
// inflated, is damaged or hostile data, and refusing it keeps it from taking all memory and time.
constexpr std::size_t kMaxDocumentSize = std::size_t(32) << 20;

// The shift undoes the one in the constant: 32 << 20 bytes give "it is larger than 32 MiB". Like
// the other reasons here, it is a lower-case clause without a full stop, because Report builds the
// sentence around it.
std::string TooLarge() { return "it is larger than " + std::to_string(kMaxDocumentSize >> 20) + " MiB"; }

// Strict check: besides malformed bytes it refuses overlong forms, surrogates and code points
// above 0x10FFFF. Zero bytes are below 0x80 and pass; an empty buffer is valid, so callers test
// for emptiness themselves.
bool IsValidUtf8(const std::uint8_t* p, std::size_t n) {
  std::size_t i = 0;
  while (i < n) {
    const std::uint8_t b = p[i];
    if (b < 0x80) {
      ++i;
      continue;
    }
    std::size_t len;
    std::uint32_t cp;
    // The lead byte gives the length and the first payload bits. C3 A9, for example, has length 2
    // and starts with cp = 3; the second byte makes it (3 << 6) | 0x29 = 0xE9. A stray
    // continuation byte (0x80 to 0xBF) or a lead of 0xF8 and above matches no pattern and fails.
    if ((b & 0xE0) == 0xC0) { len = 2; cp = b & 0x1F; }
    else if ((b & 0xF0) == 0xE0) { len = 3; cp = b & 0x0F; }
    else if ((b & 0xF8) == 0xF0) { len = 4; cp = b & 0x07; }
    else return false;
    // Must come before the inner loop, which reads up to p[i + len - 1]; a sequence cut off by the
    // end of the buffer is refused here.
    if (i + len > n) return false;
    for (std::size_t k = 1; k < len; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    // Smallest code point that needs each length, indexed by len; entries 0 and 1 are never used.
    // C0 AF decodes to 0x2F, below kMin[2] = 0x80, and is refused as overlong. ED A0 80 passes its
    // minimum but decodes to 0xD800, a surrogate.
    static constexpr std::uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

std::string AsText(const TBytes& aBytes) { return std::string(aBytes.begin(), aBytes.end()); }

// Returns the document as UTF-8 text, or an empty string with aReason set. A non-empty result can
// also come with a reason: the marker was found, its data failed, and the raw bytes were taken as
// text instead. Callers must therefore judge success by the text and not by aReason.
std::string LoadText(TStream* aStream, std::string& aReason) {
  aReason.clear();
  if (!aStream) {
    aReason = "there is no stream";
    return {};
  }
  // Checked before anything is read, so an oversized stream is never copied into memory.
  if (aStream->Size() > static_cast<std::int64_t>(kMaxDocumentSize)) {
    aReason = TooLarge();
    return {};
  }
  // Passing false leaves the stream just behind the marker, so ReadToEnd delivers only the zlib
  // data. The marker is looked for at the current position, not at the start of the stream.
  if (TPersistUtils::_IsCompressed(aStream, false)) {
    const TBytes packed = aStream->ReadToEnd();
    std::string text, error;
    // The size test above saw only the packed bytes, and a small input can inflate enormously, so
    // the limit is handed to the decompressor as well.
    if (!ZlibDecompress(packed.data(), packed.size(), text, error, kMaxDocumentSize))
      aReason = "its compressed data cannot be inflated (" + error + ")";
    else if (text.empty())
      aReason = "its compressed data holds no text";
    else if (!IsValidUtf8(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()))
      aReason = "its compressed text is not UTF-8";
    else
      return text;
  }
  // No marker, or nothing came of it: the whole content as text.
  aStream->SetPosition(0);
  // Starts again from position 0, so text that merely begins with the marker bytes is read with
  // them included.
  const TBytes bytes = aStream->ReadToEnd();
  if (!IsValidUtf8(bytes.data(), bytes.size())) {
    // A reason from the compressed branch is kept, since it says more than the failure of the raw
    // bytes to be text.
    if (aReason.empty()) aReason = "it is not UTF-8 text";
    return {};
  }
  if (bytes.empty()) {
    if (aReason.empty()) aReason = "it is empty";
    return {};
  }
  return AsText(bytes);  // aReason keeps what went wrong behind a marker, if anything
}

// aReason is written only on failure; LoadObject relies on this when it decides which reason to
// report.
std::unique_ptr<TJSONObject> ParseObject(std::string_view aText, std::string& aReason) {
  std::string error;
  std::unique_ptr<TJSONValue> value = ParseJSONValue(aText, &error);
  if (!value) {
    aReason = "it is not valid JSON (" + error + ")";
    return nullptr;
  }
  if (value->Kind() != TJSONKind::jkObject) {
    aReason = "its top-level value is no JSON object";
    return nullptr;
  }
  // The Kind test above is what makes this static_cast valid. Ownership passes directly from the
  // released pointer to the returned one.
  return std::unique_ptr<TJSONObject>(static_cast<TJSONObject*>(value.release()));
}

std::unique_ptr<TJSONObject> LoadObject(TStream* aStream, std::string& aReason) {
  std::string reasonOfText;
  const std::string text = LoadText(aStream, reasonOfText);
  if (text.empty()) {
    aReason = reasonOfText;
    return nullptr;
  }
  std::unique_ptr<TJSONObject> object = ParseObject(text, aReason);
  // A marker whose data failed and whose bytes are no JSON text either: the damage is the news.
  if (!object && !reasonOfText.empty()) aReason = reasonOfText;
  return object;
}

// Builds, for example, "Cannot read the stream: it is empty." It is called only on failure, so a
// caller's aError keeps its earlier content when a load succeeds.
void Report(std::string* aError, const std::string& aSource, const std::string& aReason) {
  if (aError) *aError = "Cannot read " + aSource + ": " + aReason + ".";
}

std::string FileSource(const fs::path& aFile) { return "the file \"" + aFile.string() + "\""; }

// The file's bytes in memory; false (and the reason) when it is missing or unreadable.
bool ReadFile(const fs::path& aFile, TMemoryStream& aStream, std::string& aReason) {
  // The error_code overloads keep file system errors from being thrown; they end up as a reason or
  // as a failed open further down.
  std::error_code ec;
  if (!fs::is_regular_file(aFile, ec)) {
    aReason = fs::exists(aFile, ec) ? "it is no file" : "it does not exist";
    return false;
  }
  const auto size = fs::file_size(aFile, ec);
  // If the size cannot be queried, the file is still tried: the open may report the error, and
  // LoadText applies the same limit to the bytes read.
  if (!ec && size > kMaxDocumentSize) {
    aReason = TooLarge();
    return false;
  }
  try {
    TFileStream file(aFile, TFileMode::fmOpenRead);
    aStream.Clear();
    aStream.LoadFromStream(file);
  } catch (const EFileError&) {
    aReason = "it cannot be opened for reading";
    return false;
  }
  return true;
}

// With pscCompressed the result is the marker followed directly by the zlib data, the layout
// LoadText expects. Otherwise it is the bare text, which loads through the fallback for unmarked
// content.
TBytes Serialize(const TJSONObject* aJsonObject, TPersistSaveOptions aSaveOptions) {
  const std::string text = JsonToText(aJsonObject, aSaveOptions.Text == TPersistSaveOutput::psoPrettyPrint);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  if (aSaveOptions.Compression != TPersistSaveCompressed::pscCompressed) return TBytes(bytes, bytes + text.size());
  TMemoryStream out;
  out.Write(TPersistUtils::cCompressionMarker.data(), TPersistUtils::cCompressionMarker.size());
  ZlibCompress(text, out);
  return TBytes(out.Bytes().begin(), out.Bytes().end());
}

void Fill(const TJSONObject* aJson, TInstance aTarget, const TPersistInstanceOptions& aOptions,
          TPersistInstanceBehavior aBehavior, std::vector<std::string>* aWarnings = nullptr) {
  TJsonPersist persist;
  // Copies the warnings in its destructor, so they reach the caller even when the walk raises. It
  // must be declared after persist: locals are destroyed in reverse order, and the engine has to
  // be alive when its warnings are read.
  struct TKeepWarnings {
    TJsonPersist& Persist;
    std::vector<std::string>* Target;
    ~TKeepWarnings() {
      if (Target) Target->insert(Target->end(), Persist.Warnings().begin(), Persist.Warnings().end());
    }
  } keep{persist, aWarnings};
  // The walk only reads the document.
  TJsonObjectProxy* root = persist.SetRootObject(const_cast<TJSONObject*>(aJson));
  // Both list forms pass false for aClearListBeforeLoad, so these calls do not themselves ask for
  // the target list to be emptied first.
  switch (aBehavior) {
    case TPersistInstanceBehavior::pibObject: root->SetInstanceValues(aTarget, aOptions); break;
    case TPersistInstanceBehavior::pibList: root->SetListInstanceValues(aTarget, false); break;
    case TPersistInstanceBehavior::pibObjectList: root->SetObjectListInstanceValues(aTarget, aOptions, false); break;
  }
}

}  // namespace

bool TPersistUtils::_IsCompressed(TStream* aStream, bool aResetPosition) {
  // The size must exceed the marker's: a stream holding nothing but the marker has no data to
  // inflate and counts as uncompressed. This early exit leaves the position untouched, whatever
  // aResetPosition says.
  if (!aStream || aStream->Size() <= static_cast<std::int64_t>(cCompressionMarker.size())) return false;
  std::uint8_t head[4] = {};
  const std::size_t got = aStream->Read(head, sizeof head);
  if (aResetPosition) aStream->SetPosition(0);
  // A short read also means no marker; the unread part of head would still be zero.
  return got == sizeof head && std::equal(std::begin(head), std::end(head), cCompressionMarker.begin());
}

bool TPersistUtils::_IsCompressed(const fs::path& aFile) {
  std::error_code ec;
  if (!fs::is_regular_file(aFile, ec)) return false;
  try {
    TFileStream file(aFile, TFileMode::fmOpenRead);
    return _IsCompressed(&file, true);
  } catch (const EFileError&) {
    return false;  // unreadable: it cannot be loaded in either form
  }
}

std::string TPersistUtils::_LoadJsonString(TStream* aStream, std::string* aError) {
  std::string reason;
  std::string text = LoadText(aStream, reason);
  // Only an empty text is an error. A reason left over from a failed marker is dropped when the
  // raw bytes could be used as text.
  if (text.empty()) Report(aError, "the stream", reason);
  return text;
}

std::string TPersistUtils::_LoadJsonString(const fs::path& aFile, std::string* aError) {
  std::string reason;
  TMemoryStream stream;
  if (!ReadFile(aFile, stream, reason)) {
    Report(aError, FileSource(aFile), reason);
    return {};
  }
  std::string text = LoadText(&stream, reason);
  if (text.empty()) Report(aError, FileSource(aFile), reason);
  return text;
}

std::unique_ptr<TJSONObject> TPersistUtils::_TryParseJsonObject(std::string_view aString, std::string* aError) {
  std::string reason;
  std::unique_ptr<TJSONObject> object = ParseObject(aString, reason);
  if (!object) Report(aError, "the text", reason);
  return object;
}

std::string TPersistUtils::_JsonObjectToString(const TJSONObject* aJsonObject, TPersistSaveOutput aTextOptions) {
  return JsonToText(aJsonObject, aTextOptions == TPersistSaveOutput::psoPrettyPrint);
}

bool TPersistUtils::Json_LoadFromStream(TStream* aStream, std::unique_ptr<TJSONObject>& aTarget, std::string* aError) {
  std::string reason;
  // The assignment frees whatever aTarget held, so after a failure it is null and not the previous
  // document.
  aTarget = LoadObject(aStream, reason);
  if (!aTarget) Report(aError, "the stream", reason);
  return aTarget != nullptr;
}

bool TPersistUtils::Json_LoadFromStream(TStream* aStream, TJsonPersist* aJsonPersist, TJsonObjectProxy*& aTarget,
                                        std::string* aError) {
  aTarget = nullptr;
  if (!aJsonPersist) {
    Report(aError, "the stream", "there is no engine to read it with");
    return false;
  }
  std::unique_ptr<TJSONObject> object;
  if (!Json_LoadFromStream(aStream, object, aError)) return false;
  // The engine owns the document from here on. The proxy handed out is the engine's too and is
  // valid only until its Flush or destruction.
  aTarget = aJsonPersist->AdoptRootObject(std::move(object));
  return true;
}

bool TPersistUtils::Json_LoadFromFile(const fs::path& aFile, std::unique_ptr<TJSONObject>& aTarget, std::string* aError) {
  // Needed because a failed ReadFile skips the assignment below; without it an old document would
  // remain and the function would return true.
  aTarget.reset();
  std::string reason;
  TMemoryStream stream;
  if (ReadFile(aFile, stream, reason)) aTarget = LoadObject(&stream, reason);
  if (!aTarget) Report(aError, FileSource(aFile), reason);
  return aTarget != nullptr;
}

bool TPersistUtils::Json_LoadFromFile(const fs::path& aFile, TJsonPersist* aJsonPersist, TJsonObjectProxy*& aTarget,
                                      std::string* aError) {
  aTarget = nullptr;
  if (!aJsonPersist) {
    Report(aError, FileSource(aFile), "there is no engine to read it with");
    return false;
  }
  std::unique_ptr<TJSONObject> object;
  if (!Json_LoadFromFile(aFile, object, aError)) return false;
  aTarget = aJsonPersist->AdoptRootObject(std::move(object));
  return true;
}

void TPersistUtils::Json_SaveToStream(const TJSONObject* aSource, TStream* aStream, TPersistSaveOptions aSaveOptions) {
  if (!aSource || !aStream) return;
  const TBytes bytes = Serialize(aSource, aSaveOptions);
  aStream->Write(bytes.data(), bytes.size());
}

void TPersistUtils::Json_SaveToStream(const TJsonObjectProxy* aSource, TStream* aStream, TPersistSaveOptions aSaveOptions) {
  if (aSource) Json_SaveToStream(aSource->JsonObject(), aStream, aSaveOptions);
}

void TPersistUtils::Json_SaveToFile(const TJSONObject* aSource, const fs::path& aFile, TPersistSaveOptions aSaveOptions) {
  if (!aSource) return;
  // Serialization is finished before the file is involved, so an exception raised while making the
  // bytes leaves an existing file as it was.
  const TBytes bytes = Serialize(aSource, aSaveOptions);
  SaveBytesToFileAtomically(aFile, bytes);
}

void TPersistUtils::Json_SaveToFile(const TJsonObjectProxy* aSource, const fs::path& aFile,
                                    TPersistSaveOptions aSaveOptions) {
  if (aSource) Json_SaveToFile(aSource->JsonObject(), aFile, aSaveOptions);
}

// Writes into an object the caller keeps. The engine and its proxies live only for this call; what
// was added stays in aTarget.
void TPersistUtils::Object_ToJson(TInstance aSource, TJSONObject* aTarget, const TPersistInstanceOptions& aOptions,
                                  TPersistInstanceBehavior aBehavior) {
  if (!aTarget) return;
  TJsonPersist persist;
  TJsonObjectProxy* root = persist.SetRootObject(aTarget);
  switch (aBehavior) {
    case TPersistInstanceBehavior::pibObject: root->AddInstanceValues(aSource, aOptions); break;
    case TPersistInstanceBehavior::pibList: root->AddListInstanceValues(aSource); break;
    case TPersistInstanceBehavior::pibObjectList: root->AddObjectListInstanceValues(aSource, aOptions); break;
  }
}

std::string TPersistUtils::Object_ToJson(TInstance aSource, const TPersistInstanceOptions& aOptions,
                                         TPersistSaveOptions aSaveOptions, TPersistInstanceBehavior aBehavior) {
  TJSONObject json;
  Object_ToJson(aSource, &json, aOptions, aBehavior);
  // Only the Text option matters here: the result is plain JSON text even when aSaveOptions asks
  // for compression.
  return JsonToText(&json, aSaveOptions.Text == TPersistSaveOutput::psoPrettyPrint);
}

void TPersistUtils::Object_SaveToStream(TInstance aSource, TStream* aStream, const TPersistInstanceOptions& aOptions,
                                        TPersistSaveOptions aSaveOptions, TPersistInstanceBehavior aBehavior) {
  TJSONObject json;
  Object_ToJson(aSource, &json, aOptions, aBehavior);
  Json_SaveToStream(&json, aStream, aSaveOptions);
}

void TPersistUtils::Object_SaveToFile(TInstance aSource, const fs::path& aFile, const TPersistInstanceOptions& aOptions,
                                      TPersistSaveOptions aSaveOptions, TPersistInstanceBehavior aBehavior) {
  // The whole document is made before the file is touched.
  TJSONObject json;
  Object_ToJson(aSource, &json, aOptions, aBehavior);
  Json_SaveToFile(&json, aFile, aSaveOptions);
}

// False means only that there was no source; an empty target has nothing to fill and counts as
// loaded. Conversion errors leave as exceptions. If the trial raises, aWarnings has not been
// cleared yet and keeps its earlier content.
bool TPersistUtils::Object_LoadFromJson(const TJSONObject* aSource, TInstance aTarget,
                                        const TPersistInstanceOptions& aOptions, TPersistInstanceBehavior aBehavior,
                                        std::vector<std::string>* aWarnings) {
  if (!aSource) return false;
  if (!aTarget) return true;
  {
    // A trial on a new object of the target's class: content that fails to convert (a number
    // outside an enumeration, a GUID text that is none, ...) raises here, before the target
    // is touched. The target itself is then filled, so that members without a key keep their
    // values and members the layer never reads keep their state.
    TJsonPersist persist;
    // The trial gets no warnings list, otherwise each misfit would be reported twice. When
    // CreateInstance returns nothing, as for a class without a parameterless constructor, there is
    // no trial, and an exception then comes from filling the target itself.
    if (TOwnedInstance trial = persist.CreateInstance(aTarget.Type)) Fill(aSource, trial.Get(), aOptions, aBehavior);
  }
  if (aWarnings) aWarnings->clear();
  Fill(aSource, aTarget, aOptions, aBehavior, aWarnings);
  return true;
}

// aError covers only text that is no JSON object. Misfits recorded as warnings are not passed on
// by this form, nor by the stream and file forms below; callers that need them use the overload
// with aWarnings.
bool TPersistUtils::Object_LoadFromJson(std::string_view aSource, TInstance aTarget,
                                        const TPersistInstanceOptions& aOptions, TPersistInstanceBehavior aBehavior,
                                        std::string* aError) {
  std::unique_ptr<TJSONObject> json = _TryParseJsonObject(aSource, aError);
  if (!json) return false;
  return Object_LoadFromJson(json.get(), aTarget, aOptions, aBehavior);
}

bool TPersistUtils::Object_LoadFromStream(TStream* aStream, TInstance aTarget, const TPersistInstanceOptions& aOptions,
                                          TPersistInstanceBehavior aBehavior, std::string* aError) {
  std::unique_ptr<TJSONObject> json;
  if (!Json_LoadFromStream(aStream, json, aError)) return false;
  return Object_LoadFromJson(json.get(), aTarget, aOptions, aBehavior);
}

bool TPersistUtils::Object_LoadFromFile(const fs::path& aFile, TInstance aTarget,
                                        const TPersistInstanceOptions& aOptions, TPersistInstanceBehavior aBehavior,
                                        std::string* aError) {
  std::unique_ptr<TJSONObject> json;
  // Reading and parsing are complete before the target is involved, so a missing or damaged file
  // leaves it unchanged.
  if (!Json_LoadFromFile(aFile, json, aError)) return false;
  return Object_LoadFromJson(json.get(), aTarget, aOptions, aBehavior);
}

std::string TPersistUtils::Stream_SaveToBase64String(const TStream* aSourceStream) {
  return TPersist::TUtils::SaveStreamToBase64String(aSourceStream, false);
}

bool TPersistUtils::Stream_LoadFromBase64String(std::string_view aSourceBase64String, TStream* aTargetStream) {
  return TPersist::TUtils::LoadStreamFromBase64String(aSourceBase64String, aTargetStream);
}

}  // namespace persistence::legacy
