#pragma once
// The page forms of the main window. Pages that later work fills in start here as empty forms
// under their class names; the main window only relies on the hooks of TfrmCustom and on the
// few operations below.

#include <QPointer>

#include "anchor/ui/frm_anchor_plate.h"
#include "anchor/ui/frm_geometry.h"
#include "anchor/ui/frm_graphic.h"
#include "anchor/ui/frm_loads.h"
#include "anchor/ui/frm_material.h"
#include "anchor/ui/frm_project_info.h"
#include "anchor/ui/frm_report.h"
#include "anchor/ui/frm_result.h"
#include "app/forms/frm_custom.h"

#include <vector>

class QListWidget;

namespace calc {
class TDuebelPlausibilityItem;
class TDuebelPlausibilityList;
}

namespace anchor::ui {

/// The panel under the pages: the findings of the project checks (sorted), then those of the
/// current anchor result, one red centred row each, without header, grid or selection look.
class TfrmPlausibility : public app::TfrmCustom {
  Q_OBJECT
 public:
  explicit TfrmPlausibility(QWidget* aOwner = nullptr);
  void Init() override;
  /// Puts the loaded language's texts in place of the per-anchor checks' built-in texts.
  void LoadResStrings() override;
  void UpdatePlausibilities();
  /// One row per item of aList.
  void AddPlausibilities(const calc::TDuebelPlausibilityList& aList);
  /// The item a row shows; nullptr for another row.
  const calc::TDuebelPlausibilityItem* ItemOf(int aRow) const;
  QListWidget* grdPlausibilities = nullptr;

 private:
  std::vector<const calc::TDuebelPlausibilityItem*> FItems;
};

}  // namespace anchor::ui
