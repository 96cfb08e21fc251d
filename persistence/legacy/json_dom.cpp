/*
 * Implements the JSON tree, the parser that fills it and the writer that turns it back into text.
 * ParseJSONValue checks the text against the platform limits first, then lets the nlohmann SAX
 * parser drive TDomBuilder, which hangs each value under the container on top of its stack.
 * Containers own their children through unique_ptr, so the raw pointers from AddPair, Add and
 * GetValue stay good while the child is in its tree, even when the vector around it grows.
 * JsonToText walks a tree recursively with TTextWriter and copies numbers out as their stored
 * text.
 */
#include "persistence/legacy/json_dom.h"

#include "platform/json_limits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "persistence/float_format.h"

namespace persistence::legacy {

// --- values ---------------------------------------------------------------------------------

TJSONNumber::TJSONNumber(double aValue) : TJSONString(TJSONKind::jkNumber, FloatToStrGeneral15(aValue)) {}
// Integers go through to_string and not through double, so 9007199254740993 keeps its last digit;
// the 15 digits of the double constructor would lose it.
TJSONNumber::TJSONNumber(std::int64_t aValue) : TJSONString(TJSONKind::jkNumber, std::to_string(aValue)) {}
TJSONNumber::TJSONNumber(std::uint64_t aValue) : TJSONString(TJSONKind::jkNumber, std::to_string(aValue)) {}

// Calls new directly because the tagged constructor is private and make_unique could not reach it.
// The text is not checked here; one that is no number shows up later as NaN from AsDouble.
std::unique_ptr<TJSONNumber> TJSONNumber::FromText(std::string aText) {
  return std::unique_ptr<TJSONNumber>(new TJSONNumber(TTextTag{}, std::move(aText)));
}

double TJSONNumber::AsDouble() const {
  const std::string& s = Value();
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // from_chars leaves v alone on overflow: the text names a value beyond double's range.
    const bool negative = !s.empty() && s[0] == '-';
    // The sign of the exponent tells underflow from overflow: "1e-400" gives 0, "-1e400" gives
    // minus infinity.
    const std::size_t e = s.find_first_of("eE");
    const bool tiny = e != std::string::npos && e + 1 < s.size() && s[e + 1] == '-';
    if (tiny) return negative ? -0.0 : 0.0;
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  }
  // from_chars stops at the first character it cannot use, so the end check turns "12x" into NaN
  // instead of 12. An empty text sets an error code and gives NaN too.
  if (ec != std::errc() || end != s.data() + s.size()) return std::numeric_limits<double>::quiet_NaN();
  return v;
}

TJSONValue* TJSONObject::AddPair(std::string aName, std::unique_ptr<TJSONValue> aValue) {
  // A null value adds no pair, so a caller may pass on a conversion that gave nothing without
  // testing it first.
  if (!aValue) return nullptr;
  fPairs.push_back({std::move(aName), std::move(aValue)});
  return fPairs.back().Value.get();
}

TJSONValue* TJSONObject::GetValue(std::string_view aName) const {
  for (const TJSONPair& p : fPairs)
    if (p.Name == aName) return p.Value.get();
  return nullptr;
}

TJSONValue* TJSONObject::GetValue(std::string_view aName, bool& aGivenAgain) const {
  aGivenAgain = false;
  for (auto it = fPairs.begin(); it != fPairs.end(); ++it) {
    if (it->Name != aName) continue;
    // The search starts behind the first hit, so a name found once leaves the flag false.
    aGivenAgain = std::any_of(it + 1, fPairs.end(), [&](const TJSONPair& p) { return p.Name == aName; });
    return it->Value.get();
  }
  return nullptr;
}

std::unique_ptr<TJSONValue> TJSONObject::Clone() const {
  auto copy = std::make_unique<TJSONObject>();
  // Goes through AddPair in order, so a name held twice is held twice in the copy as well.
  for (const TJSONPair& p : fPairs) copy->AddPair(p.Name, p.Value->Clone());
  return copy;
}

TJSONValue* TJSONArray::Add(std::unique_ptr<TJSONValue> aValue) {
  // A null value adds no element, and the next one added takes the index it would have had.
  if (!aValue) return nullptr;
  fItems.push_back(std::move(aValue));
  return fItems.back().get();
}

std::unique_ptr<TJSONValue> TJSONArray::Clone() const {
  auto copy = std::make_unique<TJSONArray>();
  for (const auto& v : fItems) copy->Add(v->Clone());
  return copy;
}

// --- parsing --------------------------------------------------------------------------------

namespace {

// Builds the document from the parser's events, keeping every pair in order (also a name
// given twice) and the text of each number.
class TDomBuilder : public nlohmann::json_sax<nlohmann::json> {
 public:
  std::unique_ptr<TJSONValue> fRoot;
  std::string fError;

  bool null() override { return Put(std::make_unique<TJSONNull>()); }
  bool boolean(bool v) override {
    if (v) return Put(std::make_unique<TJSONTrue>());
    return Put(std::make_unique<TJSONFalse>());
  }
  bool number_integer(number_integer_t v) override { return Put(std::make_unique<TJSONNumber>(std::int64_t(v))); }
  bool number_unsigned(number_unsigned_t v) override { return Put(std::make_unique<TJSONNumber>(std::uint64_t(v))); }
  // Keeps the source text and ignores the parsed double, so "1.10" is written back as "1.10" and
  // not as 1.1.
  bool number_float(number_float_t, const string_t& s) override { return Put(TJSONNumber::FromText(s)); }
  bool string(string_t& s) override { return Put(std::make_unique<TJSONString>(std::move(s))); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(std::make_unique<TJSONObject>()); }
  // The name waits in fKey until its value arrives; Put or Open then uses it for the pair and
  // clears it.
  bool key(string_t& s) override {
    fKey = std::move(s);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(std::make_unique<TJSONArray>()); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t aCharsRead, const std::string&, const nlohmann::detail::exception& ex) override {
    std::string what = ex.what();
    // "[json.exception.parse_error.101] parse error at line 1, column 9: ..." without the tag
    if (std::size_t p = what.find("] "); what.starts_with("[json.exception") && p != std::string::npos)
      what.erase(0, p + 2);
    fError = what;
    fErrorAt = aCharsRead;
    return false;
  }
  std::size_t fErrorAt = std::string::npos;  // the characters read at a parse error

 private:
  struct TFrame {
    TJSONValue* Container;
    std::string Key;  // the key the container waits under in its parent
  };

  bool Put(std::unique_ptr<TJSONValue> v) {
    // With no container open, the value is the whole document.
    if (fStack.empty()) {
      fRoot = std::move(v);
      return true;
    }
    TJSONValue* top = fStack.back().Container;
    if (auto* o = AsObject(top)) o->AddPair(std::move(fKey), std::move(v));
    else AsArray(top)->Add(std::move(v));
    fKey.clear();
    return true;
  }

  bool Open(std::unique_ptr<TJSONValue> v) {
    // Checked before the container is attached. Returning false makes sax_parse stop and report
    // failure, and fError already holds the reason.
    if (fStack.size() >= kMaxJsonNesting) {
      fError = "the document is nested more than " + std::to_string(kMaxJsonNesting) + " levels deep";
      return false;
    }
    // Taken before the unique_ptr is moved into the tree; the object itself stays where it is, so
    // the stack can point at it.
    TJSONValue* raw = v.get();
    std::string key = std::move(fKey);
    fKey.clear();
    if (fStack.empty()) {
      fRoot = std::move(v);
    } else {
      TJSONValue* top = fStack.back().Container;
      if (auto* o = AsObject(top)) o->AddPair(key, std::move(v));
      else AsArray(top)->Add(std::move(v));
    }
    fStack.push_back({raw, std::move(key)});
    return true;
  }

  bool Close() {
    fStack.pop_back();
    return true;
  }

  std::vector<TFrame> fStack;
  std::string fKey;
};

}  // namespace

std::unique_ptr<TJSONValue> ParseJSONValue(std::string_view aText, std::string* aError) {
  // An empty result means the text is within the limits; otherwise it is the message, and the
  // parser is not started.
  if (std::string shape = platform::CheckJsonLimits(aText); !shape.empty()) {
    if (aError) *aError = std::move(shape);
    return nullptr;
  }
  TDomBuilder builder;
  bool ok = false;
  try {
    ok = nlohmann::json::sax_parse(aText.begin(), aText.end(), &builder);
  } catch (const std::exception& e) {
    builder.fError = e.what();
    ok = false;
  }
  // A root can exist although parsing failed: for "1 2" the 1 is stored before the second value is
  // refused. Such a tree is dropped with the builder.
  if (!ok || !builder.fRoot) {
    if (aError)
      *aError = builder.fError.empty() ? std::string("no JSON value")
                                       : platform::JsonErrorWithPlace(builder.fError, builder.fErrorAt, aText);
    return nullptr;
  }
  // fRoot is a member, so without the explicit move the return would try to copy a unique_ptr and
  // not compile.
  return std::move(builder.fRoot);
}

// --- text -----------------------------------------------------------------------------------

namespace {

void AppendEscaped(std::string& out, const std::string& s) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (char c : s) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '/': out += "\\/"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += "\\u00";
          out += kHex[(c >> 4) & 0xF];
          out += kHex[c & 0xF];
        } else {
          out += c;
        }
    }
  }
}

class TTextWriter {
 public:
  explicit TTextWriter(bool aPretty) : fPretty(aPretty) {}

  // aLevel is the depth of the value itself; its children are indented one level more and its
  // closing bracket is back at aLevel. The opening bracket gets no indent here because the caller
  // has already placed it. Pretty text for an object a holding the array [1] puts "a" after two
  // blanks, 1 after four and "]" after two.
  void Write(const TJSONValue* v, std::size_t aLevel) {
    switch (v->Kind()) {
      case TJSONKind::jkObject: {
        const auto* o = static_cast<const TJSONObject*>(v);
        fOut += '{';
        if (o->Count() == 0) {
          fOut += '}';
          return;
        }
        LineEnd();
        for (std::size_t i = 0; i < o->Count(); ++i) {
          const TJSONPair& p = o->Pairs(i);
          Indent(aLevel + 1);
          fOut += '"';
          fOut += p.Name;
          fOut += '"';
          fOut += fPretty ? " : " : ":";
          Write(p.Value.get(), aLevel + 1);
          if (i + 1 < o->Count()) fOut += ',';
          LineEnd();
        }
        Indent(aLevel);
        fOut += '}';
        return;
      }
      case TJSONKind::jkArray: {
        const auto* a = static_cast<const TJSONArray*>(v);
        fOut += '[';
        if (a->Count() == 0) {
          fOut += ']';
          return;
        }
        LineEnd();
        for (std::size_t i = 0; i < a->Count(); ++i) {
          Indent(aLevel + 1);
          Write(a->Items(i), aLevel + 1);
          if (i + 1 < a->Count()) fOut += ',';
          LineEnd();
        }
        Indent(aLevel);
        fOut += ']';
        return;
      }
      case TJSONKind::jkString:
        fOut += '"';
        AppendEscaped(fOut, static_cast<const TJSONString*>(v)->Value());
        fOut += '"';
        return;
      case TJSONKind::jkNumber: fOut += static_cast<const TJSONString*>(v)->Value(); return;
      case TJSONKind::jkTrue: fOut += "true"; return;
      case TJSONKind::jkFalse: fOut += "false"; return;
      case TJSONKind::jkNull: fOut += "null"; return;
    }
  }

  // Moves the text out, so the writer is good for one document.
  std::string Take() { return std::move(fOut); }

 private:
  void LineEnd() {
    if (fPretty) fOut += "\r\n";
  }
  void Indent(std::size_t aLevel) {
    if (fPretty) fOut.append(2 * aLevel, ' ');
  }

  bool fPretty;
  std::string fOut;
};

}  // namespace

std::string JsonToText(const TJSONValue* aRoot, bool aPretty) {
  if (!aRoot) return {};
  TTextWriter writer(aPretty);
  writer.Write(aRoot, 0);
  return writer.Take();
}

}  // namespace persistence::legacy
