#pragma once
// One field list per verification class, for both the persistence and Assign.
//
// A class names its own fields once, in declaration order, as an X-list:
//   #define TFoo_FIELDS(X) X(FA) X(FB)
//   CALC_NACHWEIS_DESCRIBE(TFoo, "Unit", TBase, TFoo_FIELDS)
// which gives the class record and the persistence description (CALC_NACHWEIS_PERSIST) and the
// body of TFoo::Assign: the base's Assign, then every listed field from a source of the same
// class. Plain values are copied; owned index lists and owned sub-verifications get the
// source's contents in the target's own object, so a copy never shares what it owns.

#include "calc/custom_nachweis.h"
#include "calc/index_list.h"

#include <concepts>
#include <memory>

namespace calc::detail {

template <class F>
void AssignField(F& aTarget, const F& aSource) {
  aTarget = aSource;
}

inline void AssignField(std::unique_ptr<TIndexList>& aTarget, const std::unique_ptr<TIndexList>& aSource) {
  if (!aTarget) aTarget = std::make_unique<TIndexList>();
  if (aSource)
    aTarget->Assign(*aSource);
  else
    aTarget->Clear();
}

// A stored result may hold null where an object owns a sub-verification: the copy then gets a
// new empty one, so that what reads it always finds one.
template <std::derived_from<TCustomNachweis> C>
void AssignField(std::unique_ptr<C>& aTarget, const std::unique_ptr<C>& aSource) {
  if (!aSource) {
    aTarget = std::make_unique<C>();
    return;
  }
  if (!aTarget) aTarget = std::make_unique<C>();
  aTarget->Assign(*aSource);
}

}  // namespace calc::detail

#define CALC_NACHWEIS_ASSIGN_FIELD_(f) ::calc::detail::AssignField(aTarget.f, aSource.f);
#define CALC_NACHWEIS_PERSIST_FIELD_(f) d.Field(#f, &PersistedClass::f);

#define CALC_NACHWEIS_DESCRIBE(T, Unit, Base, FIELDS)                          \
  inline void T::Assign(const ::calc::TCustomNachweis& aSourceObject) {        \
    Base::Assign(aSourceObject);                                               \
    const T* source = ::calc::NachweisAs<T>(aSourceObject);                    \
    if (!source) return;                                                       \
    [[maybe_unused]] T& aTarget = *this;                                       \
    [[maybe_unused]] const T& aSource = *source;                               \
    FIELDS(CALC_NACHWEIS_ASSIGN_FIELD_)                                        \
  }                                                                            \
  CALC_NACHWEIS_PERSIST(T, Unit, Base) {                                       \
    using PersistedClass = T;                                                  \
    FIELDS(CALC_NACHWEIS_PERSIST_FIELD_)                                       \
  }
