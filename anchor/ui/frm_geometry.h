#pragma once
// The geometry page: the arrangement of the anchor group (picked from a gallery of pictures),
// the group's eccentricity, spacings and rotation, the four edges with their distances, the
// member thickness and the eccentricity of the connected profile. Every value change also
// queues change 11, which redraws the scene.
//
// A typed length outside its range is limited; the editor keeps its hint and the panel shows a
// warning naming the editor and the limit until the editor takes a value in range.

#include <QListWidget>

#include <functional>

#include "anchor/ui/page_layout.h"
#include "app/forms/custom_anchor_editors.h"
#include "app/forms/frm_custom.h"
#include "model/enums/anchor_types.h"
#include "model/enums/duebel_types.h"

namespace core {
class TLengthValue;
}

namespace anchor::ui {

enum TGeometryTag : int {
  tagConcreteThickness = 2001,
  tagEdgeLeft = 2002,
  tagEdgeDistanceLeft = 2003,
  tagEdgeRight = 2004,
  tagEdgeDistanceRight = 2005,
  tagEdgeBottom = 2006,
  tagEdgeDistanceBottom = 2007,
  tagEdgeTop = 2008,
  tagEdgeDistanceTop = 2009,
  tagPlateWidth = 2011,
  tagPlateLength = 2012,
  tagPlateWidth2 = 2013,
  tagPlateThickness = 2014,
  tagAnchorGroupArrangement = 2016,
  tagAnchorSpacingY1 = 2018,
  tagAnchorSpacingY2 = 2019,
  tagAnchorSpacingZ1 = 2020,
  tagAnchorSpacingZ2 = 2021,
  tagAnchorGroupRotationAngle = 2022,
  tagAnchorGroupEccentricityY = 2023,
  tagAnchorGroupEccentricityZ = 2024,
  tagEccentricityY = 4001,
  tagEccentricityZ = 4002,
};

/// The largest length of the page in the display unit: 40 in (imperial), 1000 mm otherwise.
double GeometryLengthLimit(model::TUnitSystem aUnitSystem);

/// The binder of the geometry page (and of the plate sizes, which the plate page shows).
class TGeometryEditors : public TLimitHintEditors {
  Q_OBJECT
 public:
  TGeometryEditors();

  app::TcxCheckBoxProxy InitCxCheckBox(app::TcxCheckBoxProxy aProxy, int aTag) override;
  app::TcxCurrencyEditProxy InitCxCurrencyEdit(app::TcxCurrencyEditProxy aProxy, int aTag) override;
  app::TcxSpinEditProxy InitCxSpinEdit(app::TcxSpinEditProxy aProxy, int aTag) override;
  void cxCurrencyEditExit(QObject* aSender) override;
  void cxCheckBoxClick(QObject* aSender) override;
  void cxSpinEditExit(QObject* aSender) override;

  /// The case's length of a length editor id; nullptr for another id.
  core::TLengthValue* LengthOf(int aTag) const;

 private:
  // Modified, then change 11.
  void ModifiedAndRedraw();
};

/// The arrangement chooser: an image combo box whose drop-down is the gallery.
class TArrangementComboBox : public app::TcxImageComboBox {
  Q_OBJECT
 public:
  explicit TArrangementComboBox(QWidget* aParent = nullptr);
  QFrame* PopupWindow() const { return FPopup; }
  void showPopup() override;
  void hidePopup() override;
  bool PopupVisible() const;

 signals:
  void InitPopup();
  void Showed();

 private:
  QFrame* FPopup;
};

class TfrmGeometry : public app::TfrmCustom, public IPageFindings {
  Q_OBJECT
 public:
  explicit TfrmGeometry(QWidget* aOwner = nullptr);
  ~TfrmGeometry() override;

  void Init() override;
  void InitEditors() override;
  void NotifyChange(int aLastChangedItem) override;
  void LoadResStrings() override;
  void UpdateVisibilities() override;
  /// One warning per length editor whose typed value was limited.
  void AddPlausibilities(calc::TDuebelPlausibilityList& aList) const override;

  void InitColors();
  void InitArrangementGallery();
  void AssignArrangementEvents();
  void FillArrangementGallery();
  void UpdateArrangementEdit();
  void AdjustArrangementPopupSize();
  void UpdateSpacingVisibility();
  void UpdateRotationVisibility();
  void icbAnchorGroupArrangementPropertiesInitPopup();
  /// An item of the gallery was clicked (nullptr: none).
  void gcAnchorGroupArrangementItemClick(QListWidgetItem* aItem);
  /// The gallery item of an arrangement; nullptr when there is none.
  QListWidgetItem* ArrangementItem(int aArrangement) const;

  TGeometryEditors& Editors() { return FEditors; }
  /// The caption under which the panel names a length editor.
  QString EditorCaption(int aTag) const;

  // Members of the form description.
  TPageGroup *lgAnchor = nullptr, *lgEdgeConcrete = nullptr, *lgEccentricity = nullptr;
  QWidget *liAnchorGroupArrangement = nullptr, *liAnchorGroupEccentricityHeadline = nullptr,
          *lgAnchorGroupEccentricity = nullptr, *lgAnchorGroupEccentricityY = nullptr,
          *lgAnchorGroupEccentricityZ = nullptr, *liAnchorSpacingHeadline = nullptr, *lgAnchorSpacingY = nullptr,
          *lgAnchorSpacingY1 = nullptr, *lgAnchorSpacingY2 = nullptr, *lgAnchorSpacingZ = nullptr,
          *lgAnchorSpacingZ1 = nullptr, *lgAnchorSpacingZ2 = nullptr, *liAnchorGroupRotationHeadline = nullptr,
          *lgAnchorGroupRotationAngle = nullptr;
  QWidget *lgEdgeLeft = nullptr, *lgEdgeRight = nullptr, *lgEdgeTop = nullptr, *lgEdgeBottom = nullptr,
          *liConcreteThickness = nullptr, *liPositionHeadline = nullptr, *lgEccentricityY = nullptr,
          *lgEccentricityZ = nullptr;
  QLabel *lblAnchorGroupEccentricityHeadline = nullptr, *lblAnchorSpacingHeadline = nullptr,
         *lblAnchorGroupRotation = nullptr, *liAnchorGroupRotationAngle1 = nullptr, *liConcreteThickness1 = nullptr,
         *lblPositionHeadline = nullptr;
  // Formula labels (plain labels until the formula typesetter exists).
  QLabel *feAnchorGroupEccentricityY = nullptr, *feAnchorGroupEccentricityZ = nullptr, *feAnchorSpacingY1 = nullptr,
         *feAnchorSpacingY2 = nullptr, *feAnchorSpacingZ1 = nullptr, *feAnchorSpacingZ2 = nullptr,
         *feEccentricityY = nullptr, *feEccentricityZ = nullptr;
  TArrangementComboBox* icbAnchorGroupArrangement = nullptr;
  QListWidget* gcAnchorGroupArrangement = nullptr;
  app::TcxCurrencyEdit *edtAnchorGroupEccentricityY = nullptr, *edtAnchorGroupEccentricityZ = nullptr,
                       *edtAnchorSpacingY1 = nullptr, *edtAnchorSpacingY2 = nullptr, *edtAnchorSpacingZ1 = nullptr,
                       *edtAnchorSpacingZ2 = nullptr, *edtEdgeDistanceLeft = nullptr, *edtEdgeDistanceRight = nullptr,
                       *edtEdgeDistanceTop = nullptr, *edtEdgeDistanceBottom = nullptr, *edtConcreteThickness = nullptr,
                       *edtEccentricityY = nullptr, *edtEccentricityZ = nullptr;
  app::TcxSpinEdit* edtAnchorGroupRotationAngle = nullptr;
  app::TcxCheckBox *chkEdgeLeft = nullptr, *chkEdgeRight = nullptr, *chkEdgeTop = nullptr, *chkEdgeBottom = nullptr;

 private:
  void ReloadEditor(int aTag);
  TGeometryEditors FEditors;
  // The group captions and the gallery's header items, in group order.
  std::vector<QListWidgetItem*> FGroupItems;
};

}  // namespace anchor::ui
