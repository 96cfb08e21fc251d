#pragma once
// Base of every record that the product database yields.

#include <cstdint>

namespace model {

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
