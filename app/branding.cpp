#include "app/branding.h"

#include <array>
#include <utility>

namespace app {

bool TBranding::ShouldUseCountryIconForLanguage(int aCountryCode, std::string_view aLanguageFamily) {
  // Countries whose flag stands for a language family they share with other countries.
  static constexpr std::array<std::pair<int, std::string_view>, 9> kFlags{{
      {826, "en"},  // United Kingdom
      {36, "en"},   // Australia
      {554, "en"},  // New Zealand
      {124, "en"},  // Canada
      {124, "fr"},
      {40, "de"},   // Austria
      {756, "de"},  // Switzerland
      {756, "fr"},
      {756, "it"},
  }};
  for (const auto& [country, language] : kFlags)
    if (country == aCountryCode && language == aLanguageFamily) return true;
  return false;
}

}  // namespace app
