/*
 * Holds the value of a ribbon editor and announces its changes, with one signal for SetEditValue
 * and three others for what the user types.
 */
#include "app/forms/bar_edit_item.h"

namespace app {

TcxBarEditItem::TcxBarEditItem(std::unique_ptr<TcxCustomEditProperties> aProperties, QObject* aParent)
    : QObject(aParent), FProperties(std::move(aProperties)) {}

TcxBarEditItem::~TcxBarEditItem() = default;

void TcxBarEditItem::SetEditValue(const QVariant& aValue) {
  FEditValue = aValue;
  emit Change();
}

void TcxBarEditItem::EditorValueChanging(const QVariant& aValue) {
  FEditValue = aValue;
  // Change is not emitted here; handlers hooked to it stay quiet while the user types.
  emit CurChange();
  emit PropertiesChange();
  emit PropertiesEditValueChanged();
}

}  // namespace app
