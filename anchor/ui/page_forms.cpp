#include "anchor/ui/page_forms.h"

#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>

#include "anchor/data/dm_anchor.h"
#include "anchor/ui/class_registry.h"
#include "calc/plausibility.h"

namespace anchor::ui {

namespace {

QListWidget* AddList(app::TfrmCustom& aForm, const char* aName) {
  auto* list = new QListWidget(aForm.lcMain);
  list->setObjectName(aName);
  aForm.lgMain->addWidget(list);
  return list;
}

}  // namespace

TfrmResult::TfrmResult(QWidget* aOwner) : TfrmCustom(aOwner) {}

void TfrmResult::Init() { grdResult = AddList(*this, "grdResult"); }

void TfrmResult::NotifyChange(int aLastChangedItem) {
  const bool candidates = aLastChangedItem == 3 || aLastChangedItem == 23 || aLastChangedItem == 1002 ||
                          (aLastChangedItem >= 7001 && aLastChangedItem <= 7006);
  if (candidates && app::dmAnchor()) app::dmAnchor()->UpdateCurrentAnchorLists();
}

void TfrmResult::ClearResult() {
  if (grdResult) grdResult->clear();
}

void TfrmResult::UpdateResult() {
  ClearResult();
  app::TdmAnchor* dm = app::dmAnchor();
  if (!grdResult || !dm || !dm->Result()) return;
  const calc::TDuebelResultList& list = *dm->Result()->DuebelResultList();
  for (int i = 0; i < list.Count(); ++i) {
    const calc::TDuebelResult& r = *list[i];
    const double eta = r.MaxAuslastung();
    char number[32];
    // The overview shows -1 for a utilisation that cannot be determined.
    std::snprintf(number, sizeof number, "%.2f", std::isfinite(eta) ? eta : -1.0);
    grdResult->addItem(QString::fromStdString(dm->ToStr().AnchorNameForResult(r.CustomDuebel()) + "\t" + number));
    if (&r == dm->CurrentAnchorResult()) grdResult->setCurrentRow(i);
  }
}

void TfrmGraphic::PostZoomAllRequest() {
  QTimer::singleShot(0, this, [this] { ++FZoomAlls; });
}

TfrmPlausibility::TfrmPlausibility(QWidget* aOwner) : TfrmCustom(aOwner) {}

void TfrmPlausibility::Init() { lstMessages = AddList(*this, "lstMessages"); }

void TfrmPlausibility::UpdatePlausibilities() {
  if (!lstMessages) return;
  lstMessages->clear();
  app::TdmAnchor* dm = app::dmAnchor();
  if (!dm || !dm->Result()) return;
  const auto& list = *dm->Result()->PlausibilityGlobalList();
  for (int i = 0; i < list.Count(); ++i) lstMessages->addItem(QString::fromStdString(list[i]->Text()));
}

}  // namespace anchor::ui

namespace anchor::ui {
namespace {

// The plain result page, registered when the program starts; a branded module registers its
// own page later and so wins. The one argument is the owner.
const bool kResultPageRegistered = [] {
  TClassRegistry::Register<TfrmResult>([](const TValueArray& aArgs) {
    QWidget* owner = std::any_cast<QWidget*>(aArgs.at(0));
    return std::unique_ptr<TfrmResult>(app::TfrmCustom::Create<TfrmResult>(owner));
  });
  return true;
}();

}  // namespace
}  // namespace anchor::ui
