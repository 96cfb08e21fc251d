#include "anchor/ui/page_forms.h"

#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>

#include "anchor/data/dm_anchor.h"
#include "anchor/ui/class_registry.h"
#include "app/language_resources.h"
#include "calc/check_texts.h"
#include "calc/plausibility.h"
#include "calc/result.h"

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

TfrmPlausibility::TfrmPlausibility(QWidget* aOwner) : TfrmCustom(aOwner) { setObjectName("frmPlausibility"); }

void TfrmPlausibility::Init() {
  TfrmCustom::Init();
  grdPlausibilities = AddList(*this, "grdPlausibilities");
  grdPlausibilities->setFrameShape(QFrame::NoFrame);
  grdPlausibilities->setSelectionMode(QAbstractItemView::NoSelection);
  grdPlausibilities->setFocusPolicy(Qt::NoFocus);
  grdPlausibilities->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdPlausibilities->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  grdPlausibilities->setWordWrap(true);
  QPalette palette = grdPlausibilities->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::red);
  grdPlausibilities->setPalette(palette);
}

void TfrmPlausibility::LoadResStrings() {
  TfrmCustom::LoadResStrings();
  calc::SetCheckTexts([](int aID) {
    const std::string text = app::GetLanguageText(aID);
    // A library without the text answers "?": the built-in text stays.
    return text == "?" ? std::string() : text;
  });
}

void TfrmPlausibility::AddPlausibilities(const calc::TDuebelPlausibilityList& aList) {
  for (const calc::TDuebelPlausibilityItem* item : aList) {
    auto* row = new QListWidgetItem(QString::fromStdString(item->Text()), grdPlausibilities);
    row->setTextAlignment(Qt::AlignCenter);
    row->setForeground(Qt::red);
    row->setFlags(Qt::ItemIsEnabled);
    FItems.push_back(item);
  }
}

const calc::TDuebelPlausibilityItem* TfrmPlausibility::ItemOf(int aRow) const {
  return aRow >= 0 && aRow < static_cast<int>(FItems.size()) ? FItems[static_cast<std::size_t>(aRow)] : nullptr;
}

void TfrmPlausibility::UpdatePlausibilities() {
  if (!grdPlausibilities) return;
  grdPlausibilities->setUpdatesEnabled(false);
  grdPlausibilities->clear();
  FItems.clear();
  app::TdmAnchor* dm = app::dmAnchor();
  if (dm && dm->Result()) {
    AddPlausibilities(*dm->Result()->PlausibilityGlobalList());
    if (const calc::TDuebelResult* current = dm->CurrentAnchorResult(); current && current->PlausibilityList())
      AddPlausibilities(*current->PlausibilityList());
  }
  grdPlausibilities->setUpdatesEnabled(true);
  UpdateVisibilities();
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
