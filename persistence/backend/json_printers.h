#pragma once
// The JSON text of a value tree, character for character: compact (no blank, no line break)
// or pretty (two blanks per level, "key" : value, CR LF), numbers with 15 significant digits,
// the framework's string escaping.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "persistence/persist_value.h"

namespace persistence {

/// Appends aText with backslash, double quote, U+0008, U+000C, line feed, carriage return and
/// tab escaped (\\ \" \b \f \n \r \t); other control characters as \u00XX so that the text
/// stays JSON; everything else (the slash, characters outside ASCII) as it is.
void AppendEscapedString(std::string& aOut, std::string_view aText);

/// Appends the compact text of aValue, as TCompactPrinter prints it.
void AppendCompactValue(std::string& aOut, const TPersistValue* aValue);

/// The two layouts, for either printer: two blanks per level and CR LF, or nothing between tokens.
template <class TPrinter>
class TPrettyLayout : public TPrinter {
 public:
  using TPrinter::TPrinter;

 protected:
  void WriteSpace() override { this->fStringBuilder += ' '; }
  void WriteIndent() override { this->fStringBuilder += this->fIndentString; }
  void WriteNewLine() override { this->fStringBuilder += "\r\n"; }
};

template <class TPrinter>
class TCompactLayout : public TPrinter {
 public:
  using TPrinter::TPrinter;

 protected:
  void WriteSpace() override {}
  void WriteIndent() override {}
  void WriteNewLine() override {}
};

class TCustomPrinter {
 public:
  explicit TCustomPrinter(const TPersistValue* aValue) : fValue(aValue) {}
  virtual ~TCustomPrinter() = default;
  /// The text of the value (empty for no value).
  std::string Print();

 protected:
  friend void AppendCompactValue(std::string& aOut, const TPersistValue* aValue);
  virtual void WriteSpace() = 0;
  virtual void WriteIndent() = 0;
  virtual void WriteNewLine() = 0;
  void PrintValue(const TPersistValue* aValue, bool aIndentFirst);

  const TPersistValue* fValue;
  std::string fStringBuilder;
  std::string fIndentString;
};

using TPrettyPrinter = TPrettyLayout<TCustomPrinter>;
using TCompactPrinter = TCompactLayout<TCustomPrinter>;

/// The JSON document of the back ends (objects keep their pairs in order).
using TJsonDocument = nlohmann::ordered_json;

namespace json_document {

/// The same layout and escaping for a document; a number's text is the document value's own.
class TCustomPrinter {
 public:
  explicit TCustomPrinter(const TJsonDocument* aValue) : fValue(aValue) {}
  virtual ~TCustomPrinter() = default;
  std::string Print();

 protected:
  virtual void WriteSpace() = 0;
  virtual void WriteIndent() = 0;
  virtual void WriteNewLine() = 0;
  void PrintValue(const TJsonDocument& aValue, bool aIndentFirst);

  const TJsonDocument* fValue;
  std::string fStringBuilder;
  std::string fIndentString;
};

using TPrettyPrinter = TPrettyLayout<TCustomPrinter>;
using TCompactPrinter = TCompactLayout<TCustomPrinter>;

}  // namespace json_document
}  // namespace persistence
