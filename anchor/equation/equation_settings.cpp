#include "anchor/equation/equation_settings.h"

#include <string_view>

namespace anchor::equation {

void TEquationSettings::Notify(TSettingProperties aChanged) {
  if (FObserver) FObserver->NotifySettingsChanged(aChanged);
}

void TEquationSettings::Assign(const TEquationSettings& aSource) {
  if (&aSource == this) return;
  FFormula = aSource.FFormula;
  FStrictSyntax = aSource.FStrictSyntax;
  FScriptSize = aSource.FScriptSize;
  FScriptScriptSize = aSource.FScriptScriptSize;
  FShowDebugRect = aSource.FShowDebugRect;
  FSymbolFont = aSource.FSymbolFont;
  FTextFont = aSource.FTextFont;
  Notify(SettingBit(TSettingProperty::spUnknown) | SettingBit(TSettingProperty::spFormula) |
         SettingBit(TSettingProperty::spStrictSyntax));
}

namespace {

void ReplaceAll(std::string& aText, std::string_view aFrom, std::string_view aTo) {
  for (std::size_t pos = aText.find(aFrom); pos != std::string::npos; pos = aText.find(aFrom, pos + aTo.size()))
    aText.replace(pos, aFrom.size(), aTo);
}

}  // namespace

// Unit suffixes bring no-break spaces and superscript digits; the parser reads neither.
void TEquationSettings::SetFormula(std::string aFormula) {
  FFormula = std::move(aFormula);
  ReplaceAll(FFormula, "\u00A0", " ");
  ReplaceAll(FFormula, "\u00B2", "^2");
  ReplaceAll(FFormula, "\u00B3", "^3");
  Notify(SettingBit(TSettingProperty::spFormula));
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
  FSymbolFont = aFont;
  Notify(SettingBit(TSettingProperty::spUnknown));
}

void TEquationSettings::SetTextFont(const TEquationFont& aFont) {
  FTextFont = aFont;
  Notify(SettingBit(TSettingProperty::spUnknown));
}

}  // namespace anchor::equation
