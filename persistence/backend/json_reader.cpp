#include "persistence/backend/json_reader.h"
#include "persistence/backend/json_scan.h"

#include "persistence/rtti/declare.h"
#include "platform/json_limits.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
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
  TTreeBuilder(TPersist* aPersist, TJsonFlavor aFlavor) : fPersist(aPersist), fFlavor(aFlavor) {}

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
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
    fError = CleanParseMessage(ex.what());
    return false;
  }

  std::unique_ptr<TPersistValue_Object> TakeRoot() { return std::move(fRoot); }
  const std::string& Error() const { return fError; }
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
  int fDepth = 0;
  bool fIgnoring = false;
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
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
    fError = CleanParseMessage(ex.what());
    return false;
  }

  TJsonDocument fRoot;
  std::string fError;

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
      : fPos(aText.data()), fEnd(aText.data() + aText.size()), fPersist(aPersist), fFlavor(aFlavor) {}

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

 private:
  // The limits of the shape check, counted the way it counts: every container, key and scalar.
  bool Count() { return ++fNodes <= platform::kDocumentJsonLimits.MaxNodes; }

  void SkipBlanks() {
    while (fPos != fEnd && (*fPos == ' ' || *fPos == '\n' || *fPos == '\r' || *fPos == '\t')) ++fPos;
  }

  // At '{'.
  bool ReadObject(TPersistValue_Object& aObject, std::size_t aDepth) {
    ++fPos;
    SkipBlanks();
    if (fPos != fEnd && *fPos == '}') {
      ++fPos;
      return true;
    }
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
      // A key given twice: the later value at the later place, as the tree does on every add.
      if (value) aObject.Add_PersistValue(key, std::move(value));
      SkipBlanks();
      if (fPos == fEnd) return false;
      if (*fPos == '}') {
        ++fPos;
        return true;
      }
      if (*fPos != ',') return false;
      ++fPos;
      SkipBlanks();
    }
  }

  // At '['.
  bool ReadArray(TPersistValue_Array& aArray, std::size_t aDepth) {
    ++fPos;
    SkipBlanks();
    if (fPos != fEnd && *fPos == ']') {
      ++fPos;
      return true;
    }
    for (;;) {
      std::unique_ptr<TPersistValue> value;
      if (!ReadValue(value, aDepth)) return false;
      if (value) aArray.Add_PersistValue(std::move(value));
      SkipBlanks();
      if (fPos == fEnd) return false;
      if (*fPos == ']') {
        ++fPos;
        return true;
      }
      if (*fPos != ',') return false;
      ++fPos;
      SkipBlanks();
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

  // The numbers as the JSON library hands them on: a whole number without sign as unsigned 64
  // bits, with sign as signed 64 bits ("-0" is zero), converted to a double; anything else, and
  // a whole number beyond 64 bits, as the nearest double.
  bool ReadNumber(std::unique_ptr<TPersistValue>& aValue) {
    const char* const start = fPos;
    const bool negative = *fPos == '-';
    if (negative) ++fPos;
    if (fPos == fEnd || !IsDigit(*fPos)) return false;
    if (*fPos == '0') ++fPos;
    else
      while (fPos != fEnd && IsDigit(*fPos)) ++fPos;
    const char* const digitsEnd = fPos;
    bool whole = true;
    if (fPos != fEnd && *fPos == '.') {
      whole = false;
      ++fPos;
      if (fPos == fEnd || !IsDigit(*fPos)) return false;
      while (fPos != fEnd && IsDigit(*fPos)) ++fPos;
    }
    if (fPos != fEnd && (*fPos == 'e' || *fPos == 'E')) {
      whole = false;
      ++fPos;
      if (fPos != fEnd && (*fPos == '+' || *fPos == '-')) ++fPos;
      if (fPos == fEnd || !IsDigit(*fPos)) return false;
      while (fPos != fEnd && IsDigit(*fPos)) ++fPos;
    }
    if (whole) {
      std::uint64_t magnitude = 0;
      bool fits = true;
      for (const char* p = start + (negative ? 1 : 0); p != digitsEnd && fits; ++p) {
        const auto digit = static_cast<std::uint64_t>(*p - '0');
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) fits = false;
        else magnitude = magnitude * 10 + digit;
      }
      constexpr auto kSignedMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
      if (fits && !negative) {
        if (fFlavor == TJsonFlavor::jfLibrary && magnitude > kSignedMax) return true;  // left out
        aValue = NumberNode(fPersist, static_cast<double>(magnitude));
        return true;
      }
      if (fits && magnitude <= kSignedMax + 1) {
        const std::int64_t value =
            magnitude == kSignedMax + 1 ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(magnitude);
        aValue = NumberNode(fPersist, static_cast<double>(value));
        return true;
      }
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(start, fPos, value);
    // Beyond the range of a double (an infinity, or a value that vanishes): the JSON library's
    // own conversion decides.
    if (error != std::errc() || end != fPos) return false;
    aValue = NumberNode(fPersist, value);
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
    aError = builder.Error().empty() ? "invalid JSON" : builder.Error();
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
    aError = builder.fError.empty() ? "invalid JSON" : builder.fError;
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

}  // namespace persistence
