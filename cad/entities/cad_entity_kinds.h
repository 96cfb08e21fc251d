#pragma once
// The kind numbers of the drawing entities and the ordering key the entity comparer sorts by
// (ascending: block references first, viewports last). One table for every kind; the entity
// classes take their kind constant and SortOrder from it.

#include <cstdint>
#include <span>
#include <string_view>

namespace cad::entities {

struct TEntityKindInfo {
  /// 0 for the abstract bases that have no kind of their own.
  std::uint8_t Kind;
  std::string_view ClassName;
  std::string_view BaseName;
  int SortOrder;
  /// Made only by the list's Add operations, never by its factory from a kind number.
  bool AddOnly;
};

/// Every entity class in kind order, the bases without a kind last.
std::span<const TEntityKindInfo> EntityKindTable();

/// The class the factory makes for a kind number, null for a number without one (0, the free
/// numbers 10, 11, 22, 23, 28, 30, 32, 40, anything above 42, and the Add-only kinds). Kind 27
/// is the linear dimension, 42 the angular one.
const TEntityKindInfo* FactoryKindInfo(std::uint8_t aKind);

/// The row of a class by name, null for an unknown name.
const TEntityKindInfo* EntityKindInfoOf(std::string_view aClassName);

}  // namespace cad::entities
