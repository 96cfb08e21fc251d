#pragma once
// Same trees, same bytes: the PDF writer stamps the wall-clock time (in the local zone) and
// its own document id. The creation date becomes the report date (or 2000-01-01), the
// metadata packet is ours, and the cross-reference table is rebuilt for the new offsets.

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace print {

/// "D:YYYYMMDDHHmmSSZ" of a date (days since 30 December 1899); no date, or one outside the
/// years 1 to 9999, gives 2000-01-01.
std::string PdfDate(std::optional<double> aDate);

/// Our XMP packet with the creation date.
QByteArray XmpPacket(std::optional<double> aDate);

/// The writer's dates replaced by PdfDate(aDate), its document id by one made of the content,
/// the subset tags of the embedded fonts carried into their font dictionaries, offsets
/// corrected. Raises when the bytes are not the writer's PDF.
std::vector<std::uint8_t> MakeDeterministic(std::vector<std::uint8_t> aPdf, std::optional<double> aDate);

}  // namespace print
