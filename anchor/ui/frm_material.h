#pragma once
// The material page: concrete strength and zone, the reinforcement options, the temperature
// range of the anchorage, inspection, installation condition and direction of the current
// design case. Every editor carries its id as tag; an edit that changes the case marks the
// project modified, which queues the id.
//
// The temperature grid marks the range that the calculation takes for the stored temperatures
// (the narrowest that covers both). Loading never writes the case: stored temperatures that no
// offered range covers stay as they are, and the panel says so.

#include <QPointer>
#include <QSortFilterProxyModel>

#include <memory>
#include <string>
#include <vector>

#include "anchor/ui/page_layout.h"
#include "app/forms/custom_anchor_editors.h"
#include "app/forms/frm_custom.h"
#include "core/units/quantity_values.h"

class QStandardItemModel;
class QTableView;

namespace anchor::ui {


/// One selectable pair of maximum temperatures.
class TTemperatureRange {
 public:
  core::TTemperatureValue& MaxShortTermTemperature() { return FMaxShortTermTemperature; }
  const core::TTemperatureValue& MaxShortTermTemperature() const { return FMaxShortTermTemperature; }
  core::TTemperatureValue& MaxLongTermTemperature() { return FMaxLongTermTemperature; }
  const core::TTemperatureValue& MaxLongTermTemperature() const { return FMaxLongTermTemperature; }

 private:
  core::TTemperatureValue FMaxShortTermTemperature;
  core::TTemperatureValue FMaxLongTermTemperature;
};

/// Ascending by short-term, then long-term maximum, read in the display unit.
class TTemperatureRangeComparer {
 public:
  /// -1, 0 or 1; equal within the standard tolerance.
  int Compare(const TTemperatureRange& aLeft, const TTemperatureRange& aRight) const;
};

class TTemperatureRangeList {
 public:
  explicit TTemperatureRangeList(TTemperatureRangeComparer aComparer = {}) : FComparer(aComparer) {}

  /// Values in the display unit of temperature; nullptr and nothing added for a pair held.
  TTemperatureRange* AddTemperatureRange(double aShortTerm, double aLongTerm);
  /// Whether a range holds exactly this pair (display unit).
  bool HasTemperatureRange(double aShortTerm, double aLongTerm) const;
  /// The range the calculation chooses for these service temperatures (display unit): the
  /// narrowest that covers both (model::SelectTemperatureRange); nullptr when none does.
  TTemperatureRange* RangeFor(double aShortTerm, double aLongTerm) const;
  void Sort();
  void Clear() { FItems.clear(); }
  std::size_t Count() const { return FItems.size(); }
  TTemperatureRange* operator[](std::size_t aIndex) const { return FItems[aIndex].get(); }

 private:
  TTemperatureRangeComparer FComparer;
  std::vector<std::unique_ptr<TTemperatureRange>> FItems;
};

class TfrmMaterial;

/// The binder of the material page; replaceable through the class registry.
class TMaterialEditors : public app::TCustomAnchorEditors {
  Q_OBJECT
 public:
  TMaterialEditors();

  virtual void InitCompressiveStrength(app::TcxComboBox* aComboBox, int aTag);
  virtual void InitCracked(app::TcxComboBox* aComboBox, int aTag);
  virtual void InitInspection(app::TcxComboBox* aComboBox, int aTag);
  virtual void InitInstallationCondition(app::TcxComboBox* aComboBox, int aTag);
  virtual void InitInstallDirection(app::TcxComboBox* aComboBox, int aTag);
  virtual void InitConcreteReinforcement(app::TcxComboBox* aComboBox, int aTag);
  virtual void InitEdgeReinforcement(app::TcxComboBox* aComboBox, int aTag);
  app::TcxCheckBoxProxy InitCxCheckBox(app::TcxCheckBoxProxy aProxy, int aTag) override;

  void cxComboBoxPropertiesChange(QObject* aSender) override;
  void cxCheckBoxClick(QObject* aSender) override;

 private:
  // Clears and fills the list inside one update, then selects the case's value silently.
  void FillList(app::TcxComboBox* aComboBox, int aTag, const std::vector<std::pair<QString, int>>& aItems,
                int aValue);
  // The case's value of a list or check box of the page.
  int ListValue(int aTag) const;
  bool CheckValue(int aTag) const;
  // A zone picked again reports through activated only.
  QPointer<app::TcxComboBox> FZone;
  bool FZoneChangeSeen = false;
  QMetaObject::Connection FZoneActivated;
};

/// Sorting of the temperature grid: natural order of the cell texts.
class TNaturalSortProxy : public QSortFilterProxyModel {
  Q_OBJECT
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

 protected:
  bool lessThan(const QModelIndex& aLeft, const QModelIndex& aRight) const override;
};

class TfrmMaterial : public app::TfrmCustom, public IPageFindings {
  Q_OBJECT
 public:
  explicit TfrmMaterial(QWidget* aOwner = nullptr);
  ~TfrmMaterial() override;

  void Init() override;
  void InitEditors() override;
  void NotifyChange(int aLastChangedItem) override;
  void LoadResStrings() override;
  void UpdateVisibilities() override;
  /// An error for a stored temperature below absolute zero or no number (while ranges are
  /// offered), a warning when no offered range covers the stored temperatures.
  void AddPlausibilities(calc::TDuebelPlausibilityList& aList) const override;
  /// Whether both stored temperatures lie within their rows' limits.
  bool StoredTemperaturesAreTemperatures() const;
  /// The warning a load adds when no offered range covers the stored temperatures (older files
  /// may hold such a pair): the keys, why, and the place in the file of the current case, in
  /// the form of the reader's warnings; empty when a range covers them or one is no temperature.
  std::string UnofferedTemperaturesLoadWarning(bool aOldFormat) const;

  void FillTemperatureRanges();
  void InitTemperatureRangeGrid();
  /// The range of the focused grid record; nullptr when none is focused.
  TTemperatureRange* GetSelectedTemperatureRange() const;
  void UpdateTemperatureRangeText();
  /// The user focused a record: the case takes its temperatures.
  void gtvTemperatureRangeFocusedRecordChanged();

  TMaterialEditors& Editors() const { return *FEditors; }
  const TTemperatureRangeList& TemperatureRanges() const { return FTemperatureRangeList; }
  /// Whether an offered range covered the stored temperatures at the last fill.
  bool TemperatureRangeMatched() const { return FTemperatureMatched; }

  // Members of the form description.
  TPageGroup* lgConcrete = nullptr;
  TPageGroup* lgReinforcement = nullptr;
  TPageGroup* lgConditions = nullptr;
  QWidget *lgCompressiveStrength = nullptr, *lgZone = nullptr;
  QWidget *liReinforcementTension = nullptr, *liReinforcementShear = nullptr,
          *liReinforcementShearStirrups = nullptr, *lgConcreteReinforcement = nullptr,
          *lgEdgeReinforcement = nullptr, *liReinforcementSplitting = nullptr,
          *liNotEvaluateConcreteBreakoutTension = nullptr, *liNotEvaluateConcreteBreakoutShear = nullptr;
  QWidget *lgTemperatureRange = nullptr, *lgInspection = nullptr, *lgInstallationCondition = nullptr,
          *lgInstallDirection = nullptr, *liHint = nullptr;
  QLabel *liCompressiveStrength1 = nullptr, *liZone1 = nullptr, *liConcreteReinforcement1 = nullptr,
         *liEdgeReinforcement1 = nullptr, *liTemperatureRange1 = nullptr, *liInspection1 = nullptr,
         *liInstallationCondition1 = nullptr, *liInstallDirection1 = nullptr, *lblHint = nullptr;
  app::TcxComboBox *cbCompressiveStrength = nullptr, *cbZone = nullptr, *cbInspection = nullptr,
                   *cbInstallationCondition = nullptr, *cbInstallDirection = nullptr,
                   *cbConcreteReinforcement = nullptr, *cbEdgeReinforcement = nullptr;
  app::TcxCheckBox *chkReinforcementTension = nullptr, *chkReinforcementShear = nullptr,
                   *chkReinforcementShearStirrups = nullptr, *chkReinforcementSplitting = nullptr,
                   *chkNotEvaluateConcreteBreakoutTension = nullptr, *chkNotEvaluateConcreteBreakoutShear = nullptr;
  TPopupEdit* edtTemperatureRange = nullptr;
  QTableView* grdTemperatureRange = nullptr;

 private:
  std::unique_ptr<TMaterialEditors> FEditors;
  TTemperatureRangeList FTemperatureRangeList;
  // The panel's warning when no offered range covers the stored temperatures; empty otherwise.
  std::string UnofferedTemperaturesText() const;

  QStandardItemModel* FTemperatureModel = nullptr;
  TNaturalSortProxy* FTemperatureSort = nullptr;
  bool FTemperatureMatched = true;
};

}  // namespace anchor::ui
