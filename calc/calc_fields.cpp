#include "calc/calc_fields.h"

#include <algorithm>

namespace calc {

std::vector<TListedClass>& ListedClasses() {
  static std::vector<TListedClass> classes;
  return classes;
}

bool RegisterListedClass(TListedClass aClass) {
  auto& classes = ListedClasses();
  // Each translation unit that sees a description registers it once.
  if (std::none_of(classes.begin(), classes.end(), [&aClass](const TListedClass& c) { return *c.Type == *aClass.Type; }))
    classes.push_back(std::move(aClass));
  return true;
}

}  // namespace calc
