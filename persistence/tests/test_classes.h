/*
 * Defines the object family the persistence tests save and load, and the helpers that do both.
 * Each type is followed by a registration block whose d.Field and d.Property lines tie a name to a
 * member, so a new member needs its own line there as well. A drawing ties the family together by
 * owning a main shape, an optional one, a list of shapes and a picture. Save and Load pass an
 * object and a tree to TPersist's static functions, with options that start from kDefaultOptions.
 */
#pragma once
// A small persisted class family for the persistence tests: base and derived classes, nested
// objects, lists of objects and values, enumerations, sets, GUIDs, dates, colours, pictures.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "persistence/date_time.h"
#include "persistence/generic_lists.h"
#include "persistence/graphic.h"
#include "persistence/persist.h"

namespace testunit {

using persistence::TObject;

SUITE_ENUM(TShapeKind, skLine, skArc, skFill)
PERSIST_ENUM(TShapeKind, "TestUnit")
using TShapeKinds = core::EnumSet<TShapeKind>;

struct TPoint {
  double x = 0;
  double y = 0;
  bool operator==(const TPoint&) const = default;
};
PERSIST_RECORD(TPoint, "TestUnit") {
  d.Field("x", &TPoint::x);
  d.Field("y", &TPoint::y);
}

struct TTagged {
  int A = 0;
  int B = 0;
  bool operator==(const TTagged&) const = default;
};
// A is registered plainly and B with DoNotPersist, so one small record covers both cases.
PERSIST_RECORD(TTagged, "TestUnit") {
  d.Field("A", &TTagged::A);
  d.Field("B", &TTagged::B, persistence::DoNotPersist());
}

class TShape : public TObject {
 public:
  std::string FName;
  double FArea = 0;
  TShapeKind FKind = TShapeKind::skLine;
  TShapeKinds FKinds;
  TPoint FOrigin;
  core::TGUID FId;
  persistence::TDateTime FCreated;
  persistence::TColor FColor;
  int GetVersion() const { return 7; }
  // The Kinds property and the FKinds field share one member, so a write by either route changes
  // what the other reads.
  TShapeKinds GetKindsProp() const { return FKinds; }
  void SetKindsProp(TShapeKinds a) { FKinds = a; }
};
PERSIST_CLASS(TShape, "TestUnit", TObject) {
  d.Field("FName", &TShape::FName);
  d.Field("FArea", &TShape::FArea);
  d.Field("FKind", &TShape::FKind);
  d.Field("FKinds", &TShape::FKinds);
  d.Field("FOrigin", &TShape::FOrigin);
  d.Field("FId", &TShape::FId);
  d.Field("FCreated", &TShape::FCreated);
  d.Field("FColor", &TShape::FColor);
  // Registered with a getter alone, so there is no function through which a loaded value could be
  // stored.
  d.Property("Version", &TShape::GetVersion);
  d.Property("Kinds", &TShape::GetKindsProp, &TShape::SetKindsProp);
}

class TCircle : public TShape {
 public:
  double FRadius = 0;
};
// Adds just the field of its own; the inherited ones are registered by TShape, which is named here
// as the base.
PERSIST_CLASS(TCircle, "TestUnit", TShape) { d.Field("FRadius", &TCircle::FRadius); }

class TShapeList : public persistence::TObjectList<TShape> {};
PERSIST_CLASS(TShapeList, "TestUnit", persistence::TObjectList<TShape>) {}

/// A graphic that keeps its bytes.
class TRawGraphic : public persistence::TGraphic {
 public:
  // Written without a header or length, so the end of the stream is the end of the data and
  // LoadFromStream takes all that is left.
  persistence::TBytes FData;
  void SaveToStream(persistence::TStream& s) const override { s.Write(FData.data(), FData.size()); }
  void LoadFromStream(persistence::TStream& s) override { FData = s.ReadToEnd(); }
};
PERSIST_CLASS(TRawGraphic, "TestUnit", persistence::TGraphic) {}

/// A member of every kind the conversions know, most of them not at the value a new one has.
class TValues : public TObject {
 public:
  // Starting at -7 instead of zero lets a test tell a member that a load left alone from one it
  // set to zero.
  int FInt = -7;
  std::int64_t FInt64 = -7;
  std::uint8_t FByte = 7;
  double FDouble = -7;
  float FSingle = -7;
  char16_t FChar = u'?';
  bool FBool = false;
  TShapeKind FKind = TShapeKind::skArc;
  TShapeKinds FSet{TShapeKind::skFill};
  std::string FText = "keep";
  persistence::TDate FDate{1};
  persistence::TTime FTime{0.5};
  persistence::TDateTime FDateTime{1};
  persistence::TColor FColor{0x123456};
  TTagged FTagged{5, 6};
  std::vector<double> FArray{9};
  std::array<int, 2> FPair{{9, 9}};
  std::function<void()> FOnChange;
};
PERSIST_CLASS(TValues, "TestUnit", TObject) {
  d.Field("FInt", &TValues::FInt);
  d.Field("FInt64", &TValues::FInt64);
  d.Field("FByte", &TValues::FByte);
  d.Field("FDouble", &TValues::FDouble);
  d.Field("FSingle", &TValues::FSingle);
  d.Field("FChar", &TValues::FChar);
  d.Field("FBool", &TValues::FBool);
  d.Field("FKind", &TValues::FKind);
  d.Field("FSet", &TValues::FSet);
  d.Field("FText", &TValues::FText);
  d.Field("FDate", &TValues::FDate);
  d.Field("FTime", &TValues::FTime);
  d.Field("FDateTime", &TValues::FDateTime);
  d.Field("FColor", &TValues::FColor);
  d.Field("FTagged", &TValues::FTagged);
  d.Field("FArray", &TValues::FArray);
  d.Field("FPair", &TValues::FPair);
  d.Field("FOnChange", &TValues::FOnChange);
}

class TDrawing : public TObject {
 public:
  // Creates the three members that MakeDrawing dereferences straight away; FOptional is left null.
  TDrawing() : FMain(std::make_unique<TShape>()), FShapes(std::make_unique<TShapeList>()),
               FValues(std::make_unique<persistence::TList<double>>()) {}
  std::unique_ptr<TShape> FMain;
  // Null in a new drawing, so this is where picNeverCreate and picCreateIfNil can lead to
  // different results.
  std::unique_ptr<TShape> FOptional;
  std::unique_ptr<TShapeList> FShapes;
  std::unique_ptr<persistence::TList<double>> FValues;
  std::vector<int> FIds;
  std::array<double, 3> FVector{};
  // Rows may differ in length, as in the {{1}, {2, 3}} of MakeDrawing.
  std::vector<std::vector<std::uint8_t>> FMatrix;
  persistence::TPicture FPicture;
  double FSecret = 0;
};
PERSIST_CLASS(TDrawing, "TestUnit", TObject) {
  d.Field("FMain", &TDrawing::FMain);
  d.Field("FOptional", &TDrawing::FOptional);
  d.Field("FShapes", &TDrawing::FShapes);
  d.Field("FValues", &TDrawing::FValues);
  d.Field("FIds", &TDrawing::FIds);
  d.Field("FVector", &TDrawing::FVector);
  d.Field("FMatrix", &TDrawing::FMatrix);
  d.Field("FPicture", &TDrawing::FPicture);
  d.Field("FSecret", &TDrawing::FSecret, persistence::DoNotPersist());
}

}  // namespace testunit

namespace persistence::testing {

// The values are matched by position, so their order has to follow the members of
// TPersistInstanceOptions.
inline constexpr TPersistInstanceOptions kDefaultOptions{
    TPersistInstanceData::pidFields, TPersistInstanceNested::pinIncludedNestedInstances,
    TPersistInstanceCreate::picNeverCreate, TPersistInstanceTypeName::pitSaveTypeInObjectList};

// Changes one setting in a copy, so the shared defaults stay the same for other tests.
inline TPersistInstanceOptions WithTypeName(TPersistInstanceTypeName a) {
  TPersistInstanceOptions o = kDefaultOptions;
  o.PersistInstanceTypeName = a;
  return o;
}

inline TPersistInstanceOptions WithCreate(TPersistInstanceCreate a) {
  TPersistInstanceOptions o = kDefaultOptions;
  o.PersistInstanceCreate = a;
  return o;
}

/// The keys of an object node in order.
inline std::vector<std::string> Keys(const TPersistValue_Object* aObject) {
  // aObject must not be null, since it is dereferenced without a check.
  std::vector<std::string> keys;
  for (const auto& e : *aObject) keys.push_back(e.Key);
  return keys;
}

/// Saves an object into a new root of the engine.
template <class T>
TPersistValue_Object* Save(TPersist& p, T& aObject, const TPersistInstanceOptions& o = kDefaultOptions) {
  // The tree lives as long as its engine, so the returned root must not be used once p is gone.
  TPersistValue_Object* root = p.CreateRootObject();
  TPersist::Object_SaveToPersistObject(InstanceOf(aObject), root, o);
  return root;
}

// Fills an object the caller already has and returns nothing, so a test judges the outcome by
// aObject or by an exception.
template <class T>
void Load(TPersistValue_Object* aRoot, T& aObject, const TPersistInstanceOptions& o = kDefaultOptions) {
  TPersist::Object_LoadFromPersistObject(aRoot, InstanceOf(aObject), o);
}

}  // namespace persistence::testing
