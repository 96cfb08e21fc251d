#pragma once
// The one descriptor list of property kinds: for every kind ordinal the classes of its full
// and its short form. The property lists create their objects through it; kinds without a
// class create nothing.

#include <cstdint>
#include <memory>
#include <string>

#include "cad/object/property_object.h"

namespace cad::object {

struct TPropertyKindInfo {
  using TCreateFull = std::unique_ptr<TPropertyObject> (*)(std::int32_t aID, const std::string& aName,
                                                           TUniversalObject* aParentObject);
  using TCreateShort = std::unique_ptr<TPropertyObject_Short> (*)(TPropertyObject* aSourceProperty,
                                                                  TUniversalObject* aParentObject, TPropertyKind aKind);
  TPropertyKind Kind;
  TCreateFull CreateFull;    // nil: no full class
  TCreateShort CreateShort;  // nil: no short class
  /// Raised when an object of this kind is asked for (nil: nothing is created without error).
  const char* RefusedFull = nullptr;
  const char* RefusedShort = nullptr;
};

/// The descriptor of a kind ordinal; nil outside 0..31.
const TPropertyKindInfo* PropertyKindInfo(int aKindOrdinal);

/// A new full property of the kind; nil for a kind without a class. pkWideString raises
/// EUniListError with its message.
std::unique_ptr<TPropertyObject> CreatePropertyObject(TPropertyKind aKind, std::int32_t aID, const std::string& aName,
                                                      TUniversalObject* aParentObject);
/// A new short property of the kind; nil for a kind without a class. pkWideString and pkError
/// raise EUniListError with their messages.
std::unique_ptr<TPropertyObject_Short> CreatePropertyObject_Short(TPropertyKind aKind, TPropertyObject* aSourceProperty,
                                                                  TUniversalObject* aParentObject);

}  // namespace cad::object
