/*
 * Writes and reads typed values, vertices, vertex lists and polygon faces as pugixml elements. A
 * value is an element named after its type, with the field's name in an attribute. Scalar readers
 * fall back to the caller's default for a missing or wrong element, but text that is no float
 * throws EConvertError. XMLReadNamedValues turns that into false for whole objects such as a
 * vertex, while the face readers let it through to their caller.
 */
#include "cad/entities/cad_xml.h"

#include "core/base/errors.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace cad::entities {

namespace {

// Empty names are left out.
pugi::xml_node AddValue(pugi::xml_node aParent, const char* aElement, const std::string& aName) {
  pugi::xml_node node = aParent.append_child(aElement);
  XMLWriteNameAttr(node, aName);
  return node;
}

std::string FloatText(double aValue) {
  // to_chars writes the shortest text that reads back as the same double and ignores the locale:
  // 0.1 becomes "0.1". The longest such text has 24 characters, so the buffer suffices.
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, aValue);
  return ec == std::errc{} ? std::string(buffer, end) : std::string("0");
}

double ParseFloat(std::string_view aText) {
  double value = 0.0;
  const auto [end, ec] = std::from_chars(aText.data(), aText.data() + aText.size(), value);
  // The whole text must be one finite number. "1.5mm" stops after 1.5 and throws, and so do an
  // empty text, a leading space or plus sign, and "nan" or "inf", which from_chars itself accepts.
  if (ec != std::errc{} || end != aText.data() + aText.size() || !std::isfinite(value))
    throw core::EConvertError("'" + std::string(aText) + "' is not a valid floating point value");
  return value;
}

// Reports failure by its result and does not throw. aValue may be changed all the same: "12x"
// stores 12 and answers false, so callers must not use it after false.
bool ParseInt(std::string_view aText, std::int32_t& aValue) {
  const auto [end, ec] = std::from_chars(aText.data(), aText.data() + aText.size(), aValue);
  return ec == std::errc{} && end == aText.data() + aText.size() && !aText.empty();
}

bool IsElement(pugi::xml_node aNode, const char* aName) {
  // The comparison goes through string_view because comparing two char pointers would compare
  // addresses and not text.
  return aNode && aNode.type() == pugi::node_element && std::string_view(aNode.name()) == aName;
}

}  // namespace

void XMLWriteNameAttr(pugi::xml_node aNode, const std::string& aName) {
  if (aNode && !aName.empty()) aNode.append_attribute("name") = aName.c_str();
}

bool XMLReadNameAttr(pugi::xml_node aNode, std::string& aName) {
  // Cleared first, so no earlier name survives a false. An attribute that is present but empty
  // still answers true.
  aName.clear();
  const pugi::xml_attribute name = aNode ? aNode.attribute("name") : pugi::xml_attribute();
  if (!name) return false;
  aName = name.value();
  return true;
}

void XMLWriteInt(std::int32_t aValue, pugi::xml_node aParent, const std::string& aName) {
  // The temporary string lives to the end of the statement and pugixml copies the text, so no
  // pointer to it remains.
  AddValue(aParent, "int", aName).append_attribute("value") = std::to_string(aValue).c_str();
}

void XMLWriteFloat(double aValue, pugi::xml_node aParent, const std::string& aName) {
  AddValue(aParent, "float", aName).append_attribute("value") = FloatText(aValue).c_str();
}

void XMLWriteBool(bool aValue, pugi::xml_node aParent, const std::string& aName) {
  AddValue(aParent, "bool", aName).append_attribute("value") = XMLBoolToStr(aValue);
}

void XMLWriteStr(const std::string& aValue, pugi::xml_node aParent, const std::string& aName) {
  AddValue(aParent, "str", aName).append_attribute("value") = aValue.c_str();
}

void XMLWritePoint3D(const core::TPoint3D& aValue, pugi::xml_node aParent, const std::string& aName) {
  pugi::xml_node node = AddValue(aParent, "point3d", aName);
  // Zero coordinates are left out: (0, 2.5, 0) is stored with the attribute y alone, and (0, 0, 0)
  // as an element without coordinates.
  if (aValue.x != 0.0) node.append_attribute("x") = FloatText(aValue.x).c_str();
  if (aValue.y != 0.0) node.append_attribute("y") = FloatText(aValue.y).c_str();
  if (aValue.z != 0.0) node.append_attribute("z") = FloatText(aValue.z).c_str();
}

std::int32_t XMLReadInt(pugi::xml_node aNode, std::int32_t aDefault) {
  if (!IsElement(aNode, "int")) return aDefault;
  const pugi::xml_attribute value = aNode.attribute("value");
  std::int32_t result = 0;
  // Text that is no integer quietly gives the default, unlike in XMLReadFloat, which throws. The
  // separate result keeps a half-read number such as the 12 of "12x" from getting out.
  return value && ParseInt(value.value(), result) ? result : aDefault;
}

double XMLReadFloat(pugi::xml_node aNode, double aDefault) {
  if (!IsElement(aNode, "float")) return aDefault;
  const pugi::xml_attribute value = aNode.attribute("value");
  return value ? ParseFloat(value.value()) : aDefault;
}

bool XMLStrToBool(std::string_view aText) {
  // The comparison is case-sensitive, so "true" counts as false. In XMLReadBool the default
  // therefore serves only a missing element or attribute, not an unknown word.
  return aText == "True" || aText == "Wahr" || aText == "Ja" || aText == "Yes" || aText == "1";
}

const char* XMLBoolToStr(bool aValue) { return aValue ? "1" : "0"; }

bool XMLReadBool(pugi::xml_node aNode, bool aDefault) {
  if (!IsElement(aNode, "bool")) return aDefault;
  const pugi::xml_attribute value = aNode.attribute("value");
  return value ? XMLStrToBool(value.value()) : aDefault;
}

std::string XMLReadStr(pugi::xml_node aNode, const std::string& aDefault) {
  if (!IsElement(aNode, "str")) return aDefault;
  const pugi::xml_attribute value = aNode.attribute("value");
  return value ? std::string(value.value()) : aDefault;
}

core::TPoint3D XMLReadPoint3D(pugi::xml_node aNode) {
  // Coordinates without an attribute keep the value of a default-constructed point, and so does
  // the whole point when the element is of another type.
  core::TPoint3D p;
  if (!IsElement(aNode, "point3d")) return p;
  if (const pugi::xml_attribute x = aNode.attribute("x")) p.x = ParseFloat(x.value());
  if (const pugi::xml_attribute y = aNode.attribute("y")) p.y = ParseFloat(y.value());
  if (const pugi::xml_attribute z = aNode.attribute("z")) p.z = ParseFloat(z.value());
  return p;
}

bool XMLReadNamedValues(pugi::xml_node aNode, const char* aElement,
                        const std::function<void(std::string_view aName, pugi::xml_node aChild)>& aRead) {
  if (!IsElement(aNode, aElement)) return false;
  try {
    for (pugi::xml_node child : aNode.children()) {
      const pugi::xml_attribute name = child.attribute("name");
      // Children without a name are passed over, which also skips text and comments between the
      // elements.
      if (name) aRead(name.value(), child);
    }
  } catch (const core::EConvertError&) {
    // Values read before the bad one stay where aRead has put them, so after false the target may
    // be partly filled.
    return false;
  }
  return true;
}

void XMLWriteEntityKind(pugi::xml_node aNode, std::uint8_t aKind) {
  if (IsElement(aNode, "entity")) aNode.append_attribute("kind") = std::to_string(aKind).c_str();
}

bool XMLReadEntityKind(pugi::xml_node aNode, int& aKind) {
  if (!IsElement(aNode, "entity")) return false;
  const pugi::xml_attribute kind = aNode.attribute("kind");
  std::int32_t value = 0;
  // A kind is a byte: other numbers name no kind.
  if (!kind || !ParseInt(kind.value(), value) || value < 0 || value > 255) return false;
  aKind = value;
  return true;
}

pugi::xml_node XMLWriteCADListHeader(const core::TCAD_List& aList, pugi::xml_node aParent, const std::string& aName) {
  pugi::xml_node node = AddValue(aParent, "cadlist", aName);
  XMLWriteInt(aList.ID(), node, "FID");
  XMLWriteInt(aList.ParentID(), node, "FParentID");
  // The node is returned open, so the caller can append the items after the two header values.
  return node;
}

bool XMLReadCADListHeader(core::TCAD_List& aList, pugi::xml_node aNode) {
  if (!IsElement(aNode, "cadlist")) return false;
  for (pugi::xml_node child : aNode.children()) {
    // A child without the attribute gives an empty text here, not a null pointer, and so matches
    // neither name.
    const std::string_view name = child.attribute("name").value();
    if (name == "FID") aList.SetID(XMLReadInt(child, aList.ID()));
    else if (name == "FParentID") aList.SetParentID(XMLReadInt(child, aList.ParentID()));
  }
  return true;
}

void XMLWriteZTVertex(const core::TZTVertex& aVertex, pugi::xml_node aParent, const std::string& aName) {
  pugi::xml_node node = AddValue(aParent, "ztvertex", aName);
  if (!aVertex.handle().empty()) XMLWriteStr(aVertex.handle(), node, "FHandle");
  const std::pair<const char*, std::int32_t> flags[] = {{"FFlag70", aVertex.Flag70()}, {"FFlag71", aVertex.Flag71()},
                                                        {"FFlag72", aVertex.Flag72()}, {"FFlag73", aVertex.Flag73()},
                                                        {"FFlag74", aVertex.Flag74()}};
  // Only values other than zero are written, which keeps plain vertices short. The reader cannot
  // tell a value left out from one that was never set.
  for (const auto& [name, value] : flags)
    if (value != 0) XMLWriteInt(value, node, name);
  const std::pair<const char*, double> values[] = {{"FStartwidth", aVertex.Startwidth()},
                                                   {"FEndwidth", aVertex.Endwidth()},
                                                   {"FBulge", aVertex.Bulge()},
                                                   {"FTangente", aVertex.Tangente()}};
  for (const auto& [name, value] : values)
    if (value != 0.0) XMLWriteFloat(value, node, name);
  const auto isOrigin = [](const core::TPoint3D& p) {
    // Points are compared with a tolerance, unlike the numbers above: (0, 0, 1e-11) counts as the
    // origin and is not stored.
    return std::fabs(p.x) <= 1e-10 && std::fabs(p.y) <= 1e-10 && std::fabs(p.z) <= 1e-10;
  };
  if (!isOrigin(aVertex.P())) XMLWritePoint3D(aVertex.P(), node, "FP");
  if (!isOrigin(aVertex.Extrusion())) XMLWritePoint3D(aVertex.Extrusion(), node, "FExtrusion");
}

// Fields without an element keep what aVertex already holds, so a reused vertex would mix old
// values with new ones. XMLReadVertexList passes a new item for each element.
bool XMLReadZTVertex(core::TZTVertex& aVertex, pugi::xml_node aNode) {
  // A value that is no number makes the vertex unreadable, as in every other named-value reader;
  // it must not escape the entity list's reader, which answers false for a damaged entity.
  return XMLReadNamedValues(aNode, "ztvertex", [&aVertex](std::string_view name, pugi::xml_node child) {
    if (name == "FHandle") aVertex.Sethandle(XMLReadStr(child, aVertex.handle()));
    else if (name == "FFlag70") aVertex.SetFlag70(XMLReadInt(child, aVertex.Flag70()));
    else if (name == "FFlag71") aVertex.SetFlag71(XMLReadInt(child, aVertex.Flag71()));
    else if (name == "FFlag72") aVertex.SetFlag72(XMLReadInt(child, aVertex.Flag72()));
    else if (name == "FFlag73") aVertex.SetFlag73(XMLReadInt(child, aVertex.Flag73()));
    else if (name == "FFlag74") aVertex.SetFlag74(XMLReadInt(child, aVertex.Flag74()));
    else if (name == "FStartwidth") aVertex.SetStartwidth(XMLReadFloat(child, aVertex.Startwidth()));
    else if (name == "FEndwidth") aVertex.SetEndwidth(XMLReadFloat(child, aVertex.Endwidth()));
    else if (name == "FBulge") aVertex.SetBulge(XMLReadFloat(child, aVertex.Bulge()));
    else if (name == "FTangente") aVertex.SetTangente(XMLReadFloat(child, aVertex.Tangente()));
    else if (name == "FP") aVertex.SetP(XMLReadPoint3D(child));
    else if (name == "FExtrusion") aVertex.SetExtrusion(XMLReadPoint3D(child));
  });
}

void XMLWriteVertexList(const core::TVertexList& aList, pugi::xml_node aParent, const std::string& aName) {
  pugi::xml_node node = XMLWriteCADListHeader(aList, aParent, aName);
  // Each vertex carries the name of the list. The reader goes by the element name "ztvertex" and
  // the order of the children, so the repeated name does not matter to it.
  for (int i = 0; i < aList.Count(); ++i) XMLWriteZTVertex(aList.Items(i), node, aName);
}

bool XMLReadVertexList(core::TVertexList& aList, pugi::xml_node aNode) {
  if (!XMLReadCADListHeader(aList, aNode)) return false;
  // Cleared only after the header has been accepted, so a node of another type leaves the list as
  // it was.
  aList.Clear();
  bool complete = true;
  // A damaged vertex stays in the list and reading goes on, so the later vertices keep their
  // index; the result is false all the same.
  for (pugi::xml_node child : aNode.children("ztvertex"))
    if (!XMLReadZTVertex(aList.NewItem(), child)) complete = false;
  return complete;
}


void XMLReadPolyFace(pugi::xml_node aNode, TPolyFace& aFace) {
  // Reset first, so a corner without an element stays 0 and a reused face keeps no old index.
  aFace = {0, 0, 0, 0};
  if (!IsElement(aNode, "polyface")) return;
  const char* names[] = {"nf1", "nf2", "nf3", "nf4"};
  for (std::size_t i = 0; i < 4; ++i) {
    const pugi::xml_node n = aNode.child(names[i]);
    if (!n) continue;
    const std::string_view text = n.text().get();
    // The numbers are the text of the elements, not attributes. An element that is present but
    // empty throws, whereas a missing one counts as 0.
    if (!ParseInt(text, aFace[i]))
      throw core::EConvertError("'" + std::string(text) + "' is not a valid integer value");
  }
}

void XMLReadFaceList(pugi::xml_node aNode, std::vector<TPolyFace>& aFaces) {
  aFaces.clear();
  if (!IsElement(aNode, "facelist")) return;
  for (pugi::xml_node child : aNode.children()) {
    if (child.type() != pugi::node_element) continue;
    // The face is added before it is read. A child element of another name therefore adds four
    // zeros, and a bad number throws with the unfinished face already in the list.
    XMLReadPolyFace(child, aFaces.emplace_back());
  }
}

bool XMLLoadDocumentElement(const std::string& aFileName, pugi::xml_document& aDocument, pugi::xml_node& aRoot) {
  std::error_code ec;
  // The overload with an error code answers false for a path that cannot be examined, where the
  // other one would throw.
  if (!std::filesystem::is_regular_file(aFileName, ec)) return false;
  if (!aDocument.load_file(aFileName.c_str())) return false;
  // aRoot is only a handle into aDocument, so the caller must keep the document alive as long as
  // the node is used.
  aRoot = aDocument.document_element();
  return static_cast<bool>(aRoot);
}

}  // namespace cad::entities
