#pragma once
// Fields of the calculation data model.
//
// The calculation libraries fill the objects field by field and the persistence writes the
// fields under their names, so the field F<Name> stays public; the reader Name() and the
// writer Set<Name>() are the properties that the rest of the program uses.

#include <type_traits>

#define CALC_PROPERTY(Type, Name, ...)                                            \
  const std::type_identity_t<Type>& Name() const { return F##Name; }              \
  void Set##Name(const std::type_identity_t<Type>& aValue) { F##Name = aValue; } \
  Type F##Name { __VA_ARGS__ }
