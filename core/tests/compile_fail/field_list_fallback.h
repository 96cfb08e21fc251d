#pragma once
// Two lists with a reference row and a row the class copies itself, for the expansions of
// field_list_fallback.cpp.

#include "core/base/field_list.h"

#include <string>
#include <vector>

namespace core::fields::fallback {

#define FALLBACK_SHARED_FIELDS(X, X_FIELD, X_SHARED, X_BY_CLASS, ...) \
  X(F, int, Count, 0) X_FIELD(F, double, Length, 0.0) X_SHARED(F, const int*, Origin, nullptr)
#define FALLBACK_BY_CLASS_FIELDS(X, X_FIELD, X_SHARED, X_BY_CLASS, ...) \
  X(F, int, Count, 0) X_FIELD(F, double, Length, 0.0) X_BY_CLASS(F, int, Own, 0)

struct TShared {
  SUITE_FIELDS_MEMBERS(FALLBACK_SHARED_FIELDS)
};
struct TByClass {
  SUITE_FIELDS_MEMBERS(FALLBACK_BY_CLASS_FIELDS)
};

/// The names of the rows of TShared that a stored form holds.
std::vector<std::string> StoredNames();
/// Copies the rows of the list, each by its kind.
void CopyByClass(TByClass& aTarget, const TByClass& aSource);
void CopyShared(TShared& aTarget, const TShared& aSource);

}  // namespace core::fields::fallback
