/*
 * Rewrites a Windows filter text for Qt's dialogs: it splits the text at the bars, takes
 * description and patterns in pairs and joins the results with ";;".
 */
#include "app/forms/file_dialog_filter.h"

#include <QRegularExpression>
#include <QStringList>

namespace app {

namespace {

// The patterns of one pattern part, in their order, each once; "*" for none.
QStringList Patterns(const QString& aPart) {
  static const QRegularExpression separators(QStringLiteral("[;\\s]+"));
  QStringList patterns;
  for (QString pattern : aPart.split(separators, Qt::SkipEmptyParts)) {
    // Replaced before the test for duplicates, so "*.*;*" ends as a single "*".
    if (pattern == QStringLiteral("*.*")) pattern = QStringLiteral("*");
    if (!patterns.contains(pattern)) patterns << pattern;
  }
  if (patterns.isEmpty()) patterns << QStringLiteral("*");
  return patterns;
}

}  // namespace

QString QtNameFilter(const QString& aWindowsFilter) {
  if (!aWindowsFilter.contains(u'|')) return aWindowsFilter;
  const QStringList parts = aWindowsFilter.split(u'|');
  QStringList filters;
  // Stopping at i + 1 keeps parts[i + 1] in range: of three parts only the first two are used.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString description = parts[i].trimmed();
    const QString patterns = QStringLiteral("(%1)").arg(Patterns(parts[i + 1]).join(u' '));
    filters << (description.isEmpty() ? patterns : description + u' ' + patterns);
  }
  return filters.join(QStringLiteral(";;"));
}

}  // namespace app
