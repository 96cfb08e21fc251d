#pragma once
// Entry to the older JSON persistence layer: JSON objects and whole objects to and from text,
// streams and files, in the plain form (UTF-8 JSON text) or the compressed form (the marker
// DC 7F 41 02, then one zlib stream of the UTF-8 text), and streams to and from Base64.
//
// Loads accept both forms; the marker alone tells them apart. A load that finds no JSON object
// (missing, empty, truncated or damaged file, text that is no JSON object) answers false and
// changes nothing; aError, when given, then receives a sentence that says why. Objects are
// filled only from documents that convert completely: the content is tried on a new object of
// the target's class first, so a value that fails to convert raises before the target changes.
// Files are replaced atomically (temporary file in the same folder, then a rename).

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/legacy/json_dom.h"
#include "persistence/legacy/json_persist.h"
#include "persistence/legacy/persist_types.h"
#include "persistence/stream.h"

namespace persistence::legacy {

/// Plain members of old project files.
inline constexpr TPersistInstanceOptions cPersistOptionsPlain{
    TPersistInstanceData::pidFields, TPersistInstanceNested::pinExcludeNestedInstances,
    TPersistInstanceCreate::picNeverCreate, TPersistInstanceTypeName::pitNeverSaveType};
/// Saving project files; loading and saving the configuration file.
inline constexpr TPersistInstanceOptions cPersistOptionsNested{
    TPersistInstanceData::pidFields, TPersistInstanceNested::pinIncludedNestedInstances,
    TPersistInstanceCreate::picNeverCreate, TPersistInstanceTypeName::pitSaveTypeInObjectList};
/// Loading project files; the text form of design-case objects.
inline constexpr TPersistInstanceOptions cPersistOptionsNestedCreate{
    TPersistInstanceData::pidFields, TPersistInstanceNested::pinIncludedNestedInstances,
    TPersistInstanceCreate::picCreateIfNil, TPersistInstanceTypeName::pitSaveTypeInObjectList};
inline constexpr TPersistSaveOptions cSaveOptionsCompressed{TPersistSaveCompressed::pscCompressed,
                                                            TPersistSaveOutput::psoCompact};
inline constexpr TPersistSaveOptions cSaveOptionsText{TPersistSaveCompressed::pscUncompressed,
                                                      TPersistSaveOutput::psoCompact};

class TPersistUtils {
 public:
  static constexpr std::array<std::uint8_t, 4> cCompressionMarker{0xDC, 0x7F, 0x41, 0x02};

  /// True when the stream holds more than four bytes and the four at its position are the
  /// marker. With aResetPosition the position is 0 afterwards, else behind the bytes read.
  static bool _IsCompressed(TStream* aStream, bool aResetPosition);
  static bool _IsCompressed(const std::filesystem::path& aFile);
  /// The document text: the inflated text behind a marker, else (or when that gives no text)
  /// the whole content as UTF-8. Empty when there is none (aError says why).
  static std::string _LoadJsonString(TStream* aStream, std::string* aError = nullptr);
  static std::string _LoadJsonString(const std::filesystem::path& aFile, std::string* aError = nullptr);
  /// The JSON object of a text, or nothing when the text is no JSON object.
  static std::unique_ptr<TJSONObject> _TryParseJsonObject(std::string_view aString, std::string* aError = nullptr);
  static std::string _JsonObjectToString(const TJSONObject* aJsonObject, TPersistSaveOutput aTextOptions);

  static bool Json_LoadFromStream(TStream* aStream, std::unique_ptr<TJSONObject>& aTargetJsonObject,
                                  std::string* aError = nullptr);
  /// The object goes to the engine's owned items; false without an engine.
  static bool Json_LoadFromStream(TStream* aStream, TJsonPersist* aJsonPersist,
                                  TJsonObjectProxy*& aTargetJsonObjectProxy, std::string* aError = nullptr);
  static bool Json_LoadFromFile(const std::filesystem::path& aFile, std::unique_ptr<TJSONObject>& aTargetJsonObject,
                                std::string* aError = nullptr);
  static bool Json_LoadFromFile(const std::filesystem::path& aFile, TJsonPersist* aJsonPersist,
                                TJsonObjectProxy*& aTargetJsonObjectProxy, std::string* aError = nullptr);
  /// Writes the document at the stream's position; nothing without object or stream.
  static void Json_SaveToStream(const TJSONObject* aSourceJsonObject, TStream* aStream, TPersistSaveOptions aSaveOptions);
  static void Json_SaveToStream(const TJsonObjectProxy* aSourceJsonObjectProxy, TStream* aStream,
                                TPersistSaveOptions aSaveOptions);
  /// Creates the folder when missing and replaces the file atomically (EFileError on failure,
  /// the previous file then stays as it was).
  static void Json_SaveToFile(const TJSONObject* aSourceJsonObject, const std::filesystem::path& aFile,
                              TPersistSaveOptions aSaveOptions);
  static void Json_SaveToFile(const TJsonObjectProxy* aSourceJsonObjectProxy, const std::filesystem::path& aFile,
                              TPersistSaveOptions aSaveOptions);

  /// Fills aTargetJsonObject from the object (the root never carries "@Type").
  static void Object_ToJson(TInstance aSourceObject, TJSONObject* aTargetJsonObject,
                            const TPersistInstanceOptions& aInstanceOptions,
                            TPersistInstanceBehavior aInstanceBehavior = TPersistInstanceBehavior::pibObject);
  /// The object as text, compact or pretty by aSaveOptions.Text (never compressed).
  static std::string Object_ToJson(TInstance aSourceObject, const TPersistInstanceOptions& aInstanceOptions,
                                   TPersistSaveOptions aSaveOptions,
                                   TPersistInstanceBehavior aInstanceBehavior = TPersistInstanceBehavior::pibObject);
  static void Object_SaveToStream(TInstance aSourceObject, TStream* aStream, const TPersistInstanceOptions& aInstanceOptions,
                                  TPersistSaveOptions aSaveOptions,
                                  TPersistInstanceBehavior aInstanceBehavior = TPersistInstanceBehavior::pibObject);
  static void Object_SaveToFile(TInstance aSourceObject, const std::filesystem::path& aFile,
                                const TPersistInstanceOptions& aInstanceOptions, TPersistSaveOptions aSaveOptions,
                                TPersistInstanceBehavior aInstanceBehavior = TPersistInstanceBehavior::pibObject);

  /// Fills the object; true whenever the JSON object is present. aWarnings, when given,
  /// receives the values that did not fit their member (TJsonPersist::Warnings).
  static bool Object_LoadFromJson(const TJSONObject* aSourceJsonObject, TInstance aTargetObject,
                                  const TPersistInstanceOptions& aInstanceOptions,
                                  TPersistInstanceBehavior aInstanceBehavior = TPersistInstanceBehavior::pibObject,
                                  std::vector<std::string>* aWarnings = nullptr);
  /// Parses the text and fills the object; false when the text is no JSON object.
  static bool Object_LoadFromJson(std::string_view aSourceJsonObject, TInstance aTargetObject,
                                  const TPersistInstanceOptions& aInstanceOptions,
                                  TPersistInstanceBehavior aInstanceBehavior = TPersistInstanceBehavior::pibObject,
                                  std::string* aError = nullptr);
  static bool Object_LoadFromStream(TStream* aStream, TInstance aTargetObject,
                                    const TPersistInstanceOptions& aInstanceOptions,
                                    TPersistInstanceBehavior aInstanceBehavior = TPersistInstanceBehavior::pibObject,
                                    std::string* aError = nullptr);
  /// False when the file does not exist or holds no JSON object.
  static bool Object_LoadFromFile(const std::filesystem::path& aFile, TInstance aTargetObject,
                                  const TPersistInstanceOptions& aInstanceOptions,
                                  TPersistInstanceBehavior aInstanceBehavior = TPersistInstanceBehavior::pibObject,
                                  std::string* aError = nullptr);

  /// The whole content of the stream (whatever its position) as Base64 in lines of 76
  /// characters separated by CR LF; empty for no stream.
  static std::string Stream_SaveToBase64String(const TStream* aSourceStream);
  /// Decodes the text (line breaks skipped) into the target at its position; false without a
  /// target or for text that is no Base64.
  static bool Stream_LoadFromBase64String(std::string_view aSourceBase64String, TStream* aTargetStream);
};

}  // namespace persistence::legacy
