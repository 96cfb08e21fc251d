#pragma once
// The rich text of the disclaimer, reduced to what the report prints: paragraphs of runs with
// bold and italic. Only the subset the disclaimer files use is understood: groups, \par,
// \b and \i (with 0 to switch off), \'hh (Windows-1252), \uN (with its fallback skipped),
// \line, the escaped braces and backslash; destinations ({\*...}, font and colour tables,
// pictures, info) are skipped. Everything else is ignored, never an error.

#include <string>
#include <string_view>
#include <vector>

namespace print {

struct TRtfRun {
  std::string Text;  // UTF-8
  bool Bold = false;
  bool Italic = false;
  bool operator==(const TRtfRun&) const = default;
};

using TRtfParagraph = std::vector<TRtfRun>;

/// The lines of a text (line feed or carriage return + line feed), empty ones left out.
std::vector<std::string_view> SplitLines(std::string_view aText);

/// Plain text (no leading "{\rtf") comes back as one paragraph per line.
std::vector<TRtfParagraph> ReadRtf(std::string_view aText);

}  // namespace print
