#pragma once

#include <string_view>

namespace app {

class TBranding {
 public:
  TBranding() = delete;

  /// Whether the language menu shows a language of the given family (two-letter code, exact)
  /// with the flag of the country (ISO 3166 numeric code).
  static bool ShouldUseCountryIconForLanguage(int aCountryCode, std::string_view aLanguageFamily);
};

}  // namespace app
