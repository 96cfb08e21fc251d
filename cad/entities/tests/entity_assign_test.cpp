// Assign of every entity kind, checked against the kind's own field table. The source gets a
// value of its own in every field of the table and of the tables of the kinds it extends (the
// stored fields through its saved text, changed field by field and read back; the others
// through the kind's setters), a fresh entity of the kind is assigned from it, and then every
// field holds the source's value, except the few the kind's Assign leaves by design. A field
// whose row lost its copy, or a row whose copy takes nothing, shows as that field of that kind.
#include "cad/entities/entity_xml.h"

#include "cad/document/cad_objects.h"
#include "cad/entities/cad_block.h"
#include "cad/entities/cad_dimension.h"
#include "cad/entities/cad_entity_kinds.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_hatch.h"
#include "cad/entities/cad_light.h"
#include "cad/entities/cad_shadow_plane.h"
#include "cad/entities/cad_text.h"
#include "cad/entities/cad_viewport.h"
#include "cad/entities/tests/test_entity.h"

#include <gtest/gtest.h>

#include <charconv>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace cad::entities {
namespace {

using TField = TXMLField<TCAD_Entity>;

std::vector<const TField*> FieldsOf(const TCAD_Entity& aEntity) {
  std::vector<const TField*> fields;
  for (const TEntityXMLLayout* layout = &aEntity.XMLLayout(); layout; layout = layout->Base)
    for (const TField& field : layout->Fields) fields.push_back(&field);
  return fields;
}

std::string StoredText(const TField& aField, const TCAD_Entity& aEntity) {
  pugi::xml_document xml;
  aField.Write(aEntity, xml, aField.Name);
  std::ostringstream text;
  xml.save(text, "", pugi::format_raw | pugi::format_no_declaration);
  return text.str();
}

// A stored field compares by its stored text, another by its row's comparison.
bool SameField(const TField& aField, const TCAD_Entity& a, const TCAD_Entity& b) {
  return aField.Stored() ? StoredText(aField, a) == StoredText(aField, b) : aField.Same(a, b);
}

std::string Number(double aValue) {
  char text[32];
  return {text, std::to_chars(text, text + sizeof text, aValue).ptr};
}

// A value of its own for a stored field: integers one up, numbers 0.375 up, flags turned
// over, texts one letter longer, points moved on every axis, lists one item longer.
void ChangeStoredValue(pugi::xml_node aChild) {
  const std::string element = aChild.name();
  pugi::xml_attribute value = aChild.attribute("value");
  if (element == "int") {
    value.set_value(std::to_string(value.as_llong() + 1).c_str());
  } else if (element == "float") {
    value.set_value(Number(value.as_double() + 0.375).c_str());
  } else if (element == "bool") {
    value.set_value(XMLBoolToStr(!XMLStrToBool(value.value())));
  } else if (element == "str") {
    value.set_value((std::string(value.value()) + "x").c_str());
  } else if (element == "point3d") {
    const std::pair<const char*, double> moves[] = {{"x", 0.5}, {"y", -0.25}, {"z", 0.125}};
    for (const auto& [axis, by] : moves) {
      if (!aChild.attribute(axis)) aChild.append_attribute(axis);
      aChild.attribute(axis).set_value(Number(aChild.attribute(axis).as_double() + by).c_str());
    }
  } else if (element == "cadlist") {
    pugi::xml_node vertex = aChild.append_child("ztvertex");
    vertex.append_attribute("name").set_value(aChild.attribute("name").value());
    pugi::xml_node point = vertex.append_child("point3d");
    point.append_attribute("name").set_value("FP");
    point.append_attribute("x").set_value("2.5");
    point.append_attribute("y").set_value("-1");
  } else if (element == "pointlist") {
    pugi::xml_node point = aChild.append_child("point3d");
    point.append_attribute("x").set_value("1.5");
    point.append_attribute("z").set_value("2");
  } else if (element == "floatlist") {
    aChild.append_child("float").append_attribute("value").set_value("0.5");
  } else {
    ADD_FAILURE() << "no change for a stored " << element << " (" << aChild.attribute("name").value() << ")";
  }
}

// What one kind needs beyond the generic change.
struct TKindRule {
  /// Stored fields whose generic change the kind cannot use, as the element to store instead.
  std::map<std::string, std::string> Stored;
  /// Gives the fields that are not stored values of their own.
  std::function<void(TCAD_Entity&)> SetOthers;
  /// Fields the kind's Assign does not take from the source (on top of the entity base's).
  std::set<std::string> Left;
  /// Fields an entity at rest holds at one value, which no caller can change.
  std::set<std::string> Fixed;
};

// What the entity base's Assign leaves: line width, handle, tag and the extents.
const std::set<std::string> kBaseLeft = {"FLineWidth", "FEntityHandle", "FTag", "FMaxExtent", "FMinExtent"};

// The problems of Assign on the kind of the three entities (each as made, neutral): source
// becomes the entity with a value of its own everywhere, target is assigned from it; empty
// when every field behaves as its row says.
std::vector<std::string> AssignProblems(TCAD_Entity& aNeutral, TCAD_Entity& aSource, TCAD_Entity& aTarget,
                                        const TKindRule& aRule) {
  std::vector<std::string> problems;
  pugi::xml_document xml;
  if (!aSource.SaveToXML(xml, "E")) return {"not saved"};
  pugi::xml_node entity = xml.child("entity");
  for (pugi::xml_node child = entity.first_child(); child;) {
    pugi::xml_node next = child.next_sibling();
    const auto instead = aRule.Stored.find(child.attribute("name").value());
    if (instead == aRule.Stored.end()) {
      ChangeStoredValue(child);
    } else {
      pugi::xml_document replacement;
      if (!replacement.load_string(instead->second.c_str())) problems.push_back("bad text for " + instead->first);
      entity.insert_copy_before(replacement.first_child(), child);
      entity.remove_child(child);
    }
    child = next;
  }
  if (!aSource.LoadFromXML(entity)) problems.push_back("the changed text does not read back");
  if (aRule.SetOthers) aRule.SetOthers(aSource);

  const std::vector<const TField*> fields = FieldsOf(aSource);
  for (const TField* field : fields)
    if (!aRule.Fixed.contains(field->Name) && SameField(*field, aSource, aNeutral))
      problems.push_back(std::string(field->Name) + ": the source holds no value of its own");

  aTarget.Assign(aSource);
  for (const TField* field : fields) {
    const bool left = kBaseLeft.contains(field->Name) || aRule.Left.contains(field->Name);
    const bool same = SameField(*field, aTarget, aSource);
    if (!left && !same) problems.push_back(std::string(field->Name) + ": not taken by Assign");
    if (left && same)
      problems.push_back(std::string(field->Name) + ": taken by Assign, listed as left");
  }
  return problems;
}

class EntityAssignTest : public ::testing::Test, public testing::TStandardDocument {
 protected:
  TCAD_EntityList List{&Doc};

  TCAD_Entity* Make(std::uint8_t aKind) {
    if (aKind == TLight_::kKind) return MakeLight();
    if (aKind == 33) return List.AddLensflare(1, {});
    return List.NewItem(aKind);
  }
  TLight_* MakeLight() {
    return List.AddLight(1, 1.0, 1, {}, true, 0.0f, 0.0f, 180.0f, 0.0f, 1.0f, document::clBlack, document::clBlack,
                         document::clBlack, document::TLightStyle::lsOmni, {0, 0, -1});
  }

  std::map<std::string, TKindRule> Rules() {
    // Values that the kinds keep as read (the generic change would leave a count, the style's
    // bits or the status text as they were) and a spline of its degree: four control points,
    // degree 2, seven knots.
    const TKindRule dimension{
        {}, [](TCAD_Entity& e) { static_cast<TDimension_&>(e).RebuildBlock(); },
        // Taken, then marked dirty again: a copy always draws after a rebuild.
        {"FDimOptions", "Fp4"},
        {}};
    TKindRule angular = dimension;
    angular.Left = {"FDimOptions"};
    const TKindRule plane{{{"FStyle", "<int name='FStyle' value='1'/>"},
                           {"FXTiles", "<float name='FXTiles' value='2'/>"},
                           {"FYTiles", "<float name='FYTiles' value='3'/>"}},
                          {},
                          {},
                          {}};
    TKindRule shadow = plane;
    // Set only while the plane draws itself.
    shadow.Fixed = {"FRendering"};
    shadow.SetOthers = [this](TCAD_Entity& e) {
      auto& s = static_cast<TShadowPlane_&>(e);
      s.SetShadowingObject(Doc.Floors->NewConstruction("Schatten"));
      s.SetShadowedLight(MakeLight());
      s.SetShadowColor({0.1f, 0.2f, 0.3f, 0.4f});
      s.SetShadowOptions({TShadowPlaneOption::spoTransparent});
      s.OnBeginRenderingShadows = [](TGLPersistent*) {};
      s.OnEndRenderingShadows = [](TGLPersistent*) {};
    };
    return {
        {"TRay_", {{}, {}, {"FLength"}, {}}},
        {"TDimensionAligned_", dimension},
        {"TDimensionLinear_", dimension},
        {"TDimensionAngular_", angular},
        {"TPlane_", plane},
        {"TShadowPlane_", shadow},
        {"TSpline_",
         {{{"FDegree", "<int name='FDegree' value='2'/>"},
           {"FControlPoints", "<pointlist name='FControlPoints'><point3d/><float value='1'/><point3d x='1' y='1'/>"
                              "<float value='0.5'/><point3d x='2' y='-1'/><float value='1'/><point3d x='3'/>"
                              "<float value='1'/></pointlist>"},
           {"FKnotValue", "<floatlist name='FKnotValue'><float value='0'/><float value='0'/><float value='0'/>"
                          "<float value='0.5'/><float value='1'/><float value='1'/><float value='1'/></floatlist>"}},
          {},
          {},
          // The points are evaluated after every change: at rest they are never dirty.
          {"FSplineOptions"}}},
        {"TViewport_",
         {{{"FStatusflags", "<str name='FStatusflags' value='5'/>"}},
          [](TCAD_Entity& e) { static_cast<TViewport_&>(e).FrozenLayers().push_back("0"); },
          {},
          {}}},
        {"TInsert_",
         {{},
          [this](TCAD_Entity& e) {
            auto& insert = static_cast<TInsert_&>(e);
            insert.AttribList = std::make_unique<TCAD_EntityList>(&Doc, TEntityListType::eltBlock);
            insert.AttribList->NewItem(TAttrib_::kKind);
            Doc.Blockliste->NewItem()->SetBlockName(insert.BlockName());
            ASSERT_NE(insert.Block(), nullptr);
          },
          {},
          {}}},
        {"THatch_",
         {{},
          [](TCAD_Entity& e) {
            auto& hatch = static_cast<THatch_&>(e);
            TCAD_EntityList& path = *hatch.AddPath(THatch_::kExternalPath);
            const TPoint3D corners[] = {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}};
            for (int i = 0; i < 3; ++i) path.AddLine(1, 1.0, 1, core::UnitZ3D, 0.0, corners[i], corners[(i + 1) % 3]);
            hatch.SetName("ANSI31");
            hatch.SetFlag41(2.0);
            hatch.SetFlag47(0.5);
            hatch.SetFlag52(30.0);
            hatch.SetSolidFill(!hatch.SolidFill());
            hatch.SetFlag71(true);
            hatch.SetFlag75(1);
            hatch.SetFlag76(2);
            hatch.SetFlag77(3);
            hatch.SetFlag78(4);
            hatch.SetSeedPoints({{1, 1, 0}});
            hatch.SetPatternLineData({{0.5, {1, 2}, {0, 1}, 2, {1.0, -0.5}}});
            const std::vector<std::string> boundaries = {"1A"};
            hatch.SetSourceBoundaries(&boundaries);
          },
          {},
          {}}},
        {"TLight_",
         {{},
          [](TCAD_Entity& e) {
            auto& light = static_cast<TLight_&>(e);
            light.SetShining(false);
            light.SetLinearAttenuation(0.5f);
            light.SetQuadraticAttenuation(0.25f);
            light.SetSpotCutOff(45.0f);
            light.SetSpotExponent(2.0f);
            light.SetConstAttenuation(0.75f);
            light.SetSpecular(persistence::TColor(0x102030));
            light.SetDiffuse(persistence::TColor(0x405060));
            light.SetAmbient(persistence::TColor(0x708090));
            light.SetLightStyle(document::TLightStyle::lsSpot);
            light.SetSpotDirection({1, 0, 0});
            light.SetP1({1, 2, 3});
          },
          {},
          {}}},
    };
  }
};

TEST_F(EntityAssignTest, EveryKindTakesEveryFieldOfItsTable) {
  const std::map<std::string, TKindRule> rules = Rules();
  // The base's not-stored field, the entity options, for every kind.
  const auto setBase = [](TCAD_Entity& e) { e.EnableLightning(false); };
  int kinds = 0;
  for (const TEntityKindInfo& info : EntityKindTable()) {
    if (info.Kind == 0) continue;
    const std::string name(info.ClassName);
    SCOPED_TRACE(name);
    TCAD_Entity* neutral = Make(info.Kind);
    TCAD_Entity* source = Make(info.Kind);
    TCAD_Entity* target = Make(info.Kind);
    ASSERT_NE(neutral, nullptr);
    ASSERT_NE(source, nullptr);
    ASSERT_NE(target, nullptr);
    ASSERT_EQ(source->ClassName(), name);
    const auto rule = rules.find(name);
    TKindRule kind = rule == rules.end() ? TKindRule{} : rule->second;
    kind.SetOthers = [&setBase, others = kind.SetOthers](TCAD_Entity& e) {
      setBase(e);
      if (others) others(e);
    };
    EXPECT_EQ(AssignProblems(*neutral, *source, *target, kind), std::vector<std::string>{});
    ++kinds;
  }
  EXPECT_EQ(kinds, 34);
}

// A kind whose row of Label lost its copy, and one whose row of Count copies nothing: the
// check names the field.
class TPlantedEntity : public testing::TTestEntity {
 public:
  using TTestEntity::TTestEntity;
  std::int32_t Count = 0;
  std::string Label;
  bool LabelCopied = true;
  bool CountCopied = true;

  void Assign(const TGLPersistent& Source) override {
    TTestEntity::Assign(Source);
    XMLLayout().AssignFields(*this, Source);
  }
  const TEntityXMLLayout& XMLLayout() const override {
    static const TEntityXMLLayout full = Layout(true, true);
    static const TEntityXMLLayout noLabel = Layout(false, true);
    static const TEntityXMLLayout noCount = Layout(true, false);
    return !LabelCopied ? noLabel : !CountCopied ? noCount : full;
  }

 private:
  TEntityXMLLayout Layout(bool aLabel, bool aCount) const {
    TXMLField<TPlantedEntity> label = XMLField("Label", &TPlantedEntity::Label);
    if (!aLabel) label = NotAssigned(label);
    TXMLField<TPlantedEntity> count = XMLField("Count", &TPlantedEntity::Count);
    if (!aCount) count.Assign = [](TPlantedEntity&, const TPlantedEntity&) {};
    return EntityXMLLayout<TPlantedEntity>(TCAD_Entity::XMLLayout(), {count, label});
  }
};

TEST_F(EntityAssignTest, AFieldLeftOutOfTheCopyIsNamed) {
  struct TCase {
    bool Label, Count;
    std::vector<std::string> Problems;
  };
  const TCase cases[] = {
      {true, true, {}},
      {false, true, {"Label: not taken by Assign"}},
      {true, false, {"Count: not taken by Assign"}},
  };
  for (const TCase& c : cases) {
    TPlantedEntity neutral(&List), source(&List), target(&List);
    for (TPlantedEntity* e : {&neutral, &source, &target}) {
      e->LabelCopied = c.Label;
      e->CountCopied = c.Count;
    }
    EXPECT_EQ(AssignProblems(neutral, source, target, {{}, [](TCAD_Entity& e) { e.EnableLightning(false); }, {}, {}}),
              c.Problems);
  }
}

}  // namespace
}  // namespace cad::entities
