#pragma once
// The kit's XML of entities and entity lists: a tree of small typed value elements (int,
// float, bool, str, point3d ...) whose "name" attribute is the field's name. Numbers are
// written and read without the C locale: shortest round-trip text, "." always.

#include "core/geometry/point3d.h"
#include "core/geometry/vertex_list.h"

#include <pugixml.hpp>

#include <array>
#include <functional>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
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

/// One stored field of a class: its element name and how it is written and read back. Each
/// class lists its fields once; the writers and readers walk that list. Read answers false
/// when the child was there but not whole (a list with unreadable items).
template <class T>
struct TXMLField {
  const char* Name;
  std::function<void(const T& aObject, pugi::xml_node aParent, const char* aName)> Write;
  std::function<bool(T& aObject, pugi::xml_node aChild)> Read;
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

/// A field stored as it stands in the member.
template <class T, class V>
TXMLField<T> XMLField(const char* aName, V T::*aMember) {
  return {aName, [aMember](const T& o, pugi::xml_node p, const char* n) { XMLWriteValue(o.*aMember, p, n); },
          [aMember](T& o, pugi::xml_node c) {
            o.*aMember = XMLReadValue(c, o.*aMember);
            return true;
          }};
}

/// A member stored by a writer and read back whole by a reader (lists of points, numbers).
template <class T, class V>
TXMLField<T> XMLField(const char* aName, V T::*aMember,
                      void (*aWrite)(const std::type_identity_t<V>&, pugi::xml_node, const char*),
                      std::type_identity_t<V> (*aRead)(pugi::xml_node)) {
  return {aName, [aMember, aWrite](const T& o, pugi::xml_node p, const char* n) { aWrite(o.*aMember, p, n); },
          [aMember, aRead](T& o, pugi::xml_node c) {
            o.*aMember = aRead(c);
            return true;
          }};
}

/// Every field in list order; true.
template <class T>
bool XMLWriteFields(const T& aObject, pugi::xml_node aNode, const std::vector<TXMLField<T>>& aFields) {
  for (const TXMLField<T>& field : aFields) field.Write(aObject, aNode, field.Name);
  return true;
}

/// The fields found among the named children of an "entity" element, in any order; false
/// for another element, a value that is no number or a field not read whole.
template <class T>
bool XMLReadFields(T& aObject, pugi::xml_node aNode, const std::vector<TXMLField<T>>& aFields) {
  bool whole = true;
  const bool read = XMLReadNamedValues(aNode, "entity", [&](std::string_view aName, pugi::xml_node aChild) {
    for (const TXMLField<T>& field : aFields)
      if (aName == field.Name && !field.Read(aObject, aChild)) whole = false;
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

/// A vertex list stored as a "cadlist" of "ztvertex" items; reading replaces the vertices.
template <class T>
TXMLField<T> XMLVertexListField(const char* aName, core::TVertexList T::*aMember) {
  return {aName, [aMember](const T& o, pugi::xml_node p, const char* n) { XMLWriteVertexList(o.*aMember, p, n); },
          [aMember](T& o, pugi::xml_node c) { return XMLReadVertexList(o.*aMember, c); }};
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
