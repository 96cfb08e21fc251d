// The user's number format: the locale the environment names for numbers (POSIX order of the
// variables), its separators from Qt's locale data, and the start-up step that makes them the
// program's while the C library keeps the C locale's numbers.

#include "app/forms/user_number_format.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace app {
namespace {

// Sets the locale variables for one test and puts the previous ones back.
class TLocaleEnvironment {
 public:
  TLocaleEnvironment() {
    for (const char* name : kNames) FSaved.push_back(std::getenv(name) ? std::optional<std::string>(std::getenv(name)) : std::nullopt);
  }
  ~TLocaleEnvironment() {
    for (std::size_t i = 0; i < std::size(kNames); ++i)
      if (FSaved[i]) setenv(kNames[i], FSaved[i]->c_str(), 1);
      else unsetenv(kNames[i]);
  }
  /// Each variable set to its value, or unset for nullptr.
  void Set(const char* aAll, const char* aNumeric, const char* aLang) const {
    const char* values[] = {aAll, aNumeric, aLang};
    for (std::size_t i = 0; i < std::size(kNames); ++i)
      if (values[i]) setenv(kNames[i], values[i], 1);
      else unsetenv(kNames[i]);
  }

 private:
  static constexpr const char* kNames[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
  std::vector<std::optional<std::string>> FSaved;
};

TEST(UserNumberFormat, TheNumericLocaleIsLcAllThenLcNumericThenLang) {
  const TLocaleEnvironment environment;
  const struct {
    const char *All, *Numeric, *Lang, *Name;
  } cases[] = {
      {"de_DE.UTF-8", "en_US.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8"},
      {nullptr, "de_DE.UTF-8", "en_US.UTF-8", "de_DE.UTF-8"},
      {"", "", "en_US.UTF-8", "en_US.UTF-8"},  // empty counts as not set
      {nullptr, nullptr, nullptr, "C"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    environment.Set(c.All, c.Numeric, c.Lang);
    EXPECT_EQ(NumericLocaleName().toStdString(), c.Name);
  }
}

TEST(UserNumberFormat, TheSeparatorsOfTheLocale) {
  const struct {
    const char* Name;
    char16_t Decimal, Thousands;
  } cases[] = {{"de_DE.UTF-8", u',', u'.'}, {"de_DE", u',', u'.'}, {"en_US.UTF-8", u'.', u','},
               {"C", u'.', u','},           {"POSIX", u'.', u','}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(NumberFormatOfLocale(QLocale(QString::fromLatin1(c.Name))), (core::TFormatSettings{c.Decimal, c.Thousands}));
  }
}

TEST(UserNumberFormat, StartUpTakesTheSessionsSeparatorsAndKeepsTheCLibraryAtThePoint) {
  const TLocaleEnvironment environment;
  const core::TFormatSettings before = core::GetFormatSettings();
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  // As the application object leaves it in a German session: the C library writes commas.
  const bool german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
  if (std::getenv("LOCPATH")) {
    ASSERT_TRUE(german) << "the German locale of the build is missing";
  }
  environment.Set(nullptr, "de_DE.UTF-8", "en_US.UTF-8");
  EXPECT_EQ(ApplyUserNumberFormat(), (core::TFormatSettings{u',', u'.'}));
  EXPECT_EQ(core::GetFormatSettings(), (core::TFormatSettings{u',', u'.'}));
  EXPECT_STREQ(std::localeconv()->decimal_point, ".");
  environment.Set(nullptr, nullptr, "en_US.UTF-8");
  EXPECT_EQ(ApplyUserNumberFormat(), (core::TFormatSettings{u'.', u','}));
  core::SetFormatSettings(before);
  std::setlocale(LC_NUMERIC, previous.c_str());
}

}  // namespace
}  // namespace app
