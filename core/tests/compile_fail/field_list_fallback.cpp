// Expansions of field lists that must not build: an expansion that names X alone meets a row
// that X would store or copy against its kind. FIELD_LIST_CASE selects one (core/CMakeLists.txt
// builds each and expects the static_assert's message); without it, the file has the same
// expansions spelled with the four kinds, which build (core_tests compiles and runs them), so
// that a failing case fails for its expansion alone.

#include "field_list_fallback.h"

#ifndef FIELD_LIST_CASE
#define FIELD_LIST_CASE 0
#endif

namespace core::fields::fallback {

// A store: the names of the rows a stored form holds.
#define FALLBACK_STORE_(Prefix, Type, Name, ...) names.emplace_back(SUITE_FIELD_NAME(Prefix, Name));
// A copy written by hand beside SUITE_FIELDS_COPY.
#define FALLBACK_COPY_(Prefix, Type, Name, ...) aTarget.Prefix##Name = aSource.Prefix##Name;

std::vector<std::string> StoredNames() {
  std::vector<std::string> names;
#if FIELD_LIST_CASE == 1
  SUITE_FIELDS(FALLBACK_SHARED_FIELDS, FALLBACK_STORE_)
#else
  SUITE_FIELDS(FALLBACK_SHARED_FIELDS, FALLBACK_STORE_, FALLBACK_STORE_, SUITE_FIELD_SKIP, FALLBACK_STORE_)
#endif
  return names;
}

void CopyByClass(TByClass& aTarget, const TByClass& aSource) {
#if FIELD_LIST_CASE == 2
  SUITE_FIELDS(FALLBACK_BY_CLASS_FIELDS, FALLBACK_COPY_)
#else
  SUITE_FIELDS(FALLBACK_BY_CLASS_FIELDS, FALLBACK_COPY_, FALLBACK_COPY_, FALLBACK_COPY_, SUITE_FIELD_SKIP)
#endif
}

void CopyShared(TShared& aTarget, const TShared& aSource) {
#if FIELD_LIST_CASE == 3
  // Two kinds named: neither X alone nor the four.
  SUITE_FIELDS(FALLBACK_SHARED_FIELDS, FALLBACK_COPY_, FALLBACK_COPY_)
#else
  SUITE_FIELDS(FALLBACK_SHARED_FIELDS, FALLBACK_COPY_, FALLBACK_COPY_, FALLBACK_COPY_, FALLBACK_COPY_)
#endif
}

}  // namespace core::fields::fallback
