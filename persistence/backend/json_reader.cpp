#include "persistence/backend/json_reader.h"
#include "persistence/backend/json_scan.h"
#include "persistence/list_interceptors.h"

#include "persistence/rtti/declare.h"
#include "platform/json_limits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

namespace persistence {

namespace {

std::string CleanParseMessage(std::string aMessage) {
  // "[json.exception.parse_error.101] parse error at ..." -> "parse error at ..."
  if (!aMessage.empty() && aMessage.front() == '[') {
    std::size_t end = aMessage.find("] ");
    if (end != std::string::npos) aMessage.erase(0, end + 2);
  }
  return aMessage;
}

std::unique_ptr<TPersistValue> StringNode(TPersist* aPersist, std::string&& aText) {
  if (TPersist::TUtils::IsBase64String(aText)) {
    auto binary = std::make_unique<TPersistValue_Binary>(aPersist);
    if (TPersist::TUtils::LoadStreamFromBase64String(aText, &binary->Value())) {
      binary->Value().SetPosition(0);
      return binary;
    }
    // Not Base64 after all: the text stays a string.
  }
  return std::make_unique<TPersistValue_String>(aPersist, std::move(aText));
}

std::unique_ptr<TPersistValue> NumberNode(TPersist* aPersist, double aValue) {
  return aPersist ? aPersist->FromDouble(aValue) : std::make_unique<TPersistValue_Number>(nullptr, aValue);
}

// Builds the tree while nlohmann's parser reads the text.
class TTreeBuilder {
 public:
  using json = nlohmann::json;
  TTreeBuilder(TPersist* aPersist, TJsonFlavor aFlavor)
      : fPersist(aPersist), fFlavor(aFlavor), fKeysOnce(aPersist && aPersist->Options().fValidation_KeysOnce) {}

  bool null() { return Add(std::make_unique<TPersistValue_Null>(fPersist)); }
  bool boolean(bool v) { return Add(std::make_unique<TPersistValue_Boolean>(fPersist, v)); }
  bool number_integer(json::number_integer_t v) { return Add(NumberNode(fPersist, static_cast<double>(v))); }
  bool number_unsigned(json::number_unsigned_t v) {
    if (fFlavor == TJsonFlavor::jfLibrary && v > static_cast<json::number_unsigned_t>(std::numeric_limits<std::int64_t>::max()))
      return Skip();
    return Add(NumberNode(fPersist, static_cast<double>(v)));
  }
  bool number_float(json::number_float_t v, const json::string_t&) { return Add(NumberNode(fPersist, v)); }
  bool string(json::string_t& v) { return Add(StringNode(fPersist, std::move(v))); }
  bool binary(json::binary_t&) { return Skip(); }
  bool start_object(std::size_t) {
    if (!Enter()) return false;
    if (fIgnoring) return true;
    if (fStack.empty() && !fRoot) {
      fRoot = std::make_unique<TPersistValue_Object>(fPersist);
      fStack.push_back(fRoot.get());
      return true;
    }
    auto node = std::make_unique<TPersistValue_Object>(fPersist);
    TPersistValue* raw = node.get();
    Add(std::move(node));
    fStack.push_back(raw);
    return true;
  }
  bool key(json::string_t& k) {
    if (fKeysOnce && !fIgnoring && !fStack.empty() &&
        static_cast<const TPersistValue_Object*>(fStack.back())->HasKey(k))
      KeyGivenTwice(k);
    fKey = std::move(k);
    return true;
  }
  bool end_object() { return Leave(); }
  bool start_array(std::size_t) {
    if (!Enter()) return false;
    if (fIgnoring) return true;
    if (fStack.empty()) {  // an array at the top: valid JSON, but no object
      fIgnoring = true;
      return true;
    }
    auto node = std::make_unique<TPersistValue_Array>(fPersist);
    TPersistValue* raw = node.get();
    Add(std::move(node));
    fStack.push_back(raw);
    return true;
  }
  bool end_array() { return Leave(); }
  bool parse_error(std::size_t aCharsRead, const std::string&, const nlohmann::detail::exception& ex) {
    fError = CleanParseMessage(ex.what());
    fErrorAt = aCharsRead;
    return false;
  }

  std::unique_ptr<TPersistValue_Object> TakeRoot() { return std::move(fRoot); }
  const std::string& Error() const { return fError; }
  std::size_t ErrorAt() const { return fErrorAt; }
  bool Ignoring() const { return fIgnoring; }

 private:
  bool Enter() {
    if (++fDepth > kMaxJsonNesting) {
      fError = "JSON nested deeper than " + std::to_string(kMaxJsonNesting) + " levels";
      return false;
    }
    return true;
  }
  bool Leave() {
    --fDepth;
    if (!fIgnoring && !fStack.empty()) fStack.pop_back();
    return true;
  }
  bool Skip() { return true; }

  // Raises with the place of the key: the keys and indices that lead to its object, as the
  // members' path names them (a list's item array is no member of its own).
  [[noreturn]] void KeyGivenTwice(const std::string& aKey) {
    std::size_t pushed = 0;
    for (std::size_t i = 1; i < fStack.size(); ++i) {
      const TPersistValue* parent = fStack[i - 1];
      if (parent->Kind() == TPersistValueKind::pvkObject) {
        const auto& last = *(static_cast<const TPersistValue_Object*>(parent)->end() - 1);
        if (last.Key == fPersist->Options().fNameItemsArray && fStack[i]->Kind() == TPersistValueKind::pvkArray) continue;
        fPersist->Path_Push(last.Key);
      } else {
        fPersist->Path_Push(static_cast<std::int64_t>(static_cast<const TPersistValue_Array*>(parent)->Count()) - 1);
      }
      ++pushed;
    }
    fPersist->Path_Push(aKey);
    const std::string message = "vOduruzodozu: Key given twice: " + aKey + fPersist->Path_Print();
    for (++pushed; pushed > 0; --pushed) fPersist->Path_Pop();
    throw EKeyGivenTwice(message);
  }

  bool Add(std::unique_ptr<TPersistValue> aNode) {
    if (fIgnoring) return true;
    if (fStack.empty()) {  // a plain value at the top
      fIgnoring = true;
      return true;
    }
    TPersistValue* parent = fStack.back();
    if (parent->Kind() == TPersistValueKind::pvkObject)
      static_cast<TPersistValue_Object*>(parent)->Add_PersistValue(fKey, std::move(aNode));
    else
      static_cast<TPersistValue_Array*>(parent)->Add_PersistValue(std::move(aNode));
    return true;
  }

  TPersist* fPersist;
  TJsonFlavor fFlavor;
  std::unique_ptr<TPersistValue_Object> fRoot;
  std::vector<TPersistValue*> fStack;
  std::string fKey;
  std::string fError;
  std::size_t fErrorAt = std::string::npos;  // the characters read at a parse error
  int fDepth = 0;
  bool fIgnoring = false;
  bool fKeysOnce;
};

// Builds an ordered document; a key given twice keeps the later value at the later place.
class TDocumentBuilder {
 public:
  using json = nlohmann::json;

  bool null() { return Add(TJsonDocument(nullptr)); }
  bool boolean(bool v) { return Add(TJsonDocument(v)); }
  bool number_integer(json::number_integer_t v) { return Add(TJsonDocument(v)); }
  bool number_unsigned(json::number_unsigned_t v) { return Add(TJsonDocument(v)); }
  bool number_float(json::number_float_t v, const json::string_t&) { return Add(TJsonDocument(v)); }
  bool string(json::string_t& v) { return Add(TJsonDocument(std::move(v))); }
  bool binary(json::binary_t&) { return true; }
  bool start_object(std::size_t) { return Open(TJsonDocument::object()); }
  bool key(json::string_t& k) {
    fKeys.back() = std::move(k);
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(TJsonDocument::array()); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t aCharsRead, const std::string&, const nlohmann::detail::exception& ex) {
    fError = CleanParseMessage(ex.what());
    fErrorAt = aCharsRead;
    return false;
  }

  TJsonDocument fRoot;
  std::string fError;
  std::size_t fErrorAt = std::string::npos;  // the characters read at a parse error

 private:
  bool Open(TJsonDocument aContainer) {
    if (static_cast<int>(fStack.size()) >= kMaxJsonNesting) {
      fError = "JSON nested deeper than " + std::to_string(kMaxJsonNesting) + " levels";
      return false;
    }
    TJsonDocument* slot = Place(std::move(aContainer));
    fStack.push_back(slot);
    fKeys.emplace_back();
    return true;
  }
  bool Close() {
    fStack.pop_back();
    fKeys.pop_back();
    return true;
  }
  bool Add(TJsonDocument aValue) {
    Place(std::move(aValue));
    return true;
  }
  TJsonDocument* Place(TJsonDocument aValue) {
    if (fStack.empty()) {
      fRoot = std::move(aValue);
      return &fRoot;
    }
    TJsonDocument& parent = *fStack.back();
    if (parent.is_object()) {
      const std::string& k = fKeys.back();
      parent.erase(k);
      parent[k] = std::move(aValue);
      return &parent[k];
    }
    parent.push_back(std::move(aValue));
    return &parent.back();
  }

  std::vector<TJsonDocument*> fStack;
  std::vector<std::string> fKeys;
};

// Reads a text with an object at the top straight into the value tree: one pass over the text,
// member names used where they stand unless they hold escapes, no lexer token copies and no
// separate limits pass. It gives up (false) on everything it cannot vouch for: invalid JSON, a
// text over the limits, a number beyond the range of a double, a top that is no object. The
// caller then reads the text with the JSON library, which gives the same answer or the error
// message of today; so this reader never has to produce an error message of its own, only the
// same tree for every text it accepts.
class TDirectReader {
 public:
  TDirectReader(std::string_view aText, TPersist* aPersist, TJsonFlavor aFlavor)
      : fPos(aText.data()), fEnd(aText.data() + aText.size()), fPersist(aPersist), fFlavor(aFlavor),
        fKeysOnce(aPersist && aPersist->Options().fValidation_KeysOnce) {}

  bool ReadRoot(std::unique_ptr<TPersistValue_Object>& aRoot) {
    SkipBlanks();
    if (fPos == fEnd || *fPos != '{' || !Count()) return false;
    auto root = std::make_unique<TPersistValue_Object>(fPersist);
    if (!ReadObject(*root, 1)) return false;
    SkipBlanks();
    if (fPos != fEnd) return false;  // anything after the object
    aRoot = std::move(root);
    return true;
  }

 protected:
  // The limits of the shape check, counted the way it counts: every container, key and scalar.
  bool Count() { return ++fNodes <= platform::kDocumentJsonLimits.MaxNodes; }

  // Most texts have no blanks at all: anything above a space is passed by one test.
  void SkipBlanks() {
    while (fPos != fEnd && static_cast<unsigned char>(*fPos) <= ' ' &&
           (*fPos == ' ' || *fPos == '\n' || *fPos == '\r' || *fPos == '\t'))
      ++fPos;
  }

  // At a container's opening bracket: past it, and past aClose too when nothing comes between.
  bool Empty(char aClose) {
    ++fPos;
    SkipBlanks();
    if (fPos == fEnd || *fPos != aClose) return false;
    ++fPos;
    return true;
  }

  // After a member or an item of a container that ends with aClose.
  enum class TAfter { taNext, taClosed, taInvalid };
  TAfter After(char aClose) {
    SkipBlanks();
    if (fPos == fEnd) return TAfter::taInvalid;
    if (*fPos == aClose) {
      ++fPos;
      return TAfter::taClosed;
    }
    if (*fPos != ',') return TAfter::taInvalid;
    ++fPos;
    SkipBlanks();
    return TAfter::taNext;
  }

  // At '{'.
  bool ReadObject(TPersistValue_Object& aObject, std::size_t aDepth) {
    if (Empty('}')) return true;
    std::string keyBuffer;  // only for a key with escapes
    for (;;) {
      if (fPos == fEnd || *fPos != '"' || !Count()) return false;
      std::string_view key;
      if (!ReadString(keyBuffer, key)) return false;
      SkipBlanks();
      if (fPos == fEnd || *fPos != ':') return false;
      ++fPos;
      SkipBlanks();
      std::unique_ptr<TPersistValue> value;
      if (!ReadValue(value, aDepth)) return false;
      // A key given twice: the later value at the later place, as the tree does on every add;
      // where that is refused, the JSON library's reader names the place.
      if (fKeysOnce && aObject.HasKey(key)) return false;
      if (value) aObject.Add_PersistValue(key, std::move(value));
      if (const TAfter after = After('}'); after != TAfter::taNext) return after == TAfter::taClosed;
    }
  }

  // At '['.
  bool ReadArray(TPersistValue_Array& aArray, std::size_t aDepth) {
    if (Empty(']')) return true;
    for (;;) {
      std::unique_ptr<TPersistValue> value;
      if (!ReadValue(value, aDepth)) return false;
      if (value) aArray.Add_PersistValue(std::move(value));
      if (const TAfter after = After(']'); after != TAfter::taNext) return after == TAfter::taClosed;
    }
  }

  // A value inside a container of depth aDepth; aValue stays empty for a value that has no node.
  bool ReadValue(std::unique_ptr<TPersistValue>& aValue, std::size_t aDepth) {
    if (fPos == fEnd || !Count()) return false;
    switch (*fPos) {
      case '{': {
        if (aDepth + 1 > platform::kDocumentJsonLimits.MaxDepth) return false;
        auto node = std::make_unique<TPersistValue_Object>(fPersist);
        if (!ReadObject(*node, aDepth + 1)) return false;
        aValue = std::move(node);
        return true;
      }
      case '[': {
        if (aDepth + 1 > platform::kDocumentJsonLimits.MaxDepth) return false;
        auto node = std::make_unique<TPersistValue_Array>(fPersist);
        if (!ReadArray(*node, aDepth + 1)) return false;
        aValue = std::move(node);
        return true;
      }
      case '"': {
        std::string buffer;
        std::string_view text;
        if (!ReadString(buffer, text)) return false;
        aValue = StringNode(fPersist, text.data() == buffer.data() ? std::move(buffer) : std::string(text));
        return true;
      }
      case 't':
        if (!Literal("true")) return false;
        aValue = std::make_unique<TPersistValue_Boolean>(fPersist, true);
        return true;
      case 'f':
        if (!Literal("false")) return false;
        aValue = std::make_unique<TPersistValue_Boolean>(fPersist, false);
        return true;
      case 'n':
        if (!Literal("null")) return false;
        aValue = std::make_unique<TPersistValue_Null>(fPersist);
        return true;
      default: return ReadNumber(aValue);
    }
  }

  bool Literal(std::string_view aWord) {
    if (static_cast<std::size_t>(fEnd - fPos) < aWord.size() || std::string_view(fPos, aWord.size()) != aWord)
      return false;
    fPos += aWord.size();
    return true;
  }

  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  bool ReadNumber(std::unique_ptr<TPersistValue>& aValue) {
    double value;
    bool present;
    if (!ScanNumber(value, present)) return false;
    if (present) aValue = NumberNode(fPersist, value);
    return true;
  }

  // The form of a number at the position, as JSON spells one: the position moves past it.
  struct TNumberForm {
    const char* Start;
    const char* DigitsEnd;  // the end of the integer digits
    bool Fraction = false;
    bool Exponent = false;
  };
  bool SkipNumber(TNumberForm& aForm) {
    aForm.Start = fPos;
    if (*fPos == '-') ++fPos;
    if (fPos == fEnd || !IsDigit(*fPos)) return false;
    if (*fPos == '0') ++fPos;
    else
      while (fPos != fEnd && IsDigit(*fPos)) ++fPos;
    aForm.DigitsEnd = fPos;
    if (fPos != fEnd && *fPos == '.') {
      aForm.Fraction = true;
      ++fPos;
      if (fPos == fEnd || !IsDigit(*fPos)) return false;
      while (fPos != fEnd && IsDigit(*fPos)) ++fPos;
    }
    if (fPos != fEnd && (*fPos == 'e' || *fPos == 'E')) {
      aForm.Exponent = true;
      ++fPos;
      if (fPos != fEnd && (*fPos == '+' || *fPos == '-')) ++fPos;
      if (fPos == fEnd || !IsDigit(*fPos)) return false;
      while (fPos != fEnd && IsDigit(*fPos)) ++fPos;
    }
    return true;
  }

  bool ScanNumber(double& aValue, bool& aPresent) {
    TNumberForm form;
    return SkipNumber(form) && NumberValue(form, aValue, aPresent);
  }

  // The numbers as the JSON library hands them on: a whole number without sign as unsigned 64
  // bits, with sign as signed 64 bits ("-0" is zero), converted to a double; anything else, and
  // a whole number beyond 64 bits, as the nearest double. aPresent is false for a number the
  // flavour leaves out; false for a number beyond the range of a double.
  bool NumberValue(const TNumberForm& aForm, double& aValue, bool& aPresent) const {
    aPresent = true;
    const bool negative = *aForm.Start == '-';
    if (!aForm.Fraction && !aForm.Exponent) {
      std::uint64_t magnitude = 0;
      bool fits = true;
      for (const char* p = aForm.Start + (negative ? 1 : 0); p != aForm.DigitsEnd && fits; ++p) {
        const auto digit = static_cast<std::uint64_t>(*p - '0');
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) fits = false;
        else magnitude = magnitude * 10 + digit;
      }
      constexpr auto kSignedMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
      if (fits && !negative) {
        if (fFlavor == TJsonFlavor::jfLibrary && magnitude > kSignedMax) {
          aPresent = false;  // left out
          return true;
        }
        aValue = static_cast<double>(magnitude);
        return true;
      }
      if (fits && magnitude <= kSignedMax + 1) {
        const std::int64_t value =
            magnitude == kSignedMax + 1 ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(magnitude);
        aValue = static_cast<double>(value);
        return true;
      }
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(aForm.Start, fPos, value);
    // Beyond the range of a double (an infinity, or a value that vanishes): the JSON library's
    // own conversion decides.
    if (error != std::errc() || end != fPos) return false;
    aValue = value;
    return true;
  }

  // At '"'. aText is the string's text: where it stands in the JSON text when it holds no
  // escape, else in aBuffer.
  bool ReadString(std::string& aBuffer, std::string_view& aText) {
    const char* const start = ++fPos;
    const char* run = start;  // the characters not yet copied to aBuffer
    bool escaped = false, wide = false;
    for (;;) {
      fPos += detail::PlainStringRun(fPos, fEnd, true);
      if (fPos == fEnd) return false;
      const auto c = static_cast<unsigned char>(*fPos);
      if (c == '"') break;
      if (c < 0x20) return false;  // a control character must be escaped
      if (c != '\\') {
        wide |= c >= 0x80;
        ++fPos;
        continue;
      }
      if (!escaped) aBuffer.clear();
      escaped = true;
      aBuffer.append(run, fPos);
      if (!ReadEscape(aBuffer)) return false;
      run = fPos;
    }
    // Escapes are ASCII, so the text between the quotes is checked as it stands.
    if (wide && !IsValidUtf8(std::string_view(start, static_cast<std::size_t>(fPos - start)))) return false;
    if (escaped) {
      aBuffer.append(run, fPos);
      aText = aBuffer;
    } else {
      aText = std::string_view(start, static_cast<std::size_t>(fPos - start));
    }
    ++fPos;
    return true;
  }

  bool ReadHex4(char32_t& aValue) {
    if (fEnd - fPos < 4) return false;
    aValue = 0;
    for (int i = 0; i < 4; ++i, ++fPos) {
      const char c = *fPos;
      unsigned digit;
      if (c >= '0' && c <= '9') digit = static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f') digit = static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') digit = static_cast<unsigned>(c - 'A' + 10);
      else return false;
      aValue = aValue << 4 | digit;
    }
    return true;
  }

  // At '\'.
  bool ReadEscape(std::string& aOut) {
    if (fEnd - fPos < 2) return false;
    const char kind = fPos[1];
    fPos += 2;
    switch (kind) {
      case '"': aOut += '"'; return true;
      case '\\': aOut += '\\'; return true;
      case '/': aOut += '/'; return true;
      case 'b': aOut += '\b'; return true;
      case 'f': aOut += '\f'; return true;
      case 'n': aOut += '\n'; return true;
      case 'r': aOut += '\r'; return true;
      case 't': aOut += '\t'; return true;
      case 'u': break;
      default: return false;
    }
    char32_t c;
    if (!ReadHex4(c)) return false;
    if (c >= 0xDC00 && c <= 0xDFFF) return false;  // a low surrogate alone
    if (c >= 0xD800 && c <= 0xDBFF) {
      // A high surrogate needs its low one as the next escape.
      char32_t low;
      if (fEnd - fPos < 2 || fPos[0] != '\\' || fPos[1] != 'u') return false;
      fPos += 2;
      if (!ReadHex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
      c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
    }
    aOut += detail::EncodeUtf8(c);
    return true;
  }

  const char* fPos;
  const char* const fEnd;
  TPersist* fPersist;
  TJsonFlavor fFlavor;
  std::size_t fNodes = 0;
  bool fKeysOnce;
};

// --- a text straight into objects ----------------------------------------------------------

// The plain fields whose value is stored without a node where the text gives it as they take
// it: a number for a float or 32-bit integer, true or false for a boolean, a name for an
// enumeration.
enum class TScalar : std::uint8_t { skNone, skNumber, skBoolean, skName };

TScalar ScalarKindOf(const TRttiMember* aMember) {
  if (aMember->IsClassMember() || aMember->IsInterfaceMember() || aMember->IsProperty || !aMember->Address)
    return TScalar::skNone;
  const TRttiType* type = aMember->Type();
  switch (type->Kind) {
    case TTypeKind::tkFloat: case TTypeKind::tkInteger: return TScalar::skNumber;
    case TTypeKind::tkEnumeration: return type->IsBoolean ? TScalar::skBoolean : TScalar::skName;
    default: return TScalar::skNone;
  }
}

// What a load visits of a class: the members in their order, with their keys, made once per
// thread for each class, member set and kind of walk (the descriptions do not change).
struct TVisit {
  const TRttiMember* Member;
  const std::string* Key;  // the member's name or its attribute's: lives with the description
  bool PersistAttr;
  TScalar Scalar;
};
struct TVisitPlan {
  std::vector<TVisit> Visits;
  // Text order may stand for member order: no property (whose setter may look at what was set
  // before it) and no key that two members share.
  bool TextOrder = true;
};

const TVisitPlan& VisitPlanOf(const TPersist& aPersist, const TRttiType* aType, TPersistInstanceData aData,
                              bool aIncludeByDefault) {
  struct TKeyOf {
    const TRttiType* Type;
    TPersistInstanceData Data;
    bool IncludeByDefault;
    bool operator==(const TKeyOf&) const = default;
  };
  struct THash {
    std::size_t operator()(const TKeyOf& k) const {
      return std::hash<const void*>()(k.Type) ^ (static_cast<std::size_t>(k.Data) << 1 | k.IncludeByDefault);
    }
  };
  thread_local std::unordered_map<TKeyOf, TVisitPlan, THash> plans;
  const TKeyOf key{aType, aData, aIncludeByDefault};
  if (auto it = plans.find(key); it != plans.end()) return it->second;
  TVisitPlan plan;
  std::string buffer;  // unused: names are not converted on this path
  for (const TRttiMember* m : TPersist::VisitedMembers(aType, aData)) {
    bool persistAttr = false;
    if (!TPersist::LoadsMember(m, aIncludeByDefault, persistAttr)) continue;
    if (m->IsProperty) plan.TextOrder = false;
    const std::string& name = aPersist.MemberKey(m, buffer);
    for (const TVisit& v : plan.Visits)
      if (*v.Key == name) plan.TextOrder = false;
    plan.Visits.push_back({m, &name, persistAttr, ScalarKindOf(m)});
  }
  return plans.emplace(key, std::move(plan)).first->second;
}

// Fills objects from a text without the value tree: the keys in the order they stand, each
// member loaded by the engine's own steps from a node of its value alone (a number, a string,
// a record's small tree), nested objects and object lists read in place, and whatever else
// (interceptors, value lists, interfaces, instances still to be made) handed to the tree's walk
// with a tree of that member's value. A member the text does not give is loaded as missing, as
// the walk does. The text is checked first in full (no error can stop the filling half way for
// want of JSON), and so that a key stands once in an object and without escapes.
class TObjectReader : private TDirectReader {
 public:
  TObjectReader(std::string_view aText, TPersist& aPersist, TJsonFlavor aFlavor)
      : TDirectReader(aText, &aPersist, aFlavor), P(aPersist), O(aPersist.Options()), fStart(fPos), fEmpty(&aPersist) {
    fKeysOnce = false;  // the check takes no text with a key given twice
  }

  // Whether the tree's reader takes the text as it stands, with every key once in its object and
  // none with an escape.
  bool Check() {
    if (Recall()) return true;
    SkipBlanks();
    if (fPos == fEnd || *fPos != '{' || !Count()) return false;
    if (!CheckObject(1)) return false;
    SkipBlanks();
    if (fPos != fEnd) return false;
    // in the order the objects start, for the items' look-up
    std::sort(fTypeKeys.begin(), fTypeKeys.end());
    Remember();
    return true;
  }

  // What the root entry point does with the root node, for a checked text.
  void Fill(TInstance aTarget, const TPersistInstanceOptions& aOptions) {
    fPos = fStart;
    fNodes = 0;
    SkipBlanks();
    if (aTarget) LoadOwnObject(aTarget, aOptions, 0);
  }

 private:
  bool CheckObject(std::size_t aDepth) {
    const char* const object = fPos;
    if (Empty('}')) return true;
    const std::size_t first = fKeys.size();
    const bool ok = CheckMembers(object, aDepth, first);
    fKeys.resize(first);
    return ok;
  }

  bool CheckMembers(const char* aObject, std::size_t aDepth, std::size_t aFirst) {
    std::string buffer;
    std::uint64_t mask = 0;
    for (;;) {
      if (fPos == fEnd || *fPos != '"' || !Count()) return false;
      std::string_view key;
      if (!ReadString(buffer, key) || key.data() == buffer.data()) return false;
      const std::uint64_t hash = detail::KeyHash(key), bit = detail::KeyBit(hash);
      if ((mask & bit) != 0)
        for (std::size_t i = aFirst; i < fKeys.size(); ++i)
          if (fKeys[i].first == hash && fKeys[i].second == key) return false;
      mask |= bit;
      fKeys.emplace_back(hash, key);
      SkipBlanks();
      if (fPos == fEnd || *fPos != ':') return false;
      ++fPos;
      SkipBlanks();
      if (key == O.fNameTypeString) fTypeKeys.emplace_back(aObject, fPos);
      if (!CheckValue(aDepth)) return false;
      if (const TAfter after = After('}'); after != TAfter::taNext) return after == TAfter::taClosed;
    }
  }

  bool CheckArray(std::size_t aDepth) {
    if (Empty(']')) return true;
    for (;;) {
      if (!CheckValue(aDepth)) return false;
      if (const TAfter after = After(']'); after != TAfter::taNext) return after == TAfter::taClosed;
    }
  }

  bool CheckValue(std::size_t aDepth) {
    if (fPos == fEnd || !Count()) return false;
    switch (*fPos) {
      case '{': return aDepth + 1 <= platform::kDocumentJsonLimits.MaxDepth && CheckObject(aDepth + 1);
      case '[': return aDepth + 1 <= platform::kDocumentJsonLimits.MaxDepth && CheckArray(aDepth + 1);
      case '"': {
        std::string buffer;
        std::string_view text;
        return ReadString(buffer, text);
      }
      case 't': return Literal("true");
      case 'f': return Literal("false");
      case 'n': return Literal("null");
      default: return CheckNumber();
    }
  }

  // A number's form; its value only where the range of a double may decide (an exponent, or
  // more digits than a double's range spans), converted as the reader converts it.
  bool CheckNumber() {
    TNumberForm form;
    if (!SkipNumber(form)) return false;
    if (!form.Exponent && fPos - form.Start <= 300) return true;
    double value;
    bool present;
    return NumberValue(form, value, present);
  }

  // The last texts this thread's check took, with where their type keys stand: the same text
  // read again (an answer a library gave for several candidates, the same incoming text in each
  // call) is not checked again. The check's outcome depends on the text, the type key's name and
  // the flavour alone.
  struct TChecked {
    std::string Text;
    std::string TypeKey;
    TJsonFlavor Flavor;
    std::vector<std::pair<std::size_t, std::size_t>> TypeKeys;  // offsets of fTypeKeys
  };
  static constexpr std::size_t kKeptTexts = 4, kLargestKeptText = std::size_t{256} << 10;
  struct TKept {
    std::array<TChecked, kKeptTexts> Texts;
    std::size_t Next = 0;  // the one to replace
  };
  static TKept& Kept() {
    thread_local TKept kept;
    return kept;
  }

  bool Recall() {
    const std::string_view text(fStart, static_cast<std::size_t>(fEnd - fStart));
    for (const TChecked& k : Kept().Texts) {
      if (k.Text != text || k.Flavor != fFlavor || k.TypeKey != O.fNameTypeString) continue;
      fTypeKeys.clear();
      for (const auto& [object, value] : k.TypeKeys) fTypeKeys.emplace_back(fStart + object, fStart + value);
      return true;
    }
    return false;
  }

  void Remember() {
    const auto size = static_cast<std::size_t>(fEnd - fStart);
    if (size > kLargestKeptText) return;
    TKept& kept = Kept();
    TChecked& k = kept.Texts[kept.Next];
    kept.Next = (kept.Next + 1) % kKeptTexts;
    k.Text.assign(fStart, size);
    k.TypeKey = O.fNameTypeString;
    k.Flavor = fFlavor;
    k.TypeKeys.clear();
    for (const auto& [object, value] : fTypeKeys)
      k.TypeKeys.emplace_back(static_cast<std::size_t>(object - fStart), static_cast<std::size_t>(value - fStart));
  }

  // --- moving through the checked text

  // At the "t" or "f" of a literal the check took: its value, the position past it.
  bool CheckedBoolean() { return Literal("true") || !Literal("false"); }

  void Next() {
    SkipBlanks();
    if (*fPos == ',') {
      ++fPos;
      SkipBlanks();
    }
  }

  // At a key's '"' (a checked key has no escape); leaves the position at its value.
  std::string_view Key() {
    const char* const start = ++fPos;
    fPos += detail::PlainStringRun(fPos, fEnd, false);
    const std::string_view key(start, static_cast<std::size_t>(fPos - start));
    ++fPos;
    SkipBlanks();
    ++fPos;  // ':'
    SkipBlanks();
    return key;
  }

  void SkipString() {
    ++fPos;
    for (;;) {
      fPos += detail::PlainStringRun(fPos, fEnd, false);
      if (*fPos == '"') {
        ++fPos;
        return;
      }
      fPos += 2;  // an escape: the rest of a \u escape is plain
    }
  }

  void SkipValue() {
    if (*fPos == '"') {
      SkipString();
      return;
    }
    if (*fPos != '{' && *fPos != '[') {
      while (fPos != fEnd && *fPos != ',' && *fPos != '}' && *fPos != ']' && *fPos != ' ' && *fPos != '\n' &&
             *fPos != '\r' && *fPos != '\t')
        ++fPos;
      return;
    }
    std::size_t open = 0;
    do {
      const char c = *fPos;
      if (c == '"') {
        SkipString();
        continue;
      }
      if (c == '{' || c == '[') ++open;
      else if (c == '}' || c == ']') --open;
      ++fPos;
    } while (open > 0);
  }

  // The tree of the value at the position, inside a container of depth aDepth (none for a
  // number the flavour leaves out).
  std::unique_ptr<TPersistValue> TreeValue(std::size_t aDepth) {
    std::unique_ptr<TPersistValue> node;
    if (!ReadValue(node, aDepth)) throw EReadError("invalid JSON");  // checked: cannot happen
    return node;
  }

  // --- the walk

  // What the engine does with an object that has a node of its own (the root, an object-list
  // item); the value at the position lies in a container of depth aDepth.
  void LoadOwnObject(TInstance aTarget, const TPersistInstanceOptions& aOptions, std::size_t aDepth) {
    if (!P.GetInstanceInterceptorClass(aTarget.Type, nullptr)) {
      const TListKind kind = ListKindOf(aTarget, nullptr);
      if (kind == TListKind::lkNone) {
        P.BeginObjectLoad(aTarget);
        if (aOptions.PersistInstanceData == TPersistInstanceData::pidNone) {
          SkipValue();
          return;
        }
        P.Diag_WarnIfList(aTarget);
        P.Diag_WarnIfObjectList(aTarget);
        LoadInstance(aTarget, aOptions, true, aDepth, nullptr);
        return;
      }
      // an object list in the object itself: its items and its own members
      if (kind == TListKind::lkObjects) {
        P.BeginObjectLoad(aTarget);
        if (LoadObjectList(aTarget, nullptr, {}, aOptions, aDepth)) return;
      }
    }
    std::unique_ptr<TPersistValue> node = TreeValue(aDepth);
    TPersist::Object_LoadFromPersistObject(As<TPersistValue_Object>(node.get()), aTarget, aOptions);
  }

  // An object list being read: its items come with the key of the item array.
  struct TListLoad {
    TObjectListInterceptor_Auto& Interceptor;
    const TCustomListInterceptor_Auto::TListInfo& Info;
    const TPersistInstanceOptions& Options;
    const TRttiMember* Member;
    bool Seen = false;
  };

  // The members of aInstance from the object at the position (in a container of depth aDepth),
  // as the engine's walk of a node loads them; aList takes the item array of an object list.
  void LoadInstance(TInstance aInstance, const TPersistInstanceOptions& aOptions, bool aIncludeByDefault,
                    std::size_t aDepth, TListLoad* aList) {
    const TVisitPlan& plan = VisitPlanOf(P, aInstance.Type, aOptions.PersistInstanceData, aIncludeByDefault);
    if (!plan.TextOrder) {
      // in member order, as the tree's walk reads them
      std::unique_ptr<TPersistValue> node = TreeValue(aDepth);
      P.Load_InstanceValues(As<TPersistValue_Object>(node.get()), aInstance, aOptions, aIncludeByDefault);
      return;
    }
    TPersist::TDepthGuard depth(P);
    const TRttiType* holderType = nullptr;
    void* holder = nullptr;
    WalkMembers(
        plan,
        [&](const TVisit& aVisit) {
          // The members come grouped by the class that declares them: one cast for each group.
          if (aVisit.Member->DeclaringType != holderType) {
            holderType = aVisit.Member->DeclaringType;
            holder = Upcast(aInstance.Ptr, aInstance.Type, holderType);
          }
          return LoadValue(aInstance, holder, aVisit, aOptions, aDepth + 1);
        },
        [&](std::string_view aKey) {
          if (!aList || aKey != O.fNameItemsArray) return false;
          aList->Seen = true;
          LoadItems(*aList, aInstance, aDepth + 1);
          return true;
        },
        [&](const TVisit& aVisit) {
          P.LoadMember(&fEmpty, aInstance, aVisit.Member, *aVisit.Key, aOptions, aVisit.PersistAttr);
        });
  }

  // The keys of the object at the position against aPlan, in the order they stand: aGiven loads
  // the value of a visit's key (false: it has no node, so the member is still missing), aOther
  // may read the value of any other key (false: passed over), and aMissing loads each visit the
  // text did not give.
  template <class Given, class Other, class Missing>
  void WalkMembers(const TVisitPlan& aPlan, Given&& aGiven, Other&& aOther, Missing&& aMissing) {
    const std::size_t count = aPlan.Visits.size(), first = fSeen.size();
    fSeen.resize(first + count, 0);
    ++fPos;
    SkipBlanks();
    std::size_t hint = 0;
    while (*fPos != '}') {
      const std::string_view key = Key();
      if (const std::size_t found = Match(aPlan, key, hint); found < count) {
        const bool present = aGiven(aPlan.Visits[found]);  // may open objects, and grow fSeen
        fSeen[first + found] = present;
        hint = found + 1;
      } else if (!aOther(key)) {
        SkipValue();
      }
      Next();
    }
    ++fPos;
    for (std::size_t i = 0; i < count; ++i)
      if (!fSeen[first + i]) aMissing(aPlan.Visits[i]);
    fSeen.resize(first);
  }

  // Loads one member, held at aHolder in aInstance, from the value at the position (in an object
  // of depth aDepth); false when the value has no node (a number the flavour leaves out), so the
  // member is still missing.
  bool LoadValue(TInstance aInstance, void* aHolder, const TVisit& aVisit, const TPersistInstanceOptions& aOptions,
                 std::size_t aDepth) {
    const TRttiMember* m = aVisit.Member;
    if (m->IsInterfaceMember()) return LoadByTree(aInstance, aVisit, aOptions, aDepth);
    if (m->IsClassMember()) return LoadClassMember(aInstance, aHolder, aVisit, aOptions, aDepth);
    if (aVisit.Scalar != TScalar::skNone && StoreScalar(aVisit, aHolder)) return true;
    TPersist::TPathGuard path(P, m);
    const TRttiType* type = m->Type();
    if (*fPos == '{' && type->Kind == TTypeKind::tkRecord && !P.GetRecordInterceptorClass(type, m) &&
        VisitPlanOf(P, type, TPersistInstanceData::pidFields, true).TextOrder) {
      TValue record = ReadRecord(type, aDepth);
      P.StoreLoadedValue(aInstance, m, *aVisit.Key, aHolder, record);
      return true;
    }
    return WithNode(aDepth, [&](const TPersistValue* aNode) { P.LoadPlainMember(aNode, aInstance, m, *aVisit.Key, aHolder); });
  }

  // Stores the value at the position into the plain field of aVisit (held at aHolder) where it
  // is of the kind the field takes as it stands, as its load from a node would: past the value,
  // true. Else false, with the position where it was, for the load from a node (which may warn
  // or convert, with the member's path).
  bool StoreScalar(const TVisit& aVisit, void* aHolder) {
    const char* const start = fPos;
    bool stored = false;
    switch (aVisit.Scalar) {
      case TScalar::skNumber: {
        if (*fPos != '-' && !IsDigit(*fPos)) return false;
        double value = 0.0;
        bool present = false;
        // The check took the text, so the number scans; should it not, the node's load decides.
        if (!ScanNumber(value, present)) break;
        stored = present && P.StoreNumberInPlace(aVisit.Member, aHolder, value);
        break;
      }
      case TScalar::skBoolean:
        if (*fPos != 't' && *fPos != 'f') return false;
        stored = P.StoreOrdinalInPlace(aVisit.Member, aHolder, CheckedBoolean() ? 1 : 0);
        break;
      case TScalar::skName: {
        if (*fPos != '"') return false;
        std::string buffer;
        std::string_view name;
        ReadString(buffer, name);
        if (TPersist::TUtils::IsBase64String(name)) break;  // a binary node, which no name is
        const int ordinal = P.EnumOrdinalOfName(aVisit.Member->Type(), name);
        stored = ordinal >= 0 && P.StoreOrdinalInPlace(aVisit.Member, aHolder, ordinal);
        break;
      }
      case TScalar::skNone: break;
    }
    if (!stored) fPos = start;
    return stored;
  }

  // Calls aUse with a node of the value at the position (in a container of depth aDepth), which
  // lives for that call alone (a scalar's is made here, without the heap); false, without the
  // call, for a number the flavour leaves out.
  template <class F>
  bool WithNode(std::size_t aDepth, F&& aUse) {
    switch (*fPos) {
      case '"': {
        std::string buffer;
        std::string_view text;
        ReadString(buffer, text);
        std::string value = text.data() == buffer.data() ? std::move(buffer) : std::string(text);
        if (TPersist::TUtils::IsBase64String(value)) {  // perhaps binary: the tree's node
          const std::unique_ptr<TPersistValue> node = StringNode(&P, std::move(value));
          aUse(node.get());
        } else {
          const TPersistValue_String node(&P, std::move(value));
          aUse(&node);
        }
        return true;
      }
      case 't': case 'f': {
        const TPersistValue_Boolean node(&P, CheckedBoolean());
        aUse(&node);
        return true;
      }
      case 'n': {
        Literal("null");
        const TPersistValue_Null node(&P);
        aUse(&node);
        return true;
      }
      case '{': case '[': {
        const std::unique_ptr<TPersistValue> node = TreeValue(aDepth);
        aUse(node.get());
        return true;
      }
      default: {
        double value = 0.0;
        bool present = false;
        if (!ScanNumber(value, present)) throw EReadError("invalid JSON");  // checked: cannot happen
        if (!present) return false;
        const TPersistValue_Number node(&P, value);  // finite: the check took it
        aUse(&node);
        return true;
      }
    }
  }

  // A record of aType (no interceptor reads it) from the object at the position, in a container
  // of depth aDepth, as the engine makes one from a node: a fresh record, each field the text
  // gives loaded by the engine's steps, the others as they are made.
  TValue ReadRecord(const TRttiType* aType, std::size_t aDepth) {
    TValue result = TValue::Make(aType);
    WalkMembers(
        VisitPlanOf(P, aType, TPersistInstanceData::pidFields, true),
        [&](const TVisit& aVisit) {
          TPersist::TPathGuard path(P, aVisit.Member);
          return WithNode(aDepth + 1,
                          [&](const TPersistValue* aNode) { P.LoadRecordField(aNode, aVisit.Member, result.Data()); });
        },
        [](std::string_view) { return false; },
        [&](const TVisit& aVisit) {
          TPersist::TPathGuard path(P, aVisit.Member);
          P.LoadRecordField(nullptr, aVisit.Member, result.Data());
        });
    return result;
  }

  // The visit whose key is aKey, tried first at aHint (the members mostly come in their order),
  // else the count of visits.
  static std::size_t Match(const TVisitPlan& aPlan, std::string_view aKey, std::size_t aHint) {
    const std::size_t count = aPlan.Visits.size();
    if (aHint < count && *aPlan.Visits[aHint].Key == aKey) return aHint;
    for (std::size_t i = 0; i < count; ++i)
      if (*aPlan.Visits[i].Key == aKey) return i;
    return count;
  }

  // The tree's walk loads the member from a tree of its value.
  bool LoadByTree(TInstance aInstance, const TVisit& aVisit, const TPersistInstanceOptions& aOptions, std::size_t aDepth) {
    std::unique_ptr<TPersistValue> node = TreeValue(aDepth);
    if (!node) return false;
    TPersistValue_Object parent(&P);
    parent.Add_PersistValue(*aVisit.Key, std::move(node));
    P.LoadMember(&parent, aInstance, aVisit.Member, *aVisit.Key, aOptions, aVisit.PersistAttr);
    return true;
  }

  bool LoadClassMember(TInstance aInstance, void* aHolder, const TVisit& aVisit,
                       const TPersistInstanceOptions& aOptions, std::size_t aDepth) {
    const TRttiMember* m = aVisit.Member;
    if (aOptions.PersistInstanceNested != TPersistInstanceNested::pinIncludedNestedInstances && !aVisit.PersistAttr) {
      SkipValue();  // not read by the walk either
      return true;
    }
    TInstance child = m->GetInstance(aHolder);
    // An instance still to be made (its class may come with the text), one an interceptor or a
    // value list reads: the tree's walk.
    if (!child || P.GetInstanceInterceptorClass(child.Type, m)) return LoadByTree(aInstance, aVisit, aOptions, aDepth);
    const TListKind kind = ListKindOf(child, m);
    if (kind == TListKind::lkValues) return LoadByTree(aInstance, aVisit, aOptions, aDepth);
    const TPersistInstanceOptions opts = TPersist::GetPersistInstanceOptions(m, aOptions);
    if (kind == TListKind::lkObjects)
      return LoadObjectList(child, m, *aVisit.Key, opts, aDepth) || LoadByTree(aInstance, aVisit, aOptions, aDepth);
    TPersist::TPathGuard path(P, m);
    if (opts.PersistInstanceData == TPersistInstanceData::pidNone) {
      SkipValue();
      return true;
    }
    P.Diag_WarnIfList(child);
    P.Diag_WarnIfObjectList(child);
    P.Diag_InfiniteLoopCheckAndWarn(child, *aVisit.Key, m);
    if (*fPos != '{') {
      P.Validation_RequiredFieldOrPropMissing(child, *aVisit.Key, m);
      SkipValue();
      return true;
    }
    LoadInstance(child, opts, true, aDepth, nullptr);
    return true;
  }

  // Which automatic list reads an instance, as the list interceptors decide (the value lists
  // first).
  enum class TListKind { lkNone, lkValues, lkObjects };
  TListKind ListKindOf(TInstance aInstance, const TRttiMember* aMember) const {
    const PersistList* values = nullptr;
    if (TCustomListInterceptor_Auto::TakesList(O, aInstance, aInstance.Type, aMember, TPersist::IsList, values))
      return TListKind::lkValues;
    const PersistObjectList* objects = nullptr;
    if (TCustomListInterceptor_Auto::TakesList(O, aInstance, aInstance.Type, aMember, TPersist::IsObjectList, objects))
      return TListKind::lkObjects;
    return TListKind::lkNone;
  }

  // An object list under aMember (none: in an object of its own), read as its interceptor reads
  // the tree; false, with nothing read, for a list whose own members the text order cannot
  // stand for.
  bool LoadObjectList(TInstance aList, const TRttiMember* aMember, const std::string& aKey,
                      const TPersistInstanceOptions& aOptions, std::size_t aDepth) {
    const PersistObjectList* attribute = nullptr;
    TCustomListInterceptor_Auto::TakesList(O, aList, aList.Type, aMember, TPersist::IsObjectList, attribute);
    TObjectListInterceptor_Auto interceptor(&P);
    interceptor.AssignOptions(attribute, &P);
    if (!aMember && interceptor.fCompact) return false;  // items by index, for other back ends
    if (!interceptor.fCompact) {
      const TVisitPlan& plan = VisitPlanOf(P, aList.Type, aOptions.PersistInstanceData, false);
      if (!plan.TextOrder) return false;
      for (const TVisit& v : plan.Visits)
        if (*v.Key == O.fNameItemsArray) return false;
    }
    std::optional<TPersist::TPathGuard> path;
    if (aMember) path.emplace(P, aMember);
    P.Diag_WarnIfNotObjectList(aList);
    const TCustomListInterceptor_Auto::TListInfo info = TCustomListInterceptor_Auto::GetListInfo(aList.Type);
    const bool usable = interceptor.Usable(info);
    TListLoad items{interceptor, info, aOptions, aMember};
    if (interceptor.fCompact) {
      if (*fPos != '[') {
        P.Validation_RequiredFieldOrPropMissing(aList, aKey, aMember);
        SkipValue();
      } else if (!usable) {
        SkipValue();
      } else {
        LoadItems(items, aList, aDepth);
      }
      return true;
    }
    if (*fPos != '{') {
      P.Validation_RequiredFieldOrPropMissing(aList, aKey, aMember);
      SkipValue();
      return true;
    }
    LoadInstance(aList, aOptions, false, aDepth, usable ? &items : nullptr);
    if (usable && !items.Seen) {
      // no item array: the list is emptied, as by an empty one
      interceptor.BeforeItemsLoad(aList, info);
      P.Validation_RequiredFieldOrPropMissing(aList, {}, aMember);
      info.Ops->SetObjects(TCustomListInterceptor_Auto::ListPointer(aList, info), {});
    }
    return true;
  }

  // The items of an object list from the value at the position (in a container of depth aDepth).
  void LoadItems(TListLoad& aList, TInstance aInstance, std::size_t aDepth) {
    aList.Interceptor.BeforeItemsLoad(aInstance, aList.Info);
    std::vector<TOwnedInstance> items;
    if (*fPos == '[') {
      ++fPos;
      SkipBlanks();
      for (std::int64_t index = 0; *fPos != ']'; ++index) {
        TOwnedInstance item;
        const TRttiType* type = nullptr;
        if (*fPos == '{') {
          type = ItemType(aList.Info.ItemType);
          P.Check_ListItemClass(index, type, aList.Info.ItemType);
          item = P.CreateInstance(type);
        }
        if (!item) {
          P.Diag_ListItemNotRead(index, type);
          SkipValue();  // no object, or no instance of its class: no item
        } else {
          {
            TPersist::TPathGuard path(P, static_cast<std::int64_t>(items.size()));
            TPersist::TUndoSuspend suspend(P);  // a new item: freed when the load fails
            LoadOwnObject(item.Get(), aList.Options, aDepth + 1);
          }
          items.push_back(std::move(item));
        }
        Next();
      }
      ++fPos;
    } else {
      P.Validation_RequiredFieldOrPropMissing(aInstance, {}, aList.Member);
      SkipValue();
    }
    aList.Info.Ops->SetObjects(TCustomListInterceptor_Auto::ListPointer(aInstance, aList.Info), std::move(items));
  }

  // The class the item object at the position names with its type key (found by the check: the
  // key may stand anywhere in the item, mostly last), else aFallback.
  const TRttiType* ItemType(const TRttiType* aFallback) {
    const auto it = std::lower_bound(fTypeKeys.begin(), fTypeKeys.end(), std::pair<const char*, const char*>(fPos, nullptr));
    std::string name;
    if (it != fTypeKeys.end() && it->first == fPos && *it->second == '"') {
      const char* const start = fPos;
      const std::size_t nodes = fNodes;  // read twice, counted once
      fPos = it->second;
      std::unique_ptr<TPersistValue> node = TreeValue(1);
      if (const auto* text = As<TPersistValue_String>(node.get())) name = text->Value();
      fPos = start;
      fNodes = nodes;
    }
    return P.TypeOfName(name, aFallback);
  }

  TPersist& P;
  const TPersist::TOptions& O;
  const char* const fStart;
  TPersistValue_Object fEmpty;  // the source of the members a text does not give
  std::vector<std::pair<std::uint64_t, std::string_view>> fKeys;  // the check's keys of the open objects
  std::vector<std::pair<const char*, const char*>> fTypeKeys;       // objects with a type key: where its value is
  std::vector<char> fSeen;  // per open object, which visited members the text gave
};

bool SameNumber(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b)); }

}  // namespace

bool IsValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n;
    char32_t c;
    if (b < 0x80) { ++i; continue; }
    if ((b & 0xE0) == 0xC0) { n = 2; c = b & 0x1F; }
    else if ((b & 0xF0) == 0xE0) { n = 3; c = b & 0x0F; }
    else if ((b & 0xF8) == 0xF0) { n = 4; c = b & 0x07; }
    else return false;
    if (i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      const auto x = static_cast<unsigned char>(s[i + k]);
      if ((x & 0xC0) != 0x80) return false;
      c = (c << 6) | (x & 0x3F);
    }
    // overlong forms, surrogates and values beyond U+10FFFF
    if ((n == 2 && c < 0x80) || (n == 3 && c < 0x800) || (n == 4 && c < 0x10000) || c > 0x10FFFF ||
        (c >= 0xD800 && c <= 0xDFFF))
      return false;
    i += n;
  }
  return true;
}

TJsonParseResult ParseJsonToTree(std::string_view aText, TPersist* aPersist, TJsonFlavor aFlavor,
                                 std::unique_ptr<TPersistValue_Object>& aRoot, std::string& aError) {
  // Whatever the direct reader leaves, the JSON library reads or refuses.
  if (detail::ParseJsonObjectDirect(aText, aPersist, aFlavor, aRoot)) return TJsonParseResult::jprObject;
  return detail::ParseJsonToTreeByLibrary(aText, aPersist, aFlavor, aRoot, aError);
}

bool detail::ParseJsonObjectDirect(std::string_view aText, TPersist* aPersist, TJsonFlavor aFlavor,
                                   std::unique_ptr<TPersistValue_Object>& aRoot) {
  aRoot.reset();
  return TDirectReader(aText, aPersist, aFlavor).ReadRoot(aRoot);
}

bool detail::LoadJsonObjectDirect(std::string_view aText, TPersist& aPersist, TJsonFlavor aFlavor, TInstance aTarget,
                                  const TPersistInstanceOptions& aOptions) {
  const TPersist::TOptions& o = aPersist.Options();
  // The check of the keys an object has left over, converted names and untyped lists stay the
  // tree's.
  if (o.fValidation_NoUnusedData || o.fAllowLoadFromUntyped || o.fNameConversion != TPersistNameConversion::pncNone)
    return false;
  TObjectReader reader(aText, aPersist, aFlavor);
  if (!reader.Check()) return false;
  if (!o.fValidation_AllFieldsOrPropsRequired) {
    aPersist.LoadUndoable([&] {
      reader.Fill(aTarget, aOptions);
      return true;
    });
    return true;
  }
  // Every member required: this reader finds a missing one when its object closes, the tree's
  // walk at its place among the members. A text with more than one fault is refused for the
  // first one in member order by either reader: on a refusal the tree's walk reads it again and
  // words it. (Where nothing is undone, the target is a new one that a refusal drops; a tree
  // load that succeeds sets every required member again.)
  try {
    aPersist.LoadUndoable([&] {
      reader.Fill(aTarget, aOptions);
      return true;
    });
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

TJsonParseResult detail::ParseJsonToTreeByLibrary(std::string_view aText, TPersist* aPersist, TJsonFlavor aFlavor,
                                                  std::unique_ptr<TPersistValue_Object>& aRoot, std::string& aError) {
  aRoot.reset();
  // A byte-order mark is part of the text, and no JSON.
  if (aText.starts_with("\xEF\xBB\xBF")) {
    aError = "parse error at line 1, column 1: byte-order mark before the JSON text";
    return TJsonParseResult::jprInvalid;
  }
  if (std::string shape = platform::CheckJsonLimits(aText); !shape.empty()) {
    aError = "the JSON text is refused: " + shape;
    return TJsonParseResult::jprInvalid;
  }
  TTreeBuilder builder(aPersist, aFlavor);
  const bool ok = nlohmann::json::sax_parse(aText.begin(), aText.end(), &builder, nlohmann::json::input_format_t::json, true);
  if (!ok) {
    aError = builder.Error().empty() ? "invalid JSON" : platform::JsonErrorWithPlace(builder.Error(), builder.ErrorAt(), aText);
    return TJsonParseResult::jprInvalid;
  }
  if (builder.Ignoring()) return TJsonParseResult::jprNotAnObject;
  aRoot = builder.TakeRoot();
  return aRoot ? TJsonParseResult::jprObject : TJsonParseResult::jprNotAnObject;
}

TJsonParseResult ParseJsonToDocument(std::string_view aText, TJsonDocument& aDocument, std::string& aError) {
  if (aText.starts_with("\xEF\xBB\xBF")) {
    aError = "parse error at line 1, column 1: byte-order mark before the JSON text";
    return TJsonParseResult::jprInvalid;
  }
  if (std::string shape = platform::CheckJsonLimits(aText); !shape.empty()) {
    aError = "the JSON text is refused: " + shape;
    return TJsonParseResult::jprInvalid;
  }
  TDocumentBuilder builder;
  if (!nlohmann::json::sax_parse(aText.begin(), aText.end(), &builder, nlohmann::json::input_format_t::json, true)) {
    aError = builder.fError.empty() ? "invalid JSON" : platform::JsonErrorWithPlace(builder.fError, builder.fErrorAt, aText);
    return TJsonParseResult::jprInvalid;
  }
  if (!builder.fRoot.is_object()) return TJsonParseResult::jprNotAnObject;
  aDocument = std::move(builder.fRoot);
  return TJsonParseResult::jprObject;
}

namespace {
std::unique_ptr<TPersistValue> DocumentValueToNode(const TJsonDocument& v, TPersist* aPersist, TJsonFlavor aFlavor,
                                                   int aDepth) {
  if (aDepth > kMaxJsonNesting) throw EReadError("JSON nested deeper than " + std::to_string(kMaxJsonNesting) + " levels");
  if (v.is_object()) {
    auto node = std::make_unique<TPersistValue_Object>(aPersist);
    for (auto it = v.begin(); it != v.end(); ++it)
      node->Add_PersistValue(it.key(), DocumentValueToNode(it.value(), aPersist, aFlavor, aDepth + 1));
    return node;
  }
  if (v.is_array()) {
    auto node = std::make_unique<TPersistValue_Array>(aPersist);
    for (const auto& item : v) node->Add_PersistValue(DocumentValueToNode(item, aPersist, aFlavor, aDepth + 1));
    return node;
  }
  if (v.is_string()) return StringNode(aPersist, std::string(v.get_ref<const std::string&>()));
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    if (aFlavor == TJsonFlavor::jfLibrary && u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      return nullptr;
    return NumberNode(aPersist, static_cast<double>(u));
  }
  if (v.is_number()) return NumberNode(aPersist, v.get<double>());
  if (v.is_boolean()) return std::make_unique<TPersistValue_Boolean>(aPersist, v.get<bool>());
  if (v.is_null()) return std::make_unique<TPersistValue_Null>(aPersist);
  return nullptr;  // other value types have no node
}

TJsonDocument NodeToDocumentValue(const TPersistValue* v) {
  switch (v->Kind()) {
    case TPersistValueKind::pvkObject: {
      TJsonDocument d = TJsonDocument::object();
      TreeToDocument(static_cast<const TPersistValue_Object*>(v), d);
      return d;
    }
    case TPersistValueKind::pvkArray: {
      TJsonDocument d = TJsonDocument::array();
      for (const auto& item : *static_cast<const TPersistValue_Array*>(v)) d.push_back(NodeToDocumentValue(item.get()));
      return d;
    }
    case TPersistValueKind::pvkString: return static_cast<const TPersistValue_String*>(v)->Value();
    case TPersistValueKind::pvkNumber: return static_cast<const TPersistValue_Number*>(v)->Value();
    case TPersistValueKind::pvkBoolean: return static_cast<const TPersistValue_Boolean*>(v)->Value();
    case TPersistValueKind::pvkNull: return nullptr;
    case TPersistValueKind::pvkBinary:
      return TPersist::TUtils::SaveBytesToBase64String(static_cast<const TPersistValue_Binary*>(v)->Value().Bytes(), true);
  }
  return nullptr;
}
}  // namespace

bool detail::SameValueTree(const TPersistValue* a, const TPersistValue* b) {
  if (!a || !b) return a == b;
  if (a->Kind() != b->Kind()) return false;
  switch (a->Kind()) {
    case TPersistValueKind::pvkObject: {
      const auto* x = static_cast<const TPersistValue_Object*>(a);
      const auto* y = static_cast<const TPersistValue_Object*>(b);
      if (x->Count() != y->Count()) return false;
      for (auto i = x->begin(), j = y->begin(); i != x->end(); ++i, ++j)
        if (i->Key != j->Key || !SameValueTree(i->Value.get(), j->Value.get())) return false;
      return true;
    }
    case TPersistValueKind::pvkArray: {
      const auto* x = static_cast<const TPersistValue_Array*>(a);
      const auto* y = static_cast<const TPersistValue_Array*>(b);
      if (x->Count() != y->Count()) return false;
      for (auto i = x->begin(), j = y->begin(); i != x->end(); ++i, ++j)
        if (!SameValueTree(i->get(), j->get())) return false;
      return true;
    }
    case TPersistValueKind::pvkString:
      return static_cast<const TPersistValue_String*>(a)->Value() == static_cast<const TPersistValue_String*>(b)->Value();
    case TPersistValueKind::pvkNumber:
      return SameNumber(static_cast<const TPersistValue_Number*>(a)->Value(),
                        static_cast<const TPersistValue_Number*>(b)->Value());
    case TPersistValueKind::pvkBoolean:
      return static_cast<const TPersistValue_Boolean*>(a)->Value() == static_cast<const TPersistValue_Boolean*>(b)->Value();
    case TPersistValueKind::pvkNull: return true;
    case TPersistValueKind::pvkBinary:
      return static_cast<const TPersistValue_Binary*>(a)->Value().Bytes() ==
             static_cast<const TPersistValue_Binary*>(b)->Value().Bytes();
  }
  return false;
}

void DocumentToTree(const TJsonDocument& aDocument, TPersistValue_Object* aTarget, TJsonFlavor aFlavor) {
  if (!aDocument.is_object()) return;
  for (auto it = aDocument.begin(); it != aDocument.end(); ++it)
    aTarget->Add_PersistValue(it.key(), DocumentValueToNode(it.value(), aTarget->Persist(), aFlavor, 1));
}

void TreeToDocument(const TPersistValue_Object* aSource, TJsonDocument& aDocument) {
  if (!aDocument.is_object()) aDocument = TJsonDocument::object();
  for (auto& [key, value] : aSource->GetAllPairs_Value(aSource->Meta_HasKey("SortObjectKeys"))) {
    aDocument.erase(key);
    aDocument[key] = NodeToDocumentValue(value);
  }
}

std::string JsonObjectRefusal(std::string_view aText) {
  if (std::string shape = platform::CheckJsonLimits(aText); !shape.empty()) return shape;
  TJsonDocument document;
  std::string error;
  switch (ParseJsonToDocument(aText, document, error)) {
    case TJsonParseResult::jprObject: return {};
    case TJsonParseResult::jprNotAnObject: return "its top-level value is no JSON object";
    case TJsonParseResult::jprInvalid: break;
  }
  return error;
}

}  // namespace persistence
