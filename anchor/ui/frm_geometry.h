#pragma once
// The geometry page: the arrangement of the anchor group (picked from a gallery of pictures),
// the group's eccentricity, spacings and rotation, the four edges with their distances, the
// member thickness and the eccentricity of the connected profile. Every value change also
// queues change 11, which redraws the scene.
//
// A typed length outside its range is refused: the field keeps the typed text, marked, the case
// keeps its value, and the panel shows an error naming the field and its limits until the
// field takes a value in range.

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


/// The binder of the geometry page; its lengths are bound from their page values.
class TGeometryEditors : public TLimitHintEditors {
  Q_OBJECT
 public:
  TGeometryEditors();

  /// The turn's spin edit: whole degrees in steps of 90 within its page value's limits; a
  /// full turn is none.
  app::TcxSpinEditProxy InitCxSpinEdit(app::TcxSpinEditProxy aProxy, int aTag) override;
  void cxSpinEditExit(QObject* aSender) override;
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
  /// One error per length whose stored value lies beyond its limits.
  void AddPlausibilities(calc::TDuebelPlausibilityList& aList) const override;

  void InitColors();
  void InitArrangementGallery();
  void AssignArrangementEvents();
  void FillArrangementGallery();
  void UpdateArrangementEdit();
  void AdjustArrangementPopupSize();
  void icbAnchorGroupArrangementPropertiesInitPopup();
  /// An item of the gallery was clicked (nullptr: none).
  void gcAnchorGroupArrangementItemClick(QListWidgetItem* aItem);
  /// The gallery item of an arrangement; nullptr when there is none.
  QListWidgetItem* ArrangementItem(int aArrangement) const;

  TGeometryEditors& Editors() { return FEditors; }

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
  TGeometryEditors FEditors;
  // The group captions and the gallery's header items, in group order.
  std::vector<QListWidgetItem*> FGroupItems;
};

}  // namespace anchor::ui
