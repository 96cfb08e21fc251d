#pragma once
// The settings a token tree reads: the formula, the syntax mode, the two fonts and the script
// sizes. The viewer that owns a tree, with its alignment, scaling and the derivation of the
// script sizes, sits on top of this.

#include <cstdint>
#include <string>

namespace anchor::equation {

/// A font as data: the renderer's font cascade works on these, measuring and painting map them
/// onto a real font.
struct TEquationFont {
  enum TStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
  std::string Name = "Times New Roman";
  std::int32_t Size = 10;  // points; the default height of -13 pixels at 96 dpi
  std::uint8_t Style = 0;  // TStyle bits
  std::uint32_t Color = 0;  // 0xRRGGBB

  bool operator==(const TEquationFont&) const = default;
};

/// Multiply, then divide to the nearest integer (halves away from zero); a zero divisor keeps
/// the value.
std::int32_t MulDiv(std::int32_t aValue, std::int32_t aNumerator, std::int32_t aDenominator);

/// The default font of both font settings: Times New Roman, 10 points (height -13 pixels at
/// 96 dpi), no style.
struct Defaults {
  static TEquationFont GetDefaultSymbolFont() { return TEquationFont{}; }
  /// True for null or a font equal to the default in every stored property.
  static bool IsDefaultFont(const TEquationFont* aFont);
};

enum class TAlignmentHorizontal { taLeftJustify, taRightJustify, taCenter };
enum class TAlignmentVertical { taAlignTop, taAlignBottom, taVerticalCenter };

enum class TSettingProperty { spUnknown, spFormula, spStrictSyntax, spFont };
using TSettingProperties = std::uint8_t;  // bit mask over the ordinals of TSettingProperty

constexpr TSettingProperties SettingBit(TSettingProperty aProperty) {
  return TSettingProperties(1u << static_cast<unsigned>(aProperty));
}

class ISettingsObserver {
 public:
  virtual void NotifySettingsChanged(TSettingProperties aChangedProperties) = 0;

 protected:
  ~ISettingsObserver() = default;
};

class TEquationSettings {
 public:
  TEquationSettings() = default;
  TEquationSettings(const TEquationSettings&) = delete;
  TEquationSettings& operator=(const TEquationSettings&) = delete;

  /// Copies every value (not the observer), then notifies [spUnknown, spFormula, spStrictSyntax].
  void Assign(const TEquationSettings& aSource);
  void AssignTo(TEquationSettings& aTarget) const { aTarget.Assign(*this); }

  const std::string& Formula() const { return FFormula; }
  /// Stores the text with no-break spaces as spaces and, outside "\text{...}" blocks, "²" and
  /// "³" as "^2" and "^3" (a unit in a text block keeps its superscript digit).
  void SetFormula(std::string aFormula);
  TAlignmentHorizontal AlignmentHorizontal() const { return FAlignmentHorizontal; }
  void SetAlignmentHorizontal(TAlignmentHorizontal aValue);
  TAlignmentVertical AlignmentVertical() const { return FAlignmentVertical; }
  void SetAlignmentVertical(TAlignmentVertical aValue);
  double ScaleFactor() const { return FScaleFactor; }
  void SetScaleFactor(double aValue);
  bool StrictSyntax() const { return FStrictSyntax; }
  void SetStrictSyntax(bool aValue);
  std::int32_t ScriptSize() const { return FScriptSize; }
  void SetScriptSize(std::int32_t aValue);
  std::int32_t ScriptScriptSize() const { return FScriptScriptSize; }
  void SetScriptScriptSize(std::int32_t aValue);
  bool ShowDebugRect() const { return FShowDebugRect; }
  void SetShowDebugRect(bool aValue);
  const TEquationFont& SymbolFont() const { return FSymbolFont; }
  void SetSymbolFont(const TEquationFont& aFont);
  const TEquationFont& TextFont() const { return FTextFont; }
  void SetTextFont(const TEquationFont& aFont);
  /// A later change of a font's data (as opposed to an assignment): notifies [spFont], and
  /// only when the record really differs.
  void ChangeSymbolFont(const TEquationFont& aFont);
  void ChangeTextFont(const TEquationFont& aFont);
  /// Whether a stored form writes the font (only when it is not the default).
  bool IsSymbolFontStored() const { return !Defaults::IsDefaultFont(&FSymbolFont); }
  bool IsTextFontStored() const { return !Defaults::IsDefaultFont(&FTextFont); }

  ISettingsObserver* Observer() const { return FObserver; }
  void SetObserver(ISettingsObserver* aObserver) { FObserver = aObserver; }

 private:
  void Notify(TSettingProperties aChanged);
  void ChangeFont(TEquationFont& aOwn, const TEquationFont& aFont);

  std::string FFormula;
  bool FStrictSyntax = false;
  TAlignmentHorizontal FAlignmentHorizontal = TAlignmentHorizontal::taLeftJustify;
  TAlignmentVertical FAlignmentVertical = TAlignmentVertical::taAlignTop;
  double FScaleFactor = 1.0;
  std::int32_t FScriptSize = 0;        // 0: derived by the viewer
  std::int32_t FScriptScriptSize = 0;  // 0: derived by the viewer
  bool FShowDebugRect = false;
  TEquationFont FSymbolFont;
  TEquationFont FTextFont;
  ISettingsObserver* FObserver = nullptr;  // not owned
};

}  // namespace anchor::equation
