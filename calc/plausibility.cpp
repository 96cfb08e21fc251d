/*
 * Builds the messages of a plausibility check: tagged values for their parameters, items that
 * carry severity, type, text and values, and the list that holds the items. The add methods all
 * end in AddItem, which shares with Merge one key test on severity, type and text, so neither adds
 * a message the list already has. Compare ranks items by the same three parts. The forces
 * library's texts are put in by a separate pass over a filled list, chosen by item type.
 */
#include "calc/plausibility.h"

#include "model/records/text_compare.h"

namespace calc {

// --- TPlausibilityValue ---

TPlausibilityValue TPlausibilityValue::Boolean(bool aValue) {
  // Truth is kept in Number as 1.0 or 0.0, so Kind is what tells true from the integer 1.
  TPlausibilityValue v;
  v.Kind = TPlausibilityValueKind::pvkBoolean;
  v.Number = aValue ? 1.0 : 0.0;
  return v;
}

TPlausibilityValue TPlausibilityValue::Integer(std::int32_t aValue) {
  TPlausibilityValue v;
  v.Kind = TPlausibilityValueKind::pvkInteger;
  // Every 32-bit integer fits a double exactly, so nothing is lost here.
  v.Number = aValue;
  return v;
}

TPlausibilityValue TPlausibilityValue::Float(double aValue) {
  TPlausibilityValue v;
  v.Kind = TPlausibilityValueKind::pvkFloat;
  v.Number = aValue;
  return v;
}

TPlausibilityValue TPlausibilityValue::String(std::string aValue) {
  TPlausibilityValue v;
  v.Kind = TPlausibilityValueKind::pvkString;
  v.Text = std::move(aValue);
  return v;
}

TPlausibilityValue TPlausibilityValue::Length(double aValue, core::TLengthUnit aUnit) {
  TPlausibilityValue v;
  v.Kind = TPlausibilityValueKind::pvkLength;
  // The number is stored as given, in aUnit, with no conversion; it means nothing without Unit.
  v.Number = aValue;
  v.Unit = aUnit;
  return v;
}

const std::vector<TPlausibilityValue>& TValueArray::Items() const {
  // An array without storage reads as empty. The shared static vector lets the method return a
  // reference in that case too.
  static const std::vector<TPlausibilityValue> kEmpty;
  return fItems ? *fItems : kEmpty;
}

// --- items ---

void SetDistinct(TValueArray& aField, int aSeed) {
  // Seed 3 gives the integer 3 and the string "v3", so different seeds differ in both items.
  aField = TValueArray({TPlausibilityValue::Integer(aSeed), TPlausibilityValue::String("v" + std::to_string(aSeed))});
}

std::string FieldText(const TValueArray& aField) {
  std::string text = "[";
  for (const TPlausibilityValue& v : aField.Items())
    text += core::fields::FieldText(v.Kind) + "," + core::fields::FieldText(v.Number) + "," + core::fields::FieldText(v.Text) +
            "," + core::fields::FieldText(v.Unit) + ";";
  return text + "]";
}

void TPlausibilityItem::Assign(const TPlausibilityItem& aSource) {
  SUITE_FIELDS_COPY(TPlausibilityItem_FIELDS, *this, aSource)
}

void TDuebelPlausibilityItem::Assign(const TPlausibilityItem& aSource) {
  TPlausibilityItem::Assign(aSource);
  // The source may be a plain item, which has no type or values. Both are then reset, so that this
  // item doesn't keep those of its earlier message.
  if (auto* source = dynamic_cast<const TDuebelPlausibilityItem*>(&aSource)) {
    SUITE_FIELDS_COPY(TDuebelPlausibilityItem_FIELDS, *this, *source)
    FValues = source->FValues;
  } else {
    FType = TDuebelPlausibilityType::ptNone;
    FValues = TValueArray();
  }
}

int ComparePlausibilityText(std::string_view a, std::string_view b) { return model::CompareTextAsciiUpper(a, b); }

// --- TDuebelPlausibilityList ---

bool TDuebelPlausibilityList::HasKey(TSeverityType aSeverity, std::string_view aText,
                                     TDuebelPlausibilityType aType) const {
  // The values are not part of the key, and the text must match exactly, including case.
  return Any([&](const TDuebelPlausibilityItem& i) {
    return i.FSeverity == aSeverity && i.FType == aType && i.FText == aText;
  });
}

void TDuebelPlausibilityList::AddItem(TSeverityType aSeverity, const std::string& aText,
                                      TDuebelPlausibilityType aType, const TValueArray& aValues) {
  // The first item wins: adding the same warning with value 1 and then with value 2 leaves one
  // item with value 1. The same text and type as an error is a second item.
  if (HasKey(aSeverity, aText, aType)) return;
  auto item = std::make_unique<TDuebelPlausibilityItem>();
  item->FSeverity = aSeverity;
  item->FText = aText;
  item->FType = aType;
  item->FValues = aValues;
  Add(std::move(item));
}

void TDuebelPlausibilityList::AddNote(const std::string& aText, TDuebelPlausibilityType aType,
                                      const TValueArray& aValues) {
  AddItem(TSeverityType::Note, aText, aType, aValues);
}

void TDuebelPlausibilityList::AddHint(const std::string& aText, TDuebelPlausibilityType aType,
                                      const TValueArray& aValues) {
  AddItem(TSeverityType::Hint, aText, aType, aValues);
}

void TDuebelPlausibilityList::AddWarning(const std::string& aText, TDuebelPlausibilityType aType,
                                         const TValueArray& aValues) {
  AddItem(TSeverityType::Warning, aText, aType, aValues);
}

void TDuebelPlausibilityList::AddError(const std::string& aText, TDuebelPlausibilityType aType,
                                       const TValueArray& aValues) {
  AddItem(TSeverityType::Error, aText, aType, aValues);
}

bool TDuebelPlausibilityList::HasType(TDuebelPlausibilityType aType) const { return GetItemByType(aType) != nullptr; }

TDuebelPlausibilityItem* TDuebelPlausibilityList::GetItemByType(TDuebelPlausibilityType aType) const {
  // Severity plays no part: the first match in list order is returned, and null if there is none.
  // The pointer is to the list's own item, so changes through it show in the list.
  for (TDuebelPlausibilityItem* i : *this)
    if (i->FType == aType) return i;
  return nullptr;
}

void TDuebelPlausibilityList::Merge(const TDuebelPlausibilityList& aList) {
  if (&aList == this) return;  // every item is already here
  for (const TDuebelPlausibilityItem* source : aList) {
    // The test runs against the growing list, so duplicates within aList are also added just once.
    if (HasKey(source->FSeverity, source->FText, source->FType)) continue;
    // A new copy is added, so aList keeps its own items.
    auto item = std::make_unique<TDuebelPlausibilityItem>();
    item->Assign(*source);
    Add(std::move(item));
  }
}

int TDuebelPlausibilityList::Compare(const TDuebelPlausibilityItem& aLeft,
                                     const TDuebelPlausibilityItem& aRight) const {
  if (int c = CompareSeverity(aLeft, aRight)) return c;
  // Types rank by their enum values: 2 against 5 gives -3, which puts the left item first.
  // Reordering the enum would change the ranking.
  if (int c = static_cast<int>(aLeft.FType) - static_cast<int>(aRight.FType)) return c;
  return CompareText(aLeft, aRight);
}

// --- texts of the forces library ---

TForcesPlausibilityText GetForcesPlausibilityText(TDuebelPlausibilityType aType) {
  switch (aType) {
    case TDuebelPlausibilityType::ptAnchorKerndurchmesser:
      return {"Dübel benötigt Kerndurchmesser.", 20000576};
    case TDuebelPlausibilityType::ptCalcSchnittkraftZug:
      return {"Berechnung der Zugkräfte nicht möglich.", 20000577};
    case TDuebelPlausibilityType::ptCalcSchnittkraftQuer:
      return {"Berechnung der Querkräfte nicht möglich.", 20000578};
    // The language library has no text of its own for the sustained tension.
    case TDuebelPlausibilityType::ptCalcSchnittkraftZug_Sus:
      return {"Berechnung der Zugkräfte aus ständigen Lasten nicht möglich.", 0};
    default:
      // A null text means the type has none here. The number can't tell this, as the sustained
      // tension has a text with number 0.
      return {nullptr, 0};
  }
}

void SetForcesPlausibilityTexts(TDuebelPlausibilityList& aList) {
  for (TDuebelPlausibilityItem* item : aList) {
    const TForcesPlausibilityText t = GetForcesPlausibilityText(item->FType);
    // Types without a text keep the one they were added with. The text is part of the key, so a
    // later AddItem or Merge is compared with the replaced text, not the earlier one.
    if (t.Text) item->FText = t.Text;
  }
}

}  // namespace calc
