// Short properties of a universal object addressed by ID alone.

#include "cad/object/universal_object.h"

namespace cad::object {

// Writes and reads short properties of an object by their ID. The setters go through SetShort,
// which finds or creates the property and stores the value; the getters go through GetShort, which
// only searches and puts a fallback into the output when nothing fits. Both return the property as
// its typed class, or null when the ID belongs to a property of another kind, so the returned
// pointer is the only sign that a value was really stored or found.
TPropertyObject_Short* FindOrCreateShortProperty(TUniversalObject& aObject, TPropertyKind aKind, std::int32_t aPropID) {
  TPropertyList_Short* list = aObject.PreparePropertyListShort();
  TPropertyObject_Short* property = aObject.SearchShortPropertyByID(aPropID);
  if (!property) {
    property = list->NewItem(nullptr, aKind);
    if (!property) return nullptr;
    // NewItem is given no ID, so it is set here; otherwise the next call with the same ID would
    // not find this property and would append another.
    property->SetID(aPropID);
  }
  // An existing property of another kind is neither converted nor replaced. If ID 5 holds a
  // pkLongInt, writing text to ID 5 returns null and the number stays.
  return property->PropertyKind() == aKind ? property : nullptr;
}

namespace {

/// The property of exactly aKind (found or created) as its short class, with the value written.
template <class Short, class Value, class Write>
Short* SetShort(TUniversalObject& aObject, TPropertyKind aKind, std::int32_t aPropID, const Value& aValue,
                Write aWrite) {
  // A null from the lookup passes through the cast as null, so the write is skipped and the caller
  // gets null.
  auto* property = dynamic_cast<Short*>(FindOrCreateShortProperty(aObject, aKind, aPropID));
  if (property) (property->*aWrite)(aValue);
  return property;
}

/// The property with that ID when it is a Short (or derived); aValue its value or the fallback.
template <class Short, class Value, class Read>
Short* GetShort(const TUniversalObject& aObject, std::int32_t aPropID, Value& aValue, Value aFallback, Read aRead) {
  // The fallback goes in first, so aValue is defined even when null is returned. A stored 0 and a
  // missing property differ only in the pointer.
  aValue = aFallback;
  auto* property = dynamic_cast<Short*>(aObject.SearchShortPropertyByID(aPropID));
  if (property) aValue = (property->*aRead)();
  return property;
}

}  // namespace

using K = TPropertyKind;

TPr_Text_Short* TUniversalObject::SetPropertyShort_Text(const std::string& aValue, std::int32_t aPropID) {
  return SetShort<TPr_Text_Short>(*this, K::pkText, aPropID, aValue, &TPr_Text_Short::SetValue_Text);
}
TPr_Date_Short* TUniversalObject::SetPropertyShort_Date(double aValue, std::int32_t aPropID) {
  return SetShort<TPr_Date_Short>(*this, K::pkDate, aPropID, aValue, &TPr_Date_Short::SetValue_Date);
}
TPr_Byte_Short* TUniversalObject::SetPropertyShort_Byte(std::uint8_t aValue, std::int32_t aPropID) {
  return SetShort<TPr_Byte_Short>(*this, K::pkByte, aPropID, aValue, &TPr_Byte_Short::SetValue_Byte);
}
TPr_LongInt_Short* TUniversalObject::SetPropertyShort_LongInt(std::int32_t aValue, std::int32_t aPropID) {
  return SetShort<TPr_LongInt_Short>(*this, K::pkLongInt, aPropID, aValue, &TPr_LongInt_Short::SetValue_LongInt);
}
TPr_Double_Short* TUniversalObject::SetPropertyShort_Double(double aValue, std::int32_t aPropID) {
  return SetShort<TPr_Double_Short>(*this, K::pkDouble, aPropID, aValue, &TPr_Double_Short::SetValue_Double);
}
TPr_Boolean_Short* TUniversalObject::SetPropertyShort_Boolean(bool aValue, std::int32_t aPropID) {
  return SetShort<TPr_Boolean_Short>(*this, K::pkBoolean, aPropID, aValue, &TPr_Boolean_Short::SetValue_Boolean);
}
TPr_Image_Short* TUniversalObject::SetPropertyShort_Image(const TUniPicture* aValue, std::int32_t aPropID) {
  return SetShort<TPr_Image_Short>(*this, K::pkImage, aPropID, aValue, &TPr_Image_Short::SetValue_Image);
}

TPr_Text_Short* TUniversalObject::GetPropertyShort_Text(std::int32_t aPropID, std::string& aValue) const {
  return GetShort<TPr_Text_Short>(*this, aPropID, aValue, std::string(), &TPr_Text_Short::Value_Text);
}
TPr_Byte_Short* TUniversalObject::GetPropertyShort_Byte(std::int32_t aPropID, std::uint8_t& aValue) const {
  return GetShort<TPr_Byte_Short>(*this, aPropID, aValue, std::uint8_t{0}, &TPr_Byte_Short::Value_Byte);
}
TPr_LongInt_Short* TUniversalObject::GetPropertyShort_LongInt(std::int32_t aPropID, std::int32_t& aValue) const {
  return GetShort<TPr_LongInt_Short>(*this, aPropID, aValue, std::int32_t{0}, &TPr_LongInt_Short::Value_LongInt);
}
TPr_Double_Short* TUniversalObject::GetPropertyShort_Double(std::int32_t aPropID, double& aValue) const {
  return GetShort<TPr_Double_Short>(*this, aPropID, aValue, 0.0, &TPr_Double_Short::Value_Double);
}
TPr_Boolean_Short* TUniversalObject::GetPropertyShort_Boolean(std::int32_t aPropID, bool& aValue) const {
  return GetShort<TPr_Boolean_Short>(*this, aPropID, aValue, false, &TPr_Boolean_Short::Value_Boolean);
}
TPr_Date_Short* TUniversalObject::GetPropertyShort_Date(std::int32_t aPropID, double& aValue) const {
  // The fallback is the current day, not 0, so a missing date looks like a real one unless the
  // pointer is checked.
  return GetShort<TPr_Date_Short>(*this, aPropID, aValue, UniToday(), &TPr_Date_Short::Value_Date);
}

}  // namespace cad::object
