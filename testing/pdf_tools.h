#pragma once
// The PDF files of the tests read back with the poppler tools (pdfinfo, pdftotext, pdftoppm):
// what a person opening the file would see, page count, text in reading order and the pages as
// pictures. The paths are made by the tests themselves (no outside input in the commands).

#include <QImage>

#include <string>
#include <vector>

namespace suite::testing {

/// The output (standard output and error) of a command line.
std::string RunCommand(const std::string& aCommand);
/// The standard output alone: the tools report damage on standard error at any point of it.
std::string RunCommandOutput(const std::string& aCommand);

/// pdfinfo's answer.
std::string PdfInfo(const std::string& aPath);
/// A field of pdfinfo's answer, trimmed ("PDF version" -> "1.4"); empty when it has none.
std::string InfoField(const std::string& aPath, const std::string& aName);
/// The page count; -1 when pdfinfo cannot read the file.
int PageCount(const std::string& aPath);
/// True when every page is A4 (595 x 842 points, either way up, to a point).
bool IsA4(const std::string& aPath);

/// The text of pdftotext -layout of one page (1-based) or, with 0, of all pages (pages end in
/// a form feed).
std::string PdfText(const std::string& aPath, int aPage = 0);
/// The text without blanks: the layout mode keeps the gaps of "1 / 2" only sometimes.
std::string Squeezed(std::string aText);
/// The first of aPieces that aText does not hold after the previous one (in order), with the
/// text before it; empty when every piece stands in order.
std::string MissingInOrder(const std::string& aText, const std::vector<std::string>& aPieces);

/// A table read back from the text of pdftotext -layout: the line of its heads and the value
/// lines under it, each value given to the head whose columns it shares.
struct TReadTable {
  std::string Error;                           // empty when the table was found
  std::vector<std::vector<std::string>> Rows;  // per value line, one text per head ("" none)
};
/// In aText from aFrom on: the first line that holds aHeads (blanks left out) one right after
/// the other, and up to aRows lines after it, up to an empty one. A value (text between runs of
/// two blanks or more) belongs to the head whose columns overlap it most; a value under no head
/// makes the read fail with the two lines in the error.
TReadTable ReadTable(const std::string& aText, std::size_t aFrom, const std::vector<std::string>& aHeads,
                     std::size_t aRows = 1);

/// The pages rendered by pdftoppm -png at aDpi into aPrefix-N.png (N as pdftoppm numbers them);
/// the pictures in page order, a null image for a page that did not render.
std::vector<QImage> RenderPages(const std::string& aPath, const std::string& aPrefix, int aDpi = 72);

}  // namespace suite::testing
