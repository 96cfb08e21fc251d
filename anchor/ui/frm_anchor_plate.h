#pragma once
// TfrmAnchorPlate: whether the design case has an anchor plate, its shape, size and thickness,
// and (TR 029 / EN 1992-4) the stand-off installation. Removing the plate also resets what
// only a plate can carry: the anchor group becomes one anchor at the origin, the eccentricity
// and the moments go to 0. A size typed beyond its limits is refused: the field keeps the typed
// text, the case its value, and the panel names the field until it holds a value in range.

#include <memory>

#include "anchor/ui/page_findings.h"
#include "app/forms/custom_anchor_editors.h"
#include "app/forms/frm_custom.h"

class QGroupBox;
class QLabel;

namespace anchor::graphics {
class TFormelEditor;
}

namespace anchor::ui {

class TAnchorPlateEditors : public TLimitHintEditors {
  Q_OBJECT
 public:
  using TLimitHintEditors::TLimitHintEditors;
  /// The kinds of stand-off the list offers.
  void FillStandOffTypes(app::TcxComboBox* aComboBox);
};

class TfrmAnchorPlate : public app::TfrmCustom, public IPageFindings {
  Q_OBJECT
 public:
  explicit TfrmAnchorPlate(QWidget* aOwner = nullptr);
  ~TfrmAnchorPlate() override;

  void Init() override;
  void InitEditors() override;
  void NotifyChange(int aLastChangedItem) override;
  void LoadResStrings() override;
  void UpdateVisibilities() override;
  /// One error per size whose stored value lies beyond its limits, naming the field, as the
  /// geometry page has them.
  void AddPlausibilities(calc::TDuebelPlausibilityList& aList) const override;

  TAnchorPlateEditors* FEditors() const { return FEditorsObject.get(); }
  /// A row (layout item) by its name.
  QWidget* Row(const char* aName) const;

  QGroupBox* lgDimensions = nullptr;
  QGroupBox* lgStandOff = nullptr;
  app::TcxCheckBox* chkVisible = nullptr;
  QLabel* liShapeTypeLabel = nullptr;
  app::TcxImageComboBox* cmbShapeType = nullptr;
  QLabel* liWidth1 = nullptr;
  graphics::TFormelEditor* feY = nullptr;
  app::TcxCurrencyEdit* edtWidth = nullptr;
  QLabel* liLength1 = nullptr;
  graphics::TFormelEditor* feZ = nullptr;
  app::TcxCurrencyEdit* edtLength = nullptr;
  QLabel* liDiameterLabel = nullptr;
  app::TcxCurrencyEdit* edtDiameter = nullptr;
  QLabel* liThickness1 = nullptr;
  app::TcxCurrencyEdit* edtThickness = nullptr;
  QLabel* li_lblStandOffType = nullptr;
  app::TcxComboBox* cmbStandOffType = nullptr;
  QLabel* li_lblStandOffDistance = nullptr;
  app::TcxCurrencyEdit* edtStandOffDistance = nullptr;
  QLabel* li_lblStandOffRestraint = nullptr;
  app::TcxCurrencyEdit* edtStandOffRestraint = nullptr;

 private:
  std::unique_ptr<TAnchorPlateEditors> FEditorsObject;
};

}  // namespace anchor::ui
