/*
 * Runs the poppler tools through the shell and turns their text output into values a test can
 * compare. Every command goes through Read, with standard error either merged in or dropped. Page
 * count, page sizes and rendering build on pdfinfo's answer. ReadTable works on text already
 * fetched, by default from PdfText: it finds the line of heads, notes which columns each head
 * covers and assigns the values below by overlap, so it needs the layout with its blanks intact
 * and not the result of Squeezed.
 */
#include "testing/pdf_tools.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <optional>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace suite::testing {

namespace {

// Collects all output until the command closes its end. The exit status is not passed on, and a
// pipe that cannot be opened gives an empty string, so callers judge success by the text alone.
std::string Read(const std::string& aCommand) {
  std::string output;
  if (FILE* pipe = popen(aCommand.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    pclose(pipe);
  }
  return output;
}

}  // namespace

// The redirection is appended to the end of the line, so in a pipeline it applies to the last
// command only.
std::string RunCommand(const std::string& aCommand) { return Read(aCommand + " 2>&1"); }
std::string RunCommandOutput(const std::string& aCommand) { return Read(aCommand + " 2>/dev/null"); }

// The quotes keep blanks in the path together; the path itself must not contain a single quote.
std::string PdfInfo(const std::string& aPath) { return RunCommand("pdfinfo '" + aPath + "'"); }

std::string InfoField(const std::string& aPath, const std::string& aName) {
  const std::string info = PdfInfo(aPath);
  const std::size_t at = info.find(aName + ":");
  if (at == std::string::npos) return "";
  // For "Pages:   3" the search starts behind the colon and skips the blanks to the 3. With an
  // empty value it stops at the line break, which gives an empty string.
  const std::size_t start = info.find_first_not_of(' ', at + aName.size() + 1);
  if (start == std::string::npos) return "";
  return info.substr(start, info.find('\n', start) - start);
}

int PageCount(const std::string& aPath) {
  const std::string pages = InfoField(aPath, "Pages");
  return pages.empty() ? -1 : std::atoi(pages.c_str());
}

bool IsA4(const std::string& aPath) {
  const int pages = PageCount(aPath);
  if (pages < 1) return false;
  // With -l the answer has a "Page N size:" line per page.
  const std::string info = RunCommand("pdfinfo -f 1 -l " + std::to_string(pages) + " '" + aPath + "'");
  std::istringstream in(info);
  int sizes = 0;
  for (std::string line; std::getline(in, line);) {
    // The "Pages:" line also starts with "Page" but has no " size:", so it is passed over. The 6
    // added below is the length of " size:", which puts sscanf right behind the colon.
    const std::size_t at = line.find(" size:");
    if (line.rfind("Page", 0) != 0 || at == std::string::npos) continue;
    double w = 0, h = 0;
    if (std::sscanf(line.c_str() + at + 6, " %lf x %lf", &w, &h) != 2) return false;
    // 595 x 842 passes, being off by 0.28 and 0.11; 612 x 792 is off by 16.72 in width and fails.
    const bool portrait = std::abs(w - 595.28) < 1 && std::abs(h - 841.89) < 1;
    const bool landscape = std::abs(h - 595.28) < 1 && std::abs(w - 841.89) < 1;
    if (!portrait && !landscape) return false;
    ++sizes;
  }
  // A page without a size line must not pass unnoticed, so the lines are counted against the page
  // count.
  return sizes == pages;
}

std::string PdfText(const std::string& aPath, int aPage) {
  const std::string pages = aPage ? " -f " + std::to_string(aPage) + " -l " + std::to_string(aPage) : "";
  return RunCommandOutput("pdftotext -layout" + pages + " '" + aPath + "' -");
}

// Removes blanks only; line breaks and form feeds stay.
std::string Squeezed(std::string aText) {
  std::erase(aText, ' ');
  return aText;
}

std::string MissingInOrder(const std::string& aText, const std::vector<std::string>& aPieces) {
  std::size_t at = 0;
  std::string previous = "(the start)";
  for (const std::string& piece : aPieces) {
    const std::size_t found = aText.find(piece, at);
    if (found == std::string::npos) {
      const bool anywhere = aText.find(piece) != std::string::npos;
      return "\"" + piece + "\" " + (anywhere ? "stands before" : "missing after") + " \"" + previous + "\"";
    }
    // The search goes on behind the piece just found, so a piece listed twice must occur twice.
    // For the text "b a" and the pieces "a", "b", the "b" is not found from position 3 on but
    // exists earlier: "b" stands before "a".
    at = found + piece.size();
    previous = piece;
  }
  return "";
}

namespace {

// Columns [First, Last) of a line, counted in code points as pdftotext lays them out.
struct TSpan {
  std::size_t First = 0, Last = 0;
};

// Byte offset of each code point: UTF-8 continuation bytes have the form 10xxxxxx and are skipped.
// "aü b" gives 0, 1, 3, 4, so the b is in column 3 although it is byte 4.
std::vector<std::size_t> CodePointStarts(const std::string& aLine) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < aLine.size(); ++i)
    if ((static_cast<unsigned char>(aLine[i]) & 0xC0) != 0x80) starts.push_back(i);
  return starts;
}

/// The runs of text separated by two blanks or more, with their columns.
std::vector<std::pair<TSpan, std::string>> Cells(const std::string& aLine) {
  std::vector<std::pair<TSpan, std::string>> cells;
  const std::vector<std::size_t> starts = CodePointStarts(aLine);
  // A column past the end counts as not blank, so a single blank at the end of the line does not
  // close a run; it is taken in and trimmed off through last.
  const auto blank = [&](std::size_t aColumn) { return aColumn < starts.size() && aLine[starts[aColumn]] == ' '; };
  std::size_t column = 0;
  while (column < starts.size()) {
    if (blank(column)) {
      ++column;
      continue;
    }
    // A run ends only where two blanks meet. "12  3 4" gives "12" in columns [0, 2) and "3 4" in
    // [4, 7).
    std::size_t end = column;
    while (end < starts.size() && !(blank(end) && blank(end + 1))) ++end;
    std::size_t last = end;
    while (last > column && blank(last - 1)) --last;
    const std::size_t from = starts[column], to = last < starts.size() ? starts[last] : aLine.size();
    cells.push_back({{column, last}, aLine.substr(from, to - from)});
    column = end;
  }
  return cells;
}

std::vector<std::string> Lines(const std::string& aText, std::size_t aFrom) {
  std::vector<std::string> lines;
  std::size_t at = aFrom;
  while (at < aText.size()) {
    const std::size_t end = aText.find('\n', at);
    lines.push_back(aText.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return lines;
}

/// The columns of each head in the line, when the line holds them one after the other.
std::optional<std::vector<TSpan>> HeadSpans(const std::string& aLine, const std::vector<std::string>& aHeads) {
  const std::vector<std::size_t> starts = CodePointStarts(aLine);
  // The heads are searched without blanks, but their columns in the original line are needed.
  // columnOf has one entry per byte of squeezed, so any hit can be traced back.
  std::string squeezed;
  std::vector<std::size_t> columnOf;  // per byte of squeezed
  for (std::size_t c = 0; c < starts.size(); ++c) {
    if (aLine[starts[c]] == ' ') continue;
    const std::size_t to = c + 1 < starts.size() ? starts[c + 1] : aLine.size();
    for (std::size_t b = starts[c]; b < to; ++b) {
      squeezed += aLine[b];
      columnOf.push_back(c);
    }
  }
  std::vector<TSpan> spans;
  std::size_t at = 0;
  for (const std::string& head : aHeads) {
    const std::string key = Squeezed(head);
    const std::size_t hit = key.empty() ? std::string::npos : squeezed.find(key, at);
    // The first head may stand anywhere; each further one must begin exactly where the previous
    // ended. In "Nr  h ef  d" the heads "h ef" and "d" are hit at 2 and 5 of "Nrhefd" and give the
    // columns [4, 8) and [10, 11).
    if (hit == std::string::npos || (!spans.empty() && hit != at)) return std::nullopt;
    spans.push_back({columnOf[hit], columnOf[hit + key.size() - 1] + 1});
    at = hit + key.size();
  }
  return spans;
}

}  // namespace

TReadTable ReadTable(const std::string& aText, std::size_t aFrom, const std::vector<std::string>& aHeads,
                     std::size_t aRows) {
  TReadTable table;
  const std::vector<std::string> lines = Lines(aText, aFrom);
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const std::optional<std::vector<TSpan>> spans = HeadSpans(lines[l], aHeads);
    if (!spans) continue;
    for (std::size_t r = l + 1; r < lines.size() && table.Rows.size() < aRows; ++r) {
      // Fewer than aRows lines are no error, so a caller that needs them all has to check the size
      // of Rows.
      if (lines[r].find_first_not_of(' ') == std::string::npos) break;
      std::vector<std::string> row(aHeads.size());
      for (const auto& [span, text] : Cells(lines[r])) {
        // aHeads.size() stands for no head. A value in [3, 9) shares 2 columns with a head in [0,
        // 5) and 3 with one in [6, 12), and goes to the second; on a tie the left one keeps it.
        std::size_t best = aHeads.size(), bestOverlap = 0;
        for (std::size_t h = 0; h < spans->size(); ++h) {
          const std::size_t first = std::max(span.First, (*spans)[h].First);
          const std::size_t last = std::min(span.Last, (*spans)[h].Last);
          if (last > first && last - first > bestOverlap) {
            best = h;
            bestOverlap = last - first;
          }
        }
        if (best == aHeads.size()) {
          table.Error = "\"" + text + "\" stands under no head in:\n" + lines[l] + "\n" + lines[r];
          return table;
        }
        // Two values under the same head are joined by one blank instead of the later replacing
        // the earlier.
        row[best] += (row[best].empty() ? "" : " ") + text;
      }
      table.Rows.push_back(row);
    }
    return table;
  }
  table.Error = "no line with the heads";
  for (const std::string& head : aHeads) table.Error += " \"" + head + "\"";
  return table;
}

std::vector<QImage> RenderPages(const std::string& aPath, const std::string& aPrefix, int aDpi) {
  const int pages = PageCount(aPath);
  RunCommand("pdftoppm -r " + std::to_string(aDpi) + " -png '" + aPath + "' '" + aPrefix + "'");
  // pdftoppm pads the page number to the width of the page count.
  const int width = static_cast<int>(std::to_string(pages < 1 ? 1 : pages).size());
  std::vector<QImage> images;
  for (int page = 1; page <= pages; ++page) {
    std::string number = std::to_string(page);
    number.insert(0, static_cast<std::size_t>(width) - number.size(), '0');
    images.emplace_back(QString::fromStdString(aPrefix + "-" + number + ".png"));
  }
  return images;
}

}  // namespace suite::testing
