#pragma once
// The two JSON back ends. They write the same text; they read with different policies:
// TPersist_Json answers false for text that is no JSON object, TPersist_Json_Jdo raises
// EJsonParserException for text that is not valid JSON (and answers false for valid JSON that
// is no object). Either way the target object is untouched.

#include <memory>
#include <string>
#include <string_view>

#include "persistence/backend/json_printers.h"
#include "persistence/backend/json_reader.h"
#include "persistence/backend/persist_abstract.h"
#include "persistence/backend/zlib_codec.h"

namespace persistence {

/// Text that is not valid JSON, given to the library back end.
class EJsonParserException : public Exception { using Exception::Exception; };

/// The document operations both back ends offer, over their own document type.
class TPersist_JsonDocumentBackend : public _TPersist_Json_Abstract {
 public:
  using _TPersist_Json_Abstract::Object_LoadFromJsonString;

  bool PersistObject_LoadFromJsonString(std::string_view aSourceJsonString, TPersist* aPersist,
                                        TPersistValue_Object*& aTargetPersistObject) const override;

  bool Object_LoadFromJsonObject(const TJsonDocument& aSourceJsonObject, TInstance aTargetObject,
                                 const TPersistInstanceOptions& aInstanceOptions = DefaultInstanceOptions) const;
  void Object_SaveToJsonObject(TInstance aSourceObject, TJsonDocument& aTargetJsonObject,
                               const TPersistInstanceOptions& aInstanceOptions = DefaultInstanceOptions) const;
  /// Empty text: false; else true when an object came out.
  bool Json_LoadFromString(std::string_view aSourceJsonString, TJsonDocument& aTargetJsonObject) const;
  bool Json_LoadFromStream(TStream* aStream, TJsonDocument& aTargetJsonObject) const;
  bool Json_LoadFromFile(const std::filesystem::path& aFile, TJsonDocument& aTargetJsonObject) const;
  virtual std::string Json_SaveToString(const TJsonDocument* aSourceJsonObject,
                                        const TPersistSaveOptions& aSaveOptions = DefaultSaveOptions) const = 0;
  void Json_SaveToStream(const TJsonDocument* aSourceJsonObject, TStream* aStream,
                         const TPersistSaveOptions& aSaveOptions = DefaultSaveOptions) const;
  void Json_SaveToFile(const TJsonDocument* aSourceJsonObject, const std::filesystem::path& aFile,
                       const TPersistSaveOptions& aSaveOptions = DefaultSaveOptions) const;
  /// The document of a text with an object at the top; nothing otherwise (or an error, as the
  /// back end says).
  virtual std::unique_ptr<TJsonDocument> TryParseJsonObject(std::string_view aString) const = 0;

  template <class T>
  bool Object_LoadFromJsonObject(const TJsonDocument& aSource, T& aTarget,
                                 const TPersistInstanceOptions& aInstanceOptions = DefaultInstanceOptions) const {
    return Object_LoadFromJsonObject(aSource, InstanceOf(aTarget), aInstanceOptions);
  }
  template <class T>
  void Object_SaveToJsonObject(const T& aSource, TJsonDocument& aTarget,
                               const TPersistInstanceOptions& aInstanceOptions = DefaultInstanceOptions) const {
    Object_SaveToJsonObject(InstanceOf(const_cast<T&>(aSource)), aTarget, aInstanceOptions);
  }

 protected:
  virtual TJsonFlavor Flavor() const = 0;
  bool LoadWithoutTree(std::string_view aText, TPersist& aPersist, TInstance aTarget,
                       const TPersistInstanceOptions& aInstanceOptions) const override {
    return detail::LoadJsonObjectDirect(aText, aPersist, Flavor(), aTarget, aInstanceOptions);
  }
};

/// Reads with the rules of the platform's JSON classes: invalid text is false.
class TPersist_Json : public TPersist_JsonDocumentBackend {
 public:
  std::string Json_SaveToString(const TJsonDocument* aSourceJsonObject,
                                const TPersistSaveOptions& aSaveOptions = DefaultSaveOptions) const override;
  std::unique_ptr<TJsonDocument> TryParseJsonObject(std::string_view aString) const override;
  static TJsonDocument CreateJsonBoolean(bool aBoolean) { return TJsonDocument(aBoolean); }

 protected:
  TJsonFlavor Flavor() const override { return TJsonFlavor::jfPlatform; }
  bool ParseIntoTree(std::string_view aText, TPersist* aPersist, TPersistValue_Object*& aTarget) const override;
};

/// Reads with the rules of the JSON library: invalid text raises EJsonParserException.
class TPersist_Json_Jdo : public TPersist_JsonDocumentBackend {
 public:
  bool PersistObject_LoadFromStream(TStream* aStream, TPersist* aPersist,
                                    TPersistValue_Object*& aTargetPersistObject) const override;
  /// The library's own writer: compact, or indented by two blanks with line feeds.
  std::string Json_SaveToString(const TJsonDocument* aSourceJsonObject,
                                const TPersistSaveOptions& aSaveOptions = DefaultSaveOptions) const override;
  std::unique_ptr<TJsonDocument> TryParseJsonObject(std::string_view aString) const override;

 protected:
  TJsonFlavor Flavor() const override { return TJsonFlavor::jfLibrary; }
  bool ParseIntoTree(std::string_view aText, TPersist* aPersist, TPersistValue_Object*& aTarget) const override;
};

}  // namespace persistence
