#include "app/forms/layout_look_and_feel.h"

#include <QLayout>
#include <QWidget>

namespace app {

namespace {
// Space between items where a look does not set its own.
constexpr int kDefaultItemOffset = 2;
}  // namespace

const TLayoutLookAndFeel& lfAnchorMainForm() {
  static const TLayoutLookAndFeel look{0, 0, false, QColor()};
  return look;
}

const TLayoutLookAndFeel& lfAnchorInputForm() {
  static const TLayoutLookAndFeel look{5, kDefaultItemOffset, true, QColor(Qt::white)};
  return look;
}

const TLayoutLookAndFeel& lfAnchorInputFormSmallItemOffset() {
  static const TLayoutLookAndFeel look{5, 1, true, QColor(Qt::white)};
  return look;
}

void ApplyLookAndFeel(const TLayoutLookAndFeel& aLookAndFeel, QWidget* aLayoutControl, QLayout* aRootGroup) {
  if (aRootGroup) {
    const int m = aLookAndFeel.RootOffset;
    aRootGroup->setContentsMargins(m, m, m, m);
    aRootGroup->setSpacing(aLookAndFeel.ItemOffset);
  }
  if (aLayoutControl) {
    // The groups of the form read these when they are drawn.
    aLayoutControl->setProperty("groupCaptionBold", aLookAndFeel.GroupCaptionBold);
    aLayoutControl->setProperty("groupColor", aLookAndFeel.GroupColor);
  }
}

}  // namespace app
