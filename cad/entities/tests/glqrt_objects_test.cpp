// The kit's scene-object bases, drawn through the recording GL back end (no display).
#include "cad/entities/glqrt_objects.h"

#include "cad/document/gl_recorder.h"
#include "core/base/errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace cad::entities {
namespace {

using document::TGLRecorder;
using document::TGLRecordKind;

// Draws one line from the origin to (1, 0, 0) and counts its builds and notifications.
class TCountingObject : public TGLQRTSceneObject {
 public:
  int Builds = 0;
  int Notifies = 0;
  // While set, BuildList throws between its two vertices, so the Begin it issued gets no matching
  // End.
  bool Raise = false;
  // One entry per build, in call order, so a test can tell which states each single build
  // received.
  std::vector<TParentDrawStates> BuildStates;

  // Both counters are updated before the first GL call, so a build that throws still counts as a
  // build.
  void BuildList(TRenderContextInfo& rci, TParentDrawStates states) override {
    ++Builds;
    BuildStates.push_back(states);
    rci.gl().Begin(GL_LINES);
    rci.gl().Vertex3d(0.0, 0.0, 0.0);
    if (Raise) throw std::runtime_error("build failed");
    rci.gl().Vertex3d(1.0, 0.0, 0.0);
    rci.gl().End();
  }
  // Counts without calling the base version, so a notification has no other effect in these tests.
  void NotifyChange(TGLPersistent*) override { ++Notifies; }
};

// GoogleTest constructs this fixture anew for each test, so records, cached states and list names
// do not carry over. The order of the members matters: the state cache is built on the recorder,
// and the render context points at both, so each must be declared after what it refers to.
class SceneObjectTest : public ::testing::Test {
 protected:
  TGLRecorder FGL;
  document::TGLStateCache FStates{FGL};
  TRenderContextInfo FRci{&FGL, &FStates};
};

TEST_F(SceneObjectTest, ListObjectCompilesOnFirstRenderAndOnlyCallsTheListAfterwards) {
  TCountingObject object;
  // An empty style set takes away osDirectDraw, which a new object carries by default. Without
  // this call Render would draw directly and no list would be made.
  object.SetObjectStyle({});
  // The first render passes states that differ from the neutral ones in both fields, so a caller's
  // state leaking into the compiled list would show up below. A list outlives the call that
  // compiled it and must not depend on that call's arguments.
  object.Render(FRci, {true, core::TRenderMode::rmSolidOnly});
  object.Render(FRci, {});

  EXPECT_EQ(object.Builds, 1);
  // The list is compiled with the neutral states, whatever the caller passed.
  ASSERT_EQ(object.BuildStates.size(), 1u);
  EXPECT_FALSE(object.BuildStates[0].ParentChoosed);
  EXPECT_EQ(object.BuildStates[0].ParentRenderMode, core::TRenderMode::rmAll);
  // Two renders give one NewList and one EndList but two CallLists: the first render compiles the
  // list and then calls it, the second just calls it.
  EXPECT_EQ(FGL.CountOf(TGLRecordKind::rkNewList), 1u);
  EXPECT_EQ(FGL.CountOf(TGLRecordKind::rkEndList), 1u);
  EXPECT_EQ(FGL.CountOf(TGLRecordKind::rkCallList), 2u);
  const GLuint name = object.ListHandle().Handle();
  ASSERT_NE(name, 0u);
  // Each call draws the list's line once.
  const auto lines = FGL.Records(TGLRecordKind::rkPrimitive);
  // The primitives are recorded when the list is called, not when it is compiled, so one build
  // followed by two calls leaves two lines, each tagged with the list's name.
  ASSERT_EQ(lines.size(), 2u);
  for (const auto& line : lines) {
    EXPECT_EQ(line.List, name);
    EXPECT_EQ(line.Vertices.size(), 2u);
  }
  // Compiling clears ocStructure. This flag decides whether the next Render builds again, so if it
  // stayed set the build count above would be 2.
  EXPECT_FALSE(object.Changes().Contains(TObjectChange::ocStructure));
  // A depth of 1 is GL's starting depth, so each matrix push made while rendering was matched by a
  // pop.
  EXPECT_EQ(FGL.StackDepth(GL_MODELVIEW), 1u);
  EXPECT_TRUE(FGL.Errors().empty());
}

TEST_F(SceneObjectTest, DirectDrawBuildsEveryFrameWithTheCallersStates) {
  TCountingObject object;
  // Checks the default that this test relies on: no style is set here, unlike in the display list
  // tests.
  ASSERT_TRUE(object.ObjectStyle().Contains(TGLObjectStyle::osDirectDraw));
  object.Render(FRci, {true, core::TRenderMode::rmTransparentOnly});
  object.Render(FRci, {});
  EXPECT_EQ(object.Builds, 2);
  // In this mode the states go straight through to BuildList, because nothing is kept from one
  // frame to the next that could hold stale ones.
  EXPECT_TRUE(object.BuildStates[0].ParentChoosed);
  EXPECT_EQ(object.BuildStates[0].ParentRenderMode, core::TRenderMode::rmTransparentOnly);
  EXPECT_EQ(FGL.CountOf(TGLRecordKind::rkNewList), 0u);
  EXPECT_EQ(FGL.CountOf(TGLRecordKind::rkCallList), 0u);
  // One line per Render, issued immediately and without any list being created or called.
  EXPECT_EQ(FGL.CountOf(TGLRecordKind::rkPrimitive), 2u);
}

// The ocStructure flag also serves as a record that the change has been announced. While it is
// set, further calls of StructureChanged stay silent; a compilation clears it and arms the next
// notification.
TEST_F(SceneObjectTest, StructureChangedNotifiesOnceUntilTheNextCompilation) {
  TCountingObject object;
  object.SetObjectStyle({});
  // A new object is already marked: nothing to tell.
  object.StructureChanged();
  EXPECT_EQ(object.Notifies, 0);

  // Compiles the list and clears the flag. Of the two calls that follow, the first sets the flag
  // and notifies, the second finds it set and does nothing, so the count goes from 0 to 1 and not
  // to 2.
  object.Render(FRci, {});
  object.StructureChanged();
  object.StructureChanged();
  EXPECT_EQ(object.Notifies, 1);

  // The object is marked again, so this render makes the second build and clears the flag once
  // more.
  object.Render(FRci, {});
  EXPECT_EQ(object.Builds, 2);
  object.StructureChanged();
  EXPECT_EQ(object.Notifies, 2);
}

TEST_F(SceneObjectTest, DoRenderWithoutRenderSelfDrawsNothingWhateverTheStyle) {
  // The four combinations of direct drawing and ignoring the depth buffer, so that both the list
  // path and the direct path are covered, with and without the depth switch.
  const TGLObjectStyles styles[] = {{TGLObjectStyle::osDirectDraw},
                                    {},
                                    {TGLObjectStyle::osIgnoreDepthBuffer},
                                    {TGLObjectStyle::osDirectDraw, TGLObjectStyle::osIgnoreDepthBuffer}};
  for (const auto& style : styles) {
    // Each style gets its own recorder, cache and context, so the empty log checked below belongs
    // to a single DoRender call.
    TGLRecorder gl;
    document::TGLStateCache states(gl);
    TRenderContextInfo rci{&gl, &states};
    TCountingObject object;
    object.SetObjectStyle(style);
    // The first flag asks the object to render itself, the second to render its children. Here the
    // first is off and the second on, for an object without children.
    object.DoRender(rci, false, true, {});
    EXPECT_EQ(object.Builds, 0);
    // An empty log is stricter than the absence of primitives: no state change, matrix push or
    // list call may be recorded either.
    EXPECT_TRUE(gl.Log().empty());
  }
}

TEST_F(SceneObjectTest, IgnoreDepthBufferDrawsWithoutDepthTestAndSwitchesItBackOn) {
  TCountingObject object;
  object.SetObjectStyle({TGLObjectStyle::osDirectDraw, TGLObjectStyle::osIgnoreDepthBuffer});
  // The depth test is switched on first, and through the cache, so that cache and recorder agree.
  // GL starts with it off, and without this line the record below would show it off whatever the
  // object did.
  FStates.Enable(document::TGLState::stDepthTest);
  object.Render(FRci, {});
  const auto lines = FGL.Records(TGLRecordKind::rkPrimitive);
  ASSERT_EQ(lines.size(), 1u);
  // Each record holds the state in force when the primitive was drawn, which shows that the test
  // was off during the build and not merely afterwards.
  EXPECT_FALSE(lines[0].DepthTest);
  EXPECT_TRUE(FGL.IsEnabled(GL_DEPTH_TEST));
}

TEST_F(SceneObjectTest, FailingBuildStillClosesTheListAndCompilesAgainNextTime) {
  TCountingObject object;
  object.SetObjectStyle({});
  object.Raise = true;
  // GetHandle compiles the list without calling it. The exception from BuildList has to reach the
  // caller and must not be swallowed by the cleanup.
  EXPECT_THROW(object.GetHandle(FRci), std::runtime_error);
  // The list must be closed even when the build throws, because GL refuses a NewList while another
  // list is still open, and the retry below could not succeed.
  EXPECT_EQ(FGL.CountOf(TGLRecordKind::rkEndList), 1u);
  // The flag is still set after the failure. Were it cleared, the next draw would call the
  // half-built list instead of compiling it again.
  EXPECT_TRUE(object.Changes().Contains(TObjectChange::ocStructure));

  // The failed build left a Begin open in the list; GL would report that when it is called.
  object.Raise = false;
  // Drops the records of the failed attempt, so the NewList counted below is the one from the
  // retry.
  FGL.ClearLog();
  object.GetHandle(FRci);
  // The failed build is included: one that threw and one that ran to its end.
  EXPECT_EQ(object.Builds, 2);
  EXPECT_EQ(FGL.CountOf(TGLRecordKind::rkNewList), 1u);
  EXPECT_FALSE(object.Changes().Contains(TObjectChange::ocStructure));
}

TEST_F(SceneObjectTest, AssignFreesTheListAndMarksTheStructureOnly) {
  TCountingObject source, target;
  target.SetObjectStyle({});
  target.GetHandle(FRci);
  // One list is alive in the recorder before Assign, which gives the zero after it a meaning.
  ASSERT_EQ(FGL.ListCount(), 1u);
  ASSERT_FALSE(target.Changes().Contains(TObjectChange::ocStructure));

  // The source has never been rendered and owns no list, so the target cannot be taking one over.
  // Its own list is released because the content it was compiled from no longer counts.
  target.Assign(source);
  EXPECT_EQ(FGL.ListCount(), 0u);
  // The whole set is compared, so any other change flag set by Assign would fail here as well.
  EXPECT_EQ(target.Changes(), TObjectChanges{TObjectChange::ocStructure});
  EXPECT_TRUE(target.ObjectStyle().Empty());  // nothing else is copied
  target.GetHandle(FRci);
  // The first build came from GetHandle before Assign, the second from the one after it.
  EXPECT_EQ(target.Builds, 2);
}

// The message is part of what is checked, so the error is caught by hand instead of with
// EXPECT_THROW, and FAIL covers the case in which nothing is thrown.
TEST_F(SceneObjectTest, AssignFromAForeignClassRaisesTheConversionError) {
  TCountingObject target;
  TGLQRTColor color(nullptr);
  try {
    target.Assign(color);
    FAIL() << "no error";
  } catch (const core::EConvertError& e) {
    // The target is named as TGLQRTSceneObject although it is a TCountingObject: the text gives
    // the kit's base class, not the class derived from it in this test.
    EXPECT_STREQ(e.what(), "Cannot assign a TGLQRTColor to a TGLQRTSceneObject.");
  }
}

TEST_F(SceneObjectTest, DestroyHandleReleasesTheListAndTheNextDrawMakesANewOne) {
  TCountingObject object;
  object.SetObjectStyle({});
  object.Render(FRci, {});
  // Must run while the recorder is still alive, since it deletes the list there.
  object.DestroyHandle();
  EXPECT_EQ(FGL.ListCount(), 0u);
  // Zero stands for no list, because GL does not give out 0 as a list name.
  EXPECT_EQ(object.ListHandle().Handle(), 0u);
  object.Render(FRci, {});
  EXPECT_EQ(object.Builds, 2);
  EXPECT_EQ(FGL.ListCount(), 1u);
}

// --- colours ---

struct TNotifyCounter {
  int Count = 0;
  TGLQRTColor::TNotifyEvent Event() {
    // The handler captures this counter by address, so the counter must outlive whatever holds the
    // handler. The tests declare it before the colour or face, which are then destroyed first.
    return [this](TGLPersistent*) { ++Count; };
  }
};

// An owner that counts what its colours tell it.
class TColorOwner : public document::TGLUpdateAbleObject {
 public:
  TColorOwner() : TGLUpdateAbleObject(nullptr) {}
  int Heard = 0;
  // Stands at the end of the path a colour change takes: the colour informs its owner, and the
  // owner counts it here.
  void NotifyChange(TGLPersistent*) override { ++Heard; }
};

TEST(QRTColorTest, ComponentSettersNotifyOnlyOnChange) {
  using TSetter = void (TGLQRTColor::*)(GLfloat);
  using TGetter = GLfloat (TGLQRTColor::*)() const;
  // Setter and getter are held as member pointers, so one loop body can put all four components
  // through the same steps.
  const struct {
    const char* Name;
    TSetter Set;
    TGetter Get;
  } cases[] = {{"Red", &TGLQRTColor::SetRed, &TGLQRTColor::Red},
               {"Green", &TGLQRTColor::SetGreen, &TGLQRTColor::Green},
               {"Blue", &TGLQRTColor::SetBlue, &TGLQRTColor::Blue},
               {"Alpha", &TGLQRTColor::SetAlpha, &TGLQRTColor::Alpha}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TColorOwner owner;
    TNotifyCounter counter;
    // All components start at 0.25. Both 0.25 and 0.5 are exact in binary, so the setter's test
    // for an equal value and the comparison below are not blurred by rounding.
    auto color = TGLQRTColor::CreateInitialized(&owner, {0.25f, 0.25f, 0.25f, 0.25f}, counter.Event());
    (color.get()->*c.Set)(0.25f);
    // Writing the value already present reaches neither the event nor the owner.
    EXPECT_EQ(counter.Count, 0);
    EXPECT_EQ(owner.Heard, 0);
    (color.get()->*c.Set)(0.5f);
    EXPECT_EQ((color.get()->*c.Get)(), 0.5f);
    // A single real change is reported once to the colour's own event and once to its owner.
    EXPECT_EQ(counter.Count, 1);
    EXPECT_EQ(owner.Heard, 1);
  }
}

TEST(QRTColorTest, ZTColorNeverNotifiesAndAsWinColorAlwaysDoes) {
  TColorOwner owner;
  TNotifyCounter counter;
  // Alpha starts at 0.5 so that the 1 expected after SetZTColor proves that alpha is overwritten
  // too.
  auto color = TGLQRTColor::CreateInitialized(&owner, {0.0f, 0.0f, 0.0f, 0.5f}, counter.Event());
  // The colour really changes here, from black to red, so the silence is not due to an unchanged
  // value.
  color->SetZTColor(document::clRed);
  EXPECT_EQ(counter.Count, 0);
  // 0x00BBGGRR: red is the low byte; alpha becomes 1.
  EXPECT_EQ(color->Color(), (TVector4f{1.0f, 0.0f, 0.0f, 1.0f}));
  EXPECT_EQ(color->ZTColor(), document::clRed);

  // Unlike the component setters, SetAsWinColor and SetColor do not compare with the old value.
  // Each call counts, so the total goes to 1 and then to 2.
  color->SetAsWinColor(document::clRed);  // the same value
  EXPECT_EQ(counter.Count, 1);
  color->SetColor(color->Color());  // the same value
  EXPECT_EQ(counter.Count, 2);
  EXPECT_EQ(owner.Heard, 2);
}

TEST(QRTColorTest, WinColorConversionRoundsEachChannel) {
  TGLQRTColor color(nullptr);
  // 0x336699: red 0x99 = 153, green 0x66 = 102, blue 0x33 = 51, each / 255.
  color.SetAsWinColor(persistence::TColor(0x336699));
  EXPECT_FLOAT_EQ(color.Red(), 153.0f / 255.0f);
  EXPECT_FLOAT_EQ(color.Green(), 102.0f / 255.0f);
  EXPECT_FLOAT_EQ(color.Blue(), 51.0f / 255.0f);
  // The way back must be lossless: 153 / 255 * 255 may miss 153 by a tiny amount, and rounding,
  // unlike truncation, brings it back to 153.
  EXPECT_EQ(color.AsWinColor(), persistence::TColor(0x336699));
  // 0.5 * 255 = 127.5 rounds to 128; out-of-range components are clamped.
  color.Initialize({0.5f, -1.0f, 2.0f, 1.0f});
  // The channels come out as 0.5 to 128, -1 clamped to 0 and 2 clamped to 255.
  EXPECT_EQ(color.AsWinColor(), persistence::RGBColor(128, 0, 255));
}

TEST(QRTColorTest, AColorWithoutOwnerNeverFires) {
  TNotifyCounter counter;
  // A handler is attached but the owner is null, and the owner is what decides: every setter below
  // changes the value and the event still stays silent.
  auto color = TGLQRTColor::CreateInitialized(nullptr, {0.0f, 0.0f, 0.0f, 1.0f}, counter.Event());
  color->SetRed(1.0f);
  color->SetColor({0.0f, 1.0f, 0.0f, 1.0f});
  color->SetAsWinColor(document::clWhite);
  TGLQRTColor other(nullptr);
  color->Assign(other);
  EXPECT_EQ(counter.Count, 0);
  // Assign has copied the value even though nobody was told about it.
  EXPECT_EQ(color->Color(), other.Color());
}

// A scene-graph owner marks its structure changed when its colour changes.
class TStructureCounter : public document::TGLSceneObject {
 public:
  int Changed = 0;
  // Overrides the scene graph's hook, so the call is counted and nothing is marked.
  void StructureChanged() override { ++Changed; }
};

TEST(QRTColorTest, ASceneObjectOwnerHearsStructureChanged) {
  TStructureCounter owner;
  TNotifyCounter counter;
  auto color = TGLQRTColor::CreateInitialized(&owner, {0.0f, 0.0f, 0.0f, 1.0f}, counter.Event());
  color->SetGreen(1.0f);
  // An owner from the scene graph is told through StructureChanged, where other owners get
  // NotifyChange. The colour's own event fires in both cases.
  EXPECT_EQ(owner.Changed, 1);
  EXPECT_EQ(counter.Count, 1);
}

TEST(QRTColorTest, AssignTakesSceneGraphAndKitColoursAndRefusesOthers) {
  TColorOwner owner;
  TGLQRTColor color(&owner);
  document::TGLColor sceneColor(nullptr, {0.1f, 0.2f, 0.3f, 0.4f});
  color.Assign(sceneColor);
  EXPECT_EQ(color.Color(), sceneColor.Color());
  // Copying all four components in one Assign counts as one change.
  EXPECT_EQ(owner.Heard, 1);
  // A face is neither of the two accepted colour classes, so Assign must raise the conversion
  // error.
  TGLQRTFaceProperties face(nullptr);
  EXPECT_THROW(color.Assign(face), core::EConvertError);
}

TEST(QRTColorTest, UpdateBracketOfTheOwnerHoldsBackTheNotification) {
  TNotifyCounter faceCounter;
  TGLQRTFaceProperties face(nullptr);
  face.SetOnNotifyChange(faceCounter.Event());
  // While the bracket is open, the face remembers that something changed without firing its event.
  // The emission colour belongs to the face, so its change passes through the same bracket.
  face.BeginUpdate();
  face.Emission().SetRed(1.0f);
  EXPECT_EQ(faceCounter.Count, 0);
  face.EndUpdate();
  // Closing the bracket delivers the one notification that was held back.
  EXPECT_EQ(faceCounter.Count, 1);
}

// --- face properties ---

TEST(QRTFacePropertiesTest, DefaultsAreGLsMaterialDefaults) {
  TGLQRTFaceProperties face(nullptr);
  EXPECT_EQ(face.Ambient().Color(), (TVector4f{0.2f, 0.2f, 0.2f, 1.0f}));
  EXPECT_EQ(face.Diffuse().Color(), (TVector4f{0.8f, 0.8f, 0.8f, 1.0f}));
  EXPECT_EQ(face.Specular().Color(), (TVector4f{0.0f, 0.0f, 0.0f, 1.0f}));
  EXPECT_EQ(face.Emission().Color(), (TVector4f{0.0f, 0.0f, 0.0f, 1.0f}));
  EXPECT_EQ(face.PolygonMode(), document::TPolygonMode::pmFill);
  EXPECT_EQ(face.Shininess(), 0);
  // The face owns its colours. This link is what carries a change of a colour on to the face's
  // event.
  EXPECT_EQ(face.Emission().Owner(), &face);
}

TEST(QRTFacePropertiesTest, ZTSetColorSetsTheEmissionSilently) {
  TNotifyCounter counter;
  TGLQRTFaceProperties face(nullptr);
  face.SetOnNotifyChange(counter.Event());
  // Only the emission is replaced, with alpha 1; the diffuse colour keeps its default. The event
  // is attached beforehand, so a notification would be counted.
  face.ZTSetColor(persistence::RGBColor(0, 255, 0));
  EXPECT_EQ(face.Emission().Color(), (TVector4f{0.0f, 1.0f, 0.0f, 1.0f}));
  EXPECT_EQ(face.Diffuse().Color(), (TVector4f{0.8f, 0.8f, 0.8f, 1.0f}));
  EXPECT_EQ(counter.Count, 0);
}

TEST(QRTFacePropertiesTest, SettersNotifyEveryTime) {
  TNotifyCounter counter;
  TGLQRTFaceProperties face(nullptr);
  face.SetOnNotifyChange(counter.Event());
  // Each setter writes the value that is already there: 0 and pmFill are the defaults, and the
  // colours are assigned from themselves. A count that still rises shows that these setters do not
  // compare first.
  const std::function<void()> setters[] = {
      [&] { face.SetShininess(0); },
      [&] { face.SetPolygonMode(document::TPolygonMode::pmFill); },
      [&] { face.SetAmbient(face.Ambient()); },
      [&] { face.SetDiffuse(face.Diffuse()); },
      [&] { face.SetSpecular(face.Specular()); },
      [&] { face.SetEmission(face.Emission()); },
  };
  int expected = 0;
  for (const auto& set : setters) {
    set();
    // The total must grow by exactly one per setter, from 1 to 6. A colour setter that reported
    // both the colour's change and the face's own would be caught here.
    EXPECT_EQ(counter.Count, ++expected);
  }
  // GL refuses a shininess above 128.
  face.SetShininess(200);
  // 200 is limited to 128 when stored, so the getter already returns the value that GL accepts.
  EXPECT_EQ(face.Shininess(), 128);
}

TEST(QRTFacePropertiesTest, AssignCopiesKitFacesOnceAndIgnoresSceneGraphFaces) {
  TGLQRTFaceProperties source(nullptr);
  // The source differs from the defaults in every property compared below, so a property that was
  // not copied would be noticed.
  source.ZTSetColor(document::clRed);
  source.Diffuse().Initialize({0.1f, 0.2f, 0.3f, 1.0f});
  source.SetShininess(64);
  source.SetPolygonMode(document::TPolygonMode::pmLines);

  TNotifyCounter counter;
  TGLQRTFaceProperties face(nullptr);
  face.SetOnNotifyChange(counter.Event());
  face.Assign(source);
  // Several colours and two plain values are copied, yet the listener hears of it once.
  EXPECT_EQ(counter.Count, 1);
  EXPECT_EQ(face.Emission().Color(), source.Emission().Color());
  EXPECT_EQ(face.Diffuse().Color(), source.Diffuse().Color());
  EXPECT_EQ(face.Shininess(), 64);
  EXPECT_EQ(face.PolygonMode(), document::TPolygonMode::pmLines);

  document::TGLFaceProperties sceneFace;
  // Blue differs from the red copied before, so the last check would reveal a copy.
  sceneFace.Emission = {0.0f, 0.0f, 1.0f, 1.0f};
  // A scene-graph face is accepted without an error but has no effect: no value changes and no
  // notification is sent. This differs from the colour's Assign, which raises an error for a class
  // it does not take.
  EXPECT_NO_THROW(face.Assign(sceneFace));
  EXPECT_EQ(counter.Count, 1);
  EXPECT_EQ(face.Emission().Color(), source.Emission().Color());
}

TEST_F(SceneObjectTest, FaceApplySetsTheMaterialOnceThroughTheStateCache) {
  TGLQRTFaceProperties face(nullptr);
  face.ZTSetColor(document::clRed);
  face.Apply(FRci, GL_FRONT);
  // The recorder stores the current material with each primitive, so an empty Begin and End pair
  // is enough to read back what Apply has set.
  FGL.Begin(GL_POINTS);
  FGL.End();
  const auto points = FGL.Records(TGLRecordKind::rkPrimitive);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_EQ(points[0].FrontMaterial.Emission, (document::TGLColor4{1.0f, 0.0f, 0.0f, 1.0f}));
  EXPECT_EQ(points[0].FrontMaterial.Diffuse, (document::TGLColor4{0.8f, 0.8f, 0.8f, 1.0f}));
  // Apply was asked for GL_FRONT, so the back material must still have GL's default black
  // emission.
  EXPECT_EQ(points[0].BackMaterial.Emission, (document::TGLColor4{0.0f, 0.0f, 0.0f, 1.0f}));
}

// --- the root object ---

TEST(QRTRootTest, AssignCopiesTheLightsInReverseOrder) {
  TGLQRTBaseRootClass source;
  auto* l1 = source.AddNewChild<document::TGLLightSource>();
  // The exponents 1 and 2 serve as marks by which the copied lights are told apart.
  l1->SpotExponent = 1.0f;
  l1->Diffuse().SetColor({1.0f, 0.0f, 0.0f, 1.0f});
  l1->SetPosition({1.0, 0.0, 0.0});
  source.AddNewChild<document::TGLSceneObject>();  // not a light: not copied
  auto* l2 = source.AddNewChild<document::TGLLightSource>();
  l2->SpotExponent = 2.0f;
  l2->LightStyle = document::TLightStyle::lsParallel;
  l2->QuadraticAttenuation = 0.5f;
  // Turns the matrix away from identity; otherwise comparing the two matrices below would prove
  // nothing.
  source.Pitch(30.0);
  int rendered = 0;
  source.SetOnRender([&rendered](TRenderContextInfo&, bool, bool) { ++rendered; });

  TGLQRTBaseRootClass copy;
  copy.Assign(source);
  // The source has three children, of which the two lights are copied.
  ASSERT_EQ(copy.Count(), 2);
  const auto* first = dynamic_cast<const document::TGLLightSource*>(copy.Children(0));
  const auto* second = dynamic_cast<const document::TGLLightSource*>(copy.Children(1));
  ASSERT_TRUE(first && second);
  // The source holds L1, a plain object and L2. The copy lists the lights from the last to the
  // first, so child 0 carries exponent 2 and child 1 exponent 1.
  EXPECT_EQ(first->SpotExponent, 2.0f);  // L2'
  EXPECT_EQ(first->LightStyle, document::TLightStyle::lsParallel);
  EXPECT_EQ(first->QuadraticAttenuation, 0.5f);
  EXPECT_EQ(second->SpotExponent, 1.0f);  // L1'
  EXPECT_EQ(second->Diffuse().Color(), (TVector4f{1.0f, 0.0f, 0.0f, 1.0f}));
  EXPECT_EQ(second->Position(), core::TPoint3D(1.0, 0.0, 0.0));
  EXPECT_EQ(first->Owner(), nullptr);
  EXPECT_EQ(copy.Matrix(), source.Matrix());
  ASSERT_TRUE(copy.OnRender());
  TGLRecorder gl;
  document::TGLStateCache states(gl);
  TRenderContextInfo rci{&gl, &states};
  // The copied event fires although the object is asked to render neither itself nor its children.
  copy.DoRender(rci, false, false);
  EXPECT_EQ(rendered, 1);
}

TEST(QRTRootTest, DoRenderCallsTheRenderEventInsideAMatrixBracketAndNoChildren) {
  TGLRecorder gl;
  document::TGLStateCache states(gl);
  TRenderContextInfo rci{&gl, &states};
  TGLQRTBaseRootClass root;
  root.AddNewChild<document::TGLLightSource>();
  // Both variables start with values that differ from the expected ones, so the checks fail if the
  // event is not called at all.
  std::size_t depth = 0;
  bool self = true;
  root.SetOnRender([&](TRenderContextInfo& r, bool renderSelf, bool) {
    depth = gl.StackDepth(GL_MODELVIEW);
    self = renderSelf;
    r.gl().Translated(5.0, 0.0, 0.0);  // undone by the bracket
  });
  root.DoRender(rci, false, true);
  // The modelview stack starts at 1, and the push made before the event brings it to 2.
  EXPECT_EQ(depth, 2u);
  EXPECT_FALSE(self);
  EXPECT_EQ(gl.StackDepth(GL_MODELVIEW), 1u);
  // The event moved the matrix by 5 along x. Only the pop after the event can have brought the
  // identity back.
  EXPECT_EQ(gl.CurrentMatrix(GL_MODELVIEW), core::IdentityMatrix);
  EXPECT_EQ(gl.CountOf(TGLRecordKind::rkNewList), 0u);
}

TEST(QRTRootTest, ResetMatrixKeepsPositionAndScale) {
  TGLQRTBaseRootClass root;
  root.SetPosition({1.0, 2.0, 3.0});
  root.SetScale({2.0, 2.0, 2.0});
  // Two rotations about different axes, so that both have to be gone after the reset.
  root.Roll(45.0);
  root.Pitch(10.0);
  root.ResetMatrix();
  core::Matrix expected = core::IdentityMatrix;
  // Without rotation the upper 3 by 3 part holds just the scale on its diagonal.
  for (int i = 0; i < 3; ++i) expected.val[i][i] = 2.0;
  // The position stands in the fourth row, since vectors are multiplied from the left of the
  // matrix.
  expected.val[3][0] = 1.0;
  expected.val[3][1] = 2.0;
  expected.val[3][2] = 3.0;
  EXPECT_EQ(root.Matrix(), expected);
}

// --- single-precision vector routines ---

TEST(SingleVectorTest, TransformHomogeneous) {
  TMatrix4f identity{};
  for (int i = 0; i < 4; ++i) identity.val[i][i] = 1.0f;
  TMatrix4f halving = identity;
  // With 2 in the last corner the homogeneous w becomes 2, and the result is divided by it: 1.5
  // becomes 0.75 and 7.25 becomes 3.625.
  halving.val[3][3] = 2.0f;
  // Scale 2 and translation (1, 2, 3): (1, 1, 1) -> (2 + 1, 2 + 2, 2 + 3).
  TMatrix4f placed{};
  for (int i = 0; i < 3; ++i) placed.val[i][i] = 2.0f;
  placed.val[3][0] = 1.0f;
  placed.val[3][1] = 2.0f;
  placed.val[3][2] = 3.0f;
  placed.val[3][3] = 1.0f;
  const struct {
    TVector3f V;
    TMatrix4f M;
    TVector3f Expected;
  } cases[] = {
      {{1.5f, -2.0f, 7.25f}, identity, {1.5f, -2.0f, 7.25f}},
      {{1.5f, -2.0f, 7.25f}, halving, {0.75f, -1.0f, 3.625f}},
      {{1.0f, 1.0f, 1.0f}, placed, {3.0f, 4.0f, 5.0f}},
  };
  for (const auto& c : cases) {
    TVector3f r;
    SingleVectorTransformHomogeneous(c.V, c.M, r);
    // The chosen values are exact in single precision, so plain equality is enough.
    EXPECT_EQ(r, c.Expected);
  }
}

TEST(SingleVectorTest, TransformRoundsEverySumToSingle) {
  // x = 1 + 2^-24 + 2^-24 summed in single: each partial sum rounds back to 1 (ties to even),
  // while double arithmetic would give 1 + 2^-23, a different single.
  TMatrix4f m{};
  // The first column feeds x, so the three terms summed are 1, 2^-24 and 2^-24. Each small term is
  // half the step between 1 and the next single, which is 2^-23.
  m.val[0][0] = 1.0f;
  m.val[1][0] = 0x1p-24f;
  m.val[2][0] = 0x1p-24f;
  // Keeps w at 1, so the division cannot disturb the sum under test.
  m.val[3][3] = 1.0f;
  TVector3f r;
  SingleVectorTransformHomogeneous({1.0f, 1.0f, 1.0f}, m, r);
  EXPECT_EQ(r.x, 1.0f);
}

TEST(SingleVectorTest, MaxAndMinPerComponent) {
  TVector3f a{1.0f, 5.0f, -3.0f};
  // The first argument is both input and result: it receives the larger value of each component,
  // here 2 from the second vector and 5 from the first, while the equal -3 stays.
  SingleVectorMax(a, {2.0f, 4.0f, -3.0f});
  EXPECT_EQ(a, (TVector3f{2.0f, 5.0f, -3.0f}));
  TVector3f b{1.0f, 5.0f, -3.0f};
  // The same in the other direction: 1 is kept, and 4 and -4 replace 5 and -3.
  SingleVectorMin(b, {2.0f, 4.0f, -4.0f});
  EXPECT_EQ(b, (TVector3f{1.0f, 4.0f, -4.0f}));
}

}  // namespace
}  // namespace cad::entities
