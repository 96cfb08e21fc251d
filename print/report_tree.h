#pragma once
// The three trees the report side sends, read from their list streams into what the layout
// needs: the options, the page-frame components by module and the sub-reports of the body in
// order (containers flattened). The streams come from outside the library: the list-stream
// reader checks every count and size; a stream that does not load raises with its message.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cad/object/uni_object_base.h"

namespace print {

/// A text or a picture (kind and bytes as the list stream keeps them; no bytes: empty).
struct TValue {
  bool IsPicture = false;
  std::string Text;
  cad::object::TUniPicture Picture;
};

struct TField {
  std::string Name;
  bool IsPicture = false;
  std::map<std::int32_t, TValue> Rows;  // by row index (or picture index)
};

struct TSubReport {
  std::string Module;
  std::string Name;
  std::vector<TField> Fields;
  std::vector<std::pair<std::string, TValue>> Statics;  // in the order set

  /// The row indices any field holds a value for, ascending (a damaged tree may skip or
  /// jump; only rows that are there are laid out).
  std::vector<std::int32_t> RowIndices() const;
  const TField* FindField(const std::string& aName) const;
  /// The first static of that name, or null.
  const TValue* Static(const std::string& aName) const;
  /// Empty when the field has no value in that row.
  std::string Text(const std::string& aField, int aRow) const;
};

/// The options with their defaults when not sent.
struct TReportOptions {
  bool ShowPageNumbers = true;    // 10
  bool PrintProjectInfo = true;   // 11: false leaves the project data out
  std::optional<double> Date;     // 14: days since 30 December 1899
  std::int32_t HeadlineBGColor = 44792;  // 15: 0x00BBGGRR
  std::int32_t StartPageNumber = 1;      // 20
  bool PrintOnLastPage = false;   // 21: the footer's contact lines on the last page only
  bool DisplayTitelblatt = false; // 22
  std::int32_t ImageQuality = 0;  // 23: JPEG quality 1..100 of the body's bitmaps; else as sent
};

inline constexpr std::int32_t kOptionShowPageNumbers = 10, kOptionPrintProjectInfo = 11, kOptionDate = 14,
                              kOptionHeadlineBGColor = 15, kOptionStartPageNumber = 20,
                              kOptionPrintOnLastPage = 21, kOptionDisplayTitelblatt = 22, kOptionImageQuality = 23;

/// Module name -> its components (name, value) in order.
using TStaticValues = std::map<std::string, std::vector<std::pair<std::string, TValue>>>;

TReportOptions ReadOptions(const std::uint8_t* aData, std::size_t aSize);
TStaticValues ReadStaticValues(const std::uint8_t* aData, std::size_t aSize);
std::vector<TSubReport> ReadPipelines(const std::uint8_t* aData, std::size_t aSize);

/// The value of a component in a module's list, or null.
const TValue* FindComponent(const TStaticValues& aValues, const std::string& aModule, const std::string& aName);

}  // namespace print
