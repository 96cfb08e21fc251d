#pragma once
// The layout of the input pages: captioned groups of rows on the page's root group; a row
// shows its caption (a label, a formula or both) on the left and its editor right-aligned,
// and it is the widget that shows or hides as a whole.

#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QWidget;

namespace anchor::graphics {
class TFormelEditor;
}
namespace app {
class TCustomAnchorEditors;
class TfrmCustom;
}

namespace anchor::ui {

QGroupBox* AddInputGroup(app::TfrmCustom& aForm, const char* aName);
/// A row named aName of aGroup; aEditor may be nullptr (a row of a caption only).
QWidget* AddInputRow(QGroupBox* aGroup, const char* aName, std::initializer_list<QWidget*> aCaptions,
                     QWidget* aEditor);
QLabel* NewCaption(const char* aName, bool aBold = false);
/// A formula caption of a row ("{N}_{d}", "y"): Tahoma, left-aligned, sized to the formula,
/// scripts at 0.99.
graphics::TFormelEditor* NewFormula(const char* aName, const char* aFormula = "");
/// The items of a fixed list, each text with its value as the item's data; no handler runs.
void FillValueList(QComboBox* aComboBox, const std::vector<std::pair<QString, int>>& aItems);
/// Binds a list filled by FillValueList to a value of the case: the item of the stored value
/// is selected (none when no item offers it), and a selected item other than the stored
/// value is written.
void BindValueList(app::TCustomAnchorEditors& aEditors, QComboBox* aComboBox, int aTag,
                   std::function<int()> aModelValue, std::function<void(int)> aSetModelValue);
/// The background of the input pages (15000803).
void SetInputPageColor(QWidget& aPage);
/// The page's groups stay at the top.
void EndInputGroups(app::TfrmCustom& aForm);

}  // namespace anchor::ui
