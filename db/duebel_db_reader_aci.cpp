/*
 * Follows the wrapped reader's load notices and keeps the matching anchors as typed pointers.
 * Create links view and reader, each notice replaces or drops the list, and
 * GetAllDuebelAmericaList fills it late when no notice came before.
 */
#include "db/duebel_db_reader_aci.h"

#include "model/anchors/custom_duebel_aci318.h"

namespace db {

TDuebelDBReaderACIDecorator::TDuebelDBReaderACIDecorator(const IObserableDuebelDBReaderRef& aDuebelDBReader)
    : FDuebelDBReader(aDuebelDBReader) {}

std::shared_ptr<TDuebelDBReaderACIDecorator> TDuebelDBReaderACIDecorator::Create(
    const IObserableDuebelDBReaderRef& aDuebelDBReader) {
  // Registering needs a shared_ptr to the view, which does not exist yet inside the constructor;
  // plain new reaches the protected constructor, which make_shared cannot.
  std::shared_ptr<TDuebelDBReaderACIDecorator> view(new TDuebelDBReaderACIDecorator(aDuebelDBReader));
  if (aDuebelDBReader) aDuebelDBReader->AddDBLoadObserver(view);
  return view;
}

TDuebelDBReaderACIDecorator::~TDuebelDBReaderACIDecorator() {
  // The field has the plain reader type, hence the cast back to the observable one.
  if (auto reader = std::dynamic_pointer_cast<IObserableDuebelDBReader>(FDuebelDBReader))
    reader->RemoveDBLoadObserver(this);
}

void TDuebelDBReaderACIDecorator::OnLoadDB(const model::IDuebelList<model::TCustomDuebel>& aDuebelList) {
  auto list = std::make_shared<TDuebelAmericaList<model::TCustomDuebelAmerica>>();
  if (aDuebelList)
    for (model::TCustomDuebel* d : *aDuebelList)
      if (auto* aci = dynamic_cast<model::TCustomDuebel_ACI318*>(d)) list->Add(aci);
  FAllDuebelAmericaList = std::move(list);
}

IDuebelAmericaList<model::TCustomDuebelAmerica> TDuebelDBReaderACIDecorator::GetAllDuebelAmericaList() {
  // An empty list is not null, so a load without matching anchors is not filtered again.
  if (FAllDuebelAmericaList) return FAllDuebelAmericaList;
  if (FDuebelDBReader)
    if (auto all = FDuebelDBReader->AllDuebelList()) {
      OnLoadDB(all);
      return FAllDuebelAmericaList;
    }
  return nullptr;
}

model::IDuebelList<model::TCustomDuebel> TDuebelDBReaderACIDecorator::GetDuebelList() {
  auto result = std::make_shared<model::TDuebelList<model::TCustomDuebel>>();
  if (FAllDuebelAmericaList)
    for (model::TCustomDuebelAmerica* d : *FAllDuebelAmericaList) result->Add(d);
  return result;
}

}  // namespace db
