#pragma once
// What the field lists of the verification classes (CALC_NACHWEIS_DESCRIBE, calc/custom_nachweis.h)
// need for the fields that own objects, and the visit of an object's listed fields.
//
// Plain values are copied; owned index lists and owned sub-verifications get the source's
// contents in the target's own object, so a copy never shares what it owns.

#include "calc/custom_nachweis.h"
#include "calc/index_list.h"

#include <concepts>
#include <memory>

namespace calc {

// Found by argument-dependent lookup from core::fields::Copy and the visit.
inline void AssignField(std::unique_ptr<TIndexList>& aTarget, const std::unique_ptr<TIndexList>& aSource) {
  if (!aTarget) aTarget = std::make_unique<TIndexList>();
  if (aSource)
    aTarget->Assign(*aSource);
  else
    aTarget->Clear();
}

// A stored result may hold null where an object owns a sub-verification: the copy then gets a
// new empty one, so that what reads it always finds one.
template <std::derived_from<TCustomNachweis> C>
void AssignField(std::unique_ptr<C>& aTarget, const std::unique_ptr<C>& aSource) {
  if (!aSource) {
    aTarget = std::make_unique<C>();
    return;
  }
  if (!aTarget) aTarget = std::make_unique<C>();
  aTarget->Assign(*aSource);
}

/// Visits the fields of every field list of the object's class and its bases, the own class
/// first (as the persistence writes them).
void VisitNachweisFields(TCustomNachweis& aObject, const core::fields::TFieldVisit& aVisit);
/// Every listed field, with the listed fields of its sub-verifications, as "name=value" lines.
std::string NachweisFieldsText(const TCustomNachweis& aObject);
/// Sets every listed field, and those of the sub-verifications, to a value other than its
/// initial one.
void SetNachweisFieldsDistinct(TCustomNachweis& aObject, int aSeed);

inline void SetDistinct(std::unique_ptr<TIndexList>& aField, int aSeed) {
  if (!aField) aField = std::make_unique<TIndexList>();
  aField->Add(aSeed);
  aField->Add(aSeed + 1);
}
inline std::string FieldText(const std::unique_ptr<TIndexList>& aField) {
  if (!aField) return "null";
  std::string text = "[";
  for (std::size_t i = 0; i < aField->Count(); ++i) text += std::to_string((*aField)[i]) + ";";
  return text + "]";
}
template <std::derived_from<TCustomNachweis> C>
void SetDistinct(std::unique_ptr<C>& aField, int aSeed) {
  if (!aField) aField = std::make_unique<C>();
  SetNachweisFieldsDistinct(*aField, aSeed);
}
template <std::derived_from<TCustomNachweis> C>
std::string FieldText(const std::unique_ptr<C>& aField) {
  return aField ? "{" + NachweisFieldsText(*aField) + "}" : "null";
}
/// A verification as the item of a list of the calculation's field lists (calc/calc_fields.h).
inline std::string FieldItemText(const TCustomNachweis& aItem) { return "{" + NachweisFieldsText(aItem) + "}"; }

}  // namespace calc
