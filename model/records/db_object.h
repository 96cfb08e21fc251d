#pragma once
// Base of every record that the product database yields.

#include <cstdint>
#include <type_traits>
#include <vector>

/// A read-write property of a record: the field F<Name> with the reader Name() and the
/// writer Set<Name>(). The optional arguments initialise the field. Leaves the access at
/// protected, so a class body states `public:` again after its properties.
#define MODEL_PROPERTY(Type, Name, ...)                                          \
 public:                                                                         \
  const std::type_identity_t<Type>& Name() const { return F##Name; }             \
  void Set##Name(const std::type_identity_t<Type>& aValue) { F##Name = aValue; } \
                                                                                 \
 protected:                                                                      \
  Type F##Name { __VA_ARGS__ }

namespace model {

/// A picture as the product database stores it (encoded raster data such as PNG); empty
/// when there is none. Decoding is left to the user interface.
using TImageData = std::vector<std::uint8_t>;

/// A record with its database ID. Records compare by identity: two records are equal only
/// when they are the same object, so they are not copyable; `Assign` copies the data.
class TDBObject {
 public:
  /// ID -1: the object stands for no database row yet.
  TDBObject() = default;
  virtual ~TDBObject() = default;
  TDBObject(const TDBObject&) = delete;
  TDBObject& operator=(const TDBObject&) = delete;

  std::int32_t ID() const { return FID; }
  void SetID(std::int32_t aID) { FID = aID; }

  /// Copies the ID; overrides call this first and then copy their own fields when the
  /// source is of their class.
  virtual void Assign(const TDBObject& aSource) { FID = aSource.FID; }

 protected:
  /// For the record classes whose ID starts at another value than -1.
  explicit TDBObject(std::int32_t aID) : FID(aID) {}

  std::int32_t FID = -1;
};

}  // namespace model
