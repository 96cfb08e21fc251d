/*
 * Carries objects to and from streams, files and strings, mostly by way of a value tree whose root
 * is created by an engine made for the operation. A save fills the tree from the object, then
 * prints the tree into text and writes it, compressed on request; files are written from a
 * finished memory stream. A load runs the other way: bytes become text, text becomes a tree, and
 * the tree fills the object under the engine's undo. JSON strings first try a route without the
 * tree in both directions and fall back to it when that route declines.
 */
#include "persistence/backend/persist_abstract.h"

#include <fstream>
#include <system_error>

#include "persistence/ansi_code_page.h"
#include "persistence/atomic_file.h"
#include "persistence/backend/json_reader.h"
#include "persistence/backend/json_writer.h"
#include "persistence/backend/zlib_codec.h"

namespace persistence {

namespace {


void AppendUtf8(std::string& out, char32_t c) { out += detail::EncodeUtf8(c); }

}  // namespace

// --- TPersist_Abstract ------------------------------------------------------------------------

std::unique_ptr<TPersist> TPersist_Abstract::MakePersist() const { return std::make_unique<TPersist>(); }

void TPersist_Abstract::Object_SaveToPersistObject(TInstance aSourceObject, TPersistValue_Object* aTarget,
                                                   const TPersistInstanceOptions& aInstanceOptions) {
  TPersist::Object_SaveToPersistObject(aSourceObject, aTarget, aInstanceOptions);
}

// False for a missing tree; otherwise the result is that of the engine's own load.
bool TPersist_Abstract::Object_LoadFromPersistObject(TPersistValue_Object* aSource, TInstance aTargetObject,
                                                     const TPersistInstanceOptions& aInstanceOptions) {
  if (!aSource) return false;
  // The undo runs on the engine that the tree itself names, so the caller passes no engine, but
  // that engine must still be alive here.
  return aSource->Persist()->LoadUndoable(
      [&] { return TPersist::Object_LoadFromPersistObject(aSource, aTargetObject, aInstanceOptions); });
}

void TPersist_Abstract::Object_SaveToStream(TInstance aSourceObject, TStream* aStream,
                                            const TPersistInstanceOptions& aInstanceOptions,
                                            const TPersistSaveOptions& aSaveOptions) const {
  // The engine stays in scope until the tree is written, because root is only a plain pointer
  // obtained from it.
  std::unique_ptr<TPersist> persist = MakePersist();
  TPersistValue_Object* root = persist->CreateRootObject();
  Object_SaveToPersistObject(aSourceObject, root, aInstanceOptions);
  PersistObject_SaveToStream(root, aStream, aSaveOptions);
}

bool TPersist_Abstract::Object_LoadFromStream(TStream* aStream, TInstance aTargetObject,
                                              const TPersistInstanceOptions& aInstanceOptions) const {
  std::unique_ptr<TPersist> persist = MakePersist();
  TPersistValue_Object* root = nullptr;
  // Both tests are needed: a reader may report success and still leave no root. The target object
  // is not touched before this point.
  if (!PersistObject_LoadFromStream(aStream, persist.get(), root) || !root) return false;
  return Object_LoadFromPersistObject(root, aTargetObject, aInstanceOptions);
}

void TPersist_Abstract::Object_SaveToFile(TInstance aSourceObject, const std::filesystem::path& aFile,
                                          const TPersistInstanceOptions& aInstanceOptions,
                                          const TPersistSaveOptions& aSaveOptions) const {
  // Built in memory first, so a failed save never leaves a half-written file behind.
  TMemoryStream stream;
  Object_SaveToStream(aSourceObject, &stream, aInstanceOptions, aSaveOptions);
  SaveBytesToFileAtomically(aFile, stream.Bytes());
}

void TPersist_Abstract::PersistObject_SaveToFile(TPersistValue_Object* aSource, const std::filesystem::path& aFile,
                                                 const TPersistSaveOptions& aSaveOptions) const {
  TMemoryStream stream;
  PersistObject_SaveToStream(aSource, &stream, aSaveOptions);
  SaveBytesToFileAtomically(aFile, stream.Bytes());
}

bool TPersist_Abstract::Object_LoadFromFile(const std::filesystem::path& aFile, TInstance aTargetObject,
                                            const TPersistInstanceOptions& aInstanceOptions) const {
  // With an error code the check answers false for a missing path, a directory or a failed query
  // instead of throwing.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(aFile, ec)) return false;
  TFileStream stream(aFile, TFileMode::fmOpenRead);
  return Object_LoadFromStream(&stream, aTargetObject, aInstanceOptions);
}

bool TPersist_Abstract::PersistObject_LoadFromFile(const std::filesystem::path& aFile, TPersist* aPersist,
                                                   TPersistValue_Object*& aTarget) const {
  // Cleared before the file check, so a missing file also leaves the caller with a null tree.
  aTarget = nullptr;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(aFile, ec)) return false;
  TFileStream stream(aFile, TFileMode::fmOpenRead);
  return PersistObject_LoadFromStream(&stream, aPersist, aTarget);
}

std::string TPersist_Abstract::LoadStringFromFile(const std::filesystem::path& aFile) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(aFile, ec)) return {};
  TFileStream stream(aFile, TFileMode::fmOpenRead);
  TBytes bytes = stream.ReadToEnd();
  std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // The three mark bytes are dropped and the rest is returned as it stands, without a check that
  // it is valid UTF-8.
  if (raw.starts_with("\xEF\xBB\xBF")) return std::string(raw.substr(3));
  const bool le = raw.starts_with("\xFF\xFE"), be = raw.starts_with("\xFE\xFF");
  std::string out;
  if (le || be) {
    // Starts behind the two mark bytes and takes two bytes a turn; an odd last byte is ignored.
    for (std::size_t i = 2; i + 1 < raw.size(); i += 2) {
      // The mark picks which byte of the pair is the low one. For FF FE 41 00 the low byte is 41
      // and the high byte 00, giving U+0041; FE FF 00 41 gives the same.
      auto lo = static_cast<unsigned char>(raw[i + (le ? 0 : 1)]), hi = static_cast<unsigned char>(raw[i + (le ? 1 : 0)]);
      char32_t c = static_cast<char32_t>(hi << 8 | lo);
      // A high surrogate needs a whole second unit behind it, hence the test for i + 3 before
      // bytes i + 2 and i + 3 are read.
      if (c >= 0xD800 && c < 0xDC00 && i + 3 < raw.size()) {
        auto lo2 = static_cast<unsigned char>(raw[i + 2 + (le ? 0 : 1)]), hi2 = static_cast<unsigned char>(raw[i + 2 + (le ? 1 : 0)]);
        char32_t c2 = static_cast<char32_t>(hi2 << 8 | lo2);
        if (c2 >= 0xDC00 && c2 < 0xE000) {
          // Each half gives ten bits. D83D DE00 becomes 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
          c = 0x10000 + ((c - 0xD800) << 10) + (c2 - 0xDC00);
          // Skips the low half in addition to the loop's own step. When the second unit is no low
          // half, it is left to be decoded in its own turn.
          i += 2;
        }
      }
      // Surrogates still here have no partner and cannot be encoded as UTF-8, so each becomes the
      // replacement character. A joined pair is at least 0x10000 and passes by.
      if (c >= 0xD800 && c < 0xE000) c = 0xFFFD;
      AppendUtf8(out, c);
    }
    return out;
  }
  // Plain ASCII and an empty file are valid UTF-8 too, so they leave here unchanged.
  if (IsValidUtf8(raw)) return std::string(raw);
  return AnsiToUtf8(raw);
}

void TPersist_Abstract::SaveStringToFile(const std::filesystem::path& aFile, std::string_view aString) {
  SaveBytesToFileAtomically(
      aFile, std::span(reinterpret_cast<const std::uint8_t*>(aString.data()), aString.size()));
}

// --- _TPersist_Json_Abstract ----------------------------------------------------------------

std::string _TPersist_Json_Abstract::Object_SaveToJsonString(TInstance aSourceObject,
                                                             const TPersistInstanceOptions& aInstanceOptions,
                                                             const TPersistSaveOptions& aSaveOptions) const {
  // Only the layout option matters for a string; the compression option is not looked at here.
  if (aSaveOptions.Text != TPersistSaveOutput::psoPrettyPrint) {
    // Compact text straight from the walk; through the tree where the walk cannot vouch for it.
    std::unique_ptr<TPersist> persist = MakePersist();
    std::string text;
    // After a refusal the partly written text is dropped with this block, and the tree below
    // starts with a new engine.
    if (detail::SaveJsonDirect(*persist, aSourceObject, aInstanceOptions, text)) return text;
  }
  std::unique_ptr<TPersist> persist = MakePersist();
  TPersistValue_Object* root = persist->CreateRootObject();
  Object_SaveToPersistObject(aSourceObject, root, aInstanceOptions);
  return PersistObject_SaveToJsonString(root, aSaveOptions);
}

std::string _TPersist_Json_Abstract::PersistObject_SaveToJsonString(const TPersistValue_Object* aSource,
                                                                    const TPersistSaveOptions& aSaveOptions) {
  // No tree gives the empty text, which no printed object can be.
  if (!aSource) return {};
  if (aSaveOptions.Text == TPersistSaveOutput::psoPrettyPrint) return TPrettyPrinter(aSource).Print();
  return TCompactPrinter(aSource).Print();
}

void _TPersist_Json_Abstract::PersistObject_SaveToStream(TPersistValue_Object* aSource, TStream* aStream,
                                                         const TPersistSaveOptions& aSaveOptions) const {
  if (!aSource || !aStream) return;
  const std::string text = PersistObject_SaveToJsonString(aSource, aSaveOptions);
  if (aSaveOptions.Compression == TPersistSaveCompressed::pscCompressed) {
    // The marker goes out ahead of the packed data and is not itself compressed, so that
    // IsCompressed can recognise it without unpacking.
    aStream->Write(CompressedJsonMarker.data(), CompressedJsonMarker.size());
    ZlibCompress(text, *aStream);
  } else {
    aStream->Write(text);
  }
}

bool _TPersist_Json_Abstract::IsCompressed(TStream* aStream, bool aResetPosition) {
  if (!aStream) return false;
  const std::int64_t position = aStream->Position();
  // Leaves before anything is read, so a stream too short for the marker keeps its position.
  if (aStream->Remaining() < 4) return false;
  std::uint8_t head[4];
  const std::size_t got = aStream->Read(head, 4);
  // A short read fails the count test first, so unread bytes of head are never compared.
  const bool result = got == 4 && std::equal(head, head + 4, CompressedJsonMarker.begin());
  if (aResetPosition) aStream->SetPosition(position);
  return result;
}

bool _TPersist_Json_Abstract::IsCompressed(const std::filesystem::path& aFile) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(aFile, ec)) return false;
  TFileStream stream(aFile, TFileMode::fmOpenRead);
  return IsCompressed(&stream, true);
}

std::string _TPersist_Json_Abstract::EscapeString(std::string_view aString) {
  std::string out;
  // Escaping never shortens a text, so its length is the least room needed; the string grows when
  // escapes are added.
  out.reserve(aString.size());
  AppendEscapedString(out, aString);
  return out;
}

std::string _TPersist_Json_Abstract::DecodeUtf8(std::string aBytes) {
  // Invalid bytes and an empty input give the same empty result, so a caller cannot tell them
  // apart.
  if (!IsValidUtf8(aBytes)) return {};
  return aBytes;
}

bool _TPersist_Json_Abstract::ReadStreamIntoTree(TStream* aStream, TPersist* aPersist, TPersistValue_Object*& aTarget,
                                                 std::string* aInflateError) const {
  aTarget = nullptr;
  if (!aStream) return false;
  // The position is deliberately not restored: when the marker matches, the stream stands behind
  // it and ReadToEnd returns the packed data alone.
  if (IsCompressed(aStream, false)) {
    TBytes packed = aStream->ReadToEnd();
    std::string text, error;
    if (!ZlibDecompress(packed.data(), packed.size(), text, error)) {
      text.clear();  // damaged or incomplete: no text
      // Reported even when the plain reading below then succeeds, so an error text here does not
      // mean that the whole load failed.
      if (aInflateError) *aInflateError = error;
    }
    text = DecodeUtf8(std::move(text));
    // An empty text is not parsed here but falls through to the plain reading, as does a text the
    // parser answers with false. An error thrown by the parser leaves the method at once.
    if (!text.empty() && ParseIntoTree(text, aPersist, aTarget)) return true;
  }
  // Not compressed, or nothing came out: the whole stream as plain text.
  aStream->SetPosition(0);
  TBytes raw = aStream->ReadToEnd();
  std::string text = DecodeUtf8(std::string(raw.begin(), raw.end()));
  // Here an empty text does reach the parser, which decides what it means.
  return ParseIntoTree(text, aPersist, aTarget);
}

bool _TPersist_Json_Abstract::PersistObject_LoadFromStream(TStream* aStream, TPersist* aPersist,
                                                           TPersistValue_Object*& aTarget) const {
  if (!aPersist) return false;
  return ReadStreamIntoTree(aStream, aPersist, aTarget, nullptr);
}

bool _TPersist_Json_Abstract::Object_LoadFromJsonString(std::string_view aSourceJsonString, TInstance aTargetObject,
                                                        const TPersistInstanceOptions& aInstanceOptions) const {
  std::unique_ptr<TPersist> persist = MakePersist();
  // A false answer promises an unchanged target, so the same engine and text can go on through the
  // tree.
  if (LoadWithoutTree(aSourceJsonString, *persist, aTargetObject, aInstanceOptions)) return true;
  // A refusal while the text is read (a key given twice) names its place below the target.
  if (aTargetObject) persist->Path_Init(aTargetObject.Type->QualifiedName());
  TPersistValue_Object* root = nullptr;
  if (!ParseIntoTree(aSourceJsonString, persist.get(), root) || !root) return false;
  return Object_LoadFromPersistObject(root, aTargetObject, aInstanceOptions);
}

}  // namespace persistence
