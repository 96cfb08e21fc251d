#pragma once
// Small record classes of the mapper tests and their shared, non-owning lists.

#include "model/records/db_object.h"
#include "model/records/extended_list.h"

#include <memory>

namespace db::testing {

class TTestRecord : public model::TDBObject {};

template <class T>
using TTestListHandle = std::shared_ptr<model::TExtendedList<T>>;

template <class T>
TTestListHandle<T> NewList() {
  return std::make_shared<model::TExtendedList<T>>();
}

}  // namespace db::testing
