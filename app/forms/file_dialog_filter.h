#pragma once
// The file types a file dialog offers. The program keeps them as one text in the Windows form,
// description and patterns alternating between bars ("Velk - Anchors|*.tqp|All files|*.*");
// Qt's dialogs read "Velk - Anchors (*.tqp);;All files (*)". Every file dialog of the suite
// hands its filter through QtNameFilter, so the kept texts stay as they are.

#include <QString>

namespace app {

/// The filter in Qt's form. Each description is followed by its patterns in parentheses,
/// separated by spaces where the Windows form has ';' ("*.a;*.b" gives "(*.a *.b)"); "*.*",
/// which on Windows matches every file, becomes "*", as does a description without patterns.
/// A last description without its pattern part is dropped, as the Windows dialog does; a text
/// without any bar is taken as already in Qt's form and passed unchanged; empty stays empty.
QString QtNameFilter(const QString& aWindowsFilter);

}  // namespace app
