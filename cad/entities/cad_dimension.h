#pragma once
// Dimensions. A dimension draws nothing itself: whenever it is dirty it regenerates a private
// block (definition points, extension lines, heads or ticks, the dimension line broken at the
// text, the text and its frame) from its points and its dimension style, and renders that
// block through its own matrix. TDimension_ holds the regeneration template and the steps
// every kind shares; TDimensionAligned_ measures the straight distance between two points.
//
// The decisions of a rebuild (fit, text position, split points) are plain functions of the
// style and a few lengths, so that they can be checked without a drawing.

#include "cad/entities/cad_entity.h"
#include "core/geometry/point2d.h"
#include "core/geometry/point3d_list.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cad::document {
class TCAD_DimStyle;
}

namespace cad::entities {

class TCAD_Block;
class TCAD_BlockList;
class TMText_;

SUITE_ENUM(TDimensionOption, doDimensionDirty)
using TDimensionOptions = core::EnumSet<TDimensionOption>;

/// Where text and heads go: outside the extension lines or between them.
struct TDimFit {
  bool ArrowsOutside = false;
  bool TextOutside = false;
  bool operator==(const TDimFit&) const = default;
};

/// The length both heads take along the dimension line, and which ends carry a tick-like head
/// that needs no room.
struct TArrowSpace {
  double Space = 0.0;
  bool Arrow1IsTick = false;
  bool Arrow2IsTick = false;
  bool operator==(const TArrowSpace&) const = default;
};

// --- the shared decisions ------------------------------------------------------------------

/// aValue rounded to aDecimals places (negative counts as 0), halves away from zero.
double DimRoundedValue(double aValue, int aDecimals);
/// The rounded value in general format (15 digits) with the application's decimal separator.
std::string DimFormatValue(double aRoundedValue);
/// The dimension text: an override without "<>" unchanged; with "<>" its first "<>" replaced by
/// the value; without an override the value with DIMPOST around it ("a<>b" gives "a value b",
/// a pattern without "<>" is appended) and aSuffix ("°" for angles) last.
std::string DimensionText(const document::TCAD_DimStyle& Style, const std::string& aOverride, double aValue,
                          std::string_view aSuffix = {});
/// The upper-cased head block name is one of the tick-like heads that take no room.
bool IsTickLikeHeadName(std::string_view aUpperName);
/// The fit decision for the room between the extension lines; may set BreakLine.
TDimFit DimCheckFit(const document::TCAD_DimStyle& Style, bool& BreakLine, double Room, double TextWidth,
                    double ArrowSpace);
/// Half the text's height across the line with its gap (the frame's double gap when DIMGAP < 0).
double DimTextHalfHeight(const document::TCAD_DimStyle& Style);
/// The text centre along the dimension line, from its second end back towards the first;
/// negative values lie beyond the second end. May set BreakLine.
double DimTextPosAlongLine(const document::TCAD_DimStyle& Style, bool& BreakLine, const TDimFit& Fit,
                           const TArrowSpace& Arrows, double Room, double TextWidth, double TextAngle);
/// The text centre across the line for a line direction angle (degrees). May set BreakLine.
double DimTextOffset(const document::TCAD_DimStyle& Style, bool& BreakLine, double LineAngleDeg, double TextAngle);
/// Where the segment S1-S2 enters and leaves the frame (four corners): the crossings of its
/// first and third edges, else of its second and fourth; G1 is the one nearer to aNear.
/// False (G1, G2 untouched) when no such pair is crossed.
bool DimSplitPoints(const core::TPoint3DList& Frame, const TPoint3D& S1, const TPoint3D& S2, const TPoint3D& aNear,
                    TPoint3D& G1, TPoint3D& G2);
/// The same crossings unordered: 1 when the first and third edges are crossed (G1 on the
/// first), 2 for the second and fourth (G1 on the second), 0 when neither pair is.
int DimFrameCrossings(const core::TPoint3DList& Frame, const TPoint3D& S1, const TPoint3D& S2, TPoint3D& G1,
                      TPoint3D& G2);

class TDimension_ : public TCAD_Entity {
 public:
  /// Creates and names ("D1", "D2", ...) the dimension's block in the document's block table;
  /// created dirty.
  TDimension_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, std::int16_t ColIndex, int LayerID,
              int LinetypeID, TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_,
              std::string Entityhandle = {});
  /// Takes the block out of the table and frees it.
  ~TDimension_() override;
  std::string ClassName() const override { return "TDimension_"; }

  /// The entity part; from a dimension its points, text, angle, style, type, frame and options.
  /// The block stays the dimension's own and is regenerated before the next drawing.
  void Assign(const TGLPersistent& Source) override;
  /// Nothing: a dimension draws its block in DoRender.
  void BuildList(TRenderContextInfo&, TParentDrawStates) override {}
  /// Regenerates when dirty, then the block through the dimension's matrix in its colour
  /// (0 draws as 7, 256 as the layer's; the stored index stays).
  void DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                TParentDrawStates ParentDrawStates) override;
  /// Every change marks the block for regeneration; the block's entities are told.
  void NotifyChange(TGLPersistent* Sender) override;
  /// The block's box through the dimension's matrix; dirty without one.
  void RebuildExtents() override;
  bool IsInsideRect3D(const TFangContextInfo&, const TPoint&, const TPoint&) override { return false; }
  bool Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) override;
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) override;
  void EnableLightning(bool Value) override;
  int SortOrder() const override { return 90; }
  /// The entity's fields, then point3d "Flinedefpt" ... "Fp4", float "FTextAngle", str "FText",
  /// "FStylehandle", int "FDimensionType". Elements without them load the base only; the block
  /// is regenerated, never stored.
  const TEntityXMLLayout& XMLLayout() const override;

  /// Regenerates the block (the kinds' template); nothing without a block.
  virtual void RebuildBlock() = 0;
  /// DimensionValue rounded to DIMDEC places.
  virtual double GetRoundedValue(const document::TCAD_DimStyle& Style) const;

  /// The own block; without a pointer (or after the table lost it) the block named by
  /// BlockHandle, ignoring case; null when there is none.
  TCAD_Block* Block();
  bool HasExtendedData() const { return false; }

  double DimensionValue() const { return GetDimensionValue(); }
  double DimesionSpacing() const { return GetDimesionSpacing(); }
  const std::string& BlockHandle() const { return FBlockhandle; }
  void SetBlockHandle(const std::string& aValue) { FBlockhandle = aValue; }
  const std::string& StyleHandle() const { return FStylehandle; }
  void SetStyleHandle(const std::string& aValue) { SetField(FStylehandle, aValue); }
  const TPoint3D& CloneInsertionPoint() const { return Fcloneinspt; }
  void SetCloneInsertionPoint(const TPoint3D& aValue) { SetExactPoint(Fcloneinspt, aValue); }
  std::int16_t DimensionType() const { return FDimensionType; }
  void SetDimensionType(std::int16_t aValue) { SetField(FDimensionType, aValue); }
  const TPoint3D& LineDefPoint() const { return Flinedefpt; }
  void SetLineDefPoint(const TPoint3D& aValue) { SetPointField(Flinedefpt, aValue); }
  const std::string& Text() const { return FText; }
  void SetText(const std::string& aValue) { SetField(FText, aValue); }
  double TextAngle() const { return FTextAngle; }
  void SetTextAngle(double aValue) { SetField(FTextAngle, aValue); }
  const TPoint3D& TextMidPoint() const { return Ftextmidpt; }
  void SetTextMidPoint(const TPoint3D& aValue) { SetPointField(Ftextmidpt, aValue); }
  const TPoint3D& P2() const { return Fp2; }
  void SetP2(const TPoint3D& aValue) { SetPointField(Fp2, aValue); }
  const TPoint3D& P3() const { return Fp3; }
  void SetP3(const TPoint3D& aValue) { SetPointField(Fp3, aValue); }
  const TPoint3D& P4() const { return Fp4; }
  void SetP4(const TPoint3D& aValue) { SetExactPoint(Fp4, aValue); }
  const core::TPoint3DList& TextFramePoints() const { return FTextFramePoints; }
  const TDimensionOptions& DimOptions() const { return FDimOptions; }
  bool Dirty() const { return FDimOptions.Contains(TDimensionOption::doDimensionDirty); }

  /// The document's style of StyleHandle, else its current dimension style; null without a
  /// document.
  const document::TCAD_DimStyle* GetDimStyle() const;
  /// The head of that block handle takes room: "00", a handle of no block and every name but
  /// the tick-like ones.
  bool IsFullArrowBlock(const std::string& aHandle) const;
  TArrowSpace GetArrowSpace(const document::TCAD_DimStyle& Style) const;
  /// The first text line's width as measured, times 1.25 (0 without a text).
  double GetTextWidth() const;
  /// The frame's extent along the dimension line.
  double GetTextFrameWidth() const;

 protected:
  virtual double GetDimensionValue() const = 0;
  virtual double GetDimesionSpacing() const = 0;
  virtual TPoint3D GetExtensionLineDirection() const = 0;
  virtual TPoint3D GetDimensionLineDirection() const = 0;
  virtual TPoint3D GetTextDirection(const document::TCAD_DimStyle& Style) const = 0;
  virtual void AddDefinitionPoints(const document::TCAD_DimStyle& Style) = 0;
  virtual void AddExtensionLines(const document::TCAD_DimStyle& Style) = 0;
  virtual void AddArrowheads(const document::TCAD_DimStyle& Style, bool ArrowsOutside) = 0;
  virtual void AddDimensionLines(const document::TCAD_DimStyle& Style, const core::TPoint2D& TextPos,
                                 const TDimFit& Fit, const TArrowSpace& ArrowSpace, bool BreakLine,
                                 double TextWidth) = 0;
  virtual double GetTextPosAlongLine(const document::TCAD_DimStyle& Style, bool& BreakLine, const TDimFit& Fit,
                                     double TextWidth) = 0;
  virtual double GetTextOffset(const document::TCAD_DimStyle& Style, bool& BreakLine, const TDimFit& Fit) = 0;
  virtual TPoint3D TextPositionToPoint(const document::TCAD_DimStyle& Style, const core::TPoint2D& TextPos,
                                       const TDimFit& Fit) = 0;
  /// (along, across), computed in that order.
  core::TPoint2D GetTextPosition2D(const document::TCAD_DimStyle& Style, bool& BreakLine, const TDimFit& Fit,
                                   double TextWidth);
  TDimFit CheckFit(const document::TCAD_DimStyle& Style, bool& BreakLine, double TextWidth,
                           double ArrowSpace);

  /// The regeneration steps every kind follows, with the four places a kind may vary below.
  void RunRebuildTemplate();
  /// The block cleared under its write guard, aSteps run with the style; the dimension is
  /// clean afterwards, also when a step throws. Nothing without a block or a style.
  void RunRebuild(const std::function<void(const document::TCAD_DimStyle&)>& aSteps);
  /// The text's extent along the line (GetTextWidth).
  virtual double TemplateTextWidth(const document::TCAD_DimStyle&) const { return GetTextWidth(); }
  /// The text extent the fit decision works with.
  virtual double FitTextWidth(const document::TCAD_DimStyle&, double TextWidth) const { return TextWidth; }
  /// The text point in object coordinates; stores it (in world coordinates) as TextMidPoint.
  virtual TPoint3D PlaceText(const document::TCAD_DimStyle& Style, const core::TPoint2D& TextPos,
                             const TDimFit& Fit);
  /// The fit the heads and lines are drawn with.
  virtual TDimFit HeadsFit(const TDimFit& Fit) const { return Fit; }
  virtual std::string BuildDimensionText(const document::TCAD_DimStyle& Style) const;
  void BuildTextFrame(const document::TCAD_DimStyle& Style, double Width);
  void AddTextFrame(const document::TCAD_DimStyle& Style);

  // The block's entities: line width 1, scale 1, visible, +Z, the dimension's layer.
  void AddBlockLine(const TPoint3D& A, const TPoint3D& B, std::int16_t Color);
  void AddBlockPoint(const TPoint3D& P, std::int16_t Color);
  void AddBlockSolid(const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& P3, const TPoint3D& P4,
                     std::int16_t Color);
  void AddBlockInsert(const TPoint3D& P, const TPoint3D& Scale, std::int16_t Color, double Rotation,
                      const std::string& BlockName);
  /// Angles in radians, counter-clockwise about +Z, drawn with aSegments segments.
  void AddBlockArc(const TPoint3D& C, double R, double StartAngle, double EndAngle, int aSegments,
                   std::int16_t Color);
  TMText_* AddBlockText(const TPoint3D& P, const std::string& Text, const document::TCAD_DimStyle& Style);

  // The shared steps of the two-point kinds, A the first end of their dimension line.
  /// The unit vector from P3 to LineDefPoint; the dimension line turned +90 degrees when they
  /// coincide.
  TPoint3D DirectionP3ToLineDefPoint() const;
  /// P2 and P3.
  void AddMeasuredPoints(const document::TCAD_DimStyle& Style);
  /// From P3 to LineDefPoint and from P2 to A, off the points by DIMEXO, beyond by DIMEXE.
  void AddExtensionLinesTo(const document::TCAD_DimStyle& Style, const TPoint3D& A);
  /// The heads at A and at LineDefPoint; inside they point away from each other.
  void AddEndHeads(const document::TCAD_DimStyle& Style, bool ArrowsOutside, const TPoint3D& A);
  /// One head at an end: a tick, the head block, or the filled triangle.
  void AddHead(const document::TCAD_DimStyle& Style, const TPoint3D& End, const std::string& Handle,
               bool PointsBack);
  /// The dimension when the pick square touches it; with OSMode bit 64 the snap candidates.
  void ClosestDefinitionPoint(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult,
                              std::initializer_list<TPoint3D> aCandidates);

  /// The pieces of a straight dimension line from A to B split at G1 and G2 (ARR one head
  /// length from A towards B), in one colour.
  struct TLinePieces {
    TDimension_& Dim;
    TPoint3D A, B, ARR, G1, G2;
    bool Tick1, Tick2, Sd1, Sd2;
    std::int16_t Color;
    void Line(const TPoint3D& p, const TPoint3D& q) const { Dim.AddBlockLine(p, q, Color); }
    /// Where the line meets a head: the end at a tick, else the head's base.
    TPoint3D HeadBaseA() const { return Tick1 ? A : A + ARR; }
    TPoint3D HeadBaseB() const { return Tick2 ? B : B - ARR; }
    /// Between the extension lines with the heads inside, broken at the split points.
    void Inner(bool aBreak) const;
    /// Behind an outward head: the tail of a full head, a stub at a tick.
    void OuterA() const;
    void OuterB() const;
    /// Heads inside: Inner. Outside: the line between the ends when asked or when one half is
    /// suppressed, and the tails.
    void InOrOut(bool aOutside, bool aBreak, bool aForceInner) const;
  };

  /// The empty-block extents of the two-point kinds: P2, P3, LineDefPoint and, when clean,
  /// TextMidPoint.
  void RebuildDefinitionExtents();
  /// Stores a point that differs in any coordinate.
  void SetExactPoint(TPoint3D& aField, const TPoint3D& aValue);

  TCAD_Block* FBlockPtr = nullptr;
  TPoint3D Flinedefpt;
  TPoint3D Ftextmidpt;
  TPoint3D Fcloneinspt;
  TPoint3D Fp2;
  TPoint3D Fp3;
  TPoint3D Fp4;
  double FTextAngle = 0.0;
  std::string FText;
  std::string FBlockhandle;
  std::string FStylehandle;
  std::int16_t FDimensionType = 0;
  core::TPoint3DList FTextFramePoints;
  TDimensionOptions FDimOptions{TDimensionOption::doDimensionDirty};
  /// The text entity and the block of the rebuild in progress.
  TMText_* FBuildText = nullptr;
  TCAD_Block* FBuildBlock = nullptr;

 private:
  TCAD_BlockList* BlockTable() const;
  // The block of the rebuild in progress, else Block().
  TCAD_Block* BuildBlock();
  // The first block entity, in the dimension's placement, that passes the test.
  bool AnyBlockEntity(const TFangContextInfo& FangContext,
                      const std::function<bool(TCAD_Entity&, const TFangContextInfo&)>& aTest);
  // The table generation at which FBlockPtr was last seen in the table.
  const TCAD_BlockList* FBlockTable = nullptr;
  std::uint64_t FBlockGeneration = 0;
};

class TDimensionAligned_ : public TDimension_ {
 public:
  static constexpr std::uint8_t kKind = 41;

  TDimensionAligned_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, std::int16_t ColIndex,
                     int LayerID, int LinetypeID, TCAD_EntityList* ParentEntityList_,
                     std::uint8_t EntityKind_ = kKind, std::string Entityhandle = {});
  /// An empty dimension (all points at the origin) of line width 1, scale 1, visible, +Z.
  static std::unique_ptr<TCAD_Entity> NewNeutral(TCAD_EntityList* aList);
  std::string ClassName() const override { return "TDimensionAligned_"; }

  /// The block's box, or with an empty block the definition points'.
  void RebuildExtents() override;
  /// The dimension when the pick square touches it; with OSMode bit 64 the snap candidates
  /// LineDefPoint, TextMidPoint, P2 and P3.
  void ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
  int SortOrder() const override { return 91; }
  void RebuildBlock() override { RunRebuildTemplate(); }

  /// The direction angle of the dimension line in the xy plane, degrees 0 .. 360.
  double GetDimensionLineAngle() const;

 protected:
  double GetDimensionValue() const override;
  double GetDimesionSpacing() const override { return GetDimensionValue(); }
  TPoint3D GetExtensionLineDirection() const override;
  TPoint3D GetDimensionLineDirection() const override;
  TPoint3D GetTextDirection(const document::TCAD_DimStyle& Style) const override;
  void AddDefinitionPoints(const document::TCAD_DimStyle& Style) override;
  void AddExtensionLines(const document::TCAD_DimStyle& Style) override;
  void AddArrowheads(const document::TCAD_DimStyle& Style, bool ArrowsOutside) override;
  void AddDimensionLines(const document::TCAD_DimStyle& Style, const core::TPoint2D& TextPos, const TDimFit& Fit,
                         const TArrowSpace& ArrowSpace, bool BreakLine, double TextWidth) override;
  double GetTextPosAlongLine(const document::TCAD_DimStyle& Style, bool& BreakLine, const TDimFit& Fit,
                             double TextWidth) override;
  double GetTextOffset(const document::TCAD_DimStyle& Style, bool& BreakLine, const TDimFit& Fit) override;
  TPoint3D TextPositionToPoint(const document::TCAD_DimStyle& Style, const core::TPoint2D& TextPos,
                               const TDimFit& Fit) override;

 private:
  // The first end of the dimension line (on the extension line through P2).
  TPoint3D EndA() const { return Flinedefpt - Fp3 + Fp2; }
};

}  // namespace cad::entities
