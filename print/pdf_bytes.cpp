/*
 * Rewrites a finished PDF as text so that its dates, font tags and document id come from the
 * report, not from the run that wrote it. MakeDeterministic runs the passes one after another on a
 * single string. The date, tag and id passes may change its length, so the cross-reference pass
 * has to come last. The id is a digest of the content, so it has to follow the dates and tags.
 * PdfDate and XmpPacket both get their calendar fields from ToCivil, so the two notations name the
 * same second.
 */
#include "print/pdf_bytes.h"

#include <QCryptographicHash>

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string_view>

namespace print {

namespace {

struct TCivil {
  int Year, Month, Day, Hour, Minute, Second;
};

/// Days since 1970-01-01 to the proleptic Gregorian calendar.
TCivil CivilFromDays(std::int64_t aDays, std::int64_t aSecondOfDay) {
  // Counts from 0000-03-01, so a leap day ends its year. Day 0 becomes 719468: era 4, day 135080
  // of the era, year 369, day 306 of the year, month index 10, which gives 1970-01-01.
  aDays += 719468;
  // Division truncates towards zero, so negative days are shifted first to get the floor;
  // otherwise the day of the era would be negative.
  const std::int64_t era = (aDays >= 0 ? aDays : aDays - 146096) / 146097;
  const std::int64_t doe = aDays - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February have month index 10 and 11 of the year that began in March, so they
  // belong to the next calendar year.
  const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day, static_cast<int>(aSecondOfDay / 3600), static_cast<int>(aSecondOfDay / 60 % 60),
          static_cast<int>(aSecondOfDay % 60)};
}

TCivil ToCivil(std::optional<double> aDate) {
  constexpr TCivil kDefault{2000, 1, 1, 0, 0, 0};
  // Day 0 is 1899-12-30, 25569 days before 1970-01-01; the years 1..9999 are days
  // -693593 .. 2958465.
  if (!aDate || !std::isfinite(*aDate) || *aDate < -693593.0 || *aDate >= 2958466.0) return kDefault;
  // Rounding to whole seconds comes before the split into day and time, so 1.9999999 becomes day 2
  // at 00:00:00 and no field can read 60.
  const double seconds = std::round(*aDate * 86400.0);
  const auto total = static_cast<std::int64_t>(seconds);
  std::int64_t days = total / 86400, second = total % 86400;
  // Before day 0 the remainder is negative: -0.25 gives -21600 seconds, which becomes second 64800
  // of day -1.
  if (second < 0) {
    second += 86400;
    --days;
  }
  const TCivil civil = CivilFromDays(days - 25569, second);
  // The rounding above can still carry the last moment of year 9999 into year 10000, hence this
  // second check.
  return civil.Year >= 1 && civil.Year <= 9999 ? civil : kDefault;
}

std::size_t Find(const std::string& aText, std::string_view aWhat, std::size_t aFrom = 0) {
  return aText.find(aWhat.data(), aFrom, aWhat.size());
}

/// Replaces each "(D:...)" after aKey by the date.
void ReplaceDates(std::string& aPdf, std::string_view aKey, const std::string& aDate) {
  for (std::size_t at = Find(aPdf, aKey); at != std::string::npos; at = Find(aPdf, aKey, at + 1)) {
    const std::size_t open = aPdf.find('(', at + aKey.size());
    const std::size_t close = open == std::string::npos ? open : aPdf.find(')', open);
    // The bracket may follow the key directly or after at most two characters; a key without a
    // string value close behind it is left alone.
    if (close == std::string::npos || open > at + aKey.size() + 2) continue;
    aPdf.replace(open + 1, close - open - 1, aDate);
  }
}

bool IsNameEnd(char aChar) {
  return aChar == ' ' || aChar == '\n' || aChar == '\r' || aChar == '\t' || aChar == '/' || aChar == '>' ||
         aChar == '[' || aChar == ']' || aChar == '(' || aChar == '<';
}

/// The writer embeds subsets and tags them in the font descriptor ("/FontName /ABCDEF+Name")
/// but not in the font dictionaries' "/BaseFont /Name"; readers look there for the tag.
void TagSubsetFonts(std::string& aPdf) {
  constexpr std::string_view kFontName = "/FontName /", kBaseFont = "/BaseFont /";
  for (std::size_t at = Find(aPdf, kFontName); at != std::string::npos; at = Find(aPdf, kFontName, at + 1)) {
    const std::size_t start = at + kFontName.size();
    std::size_t end = start;
    while (end < aPdf.size() && !IsNameEnd(aPdf[end])) ++end;
    const std::string tagged = aPdf.substr(start, end - start);
    // A subset tag is six characters and a plus, followed by at least one character of the name;
    // fonts without a tag are skipped.
    if (tagged.size() < 8 || tagged[6] != '+') continue;
    const std::string plain = std::string(kBaseFont) + tagged.substr(7);
    for (std::size_t base = Find(aPdf, plain); base != std::string::npos; base = Find(aPdf, plain, base + 1)) {
      const std::size_t after = base + plain.size();
      // A longer name that merely starts alike is another font: Name must not match Name-Bold.
      if (after < aPdf.size() && !IsNameEnd(aPdf[after])) continue;
      aPdf.insert(base + kBaseFont.size(), tagged.substr(0, 7));
      // An insertion ahead of the descriptor moves it by seven bytes; at follows, so the search
      // goes on behind it.
      if (base < at) at += 7;
    }
  }
}

/// The trailer's "/ID [<..> <..>]" from a digest of the document without it.
void ReplaceDocumentId(std::string& aPdf) {
  const std::size_t at = aPdf.rfind("/ID");
  if (at == std::string::npos) return;
  const std::size_t open = aPdf.find('[', at), close = aPdf.find(']', at);
  if (open == std::string::npos || close == std::string::npos || close < open) return;
  // Neither the old id nor what follows it enters the digest.
  std::string content = aPdf.substr(0, at);
  const QByteArray digest = QCryptographicHash::hash(QByteArray(content.data(), static_cast<qsizetype>(content.size())),
                                                     QCryptographicHash::Md5).toHex().toUpper();
  const std::string hex(digest.constData(), static_cast<std::size_t>(digest.size()));
  aPdf.replace(open, close - open + 1, "[<" + hex + "> <" + hex + ">]");
}

/// Rebuilds the offsets of the (single) cross-reference table from the objects' positions.
void RebuildXref(std::string& aPdf) {
  // The leading line end keeps this from matching inside startxref.
  const std::size_t xref = aPdf.rfind("\nxref\n");
  if (xref == std::string::npos) throw std::runtime_error("Print: the PDF has no cross-reference table");
  const std::size_t tableStart = xref + 1;
  std::size_t line = aPdf.find('\n', tableStart + 5);
  if (line == std::string::npos) throw std::runtime_error("Print: damaged cross-reference table");
  int first = 0, count = 0;
  if (std::sscanf(aPdf.c_str() + tableStart + 5, "%d %d", &first, &count) != 2 || first != 0 || count <= 0)
    throw std::runtime_error("Print: damaged cross-reference table");
  const std::size_t entries = line + 1;
  // An entry is a ten-digit offset, a five-digit generation, a letter, two spaces and a two-byte
  // line end.
  constexpr std::size_t kEntry = 20;
  if (entries + kEntry * count > aPdf.size()) throw std::runtime_error("Print: damaged cross-reference table");
  for (int object = 1; object < count; ++object) {
    // The line end in the marker stops object 12 from matching inside "112 0 obj"; the offset
    // stored is one past it.
    const std::string marker = std::string("\n").append(std::to_string(object)).append(" 0 obj");
    std::size_t at = aPdf.find(marker);
    if (at == std::string::npos || at > tableStart) continue;  // a free entry stays as it is
    char entry[40];
    // Eighteen characters hold ten offset digits; an eleventh would shift the table, so it raises.
    if (std::snprintf(entry, sizeof entry, "%010zu 00000 n", at + 1) != 18)
      throw std::runtime_error("Print: the PDF is too large for its cross-reference table");
    aPdf.replace(entries + kEntry * object, 18, entry, 18);
  }
  const std::size_t startxref = aPdf.rfind("startxref");
  if (startxref == std::string::npos || startxref < xref) throw std::runtime_error("Print: the PDF has no startxref");
  const std::size_t number = aPdf.find_first_of("0123456789", startxref);
  const std::size_t numberEnd = aPdf.find_first_not_of("0123456789", number);
  // This number stands behind the table, so a change in its length moves no offset.
  aPdf.replace(number, numberEnd - number, std::to_string(tableStart));
}

}  // namespace

// For example 25569.5 gives D:19700101120000Z.
std::string PdfDate(std::optional<double> aDate) {
  const TCivil c = ToCivil(aDate);
  char text[32];
  std::snprintf(text, sizeof text, "D:%04d%02d%02d%02d%02d%02dZ", c.Year, c.Month, c.Day, c.Hour, c.Minute, c.Second);
  return text;
}

QByteArray XmpPacket(std::optional<double> aDate) {
  const TCivil c = ToCivil(aDate);
  char iso[32];
  std::snprintf(iso, sizeof iso, "%04d-%02d-%02dT%02d:%02d:%02dZ", c.Year, c.Month, c.Day, c.Hour, c.Minute, c.Second);
  const std::string packet =
      "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
      "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
      "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
      "<rdf:Description rdf:about='' xmlns:xmp='http://ns.adobe.com/xap/1.0/'>\n"
      "<xmp:CreateDate>" + std::string(iso) + "</xmp:CreateDate>\n"
      "<xmp:CreatorTool>AnchorStudio</xmp:CreatorTool>\n"
      "</rdf:Description>\n"
      "</rdf:RDF>\n"
      "</x:xmpmeta>\n"
      "<?xpacket end='w'?>";
  return QByteArray(packet.data(), static_cast<qsizetype>(packet.size()));
}

// Works on its own copy; a failing pass raises and no half-changed document is returned.
std::vector<std::uint8_t> MakeDeterministic(std::vector<std::uint8_t> aPdf, std::optional<double> aDate) {
  std::string pdf(aPdf.begin(), aPdf.end());
  if (pdf.rfind("%PDF-", 0) != 0) throw std::runtime_error("Print: the writer made no PDF");
  const std::string date = PdfDate(aDate);
  ReplaceDates(pdf, "/CreationDate", date);
  ReplaceDates(pdf, "/ModDate", date);
  TagSubsetFonts(pdf);
  ReplaceDocumentId(pdf);
  RebuildXref(pdf);
  return std::vector<std::uint8_t>(pdf.begin(), pdf.end());
}

}  // namespace print
