/*
 * Turns a culture name, language code or Windows LCID into a row of 36 interface texts and puts
 * that row into use. The lookups yield an index, Row supplies the texts from a built-in table or
 * from Qt's translation files, and Apply hands the first 18 to the message dialogs and the other
 * 18 to the key names that ShortCutToText reads. Loaded rows, key names and the current index
 * share one state behind a mutex that is not recursive, so nothing here may call Row, KeyText or
 * ChangeResString while holding it.
 */
#include "anchor/ui/vcl_language_helper.h"

#include <QLibraryInfo>
#include <QTranslator>

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <optional>

#include "app/dialog_texts.h"

namespace anchor::ui {

namespace {

using TRow = TVclLanguageHelper::TRow;

// The position in this list is the row index used throughout, and order matters: a search by
// language takes the first match, so "en" gives en-gb at 0 and never en-ca or en-us. Entries must
// stay lower case, because names are lowered before they are compared.
const std::array<const char*, TVclLanguageHelper::kCultureCount> kCultures = {
    "en-gb", "zh-cn", "hr", "cs", "da", "nl-nl", "bg", "en-ca", "en-us", "fi", "fr-fr", "de-de", "el", "hu", "it-it",
    "lv",    "lt",    "no-no", "pl", "pt-pt", "ro", "ru", "sr-sp", "sk", "sl", "es-es", "sv-se", "th", "tr"};

// Indexes 0 to 17 are dialog texts and 18 to 35 key names in the order of TKeyText. Space to Down,
// at 22 to 30, must also keep the order of key codes 32 to 40, since ShortCutToText computes its
// way into them. Modifier texts carry their own "+".
const TRow kEnglish = {"Warning", "Error", "Information", "Confirm", "&Yes", "&No", "OK", "Cancel", "&Help",
                       "No help available", "Help", "&Abort", "&Retry", "&Ignore", "&All", "N&o to All",
                       "Yes to &All", "&Close", "BkSp", "Tab", "Esc", "Enter", "Space", "PgUp", "PgDn", "End",
                       "Home", "Left", "Up", "Right", "Down", "Ins", "Del", "Shift+", "Ctrl+", "Alt+"};

const TRow kGerman = {"Warnung", "Fehler", "Informationen", "Bestätigen", "&Ja", "&Nein", "OK", "Abbrechen", "&Hilfe",
                      "Keine Hilfe verfügbar", "Hilfe", "&Abbrechen", "&Wiederholen", "&Ignorieren", "&Alle",
                      "&Alle Nein", "A&lle Ja", "S&chließen", "Rück", "Tab", "Esc", "Eingabe", "Leer", "BildAuf",
                      "BildAb", "Ende", "Pos1", "Links", "Auf", "Rechts", "Ab", "Einfg", "Entf", "Umsch+", "Strg+",
                      "Alt+"};

// Qt's own translation file of each culture; none: the English texts.
const std::map<std::string, const char*> kQtTranslations = {
    {"zh-cn", "zh_CN"}, {"hr", "hr"}, {"cs", "cs"}, {"da", "da"}, {"nl-nl", "nl"}, {"bg", "bg"},
    {"fi", "fi"},       {"fr-fr", "fr"}, {"hu", "hu"}, {"it-it", "it"}, {"lv", "lv"}, {"pl", "pl"},
    {"ru", "ru"},       {"sk", "sk"}, {"es-es", "es"}, {"tr", "tr"}};

// Where Qt keeps the text of a column (context and source); a column it lacks stays English.
// A key name column is followed by "+" when it is a modifier prefix.
struct TQtSource {
  // Row arrays start at 0, so QtRow subtracts 1: column 5 is stored at index 4.
  int Column;  // 1-based
  const char* Context;
  const char* Source;
  bool Prefix;
};
// Columns 1 to 4, 10, 11 and 15 have no entry and therefore stay English in rows built from Qt.
// Context and source are lookup keys and must match Qt's own strings to the letter, ampersand
// included; a mismatch finds no translation.
const TQtSource kQtSources[] = {
    {5, "QPlatformTheme", "&Yes", false},        {6, "QPlatformTheme", "&No", false},
    {7, "QPlatformTheme", "OK", false},          {8, "QPlatformTheme", "Cancel", false},
    {9, "QPlatformTheme", "Help", false},        {12, "QPlatformTheme", "Abort", false},
    {13, "QPlatformTheme", "Retry", false},      {14, "QPlatformTheme", "Ignore", false},
    {16, "QPlatformTheme", "N&o to All", false}, {17, "QPlatformTheme", "Yes to &All", false},
    {18, "QPlatformTheme", "Close", false},      {19, "QShortcut", "Backspace", false},
    {20, "QShortcut", "Tab", false},             {21, "QShortcut", "Esc", false},
    {22, "QShortcut", "Return", false},          {23, "QShortcut", "Space", false},
    {24, "QShortcut", "PgUp", false},            {25, "QShortcut", "PgDown", false},
    {26, "QShortcut", "End", false},             {27, "QShortcut", "Home", false},
    {28, "QShortcut", "Left", false},            {29, "QShortcut", "Up", false},
    {30, "QShortcut", "Right", false},           {31, "QShortcut", "Down", false},
    {32, "QShortcut", "Ins", false},             {33, "QShortcut", "Del", false},
    {34, "QShortcut", "Shift", true},            {35, "QShortcut", "Ctrl", true},
    {36, "QShortcut", "Alt", true}};

// Starts from the English row and overwrites only what the translation file supplies, so the
// result has no gaps. If the file can't be loaded the whole row stays English. The translator is
// only queried and never installed, so Qt's own texts are not affected.
TRow QtRow(const char* aQtName) {
  TRow row = kEnglish;
  QTranslator translator;
  if (!translator.load(QString("qtbase_") + aQtName, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return row;
  for (const TQtSource& s : kQtSources) {
    const QString text = translator.translate(s.Context, s.Source);
    if (text.isEmpty()) continue;
    row[static_cast<std::size_t>(s.Column - 1)] = (s.Prefix ? text + "+" : text).toStdString();
  }
  return row;
}

std::string Lower(std::string aText) {
  // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
  // char above 127 may be.
  std::transform(aText.begin(), aText.end(), aText.begin(), [](unsigned char c) { return std::tolower(c); });
  return aText;
}

// A text shorter than the prefix compares unequal and gives false. An empty prefix matches
// anything, which is why the lookups test for an empty code before they search.
bool StartsWith(const std::string& aText, const std::string& aPrefix) {
  return aText.compare(0, aPrefix.size(), aPrefix) == 0;
}

// Lock guards the three members after it. A row stays empty until it is first loaded from Qt. The
// constructor fills the key names from the English row, so shortcuts can be shown before any
// language has been applied, and Current starts at 0 to agree with that.
struct TState {
  std::mutex Lock;
  std::array<std::optional<TRow>, TVclLanguageHelper::kCultureCount> Rows;
  std::array<std::string, TResStringUtils::ktCount> KeyTexts;
  int Current = 0;
  TState() {
    for (int i = 0; i < TResStringUtils::ktCount; ++i) KeyTexts[static_cast<std::size_t>(i)] = kEnglish[18 + i];
  }
};

// The first call creates the state, and the language guarantees that this happens once even when
// several threads arrive together.
TState& State() {
  static TState* state = new TState;  // read by menus up to the very end
  return *state;
}

constexpr int kFallbackRow = 0;  // en-gb

}  // namespace

// Refuses an unknown index or an empty value and reports false; the earlier text then stays in
// use, so a key name can't become blank.
bool TResStringUtils::ChangeResString(TKeyText aText, const std::string& aValue) {
  if (aText < 0 || aText >= ktCount || aValue.empty()) return false;
  TState& s = State();
  std::lock_guard guard(s.Lock);
  s.KeyTexts[static_cast<std::size_t>(aText)] = aValue;
  return true;
}

// Returns a copy made under the lock, so a language change can't alter the text in the caller's
// hands. An index out of range gives an empty string.
std::string TResStringUtils::KeyText(TKeyText aText) {
  if (aText < 0 || aText >= ktCount) return {};
  TState& s = State();
  std::lock_guard guard(s.Lock);
  return s.KeyTexts[static_cast<std::size_t>(aText)];
}

const std::array<const char*, TVclLanguageHelper::kCultureCount>& TVclLanguageHelper::Cultures() { return kCultures; }

// An index outside the table is treated as row 0. German comes from the built-in table, cultures
// without a Qt file get English, and the others are loaded once and then served from the cache.
TVclLanguageHelper::TRow TVclLanguageHelper::Row(int aIndex) {
  if (aIndex < 0 || aIndex >= kCultureCount) aIndex = kFallbackRow;
  const std::string culture = kCultures[static_cast<std::size_t>(aIndex)];
  if (culture == "de-de") return kGerman;
  const auto qt = kQtTranslations.find(culture);
  if (qt == kQtTranslations.end()) return kEnglish;
  TState& s = State();
  {
    std::lock_guard guard(s.Lock);
    if (const auto& row = s.Rows[static_cast<std::size_t>(aIndex)]) return *row;
  }
  // The lock is released while the file is read, so readers of key names don't wait for the disk.
  // Two threads may then load the same row; both get the same texts, and the later store simply
  // replaces the earlier one.
  TRow row = QtRow(qt->second);
  std::lock_guard guard(s.Lock);
  s.Rows[static_cast<std::size_t>(aIndex)] = row;
  return row;
}

// Tries the full name first, then the language alone. Cutting to five characters turns
// "es-ES_tradnl" into "es-es", an exact match; "de-AT" has no entry, so "de" leads to de-de at row
// 11. A name that matches neither way gives row 0.
int TVclLanguageHelper::RowByCulture(const std::string& aCulture) {
  const std::string name = Lower(aCulture.substr(0, 5));
  for (int i = 0; i < kCultureCount; ++i)
    if (name == kCultures[static_cast<std::size_t>(i)]) return i;
  const std::string language = name.substr(0, 2);
  if (!language.empty())
    for (int i = 0; i < kCultureCount; ++i)
      if (StartsWith(kCultures[static_cast<std::size_t>(i)], language)) return i;
  return kFallbackRow;
}

// Here the whole code has to be the start of a culture name, with no second try by language:
// "en-us" finds row 8, but "de-at" falls back to row 0, where RowByCulture would find German.
int TVclLanguageHelper::RowByLanguageCode(const std::string& aCode) {
  const std::string code = Lower(aCode);
  if (!code.empty())
    for (int i = 0; i < kCultureCount; ++i)
      if (StartsWith(kCultures[static_cast<std::size_t>(i)], code)) return i;
  return kFallbackRow;
}

// An LCID missing from the name table falls back to row 0; 1031 goes through "de-DE" to row 11.
int TVclLanguageHelper::RowByLCID(int aLCID) {
  const std::string name = LCIDToLocaleName(aLCID);
  return name.empty() ? kFallbackRow : RowByCulture(name);
}

void TVclLanguageHelper::SetVclResourceStringsByLCID(int aLCID) { Apply(RowByLCID(aLCID)); }
void TVclLanguageHelper::SetVclResourceStringsByCulture(const std::string& aCulture) { Apply(RowByCulture(aCulture)); }
void TVclLanguageHelper::SetVclResourceStringsByLanguageCode(const std::string& aCode) {
  Apply(RowByLanguageCode(aCode));
}

int TVclLanguageHelper::CurrentRow() {
  TState& s = State();
  std::lock_guard guard(s.Lock);
  return s.Current;
}

// Builds the complete set of dialog texts first, replaces them in one call, then sets the key
// names. The current index is written last, so CurrentRow names the new row only once its texts
// are in place.
void TVclLanguageHelper::Apply(int aIndex) {
  const TRow row = Row(aIndex);
  // Columns 1 to 18 are the dialog texts in the order of TMsgDlgText; 10 and 11 are not
  // applied, and an empty text keeps the text in use.
  std::map<int, std::string> byID;
  for (int i = 0; i < 18; ++i) {
    const auto kind = static_cast<app::TMsgDlgText>(i);
    const bool applied = i != 9 && i != 10 && !row[static_cast<std::size_t>(i)].empty();
    // A text that isn't applied is entered with the wording now in use. It can't be left out,
    // because the lookup below would create an empty string for a missing ID. The map must be
    // complete before the replacement starts, as MsgDlgText reads the texts being replaced.
    byID[app::MsgDlgTextInfo(kind).TextID] = applied ? row[static_cast<std::size_t>(i)] : app::MsgDlgText(kind);
  }
  app::ReplaceMsgDlgTexts([&byID](int aID) { return byID[aID]; });
  // Key name i is at index 18 + i, so the first comes from column 19. ChangeResString takes the
  // lock itself, which is why Apply locks only after this loop.
  for (int i = 0; i < TResStringUtils::ktCount; ++i)
    TResStringUtils::ChangeResString(static_cast<TResStringUtils::TKeyText>(i), row[static_cast<std::size_t>(18 + i)]);
  TState& s = State();
  std::lock_guard guard(s.Lock);
  s.Current = aIndex;
}

// An unknown LCID gives an empty string, which RowByLCID reads as "use the fallback". Names keep
// Windows spelling and may be longer than five characters; RowByCulture does the trimming.
std::string LCIDToLocaleName(int aLCID) {
  static const std::map<int, const char*> kNames = {
      {1025, "ar-SA"}, {1026, "bg-BG"}, {1028, "zh-TW"}, {1029, "cs-CZ"}, {1030, "da-DK"}, {1031, "de-DE"},
      {1032, "el-GR"}, {1033, "en-US"}, {1034, "es-ES_tradnl"}, {1035, "fi-FI"}, {1036, "fr-FR"},
      {1037, "he-IL"}, {1038, "hu-HU"}, {1040, "it-IT"}, {1041, "ja-JP"}, {1042, "ko-KR"}, {1043, "nl-NL"},
      {1044, "nb-NO"}, {1045, "pl-PL"}, {1046, "pt-BR"}, {1048, "ro-RO"}, {1049, "ru-RU"}, {1050, "hr-HR"},
      {1051, "sk-SK"}, {1053, "sv-SE"}, {1054, "th-TH"}, {1055, "tr-TR"}, {1058, "uk-UA"}, {1060, "sl-SI"},
      {1061, "et-EE"}, {1062, "lv-LV"}, {1063, "lt-LT"}, {2052, "zh-CN"}, {2055, "de-CH"}, {2057, "en-GB"},
      {2058, "es-MX"}, {2060, "fr-BE"}, {2064, "it-CH"}, {2067, "nl-BE"}, {2068, "nn-NO"}, {2070, "pt-PT"},
      {2074, "sr-Latn-CS"}, {3076, "zh-HK"}, {3079, "de-AT"}, {3081, "en-AU"}, {3082, "es-ES"},
      {3084, "fr-CA"}, {3098, "sr-Cyrl-CS"}, {4105, "en-CA"}, {4108, "fr-CH"}, {5127, "de-LI"},
      {4103, "de-LU"}};
  const auto it = kNames.find(aLCID);
  return it == kNames.end() ? std::string() : it->second;
}

// The low byte is the key code and the high bits are the modifiers. 0x4053 is Ctrl with 83, the
// code of "S", and gives "Ctrl+S" in English; 0xA070 is Shift and Alt with 112 and gives
// "Shift+Alt+F1".
std::string ShortCutToText(std::uint16_t aShortCut) {
  using K = TResStringUtils;
  const int key = aShortCut & 0xFF;
  std::string text;
  switch (key) {
    case 8: text = K::KeyText(K::ktBkSp); break;
    case 9: text = K::KeyText(K::ktTab); break;
    case 13: text = K::KeyText(K::ktEnter); break;
    case 27: text = K::KeyText(K::ktEsc); break;
    case 45: text = K::KeyText(K::ktIns); break;
    case 46: text = K::KeyText(K::ktDel); break;
    default:
      if (key >= 32 && key <= 40) {
        // Codes 32 to 40 run parallel to the key names from ktSpace on: 33 gives ktSpace + 1, the
        // text for PgUp. A change in the order of either would show wrong names.
        text = K::KeyText(static_cast<K::TKeyText>(K::ktSpace + (key - 32)));
      } else if ((key >= 48 && key <= 57) || (key >= 65 && key <= 90)) {
        // For digits and capital letters the key code equals the character code, so no table is
        // needed.
        text = std::string(1, static_cast<char>(key));
      } else if (key >= 96 && key <= 105) {
        // Number pad codes 96 to 105 become "0" to "9" and so read the same as the keys of the
        // main row.
        text = std::string(1, static_cast<char>('0' + key - 96));
      } else if (key >= 112 && key <= 135) {
        // 112 gives F1 and 135 gives F24.
        text = std::string("F").append(std::to_string(key - 111));
      }
      // Other keys have no name of their own here: the platform has no key-name texts by
      // Windows scan code.
      break;
  }
  // Without a key name there is no shortcut text at all, so modifiers alone, such as 0x4000, don't
  // leave a dangling "Ctrl+".
  if (text.empty()) return {};
  std::string result;
  if (aShortCut & 0x2000) result += K::KeyText(K::ktShift);
  if (aShortCut & 0x4000) result += K::KeyText(K::ktCtrl);
  if (aShortCut & 0x8000) result += K::KeyText(K::ktAlt);
  return result + text;
}

}  // namespace anchor::ui
