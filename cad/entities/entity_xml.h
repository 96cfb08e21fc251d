#pragma once
// How an entity kind is stored in XML: one layout per kind, naming the kind it extends, its
// own fields (written behind those of the kinds it extends) and what it rebuilds from them
// once everything is read. TCAD_Entity's SaveToXML and LoadFromXML walk these layouts; no
// kind writes or reads its own elements.

#include "cad/entities/cad_entity.h"
#include "cad/entities/cad_xml.h"

#include <functional>
#include <utility>
#include <vector>

namespace cad::entities {

struct TEntityXMLLayout {
  /// The layout of the kind this one extends; null for the entity base.
  const TEntityXMLLayout* Base = nullptr;
  /// This kind's own fields in their stored order.
  std::vector<TXMLField<TCAD_Entity>> Fields;
  /// Rebuilds derived data from the fields read, base kinds first; false when what was read
  /// cannot be used. May be empty.
  std::function<bool(TCAD_Entity&)> Loaded;
};

/// The layout of kind K behind aBase: K's fields and its rebuild step, taken as the entity's.
template <class K>
TEntityXMLLayout EntityXMLLayout(const TEntityXMLLayout& aBase, std::vector<TXMLField<K>> aFields,
                                 std::function<bool(K&)> aLoaded = {}) {
  TEntityXMLLayout layout{&aBase, {}, {}};
  for (TXMLField<K>& field : aFields) {
    layout.Fields.push_back(
        {field.Name,
         [write = std::move(field.Write)](const TCAD_Entity& e, pugi::xml_node p, const char* n) {
           write(static_cast<const K&>(e), p, n);
         },
         [read = std::move(field.Read)](TCAD_Entity& e, pugi::xml_node c) { return read(static_cast<K&>(e), c); }});
  }
  if (aLoaded) layout.Loaded = [loaded = std::move(aLoaded)](TCAD_Entity& e) { return loaded(static_cast<K&>(e)); };
  return layout;
}

}  // namespace cad::entities
