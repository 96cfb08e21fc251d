#include "persistence/backend/json_printers.h"

#include <cmath>

#include "persistence/backend/json_scan.h"
#include "persistence/float_format.h"
#include "persistence/persist.h"

namespace persistence {

void AppendEscapedString(std::string& out, std::string_view text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::size_t run = 0;  // start of the characters not yet appended
  for (std::size_t i = 0; i < text.size(); ++i) {
    i += detail::PlainStringRun(text.data() + i, text.data() + text.size(), false);
    if (i == text.size()) break;
    const char c = text[i];
    out.append(text.data() + run, i - run);
    run = i + 1;
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        out += "\\u00";
        out += kHex[(c >> 4) & 0xF];
        out += kHex[c & 0xF];
    }
  }
  out.append(text.data() + run, text.size() - run);
}

namespace {
void AppendNumber(std::string& out, double v) {
  // A number node holds a finite value; anything else has no JSON number text.
  if (!std::isfinite(v)) out += "null";
  else AppendFloatGeneral15(out, v);
}
}  // namespace

std::string TCustomPrinter::Print() {
  fStringBuilder.clear();
  fIndentString.clear();
  if (fValue) PrintValue(fValue, false);
  std::string result;
  result.swap(fStringBuilder);
  return result;
}

void AppendCompactValue(std::string& aOut, const TPersistValue* aValue) {
  if (!aValue) return;
  TCompactPrinter printer(aValue);
  printer.fStringBuilder.swap(aOut);
  printer.PrintValue(aValue, false);
  printer.fStringBuilder.swap(aOut);
}

void TCustomPrinter::PrintValue(const TPersistValue* v, bool aIndentFirst) {
  if (aIndentFirst) WriteIndent();
  switch (v->Kind()) {
    case TPersistValueKind::pvkObject: {
      const auto* o = static_cast<const TPersistValue_Object*>(v);
      fStringBuilder += '{';
      fIndentString += "  ";
      if (o->Count() > 0) {
        WriteNewLine();
        auto pair = [&](const std::string& aKey, const TPersistValue* aValue, bool aLast) {
          WriteIndent();
          fStringBuilder += '"';
          AppendEscapedString(fStringBuilder, aKey);
          fStringBuilder += '"';
          WriteSpace();
          fStringBuilder += ':';
          WriteSpace();
          PrintValue(aValue, false);
          if (!aLast) fStringBuilder += ',';
          WriteNewLine();
        };
        if (o->Meta_HasKey("SortObjectKeys")) {
          auto pairs = o->GetAllPairs_Value(true);
          for (std::size_t i = 0; i < pairs.size(); ++i) pair(pairs[i].first, pairs[i].second, i + 1 == pairs.size());
        } else {
          std::size_t i = 0;
          for (const auto& e : *o) pair(e.Key, e.Value.get(), ++i == o->Count());
        }
      }
      fIndentString.resize(fIndentString.size() - 2);
      if (o->Count() > 0) WriteIndent();
      fStringBuilder += '}';
      break;
    }
    case TPersistValueKind::pvkArray: {
      const auto* a = static_cast<const TPersistValue_Array*>(v);
      fStringBuilder += '[';
      fIndentString += "  ";
      if (a->Count() > 0) {
        WriteNewLine();
        std::size_t i = 0;
        for (const auto& item : *a) {
          PrintValue(item.get(), true);
          if (++i < a->Count()) fStringBuilder += ',';
          WriteNewLine();
        }
      }
      fIndentString.resize(fIndentString.size() - 2);
      if (a->Count() > 0) WriteIndent();
      fStringBuilder += ']';
      break;
    }
    case TPersistValueKind::pvkString:
      fStringBuilder += '"';
      AppendEscapedString(fStringBuilder, static_cast<const TPersistValue_String*>(v)->Value());
      fStringBuilder += '"';
      break;
    case TPersistValueKind::pvkNumber:
      AppendNumber(fStringBuilder, static_cast<const TPersistValue_Number*>(v)->Value());
      break;
    case TPersistValueKind::pvkBoolean:
      fStringBuilder += static_cast<const TPersistValue_Boolean*>(v)->Value() ? "true" : "false";
      break;
    case TPersistValueKind::pvkNull:
      fStringBuilder += "null";
      break;
    case TPersistValueKind::pvkBinary:
      fStringBuilder += '"';
      AppendEscapedString(fStringBuilder, TPersist::TUtils::SaveBytesToBase64String(
                                              static_cast<const TPersistValue_Binary*>(v)->Value().Bytes(), true));
      fStringBuilder += '"';
      break;
  }
}

namespace json_document {

std::string TCustomPrinter::Print() {
  fStringBuilder.clear();
  fIndentString.clear();
  if (fValue) PrintValue(*fValue, false);
  std::string result;
  result.swap(fStringBuilder);
  return result;
}

void TCustomPrinter::PrintValue(const TJsonDocument& v, bool aIndentFirst) {
  if (aIndentFirst) WriteIndent();
  if (v.is_object()) {
    fStringBuilder += '{';
    fIndentString += "  ";
    if (!v.empty()) {
      WriteNewLine();
      std::size_t i = 0;
      for (auto it = v.begin(); it != v.end(); ++it) {
        WriteIndent();
        fStringBuilder += '"';
        AppendEscapedString(fStringBuilder, it.key());
        fStringBuilder += '"';
        WriteSpace();
        fStringBuilder += ':';
        WriteSpace();
        PrintValue(it.value(), false);
        if (++i < v.size()) fStringBuilder += ',';
        WriteNewLine();
      }
    }
    fIndentString.resize(fIndentString.size() - 2);
    if (!v.empty()) WriteIndent();
    fStringBuilder += '}';
  } else if (v.is_array()) {
    fStringBuilder += '[';
    fIndentString += "  ";
    if (!v.empty()) {
      WriteNewLine();
      std::size_t i = 0;
      for (const auto& item : v) {
        PrintValue(item, true);
        if (++i < v.size()) fStringBuilder += ',';
        WriteNewLine();
      }
    }
    fIndentString.resize(fIndentString.size() - 2);
    if (!v.empty()) WriteIndent();
    fStringBuilder += ']';
  } else if (v.is_string()) {
    fStringBuilder += '"';
    AppendEscapedString(fStringBuilder, v.get_ref<const std::string&>());
    fStringBuilder += '"';
  } else if (v.is_number_float()) {
    AppendNumber(fStringBuilder, v.get<double>());
  } else if (v.is_number_unsigned()) {
    fStringBuilder += std::to_string(v.get<std::uint64_t>());
  } else if (v.is_number_integer()) {
    fStringBuilder += std::to_string(v.get<std::int64_t>());
  } else if (v.is_boolean()) {
    fStringBuilder += v.get<bool>() ? "true" : "false";
  } else {
    fStringBuilder += "null";
  }
}

}  // namespace json_document
}  // namespace persistence
