#pragma once
// TfrmLoads: the design loads of the design case (one force, two shears, three moments), the
// ACI 318 load combination and load conditions, and the seismic options of both design
// methods. Rows of load components that cannot act on the anchor layout are hidden; their
// stored values stay.
//
// A load typed beyond the limit is refused: the field keeps the typed text, the case its load,
// and the panel holds an error until the field holds a value in range: the calculation must
// not run on another load than the one the user typed.

#include <QString>

#include <map>

#include "app/forms/custom_anchor_editors.h"
#include "app/forms/frm_custom.h"

class QGroupBox;
class QLabel;

namespace anchor::graphics {
class TFormelEditor;
}
namespace calc {
class TDuebelPlausibilityList;
}

namespace anchor::ui {

class TLoadsEditors : public app::TPageValueEditors {
  Q_OBJECT
 public:
  TLoadsEditors();

  // The items the lists offer.
  void FillLoadFactors(app::TcxComboBox* aComboBox);
  void FillSeismicCategories(app::TcxComboBox* aComboBox);
  void FillSeismicDesignOptions(app::TcxComboBox* aComboBox);
  void FillSeismicConditions(app::TcxComboBox* aComboBox);
};

class TfrmLoads : public app::TfrmCustom {
  Q_OBJECT
 public:
  explicit TfrmLoads(QWidget* aOwner = nullptr);
  ~TfrmLoads() override;

  void Init() override;
  void InitEditors() override;
  void NotifyChange(int aLastChangedItem) override;
  void LoadResStrings() override;
  void UpdateVisibilities() override;

  /// Adds an error per shown value whose stored value lies beyond its limits.
  void AddPlausibilities(calc::TDuebelPlausibilityList& aList) const;

  TLoadsEditors* FEditors() const { return FEditorsObject.get(); }

  QGroupBox* lgLoad = nullptr;
  QGroupBox* lgLoadCombination = nullptr;
  QGroupBox* lgSeismic = nullptr;
  QLabel* lblTensionHeadline = nullptr;
  QLabel* lblShearHeadline = nullptr;
  QLabel* lblMomentsHeadline = nullptr;
  QLabel* lblTensionLoadConditionsHeadline = nullptr;
  QLabel* lblShearLoadConditionsHeadline = nullptr;
  graphics::TFormelEditor* feNu = nullptr;
  graphics::TFormelEditor* feVuy = nullptr;
  graphics::TFormelEditor* feVuz = nullptr;
  graphics::TFormelEditor* feMux = nullptr;
  graphics::TFormelEditor* feMuy = nullptr;
  graphics::TFormelEditor* feMuz = nullptr;
  app::TcxCurrencyEdit* edtNu = nullptr;
  app::TcxCurrencyEdit* edtVuy = nullptr;
  app::TcxCurrencyEdit* edtVuz = nullptr;
  app::TcxCurrencyEdit* edtMux = nullptr;
  app::TcxCurrencyEdit* edtMuy = nullptr;
  app::TcxCurrencyEdit* edtMuz = nullptr;
  app::TcxCheckBox* chkSustainedTension = nullptr;
  app::TcxCheckBox* chkBuiltUpGroutPads = nullptr;
  app::TcxComboBox* cbLoadFactor = nullptr;
  app::TcxCheckBox* chkSeismicCategoryCDEF = nullptr;
  app::TcxCheckBox* chkIsSeismicEU = nullptr;
  QLabel* liSeismicCategory1 = nullptr;
  app::TcxComboBox* cbSeismicCategory = nullptr;
  app::TcxCheckBox* chkLoadLessThan20Percent = nullptr;
  QLabel* liSeismicDesignOptions1 = nullptr;
  app::TcxComboBox* cbSeismicDesignOptions = nullptr;
  QLabel* liSeismicCondition1 = nullptr;
  app::TcxComboBox* cbSeismicCondition = nullptr;
  QLabel* liSeismicDisplacementLimitTension1 = nullptr;
  app::TcxCurrencyEdit* edtSeismicDisplacementLimitTension = nullptr;
  QLabel* liSeismicDisplacementLimitShear1 = nullptr;
  app::TcxCurrencyEdit* edtSeismicDisplacementLimitShear = nullptr;

  /// A row (layout item) by its name: "lgNu", "liMomentsHeadline", "lgSeismicCondition", ...
  QWidget* Row(const char* aName) const;

 private:
  friend class TLoadsEditors;

  std::unique_ptr<TLoadsEditors> FEditorsObject;
};

}  // namespace anchor::ui
