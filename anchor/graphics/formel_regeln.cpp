/*
 * Maps an operator text to its layout rule and turns the layout's fractional lengths into
 * integers. FindeRegel searches kRegeln from the top and returns the first entry that fits; a text
 * without an entry yields Keine, for which the node is measured as its operator text. Trunc and
 * Nearest give a defined result for NaN and for values outside the range of int.
 */
#include "anchor/graphics/formel_regeln.h"

#include <array>
#include <cmath>
#include <limits>

namespace anchor::graphics {

namespace {

// One row of the rule table. BrauchtRechts makes the measuring reject the rule when the right
// operand is absent. A null Symbol is filled in from the operator itself, so "/" becomes " / " and
// "slash" becomes " slash ".
struct TRegelEintrag {
  const char16_t* Operator;
  TFormelRegel Regel;
  bool BrauchtRechts;
  const char16_t* Symbol;  // nullptr: the spaced operator text
  bool UeberDrawText;
};

using R = TFormelRegel;

// "+" and "-" appear here as infix rules; the signs are chosen below.
constexpr std::array<TRegelEintrag, 33> kRegeln{{
    {u"+", R::Plus, true, u" + ", false},
    {u"-", R::Minus, true, u" - ", false},
    {u"<", R::KleinerAls, true, u" < ", false},
    {u">", R::GroesserAls, true, u" > ", false},
    {u"<=", R::KleinerGleich, true, u" \u2264 ", false},
    {u">=", R::GroesserGleich, true, u" \u2265 ", false},
    {u".", R::MalPunkt, true, u" \u00B7 ", false},
    {u"=", R::Istgleich, true, u" = ", true},
    {u"<>", R::Ungleich, true, u" <> ", true},
    {u"*", R::Mal, true, u" * ", true},
    {u"/", R::Slash, true, nullptr, true},
    {u"slash", R::Slash, true, nullptr, true},
    {u",", R::Komma, true, u", ", true},
    {u";", R::Semikolon, true, u"; ", true},
    {u"+-", R::Vorzeichen_PlusMinus, false, u"\u00B1", false},
    {u"-+", R::Vorzeichen_PlusMinus, false, u"\u00B1", false},
    {u"(", R::RundeKlammer_Auf, false, u"", false},
    {u"abs", R::Betrag, false, u"", false},
    {u"Min(", R::Min_, false, u"", false},
    {u"Max(", R::Max_, false, u"", false},
    {u"[", R::EckigeKlamme_Auf, false, u"", false},
    {u"sum", R::Summe, false, u"", false},
    {u"parallel", R::Parallel, true, u"\u2225", false},
    {u"ortho", R::Senkrecht, true, u"\u22A5", false},
    {u"add", R::Add, true, u"", false},
    {u"binom", R::Binom, true, u"", false},
    {u"over", R::Bruchstrich, true, u"", false},
    {u"^", R::Hochgestellt, true, u"", false},
    {u"_", R::Tiefgestellt, true, u"", false},
    {u"sqrt", R::Wurzel, false, u"", false},
    {u"nroot", R::nWurzel, true, u"", false},
    {u"+", R::Vorzeichen_Plus, false, u"+", false},
    {u"-", R::Vorzeichen_Minus, false, u"-", false},
}};

}  // namespace

TFormelRegelInfo FindeRegel(const QString& aOperator, bool aHatRechts) {
  const bool vorzeichen = !aHatRechts && (aOperator == u"+" || aOperator == u"-");
  for (const TRegelEintrag& eintrag : kRegeln) {
    if (aOperator != QStringView(eintrag.Operator)) continue;
    const bool istVorzeichen = eintrag.Regel == R::Vorzeichen_Plus || eintrag.Regel == R::Vorzeichen_Minus;
    // "+" and "-" each have two rows, and this skips the one of the wrong kind. For "-" without a
    // right operand the Minus row is passed over and the search goes on to Vorzeichen_Minus.
    if ((aOperator == u"+" || aOperator == u"-") && istVorzeichen != vorzeichen) continue;
    TFormelRegelInfo info;
    info.Regel = eintrag.Regel;
    info.BrauchtRechts = eintrag.BrauchtRechts;
    info.Symbol = eintrag.Symbol ? QString::fromUtf16(eintrag.Symbol) : SpacedOperator(aOperator);
    info.UeberDrawText = eintrag.UeberDrawText;
    // Both flags are range tests on the enumerators, so a rule inserted into TFormelRegel joins a
    // family by its position.
    info.InfixFamilie = eintrag.Regel >= R::Plus && eintrag.Regel <= R::Semikolon;
    info.Vorzeichen = eintrag.Regel >= R::Vorzeichen_Plus && eintrag.Regel <= R::Vorzeichen_PlusMinus;
    return info;
  }
  return {};
}

QString SpacedOperator(const QString& aOperator) { return u' ' + aOperator + u' '; }

// Drops the fraction toward zero, so 2.9 gives 2 and -2.9 gives -2. The limits are checked first
// because casting a double outside the int range is undefined.
int Trunc(double aValue) {
  if (std::isnan(aValue)) return 0;
  constexpr double kMax = std::numeric_limits<int>::max();
  constexpr double kMin = std::numeric_limits<int>::min();
  if (aValue >= kMax) return std::numeric_limits<int>::max();
  if (aValue <= kMin) return std::numeric_limits<int>::min();
  return static_cast<int>(aValue);
}

// In the default rounding mode 2.5 gives 2 and 3.5 gives 4. The range and NaN checks are left to
// Trunc.
int Nearest(double aValue) { return Trunc(std::nearbyint(aValue)); }

}  // namespace anchor::graphics
