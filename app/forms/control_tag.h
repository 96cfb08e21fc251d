#pragma once
// The numeric tag that identifies every form control and editor: the handlers dispatch on it
// and the editors report it as the change code. It lives in the dynamic property "tag".

#include <QObject>

namespace app {

/// The object's tag; 0 when it has none (or for nullptr).
int GetTag(const QObject* aObject);
void SetTag(QObject* aObject, int aTag);

/// The first object below aRoot (aRoot itself included, depth first) that carries aTag.
QObject* FindByTag(QObject* aRoot, int aTag);

/// FindByTag as the class asked for; nullptr when the tagged object is of another class.
template <class T>
T* FindByTag(QObject* aRoot, int aTag) {
  return qobject_cast<T*>(FindByTag(aRoot, aTag));
}

}  // namespace app
