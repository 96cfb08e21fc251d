/*
 * Walks the field lists of a verification along its class chain, and uses that one walk both to
 * write the fields as text and to give them seeded values.
 */
#include "calc/nachweis_fields.h"

namespace calc {

void VisitNachweisFields(TCustomNachweis& aObject, const core::fields::TFieldVisit& aVisit) {
  // A class without a VisitOwnFields is skipped, not the end of the walk: its bases are still
  // visited, until Parent is null.
  for (const TNachweisClassInfo* c = &aObject.ClassType(); c; c = c->Parent)
    if (c->VisitOwnFields) c->VisitOwnFields(aObject, aVisit);
}

std::string NachweisFieldsText(const TCustomNachweis& aObject) {
  std::string text;
  // The visit hands out writable fields; this one only reads them.
  VisitNachweisFields(const_cast<TCustomNachweis&>(aObject), [&text](std::string_view aName, core::fields::TFieldRef aField) {
    // An owned sub-verification comes back here through its FieldText, so its lines stand in
    // braces inside the value, while a null one reads "null".
    text.append(aName).append("=").append(aField.Ops->Text(aField.Field)).append("\n");
  });
  return text;
}

void SetNachweisFieldsDistinct(TCustomNachweis& aObject, int aSeed) {
  int seed = aSeed;
  VisitNachweisFields(aObject, [&seed](std::string_view, core::fields::TFieldRef aField) {
    aField.Ops->SetDistinct(aField.Field, seed);
    // With aSeed 1 the fields get the seeds 1, 4, 7 and so on. An index list takes both its seed
    // and the number after it, so a step of 1 would make it share a number with the next field.
    seed += 3;
  });
}

}  // namespace calc
