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

class TPrettyPrinter : public TCustomPrinter {
 public:
  using TCustomPrinter::TCustomPrinter;

 protected:
  void WriteSpace() override { fStringBuilder += ' '; }
  void WriteIndent() override { fStringBuilder += fIndentString; }
  void WriteNewLine() override { fStringBuilder += "\r\n"; }
};

class TCompactPrinter : public TCustomPrinter {
 public:
  using TCustomPrinter::TCustomPrinter;

 protected:
  void WriteSpace() override {}
  void WriteIndent() override {}
  void WriteNewLine() override {}
};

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

class TPrettyPrinter : public TCustomPrinter {
 public:
  using TCustomPrinter::TCustomPrinter;

 protected:
  void WriteSpace() override { fStringBuilder += ' '; }
  void WriteIndent() override { fStringBuilder += fIndentString; }
  void WriteNewLine() override { fStringBuilder += "\r\n"; }
};

class TCompactPrinter : public TCustomPrinter {
 public:
  using TCustomPrinter::TCustomPrinter;

 protected:
  void WriteSpace() override {}
  void WriteIndent() override {}
  void WriteNewLine() override {}
};

}  // namespace json_document
}  // namespace persistence
