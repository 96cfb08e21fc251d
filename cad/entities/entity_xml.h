#pragma once
// How an entity kind is stored in XML and copied by Assign: one layout per kind, naming the
// kind it extends, its own fields (written behind those of the kinds it extends) and what it
// rebuilds from them once everything is read. TCAD_Entity's SaveToXML and LoadFromXML walk
// these layouts; no kind writes or reads its own elements. A kind's Assign takes its own
// fields from the same list (AssignFields) and keeps to itself only the order against the
// kinds it extends and what it rebuilds or announces after the copy. A field Assign takes but
// the file does not hold is listed without a stored form (AssignedField).

#include "cad/entities/cad_entity.h"
#include "cad/entities/cad_xml.h"

#include <functional>
#include <utility>
#include <vector>

namespace cad::entities {

struct TEntityXMLLayout {
  /// The layout of the kind this one extends; null for the entity base.
  const TEntityXMLLayout* Base = nullptr;
  /// This kind's own fields, the stored ones in their stored order.
  std::vector<TXMLField<TCAD_Entity>> Fields;
  /// Rebuilds derived data from the fields read, base kinds first; false when what was read
  /// cannot be used. May be empty.
  std::function<bool(TCAD_Entity&)> Loaded;
  /// The source as an entity of this layout's kind, null for any other.
  const TCAD_Entity* (*OfKind)(const TGLPersistent& aSource) = nullptr;

  /// The part of the kind's Assign that copies: every field of this layout (not of the kinds it
  /// extends) that Assign takes, in list order, from a source of the kind. False, and nothing
  /// copied, for another source.
  bool AssignFields(TCAD_Entity& aTarget, const TGLPersistent& aSource) const {
    const TCAD_Entity* source = OfKind ? OfKind(aSource) : nullptr;
    if (!source) return false;
    for (const TXMLField<TCAD_Entity>& field : Fields)
      if (field.Assign) field.Assign(aTarget, *source);
    return true;
  }
};

/// The layout of kind K behind aBase: K's fields and its rebuild step, taken as the entity's.
template <class K>
TEntityXMLLayout EntityXMLLayout(const TEntityXMLLayout& aBase, std::vector<TXMLField<K>> aFields,
                                 std::function<bool(K&)> aLoaded = {}) {
  TEntityXMLLayout layout{&aBase, {}, {}, [](const TGLPersistent& s) -> const TCAD_Entity* {
                            return dynamic_cast<const K*>(&s);
                          }};
  for (TXMLField<K>& field : aFields) {
    TXMLField<TCAD_Entity>& row = layout.Fields.emplace_back();
    row.Name = field.Name;
    if (field.Write)
      row.Write = [write = std::move(field.Write)](const TCAD_Entity& e, pugi::xml_node p, const char* n) {
        write(static_cast<const K&>(e), p, n);
      };
    if (field.Read)
      row.Read = [read = std::move(field.Read)](TCAD_Entity& e, pugi::xml_node c) { return read(static_cast<K&>(e), c); };
    if (field.Assign)
      row.Assign = [assign = std::move(field.Assign)](TCAD_Entity& t, const TCAD_Entity& s) {
        assign(static_cast<K&>(t), static_cast<const K&>(s));
      };
    if (field.Same)
      row.Same = [same = std::move(field.Same)](const TCAD_Entity& a, const TCAD_Entity& b) {
        return same(static_cast<const K&>(a), static_cast<const K&>(b));
      };
  }
  if (aLoaded) layout.Loaded = [loaded = std::move(aLoaded)](TCAD_Entity& e) { return loaded(static_cast<K&>(e)); };
  return layout;
}

}  // namespace cad::entities
