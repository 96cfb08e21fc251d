#pragma once
// The looks of the forms' layouts: the offsets around and between the layout items and how
// group captions are drawn. The program has three, shared by all forms.

#include <QColor>

class QLayout;
class QWidget;

namespace app {

struct TLayoutLookAndFeel {
  /// Margin of the root group.
  int RootOffset = 0;
  /// Space between the items.
  int ItemOffset = 0;
  bool GroupCaptionBold = false;
  /// Background of the groups; invalid: the parent's.
  QColor GroupColor;
};

/// The main window: every offset 0.
const TLayoutLookAndFeel& lfAnchorMainForm();
/// The input forms: root offsets 5, bold group captions on white groups.
const TLayoutLookAndFeel& lfAnchorInputForm();
/// As the input forms with item offset 1.
const TLayoutLookAndFeel& lfAnchorInputFormSmallItemOffset();

/// Gives aLayoutControl (the client-filling layout control) and its root group aRootGroup the
/// look.
void ApplyLookAndFeel(const TLayoutLookAndFeel& aLookAndFeel, QWidget* aLayoutControl, QLayout* aRootGroup);

}  // namespace app
