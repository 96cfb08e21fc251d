#pragma once
// Splits the text of one formula node into operator, left and right operand text.
//
// The brace language: a text without "{" is plain text; "{left}op{right}" applies an infix
// operator; "name{argument}" applies a prefix operator whose name is in the tag list. Malformed
// text never fails: it degrades to plain text or to fewer operands.

#include <QString>
#include <QStringList>

namespace anchor::graphics {

class TFormelParser {
 public:
  // Parses aFormel completely; aTags (the accepted prefix names) stays owned by the caller.
  void Start(const QString& aFormel, const QStringList* aTags);

  bool isLeftChildValid() const { return !fLeft.isEmpty(); }
  bool isRightChildValid() const { return !fRight.isEmpty(); }

  const QString& Operator_() const { return fOperator; }
  const QString& Left() const { return fLeft; }
  const QString& Right() const { return fRight; }

 private:
  enum class TSchritt { ReadPrefix, ReadGroup, ReadOperator, Ende };

  bool HasPrefix() const;
  bool IsTag(const QString& aName) const;
  // Each step reads the next character; past the last one the walk ends.
  TSchritt ReadPrefix();
  TSchritt ReadGroup();
  TSchritt ReadOperator();

  int fBracesOpened = 0;
  int fPosition = 0;  // 1-based index of the character being read
  QString fFormel;
  const QStringList* fTags = nullptr;
  QString fLeft;
  QString fRight;
  QString fOperator;
  QString fTemp;  // read before the first "{"
};

}  // namespace anchor::graphics
