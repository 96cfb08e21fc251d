#pragma once
// The JSON document model of the older persistence layer: objects keep their pairs in
// insertion order and may hold a name twice (lookup returns the first pair of that name,
// names compare exactly); a number keeps its text. Parsing accepts standard JSON; the text
// form is the layer's own (JsonToText).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json_limits.h"

namespace persistence::legacy {

enum class TJSONKind { jkObject, jkArray, jkString, jkNumber, jkTrue, jkFalse, jkNull };

class TJSONValue {
 public:
  virtual ~TJSONValue() = default;
  TJSONKind Kind() const { return fKind; }
  virtual std::unique_ptr<TJSONValue> Clone() const = 0;

 protected:
  explicit TJSONValue(TJSONKind aKind) : fKind(aKind) {}

 private:
  TJSONKind fKind;
};

/// A text value. A number is a kind of string value: its text is the number's JSON text.
class TJSONString : public TJSONValue {
 public:
  explicit TJSONString(std::string aValue) : TJSONValue(TJSONKind::jkString), fValue(std::move(aValue)) {}
  const std::string& Value() const { return fValue; }
  std::unique_ptr<TJSONValue> Clone() const override { return std::make_unique<TJSONString>(fValue); }

 protected:
  TJSONString(TJSONKind aKind, std::string aValue) : TJSONValue(aKind), fValue(std::move(aValue)) {}

 private:
  std::string fValue;
};

class TJSONNumber : public TJSONString {
 public:
  /// Up to 15 significant digits, "." as separator, an exponent only where needed. The caller
  /// keeps non-finite values out (they have no JSON form).
  explicit TJSONNumber(double aValue);
  explicit TJSONNumber(std::int64_t aValue);
  explicit TJSONNumber(std::uint64_t aValue);
  explicit TJSONNumber(int aValue) : TJSONNumber(static_cast<std::int64_t>(aValue)) {}
  /// A number from its JSON text as parsed.
  static std::unique_ptr<TJSONNumber> FromText(std::string aText);

  /// The value of the text; NaN when the text is no number.
  double AsDouble() const;
  std::unique_ptr<TJSONValue> Clone() const override { return FromText(Value()); }

 private:
  struct TTextTag {};
  TJSONNumber(TTextTag, std::string aText) : TJSONString(TJSONKind::jkNumber, std::move(aText)) {}
};

class TJSONTrue : public TJSONValue {
 public:
  TJSONTrue() : TJSONValue(TJSONKind::jkTrue) {}
  std::unique_ptr<TJSONValue> Clone() const override { return std::make_unique<TJSONTrue>(); }
};

class TJSONFalse : public TJSONValue {
 public:
  TJSONFalse() : TJSONValue(TJSONKind::jkFalse) {}
  std::unique_ptr<TJSONValue> Clone() const override { return std::make_unique<TJSONFalse>(); }
};

class TJSONNull : public TJSONValue {
 public:
  TJSONNull() : TJSONValue(TJSONKind::jkNull) {}
  std::unique_ptr<TJSONValue> Clone() const override { return std::make_unique<TJSONNull>(); }
};

struct TJSONPair {
  std::string Name;
  std::unique_ptr<TJSONValue> Value;
};

class TJSONObject : public TJSONValue {
 public:
  TJSONObject() : TJSONValue(TJSONKind::jkObject) {}

  /// Appends a pair (also under a name already present); returns the value.
  TJSONValue* AddPair(std::string aName, std::unique_ptr<TJSONValue> aValue);
  /// The value of the first pair named exactly aName, or nullptr.
  TJSONValue* GetValue(std::string_view aName) const;
  /// The same; aGivenAgain tells whether a later pair has that name as well.
  TJSONValue* GetValue(std::string_view aName, bool& aGivenAgain) const;
  std::size_t Count() const { return fPairs.size(); }
  const TJSONPair& Pairs(std::size_t aIndex) const { return fPairs.at(aIndex); }
  std::unique_ptr<TJSONValue> Clone() const override;

 private:
  std::vector<TJSONPair> fPairs;
};

class TJSONArray : public TJSONValue {
 public:
  TJSONArray() : TJSONValue(TJSONKind::jkArray) {}

  TJSONValue* Add(std::unique_ptr<TJSONValue> aValue);
  std::size_t Count() const { return fItems.size(); }
  /// The element at aIndex, or nullptr outside the array.
  TJSONValue* Items(std::size_t aIndex) const { return aIndex < fItems.size() ? fItems[aIndex].get() : nullptr; }
  std::unique_ptr<TJSONValue> Clone() const override;

 private:
  std::vector<std::unique_ptr<TJSONValue>> fItems;
};

/// Typed views; nullptr when the value is of another kind (a number is a string as well).
inline const TJSONObject* AsObject(const TJSONValue* v) {
  return v && v->Kind() == TJSONKind::jkObject ? static_cast<const TJSONObject*>(v) : nullptr;
}
inline TJSONObject* AsObject(TJSONValue* v) {
  return v && v->Kind() == TJSONKind::jkObject ? static_cast<TJSONObject*>(v) : nullptr;
}
inline const TJSONArray* AsArray(const TJSONValue* v) {
  return v && v->Kind() == TJSONKind::jkArray ? static_cast<const TJSONArray*>(v) : nullptr;
}
inline TJSONArray* AsArray(TJSONValue* v) {
  return v && v->Kind() == TJSONKind::jkArray ? static_cast<TJSONArray*>(v) : nullptr;
}
inline const TJSONString* AsString(const TJSONValue* v) {
  return v && (v->Kind() == TJSONKind::jkString || v->Kind() == TJSONKind::jkNumber)
             ? static_cast<const TJSONString*>(v) : nullptr;
}
inline const TJSONNumber* AsNumber(const TJSONValue* v) {
  return v && v->Kind() == TJSONKind::jkNumber ? static_cast<const TJSONNumber*>(v) : nullptr;
}

/// Deepest nesting of objects and arrays a parsed document may have (deeper input is refused
/// instead of exhausting the stack of the walks over it).
inline constexpr std::size_t kMaxJsonNesting = platform::kDocumentJsonLimits.MaxDepth;

/// Parses a JSON text. Nothing for invalid text (aError, when given, then says why).
std::unique_ptr<TJSONValue> ParseJSONValue(std::string_view aText, std::string* aError = nullptr);

/// The layer's text form. Compact: no white space. Pretty: two blanks per level, CR LF line
/// ends, " : " between name and value, nested values open on their pair's line, empty objects
/// and arrays as their two brackets, no line end after the root. Names are written as they
/// are; strings escape backslash, quote, solidus ("\/"), backspace, form feed, line feed,
/// carriage return and tab, and (so that every text reads back) the other control characters
/// as \u00XX. An empty root yields the empty text.
std::string JsonToText(const TJSONValue* aRoot, bool aPretty);

}  // namespace persistence::legacy
