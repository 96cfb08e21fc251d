#pragma once
// What the input pages share: caption groups of rows, each row a caption on the left and its
// editor on the right; rows shown and hidden by the page's visibilities; a read-only edit whose
// drop-down is a popup frame of the page's own.

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <functional>
#include <vector>

#include "anchor/ui/page_findings.h"

class QFormLayout;
class QHBoxLayout;

namespace app {
class TAnchorPosition;
class TCustomEditors;
class TfrmCustom;
}
namespace calc {
class TDuebelPlausibilityList;
}

namespace anchor::ui {

/// The data module's current design case; nullptr without one.
app::TAnchorPosition* CurrentCase();
/// The input pages' look: their layout and the light grey background (15000803: red 227,
/// green 228, blue 228).
void InitInputPageLook(app::TfrmCustom& aPage);

/// A group of rows under a caption.
class TPageGroup : public QGroupBox {
  Q_OBJECT
 public:
  TPageGroup(const char* aName, QWidget* aParent);
  /// A row widget appended under the others; aIndent moves it right.
  QWidget* AddRow(QWidget* aRow, int aIndent = 0, int aSpaceAbove = 0);
  /// A named row holding aCaption on the left (vertically centred) and aEditor right-aligned.
  QWidget* AddRow(const char* aName, QWidget* aCaption, QWidget* aEditor, int aIndent = 0);
  QFormLayout* Form() const { return FForm; }

 private:
  QFormLayout* FForm;
};

/// A borderless row of widgets, the last one right-aligned.
QWidget* NewRow(const char* aName, std::initializer_list<QWidget*> aWidgets, QWidget* aParent = nullptr);
QLabel* NewCaption(const char* aName, QWidget* aParent = nullptr);
/// Shows or hides a row of a page group (with its space).
void SetRowVisible(QWidget* aRow, bool aVisible);

/// A read-only edit whose drop-down is Popup(): the popup opens below the edit on a click or
/// Alt+Down and closes on a click outside, Escape, or ClosePopup.
class TPopupEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit TPopupEdit(QWidget* aParent = nullptr);
  QFrame* Popup() const { return FPopup; }
  void DropDown();
  void ClosePopup();
  bool DroppedDown() const;

 signals:
  /// The popup is about to show.
  void InitPopup();
  /// The popup was shown (sizes are final).
  void Showed();
  void CloseUp();

 protected:
  void mousePressEvent(QMouseEvent* aEvent) override;
  void keyPressEvent(QKeyEvent* aEvent) override;
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

 private:
  QFrame* FPopup;
};

/// The caption of an editor as its row shows it: the texts of the row's labels and formulas
/// ("Edge distance left c1", "N_d"), empty when the row has none.
QString FieldCaption(const QWidget* aEditor);
/// Words what the editors of aEditors tell about a refused text (the field's hint and its
/// finding): "<field>: the entered text <text> is not a number. No calculation runs ..." or
/// "<field>: the entered value <text> lies outside the limits <limits>. No calculation runs
/// ...". aCaption names the editor of a tag where the page has names of its own; otherwise
/// the page value's caption, or else its row, names it.
void NameUnreadableFields(app::TCustomEditors& aEditors, std::function<QString(int)> aCaption = {});
/// The caption of a page value for the current case; empty for a tag that is none.
QString PageValueCaption(int aTag);
/// The name of an editor in what the user is told about it: its page value's caption, or else
/// its row's (FieldCaption).
QString EditorCaption(const QObject* aEditor);
/// One error per editor of aEditors whose typed text was no number and that shows on aPage,
/// in the words of the field's hint: such a field holds the calculation back until a number
/// is typed.
void AddUnreadableFields(const app::TCustomEditors& aEditors, const QWidget& aPage,
                         calc::TDuebelPlausibilityList& aList);

}  // namespace anchor::ui
