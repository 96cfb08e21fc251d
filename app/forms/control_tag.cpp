/*
 * Reads, writes and searches the number that identifies a form object.
 */
#include "app/forms/control_tag.h"

#include <QVariant>

namespace app {

namespace {
constexpr const char* kTagProperty = "tag";
}

int GetTag(const QObject* aObject) {
  if (!aObject) return 0;
  bool ok = false;
  const int tag = aObject->property(kTagProperty).toInt(&ok);
  // A missing property or one that is no number counts as 0.
  return ok ? tag : 0;
}

void SetTag(QObject* aObject, int aTag) {
  if (aObject) aObject->setProperty(kTagProperty, aTag);
}

QObject* FindByTag(QObject* aRoot, int aTag) {
  if (!aRoot) return nullptr;
  // Searching for 0 therefore finds the first untagged object, often aRoot itself.
  if (GetTag(aRoot) == aTag) return aRoot;
  for (QObject* child : aRoot->children()) {
    if (QObject* found = FindByTag(child, aTag)) return found;
  }
  return nullptr;
}

}  // namespace app
