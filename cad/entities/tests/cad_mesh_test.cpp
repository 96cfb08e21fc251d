// Polygon and polyface meshes against the recorder: strips, nets, closing, normals, grids and
// faces naming points that are not there, the hit tests, Assign and the XML.
#include "cad/entities/cad_mesh.h"
#include "cad/entities/tests/test_entity.h"

#include <gtest/gtest.h>

namespace cad::entities {
namespace {

using document::TGLRecord;
using testing::ExpectPoint;
using testing::TopView;
using testing::TRecording;
using testing::TStandardDocument;

// Vertices at the points, with face-record corner numbers where given.
void Vertices(core::TVertexList& list, const std::vector<TPoint3D>& aPoints, const std::vector<TPolyFace>& aFaces = {}) {
  for (const TPoint3D& p : aPoints) list.NewItem().SetP(p);
  for (const TPolyFace& f : aFaces) {
    core::TZTVertex& v = list.NewItem();
    v.SetFlag71(f[0]);
    v.SetFlag72(f[1]);
    v.SetFlag73(f[2]);
    v.SetFlag74(f[3]);
  }
}

// Row r, column c at (10 c, 10 r, 0).
std::vector<TPoint3D> Grid(int aRows, int aColumns) {
  std::vector<TPoint3D> points;
  for (int r = 0; r < aRows; ++r)
    for (int c = 0; c < aColumns; ++c) points.push_back({10.0 * c, 10.0 * r, 0.0});
  return points;
}

class MeshTest : public ::testing::Test, public TStandardDocument {
 protected:
  TCAD_EntityList List{&Doc};
  TPolygon_mesh_* AddGrid(const std::vector<TPoint3D>& aPoints, std::uint8_t aFlag70, std::uint8_t M,
                          std::uint8_t N, std::uint8_t aFlag73 = 0, std::uint8_t aFlag74 = 0,
                          std::uint8_t aFlag75 = 0) {
    core::TVertexList v;
    Vertices(v, aPoints);
    return List.AddPolygon_mesh(1, 1.0, 0, core::UnitZ3D, {}, &v, aFlag70, M, N, aFlag73, aFlag74, aFlag75);
  }
  TPolyface_mesh_* AddFaces(const std::vector<TPoint3D>& aPoints, const std::vector<TPolyFace>& aFaces,
                            int aPointCount = -1, int aFaceCount = -1) {
    core::TVertexList v;
    Vertices(v, aPoints, aFaces);
    return List.AddPolyFace_mesh(1, 1.0, 0, core::UnitZ3D, &v, 0.0, 0.0, 0,
                                 aPointCount < 0 ? static_cast<int>(aPoints.size()) : aPointCount,
                                 aFaceCount < 0 ? static_cast<int>(aFaces.size()) : aFaceCount);
  }
  void Filled(TCAD_Entity& e) {
    Doc.Globals->SetFillmode(1);
    e.SetZTFlag(1);
  }
  static TFangContextInfo Context() {
    TFangContextInfo c;
    c.map_fn = TopView();
    c.Fangrectwidth = 4;
    return c;
  }
  static std::vector<TGLRecord> Draw(TCAD_Entity& aEntity) {
    TRecording rec;
    aEntity.Render(rec.rci, {});
    return rec.Primitives();
  }
  static std::vector<std::size_t> Sizes(const std::vector<TGLRecord>& aDrawn, GLenum aMode) {
    std::vector<std::size_t> sizes;
    for (const TGLRecord& r : aDrawn) {
      EXPECT_EQ(r.Mode, aMode);
      sizes.push_back(r.Vertices.size());
    }
    return sizes;
  }
};

TEST_F(MeshTest, WireNetAndStripsOfAThreeByFourGrid) {
  TPolygon_mesh_* mesh = AddGrid(Grid(3, 4), 0, 3, 4);
  using S = std::vector<std::size_t>;
  // The fill mode without the ZTFlag, or the ZTFlag without the fill mode, draws the net.
  Doc.Globals->SetFillmode(1);
  EXPECT_EQ(Sizes(Draw(*mesh), GL_LINE_STRIP), (S{4, 4, 4, 3, 3, 3, 3}));
  Doc.Globals->SetFillmode(0);
  mesh->SetZTFlag(1);
  EXPECT_EQ(Draw(*mesh).size(), 7u);
  Filled(*mesh);
  const std::vector<TGLRecord> strips = Draw(*mesh);
  EXPECT_EQ(Sizes(strips, GL_TRIANGLE_STRIP), (S{8, 8}));
  // Row 0 against row 1, point by point.
  ExpectPoint(strips[0].Vertices[0], {0, 0, 0});
  ExpectPoint(strips[0].Vertices[1], {0, 10, 0});
  ExpectPoint(strips[1].Vertices[7], {30, 20, 0});
  // The surface-fit size wins whatever Flag71 and Flag72 say.
  TPolygon_mesh_* fit = AddGrid(Grid(3, 4), 0, 3, 4, 2, 6, 6);
  EXPECT_EQ(Sizes(Draw(*fit), GL_LINE_STRIP), (S{6, 6, 2, 2, 2, 2, 2, 2}));
  Filled(*fit);
  EXPECT_EQ(Sizes(Draw(*fit), GL_TRIANGLE_STRIP), (S{12}));
}

TEST_F(MeshTest, ClosedBothWays) {
  TPolygon_mesh_* mesh = AddGrid(Grid(3, 4), TPolygon_mesh_::kClosedM | TPolygon_mesh_::kClosedN, 3, 4);
  using S = std::vector<std::size_t>;
  // Each row and each column returns to its start.
  const std::vector<TGLRecord> net = Draw(*mesh);
  EXPECT_EQ(Sizes(net, GL_LINE_STRIP), (S{5, 5, 5, 4, 4, 4, 4}));
  ExpectPoint(net[3].Vertices.back(), {0, 0, 0});
  Filled(*mesh);
  const std::vector<TGLRecord> strips = Draw(*mesh);
  ASSERT_EQ(Sizes(strips, GL_TRIANGLE_STRIP), (S{10, 10, 10}));
  // Row strips end with the first points of their two rows; the closing strip joins row 2 to
  // row 0 and ends with V[8], V[0].
  ExpectPoint(strips[1].Vertices[8], {0, 10, 0});
  ExpectPoint(strips[1].Vertices[9], {0, 20, 0});
  ExpectPoint(strips[2].Vertices[0], {0, 20, 0});
  ExpectPoint(strips[2].Vertices[1], {0, 0, 0});
  ExpectPoint(strips[2].Vertices[8], {0, 20, 0});
  ExpectPoint(strips[2].Vertices[9], {0, 0, 0});
}

TEST_F(MeshTest, NormalFallbacks) {
  struct TCase {
    TPoint3D a, below, right, belowRight, normal;
  };
  // (below - a) x (right - a); with a zero column edge (below - a) the row edges' product
  // (belowRight - below) x (right - a); all on one line: +Z. Every result normalised.
  const TCase cases[] = {
      {{0, 0, 0}, {0, 2, 0}, {3, 0, 0}, {3, 2, 0}, {0, 0, -1}},
      {{0, 0, 0}, {0, 0, 0}, {3, 0, 0}, {0, 0, 5}, {0, 1, 0}},
      {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {0, 0, 1}},
  };
  for (const TCase& c : cases) ExpectPoint(TPolygon_mesh_::QuadNormal(c.a, c.below, c.right, c.belowRight), c.normal);
}

TEST_F(MeshTest, GridBeyondThePointsIsDrawnAndTouchedAtTheOrigin) {
  // A 3 x 4 grid over 5 points: the other 7 grid points are the origin, as drawn.
  TPolygon_mesh_* mesh = AddGrid({{10, 10, 0}, {20, 10, 0}, {30, 10, 0}, {40, 10, 0}, {10, 20, 0}},
                                 TPolygon_mesh_::kClosedM | TPolygon_mesh_::kClosedN, 3, 4);
  const std::vector<TGLRecord> net = Draw(*mesh);
  ASSERT_EQ(net.size(), 7u);
  ExpectPoint(net[1].Vertices[1], {0, 0, 0});
  Filled(*mesh);
  EXPECT_EQ(Draw(*mesh).size(), 3u);
  // Row 1's segment from (10, 20) to the origin crosses (5, 10).
  EXPECT_TRUE(mesh->IsTouchRect3D(Context(), {4, 11}, {6, 9}));
  EXPECT_FALSE(mesh->IsTouchRect3D(Context(), {44, 31}, {46, 29}));
}

TEST_F(MeshTest, TouchTestFollowsTheDrawnNet) {
  // Column 0 runs (0, 0), (5, 10), (0, 20); the closing segment of a mesh closed in M runs
  // back along x = 0 past (0, 10), as drawn.
  TPolygon_mesh_* open = AddGrid({{0, 0, 0}, {10, 0, 0}, {5, 10, 0}, {15, 10, 0}, {0, 20, 0}, {10, 20, 0}}, 0, 3, 2);
  EXPECT_FALSE(open->IsTouchRect3D(Context(), {-1, 11}, {1, 9}));
  TPolygon_mesh_* closed = AddGrid({{0, 0, 0}, {10, 0, 0}, {5, 10, 0}, {15, 10, 0}, {0, 20, 0}, {10, 20, 0}},
                                   TPolygon_mesh_::kClosedM, 3, 2);
  EXPECT_TRUE(closed->IsTouchRect3D(Context(), {-1, 11}, {1, 9}));
  // Two points are never touched.
  EXPECT_FALSE(AddGrid({{0, 0, 0}, {10, 0, 0}}, 0, 1, 2)->IsTouchRect3D(Context(), {4, 1}, {6, -1}));
}

TEST_F(MeshTest, PolyfaceWireAndTexturedTriangles) {
  const std::vector<TPoint3D> square = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  Doc.Globals->SetFillmode(0);
  TPolyface_mesh_* mesh = AddFaces(square, {{1, 2, 3, 0}, {1, 3, 4, 0}});
  using S = std::vector<std::size_t>;
  const std::vector<TGLRecord> wire = Draw(*mesh);
  EXPECT_EQ(Sizes(wire, GL_LINE_LOOP), (S{3, 3}));
  ExpectPoint(wire[1].Vertices[2], {0, 10, 0});
  // A material with the fill mode off stays wire.
  mesh->SetPrivateBrush("Steel");
  EXPECT_EQ(Sizes(Draw(*mesh), GL_LINE_LOOP), (S{3, 3}));
  Doc.Globals->SetFillmode(1);
  EXPECT_EQ(Sizes(Draw(*mesh), GL_TRIANGLES), (S{3, 3}));
  // A quad face is the triangle of its first three corners in drawing and in the tests.
  TPolyface_mesh_* quad = AddFaces(square, {{1, 2, 3, 4}});
  mesh->SetPrivateBrush("");
  Doc.Globals->SetFillmode(0);
  const std::vector<TGLRecord> drawn = Draw(*quad);
  ASSERT_EQ(Sizes(drawn, GL_LINE_LOOP), (S{3}));
  ExpectPoint(drawn[0].Vertices[2], {10, 10, 0});
  EXPECT_TRUE(quad->Is_Point_Inside_Object3D({8, 2}, Context()));
  EXPECT_FALSE(quad->Is_Point_Inside_Object3D({2, 8}, Context()));
  EXPECT_FALSE(quad->IsTouchRect3D(Context(), {1, 9}, {3, 7}));
  EXPECT_TRUE(quad->IsTouchRect3D(Context(), {4, 5}, {6, 3}));
}

TEST_F(MeshTest, PolyfaceCornersAndCountsOutsideTheList) {
  // Face (0, 2, 3): corner 0 names no point and is the origin.
  TPolyface_mesh_* mesh = AddFaces({{10, 10, 0}, {20, 10, 0}, {20, 20, 0}}, {{0, 2, 3, 0}});
  const std::vector<TGLRecord> drawn = Draw(*mesh);
  ASSERT_EQ(drawn.size(), 1u);
  ExpectPoint(drawn[0].Vertices[0], {0, 0, 0});
  EXPECT_TRUE(mesh->IsTouchRect3D(Context(), {9, 11}, {11, 9}));
  // Counts beyond the vertex list: the existing vertices only, the counts kept.
  TPolyface_mesh_* big = AddFaces({{10, 10, 0}, {20, 10, 0}}, {{1, 2, 7, 0}}, 2, 5);
  EXPECT_EQ(big->FaceCount(), 5);
  EXPECT_EQ(big->FaceList().size(), 1u);
  EXPECT_EQ(Draw(*big).size(), 1u);
  EXPECT_TRUE(big->IsTouchRect3D(Context(), {14, 11}, {16, 9}));
  TPolyface_mesh_* pointsOnly = AddFaces({{10, 10, 0}}, {}, 9, 3);
  EXPECT_TRUE(pointsOnly->FaceList().empty());
  EXPECT_EQ(pointsOnly->PointCount(), 9);
  // Assign from a smaller mesh: the inherited part notifies while the counts are still the
  // target's.
  TPolyface_mesh_* large = AddFaces(Grid(3, 3), {{1, 2, 5, 0}, {5, 6, 9, 0}});
  large->Assign(*mesh);
  EXPECT_EQ(large->PointCount(), 3);
  EXPECT_EQ(large->FaceList(), mesh->FaceList());
  EXPECT_EQ(Draw(*large).size(), 1u);
}

TEST_F(MeshTest, PolyfaceWindowAndExtents) {
  TPolyface_mesh_* mesh = AddFaces({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, {{1, 2, 3, 0}});
  EXPECT_TRUE(mesh->IsInsideRect3D(Context(), {-1, 11}, {11, -1}));
  EXPECT_FALSE(mesh->IsInsideRect3D(Context(), {-1, 11}, {5, -1}));
  // No points: not inside.
  EXPECT_FALSE(AddFaces({}, {})->IsInsideRect3D(Context(), {-1, 11}, {11, -1}));
  // A change rebuilds the points and moves the extents.
  TPoint3D max = core::MinPoint3D;
  TPoint3D min = core::MaxPoint3D;
  ASSERT_TRUE(mesh->Max_Min_Extents(max, min));
  ExpectPoint(max, {10, 10, 0});
  mesh->Move_({5, 0, 0});
  max = core::MinPoint3D;
  min = core::MaxPoint3D;
  ASSERT_TRUE(mesh->Max_Min_Extents(max, min));
  ExpectPoint(max, {15, 10, 0});
  ExpectPoint(min, {5, 0, 0});
}

TEST_F(MeshTest, PolyfaceXmlKeepsCountsAndTakesFacesFromTheRecords) {
  TPolyface_mesh_* mesh = AddFaces({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, {{1, 2, 3, 0}});
  pugi::xml_document doc;
  ASSERT_TRUE(mesh->SaveToXML(doc, "m"));
  pugi::xml_node entity = doc.first_child();
  // A stored face list that disagrees with the records is replaced.
  pugi::xml_node faces = entity.append_child("facelist");
  faces.append_attribute("name") = "FFaceList";
  pugi::xml_node face = faces.append_child("polyface");
  face.append_attribute("nf1") = "3";
  TPolyface_mesh_* loaded = AddFaces({}, {});
  ASSERT_TRUE(loaded->LoadFromXML(entity));
  EXPECT_EQ(loaded->PointCount(), 3);
  EXPECT_EQ(loaded->FaceCount(), 1);
  ASSERT_EQ(loaded->FaceList().size(), 1u);
  EXPECT_EQ(loaded->FaceList()[0], (TPolyFace{1, 2, 3, 0}));
}

}  // namespace
}  // namespace cad::entities

namespace cad::entities {
namespace {

// The grid's shape is part of the drawing: a reloaded 2 × 3 mesh is again 2 × 3 with its
// surface flags, and an element written before the flags were stored leaves them as they were.
TEST_F(MeshTest, PolygonMeshXmlKeepsTheGridShape) {
  TPolygon_mesh_* mesh = AddGrid(Grid(2, 3), TPolygon_mesh_::kClosedN, 2, 3, 4, 5, 6);
  pugi::xml_document doc;
  ASSERT_TRUE(mesh->SaveToXML(doc, "m"));
  TPolygon_mesh_* loaded = AddGrid({}, 0, 0, 0);
  ASSERT_TRUE(loaded->LoadFromXML(doc.first_child()));
  EXPECT_EQ(loaded->Flag71(), 2);
  EXPECT_EQ(loaded->Flag72(), 3);
  EXPECT_EQ(loaded->Flag73(), 4);
  EXPECT_EQ(loaded->Flag74(), 5);
  EXPECT_EQ(loaded->Flag75(), 6);
  TPoint3D max = core::MinPoint3D;
  TPoint3D min = core::MaxPoint3D;
  ASSERT_TRUE(loaded->Max_Min_Extents(max, min));
  ExpectPoint(max, {20, 10, 0});

  pugi::xml_node entity = doc.first_child();
  for (const char* name : {"FFlag71", "FFlag72", "FFlag73", "FFlag74", "FFlag75"})
    for (pugi::xml_node child = entity.first_child(); child;) {
      pugi::xml_node next = child.next_sibling();
      if (std::string_view(child.attribute("name").value()) == name) entity.remove_child(child);
      child = next;
    }
  TPolygon_mesh_* old = AddGrid({}, 0, 7, 7);
  ASSERT_TRUE(old->LoadFromXML(entity));
  EXPECT_EQ(old->Rows(), 7);
  EXPECT_EQ(old->Columns(), 7);
}

}  // namespace
}  // namespace cad::entities
