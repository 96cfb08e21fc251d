// The file types of the file dialogs: the kept Windows form turned into Qt's.

#include "app/forms/file_dialog_filter.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(FileDialogFilter, TheWindowsFormBecomesQtsForm) {
  struct Case {
    const char* Kept;
    const char* Shown;
  } cases[] = {
      // The project dialogs' text: every pair, and "*.*" matching every file.
      {"Velk - Anchors|*.tqp|All files|*.*", "Velk - Anchors (*.tqp);;All files (*)"},
      {"PDF|*.pdf", "PDF (*.pdf)"},
      // Several patterns of one type, separated by spaces; blanks and doubles go.
      {"Projects|*.tqp;*.anp", "Projects (*.tqp *.anp)"},
      {"Projects| *.tqp ; ;*.anp;*.tqp", "Projects (*.tqp *.anp)"},
      {"Any| *.* ;*.tqp", "Any (* *.tqp)"},
      // A type without patterns matches every file; one without a description keeps its patterns.
      {"Everything|", "Everything (*)"},
      {"|*.tqp", "(*.tqp)"},
      // An odd number of parts: the last description has no patterns and is dropped.
      {"Projects|*.tqp|All files", "Projects (*.tqp)"},
      {"Projects|*.tqp|", "Projects (*.tqp)"},
      // Nothing to convert: empty, or already in Qt's form.
      {"", ""},
      {"PDF (*.pdf)", "PDF (*.pdf)"},
      {"PDF (*.pdf);;All files (*)", "PDF (*.pdf);;All files (*)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Kept);
    EXPECT_EQ(QtNameFilter(QString::fromUtf8(c.Kept)).toStdString(), c.Shown);
  }
}

}  // namespace
}  // namespace app
