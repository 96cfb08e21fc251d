// The one way entities store themselves in XML: a kind's layout names its fields behind those
// of the kinds it extends, the entity base writes and reads them all and runs each layout's
// rebuild step. A test kind with one field of every value kind shows what the reader does with
// missing, unknown and damaged children; the real kinds show their stored order and the mesh
// fields that read 0 where others keep their value.
#include "cad/entities/entity_xml.h"

#include "cad/entities/cad_circle.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_mesh.h"
#include "cad/entities/cad_text.h"
#include "cad/entities/tests/test_entity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cad::entities {
namespace {

using testing::TStandardDocument;
using testing::TTestEntity;

// One field of every value kind, and a vertex list, over the entity base.
class TStoredEntity : public TTestEntity {
 public:
  using TTestEntity::TTestEntity;

  std::int32_t Count = 7;
  double Size = 2.5;
  TPoint3D Where{1, 2, 3};
  std::string Label = "held";
  bool Shown = true;
  core::TVertexList Vertices;
  // What the rebuild steps did, in order; Refuse makes this kind's step answer false.
  std::string Trace;
  bool Refuse = false;
  // A value of the kinds below, as this kind's rebuild step sees it.
  virtual int Seen() const { return -1; }

  const TEntityXMLLayout& XMLLayout() const override {
    static const TEntityXMLLayout layout = EntityXMLLayout<TStoredEntity>(
        TCAD_Entity::XMLLayout(),
        {XMLField("Count", &TStoredEntity::Count), XMLField("Size", &TStoredEntity::Size),
         XMLField("Where", &TStoredEntity::Where), XMLField("Label", &TStoredEntity::Label),
         XMLField("Shown", &TStoredEntity::Shown), XMLVertexListField("Vertices", &TStoredEntity::Vertices)},
        [](TStoredEntity& e) {
          e.Trace += "stored(" + std::to_string(e.Seen()) + ");";
          return !e.Refuse;
        });
    return layout;
  }
};

// A kind over the kind above: its field comes behind all of that kind's.
class TStoredChild : public TStoredEntity {
 public:
  using TStoredEntity::TStoredEntity;

  std::int32_t Extra = 0;
  int Seen() const override { return Extra; }

  const TEntityXMLLayout& XMLLayout() const override {
    static const TEntityXMLLayout layout = EntityXMLLayout<TStoredChild>(
        TStoredEntity::XMLLayout(), {XMLField("Extra", &TStoredChild::Extra)}, [](TStoredChild& e) {
          e.Trace += "child(" + std::to_string(e.Extra) + ");";
          return true;
        });
    return layout;
  }
};

class EntityXMLLayoutTest : public ::testing::Test, public TStandardDocument {
 protected:
  TCAD_EntityList List{&Doc};
};

std::vector<std::string> ChildNames(pugi::xml_node aNode) {
  std::vector<std::string> names;
  for (pugi::xml_node child : aNode.children()) names.push_back(child.attribute("name").value());
  return names;
}

const std::vector<std::string> kBaseNames = {"FColIndex",    "FLayerID",      "FLineTypID", "FLineTypScale",
                                             "FVisibility",  "FLineWidth",    "FEntityHandle", "FZTFlag",
                                             "FTag",         "FThickness",    "FPrivateBrush", "FExtrusion",
                                             "FMaxExtent",   "FMinExtent"};

std::vector<std::string> BaseThen(const std::vector<std::string>& aOwn) {
  std::vector<std::string> names = kBaseNames;
  names.insert(names.end(), aOwn.begin(), aOwn.end());
  return names;
}

TEST_F(EntityXMLLayoutTest, ReaderOfEveryValueKind) {
  struct TCase {
    const char* Name;
    const char* Xml;  // children of the entity element, or a whole other element
    bool Result;
    std::int32_t Count;
    double Size;
    TPoint3D Where;
    const char* Label;
    bool Shown;
    int Vertices;  // the entity starts with one
    int LayerID;   // starts at 0
  };
  // Held before the read: Count 7, Size 2.5, Where (1, 2, 3), Label "held", Shown true.
  const TCase cases[] = {
      {"every field", "<int name='Count' value='-4'/><float name='Size' value='0.125'/>"
                      "<point3d name='Where' y='2.5'/><str name='Label' value='Wand'/><bool name='Shown' value='0'/>",
       true, -4, 0.125, {0, 2.5, 0}, "Wand", false, 1, 0},
      {"no children: every field keeps its value", "", true, 7, 2.5, {1, 2, 3}, "held", true, 1, 0},
      {"stored order does not matter", "<bool name='Shown' value='Ja'/><int name='Count' value='3'/>"
                                       "<int name='FLayerID' value='4'/><float name='Size' value='-1e-3'/>",
       true, 3, -0.001, {1, 2, 3}, "held", true, 1, 4},
      // Names are matched exactly: "size" is no field, so its bad number is never read.
      {"unknown and unnamed children are skipped", "<int name='Counter' value='9'/><int value='5'/>"
                                                   "<float name='size' value='x'/><str name='' value='y'/>",
       true, 7, 2.5, {1, 2, 3}, "held", true, 1, 0},
      {"the last of two children wins", "<int name='Count' value='1'/><int name='Count' value='2'/>", true, 2, 2.5,
       {1, 2, 3}, "held", true, 1, 0},
      // An integer that is not one keeps the value held.
      {"int with a fraction", "<int name='Count' value='12.5'/>", true, 7, 2.5, {1, 2, 3}, "held", true, 1, 0},
      {"int beyond 32 bits", "<int name='Count' value='2147483648'/>", true, 7, 2.5, {1, 2, 3}, "held", true, 1, 0},
      {"int without a value", "<int name='Count'/>", true, 7, 2.5, {1, 2, 3}, "held", true, 1, 0},
      {"int stored as another element", "<float name='Count' value='3'/>", true, 7, 2.5, {1, 2, 3}, "held", true,
       1, 0},
      {"float without a value", "<float name='Size'/>", true, 7, 2.5, {1, 2, 3}, "held", true, 1, 0},
      // A number that is none fails the entity, whose reader then discards it.
      {"float with a comma", "<float name='Size' value='1,5'/>", false, 7, 2.5, {1, 2, 3}, "held", true, 1, 0},
      {"float beyond double", "<float name='Size' value='1e999'/>", false, 7, 2.5, {1, 2, 3}, "held", true, 1, 0},
      {"point with a bad coordinate", "<point3d name='Where' x='--'/>", false, 7, 2.5, {1, 2, 3}, "held", true, 1,
       0},
      // A point is read from the origin: another element leaves it there.
      {"point stored as another element", "<int name='Where' value='1'/>", true, 7, 2.5, {0, 0, 0}, "held", true,
       1, 0},
      {"point with only z", "<point3d name='Where' z='-7'/>", true, 7, 2.5, {0, 0, -7}, "held", true, 1, 0},
      {"bool is case-sensitive", "<bool name='Shown' value='true'/>", true, 7, 2.5, {1, 2, 3}, "held", false, 1, 0},
      {"str stored as another element", "<int name='Label' value='1'/>", true, 7, 2.5, {1, 2, 3}, "held", true, 1,
       0},
      {"vertex list replaced", "<cadlist name='Vertices'><int name='FID' value='0'/>"
                               "<ztvertex name='Vertices'><point3d name='FP' x='1'/></ztvertex>"
                               "<ztvertex name='Vertices'/><ztvertex name='Vertices'/></cadlist>",
       true, 7, 2.5, {1, 2, 3}, "held", true, 3, 0},
      {"vertex list that is no list", "<str name='Vertices' value='x'/>", false, 7, 2.5, {1, 2, 3}, "held", true, 1,
       0},
      // The list is replaced, the vertices after the bad one are read: the entity is not whole.
      {"vertex with a bad number", "<cadlist name='Vertices'><ztvertex name='Vertices'>"
                                   "<float name='FBulge' value='?'/></ztvertex><ztvertex name='Vertices'/>"
                                   "<ztvertex name='Vertices'/></cadlist>",
       false, 7, 2.5, {1, 2, 3}, "held", true, 3, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TStoredEntity entity(&List);
    entity.Vertices.NewItem();
    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_string((std::string("<entity kind='200'>") + c.Xml + "</entity>").c_str()));
    EXPECT_EQ(entity.LoadFromXML(xml.child("entity")), c.Result);
    EXPECT_EQ(entity.Count, c.Count);
    EXPECT_EQ(entity.Size, c.Size);
    EXPECT_EQ(entity.Where, c.Where);
    EXPECT_EQ(entity.Label, c.Label);
    EXPECT_EQ(entity.Shown, c.Shown);
    EXPECT_EQ(entity.Vertices.Count(), c.Vertices);
    EXPECT_EQ(entity.LayerID(), c.LayerID);
    // The rebuild step follows the fields whether they were read whole or not.
    EXPECT_EQ(entity.Trace, "stored(-1);");
  }
}

TEST_F(EntityXMLLayoutTest, ElementsThatAreNoEntityAndRefusedData) {
  TStoredEntity entity(&List);
  pugi::xml_document xml;
  ASSERT_TRUE(xml.load_string("<block><int name='Count' value='1'/></block>"));
  EXPECT_FALSE(entity.LoadFromXML(xml.child("block")));
  EXPECT_EQ(entity.Count, 7);
  EXPECT_FALSE(entity.LoadFromXML(pugi::xml_node()));

  // Data the kind's rebuild step cannot use fails the read, though every field was read.
  TStoredEntity refusing(&List);
  refusing.Refuse = true;
  ASSERT_TRUE(xml.load_string("<entity kind='200'><int name='Count' value='1'/></entity>"));
  EXPECT_FALSE(refusing.LoadFromXML(xml.child("entity")));
  EXPECT_EQ(refusing.Count, 1);
}

TEST_F(EntityXMLLayoutTest, FieldsBaseFirstAndRebuildStepsAfterEveryField) {
  TStoredChild entity(&List);
  entity.Count = 11;
  entity.Extra = 5;
  entity.SetLayerID(3);
  entity.Vertices.NewItem().SetBulge(0.5);
  pugi::xml_document xml;
  ASSERT_TRUE(entity.SaveToXML(xml, "S"));
  pugi::xml_node node = xml.child("entity");
  EXPECT_STREQ(node.attribute("name").value(), "S");
  EXPECT_STREQ(node.attribute("kind").value(), "200");
  EXPECT_EQ(ChildNames(node), BaseThen({"Count", "Size", "Where", "Label", "Shown", "Vertices", "Extra"}));

  // Read back with the child's field stored first: it is still read; the rebuild steps run
  // base first, once every field is read (the step of the kind below sees the child's value).
  node.prepend_move(node.last_child());
  TStoredChild back(&List);
  ASSERT_TRUE(back.LoadFromXML(node));
  EXPECT_EQ(back.Trace, "stored(5);child(5);");
  EXPECT_EQ(back.Count, 11);
  EXPECT_EQ(back.LayerID(), 3);
  ASSERT_EQ(back.Vertices.Count(), 1);
  EXPECT_EQ(back.Vertices.Items(0).Bulge(), 0.5);
}

TEST_F(EntityXMLLayoutTest, KindsStoreTheirFieldsBehindThoseOfTheKindsTheyExtend) {
  struct TCase {
    std::uint8_t Kind;
    std::vector<std::string> Own;  // behind the fourteen base children
  };
  const std::vector<std::string> point = {"Fp1", "FAngle"};
  const auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::vector<std::string> circle = with(point, {"FRadius", "FTopRadius", "FSegments", "FLoops"});
  const std::vector<std::string> text = with(point, {"FTextStr", "FTextStyleName", "FAlign_pt", "FTextHeight",
                                                     "FXScale", "FObliqueAngle", "FFlag71", "FHor_Align", "FFlag73"});
  const std::vector<std::string> polyline = {"FFlag70", "FStartWidth", "FEndWidth", "FP1", "VertexList"};
  const TCase cases[] = {
      {4, with(circle, {"FEndAngle"})},                                             // arc
      {8, with(circle, {"FEndAngle", "FP2"})},                                      // ellipse
      {7, with(text, {"FTagStr", "FAttribFlag", "FFlag74", "FInsertRotation", "FPromptStr"})},  // attribute definition
      {17, with(text, {"FFlag_42", "FFlag_43", "FFlag_44"})},                       // multi-line text
      {21, polyline},
      {12, {"FFlag70", "FFlag38", "FFlag43", "FSegments", "VertexList"}},           // light-weight polyline
      {16, with(polyline, {"FFlag71", "FFlag72", "FFlag73", "FFlag74", "FFlag75"})},  // polygon mesh
      {15, with(polyline, {"FPointCount", "FFaceCount"})},                          // polyface mesh
      {14, {"FP1", "FP2", "FP3", "FP4", "FFlag70"}},                                // solid, as the face
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Kind));
    TCAD_Entity* entity = List.NewItem(c.Kind);
    ASSERT_NE(entity, nullptr);
    pugi::xml_document xml;
    ASSERT_TRUE(entity->SaveToXML(xml, ""));
    EXPECT_EQ(ChildNames(xml.child("entity")), BaseThen(c.Own));
  }
}

TEST_F(EntityXMLLayoutTest, MeshFieldsReadZeroForValuesThatAreNone) {
  // Unlike other fields these never kept the value held: a missing or non-integer value, or
  // another element, reads 0; grid flags are bytes, so values beyond are clamped to 0 .. 255.
  struct TCase {
    const char* Name;
    const char* Value;  // the FFlag71 / FPointCount child
    int Flag71;
    int PointCount;
  };
  const TCase cases[] = {
      {"in range", "<int name='N' value='12'/>", 12, 12},
      {"above a byte", "<int name='N' value='300'/>", 255, 300},
      {"below zero", "<int name='N' value='-5'/>", 0, -5},
      {"no integer", "<int name='N' value='x'/>", 0, 0},
      {"another element", "<float name='N' value='3'/>", 0, 0},
      {"absent", "", 9, 9},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::string grid = c.Value, counts = c.Value;
    if (const auto at = grid.find("'N'"); at != std::string::npos) grid.replace(at, 3, "'FFlag71'");
    if (const auto at = counts.find("'N'"); at != std::string::npos) counts.replace(at, 3, "'FPointCount'");
    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_string(("<m><entity kind='16'>" + grid + "</entity><entity kind='15'>" + counts +
                                 "</entity></m>").c_str()));
    auto* mesh = dynamic_cast<TPolygon_mesh_*>(List.NewItem(16));
    auto* face = dynamic_cast<TPolyface_mesh_*>(List.NewItem(15));
    ASSERT_NE(mesh, nullptr);
    ASSERT_NE(face, nullptr);
    // A value held before the read, to tell "absent" from "read as 0".
    pugi::xml_document held;
    ASSERT_TRUE(held.load_string("<m><entity><int name='FFlag71' value='9'/><int name='FPointCount' value='9'/>"
                                 "</entity></m>"));
    ASSERT_TRUE(mesh->LoadFromXML(held.child("m").child("entity")));
    ASSERT_TRUE(face->LoadFromXML(held.child("m").child("entity")));
    pugi::xml_node first = xml.child("m").child("entity");
    EXPECT_TRUE(mesh->LoadFromXML(first));
    EXPECT_TRUE(face->LoadFromXML(first.next_sibling("entity")));
    EXPECT_EQ(mesh->Flag71(), c.Flag71);
    EXPECT_EQ(face->PointCount(), c.PointCount);
  }
}

}  // namespace
}  // namespace cad::entities
