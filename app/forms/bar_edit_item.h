#pragma once
// An editor hosted by a ribbon bar: the item keeps the edit value, the editor's properties and
// the tag; the bar creates the in-place editor and passes what the user does through the
// Editor... operations.

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

#include "app/forms/cx_properties.h"

namespace app {

class TcxBarEditItem : public QObject {
  Q_OBJECT

 public:
  /// An item with properties of the class P.
  template <class P>
  static TcxBarEditItem* Create(QObject* aParent = nullptr) {
    return new TcxBarEditItem(std::make_unique<P>(), aParent);
  }
  TcxBarEditItem(std::unique_ptr<TcxCustomEditProperties> aProperties, QObject* aParent = nullptr);
  ~TcxBarEditItem() override;

  TcxCustomEditProperties* Properties() const { return FProperties.get(); }

  const QVariant& EditValue() const { return FEditValue; }
  /// Stores the value and runs Change.
  void SetEditValue(const QVariant& aValue);

  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& aValue) { FCaption = aValue; }
  const QString& Hint() const { return FHint; }
  void SetHint(const QString& aValue) { FHint = aValue; }
  /// Told to the user that a typed value was replaced (the ribbon shows it with the item);
  /// empty when there is nothing to tell.
  const QString& LimitHint() const { return FLimitHint; }
  void SetLimitHint(const QString& aValue) { FLimitHint = aValue; }

  // What the in-place editor reports.
  void EditorEnter() { emit Enter(); }
  void EditorExit() { emit Exit(); }
  /// The user changed the editor's value; it becomes the edit value.
  void EditorValueChanging(const QVariant& aValue);

 signals:
  void Enter();
  void Exit();
  void Change();
  void CurChange();
  void PropertiesChange();
  void PropertiesEditValueChanged();

 private:
  std::unique_ptr<TcxCustomEditProperties> FProperties;
  QVariant FEditValue;
  QString FCaption;
  QString FHint;
  QString FLimitHint;
};

}  // namespace app
