#include "locale/text_table.h"

namespace locale {

std::string_view EnglishTextTableSource() {
  // Generated from texts/en_US.tsv at build time.
  static constexpr char kSource[] =
#include "locale/en_US_table.inc"
      ;
  return {kSource, sizeof kSource - 1};
}

}  // namespace locale
