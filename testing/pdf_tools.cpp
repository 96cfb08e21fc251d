#include "testing/pdf_tools.h"

#include <QString>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace suite::testing {

namespace {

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

std::string RunCommand(const std::string& aCommand) { return Read(aCommand + " 2>&1"); }
std::string RunCommandOutput(const std::string& aCommand) { return Read(aCommand + " 2>/dev/null"); }

std::string PdfInfo(const std::string& aPath) { return RunCommand("pdfinfo '" + aPath + "'"); }

std::string InfoField(const std::string& aPath, const std::string& aName) {
  const std::string info = PdfInfo(aPath);
  const std::size_t at = info.find(aName + ":");
  if (at == std::string::npos) return "";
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
    const std::size_t at = line.find(" size:");
    if (line.rfind("Page", 0) != 0 || at == std::string::npos) continue;
    double w = 0, h = 0;
    if (std::sscanf(line.c_str() + at + 6, " %lf x %lf", &w, &h) != 2) return false;
    const bool portrait = std::abs(w - 595.28) < 1 && std::abs(h - 841.89) < 1;
    const bool landscape = std::abs(h - 595.28) < 1 && std::abs(w - 841.89) < 1;
    if (!portrait && !landscape) return false;
    ++sizes;
  }
  return sizes == pages;
}

std::string PdfText(const std::string& aPath, int aPage) {
  const std::string pages = aPage ? " -f " + std::to_string(aPage) + " -l " + std::to_string(aPage) : "";
  return RunCommandOutput("pdftotext -layout" + pages + " '" + aPath + "' -");
}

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
    at = found + piece.size();
    previous = piece;
  }
  return "";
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
