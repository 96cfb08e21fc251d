/*
 * Carries data between JSON text, streams, files, JSON documents and object instances, with a
 * TPersist tree as the stage between a document and an instance. The shared base class does the
 * stream, file and tree steps and leaves parsing and printing to virtual methods of the two back
 * ends. A file load runs through the stream load into TryParseJsonObject; a file save runs through
 * the stream save into Json_SaveToString. The document loaders move a result into the caller's
 * target after the parse has succeeded, so a failed load leaves that target as it was.
 */
#include "persistence/backend/persist_json.h"

#include "persistence/atomic_file.h"

namespace persistence {

// --- shared document operations ---------------------------------------------------------------

bool TPersist_JsonDocumentBackend::PersistObject_LoadFromJsonString(std::string_view aSourceJsonString,
                                                                    TPersist* aPersist,
                                                                    TPersistValue_Object*& aTarget) const {
  // Cleared before the checks, so that a false answer or an exception from the parser leaves the
  // caller with null instead of a pointer to an earlier tree.
  aTarget = nullptr;
  if (!aPersist || aSourceJsonString.empty()) return false;
  return ParseIntoTree(aSourceJsonString, aPersist, aTarget);
}

bool TPersist_JsonDocumentBackend::Object_LoadFromJsonObject(const TJsonDocument& aSource, TInstance aTargetObject,
                                                             const TPersistInstanceOptions& aInstanceOptions) const {
  // The tree is scratch space for this one call. root is a raw pointer obtained from persist, so
  // persist has to stay alive until the instance has been filled.
  std::unique_ptr<TPersist> persist = MakePersist();
  TPersistValue_Object* root = persist->CreateRootObject();
  DocumentToTree(aSource, root, Flavor());
  return Object_LoadFromPersistObject(root, aTargetObject, aInstanceOptions);
}

void TPersist_JsonDocumentBackend::Object_SaveToJsonObject(TInstance aSourceObject, TJsonDocument& aTarget,
                                                           const TPersistInstanceOptions& aInstanceOptions) const {
  std::unique_ptr<TPersist> persist = MakePersist();
  TPersistValue_Object* root = persist->CreateRootObject();
  Object_SaveToPersistObject(aSourceObject, root, aInstanceOptions);
  TreeToDocument(root, aTarget);
}

bool TPersist_JsonDocumentBackend::Json_LoadFromString(std::string_view aSourceJsonString,
                                                       TJsonDocument& aTarget) const {
  // Empty text is answered here, before the parser sees it, so it gives false in both back ends,
  // even in the one that raises for invalid text.
  if (aSourceJsonString.empty()) return false;
  std::unique_ptr<TJsonDocument> document = TryParseJsonObject(aSourceJsonString);
  if (!document) return false;
  aTarget = std::move(*document);
  return true;
}

bool TPersist_JsonDocumentBackend::Json_LoadFromStream(TStream* aStream, TJsonDocument& aTarget) const {
  if (!aStream) return false;
  if (IsCompressed(aStream, false)) {
    TBytes packed = aStream->ReadToEnd();
    std::string text, error;
    if (!ZlibDecompress(packed.data(), packed.size(), text, error)) text.clear();
    text = DecodeUtf8(std::move(text));
    if (std::unique_ptr<TJsonDocument> document = TryParseJsonObject(text)) {
      aTarget = std::move(*document);
      return true;
    }
  }
  // Reached for uncompressed data and also when the inflated text gave no document. The compressed
  // attempt has moved the position, so the stream is rewound and its whole content is read as
  // plain text, wherever the caller had positioned it.
  aStream->SetPosition(0);
  TBytes raw = aStream->ReadToEnd();
  std::unique_ptr<TJsonDocument> document = TryParseJsonObject(DecodeUtf8(std::string(raw.begin(), raw.end())));
  if (!document) return false;
  aTarget = std::move(*document);
  return true;
}

bool TPersist_JsonDocumentBackend::Json_LoadFromFile(const std::filesystem::path& aFile, TJsonDocument& aTarget) const {
  std::error_code ec;
  // With the error_code overload a missing file, a directory or a failed query gives false instead
  // of a filesystem exception.
  if (!std::filesystem::is_regular_file(aFile, ec)) return false;
  TFileStream stream(aFile, TFileMode::fmOpenRead);
  return Json_LoadFromStream(&stream, aTarget);
}

void TPersist_JsonDocumentBackend::Json_SaveToStream(const TJsonDocument* aSource, TStream* aStream,
                                                     const TPersistSaveOptions& aSaveOptions) const {
  if (!aSource || !aStream) return;
  const std::string text = Json_SaveToString(aSource, aSaveOptions);
  if (aSaveOptions.Compression == TPersistSaveCompressed::pscCompressed) {
    // The marker goes out uncompressed ahead of the zlib data, because a reader must recognise the
    // format before it starts to inflate.
    aStream->Write(CompressedJsonMarker.data(), CompressedJsonMarker.size());
    ZlibCompress(text, *aStream);
  } else {
    aStream->Write(text);
  }
}

void TPersist_JsonDocumentBackend::Json_SaveToFile(const TJsonDocument* aSource, const std::filesystem::path& aFile,
                                                   const TPersistSaveOptions& aSaveOptions) const {
  // The complete output is built in memory first, so an exception while printing or compressing
  // comes before the target file is touched.
  TMemoryStream stream;
  Json_SaveToStream(aSource, &stream, aSaveOptions);
  SaveBytesToFileAtomically(aFile, stream.Bytes());
}

// --- TPersist_Json ----------------------------------------------------------------------------

std::string TPersist_Json::Json_SaveToString(const TJsonDocument* aSource, const TPersistSaveOptions& aSaveOptions) const {
  if (!aSource) return {};
  if (aSaveOptions.Text == TPersistSaveOutput::psoPrettyPrint) return json_document::TPrettyPrinter(aSource).Print();
  return json_document::TCompactPrinter(aSource).Print();
}

// Invalid text and valid JSON that is no object both end as null here; the parser's error text is
// dropped.
std::unique_ptr<TJsonDocument> TPersist_Json::TryParseJsonObject(std::string_view aString) const {
  auto document = std::make_unique<TJsonDocument>();
  std::string error;
  if (ParseJsonToDocument(aString, *document, error) != TJsonParseResult::jprObject) return nullptr;
  return document;
}

bool TPersist_Json::ParseIntoTree(std::string_view aText, TPersist* aPersist, TPersistValue_Object*& aTarget) const {
  // The local pointer owns the tree until AdoptRoot hands it to aPersist. If the parse fails, a
  // partly built tree is freed on return and aTarget is not written.
  std::unique_ptr<TPersistValue_Object> root;
  std::string error;
  if (ParseJsonToTree(aText, aPersist, TJsonFlavor::jfPlatform, root, error) != TJsonParseResult::jprObject)
    return false;
  aTarget = aPersist->AdoptRoot(std::move(root));
  return true;
}

// --- TPersist_Json_Jdo ------------------------------------------------------------------------

bool TPersist_Json_Jdo::PersistObject_LoadFromStream(TStream* aStream, TPersist* aPersist,
                                                     TPersistValue_Object*& aTarget) const {
  if (!aPersist) return false;
  // Declared outside the try block so that the handler can still read why inflating failed.
  std::string inflateError;
  try {
    return ReadStreamIntoTree(aStream, aPersist, aTarget, &inflateError);
  } catch (const EJsonParserException& e) {
    // Say what went wrong first: the compressed data, not the bytes read as text after it.
    if (!inflateError.empty())
      throw EJsonParserException("Compressed JSON data is damaged or incomplete (" + inflateError + ")");
    // No inflate error was recorded, so the parser's own exception describes the problem and
    // passes on unchanged.
    throw;
  }
}

std::string TPersist_Json_Jdo::Json_SaveToString(const TJsonDocument* aSource,
                                                 const TPersistSaveOptions& aSaveOptions) const {
  if (!aSource) return {};
  // An indent of -1 selects the compact form: {"a":1} stays on one line, while an indent of 2 puts
  // the member on its own line behind two blanks.
  return aSource->dump(aSaveOptions.Text == TPersistSaveOutput::psoPrettyPrint ? 2 : -1);
}

std::unique_ptr<TJsonDocument> TPersist_Json_Jdo::TryParseJsonObject(std::string_view aString) const {
  auto document = std::make_unique<TJsonDocument>();
  std::string error;
  switch (ParseJsonToDocument(aString, *document, error)) {
    case TJsonParseResult::jprObject: return document;
    case TJsonParseResult::jprNotAnObject: return nullptr;
    default: throw EJsonParserException(error);
  }
}

bool TPersist_Json_Jdo::ParseIntoTree(std::string_view aText, TPersist* aPersist, TPersistValue_Object*& aTarget) const {
  std::unique_ptr<TPersistValue_Object> root;
  std::string error;
  // Three outcomes: an object is adopted by aPersist, other valid JSON such as [1,2] gives false,
  // and whatever else the parser reports is raised with its message.
  switch (ParseJsonToTree(aText, aPersist, TJsonFlavor::jfLibrary, root, error)) {
    case TJsonParseResult::jprObject: aTarget = aPersist->AdoptRoot(std::move(root)); return true;
    case TJsonParseResult::jprNotAnObject: return false;
    default: throw EJsonParserException(error);
  }
}

}  // namespace persistence
