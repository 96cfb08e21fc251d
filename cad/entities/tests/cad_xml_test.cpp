// The kit's XML: value elements, the base children of an entity, round trips of point, line
// and ray lists, numbers under a German locale, and damaged input.
#include "cad/entities/cad_xml.h"

#include "cad/entities/cad_circle.h"
#include "cad/entities/cad_ellipse.h"
#include "cad/entities/cad_line.h"
#include "cad/entities/cad_point.h"
#include "cad/entities/tests/test_entity.h"
#include "core/base/errors.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <locale>
#include <sstream>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves the declaration of environ to the program. The locale test copies these entries
// into the environment of its child process.
extern char** environ;

namespace cad::entities {
namespace {

using testing::TStandardDocument;

// Prints the node without indentation or line breaks, so the result can be compared with a literal
// written as one line.
std::string Text(const pugi::xml_node& aNode) {
  std::ostringstream out;
  aNode.print(out, "", pugi::format_raw);
  return out.str();
}

// The first half fixes the exact text the writers produce; the second half reads the same nodes
// back, so a change of format shows up apart from a change in reading.
TEST(XMLValueTest, WritersAndReaders) {
  pugi::xml_document xml;
  pugi::xml_node root = xml.append_child("root");
  XMLWriteInt(-42, root, "i");
  XMLWriteFloat(0.1, root, "f");
  XMLWriteBool(true, root, "b");
  // An empty name leaves out the name attribute altogether, which gives the last check of this
  // test an element without one.
  XMLWriteBool(false, root, "");
  XMLWriteStr("Wand <1>", root, "s");
  // Zero coordinates are not written: (0, 2.5, 0) becomes y="2.5" alone, and the reader has to
  // fill in x and z as 0.
  XMLWritePoint3D({0, 2.5, 0}, root, "p");
  EXPECT_EQ(Text(root), "<root><int name=\"i\" value=\"-42\"/><float name=\"f\" value=\"0.1\"/>"
                        "<bool name=\"b\" value=\"1\"/><bool value=\"0\"/>"
                        "<str name=\"s\" value=\"Wand &lt;1>\"/><point3d name=\"p\" y=\"2.5\"/></root>");
  pugi::xml_node i = root.child("int"), f = root.child("float"), s = root.child("str"), p = root.child("point3d");
  EXPECT_EQ(XMLReadInt(i, 7), -42);
  EXPECT_EQ(XMLReadFloat(f, 7.0), 0.1);  // shortest text reads back the same double
  EXPECT_EQ(XMLReadStr(s, ""), "Wand <1>");
  EXPECT_EQ(XMLReadPoint3D(p), (core::TPoint3D{0, 2.5, 0}));
  // Readers of another element kind answer the default.
  EXPECT_EQ(XMLReadInt(f, 7), 7);
  // The element name decides, not the text: the int element holds -42, which would convert to a
  // double, yet the default 7.0 comes back.
  EXPECT_EQ(XMLReadFloat(i, 7.0), 7.0);
  // The point reader takes no default, so a wrong element yields the zero point.
  EXPECT_EQ(XMLReadPoint3D(i), (core::TPoint3D{}));
  std::string name;
  EXPECT_TRUE(XMLReadNameAttr(i, name));
  EXPECT_EQ(name, "i");
  // This is the second bool, written with an empty name: no attribute, so the answer is false.
  EXPECT_FALSE(XMLReadNameAttr(root.child("bool").next_sibling("bool"), name));
}

// Integers and floats treat bad text differently: an unreadable integer quietly gives the default,
// an unreadable float or coordinate throws EConvertError.
TEST(XMLValueTest, BooleansAndBadNumbers) {
  for (const char* word : {"True", "Wahr", "Ja", "Yes", "1"}) EXPECT_TRUE(XMLStrToBool(word)) << word;
  // The comparison is case-sensitive: "Ja" and "Yes" are true, "ja" and "yes" are not. An unknown
  // word is false, not an error.
  for (const char* word : {"true", "ja", "0", "", "yes"}) EXPECT_FALSE(XMLStrToBool(word)) << word;
  pugi::xml_document xml;
  ASSERT_TRUE(xml.load_string("<r><int value='12x'/><int value=''/><int/><float value='1,5'/>"
                              "<float value='nan'/><point3d x='abc'/><bool value='Ja'/><bool/></r>"));
  pugi::xml_node r = xml.child("r");
  pugi::xml_node ints = r.child("int");
  // The three int elements are trailing garbage, an empty value and a missing attribute. Each
  // gives the default 5; "12x" is not cut down to 12.
  EXPECT_EQ(XMLReadInt(ints, 5), 5);
  EXPECT_EQ(XMLReadInt(ints.next_sibling(), 5), 5);
  EXPECT_EQ(XMLReadInt(ints.next_sibling().next_sibling(), 5), 5);
  pugi::xml_node comma = r.child("float");
  // A decimal comma is refused instead of being read as 1 or 1.5, and the text "nan" is refused as
  // well.
  EXPECT_THROW(XMLReadFloat(comma, 0.0), core::EConvertError);
  EXPECT_THROW(XMLReadFloat(comma.next_sibling(), 0.0), core::EConvertError);
  EXPECT_THROW(XMLReadPoint3D(r.child("point3d")), core::EConvertError);
  EXPECT_TRUE(XMLReadBool(r.child("bool"), false));
  // A bool without a value attribute keeps the caller's default, here true, while "Ja" above
  // overrides a default of false.
  EXPECT_TRUE(XMLReadBool(r.child("bool").next_sibling(), true));
}

// Runs only inside the child process of the next test, in a German environment with a
// comma-decimal C++ locale; the writer looks at neither.
TEST(XMLValueTest, GermanLocaleChild) {
  // In a normal run the variable is unset and the test skips itself, so the changes to the
  // process-wide locale below never reach the other tests.
  if (!std::getenv("SUITE_XML_LOCALE_CHILD")) GTEST_SKIP() << "run by FloatsKeepTheirPointUnderAGermanLocale";
  // The empty name makes the C library take its locale from the environment, where the parent has
  // put LC_ALL=de_DE.UTF-8.
  std::setlocale(LC_ALL, "");
  struct TComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  // TComma inherits the id of numpunct<char> and so replaces the classic facet. The locale owns
  // the facet and deletes it. From here on, a newly made stream would print 2.5 as "2,5" unless
  // given another locale.
  std::locale::global(std::locale(std::locale::classic(), new TComma));
  pugi::xml_document xml;
  XMLWriteFloat(2.5, xml, "v");
  XMLWritePoint3D({0.25, 0, -1.5}, xml, "p");
  EXPECT_STREQ(xml.child("float").attribute("value").value(), "2.5");
  EXPECT_STREQ(xml.child("point3d").attribute("x").value(), "0.25");
  EXPECT_EQ(XMLReadFloat(xml.child("float"), 0.0), 2.5);
}

// Starts this same test program again with one test selected and judges it by its exit status. A
// separate process is used because locale and environment belong to the whole process.
TEST(XMLValueTest, FloatsKeepTheirPointUnderAGermanLocale) {
  // The filter must spell the suite and test name of the child exactly; rename both together.
  const std::string filter = "--gtest_filter=XMLValueTest.GermanLocaleChild";
  // On Linux this path leads to the running executable, so the test needs neither argv nor its
  // install location. It is an array because the argument vector takes non-const char pointers.
  char self[] = "/proc/self/exe";
  std::vector<char*> args = {self, const_cast<char*>(filter.c_str()), nullptr};
  std::vector<std::string> env = {"LC_ALL=de_DE.UTF-8", "LANG=de_DE.UTF-8", "SUITE_XML_LOCALE_CHILD=1"};
  // The parent's LC_ and LANG settings are dropped, so that the German values set above do not
  // appear twice with competing entries. Everything else is passed on.
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "LC_", 3) != 0 && std::strncmp(*e, "LANG=", 5) != 0) env.emplace_back(*e);
  // Pointers are taken after the last string has been added: a growing vector moves its strings,
  // and pointers taken earlier would dangle.
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t child = 0;
  // posix_spawn returns the error number itself, so 0 means the child was started.
  ASSERT_EQ(posix_spawn(&child, self, nullptr, nullptr, args.data(), envp.data()), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // The exit status has a meaning only after a normal exit. A child killed by a signal stops the
  // test here.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(XMLValueTest, VerticesAndFaces) {
  pugi::xml_document xml;
  core::TZTVertex plain;
  XMLWriteZTVertex(plain, xml, "v");
  EXPECT_FALSE(xml.child("ztvertex").first_child());  // defaults write no child

  core::TVertexList list;
  list.SetID(7);
  list.SetParentID(3);
  list.AddPoint({1, 2, 0}, 0.5);
  // Only Flag70 differs from the defaults in this vertex, so its other values must come back
  // although they need not stand in the file.
  list.NewItem().SetFlag70(16);
  XMLWriteVertexList(list, xml, "VertexList");
  core::TVertexList back;
  ASSERT_TRUE(XMLReadVertexList(back, xml.child("cadlist")));
  EXPECT_EQ(back.ID(), 7);
  EXPECT_EQ(back.ParentID(), 3);
  ASSERT_EQ(back.Count(), 2);
  EXPECT_EQ(back.Items(0).P(), (core::TPoint3D{1, 2, 0}));
  EXPECT_EQ(back.Items(0).Bulge(), 0.5);
  EXPECT_EQ(back.Items(1).Flag70(), 16);
  EXPECT_EQ(back.Items(1).Extrusion(), list.Items(1).Extrusion());
  // A ztvertex element is not a vertex list: the reader answers false.
  EXPECT_FALSE(XMLReadVertexList(back, xml.child("ztvertex")));

  pugi::xml_document faces;
  // The first face has no nf4 and the second has no children at all; missing corners read as 0.
  // The minus sign of corner -3 must survive.
  ASSERT_TRUE(faces.load_string("<facelist><polyface><nf1>1</nf1><nf2>2</nf2><nf3>-3</nf3></polyface>"
                                "<polyface/></facelist>"));
  std::vector<TPolyFace> read;
  XMLReadFaceList(faces.child("facelist"), read);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0], (TPolyFace{1, 2, -3, 0}));
  EXPECT_EQ(read[1], (TPolyFace{0, 0, 0, 0}));
  // The vector still holds two faces here. Given an element that is no facelist, the reader must
  // empty it and not leave the old faces standing.
  XMLReadFaceList(faces.child("facelist").first_child(), read);
  EXPECT_TRUE(read.empty());
}

// Takes the loader through a missing file, a good one, and then the same path with broken content,
// so the last failure is due to the content and not to the path.
TEST(XMLValueTest, LoadDocumentElementFromAFile) {
  pugi::xml_document xml;
  pugi::xml_node root;
  EXPECT_FALSE(XMLLoadDocumentElement("/nonexistent/block.xml", xml, root));
  const std::string path = ::testing::TempDir() + "cad_xml_block.xml";
  {
    pugi::xml_document out;
    out.append_child("block").append_attribute("name") = "B";
    ASSERT_TRUE(out.save_file(path.c_str()));
  }
  ASSERT_TRUE(XMLLoadDocumentElement(path, xml, root));
  EXPECT_STREQ(root.name(), "block");
  {
    std::FILE* broken = std::fopen(path.c_str(), "w");
    ASSERT_NE(broken, nullptr);
    // The text ends inside a tag, so the file opens but does not parse.
    std::fputs("<block><", broken);
    std::fclose(broken);
  }
  EXPECT_FALSE(XMLLoadDocumentElement(path, xml, root));
  std::remove(path.c_str());
}

class EntityXMLTest : public ::testing::Test, public TStandardDocument {
 protected:
  // The list keeps to the document of the base class, which is constructed before this member.
  TCAD_EntityList List{&Doc};
};

// Pins the order of the children: the common ones from FColIndex to FMinExtent, then the line's
// own FP1 and FP2. Adding, removing or moving a written value changes this list.
TEST_F(EntityXMLTest, BaseChildrenInFixedOrderThenTheKindsOwn) {
  TLine_* line = List.AddLine(2, 1.0, 0, core::UnitZ3D, 0.0, {}, {1, 0, 0});
  pugi::xml_document xml;
  ASSERT_TRUE(line->SaveToXML(xml, "L"));
  pugi::xml_node entity = xml.child("entity");
  EXPECT_STREQ(entity.attribute("kind").value(), "2");
  EXPECT_STREQ(entity.attribute("name").value(), "L");
  std::vector<std::string> names;
  for (pugi::xml_node child : entity.children()) names.push_back(child.attribute("name").value());
  const std::vector<std::string> expected = {"FColIndex", "FLayerID", "FLineTypID", "FLineTypScale", "FVisibility",
                                             "FLineWidth", "FEntityHandle", "FZTFlag", "FTag", "FThickness",
                                             "FPrivateBrush", "FExtrusion", "FMaxExtent", "FMinExtent", "FP1", "FP2"};
  EXPECT_EQ(names, expected);
}

TEST_F(EntityXMLTest, PointLineAndRayListsRoundTrip) {
  // Set before the entities are added; the end of the test expects the reloaded line to resolve to
  // colour item 5.
  Doc.SetCurrentColIndex(5);
  TPoint_* point = List.AddPoint(2.0, 0, core::UnitZ3D, 1.5, 30.0, {1, -2, 0.1});
  TLine_* line = List.AddLine(3, 0.5, 1, {0, 1, 0}, 2.0, {0.1, 0.2, 0.3}, {4, 5, 6});
  // The direction (0, 3, 4) has length 5, so the ray's P2 is expected below as the unit vector (0,
  // 0.6, 0.8).
  TRay_* ray = List.AddRay(1, 1.0, 0, core::UnitZ3D, 0.0, {7, 8, 9}, {0, 3, 4});
  ray->SetLength(12.5);
  line->SetTag(77);
  line->SetChoosed(true);
  pugi::xml_document xml;
  ASSERT_TRUE(List.SaveToXML(xml, "drawing"));
  EXPECT_STREQ(xml.child("entitylist").attribute("name").value(), "drawing");

  // The second list shares the document, so layer, line type and colour numbers refer to the same
  // tables in both.
  TCAD_EntityList back(&Doc);
  ASSERT_TRUE(back.LoadFromXML(xml.child("entitylist")));
  ASSERT_EQ(back.Count(), 3);
  for (int i = 0; i < 3; ++i) {
    const TCAD_Entity& a = *List.GetItem(i);
    const TCAD_Entity& b = *back.GetItem(i);
    SCOPED_TRACE(i);
    EXPECT_EQ(a.EntityKind(), b.EntityKind());
    EXPECT_EQ(a.ColIndex(), b.ColIndex());
    EXPECT_EQ(a.LayerID(), b.LayerID());
    EXPECT_EQ(a.LineTypeID(), b.LineTypeID());
    EXPECT_EQ(a.LineTypeScale(), b.LineTypeScale());
    EXPECT_EQ(a.Visibility(), b.Visibility());
    EXPECT_EQ(a.LineWidth(), b.LineWidth());
    EXPECT_EQ(a.Entityhandle(), b.Entityhandle());
    EXPECT_EQ(a.ZTFlag(), b.ZTFlag());
    EXPECT_EQ(a.Tag(), b.Tag());
    EXPECT_EQ(a.Thickness(), b.Thickness());
    EXPECT_EQ(a.Extrusion(), b.Extrusion());
  }
  // A cast to a reference throws if the loader made an entity of another class, so a wrong kind
  // cannot pass unnoticed.
  const auto& p = dynamic_cast<const TPoint_&>(*back.GetItem(0));
  EXPECT_EQ(p.P1(), point->P1());
  EXPECT_EQ(p.Angle(), 30.0);
  const auto& l = dynamic_cast<const TLine_&>(*back.GetItem(1));
  EXPECT_EQ(l.P1(), line->P1());
  EXPECT_EQ(l.P2(), line->P2());
  const auto& r = dynamic_cast<const TRay_&>(*back.GetItem(2));
  EXPECT_EQ(r.P2(), (core::TPoint3D{0, 0.6, 0.8}));
  EXPECT_EQ(r.Length(), 12.5);
  // Compares addresses: the entity must point at the colour in the document's library, not at an
  // equal copy.
  EXPECT_EQ(back.GetItem(1)->EntityGLColor(), &Doc.ColorLibrary().Item(5));
}

TEST_F(EntityXMLTest, RoundKindsKeepTheirShapeThroughTheFile) {
  TCircle_* circle = List.AddCircle(1, 1.0, 0, core::UnitZ3D, 2.0, 0.0, {1, 2, 3}, 4.5);
  // Top radius, segments and loops are set to values of their own after construction, so a reader
  // that derived them from the radius 4.5 or left them out would be caught.
  circle->SetTopRadius(3.5);
  circle->SetSegments(12);
  circle->SetLoops(3);
  TArc_* arc = List.AddArc(1, 1.0, 0, core::UnitZ3D, 0.0, 0.25, 2.0, {0, 0, 0}, 7.0);
  TEllipse_* ellipse = List.AddEllipse(1, 1.0, 0, core::UnitZ3D, 0.0, 0.0, 3.0, {5, 0, 0}, {0, 4, 0}, 0.5);
  pugi::xml_document xml;
  ASSERT_TRUE(List.SaveToXML(xml, "drawing"));

  TCAD_EntityList back(&Doc);
  ASSERT_TRUE(back.LoadFromXML(xml.child("entitylist")));
  ASSERT_EQ(back.Count(), 3);
  const auto& c = dynamic_cast<const TCircle_&>(*back.GetItem(0));
  EXPECT_EQ(c.P1(), circle->P1());
  EXPECT_EQ(c.Radius(), 4.5);
  EXPECT_EQ(c.TopRadius(), 3.5);
  EXPECT_EQ(c.Segments(), 12);
  EXPECT_EQ(c.Loops(), 3);
  EXPECT_EQ(c.VirtualPoints().size(), circle->VirtualPoints().size());
  const auto& a = dynamic_cast<const TArc_&>(*back.GetItem(1));
  EXPECT_EQ(a.Radius(), 7.0);
  EXPECT_EQ(a.Angle(), 0.25);
  EXPECT_EQ(a.EndAngle(), 2.0);
  // The size is asserted first because the loop indexes both vectors. The points are compared
  // exactly, without a tolerance, so every double behind them has to survive the way through text.
  ASSERT_EQ(a.VirtualPoints().size(), arc->VirtualPoints().size());
  for (std::size_t i = 0; i < a.VirtualPoints().size(); ++i) EXPECT_EQ(a.VirtualPoints()[i], arc->VirtualPoints()[i]);
  const auto& e = dynamic_cast<const TEllipse_&>(*back.GetItem(2));
  EXPECT_EQ(e.P2(), (core::TPoint3D{0, 4, 0}));
  EXPECT_EQ(e.Radius(), 0.5);
  EXPECT_EQ(e.EndAngle(), 3.0);
  ASSERT_EQ(e.VirtualPoints().size(), ellipse->VirtualPoints().size());
  for (std::size_t i = 0; i < e.VirtualPoints().size(); ++i)
    EXPECT_EQ(e.VirtualPoints()[i], ellipse->VirtualPoints()[i]);
}

TEST_F(EntityXMLTest, EntityChildrenInAnyOrderAndUnknownNames) {
  pugi::xml_document xml;
  // FP2 stands before the common FLayerID, "Unknown" matches no field and the float has no name.
  // The reader must match by name, not by position, and pass over the rest.
  ASSERT_TRUE(xml.load_string("<entitylist><int name='FListFlag' value='x'/><int name='FDrawStyle' value='9'/>"
                              "<entity kind='2'><point3d name='FP2' x='3'/><str name='Unknown' value='?'/>"
                              "<int name='FLayerID' value='4'/><float value='1'/></entity></entitylist>"));
  // A value other than 0 beforehand, so that the 0 expected below must come from the read.
  List.SetListFlag(5);
  ASSERT_TRUE(List.LoadFromXML(xml.child("entitylist")));
  EXPECT_EQ(List.ListFlag(), 0);  // not an integer: 0
  EXPECT_EQ(List.DrawStyle(), TSelectDrawStyle::sdLayer);  // no such style
  ASSERT_EQ(List.Count(), 1);
  const auto& line = dynamic_cast<const TLine_&>(*List.GetItem(0));
  EXPECT_EQ(line.P2(), (core::TPoint3D{3, 0, 0}));
  EXPECT_EQ(line.LayerID(), 4);
  TPoint3D emax = core::MinPoint3D, emin = core::MaxPoint3D;
  // Extents come from the points, not from the file.
  Doc.Layers->NewLayer("a");
  Doc.Layers->NewLayer("b");
  Doc.Layers->NewLayer("c");
  Doc.Layers->NewLayer("d");
  // The XML gives no extents at all, so the maximum (3, 0, 0) can only follow from FP2.
  ASSERT_TRUE(List.max_min_extents(emax, emin));
  EXPECT_EQ(emax, (core::TPoint3D{3, 0, 0}));
}

TEST_F(EntityXMLTest, DamagedInputAnswersFalseAndKeepsNoHalfReadEntity) {
  // Result is what LoadFromXML must answer, Count the number of entities left in the list
  // afterwards. The two are independent: a failed read may still keep its good entities.
  struct TCase {
    const char* Name;
    const char* Xml;
    bool Result;
    int Count;
  };
  // A failing entity is dropped, but its neighbours stay: the good point after the bad bulge is
  // still read. A kind within a byte that has no class makes the answer false; a kind outside the
  // byte range is skipped and the answer stays true. 258 matters here: cut to a byte it would be
  // 2, a line.
  const TCase cases[] = {
      {"another root", "<blocklist><entity kind='2'/></blocklist>", false, 0},
      {"a bad number", "<entitylist><entity kind='1'/><entity kind='2'><float name='FThickness' value='1e999'/>"
                       "</entity></entitylist>", false, 1},
      {"a bad point", "<entitylist><entity kind='1'><point3d name='Fp1' x='--'/></entity></entitylist>", false, 0},
      // Vertices of both polylines: a bad number in a vertex fails that entity alone.
      {"a bad vertex point", "<entitylist><entity kind='1'/><entity kind='12'><cadlist name='VertexList'>"
                             "<int name='FID' value='0'/><ztvertex name='VertexList'><point3d name='FP' x='?'/>"
                             "</ztvertex></cadlist></entity></entitylist>", false, 1},
      {"a bad vertex bulge", "<entitylist><entity kind='21'><cadlist name='VertexList'><int name='FID' value='0'/>"
                             "<ztvertex name='VertexList'><float name='FBulge' value='1,5'/></ztvertex></cadlist>"
                             "</entity><entity kind='1'/></entitylist>", false, 1},
      {"a kind without a class", "<entitylist><entity kind='26'/><entity kind='0'/><entity kind='2'/></entitylist>",
       false, 1},
      {"kinds that are no byte", "<entitylist><entity kind='258'/><entity kind='-1'/><entity kind='x'/></entitylist>",
       true, 0},
      {"a named entity is a value", "<entitylist><entity name='e' kind='2'/></entitylist>", true, 0},
      {"no kind", "<entitylist><entity/></entitylist>", true, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_string(c.Xml));
    // Without this line a count of 0 would prove little. It must vanish even when the root element
    // is the wrong one.
    List.AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, {}, {1, 0, 0});  // cleared by the read
    EXPECT_EQ(List.LoadFromXML(xml.document_element()), c.Result);
    EXPECT_EQ(List.Count(), c.Count);
  }
  EXPECT_FALSE(List.LoadFromXML(pugi::xml_node()));
  // Built directly with the list as its last argument, not through AddLine, to try a single
  // entity's load and save on an empty node.
  TLine_ line(1, 1.0, true, core::UnitZ3D, 0.0, {}, {}, 0, 0, 0, &List);
  EXPECT_FALSE(line.LoadFromXML(pugi::xml_node()));
  EXPECT_FALSE(line.SaveToXML(pugi::xml_node(), "x"));
}

// Inputs that once broke the reader: each reads (or answers false) and keeps only whole entities.
TEST_F(EntityXMLTest, KeptFuzzInputsReadWithoutThrowing) {
  const std::filesystem::path folder =
      std::filesystem::path(SUITE_SOURCE_DIR) / "cad/entities/tests/fixtures/fuzz/cad_entities_xml_fuzz";
  int inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    SCOPED_TRACE(entry.path().string());
    pugi::xml_document xml;
    // Each stored input has to be well-formed XML, as a parse failure ends the test. The damage
    // lies in the elements and values.
    ASSERT_TRUE(xml.load_file(entry.path().c_str()));
    // The answer is not checked, since false is allowed; what counts is that no exception, such as
    // EConvertError from a bad number, leaves the list reader.
    EXPECT_NO_THROW(List.LoadFromXML(xml.document_element()));
    for (int i = 0; i < List.Count(); ++i) EXPECT_NE(List.GetItem(i), nullptr);
    ++inputs;
  }
  // An empty folder would otherwise pass without having checked anything.
  EXPECT_GT(inputs, 0);
}

}  // namespace
}  // namespace cad::entities
