#pragma once
// Text files and texts as lists of lines, as the string lists of the system read them.

#include <string>
#include <vector>

namespace anchor::report {

/// The lines of a text: CR LF, LF or CR ends a line; a last line needs no line end.
std::vector<std::string> SplitLines(const std::string& aText);

/// The file's bytes as UTF-8 text: a UTF-8 byte-order mark is dropped, UTF-16 with its mark is
/// converted, and bytes that are no UTF-8 are read as Latin-1 (the old single-byte files).
std::string DecodeTextFile(const std::string& aBytes);

}  // namespace anchor::report
