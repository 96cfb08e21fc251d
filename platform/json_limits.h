#pragma once
// The shape limits every JSON reader of the suite checks before it builds a tree: a document
// nested too deep would exhaust the stack of the recursive code that walks the tree, and one
// with millions of values would take all memory long before the reader finds it is no file
// of ours. The check is one pass over the text, without building anything.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

struct TJsonLimits {
  /// Arrays and objects inside each other, the outermost counted as 1.
  std::size_t MaxDepth;
  /// Values of any kind (containers, scalars and object keys).
  std::size_t MaxNodes;
};

/// For documents written by the suite (project, configuration and calculation files, lists):
/// their real nesting is a few dozen levels and their values are counted in thousands.
inline constexpr TJsonLimits kDocumentJsonLimits{512, 1'000'000};

/// Empty when the text stays within the limits, else the reason ("it is nested deeper than
/// 512 levels", "it holds more than 1000000 values"). Text that is no valid JSON passes
/// unless it breaks a limit: the parser reports it.
std::string CheckJsonLimits(std::string_view aText, const TJsonLimits& aLimits = kDocumentJsonLimits);

/// A parse error of the JSON library with its place: the library names the line and column of a
/// syntax error ("parse error at line 1, column 9: ...") but none for a number beyond the range
/// of a double ("number overflow parsing '1e400'"). Such a message gets the place in the same
/// form, counted the library's way from the aCharsRead characters of aText it had read (the
/// column is then that of the number's last character). A message that begins with its place,
/// or aCharsRead npos (no place known), is returned as it is.
std::string JsonErrorWithPlace(std::string aMessage, std::size_t aCharsRead, std::string_view aText);

}  // namespace platform
