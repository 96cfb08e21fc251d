/*
 * The constructor makes the controls and lays them out; the tag hook then tags them and binds each
 * editor to a pair of functions, one reading its value and one writing it back. Init fills the
 * editors through these bindings, so it has to come after the hook. The functions look up the
 * project and the design case through the installed hosts at each call, so both hosts must be in
 * place before the page is filled or edited. The editors object also records what is reported to
 * it, for tests to compare.
 */
#pragma once
// A small input page as the program's pages are built: controls tagged at creation, editors
// bound to values of the design case and the project information.

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

#include "app/forms/control_tag.h"
#include "app/forms/custom_anchor_editors.h"
#include "app/forms/frm_custom.h"
#include "app/project/anchor_model_host.h"
#include "app/project/anchor_project.h"
#include "app/project/anchor_project_host.h"

namespace app::test {

// The tags must differ within the page, because a control is looked up by its tag. The enum is
// unscoped, so a value passes as the plain int that SetTag and EditorChanged work with.
enum TTestTag : int {
  kTagThickness = 1001,  // plate thickness, 1 mm to 200 mm
  kTagCracked = 1002,
  kTagCondition = 1003,
  kTagLoadFactor = 1004,
  kTagRestraint = 1005,
  kTagName = 1006,
  kTagComment = 1008,
  kTagDeadline = 1009,
  kTagTension = 1011,  // N_u, no limits
  kTagApply = 9001,
};

// Records the reports of changed editors and the switching of NoUserAction, each in the order of
// the calls.
class TTestEditors : public TCustomAnchorEditors {
 public:
  using TCustomAnchorEditors::TCustomAnchorEditors;

  // Recorded before the base handles it, so a tag stands ahead of any other that the base's
  // handling may report.
  void EditorChanged(int aTag) override {
    Reports.push_back(aTag);
    TCustomAnchorEditors::EditorChanged(aTag);
  }
  // Only notes the value; nothing is passed on to the base.
  void SetNoUserAction(bool aValue) override { NoUserAction.push_back(aValue); }

  std::vector<int> Reports;
  std::vector<bool> NoUserAction;
};

class TTestPage : public TfrmCustom {
 public:
  explicit TTestPage(QWidget* aOwner) : TfrmCustom(aOwner) {
    // The order of these calls is the order of the controls in the layout.
    btnApply = Add(new QPushButton(QStringLiteral("Apply")));
    edThickness = Add(new TcxCurrencyEdit);
    edTension = Add(new TcxCurrencyEdit);
    cbCracked = Add(new TcxCheckBox(QStringLiteral("Cracked")));
    cmbCondition = Add(new TcxComboBox);
    // The order matters: the item index is cast to TACI_ConcreteCondition when written, so "Water
    // filled" stands for the value 2.
    cmbCondition->addItems({QStringLiteral("Dry"), QStringLiteral("Water saturated"), QStringLiteral("Water filled"),
                            QStringLiteral("Submerged")});
    icbLoadFactor = Add(new TcxImageComboBox);
    // The number given with each item equals its index, 0 to 3, and the binding below casts the
    // index to the load factor.
    for (int i = 0; i < 4; ++i) icbLoadFactor->AddItem(QStringLiteral("Factor %1").arg(i), i);
    seRestraint = Add(new TcxSpinEdit);
    edName = Add(new TcxTextEdit);
    mmComment = Add(new TcxMemo);
    deDeadline = Add(new TcxDateEdit);
  }

  // Runs after the constructor, when all controls exist. The counter lets a test check how often
  // the hook ran.
  void InitControlTags() override {
    ++InitControlTagsCalls;
    SetTag(btnApply, kTagApply);
    InitEditors();
  }

  void InitEditors() override {
    // The inner call ties the control to its tag and hands on what the outer one sets up. The true
    // after each limit switches it on: 1 and 200 mm.
    TCustomEditors::InitCxCurrencyEditPropertiesForUnit<core::TLengthValue>(
        Editors.InitCxCurrencyEdit(edThickness, kTagThickness), 1.0, true, 200.0, true);
    // The functions capture nothing and fetch the plate anew each time, so the binding holds no
    // pointer that a change of design case could leave behind.
    Editors.BindValue(
        edThickness, [] { return Plate().Thickness().Value(); },
        [](const double& aValue) { Plate().Thickness().SetValueInGlobalUnit(aValue); });

    // The false after each 0.0 switches that limit off, so the zeros are no bounds and negative
    // values are not excluded by them. The unit is given as text here instead of coming from a
    // value type.
    TCustomEditors::InitCxCurrencyEditProperties(Editors.InitCxCurrencyEdit(edTension, kTagTension), 2, 0.0, false,
                                                 0.0, false, QString(), QStringLiteral("kN"));
    Editors.BindValue(
        edTension, [] { return Position().Loads().N_u().Value(); },
        [](const double& aValue) { Position().Loads().N_u().SetValueInGlobalUnit(aValue); });

    Editors.BindChecked(
        Editors.InitCxCheckBox(cbCracked, kTagCracked), [] { return Position().Material().IsCracked(); },
        [](const bool& aValue) { Position().Material().SetIsCracked(aValue); });

    Editors.BindItemIndex(
        Editors.InitCxComboBox(cmbCondition, kTagCondition),
        [] { return static_cast<int>(Position().Material().ACI_ConcreteCondition()); },
        [](const int& aValue) {
          Position().Material().SetACI_ConcreteCondition(static_cast<model::TACI_ConcreteCondition>(aValue));
        });

    Editors.BindItemIndex(
        Editors.InitCxImageComboBox(icbLoadFactor, kTagLoadFactor),
        [] { return static_cast<int>(Position().Loads().ACI_LoadFactor()); },
        [](const int& aValue) {
          Position().Loads().SetACI_LoadFactor(static_cast<model::TAmerica_LoadFactors>(aValue));
        });

    // Steps of 0.5 need the float type; whole numbers could not hold them.
    seRestraint->Properties().SetValueType(TcxSpinEditValueType::vtFloat);
    seRestraint->Properties().SetIncrement(0.5);
    Editors.BindValue(
        Editors.InitCxSpinEdit(seRestraint, kTagRestraint), [] { return Plate().StandOffRestraint(); },
        [](const double& aValue) { Plate().SetStandOffRestraint(aValue); });

    Editors.InitCxTextEdit(edName, kTagName);
    // From here on the values belong to the project information, not to the design case, and so do
    // not depend on the current position.
    Editors.BindText(
        edName, [] { return Project().ProjectInfo().Name(); },
        [](const std::string& aValue) { Project().ProjectInfo().SetName(aValue); });

    Editors.InitCxMemo(mmComment, kTagComment);
    Editors.BindText(
        mmComment, [] { return Project().ProjectInfo().Comment(); },
        [](const std::string& aValue) { Project().ProjectInfo().SetComment(aValue); });

    Editors.InitCxDateEdit(deDeadline, kTagDeadline);
    Editors.BindDate(
        deDeadline, [] { return Project().ProjectInfo().Deadline(); },
        [](const persistence::TDate& aValue) { Project().ProjectInfo().SetDeadline(aValue); });
  }

  void Init() override { Editors.FillEditors(); }

  // These accessors dereference the host and what it returns without a check, so a host with a
  // project and a current position is a precondition.
  static TAnchorProject& Project() { return *GetAnchorProjectHost()->GetProject(); }
  static TAnchorPosition& Position() { return *GetAnchorModelHost()->GetCurrentPosition(); }
  static TAnchorPlate& Plate() { return Position().Geometry().AnchorPlate(); }

  TTestEditors Editors;
  int InitControlTagsCalls = 0;

  // Set in the constructor and not owned through these pointers: the controls are deleted with the
  // widget they are laid out in.
  QPushButton* btnApply;
  TcxCurrencyEdit* edThickness;
  TcxCurrencyEdit* edTension;
  TcxCheckBox* cbCracked;
  TcxComboBox* cmbCondition;
  TcxImageComboBox* icbLoadFactor;
  TcxSpinEdit* seRestraint;
  TcxTextEdit* edName;
  TcxMemo* mmComment;
  TcxDateEdit* deDeadline;

 private:
  // Returns the pointer with its own type, so that a control can be created, laid out and stored
  // in one expression.
  template <class T>
  T* Add(T* aControl) {
    lgMain->addWidget(aControl);
    return aControl;
  }
};

}  // namespace app::test
