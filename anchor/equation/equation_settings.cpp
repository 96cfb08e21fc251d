/*
 * Stores the settings of an equation and reports changes to a single observer. Setters write the
 * value first and then notify synchronously, so the observer already reads the new state. Plain
 * setters notify even when the value is unchanged, while the font change path compares first. The
 * formula is normalised on entry, so readers get the converted text and not the exact input.
 */
#include "anchor/equation/equation_settings.h"

#include <string_view>

#include "anchor/equation/preprocessors.h"
#include "anchor/equation/regex.h"

namespace anchor::equation {

// Multiply, then divide to the nearest integer (halves away from zero); a zero divisor keeps
// the value.
std::int32_t MulDiv(std::int32_t aValue, std::int32_t aNumerator, std::int32_t aDenominator) {
  if (aDenominator == 0) return aValue;
  // Widened before multiplying: the product of two 32-bit values can reach 2^62, which fits 64
  // bits but not 32.
  const std::int64_t product = std::int64_t(aValue) * aNumerator;
  std::int64_t quotient = product / aDenominator;
  const std::int64_t remainder = product % aDenominator;
  // Integer division truncates towards zero, so a remainder of at least half the divisor moves the
  // quotient one step away from zero. For -7 * 1 / 2 the quotient is -3 and the remainder -1; 2 >=
  // 2 holds and the signs differ, giving -4.
  if (2 * (remainder < 0 ? -remainder : remainder) >= (aDenominator < 0 ? -std::int64_t(aDenominator) : aDenominator))
    quotient += ((product < 0) != (aDenominator < 0)) ? -1 : 1;
  return static_cast<std::int32_t>(quotient);
}


void TEquationSettings::Notify(TSettingProperties aChanged) {
  // Without an observer the new value is still stored, just silently.
  if (FObserver) FObserver->NotifySettingsChanged(aChanged);
}

void TEquationSettings::Assign(const TEquationSettings& aSource) {
  // Assigning an object to itself sends no notification.
  if (&aSource == this) return;
  FFormula = aSource.FFormula;
  FStrictSyntax = aSource.FStrictSyntax;
  FAlignmentHorizontal = aSource.FAlignmentHorizontal;
  FAlignmentVertical = aSource.FAlignmentVertical;
  FScaleFactor = aSource.FScaleFactor;
  FScriptSize = aSource.FScriptSize;
  FScriptScriptSize = aSource.FScriptScriptSize;
  FShowDebugRect = aSource.FShowDebugRect;
  FSymbolFont = aSource.FSymbolFont;
  FTextFont = aSource.FTextFont;
  // One notification with mask 1 | 2 | 4 = 7, sent after the last field, so the observer never
  // sees a half-copied state.
  Notify(SettingBit(TSettingProperty::spUnknown) | SettingBit(TSettingProperty::spFormula) |
         SettingBit(TSettingProperty::spStrictSyntax));
}

namespace {

void ReplaceAll(std::string& aText, std::string_view aFrom, std::string_view aTo) {
  // The search resumes behind the inserted text, so a replacement is not scanned again. aFrom must
  // not be empty, because an empty pattern matches everywhere and the loop would not end.
  for (std::size_t pos = aText.find(aFrom); pos != std::string::npos; pos = aText.find(aFrom, pos + aTo.size()))
    aText.replace(pos, aFrom.size(), aTo);
}

}  // namespace

// Unit suffixes bring no-break spaces and superscript digits; the parser reads neither.
void TEquationSettings::SetFormula(std::string aFormula) {
  FFormula = std::move(aFormula);
  // Runs on the whole formula, text blocks included, unlike the superscript digits below.
  ReplaceAll(FFormula, "\u00A0", " ");
  auto scripts = [](std::string_view aPiece) {
    std::string piece(aPiece);
    ReplaceAll(piece, "\u00B2", "^2");
    ReplaceAll(piece, "\u00B3", "^3");
    return piece;
  };
  // Text blocks can only be found in valid text; invalid text fails in the parser anyway.
  FFormula = FirstInvalidUtf8(FFormula) == std::string_view::npos ? MapOutsideTextBlocks(FFormula, scripts)
                                                                  : scripts(FFormula);
  Notify(SettingBit(TSettingProperty::spFormula));
}

void TEquationSettings::SetAlignmentHorizontal(TAlignmentHorizontal aValue) {
  FAlignmentHorizontal = aValue;
  Notify(SettingBit(TSettingProperty::spUnknown));
}

void TEquationSettings::SetAlignmentVertical(TAlignmentVertical aValue) {
  FAlignmentVertical = aValue;
  Notify(SettingBit(TSettingProperty::spUnknown));
}

void TEquationSettings::SetScaleFactor(double aValue) {
  FScaleFactor = aValue;
  Notify(SettingBit(TSettingProperty::spUnknown));
}

void TEquationSettings::ChangeFont(TEquationFont& aOwn, const TEquationFont& aFont) {
  // The comparison includes the colour, so a change of colour alone is reported, although
  // IsDefaultFont ignores it.
  if (aOwn == aFont) return;
  aOwn = aFont;
  Notify(SettingBit(TSettingProperty::spFont));
}

void TEquationSettings::ChangeSymbolFont(const TEquationFont& aFont) { ChangeFont(FSymbolFont, aFont); }
void TEquationSettings::ChangeTextFont(const TEquationFont& aFont) { ChangeFont(FTextFont, aFont); }

bool Defaults::IsDefaultFont(const TEquationFont* aFont) {
  // Null counts as the default, which also guards the dereferences below.
  if (!aFont) return true;
  const TEquationFont standard = GetDefaultSymbolFont();
  // The colour is no stored property of the default.
  return aFont->Name == standard.Name && aFont->Size == standard.Size && aFont->Style == standard.Style;
}

void TEquationSettings::SetStrictSyntax(bool aValue) {
  FStrictSyntax = aValue;
  Notify(SettingBit(TSettingProperty::spStrictSyntax));
}

void TEquationSettings::SetScriptSize(std::int32_t aValue) {
  FScriptSize = aValue;
  Notify(SettingBit(TSettingProperty::spUnknown));
}

void TEquationSettings::SetScriptScriptSize(std::int32_t aValue) {
  FScriptScriptSize = aValue;
  Notify(SettingBit(TSettingProperty::spUnknown));
}

void TEquationSettings::SetShowDebugRect(bool aValue) {
  FShowDebugRect = aValue;
  Notify(SettingBit(TSettingProperty::spUnknown));
}

void TEquationSettings::SetSymbolFont(const TEquationFont& aFont) {
  // An assignment reports spUnknown (bit 1) even for an equal font, whereas ChangeSymbolFont
  // reports spFont (bit 8).
  FSymbolFont = aFont;
  Notify(SettingBit(TSettingProperty::spUnknown));
}

void TEquationSettings::SetTextFont(const TEquationFont& aFont) {
  FTextFont = aFont;
  Notify(SettingBit(TSettingProperty::spUnknown));
}

}  // namespace anchor::equation
