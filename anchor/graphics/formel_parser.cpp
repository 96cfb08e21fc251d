/*
 * Walks the formula text once as a small state machine: ReadPrefix collects the text before the
 * first brace, ReadGroup an operand and ReadOperator the text between groups. Each step returns
 * the one to run next, and Start loops until Ende; fPosition and fBracesOpened carry the state
 * from step to step.
 */
#include "anchor/graphics/formel_parser.h"

namespace anchor::graphics {

namespace {

bool IsBrace(QChar aChar) { return aChar == u'{' || aChar == u'}'; }

}  // namespace

void TFormelParser::Start(const QString& aFormel, const QStringList* aTags) {
  fFormel = aFormel;
  fTags = aTags;
  fTemp.clear();
  fLeft.clear();
  fRight.clear();
  fOperator.clear();
  fPosition = 0;
  fBracesOpened = 0;
  // The steps hand over to each other once per character; a loop keeps long texts off the stack.
  TSchritt schritt = TSchritt::ReadPrefix;
  while (schritt != TSchritt::Ende) {
    switch (schritt) {
      case TSchritt::ReadPrefix: schritt = ReadPrefix(); break;
      case TSchritt::ReadGroup: schritt = ReadGroup(); break;
      case TSchritt::ReadOperator: schritt = ReadOperator(); break;
      case TSchritt::Ende: break;
    }
  }
  // Plain text such as "abc" never sets an operator, so the whole text becomes the operator and
  // both operands stay empty.
  if (fOperator.isEmpty()) fOperator = fFormel;
}

bool TFormelParser::HasPrefix() const { return !fFormel.startsWith(u'{'); }

bool TFormelParser::IsTag(const QString& aName) const {
  return fTags && fTags->contains(aName, Qt::CaseInsensitive);
}

TFormelParser::TSchritt TFormelParser::ReadPrefix() {
  if (++fPosition > fFormel.size()) return TSchritt::Ende;
  const QChar c = fFormel[fPosition - 1];
  if (c == u'{') {
    ++fBracesOpened;
    return TSchritt::ReadGroup;
  }
  if (c == u'}') return TSchritt::Ende;
  fTemp += c;
  return TSchritt::ReadPrefix;
}

TFormelParser::TSchritt TFormelParser::ReadGroup() {
  if (++fPosition > fFormel.size()) return TSchritt::Ende;
  const QChar c = fFormel[fPosition - 1];
  const bool prefix = HasPrefix();
  if (prefix) {
    // An unlisted name ends the walk with the operator still empty, so Start falls back to the
    // whole text.
    if (!IsTag(fTemp)) return TSchritt::Ende;
    fOperator = fTemp;
  }
  if (c == u'{') ++fBracesOpened;
  if (c == u'}') --fBracesOpened;
  // The last character never joins an operand.
  if (fPosition >= fFormel.size()) return TSchritt::Ende;
  // Only the brace that closes the group ends it. Inner braces stay in the operand:
  // "sqrt{{a}+{b}}" has the left text "{a}+{b}".
  if (fBracesOpened == 0) return TSchritt::ReadOperator;
  if (fOperator.isEmpty() || prefix)
    fLeft += c;
  else
    fRight += c;
  return TSchritt::ReadGroup;
}

TFormelParser::TSchritt TFormelParser::ReadOperator() {
  if (++fPosition > fFormel.size()) return TSchritt::Ende;
  const QChar c = fFormel[fPosition - 1];
  const QChar previous = fFormel[fPosition - 2];
  if (!IsBrace(c)) {
    fOperator += c;
    return TSchritt::ReadOperator;
  }
  // An operator must stand between the groups, so "{a}{b}" stops here and is treated as plain
  // text.
  if (c == u'{' && !IsBrace(previous)) {
    ++fBracesOpened;
    return TSchritt::ReadGroup;
  }
  return TSchritt::Ende;
}

}  // namespace anchor::graphics
