#pragma once
// The kit's XML of entities and entity lists: a tree of small typed value elements (int,
// float, bool, str, point3d ...) whose "name" attribute is the field's name. Numbers are
// written and read without the C locale: shortest round-trip text, "." always.

#include "core/geometry/point3d.h"
#include "core/geometry/vertex_list.h"

#include <pugixml.hpp>

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace cad::entities {

/// Sets "name" when both are given.
void XMLWriteNameAttr(pugi::xml_node aNode, const std::string& aName);
/// False (and an empty name) without a node or attribute.
bool XMLReadNameAttr(pugi::xml_node aNode, std::string& aName);

void XMLWriteInt(std::int32_t aValue, pugi::xml_node aParent, const std::string& aName);
void XMLWriteFloat(double aValue, pugi::xml_node aParent, const std::string& aName);
void XMLWriteBool(bool aValue, pugi::xml_node aParent, const std::string& aName);
void XMLWriteStr(const std::string& aValue, pugi::xml_node aParent, const std::string& aName);
/// Coordinates that are 0 are left out.
void XMLWritePoint3D(const core::TPoint3D& aValue, pugi::xml_node aParent, const std::string& aName);

/// The default unless an "int" element with a decimal "value".
std::int32_t XMLReadInt(pugi::xml_node aNode, std::int32_t aDefault);
/// The default unless a "float" element with "value"; a value that is no finite number is a
/// core::EConvertError.
double XMLReadFloat(pugi::xml_node aNode, double aDefault);
/// "True", "Wahr", "Ja", "Yes" and "1" are true (case counts).
bool XMLStrToBool(std::string_view aText);
const char* XMLBoolToStr(bool aValue);
bool XMLReadBool(pugi::xml_node aNode, bool aDefault);
std::string XMLReadStr(pugi::xml_node aNode, const std::string& aDefault);
/// (0, 0, 0) with the coordinates present; (0, 0, 0) for another element. Bad numbers as for
/// floats.
core::TPoint3D XMLReadPoint3D(pugi::xml_node aNode);

/// aRead (name, child) for every child with a "name"; false when aNode is not an aElement
/// element or a value in it is no number (what was read before stays).
bool XMLReadNamedValues(pugi::xml_node aNode, const char* aElement,
                        const std::function<void(std::string_view aName, pugi::xml_node aChild)>& aRead);

// --- declared fields ---------------------------------------------------------------------------

/// One field of a class's table: its name, how it is stored (Write and Read; both empty for a
/// field that is not stored) and how the class's Assign takes it from a source of the class
/// (empty when Assign leaves it). Each class lists its fields once; the writers, the readers
/// and Assign walk that list. Read answers false when the child was there but not whole (a list
/// with unreadable items). Same tells whether two objects hold the same value of a field that
/// is not stored (a stored field compares by its stored text).
template <class T>
struct TXMLField {
  const char* Name;
  std::function<void(const T& aObject, pugi::xml_node aParent, const char* aName)> Write;
  std::function<bool(T& aObject, pugi::xml_node aChild)> Read;
  std::function<void(T& aTarget, const T& aSource)> Assign = {};
  std::function<bool(const T& a, const T& b)> Same = {};

  bool Stored() const { return static_cast<bool>(Write); }
};

inline void XMLWriteValue(std::int32_t aValue, pugi::xml_node aParent, const char* aName) { XMLWriteInt(aValue, aParent, aName); }
inline void XMLWriteValue(std::int16_t aValue, pugi::xml_node aParent, const char* aName) { XMLWriteInt(aValue, aParent, aName); }
inline void XMLWriteValue(std::uint8_t aValue, pugi::xml_node aParent, const char* aName) { XMLWriteInt(aValue, aParent, aName); }
inline void XMLWriteValue(double aValue, pugi::xml_node aParent, const char* aName) { XMLWriteFloat(aValue, aParent, aName); }
inline void XMLWriteValue(bool aValue, pugi::xml_node aParent, const char* aName) { XMLWriteBool(aValue, aParent, aName); }
inline void XMLWriteValue(const std::string& aValue, pugi::xml_node aParent, const char* aName) { XMLWriteStr(aValue, aParent, aName); }
inline void XMLWriteValue(const core::TPoint3D& aValue, pugi::xml_node aParent, const char* aName) { XMLWritePoint3D(aValue, aParent, aName); }

inline std::int32_t XMLReadValue(pugi::xml_node aNode, std::int32_t aDefault) { return XMLReadInt(aNode, aDefault); }
/// The low bits of the integer, as the stored field is narrower.
inline std::int16_t XMLReadValue(pugi::xml_node aNode, std::int16_t aDefault) {
  return static_cast<std::int16_t>(XMLReadInt(aNode, aDefault));
}
inline std::uint8_t XMLReadValue(pugi::xml_node aNode, std::uint8_t aDefault) {
  return static_cast<std::uint8_t>(XMLReadInt(aNode, aDefault));
}
inline double XMLReadValue(pugi::xml_node aNode, double aDefault) { return XMLReadFloat(aNode, aDefault); }
inline bool XMLReadValue(pugi::xml_node aNode, bool aDefault) { return XMLReadBool(aNode, aDefault); }
inline std::string XMLReadValue(pugi::xml_node aNode, const std::string& aDefault) { return XMLReadStr(aNode, aDefault); }
inline core::TPoint3D XMLReadValue(pugi::xml_node aNode, const core::TPoint3D&) { return XMLReadPoint3D(aNode); }

/// A field stored as it stands in the member; Assign copies it as it stands.
template <class T, class V>
TXMLField<T> XMLField(const char* aName, V T::*aMember) {
  return {aName, [aMember](const T& o, pugi::xml_node p, const char* n) { XMLWriteValue(o.*aMember, p, n); },
          [aMember](T& o, pugi::xml_node c) {
            o.*aMember = XMLReadValue(c, o.*aMember);
            return true;
          },
          [aMember](T& t, const T& s) { t.*aMember = s.*aMember; }};
}

/// The same, taken by Assign through the class's setter (which compares, clamps or notifies).
template <class T, class V, class P>
TXMLField<T> XMLField(const char* aName, V T::*aMember, void (T::*aSetter)(P)) {
  TXMLField<T> field = XMLField(aName, aMember);
  field.Assign = [aMember, aSetter](T& t, const T& s) { (t.*aSetter)(s.*aMember); };
  return field;
}

/// A member stored by a writer and read back whole by a reader (lists of points, numbers);
/// Assign copies it as it stands.
template <class T, class V>
TXMLField<T> XMLField(const char* aName, V T::*aMember,
                      void (*aWrite)(const std::type_identity_t<V>&, pugi::xml_node, const char*),
                      std::type_identity_t<V> (*aRead)(pugi::xml_node)) {
  return {aName, [aMember, aWrite](const T& o, pugi::xml_node p, const char* n) { aWrite(o.*aMember, p, n); },
          [aMember, aRead](T& o, pugi::xml_node c) {
            o.*aMember = aRead(c);
            return true;
          },
          [aMember](T& t, const T& s) { t.*aMember = s.*aMember; }};
}

/// A stored field that Assign leaves as the target has it.
template <class T>
TXMLField<T> NotAssigned(TXMLField<T> aField) {
  aField.Assign = {};
  return aField;
}

/// A stored field that Assign takes by aAssign.
template <class T>
TXMLField<T> AssignedBy(TXMLField<T> aField,
                        std::type_identity_t<std::function<void(T& aTarget, const T& aSource)>> aAssign) {
  aField.Assign = std::move(aAssign);
  return aField;
}

/// A field that is not stored, only taken by Assign: as it stands, or through the class's
/// setter. T is the class whose table lists it, B the class (T or a base of T) that declares
/// the member.
template <class T, class V, class B>
  requires std::derived_from<T, B> && std::equality_comparable<V>
TXMLField<T> AssignedField(const char* aName, V B::*aMember) {
  return {aName, {}, {}, [aMember](T& t, const T& s) { t.*aMember = s.*aMember; },
          [aMember](const T& a, const T& b) { return a.*aMember == b.*aMember; }};
}
template <class T, class V, class B, class S, class P>
  requires std::derived_from<T, B> && std::derived_from<T, S> && std::equality_comparable<V>
TXMLField<T> AssignedField(const char* aName, V B::*aMember, void (S::*aSetter)(P)) {
  TXMLField<T> field = AssignedField<T>(aName, aMember);
  field.Assign = [aMember, aSetter](T& t, const T& s) { (t.*aSetter)(s.*aMember); };
  return field;
}
/// A field that is not stored, taken by aAssign and compared by aSame.
template <class T>
TXMLField<T> AssignedField(const char* aName, std::function<void(T& aTarget, const T& aSource)> aAssign,
                           std::function<bool(const T& a, const T& b)> aSame) {
  return {aName, {}, {}, std::move(aAssign), std::move(aSame)};
}

/// Every field in list order; true.
template <class T>
bool XMLWriteFields(const T& aObject, pugi::xml_node aNode, const std::vector<TXMLField<T>>& aFields) {
  for (const TXMLField<T>& field : aFields)
    if (field.Stored()) field.Write(aObject, aNode, field.Name);
  return true;
}

/// The fields found among the named children of an "entity" element, in any order; false
/// for another element, a value that is no number or a field not read whole.
template <class T>
bool XMLReadFields(T& aObject, pugi::xml_node aNode, const std::vector<TXMLField<T>>& aFields) {
  bool whole = true;
  const bool read = XMLReadNamedValues(aNode, "entity", [&](std::string_view aName, pugi::xml_node aChild) {
    for (const TXMLField<T>& field : aFields)
      if (field.Stored() && aName == field.Name && !field.Read(aObject, aChild)) whole = false;
  });
  return read && whole;
}

/// Sets "kind" on an "entity" element.
void XMLWriteEntityKind(pugi::xml_node aNode, std::uint8_t aKind);
/// True with the kind for an "entity" element whose "kind" is a number 0 .. 255.
bool XMLReadEntityKind(pugi::xml_node aNode, int& aKind);

/// The "cadlist" element with the list's ID and parent ID; the element is returned.
pugi::xml_node XMLWriteCADListHeader(const core::TCAD_List& aList, pugi::xml_node aParent, const std::string& aName);
bool XMLReadCADListHeader(core::TCAD_List& aList, pugi::xml_node aNode);
/// Only values that differ from the vertex's defaults are written.
void XMLWriteZTVertex(const core::TZTVertex& aVertex, pugi::xml_node aParent, const std::string& aName);
bool XMLReadZTVertex(core::TZTVertex& aVertex, pugi::xml_node aNode);
void XMLWriteVertexList(const core::TVertexList& aList, pugi::xml_node aParent, const std::string& aName);
/// Header, then every "ztvertex" child; true when all were read.
bool XMLReadVertexList(core::TVertexList& aList, pugi::xml_node aNode);

/// A vertex list stored as a "cadlist" of "ztvertex" items; reading replaces the vertices, and
/// so does Assign, with copies of the source's.
template <class T>
TXMLField<T> XMLVertexListField(const char* aName, core::TVertexList T::*aMember) {
  return {aName, [aMember](const T& o, pugi::xml_node p, const char* n) { XMLWriteVertexList(o.*aMember, p, n); },
          [aMember](T& o, pugi::xml_node c) { return XMLReadVertexList(o.*aMember, c); },
          [aMember](T& t, const T& s) { (t.*aMember).Assign(&(s.*aMember)); }};
}

using TPolyFace = std::array<std::int32_t, 4>;
/// One face per child of a "facelist" element; otherwise empty.
void XMLReadFaceList(pugi::xml_node aNode, std::vector<TPolyFace>& aFaces);
/// The texts of nf1 .. nf4 of a "polyface" element (zeros for the others); a text that is no
/// integer is a core::EConvertError.
void XMLReadPolyFace(pugi::xml_node aNode, TPolyFace& aFace);

/// False when the file does not exist or does not parse; otherwise aDocument holds it and
/// aRoot is its root element.
bool XMLLoadDocumentElement(const std::string& aFileName, pugi::xml_document& aDocument, pugi::xml_node& aRoot);

}  // namespace cad::entities
