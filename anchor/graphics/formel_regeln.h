#pragma once
// The operator texts that have a measuring and drawing rule, shared by the layout and the
// drawing so that both always pick the same rule.

#include <QString>

namespace anchor::graphics {

enum class TFormelRegel {
  Keine,  // no rule: the node is its operator text
  // The infix family: left, a symbol text, right.
  Plus,
  Minus,
  KleinerAls,
  GroesserAls,
  KleinerGleich,
  GroesserGleich,
  MalPunkt,
  Istgleich,
  Ungleich,
  Mal,
  Slash,
  Komma,
  Semikolon,
  Vorzeichen_Plus,
  Vorzeichen_Minus,
  Vorzeichen_PlusMinus,
  RundeKlammer_Auf,
  Betrag,
  Min_,
  Max_,
  EckigeKlamme_Auf,
  Summe,
  Parallel,
  Senkrecht,
  Add,
  Binom,
  Bruchstrich,
  Hochgestellt,
  Tiefgestellt,
  Wurzel,
  nWurzel,
};

struct TFormelRegelInfo {
  TFormelRegel Regel = TFormelRegel::Keine;
  // The rules of the infix family (Plus ... Semikolon) share one layout, as do the three signs.
  bool InfixFamilie = false;
  bool Vorzeichen = false;
  bool BrauchtRechts = false;  // the rule needs a right operand as well as the left one
  // Infix family: the text between the operands, and whether it is drawn through DrawText
  // (which may switch to the Greek font) instead of plainly.
  QString Symbol;
  bool UeberDrawText = false;
};

// Operator texts compare exactly. "+" and "-" are signs when there is no right operand.
TFormelRegelInfo FindeRegel(const QString& aOperator, bool aHatRechts);

// The one blank before and after the operator text.
QString SpacedOperator(const QString& aOperator);

// Symbol characters of the rules.
inline const QString kSummenzeichen = QStringLiteral("\u03A3");
inline const QString kParallelZeichen = QStringLiteral("\u2225");
inline const QString kSenkrechtZeichen = QStringLiteral("\u22A5");
inline const QString kPlusMinusZeichen = QStringLiteral("\u00B1");

// Float-to-integer conversions of the layout, safe for any factor a caller passes.
int Trunc(double aValue);
int Nearest(double aValue);  // ties to even

}  // namespace anchor::graphics
