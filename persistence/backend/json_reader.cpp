#include "persistence/backend/json_reader.h"

#include "platform/json_limits.h"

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
