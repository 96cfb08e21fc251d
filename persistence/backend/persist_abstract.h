#pragma once
// The back ends: the entry points of the persistence framework. Each operation makes its own
// engine, turns an object into a value tree and the tree into JSON text, bytes or a file, and
// back. Writing is the same for both JSON back ends; they differ in how they read text.
//
//   std::string json = persistence::TPersist_Json_Jdo().Object_SaveToJsonString(parameters);
//   persistence::TPersist_Json_Jdo().Object_LoadFromJsonString(json, result);
//
// A load that fails with an error changes nothing in the target object.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "persistence/backend/json_printers.h"
#include "persistence/persist.h"
#include "persistence/stream.h"

namespace persistence {

/// Every field (own and inherited), nested objects included, existing nested instances filled
/// and never created, type names only on object-list items.
inline constexpr TPersistInstanceOptions DefaultInstanceOptions{
    TPersistInstanceData::pidFields, TPersistInstanceNested::pinIncludedNestedInstances,
    TPersistInstanceCreate::picNeverCreate, TPersistInstanceTypeName::pitSaveTypeInObjectList};
inline constexpr TPersistSaveOptions DefaultSaveOptions{TPersistSaveCompressed::pscUncompressed,
                                                        TPersistSaveOutput::psoCompact};
/// The first four bytes of the compressed form (the same as the older layer's files).
inline constexpr std::array<std::uint8_t, 4> CompressedJsonMarker{0xDC, 0x7F, 0x41, 0x02};

class TPersist_Abstract {
 public:
  virtual ~TPersist_Abstract() = default;

  /// A new engine for one operation (a copy of the global options).
  virtual std::unique_ptr<TPersist> MakePersist() const;
  virtual void PersistObject_SaveToStream(TPersistValue_Object* aSourcePersistObject, TStream* aStream,
                                          const TPersistSaveOptions& aSaveOptions) const = 0;
  /// Reads a tree from the stream into a new root of aPersist.
  virtual bool PersistObject_LoadFromStream(TStream* aStream, TPersist* aPersist,
                                            TPersistValue_Object*& aTargetPersistObject) const = 0;

  static void Object_SaveToPersistObject(TInstance aSourceObject, TPersistValue_Object* aTargetPersistObject,
                                         const TPersistInstanceOptions& aInstanceOptions = DefaultInstanceOptions);
  /// Fills the object; when the engine raises, every change already made is undone first.
  static bool Object_LoadFromPersistObject(TPersistValue_Object* aSourcePersistObject, TInstance aTargetObject,
                                           const TPersistInstanceOptions& aInstanceOptions = DefaultInstanceOptions);

  void Object_SaveToStream(TInstance aSourceObject, TStream* aStream,
                           const TPersistInstanceOptions& aInstanceOptions = DefaultInstanceOptions,
                           const TPersistSaveOptions& aSaveOptions = DefaultSaveOptions) const;
  bool Object_LoadFromStream(TStream* aStream, TInstance aTargetObject,
                             const TPersistInstanceOptions& aInstanceOptions = DefaultInstanceOptions) const;
  void Object_SaveToFile(TInstance aSourceObject, const std::filesystem::path& aFile,
                         const TPersistInstanceOptions& aInstanceOptions = DefaultInstanceOptions,
                         const TPersistSaveOptions& aSaveOptions = DefaultSaveOptions) const;
  void PersistObject_SaveToFile(TPersistValue_Object* aSourcePersistObject, const std::filesystem::path& aFile,
                                const TPersistSaveOptions& aSaveOptions = DefaultSaveOptions) const;
  /// False when the file does not exist.
  bool Object_LoadFromFile(const std::filesystem::path& aFile, TInstance aTargetObject,
                           const TPersistInstanceOptions& aInstanceOptions = DefaultInstanceOptions) const;
  bool PersistObject_LoadFromFile(const std::filesystem::path& aFile, TPersist* aPersist,
                                  TPersistValue_Object*& aTargetPersistObject) const;

  /// Whole-file text: a byte-order mark decides the encoding (UTF-8 or UTF-16), else UTF-8
  /// when valid, else Windows-1252; a missing file is the empty text.
  static std::string LoadStringFromFile(const std::filesystem::path& aFile);
  /// Writes UTF-8 without a byte-order mark, creating the directories.
  static void SaveStringToFile(const std::filesystem::path& aFile, std::string_view aString);

  // Typed conveniences.
  template <class T>
  void Object_SaveToStream(const T& aSource, TStream& aStream,
                           const TPersistInstanceOptions& aInstanceOptions = DefaultInstanceOptions,
                           const TPersistSaveOptions& aSaveOptions = DefaultSaveOptions) const {
    Object_SaveToStream(InstanceOf(const_cast<T&>(aSource)), &aStream, aInstanceOptions, aSaveOptions);
  }
  template <class T>
  bool Object_LoadFromStream(TStream& aStream, T& aTarget,
                             const TPersistInstanceOptions& aInstanceOptions = DefaultInstanceOptions) const {
    return Object_LoadFromStream(&aStream, InstanceOf(aTarget), aInstanceOptions);
  }
  template <class T>
  void Object_SaveToFile(const T& aSource, const std::filesystem::path& aFile,
                         const TPersistInstanceOptions& aInstanceOptions = DefaultInstanceOptions,
                         const TPersistSaveOptions& aSaveOptions = DefaultSaveOptions) const {
    Object_SaveToFile(InstanceOf(const_cast<T&>(aSource)), aFile, aInstanceOptions, aSaveOptions);
  }
  template <class T>
  bool Object_LoadFromFile(const std::filesystem::path& aFile, T& aTarget,
                           const TPersistInstanceOptions& aInstanceOptions = DefaultInstanceOptions) const {
    return Object_LoadFromFile(aFile, InstanceOf(aTarget), aInstanceOptions);
  }
};

class _TPersist_Json_Abstract : public TPersist_Abstract {
 public:
  std::string Object_SaveToJsonString(TInstance aSourceObject,
                                      const TPersistInstanceOptions& aInstanceOptions = DefaultInstanceOptions,
                                      const TPersistSaveOptions& aSaveOptions = DefaultSaveOptions) const;
  static std::string PersistObject_SaveToJsonString(const TPersistValue_Object* aSourcePersistObject,
                                                    const TPersistSaveOptions& aSaveOptions = DefaultSaveOptions);
  void PersistObject_SaveToStream(TPersistValue_Object* aSourcePersistObject, TStream* aStream,
                                  const TPersistSaveOptions& aSaveOptions) const override;
  bool PersistObject_LoadFromStream(TStream* aStream, TPersist* aPersist,
                                    TPersistValue_Object*& aTargetPersistObject) const override;
  virtual bool PersistObject_LoadFromJsonString(std::string_view aSourceJsonString, TPersist* aPersist,
                                                TPersistValue_Object*& aTargetPersistObject) const = 0;
  virtual bool Object_LoadFromJsonString(std::string_view aSourceJsonString, TInstance aTargetObject,
                                         const TPersistInstanceOptions& aInstanceOptions = DefaultInstanceOptions) const;

  /// Whether the next four bytes are the marker; with aResetPosition the position is kept,
  /// without it the position stays behind the four bytes (unchanged when fewer remain).
  static bool IsCompressed(TStream* aStream, bool aResetPosition);
  static bool IsCompressed(const std::filesystem::path& aFile);
  static std::string EscapeString(std::string_view aString);

  template <class T>
  std::string Object_SaveToJsonString(const T& aSource,
                                      const TPersistInstanceOptions& aInstanceOptions = DefaultInstanceOptions,
                                      const TPersistSaveOptions& aSaveOptions = DefaultSaveOptions) const {
    return Object_SaveToJsonString(InstanceOf(const_cast<T&>(aSource)), aInstanceOptions, aSaveOptions);
  }
  template <class T>
  bool Object_LoadFromJsonString(std::string_view aSourceJsonString, T& aTarget,
                                 const TPersistInstanceOptions& aInstanceOptions = DefaultInstanceOptions) const {
    return Object_LoadFromJsonString(aSourceJsonString, InstanceOf(aTarget), aInstanceOptions);
  }

 protected:
  /// Fills aTarget from the text without a tree where the back end can; false, with nothing
  /// changed, leaves the text to the tree.
  virtual bool LoadWithoutTree(std::string_view aText, TPersist& aPersist, TInstance aTarget,
                               const TPersistInstanceOptions& aInstanceOptions) const {
    return false;
  }
  /// Parses text into a tree; invalid text is false or an error, as the back end says.
  virtual bool ParseIntoTree(std::string_view aText, TPersist* aPersist, TPersistValue_Object*& aTarget) const = 0;
  /// The text of the bytes, or nothing when they are no UTF-8.
  static std::string DecodeUtf8(std::string aBytes);
  /// Reads a stream as the back ends do: compressed when the marker says so, else plain.
  bool ReadStreamIntoTree(TStream* aStream, TPersist* aPersist, TPersistValue_Object*& aTarget,
                          std::string* aInflateError) const;
};

}  // namespace persistence
