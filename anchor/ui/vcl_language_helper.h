#pragma once
// The interface texts that do not come from the language library: message-box captions and
// buttons, the key names and modifier prefixes of shortcut texts. A table of 29 cultures holds
// them; choosing a row by language id, culture name or language code applies it for the rest
// of the run. Applying goes through our own text tables: no code or memory is ever patched.

#include <array>
#include <cstdint>
#include <string>

namespace anchor::ui {

/// The replaceable built-in texts (TResStringUtils.ChangeResString as a table): the dialog
/// texts live in app's dialog-text table, the key names here.
class TResStringUtils {
 public:
  /// The 18 texts of shortcut texts: the key names of columns 19 to 33, then the prefixes.
  enum TKeyText {
    ktBkSp, ktTab, ktEsc, ktEnter, ktSpace, ktPgUp, ktPgDn, ktEnd, ktHome, ktLeft, ktUp, ktRight, ktDown,
    ktIns, ktDel, ktShift, ktCtrl, ktAlt, ktCount
  };
  /// Replaces the key text for the rest of the run; false (nothing changes) for an empty text.
  static bool ChangeResString(TKeyText aText, const std::string& aValue);
  static std::string KeyText(TKeyText aText);
};

class TVclLanguageHelper {
 public:
  static constexpr int kCultureCount = 29;
  static constexpr int kTextCount = 36;
  using TRow = std::array<std::string, kTextCount>;

  /// The culture names in table order, en-gb first.
  static const std::array<const char*, kCultureCount>& Cultures();
  /// The row of a culture of the table (en-gb, de-de built in; the others from Qt's own
  /// translations where it has the text, else en-gb).
  static TRow Row(int aIndex);

  /// The row chosen by each rule; the index in Cultures().
  static int RowByLCID(int aLCID);
  static int RowByCulture(const std::string& aCulture);
  static int RowByLanguageCode(const std::string& aCode);

  static void SetVclResourceStringsByLCID(int aLCID);
  static void SetVclResourceStringsByCulture(const std::string& aCulture);
  static void SetVclResourceStringsByLanguageCode(const std::string& aCode);
  /// The row applied last (en-gb before the first).
  static int CurrentRow();

 private:
  static void Apply(int aIndex);
};

/// Windows' culture name of a language id ("de-CH" for 2055); empty when it has none.
std::string LCIDToLocaleName(int aLCID);

/// The display text of a shortcut: low byte the virtual key, $2000 Shift, $4000 Ctrl, $8000
/// Alt, with the key names and prefixes of the applied row; empty for a key without a name.
std::string ShortCutToText(std::uint16_t aShortCut);

}  // namespace anchor::ui
