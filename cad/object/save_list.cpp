#include "cad/object/save_list.h"

namespace cad::object {

TUniversalSaveList* TUniversalSaveObject::PrepareSaveChildList() {
  if (!FChildList) FChildList = std::make_unique<TUniversalSaveList>(this);
  return dynamic_cast<TUniversalSaveList*>(FChildList.get());
}

TUniversalSaveObject* TUniversalSaveList::CopySaveItem(TUniversalObject* aItemToCopy, bool aCopyProperties,
                                                       bool aCopyChildLists) {
  if (!aItemToCopy) return nullptr;
  try {
    auto copy = std::make_unique<TUniversalSaveObject>(aItemToCopy->ID(), aItemToCopy->ID2(), aItemToCopy->TypID(),
                                                       GetParentID(), GetParentID2(), std::string(), this);
    auto* added = static_cast<TUniversalSaveObject*>(Add(std::move(copy)));
    added->Assign(aItemToCopy, aCopyProperties, aCopyChildLists, 0);
    added->SetSourceObject(aItemToCopy);
    return added;
  } catch (const EUniListError&) {
    throw;
  } catch (const std::exception& e) {
    ReportUniError<EUniListError>(e.what());
    return nullptr;
  }
}

}  // namespace cad::object
