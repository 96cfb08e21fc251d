/*
 * Fills the panel of findings from the calculation result. Each update empties the list and builds
 * it again, the project-wide findings first, then those of the current anchor. The rows and FItems
 * grow in step, so a row number leads back to its finding.
 */
#include "anchor/ui/page_forms.h"

#include <QListWidget>
#include <QVBoxLayout>


#include "anchor/data/dm_anchor.h"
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
    // Naming the list as parent appends the row and hands it over, so clear() deletes it.
    auto* row = new QListWidgetItem(QString::fromStdString(item->Text()), grdPlausibilities);
    row->setTextAlignment(Qt::AlignCenter);
    row->setForeground(Qt::red);
    row->setFlags(Qt::ItemIsEnabled);
    // Borrowed from the result's lists: the pointers hold just as long as those items do, so the
    // panel has to be updated when the items are replaced.
    FItems.push_back(item);
  }
}

// With three findings, rows 0 to 2 give an item; -1 (no row) and 3 give null. The sign is tested
// before the cast, which would turn -1 into a huge index.
const calc::TDuebelPlausibilityItem* TfrmPlausibility::ItemOf(int aRow) const {
  return aRow >= 0 && aRow < static_cast<int>(FItems.size()) ? FItems[static_cast<std::size_t>(aRow)] : nullptr;
}

void TfrmPlausibility::UpdatePlausibilities() {
  // There is nothing to fill until Init has created the list.
  if (!grdPlausibilities) return;
  // Painting is held back so that the emptied list does not flicker before it is refilled.
  grdPlausibilities->setUpdatesEnabled(false);
  grdPlausibilities->clear();
  // Cleared together with the rows, even without a result, or ItemOf would answer with findings of
  // the previous update.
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
