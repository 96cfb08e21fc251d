/*
 * Expands a dash pattern along an entity into lines, dots and texts, and keeps the table of line
 * types with its built-ins. GetLTypePoints sets the document's current settings for the pieces,
 * then picks a walk by entity kind: WalkSegment for a single straight segment, WalkPath for a
 * chain of vertices. Both walks step through the pattern with FCurDashIndex and hand each piece to
 * Emit. That index is a member which Emit reads to find the gap's text, so Emit must run before
 * NextDashLength, and two walks on one line type must not overlap.
 */
#include "cad/document/cad_ltypes.h"

#include "cad/document/cad_document.h"
#include "cad/document/cad_tables.h"
#include "cad/entities/cad_circle.h"
#include "cad/entities/cad_ellipse.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_line.h"
#include "cad/entities/cad_lwcircle.h"
#include "cad/entities/cad_lwpolyline.h"
#include "cad/entities/cad_xline.h"
#include "cad/entities/cad_point.h"
#include "cad/entities/cad_polyline.h"
#include "cad/entities/cad_text.h"
#include "core/base/errors.h"
#include "core/geometry/point_utils.h"

#include <algorithm>
#include <cmath>

namespace cad::document {

using core::TPoint3D;
using entities::TCAD_Entity;
using entities::TCAD_EntityList;

namespace {

// Element lengths up to this size count as dots; WalkPath also uses it to decide that no carry is
// left.
constexpr double kDotTolerance = 1e-8;
constexpr double kSamePoint = 1e-10;
// A segment longer than 500 patterns is drawn solid.
constexpr double kSolidRatio = 0.002;

void RequireIndex(int aIndex, int aCount) {
  if (aIndex < 0 || aIndex >= aCount) throw core::EArgumentOutOfRangeException();
}

}  // namespace

// --- complex elements ------------------------------------------------------------------------

int TComplexLineTypeList::Add(std::unique_ptr<TComplexLineType> aItem) {
  FList.push_back(std::move(aItem));
  return Count() - 1;
}

TComplexLineType* TComplexLineTypeList::NewItem() {
  // The items are held by pointer, so the returned address stays valid when the vector grows.
  FList.push_back(std::make_unique<TComplexLineType>());
  return FList.back().get();
}

void TComplexLineTypeList::Assign(const TComplexLineTypeList& aSource) {
  // Without this test, assigning a list to itself would clear the source before it is copied.
  if (&aSource == this) return;
  Clear();
  for (const auto& item : aSource.FList) NewItem()->Assign(*item);
}

TComplexLineType* TComplexLineTypeList::GetItem(int aIndex) const {
  RequireIndex(aIndex, Count());
  return FList[static_cast<std::size_t>(aIndex)].get();
}

void TComplexLineTypeList::SetItem(int aIndex, std::unique_ptr<TComplexLineType> aItem) {
  RequireIndex(aIndex, Count());
  FList[static_cast<std::size_t>(aIndex)] = std::move(aItem);
}

int TComplexLineTypeList::IndexOf(const TComplexLineType* aItem) const {
  for (int i = 0; i < Count(); ++i)
    if (FList[static_cast<std::size_t>(i)].get() == aItem) return i;
  return -1;
}

void TComplexLineTypeList::Remove(const TComplexLineType* aItem) {
  const int index = IndexOf(aItem);
  // An element that is not in the list is ignored here, whereas Delete throws on a bad index.
  if (index >= 0) Delete(index);
}

void TComplexLineTypeList::Delete(int aIndex) {
  RequireIndex(aIndex, Count());
  FList.erase(FList.begin() + aIndex);
}

// --- pattern -----------------------------------------------------------------------------------

void TLinestyle::Assign(const TLinestyle& aSource) {
  if (&aSource == this) return;
  FComplexElement.Assign(aSource.FComplexElement);
  FFlag73 = aSource.FFlag73;
  FGlobalScale = aSource.FGlobalScale;
  FPatternLength = aSource.FPatternLength;
  FColor = aSource.FColor;
  FDashLength = aSource.FDashLength;
}

bool TLinestyle::IsWalkable() const {
  // The walks index the lengths by a position below Flag73, so a count beyond the vector would
  // read past its end. The check for a real length below matters just as much: dots do not advance
  // a walk, and a pattern of dots alone would never reach the end of the segment.
  if (FFlag73 == 0 || FFlag73 > FDashLength.size()) return false;
  return std::any_of(FDashLength.begin(), FDashLength.begin() + FFlag73,
                     [](double e) { return std::fabs(e) > kDotTolerance; });
}

// --- line type ---------------------------------------------------------------------------------

void TCAD_LType::assign(const TCAD_LType& aSource) {
  // FCurDashIndex is left out because each walk sets it to 0 before use.
  FName = aSource.FName;
  FID = aSource.FID;
  FFlag70 = aSource.FFlag70;
  FDescription = aSource.FDescription;
  FFlag72 = aSource.FFlag72;
  FHandle = aSource.FHandle;
  FLinestyle.Assign(aSource.FLinestyle);
}

bool TCAD_LType::IsLTypeUsed() const {
  // Both conditions must hold: an ID below 5 with a handle goes on to the document's answer.
  // Without a parent list or a document that answer is false.
  if (FHandle.empty() && FID < 5) return true;
  const TCAD_Document* doc = FParentlist ? FParentlist->Document() : nullptr;
  return doc && doc->IsLTypeUsed(FID);
}

double TCAD_LType::Scale(const TCAD_Entity& aEntity) const {
  const TCAD_Document* doc = aEntity.Document();
  // With an entity scale of 2 and a global scale of 3, an element of length 5 is drawn 30 long.
  return aEntity.LineTypeScale() * (doc ? doc->Globals->LTScale() : 1.0);
}

void TCAD_LType::NextDashLength() {
  ++FCurDashIndex;
  // Wraps at the count in Flag73, not at the size of the vector, so lengths beyond the count are
  // not used.
  if (FCurDashIndex >= FLinestyle.Flag73()) FCurDashIndex = 0;
}

void TCAD_LType::Emit(double aElement, const TPoint3D& aStart, const TPoint3D& aEnd, bool aDotWidth,
                      bool aTextFits, const TCAD_Entity& aEntity, TCAD_EntityList& aList) {
  const std::uint8_t hidden = aEntity.Visibility() ? 0 : 1;
  // Tested before the sign, so a tiny positive or negative length also becomes a dot. The dot sits
  // at the start point.
  if (std::fabs(aElement) <= kDotTolerance) {
    entities::TPoint_* dot = aList.AddPoint(1.0, hidden, core::UnitZ3D, 0.0, 0.0, aStart);
    if (aDotWidth) dot->SetLineWidth(aEntity.LineWidth());
  } else if (aElement > 0.0) {
    aList.AddLine(aEntity.LineWidth(), 1.0, hidden, core::UnitZ3D, 0.0, aStart, aEnd);
  } else if (aTextFits) {
    const TComplexLineTypeList& complex = FLinestyle.complexelement();
    // The complex list may be shorter than the list of lengths; a gap without an entry stays empty
    // instead of raising the index error.
    if (FCurDashIndex < complex.Count()) {
      const TComplexLineType& element = *complex.GetItem(FCurDashIndex);
      if ((element.FLag74 & kComplexText) != 0) AddComplexText(element, aStart, aEnd, aEntity, aList);
    }
  }
}

void TCAD_LType::AddComplexText(const TComplexLineType& aElement, const TPoint3D& aStart, const TPoint3D& aEnd,
                                const TCAD_Entity& aEntity, TCAD_EntityList& aList) const {
  const double angle = (aElement.FLag74 & kComplexAbsoluteRotation) != 0
                           ? aElement.Flag50
                           : core::VectorAngleXY(aEnd - aStart) + aElement.Flag50;
  // A style height of 0 counts as 1: with a text scale of 0.5 and an entity scale of 2 the text is
  // 1 high. Without a style the height is the entity scale itself.
  const double lts = aEntity.LineTypeScale();
  const TCAD_Document* doc = aList.Document() ? aList.Document() : aEntity.Document();
  const TCAD_Style* style = doc ? doc->Styles->GetStyle_ByHandle(aElement.FLag340) : nullptr;
  // Only the entity's own scale sizes the text, not the drawing's global one.
  const double height = style ? (style->Height() > 0.0 ? style->Height() : 1.0) * aElement.FLag46 * lts : lts;
  TPoint3D offset;
  // The offset is turned by the text's own angle, so it follows the text, and it is then applied
  // from the far end of the gap.
  core::RotatePoint2D(core::ZeroPoint3D, TPoint3D(aElement.Flag44 * lts, aElement.Flag45 * lts, 0.0), offset, angle);
  const TPoint3D at = aEnd + offset;
  const std::uint8_t hidden = aEntity.Visibility() ? 0 : 1;
  aList.AddText(aEntity.LineWidth(), 1.0, hidden, core::UnitZ3D, 0.0, angle, at, at, aElement.Flag9,
                style ? style->Name() : kStandardStyleName, height, 1.0, 0.0, 0, 0, 0);
}

void TCAD_LType::WalkSegment(const TPoint3D& A, const TPoint3D& B, const TCAD_Entity& aEntity,
                             TCAD_EntityList& aList) {
  // Coinciding points give no direction to normalise, so nothing is drawn.
  if (core::SamePoint3D(A, B, kSamePoint)) return;
  const double L = A.Distance(B);
  const TPoint3D d = (B - A).Normalize();
  const double scale = Scale(aEntity);
  const std::uint8_t hidden = aEntity.Visibility() ? 0 : 1;
  FCurDashIndex = 0;
  // With a pattern length of 10 and a scale of 1, a segment longer than 5000 is drawn as one line.
  // A pattern length or scale of 0 also ends here, which keeps a walk that could not advance out
  // of the loop.
  if (kSolidRatio * L > FLinestyle.PatternLength() * scale || !FLinestyle.IsWalkable()) {
    aList.AddLine(aEntity.LineWidth(), 1.0, hidden, core::UnitZ3D, 0.0, A, B);
    return;
  }
  // Rays and construction lines use this walk too, but only the dots of a plain line take the
  // entity's line width.
  const bool dotWidth = aEntity.EntityKind() == entities::TLine_::kKind;
  double t = 0.0;
  TPoint3D c = A;
  while (t <= L && L != 0.0) {
    const double e = FLinestyle.dashlength()[static_cast<std::size_t>(FCurDashIndex)];
    const TPoint3D start = c;
    TPoint3D end = c + d * (std::fabs(e) * scale);
    // The full element is added before clipping, so passing L both cuts the piece at B and ends
    // the loop. With lengths 5, -5 and L = 12, t runs 5, 10, 15, and the last dash covers 10 to
    // 12.
    t += start.Distance(end);
    if (t > L) end = B;
    // Since t already includes this element, a text needs more than another element's length
    // behind the gap: with a gap from 5 to 10, L = 20 allows it and L = 12 does not.
    Emit(e, start, end, dotWidth, L - t > std::fabs(e) * scale, aEntity, aList);
    c = end;
    NextDashLength();
  }
}

void TCAD_LType::WalkPath(const std::vector<TPoint3D>& aPath, const TCAD_Entity& aEntity, TCAD_EntityList& aList) {
  const double scale = Scale(aEntity);
  const std::uint8_t hidden = aEntity.Visibility() ? 0 : 1;
  FCurDashIndex = 0;
  // The part of the current element still to be drawn after a corner. With lengths 5, -5 and a
  // first segment of 7, the gap covers 5 to 7 and leaves r = 3, so the next segment begins with 3
  // more of that gap.
  double r = 0.0;
  for (std::size_t i = 0; i + 1 < aPath.size(); ++i) {
    const TPoint3D& Pi = aPath[i];
    const TPoint3D& Pn = aPath[i + 1];
    const double L = Pi.Distance(Pn);
    if (L == 0.0) continue;
    const TPoint3D d = (Pn - Pi).Normalize();
    if (kSolidRatio * L > FLinestyle.PatternLength() * scale || !FLinestyle.IsWalkable()) {
      aList.AddLine(aEntity.LineWidth(), 1.0, hidden, core::UnitZ3D, 0.0, Pi, Pn);
      // A solid segment leaves the carry and the pattern position alone, so the next patterned
      // segment resumes where the last one stopped.
      continue;
    }
    TPoint3D c = Pi;
    double t = 0.0;
    double e = FLinestyle.dashlength()[static_cast<std::size_t>(FCurDashIndex)];
    while (t <= L) {
      const TPoint3D start = c;
      TPoint3D end = c + d * (r > 0.0 ? r : std::fabs(e) * scale);
      t += start.Distance(end);
      r = t > L ? t - L : 0.0;
      if (r > 0.0) end = Pn;
      // A gap finished on the next segment carries its text there, not at the corner.
      const bool textFits = std::fabs(r) <= kDotTolerance && L - t > std::fabs(e) * scale;
      Emit(e, start, end, false, textFits, aEntity, aList);
      c = end;
      // The pattern moves on only when the element is complete; otherwise the same element
      // continues on the next segment, over several short ones if need be.
      if (r == 0.0) {
        NextDashLength();
        e = FLinestyle.dashlength()[static_cast<std::size_t>(FCurDashIndex)];
      }
    }
  }
}

namespace {

// The round kinds keep their outlines about their centre; the pattern pieces are drawn
// without the entity's matrix, so the path is taken to world coordinates first.
std::vector<TPoint3D> WorldPath(TCAD_Entity& aEntity, std::vector<TPoint3D> aPath) {
  // The path was passed by value, so the transform does not touch the entity's own points.
  const core::Matrix& M = aEntity.GetOCS_WCS();
  for (TPoint3D& p : aPath) p = core::PointTransform(p, M);
  return aPath;
}

}  // namespace

void TCAD_LType::GetLTypePoints(TCAD_Entity& aEntity, TCAD_EntityList* aList) {
  if (!aList) return;
  aList->SetListType(entities::TEntityListType::eltLinetype);
  // The list's document takes precedence over the entity's. With neither there are no current
  // settings to give the pieces, and the list is left empty.
  TCAD_Document* doc = aList->Document() ? aList->Document() : aEntity.Document();
  if (!doc) {
    aList->Clear();
    return;
  }
  // Every piece takes the entity's colour and layer and a solid line type; the document's
  // current settings are the caller's again afterwards, whatever happens.
  struct TRestore {
    TCAD_Document& Doc;
    std::int16_t ColIndex;
    std::string Handle;
    TCAD_LType* LType;
    TCAD_Layer* Layer;
    // Runs on every way out, also when a walk throws.
    ~TRestore() {
      Doc.SetCurrentColIndex(ColIndex);
      Doc.SetCurrentEntityhandle(Handle);
      Doc.SetCurrentLType(LType);
      Doc.SetCurrentLayer(Layer);
    }
  } restore{*doc, doc->CurrentColIndex(), doc->CurrentEntityhandle(), doc->CurrentLType(), doc->CurrentLayer()};
  doc->SetCurrentColIndex(aEntity.ColIndex());
  doc->SetCurrentEntityhandle({});
  doc->SetCurrentLType(doc->LTypes->Count() > 0 ? doc->LTypes->GetItem(0) : nullptr);
  doc->SetCurrentLayer(doc->Layers->GetLayer_ByID(aEntity.LayerID()));
  aList->Clear();
  switch (aEntity.EntityKind()) {
    case entities::TLine_::kKind:
      if (const auto* line = dynamic_cast<const entities::TLine_*>(&aEntity))
        WalkSegment(line->P1(), line->P2(), aEntity, *aList);
      break;
    case entities::TRay_::kKind:
      if (const auto* ray = dynamic_cast<const entities::TRay_*>(&aEntity))
        WalkSegment(ray->P1(), ray->CalculatedP2(), aEntity, *aList);
      break;
    case entities::TXLine_::kKind:
      // The drawn segment, Length long and centred on P1.
      if (const auto* xline = dynamic_cast<const entities::TXLine_*>(&aEntity)) {
        const auto [a, b] = xline->DrawnSegment();
        WalkSegment(a, b, aEntity, *aList);
      }
      break;
    case entities::TLWCircle_::kKind:
    case entities::TDisc_::kKind:
      // Light-weight circles and discs alike: along the one (outer) outline.
      if (const auto* circle = dynamic_cast<const entities::TLWCircle_*>(&aEntity))
        WalkPath(WorldPath(aEntity, circle->VirtualPoints()), aEntity, *aList);
      break;
    case entities::TArc_::kKind:
    case entities::TEllipse_::kKind:
      if (const auto* arc = dynamic_cast<const entities::TArc_*>(&aEntity))
        WalkPath(WorldPath(aEntity, arc->VirtualPoints()), aEntity, *aList);
      break;
    case entities::TCircle_::kKind:
      if (const auto* circle = dynamic_cast<const entities::TCircle_*>(&aEntity)) {
        WalkPath(WorldPath(aEntity, circle->VirtualPoints()), aEntity, *aList);
        const bool ring = (circle->ZTFlag() & 2) != 0;
        // A top circle is added only when the top radius differs. With radius 10, top radius 6,
        // thickness 20, Angle() 4 and flag bit 2 set, the extra circles are radius 4 at height 0,
        // then radii 6 and 4 at height 20.
        const bool cone = circle->Thickness() != 0.0 && circle->TopRadius() != circle->Radius();
        const auto walkCircle = [&](double aRadius, double aZ) {
          std::vector<TPoint3D> path = core::TPointUtils::GetCirclePoints(aRadius, circle->Segments());
          // Lifted before WorldPath applies the matrix, so the height follows the entity's own
          // axis.
          core::PointListMove(path, 0.0, 0.0, aZ);
          WalkPath(WorldPath(aEntity, path), aEntity, *aList);
        };
        if (ring) walkCircle(circle->Angle(), 0.0);
        if (cone) walkCircle(circle->TopRadius(), circle->Thickness());
        if (cone && ring) walkCircle(circle->Angle(), circle->Thickness());
      }
      break;
    case entities::TLWPolyline_::kKind:
      // Along the virtual points in world coordinates, elevation included.
      if (const auto* lw = dynamic_cast<const entities::TLWPolyline_*>(&aEntity))
        WalkPath(WorldPath(aEntity, lw->VirtualPoints()), aEntity, *aList);
      break;
    case entities::TPolyline_::kKind:
      if (const auto* pl = dynamic_cast<const entities::TPolyline_*>(&aEntity)) {
        std::vector<TPoint3D> path = WorldPath(aEntity, pl->PolyPoints());
        // Repeating the first vertex adds the closing edge, and the pattern carries on around that
        // corner. An empty path has no front to copy.
        if (pl->Closed() && !path.empty()) path.push_back(path.front());
        WalkPath(path, aEntity, *aList);
      }
      break;
    default:
      break;  // the other kinds add their paths when they land
  }
}

// --- table -------------------------------------------------------------------------------------

void TCAD_LTypeList::Clear(bool aKeepDefault) {
  TCAD_IDTable::Clear(false);
  if (!aKeepDefault) return;
  CreateDefaultLTypes();
  // Must follow the creation, which puts the solid type at index 0.
  SetCurrent(Get(0));
}

void TCAD_LTypeList::CreateDefaultLTypes() {
  struct TBuiltIn {
    const char* Name;
    const char* Description;
    double PatternLength;
    std::vector<double> Lengths;
  };
  // Each pattern length is the sum of the absolute element lengths, for example 5 + 5 + 0 + 5 =
  // 15. The solid test relies on it, so change both together.
  const TBuiltIn builtIns[] = {
      {"Continuous", "Solid __________", 0.0, {}},
      {"Dashed line", "Dashed line - - - - - ", 10.0, {5.0, -5.0}},
      {"Dotted line", "Dotted line . . . . . . .", 5.0, {-5.0, 0.0}},
      {"Dash-dotted line", "Dash-dotted line - . - . - . - ", 15.0, {5.0, -5.0, 0.0, -5.0}},
      {"Dash-dot-dotted line", "Dash-dot-dotted line - . . - . .", 20.0, {5.0, -5.0, 0.0, -5.0, 0.0, -5.0}},
  };
  for (const TBuiltIn& b : builtIns) {
    TCAD_LType* ltype = NewItem(b.Name);
    ltype->SetDescription(b.Description);
    ltype->SetFlag70(0);
    TLinestyle& style = ltype->Linestyle();
    style.SetPatternLength(b.PatternLength);
    style.SetFlag73(static_cast<std::uint8_t>(b.Lengths.size()));
    style.setdashlength(b.Lengths);
    // One complex element per length keeps both lists on the same index; the new entries have no
    // text bit, so their gaps stay empty.
    for (std::size_t i = 0; i < b.Lengths.size(); ++i) style.complexelement().NewItem();
    if (FDocument) ltype->SetHandle(FDocument->Globals->IncHandseed());
  }
}

TCAD_LType* TCAD_LTypeList::NewLType(const std::string& aName) {
  // The new type has no elements yet and draws solid until its lengths, Flag73 and pattern length
  // are set.
  TCAD_LType* ltype = NewItem(aName);
  if (FDocument) ltype->SetHandle(FDocument->Globals->IncHandseed());
  return ltype;
}

}  // namespace cad::document
