#pragma once
// A small class family for the tests of the older JSON layer: a base and a derived class,
// nested and optional objects, lists of objects and values, enumerations, sets, dates,
// GUIDs, records and a picture.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "persistence/generic_lists.h"
#include "persistence/graphic.h"
#include "persistence/legacy/markers.h"
#include "persistence/rtti/declare.h"

namespace legacytest {

using persistence::TObject;
namespace legacy = persistence::legacy;

SUITE_ENUM(TColorKind, ckRed, ckGreen, ckBlue)
PERSIST_ENUM(TColorKind, "LegacyTest")
using TColorKinds = core::EnumSet<TColorKind>;

struct TSpot {
  double X = 0;
  double Y = 0;
  int Hidden = 0;
  bool operator==(const TSpot&) const = default;
};
PERSIST_RECORD(TSpot, "LegacyTest") {
  d.Field("X", &TSpot::X);
  d.Field("Y", &TSpot::Y);
  d.Field("Hidden", &TSpot::Hidden, legacy::DoNotPersist());
}

class TPart : public TObject {
 public:
  std::string FName;
  int FCount = 0;
  double FWeight = 0;
  bool FActive = false;
  TColorKind FKind = TColorKind::ckRed;
  TColorKinds FKinds;
  persistence::TDate FMade;
  persistence::TDateTime FChecked;
  core::TGUID FId;
  TSpot FSpot;
  std::vector<int> FCodes;
  std::int64_t FBig = 0;
};
PERSIST_CLASS(TPart, "LegacyTest", TObject) {
  d.Field("FName", &TPart::FName);
  d.Field("FCount", &TPart::FCount);
  d.Field("FWeight", &TPart::FWeight);
  d.Field("FActive", &TPart::FActive);
  d.Field("FKind", &TPart::FKind);
  d.Field("FKinds", &TPart::FKinds);
  d.Field("FMade", &TPart::FMade);
  d.Field("FChecked", &TPart::FChecked);
  d.Field("FId", &TPart::FId);
  d.Field("FSpot", &TPart::FSpot);
  d.Field("FCodes", &TPart::FCodes);
  d.Field("FBig", &TPart::FBig);
}

class TBolt : public TPart {
 public:
  double FDiameter = 0;
};
PERSIST_CLASS(TBolt, "LegacyTest", TPart) { d.Field("FDiameter", &TBolt::FDiameter); }

/// A part that is made only with its size: the layer has no constructor to create it with.
class TFittedPart : public TPart {
 public:
  explicit TFittedPart(double aSize) : FSize(aSize) {}
  double FSize;
};
PERSIST_CLASS(TFittedPart, "LegacyTest", TPart) {
  d.ConstructorWithParameters();
  d.Field("FSize", &TFittedPart::FSize);
}

class TPartList : public persistence::TObjectList<TPart> {};
PERSIST_CLASS(TPartList, "LegacyTest", persistence::TObjectList<TPart>) {}

/// A graphic that keeps its bytes.
class TRawGraphic : public persistence::TGraphic {
 public:
  persistence::TBytes FData;
  void SaveToStream(persistence::TStream& s) const override { s.Write(FData.data(), FData.size()); }
  void LoadFromStream(persistence::TStream& s) override { FData = s.ReadToEnd(); }
};
PERSIST_CLASS(TRawGraphic, "LegacyTest", persistence::TGraphic) {}

class TAssembly : public TObject {
 public:
  TAssembly() : FMain(std::make_unique<TPart>()) {}
  std::unique_ptr<TPart> FMain;
  std::unique_ptr<TPart> FSpare;
  TPartList FParts;
  persistence::TList<double> FLoads;
  std::string FSecret;
  int FRenamed = 0;
  persistence::TPicture FPicture;
};
PERSIST_CLASS(TAssembly, "LegacyTest", TObject) {
  d.Field("FMain", &TAssembly::FMain);
  d.Field("FSpare", &TAssembly::FSpare);
  d.Field("FParts", &TAssembly::FParts, legacy::PersistObjectList(true));
  d.Field("FLoads", &TAssembly::FLoads, legacy::PersistList(true));
  d.Field("FSecret", &TAssembly::FSecret, legacy::DoNotPersist());
  d.Field("FRenamed", &TAssembly::FRenamed, legacy::Persist("Alias"));
  d.Field("FPicture", &TAssembly::FPicture);
}

/// Members steered by markers: instance options of a member, a nested object followed only
/// because it carries Persist.
class TMarked : public TObject {
 public:
  TMarked() : FHidden(std::make_unique<TPart>()), FForced(std::make_unique<TPart>()), FTyped(std::make_unique<TPart>()) {}
  int FValue = 0;
  std::unique_ptr<TPart> FHidden;
  std::unique_ptr<TPart> FForced;
  std::unique_ptr<TPart> FTyped;
};
PERSIST_CLASS(TMarked, "LegacyTest", TObject) {
  d.Field("FValue", &TMarked::FValue);
  d.Field("FHidden", &TMarked::FHidden,
          legacy::PersistInstance(legacy::TPersistInstanceData::pidNone, legacy::TPersistInstanceNested::pinIncludedNestedInstances,
                                  legacy::TPersistInstanceCreate::picNeverCreate,
                                  legacy::TPersistInstanceTypeName::pitNeverSaveType));
  d.Field("FForced", &TMarked::FForced, legacy::Persist());
  d.Field("FTyped", &TMarked::FTyped,
          legacy::PersistInstance(legacy::TPersistInstanceData::pidDeclaredFields,
                                  legacy::TPersistInstanceNested::pinIncludedNestedInstances,
                                  legacy::TPersistInstanceCreate::picNeverCreate,
                                  legacy::TPersistInstanceTypeName::pitAlwaysSaveType));
}

/// Properties: one read and written, one only read.
class TProps : public TObject {
 public:
  double GetSize() const { return fSize; }
  void SetSize(double a) { fSize = a; }
  double GetArea() const { return fSize * fSize; }
  double fSize = 0;
};
PERSIST_CLASS(TProps, "LegacyTest", TObject) {
  d.Property("Size", &TProps::GetSize, &TProps::SetSize);
  d.Property("Area", &TProps::GetArea);
}

/// A chain through a non-owning reference (a cycle when it points back).
class TNode : public TObject {
 public:
  int FId = 0;
  TNode* FNext = nullptr;
};
PERSIST_CLASS(TNode, "LegacyTest", TObject) {
  d.Field("FId", &TNode::FId);
  d.Field("FNext", &TNode::FNext);
}

}  // namespace legacytest
