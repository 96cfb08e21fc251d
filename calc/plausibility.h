#pragma once
// Plausibility messages of the calculation (unit Plausibility).
//
// Every anchor result and the result as a whole carry a list of messages: a complete text, a
// severity and, in the anchor list, a message code with the values shown in the text. The
// local checks, the main window and the calculation libraries add to them; an Error stops the
// calculation of that anchor.
//
// Adding never replaces: a message already present under the same key is dropped and the first
// one stays where it is. The key is (severity, text) for the generic operations and (severity,
// text, code) for the typed ones and Merge; texts compare exactly. Checks that run again on the
// same result therefore do not double their messages.

#include "calc/calc_fields.h"
#include "calc/object_list.h"
#include "core/base/enums.h"
#include "core/base/stable_sort.h"
#include "core/units/unit_enums.h"
#include "model/enums/duebel_types.h"
#include "persistence/rtti/declare.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace calc {

/// Higher ordinals are more severe.
SUITE_ENUM(TSeverityType, Note, Hint, Warning, Error, Fatal)
PERSIST_ENUM(TSeverityType, "CalcPlausibility")
using TSeverityTypeSet = core::EnumSet<TSeverityType>;

using model::TDuebelPlausibilityType;

// --- values of a message ---

SUITE_ENUM(TPlausibilityValueKind, pvkEmpty, pvkBoolean, pvkInteger, pvkFloat, pvkString, pvkLength)
PERSIST_ENUM(TPlausibilityValueKind, "CalcPlausibility")

/// One tagged value of a message.
///
/// Persisted form (a list of tagged values): "FValues" is an array of objects, one per value,
/// each with the keys "Kind" (the member name of TPlausibilityValueKind), "Number" (the number
/// of a Boolean (0 or 1), Integer, Float or Length value, else 0), "Text" (the text of a String
/// value, else "") and "Unit" (the TLengthUnit member of a Length value, else "lu_mm"), in this
/// order; both sides read and write it this way.
#define TPlausibilityValue_FIELDS(X, X_FIELD, ...)                    \
  X_FIELD(, TPlausibilityValueKind, Kind, TPlausibilityValueKind::pvkEmpty) \
  X_FIELD(, double, Number, 0.0)                                        \
  X_FIELD(, std::string, Text, )                                        \
  X_FIELD(, core::TLengthUnit, Unit, core::TLengthUnit::lu_mm)

struct TPlausibilityValue {
  CALC_FIELD_MEMBERS(TPlausibilityValue_FIELDS)

  static TPlausibilityValue Boolean(bool aValue);
  static TPlausibilityValue Integer(std::int32_t aValue);
  static TPlausibilityValue Float(double aValue);
  static TPlausibilityValue String(std::string aValue);
  /// A length value: the number in its unit.
  static TPlausibilityValue Length(double aValue, core::TLengthUnit aUnit);

  bool operator==(const TPlausibilityValue&) const = default;
};
CALC_FIELDS_DESCRIBE_RECORD(TPlausibilityValue, "CalcPlausibility", TPlausibilityValue_FIELDS)

/// The values of a message. Copies share one array (as the platform's dynamic arrays do):
/// an item that takes over another's values sees the same elements.
class TValueArray {
 public:
  TValueArray() = default;
  TValueArray(std::initializer_list<TPlausibilityValue> aValues)
      : fItems(aValues.size() ? std::make_shared<std::vector<TPlausibilityValue>>(aValues) : nullptr) {}
  explicit TValueArray(std::vector<TPlausibilityValue> aValues)
      : fItems(aValues.empty() ? nullptr : std::make_shared<std::vector<TPlausibilityValue>>(std::move(aValues))) {}

  std::size_t size() const { return fItems ? fItems->size() : 0; }
  bool empty() const { return size() == 0; }
  const TPlausibilityValue& operator[](std::size_t i) const { return fItems->at(i); }
  /// Writes through to every holder of the array.
  TPlausibilityValue& operator[](std::size_t i) { return fItems->at(i); }
  /// The elements (an empty vector for an empty array).
  const std::vector<TPlausibilityValue>& Items() const;
  /// Whether both hold the very same array.
  bool SharesWith(const TValueArray& aOther) const { return fItems && fItems == aOther.fItems; }

 private:
  std::shared_ptr<std::vector<TPlausibilityValue>> fItems;
};

// --- items ---

#define TPlausibilityItem_FIELDS(X, X_FIELD, ...) \
  X(F, TSeverityType, Severity, TSeverityType::Note) \
  X(F, std::string, Text, ) /* complete, placeholders filled */

class TPlausibilityItem {
 public:
  TPlausibilityItem() = default;
  virtual ~TPlausibilityItem() = default;

  /// Copies severity and text.
  virtual void Assign(const TPlausibilityItem& aSource);

  CALC_FIELD_MEMBERS(TPlausibilityItem_FIELDS)
};
CALC_FIELDS_DESCRIBE(TPlausibilityItem, "CalcPlausibility", persistence::TObject, TPlausibilityItem_FIELDS)

void SetDistinct(TValueArray& aField, int aSeed);
std::string FieldText(const TValueArray& aField);

#define TDuebelPlausibilityItem_FIELDS(X, X_FIELD, X_SHARED, X_BY_CLASS, ...) \
  X_FIELD(F, TDuebelPlausibilityType, Type, TDuebelPlausibilityType::ptNone) \
  X_BY_CLASS(F, TValueArray, Values, )

class TDuebelPlausibilityItem : public TPlausibilityItem {
 public:
  TDuebelPlausibilityType Typ() const { return FType; }
  void SetTyp(TDuebelPlausibilityType aValue) { FType = aValue; }
  const TValueArray& Values() const { return FValues; }
  void SetValues(const TValueArray& aValue) { FValues = aValue; }

  /// Severity and text; from another anchor item also the code and (shared) the values,
  /// otherwise ptNone and no values.
  void Assign(const TPlausibilityItem& aSource) override;

  CALC_FIELD_MEMBERS(TDuebelPlausibilityItem_FIELDS)
};
// The values of a message are stored as an array of values (their persisted form above); a
// copy shares them (TDuebelPlausibilityItem::Assign).
namespace detail {
template <class D>
void PersistField(D& d, const char* aName, TValueArray TDuebelPlausibilityItem::*) {
  d.template Field<std::vector<TPlausibilityValue>>(
      aName, [](const TDuebelPlausibilityItem& i) { return i.FValues.Items(); },
      [](TDuebelPlausibilityItem& i, std::vector<TPlausibilityValue> v) { i.FValues = TValueArray(std::move(v)); });
}
}  // namespace detail

CALC_FIELDS_DESCRIBE(TDuebelPlausibilityItem, "CalcPlausibility", TPlausibilityItem, TDuebelPlausibilityItem_FIELDS)

// --- lists ---

/// Owning list of messages; Sort orders by the list's own Compare.
template <class T>
class TCustomPlausibilityList : public TObjectList<T> {
  static_assert(std::is_base_of_v<TPlausibilityItem, T>);
  using Base = TObjectList<T>;

 public:
  TCustomPlausibilityList() : Base(true) {}

  /// Appends a new item unless one with the same severity and text is there.
  void AddItem(TSeverityType aSeverity, const std::string& aText) {
    if (HasItem(aSeverity, aText)) return;
    auto item = std::make_unique<T>();
    item->FSeverity = aSeverity;
    item->FText = aText;
    Base::Add(std::move(item));
  }
  void AddNote(const std::string& aText) { AddItem(TSeverityType::Note, aText); }
  void AddHint(const std::string& aText) { AddItem(TSeverityType::Hint, aText); }
  void AddWarning(const std::string& aText) { AddItem(TSeverityType::Warning, aText); }
  void AddError(const std::string& aText) { AddItem(TSeverityType::Error, aText); }
  void AddFatal(const std::string& aText) { AddItem(TSeverityType::Fatal, aText); }

  bool HasItem() const { return !Base::IsEmpty(); }
  bool HasItem(std::string_view aText) const {
    return Any([&](const T& i) { return i.FText == aText; });
  }
  bool HasItem(TSeverityType aSeverity, std::string_view aText) const {
    return Any([&](const T& i) { return i.FSeverity == aSeverity && i.FText == aText; });
  }
  bool HasHint() const { return HasSeverity(TSeverityType::Hint); }
  bool HasWarning() const { return HasSeverity(TSeverityType::Warning); }
  bool HasError() const { return HasSeverity(TSeverityType::Error); }
  bool HasHintOrHigher() const { return HasSeverityOrHigher(TSeverityType::Hint); }
  bool HasWarningOrHigher() const { return HasSeverityOrHigher(TSeverityType::Warning); }
  bool HasErrorOrHigher() const { return HasSeverityOrHigher(TSeverityType::Error); }
  bool HasSeverities(const TSeverityTypeSet& aSeverities) const {
    return Any([&](const T& i) { return aSeverities.Contains(i.FSeverity); });
  }

  /// The items of severity Error (not Fatal) in list order; the list keeps owning them.
  std::vector<T*> GetErrors() const {
    std::vector<T*> result;
    for (T* i : *this)
      if (i->FSeverity == TSeverityType::Error) result.push_back(i);
    return result;
  }

  /// Replaces the items by copies of the source's (values shared).
  void Assign(const TCustomPlausibilityList& aSource) {
    if (&aSource == this) return;
    Base::Clear();
    for (const T* source : aSource) {
      auto item = std::make_unique<T>();
      item->Assign(*source);
      Base::Add(std::move(item));
    }
  }

  /// Negative when Left sorts before Right: more severe first, then by text with the letters
  /// a to z folded.
  virtual int Compare(const T& aLeft, const T& aRight) const { return CompareBySeverityAndText(aLeft, aRight); }

  void Sort() {
    Base::Reorder([this](std::vector<T*>& items) {
      core::SafeStableSort(items.begin(), items.end(), [this](const T* a, const T* b) { return Compare(*a, *b) < 0; });
    });
  }

 protected:
  static int CompareSeverity(const TPlausibilityItem& aLeft, const TPlausibilityItem& aRight) {
    return static_cast<int>(aRight.FSeverity) - static_cast<int>(aLeft.FSeverity);
  }
  static int CompareText(const TPlausibilityItem& aLeft, const TPlausibilityItem& aRight);
  static int CompareBySeverityAndText(const TPlausibilityItem& aLeft, const TPlausibilityItem& aRight) {
    if (int c = CompareSeverity(aLeft, aRight)) return c;
    return CompareText(aLeft, aRight);
  }

  template <class Pred>
  bool Any(Pred aPred) const {
    for (const T* i : *this)
      if (aPred(*i)) return true;
    return false;
  }
  bool HasSeverity(TSeverityType aSeverity) const {
    return Any([&](const T& i) { return i.FSeverity == aSeverity; });
  }
  bool HasSeverityOrHigher(TSeverityType aSeverity) const {
    return Any([&](const T& i) { return static_cast<int>(i.FSeverity) >= static_cast<int>(aSeverity); });
  }
};

/// Text comparison of the message lists (letters a to z folded).
int ComparePlausibilityText(std::string_view a, std::string_view b);

template <class T>
persistence::TClassHead PersistHead(persistence::TClassTag<TCustomPlausibilityList<T>>) {
  return persistence::detail::MakeClassHead<TCustomPlausibilityList<T>, TObjectList<T>>(
      "CalcPlausibility", "TCustomPlausibilityList<" + persistence::TypeOf<T>()->QualifiedName() + ">");
}
template <class T>
void PersistDescribe(persistence::TClassBuilder<TCustomPlausibilityList<T>>&) {}

template <class T>
int TCustomPlausibilityList<T>::CompareText(const TPlausibilityItem& aLeft, const TPlausibilityItem& aRight) {
  return ComparePlausibilityText(aLeft.FText, aRight.FText);
}

/// The messages of one anchor result.
class TDuebelPlausibilityList : public TCustomPlausibilityList<TDuebelPlausibilityItem> {
  using Base = TCustomPlausibilityList<TDuebelPlausibilityItem>;

 public:
  using Base::AddError;
  using Base::AddHint;
  using Base::AddItem;
  using Base::AddNote;
  using Base::AddWarning;

  /// Appends a new item unless one with the same severity, text and code is there; the item
  /// shares aValues.
  void AddItem(TSeverityType aSeverity, const std::string& aText, TDuebelPlausibilityType aType,
               const TValueArray& aValues = {});
  void AddNote(const std::string& aText, TDuebelPlausibilityType aType, const TValueArray& aValues = {});
  void AddHint(const std::string& aText, TDuebelPlausibilityType aType, const TValueArray& aValues = {});
  void AddWarning(const std::string& aText, TDuebelPlausibilityType aType, const TValueArray& aValues = {});
  void AddError(const std::string& aText, TDuebelPlausibilityType aType, const TValueArray& aValues = {});

  bool HasType(TDuebelPlausibilityType aType) const;
  /// The first item with the code; nullptr when there is none.
  TDuebelPlausibilityItem* GetItemByType(TDuebelPlausibilityType aType) const;
  /// Appends a copy of every item of aList whose severity, text and code this list lacks.
  void Merge(const TDuebelPlausibilityList& aList);

  /// More severe first, then by ascending code, then by text as the base does.
  int Compare(const TDuebelPlausibilityItem& aLeft, const TDuebelPlausibilityItem& aRight) const override;

 private:
  bool HasKey(TSeverityType aSeverity, std::string_view aText, TDuebelPlausibilityType aType) const;
};
PERSIST_CLASS(TDuebelPlausibilityList, "CalcPlausibility", TCustomPlausibilityList<TDuebelPlausibilityItem>) {}

// --- texts of the forces library ---

/// The message text for a code that the resulting-forces library raises with an empty text
/// (34, 35, 36 and 74), with the language-text ID the plausibility page uses for it (0: none);
/// nullptr text for any other code.
struct TForcesPlausibilityText {
  const char* Text;
  int TextID;
};
TForcesPlausibilityText GetForcesPlausibilityText(TDuebelPlausibilityType aType);

/// Fills in the texts of those codes in aList; other items stay as they are.
void SetForcesPlausibilityTexts(TDuebelPlausibilityList& aList);

}  // namespace calc
