/*
 * Turns a dimension into plain drawing entities (lines, points, solids, inserts, arcs, text) kept
 * in a block it owns in the document's block table, then draws, bounds and picks through that
 * block. A change only sets the dirty flag; the next DoRender runs the rebuild, which empties the
 * block and refills it. The free functions settle wording, fit and text position from a style and
 * a few lengths, and the rebuild template calls them in a fixed order. BreakLine travels by
 * reference through fit, position and offset, each of which may only raise it, and ends in the
 * drawing of the dimension line.
 */
#include "cad/entities/cad_dimension.h"

#include "cad/document/cad_document.h"
#include "cad/document/cad_tables.h"
#include "cad/entities/cad_block.h"
#include "cad/entities/cad_circle.h"
#include "cad/entities/cad_face.h"
#include "cad/entities/cad_line.h"
#include "cad/entities/cad_text.h"
#include "cad/entities/cad_xml.h"
#include "cad/entities/entity_xml.h"
#include "cad/geometry/intersections.h"
#include "core/format/number_format.h"
#include "core/geometry/matrix_utils.h"
#include "core/geometry/point_utils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace cad::entities {

using document::TCAD_DimStyle;

namespace {

// Both the test for coincident points and the frame crossing test use this distance, in drawing
// units.
constexpr double kSamePoint = 1e-10;
// A box opened with its maximum at minus this value and its minimum at plus it is inverted, so it
// holds nothing until real extents replace it.
constexpr double kEmptyBox = 2147483647.0;

// Only a to z change; other bytes pass through, so the result does not depend on the locale and
// multi-byte names stay intact.
std::string UpperAscii(std::string aText) {
  for (char& c : aText)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return aText;
}

bool SameWithin(const TPoint3D& A, const TPoint3D& B) { return core::SamePoint3D(A, B, kSamePoint); }

// The angles 90 to 270 degrees (inclusive) read upside down.
bool ReadsBackwards(double aAngleDeg) { return aAngleDeg >= 90.0 && aAngleDeg <= 270.0; }

using TWriteScope = TCAD_EntityList::TWriteGuard;

}  // namespace

// --- the shared decisions ------------------------------------------------------------------

double DimRoundedValue(double aValue, int aDecimals) {
  // Negative places count as 0, so nothing rounds to tens: 12.5 with -1 gives 13, and -12.5 gives
  // -13. With 2 places 3.14159 becomes 314.159, then 314, then 3.14.
  const double scale = std::pow(10.0, std::max(aDecimals, 0));
  // More places than a double holds leave the value as it is (and 0 stays 0, not 0 * inf).
  if (!std::isfinite(aValue * scale)) return aValue;
  // std::round takes halves away from zero.
  return std::round(aValue * scale) / scale;
}

std::string DimFormatValue(double aRoundedValue) { return core::FormatGeneral(aRoundedValue); }

// A non-empty override wins outright: it gets neither DIMPOST nor the suffix, and only its first
// "<>" is replaced. For a value text of 12.5, the override "L=<> mm" gives "L=12.5 mm". Without an
// override, DIMPOST "mm" is appended directly as "12.5mm", while a DIMPOST holding "<>" puts a
// blank on both sides of the value, even where nothing precedes it.
std::string DimensionText(const TCAD_DimStyle& Style, const std::string& aOverride, double aValue,
                          std::string_view aSuffix) {
  const std::string value = DimFormatValue(DimRoundedValue(aValue, Style.DIMDEC()));
  if (!aOverride.empty()) {
    const std::size_t at = aOverride.find("<>");
    if (at == std::string::npos) return aOverride;
    return aOverride.substr(0, at) + value + aOverride.substr(at + 2);
  }
  std::string text = value;
  const std::string& post = Style.DIMPOST();
  if (!post.empty()) {
    const std::size_t at = post.find("<>");
    text = at == std::string::npos ? value + post : post.substr(0, at) + " " + value + " " + post.substr(at + 2);
  }
  return text + std::string(aSuffix);
}

// The comparison is exact, so the caller must pass the name in upper case. Heads listed here take
// no room on the dimension line.
bool IsTickLikeHeadName(std::string_view aUpperName) {
  static constexpr std::array<std::string_view, 6> kTicks = {"_NONE",     "_ARCHTICK", "_OBLIQUE",
                                                             "_INTEGRAL", "_DOTSMALL", "_SMALL"};
  return std::ranges::find(kTicks, aUpperName) != kTicks.end();
}

// Decides which of text and heads leave the space between the extension lines. With text 10, heads
// 6 and a double gap of 2, a room of 15 cannot hold the full 18. DIMATFIT 1 then moves the heads
// out (10 + 2 fits), 2 moves the text out (6 + 2 fits), and 3 also moves the heads, as it keeps
// the text whenever that fits.
TDimFit DimCheckFit(const TCAD_DimStyle& Style, bool& BreakLine, double Room, double TextWidth, double ArrowSpace) {
  const double G = 2.0 * std::fabs(Style.DIMGAP() * Style.DIMSCALE());
  const double T = TextWidth, A = ArrowSpace;
  const auto fits = [Room](double aSum) { return aSum <= Room; };
  TDimFit fit;
  // With DIMTIX 1 the text stays inside whatever the room; only the heads may go out. Their length
  // counts just when DIMTAD is 0, where text and heads share the line.
  if (Style.DIMTIX() == 1) {
    if (Style.DIMTAD() == 0) {
      BreakLine = true;
      fit.ArrowsOutside = !fits(T + A + G);
    } else {
      fit.ArrowsOutside = !fits(T + G);
    }
    return fit;
  }
  // Raised before the fit is known, so it holds for text that ends up outside as well.
  if (Style.DIMTAD() != 1) BreakLine = true;
  const bool all = fits(T + A + G);
  const TDimFit both{true, true}, arrows{true, false}, text{false, true};
  const int atfit = Style.DIMATFIT();
  // A DIMATFIT above 3 keeps both inside even when the room is too small.
  if (atfit > 3 || all) return fit;
  if (atfit <= 0) return both;
  if (atfit == 1) return fits(T + G) ? arrows : both;
  if (atfit == 2) return fits(A + G) ? text : both;
  // When not even the shorter of the two fits, both go out, so the last line chooses only between
  // moving one or the other.
  if (!fits(std::min(T, A) + G)) return both;
  return fits(T + G) ? arrows : text;
}

// Half the text height plus the gap, where a negative gap counts twice. With DIMTXT 2.5 and scale
// 1, a gap of 0.5 gives 1.75 and a gap of -0.5 gives 2.25.
double DimTextHalfHeight(const TCAD_DimStyle& Style) {
  const double gap = Style.DIMGAP();
  const double half = Style.DIMTXT() / 2.0 + (gap > 0.0 ? gap : 2.0 * std::fabs(gap));
  return half * Style.DIMSCALE();
}

// The result is a distance from the line definition point, 0 there and Room at the other end,
// because TextPositionToPoint steps back by it. Values below 0 or above Room lie beyond the ends.
// With room 50, text 10, gap 1, head 3 and scale 1, DIMJUST 1 gives 50 - 9 = 41 and DIMJUST 2
// gives 9.
double DimTextPosAlongLine(const TCAD_DimStyle& Style, bool& BreakLine, const TDimFit& Fit,
                           const TArrowSpace& Arrows, double Room, double TextWidth, double TextAngle) {
  const double S = Style.DIMSCALE(), T = TextWidth;
  const double gap = Style.DIMGAP(), asz = Style.DIMASZ();
  const int just = Style.DIMJUST();
  if (just == 3 || just == 4) {
    // Text with its own angle cannot run along the extension line, so it falls back to position 0
    // with a broken line.
    if (TextAngle != 0.0) {
      BreakLine = true;
      return 0.0;
    }
    return just == 3 ? Room + DimTextHalfHeight(Style) : DimTextHalfHeight(Style);
  }
  if (just < 0 || just > 4) return 0.0;
  // Outside, the text centre lies K plus half its width past an end, and every DIMJUST but 1 uses
  // the definition point end. K also clears a head and its tail when the heads are outside: with
  // head 3 and gap 1 it is 7, or 1 for two ticks; with the heads inside it is 4. Room 8 and text
  // 10 then give 8 + 7 + 5 = 20 for DIMJUST 1.
  if (Fit.TextOutside) {
    double K = std::fabs(gap + asz) * S;
    if (Fit.ArrowsOutside)
      K = Arrows.Arrow1IsTick && Arrows.Arrow2IsTick ? std::fabs(gap) * S : std::fabs(2.0 * asz + gap) * S;
    return just == 1 ? Room + K + T / 2.0 : -(K + T / 2.0);
  }
  // When text, heads and both gaps do not fit together, a side placement would run into a head, so
  // the text goes to the middle instead.
  const bool crowded = Room < T + Arrows.Space + 2.0 * std::fabs(gap) * S;
  const double beside = T / 2.0 + (std::fabs(gap) + asz) * S;
  if (just == 1) return crowded ? Room / 2.0 : Room - beside;
  if (just == 2) return crowded ? Room / 2.0 : beside;
  double x = Room / 2.0;
  // One full head and one tick: the text moves half a head away from the full one.
  if (Arrows.Arrow1IsTick != Arrows.Arrow2IsTick) x += (Arrows.Arrow1IsTick ? 1.0 : -1.0) * asz * S / 2.0;
  return x;
}

// The sideways distance of the text centre from the dimension line, before TextPositionToPoint
// gives it its side. Text along an extension line gets 0, since its place is already settled by
// the position along the line.
double DimTextOffset(const TCAD_DimStyle& Style, bool& BreakLine, double LineAngleDeg, double TextAngle) {
  const int just = Style.DIMJUST();
  if (just == 3 || just == 4) return 0.0;
  double y;
  if (Style.DIMTAD() == 1) {
    y = DimTextHalfHeight(Style);
    if (ReadsBackwards(LineAngleDeg)) y = -y;
  } else {
    y = Style.DIMTVP() * Style.DIMTXT() * Style.DIMSCALE();
    // A shift under 0.7 text heights leaves the text on or close to the line, so the line has to
    // open for it. DIMTVP 0 gives offset 0 and a break; DIMTVP 1 with text height 2.5 and scale 1
    // gives 2.5 and asks for none.
    if (std::fabs(Style.DIMTVP()) < 0.7) BreakLine = true;
  }
  // A text angle overrides whatever was worked out above: the text sits centred on the line and
  // the line breaks around it.
  if (TextAngle != 0.0) {
    y = 0.0;
    BreakLine = true;
  }
  return y;
}

// Finds where a segment passes through the text frame. It returns 1 for the edge pair 1-4 and 3-2,
// 2 for the pair 2-1 and 4-3, and 0 when no opposite pair is hit. A segment that ends inside the
// frame or cuts off a corner hits no such pair and counts as no crossing; G1 and G2 are then left
// alone.
int DimFrameCrossings(const core::TPoint3DList& Frame, const TPoint3D& S1, const TPoint3D& S2, TPoint3D& G1,
                      TPoint3D& G2) {
  if (Frame.Count() < 4) return 0;
  // Edges 1-4, 2-1, 3-2 and 4-3 of the corners 1 .. 4.
  std::array<TPoint3D, 4> hit;
  std::array<bool, 4> crossed{};
  for (int i = 0; i < 4; ++i) {
    const TPoint3D from = Frame[i], to = Frame[(i + 3) % 4];
    crossed[static_cast<std::size_t>(i)] =
        geometry::IntersectLines3D(S1, S2, from, to, hit[static_cast<std::size_t>(i)], true, kSamePoint);
  }
  int pair = 0;
  if (crossed[0] && crossed[2]) pair = 1;
  else if (crossed[1] && crossed[3]) pair = 2;
  else return 0;
  // Pair 1 reads hits 0 and 2, pair 2 reads hits 1 and 3.
  G1 = hit[static_cast<std::size_t>(pair - 1)];
  G2 = hit[static_cast<std::size_t>(pair + 1)];
  return pair;
}

// Orders the two crossings so that G1 is the one nearer aNear, whichever way the frame is turned.
// On false G1 and G2 keep the caller's values, which AddDimensionLines relies on for its fallback.
bool DimSplitPoints(const core::TPoint3DList& Frame, const TPoint3D& S1, const TPoint3D& S2, const TPoint3D& aNear,
                    TPoint3D& G1, TPoint3D& G2) {
  TPoint3D g1, g2;
  if (DimFrameCrossings(Frame, S1, S2, g1, g2) == 0) return false;
  G1 = g1;
  G2 = g2;
  if (G2.Distance(aNear) < G1.Distance(aNear)) TPoint3D::Swap(G1, G2);
  return true;
}

// --- TDimension_ ---------------------------------------------------------------------------

TDimension_::TDimension_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, std::int16_t ColIndex,
                         int LayerID, int LinetypeID, TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_,
                         std::string Entityhandle)
    : TCAD_Entity(LW, LTS, Visi, Extr, ColIndex, LayerID, LinetypeID, 0.0, ParentEntityList_, EntityKind_,
                  std::move(Entityhandle)) {
  // A dimension without a document gets no block here; Block() then returns null and the drawing,
  // picking and rebuild steps do nothing.
  if (TCAD_BlockList* table = BlockTable()) {
    const std::string name = table->GetUniqueName();
    if (TCAD_Block* block = table->NewItem()) {
      block->SetBlockName(name);
      block->SetHandle(FBlockhandle);
      // From here the field carries the block's name, not a handle; Block() searches the table by
      // that name.
      FBlockhandle = block->BlockName();
      FBlockPtr = block;
      FBlockTable = table;
      // Taken after the new block is in the table, so the first Block() call can answer from the
      // cache.
      FBlockGeneration = table->Generation();
    }
  }
}

TDimension_::~TDimension_() {
  FTextFramePoints.Clear();
  // Only a block the table still holds is ours to take out; the table may have gone before.
  if (TCAD_Block* block = Block(); block && block == FBlockPtr)
    if (TCAD_BlockList* table = BlockTable()) table->Remove(block);
  FBlockPtr = nullptr;
}

TCAD_BlockList* TDimension_::BlockTable() const {
  const document::TCAD_Document* doc = Document();
  return doc ? doc->Blockliste.get() : nullptr;
}

// The helpers that add entities fetch their target here: the block pinned by RunRebuild while one
// is running, otherwise the looked-up one.
TCAD_Block* TDimension_::BuildBlock() { return FBuildBlock ? FBuildBlock : Block(); }

// The cached pointer counts only while both the table and its generation are unchanged. Otherwise
// the table is searched for the pointer itself, then for the stored name without regard to case.
// When nothing is found the pointer stays null, so the name is tried again on the next call.
TCAD_Block* TDimension_::Block() {
  TCAD_BlockList* table = BlockTable();
  if (!table) {
    FBlockPtr = nullptr;
    FBlockTable = nullptr;
    return nullptr;
  }
  if (FBlockTable == table && FBlockGeneration == table->Generation() && FBlockPtr) return FBlockPtr;
  // The table changed: the own block counts only while the table still holds it.
  TCAD_Block* found = nullptr;
  // The old pointer is only compared, not dereferenced, because the block it named may be gone.
  for (int i = 0; i < table->Count() && FBlockPtr; ++i)
    if (table->GetItem(i) == FBlockPtr) found = FBlockPtr;
  if (!found && !FBlockhandle.empty()) {
    const std::string wanted = UpperAscii(FBlockhandle);
    for (int i = 0; i < table->Count() && !found; ++i)
      if (UpperAscii(table->GetItem(i)->BlockName()) == wanted) found = table->GetItem(i);
  }
  // Another block means another content, so the box and the placement worked out from the old one
  // no longer hold.
  if (found != FBlockPtr) FEntityOptions.Include(TEntityOption::eoExtentsDirty).Include(TEntityOption::eoOCSWCSDirty);
  FBlockPtr = found;
  FBlockTable = table;
  FBlockGeneration = table->Generation();
  return FBlockPtr;
}

// Compares exactly, without a tolerance, so even the smallest move is stored and reported, while
// setting the same point again causes no rebuild.
void TDimension_::SetExactPoint(TPoint3D& aField, const TPoint3D& aValue) {
  if (aField.x == aValue.x && aField.y == aValue.y && aField.z == aValue.z) return;
  aField = aValue;
  Changed();
}

// The base assigns first, then the layout copies the dimension's fields. Assigning to itself, or
// from a source the layout does not accept, ends there without marking a rebuild.
void TDimension_::Assign(const TGLPersistent& Source) {
  TCAD_Entity::Assign(Source);
  if (&Source == this || !TDimension_::XMLLayout().AssignFields(*this, Source)) return;
  // The own block holds nothing of the source's drawing: the copy draws after a rebuild.
  FDimOptions.Include(TDimensionOption::doDimensionDirty);
  if (TCAD_Block* own = Block()) FBlockhandle = own->BlockName();
}

void TDimension_::NotifyChange(TGLPersistent* Sender) {
  // Whatever changed, the drawn block no longer shows it.
  FDimOptions.Include(TDimensionOption::doDimensionDirty);
  TCAD_Entity::NotifyChange(Sender);
  if (TCAD_Block* block = Block()) {
    TCAD_EntityList& list = block->EntityList();
    for (int i = 0; i < list.Count(); ++i) list.GetItem(i)->StructureChanged();
  }
}

void TDimension_::EnableLightning(bool Value) {
  TCAD_Entity::EnableLightning(Value);
  if (TCAD_Block* block = Block()) {
    TCAD_EntityList& list = block->EntityList();
    for (int i = 0; i < list.Count(); ++i) list.GetItem(i)->EnableLightning(Value);
  }
}

// A style handle that finds nothing falls back to the document's global style, so the result is
// null only without a document.
const TCAD_DimStyle* TDimension_::GetDimStyle() const {
  const document::TCAD_Document* doc = Document();
  if (!doc) return nullptr;
  if (doc->DimStyles)
    if (const TCAD_DimStyle* style = doc->DimStyles->GetDimStyle_ByHandle(FStylehandle)) return style;
  return &doc->Globals->Dimstyle();
}

double TDimension_::GetRoundedValue(const TCAD_DimStyle& Style) const {
  return DimRoundedValue(DimensionValue(), Style.DIMDEC());
}

std::string TDimension_::BuildDimensionText(const TCAD_DimStyle& Style) const {
  return DimensionText(Style, FText, DimensionValue());
}

// Builds the frame around the origin, turned to the text direction; the rebuild moves it to the
// text point later. The corner order, upper left and then counter-clockwise, is what
// DimFrameCrossings takes its opposite edges from. Width 10, DIMTXT 2.5, gap 0.5 and scale 1 give
// half sizes of 5.5 and 1.75.
void TDimension_::BuildTextFrame(const TCAD_DimStyle& Style, double Width) {
  const double gap = std::fabs(Style.DIMGAP() * Style.DIMSCALE());
  const double hw = Width / 2.0 + gap, hh = Style.DIMTXT() * Style.DIMSCALE() / 2.0 + gap;
  FTextFramePoints.Clear();
  FTextFramePoints.Add(-hw, hh, 0.0);
  FTextFramePoints.Add(-hw, -hh, 0.0);
  FTextFramePoints.Add(hw, -hh, 0.0);
  FTextFramePoints.Add(hw, hh, 0.0);
  const double angle = core::VectorAngleXY(GetTextDirection(Style));
  if (angle != 0.0) FTextFramePoints.Rotate(core::ZeroPoint3D, core::UnitZ3D, angle);
}

// The length the frame covers along the dimension line, found by projecting its corners. A frame
// of 11 by 3.5 covers 11 when it lies along the line and 3.5 when it stands across it. An empty
// frame gives 0.
double TDimension_::GetTextFrameWidth() const {
  if (FTextFramePoints.Count() == 0) return 0.0;
  const TPoint3D u = GetDimensionLineDirection();
  double lo = 0.0, hi = 0.0;
  bool first = true;
  for (const TPoint3D& p : FTextFramePoints) {
    const double d = p.Dot(u);
    lo = first ? d : std::min(lo, d);
    hi = first ? d : std::max(hi, d);
    first = false;
  }
  return hi - lo;
}

// "00" stands for the built-in filled triangle. A handle without a block also counts as full,
// because AddHead draws the triangle for it and needs the room.
bool TDimension_::IsFullArrowBlock(const std::string& aHandle) const {
  if (aHandle == "00") return true;
  const TCAD_BlockList* table = BlockTable();
  const TCAD_Block* block = table ? table->GetBlockByHandle(aHandle) : nullptr;
  return !block || !IsTickLikeHeadName(UpperAscii(block->BlockName()));
}

// The room the heads take up on the line. A non-zero DIMTSZ marks both ends as ticks yet still
// reserves two head lengths, whereas tick-like blocks reserve none. With DIMSAH 1 each end counts
// for itself: one full head of 3 and one tick give 3.
TArrowSpace TDimension_::GetArrowSpace(const TCAD_DimStyle& Style) const {
  const double head = Style.DIMASZ() * Style.DIMSCALE();
  if (Style.DIMTSZ() != 0.0) return {2.0 * head, true, true};
  TArrowSpace space;
  if (Style.DIMSAH() == 1) {
    space.Arrow1IsTick = !IsFullArrowBlock(Style.DIMBLK1());
    space.Arrow2IsTick = !IsFullArrowBlock(Style.DIMBLK2());
    space.Space = (space.Arrow1IsTick ? 0.0 : head) + (space.Arrow2IsTick ? 0.0 : head);
    return space;
  }
  if (IsFullArrowBlock(Style.DIMBLK())) return {2.0 * head, false, false};
  return {0.0, true, true};
}

// Measures only the first item of the decoded text and adds a quarter. It needs the text entity of
// a running rebuild and gives 0 at other times.
double TDimension_::GetTextWidth() const {
  if (!FBuildText || FBuildText->DecodedText().Count() == 0) return 0.0;
  return FBuildText->CalcTextWidth(*FBuildText->DecodedText().GetItem(0)) * 1.25;
}

TDimFit TDimension_::CheckFit(const TCAD_DimStyle& Style, bool& BreakLine, double TextWidth, double ArrowSpace) {
  return DimCheckFit(Style, BreakLine, DimesionSpacing(), TextWidth, ArrowSpace);
}

core::TPoint2D TDimension_::GetTextPosition2D(const TCAD_DimStyle& Style, bool& BreakLine, const TDimFit& Fit,
                                              double TextWidth) {
  const double x = GetTextPosAlongLine(Style, BreakLine, Fit, TextWidth);
  const double y = GetTextOffset(Style, BreakLine, Fit);
  return {x, y};
}

// The frame around every rebuild. The finish object is declared before the write guard, so it runs
// after the guard has ended, on early returns and exceptions too. Without a style the block stays
// empty and still counts as rebuilt.
void TDimension_::RunRebuild(const std::function<void(const TCAD_DimStyle&)>& aSteps) {
  TCAD_Block* block = Block();
  if (!block) return;
  TCAD_EntityList& list = block->EntityList();
  // Every entity added changes the table: the helpers keep to the block found here.
  FBuildBlock = block;
  struct TFinish {
    TDimension_& Dim;
    ~TFinish() {
      Dim.FBuildText = nullptr;
      Dim.FBuildBlock = nullptr;
      Dim.FDimOptions.Exclude(TDimensionOption::doDimensionDirty);
      // The block's box changed with it.
      Dim.FEntityOptions.Include(TEntityOption::eoExtentsDirty);
    }
  } finish{*this};
  const TWriteScope writing(list);
  list.Clear();
  const TCAD_DimStyle* style = GetDimStyle();
  if (!style) return;
  aSteps(*style);
}

TPoint3D TDimension_::PlaceText(const TCAD_DimStyle& Style, const core::TPoint2D& TextPos, const TDimFit& Fit) {
  const TPoint3D P = TextPositionToPoint(Style, TextPos, Fit);
  // The output point is stored as it stands: it is no change of the dimension's data.
  Ftextmidpt = P.FromOcsToWcs(FExtrusion);
  return P;
}

// The order matters here. The text entity is made first, at its old place, since the width is
// measured on it; the frame follows from the width, and the fit and position from both. The frame
// must reach its final place before the lines are added, because the dimension line is split
// against it.
void TDimension_::RunRebuildTemplate() {
  RunRebuild([this](const TCAD_DimStyle& Style) {
    FTextFramePoints.Clear();
    bool BreakLine = false;
    const std::string text = BuildDimensionText(Style);
    FBuildText = AddBlockText(Ftextmidpt, text, Style);
    double TextWidth = TemplateTextWidth(Style);
    BuildTextFrame(Style, TextWidth);
    // Turned text takes up its projected length, not its own width. A frame of 11 by 3.5 with gap
    // 0.5, standing across the line, covers 3.5 and leaves 3.5 - 1 = 2.5 for the text.
    if (FTextAngle != 0.0) TextWidth = GetTextFrameWidth() - 2.0 * std::fabs(Style.DIMGAP() * Style.DIMSCALE());
    const TArrowSpace arrows = GetArrowSpace(Style);
    const TDimFit fit = CheckFit(Style, BreakLine, FitTextWidth(Style, TextWidth), arrows.Space);
    const core::TPoint2D pos = GetTextPosition2D(Style, BreakLine, fit, TextWidth);
    const TPoint3D P = PlaceText(Style, pos, fit);
    if (FBuildText) {
      FBuildText->SetP1(P);
      FBuildText->ForceRebuildExtents();
    }
    FTextFramePoints.Move(P);
    // The text is already placed with the plain fit; from here on only the heads and lines follow
    // this adjusted one.
    const TDimFit heads = HeadsFit(fit);
    AddDefinitionPoints(Style);
    AddExtensionLines(Style);
    AddArrowheads(Style, heads.ArrowsOutside);
    AddDimensionLines(Style, pos, heads, arrows, BreakLine, TextWidth);
    AddTextFrame(Style);
  });
}

// A negative DIMGAP is the request for a visible frame; its size serves as the gap elsewhere. The
// modulo joins the last corner to the first.
void TDimension_::AddTextFrame(const TCAD_DimStyle& Style) {
  if (Style.DIMGAP() >= 0.0) return;
  const int n = FTextFramePoints.Count();
  for (int i = 0; i < n; ++i) AddBlockLine(FTextFramePoints[i], FTextFramePoints[(i + 1) % n], Style.DIMCLRD());
}

namespace {

// The attributes every block entity of a dimension takes from it.
void Dress(TCAD_Entity* aEntity, std::int16_t aColor, int aLayerID, bool aLighting) {
  // Accepts null so that the helpers can pass on the result of an add call unchecked. Lighting is
  // only switched off here, not on.
  if (!aEntity) return;
  aEntity->SetColIndex(aColor);
  aEntity->SetLayerID(aLayerID);
  if (!aLighting) aEntity->EnableLightning(false);
}

}  // namespace

void TDimension_::AddBlockLine(const TPoint3D& A, const TPoint3D& B, std::int16_t Color) {
  if (TCAD_Block* block = BuildBlock())
    Dress(block->EntityList().AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, A, B), Color, FLayerID,
          !FEntityOptions.Contains(TEntityOption::eoNoLightning));
}

void TDimension_::AddBlockPoint(const TPoint3D& P, std::int16_t Color) {
  if (TCAD_Block* block = BuildBlock())
    Dress(block->EntityList().AddPoint(1.0, 0, core::UnitZ3D, 0.0, 0.0, P), Color, FLayerID,
          !FEntityOptions.Contains(TEntityOption::eoNoLightning));
}

void TDimension_::AddBlockSolid(const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& P3, const TPoint3D& P4,
                                std::int16_t Color) {
  if (TCAD_Block* block = BuildBlock())
    Dress(block->EntityList().AddSolid(1, 1.0, 0, P1, P2, P3, P4, core::UnitZ3D, 0.0), Color, FLayerID,
          !FEntityOptions.Contains(TEntityOption::eoNoLightning));
}

void TDimension_::AddBlockInsert(const TPoint3D& P, const TPoint3D& Scale, std::int16_t Color, double Rotation,
                                 const std::string& BlockName) {
  if (TCAD_Block* block = BuildBlock())
    Dress(block->EntityList().AddInsert(1, 1.0, 0, core::UnitZ3D, 0.0, P, Scale, Rotation, 0.0, 0.0, 0, 1, 1,
                                        BlockName),
          Color, FLayerID, !FEntityOptions.Contains(TEntityOption::eoNoLightning));
}

void TDimension_::AddBlockArc(const TPoint3D& C, double R, double StartAngle, double EndAngle, int aSegments,
                              std::int16_t Color) {
  TCAD_Block* block = BuildBlock();
  if (!block) return;
  TArc_* arc = block->EntityList().AddArc(1, 1.0, 0, core::UnitZ3D, 0.0, StartAngle, EndAngle, C, R);
  // SetSegments limits the count to 3 to 255, so a caller may pass a computed number as it is.
  if (arc) arc->SetSegments(aSegments);
  Dress(arc, Color, FLayerID, !FEntityOptions.Contains(TEntityOption::eoNoLightning));
}

// The entity is returned so that the template can measure it and then move it. The pointer serves
// one rebuild only, as the next one empties the list.
TMText_* TDimension_::AddBlockText(const TPoint3D& P, const std::string& Text, const TCAD_DimStyle& Style) {
  TCAD_Block* block = BuildBlock();
  if (!block) return nullptr;
  const TPoint3D dir = GetTextDirection(Style);
  // The rotation is the direction's angle: the text reads along it wherever it stands.
  TMText_* text = block->EntityList().AddMText(1, 1.0, 0, core::UnitZ3D, 0.0, core::VectorAngleXY(dir), P, dir, Text,
                                               "", Style.DIMTXT() * Style.DIMSCALE(), 1.0, 0.0, 0.0, 1.0, 0.0, 5, 1,
                                               1);
  Dress(text, Style.DIMCLRD(), FLayerID, !FEntityOptions.Contains(TEntityOption::eoNoLightning));
  return text;
}

void TDimension_::DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                           TParentDrawStates ParentDrawStates) {
  if (!renderSelf) return;
  if (Dirty()) RebuildBlock();
  // Also clears the flag when the rebuild found no block and returned early, so the attempt is not
  // repeated on every frame but only after the next change.
  FDimOptions.Exclude(TDimensionOption::doDimensionDirty);
  TCAD_Entity::DoRender(rci, renderSelf, renderChildren, ParentDrawStates);
  document::TGLApi& gl = rci.gl();
  const core::Matrix M = GetOCS_WCS();
  gl.PushMatrix();
  // Pops on every way out, including the return for a missing block, so the matrix stack stays
  // balanced.
  struct TPop {
    document::TGLApi& GL;
    ~TPop() { GL.PopMatrix(); }
  } pop{gl};
  gl.MultMatrixd(&M.val[0][0]);
  TCAD_Block* block = Block();
  if (!block) return;
  TCAD_EntityList& list = block->EntityList();
  {
    // The guard covers only these two settings and ends with the braces, before the block is
    // rendered.
    const TWriteScope writing(list);
    // Colour 0 draws as 7; the stored index stays what the user set.
    int colour = FColIndex == 0 ? 7 : FColIndex;
    // Index 256 takes the colour of the layer; when the layer cannot be found, 256 itself is
    // handed to the block.
    if (FColIndex == 256) {
      const document::TCAD_Document* doc = Document();
      const document::TCAD_Layer* layer = doc && doc->Layers ? doc->Layers->GetLayer_ByID(FLayerID) : nullptr;
      if (layer) colour = layer->ColIndex();
    }
    list.SetBlockColInx(colour);
    list.SetDrawStyle(FParentEntityList ? FParentEntityList->DrawStyle() : TSelectDrawStyle::sdLayer);
  }
  TParentDrawStates states = ParentDrawStates;
  states.ParentChoosed = ParentDrawStates.ParentChoosed || Choosed();
  block->Render(rci, states);
}

// An absent or empty block leaves the extents marked dirty, so they are asked for again once there
// is something to measure. The corners of the block's box are transformed one by one, since under
// a rotation the two extreme corners alone would not span the result.
void TDimension_::RebuildExtents() {
  TCAD_Block* block = Block();
  TPoint3D bMax{-kEmptyBox, -kEmptyBox, -kEmptyBox}, bMin{kEmptyBox, kEmptyBox, kEmptyBox};
  if (!block || block->EntityList().Count() == 0 || !block->EntityList().max_min_extents(bMax, bMin)) {
    FEntityOptions.Include(TEntityOption::eoExtentsDirty);
    return;
  }
  core::TPointList corners;
  core::GetTransformedBoxCorners(bMin, bMax, GetOCS_WCS(), corners);
  for (const TPoint3D& p : corners) WidenExtents(p);
  FEntityOptions.Exclude(TEntityOption::eoExtentsDirty);
}

// A box from the defining points for a dimension that has no drawn content yet. The text point is
// an output of the rebuild, so it counts only while the dimension is not dirty.
void TDimension_::RebuildDefinitionExtents() {
  TPoint3D lo = Fp2, hi = Fp2;
  const auto widen = [&](const TPoint3D& p) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  };
  widen(Fp3);
  widen(Flinedefpt);
  if (!Dirty()) widen(Ftextmidpt);
  core::TPointList corners;
  core::GetTransformedBoxCorners(lo, hi, GetOCS_WCS(), corners);
  for (const TPoint3D& p : corners) WidenExtents(p);
  FEntityOptions.Exclude(TEntityOption::eoExtentsDirty);
}

// Stops at the first entity that passes the test, so hitting one line selects the whole dimension.
// The matrix is a local that the copied context points to, and therefore the context must not
// outlive this call.
bool TDimension_::AnyBlockEntity(const TFangContextInfo& FangContext,
                                 const std::function<bool(TCAD_Entity&, const TFangContextInfo&)>& aTest) {
  TCAD_Block* block = Block();
  if (!block) return false;
  // The block's entities are asked in the dimension's placement.
  core::Matrix M = ContextMatrix(FangContext);
  TFangContextInfo context = FangContext;
  context.OCS = &M;
  TCAD_EntityList& list = block->EntityList();
  for (int i = 0; i < list.Count(); ++i)
    if (aTest(*list.GetItem(i), context)) return true;
  return false;
}

bool TDimension_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) {
  return AnyBlockEntity(FangContext, [&](TCAD_Entity& e, const TFangContextInfo& c) {
    return e.IsTouchRect3D(c, RectP1, RectP2);
  });
}

bool TDimension_::Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) {
  return AnyBlockEntity(FangContext, [&](TCAD_Entity& e, const TFangContextInfo& c) {
    return e.Is_Point_Inside_Object3D(aPoint, c);
  });
}

// Built once, on the first call, and shared by all dimensions. Assign copies through the same
// layout, so a field added here is copied as well unless it is wrapped in NotAssigned.
const TEntityXMLLayout& TDimension_::XMLLayout() const {
  static const TEntityXMLLayout layout = EntityXMLLayout<TDimension_>(
      TCAD_Entity::XMLLayout(),
      {XMLField("Flinedefpt", &TDimension_::Flinedefpt, &TDimension_::SetLineDefPoint),
       XMLField("Ftextmidpt", &TDimension_::Ftextmidpt, &TDimension_::SetTextMidPoint),
       XMLField("Fcloneinspt", &TDimension_::Fcloneinspt, &TDimension_::SetCloneInsertionPoint),
       XMLField("Fp2", &TDimension_::Fp2, &TDimension_::SetP2), XMLField("Fp3", &TDimension_::Fp3, &TDimension_::SetP3),
       // Only the angular dimension, which measures with it, copies the fourth point.
       NotAssigned(XMLField("Fp4", &TDimension_::Fp4)),
       XMLField("FTextAngle", &TDimension_::FTextAngle, &TDimension_::SetTextAngle),
       XMLField("FText", &TDimension_::FText, &TDimension_::SetText),
       XMLField("FStylehandle", &TDimension_::FStylehandle, &TDimension_::SetStyleHandle),
       // Stored as an int element; the field keeps the low 16 bits.
       XMLField("FDimensionType", &TDimension_::FDimensionType, &TDimension_::SetDimensionType),
       AssignedField<TDimension_>(
           "FTextFramePoints", [](TDimension_& t, const TDimension_& s) { t.FTextFramePoints.Assign(s.FTextFramePoints); },
           [](const TDimension_& a, const TDimension_& b) {
             return a.FTextFramePoints.ToPointList() == b.FTextFramePoints.ToPointList();
           }),
       AssignedField<TDimension_>("FDimOptions", &TDimension_::FDimOptions)},
      [](TDimension_& o) {
        o.FDimOptions.Include(TDimensionOption::doDimensionDirty);
        return true;
      });
  return layout;
}

// With one half suppressed, the other runs from its head base to the text: a broken line stops at
// the near edge of the gap, an unbroken one goes on under the text to the far edge. G1 must be the
// edge towards A.
void TDimension_::TLinePieces::Inner(bool aBreak) const {
  if (Sd1 && Sd2) return;
  if (Sd1) Line(aBreak ? G2 : G1, HeadBaseB());
  else if (Sd2) Line(HeadBaseA(), aBreak ? G1 : G2);
  else if (aBreak) {
    Line(HeadBaseA(), G1);
    Line(G2, HeadBaseB());
  } else {
    Line(HeadBaseA(), HeadBaseB());
  }
}

// An outside head fills the first length beyond the end, so the tail takes the second; a tick gets
// a short piece inside instead. With A at 0 and a head of 3, the tail runs from -3 to -6, and the
// tick's piece from 0 to 3.
void TDimension_::TLinePieces::OuterA() const { Tick1 ? Line(A, A + ARR) : Line(A - ARR, A - ARR * 2.0); }

void TDimension_::TLinePieces::OuterB() const { Tick2 ? Line(B, B - ARR) : Line(B + ARR, B + ARR * 2.0); }

void TDimension_::TLinePieces::InOrOut(bool aOutside, bool aBreak, bool aForceInner) const {
  if (!aOutside) {
    Inner(aBreak);
    return;
  }
  // With the heads outside, the inner line reaches the ends themselves rather than the head bases.
  // It is drawn only when forced or when exactly one side is suppressed; otherwise the tails stand
  // alone.
  if (aForceInner || Sd1 != Sd2) {
    if (aBreak) {
      Line(A, G1);
      Line(G2, B);
    } else {
      Line(A, B);
    }
  }
  if (!Sd1) OuterA();
  if (!Sd2) OuterB();
}

// --- TDimensionAligned_ --------------------------------------------------------------------

TDimensionAligned_::TDimensionAligned_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr,
                                       std::int16_t ColIndex, int LayerID, int LinetypeID,
                                       TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_,
                                       std::string Entityhandle)
    : TDimension_(LW, LTS, Visi, Extr, ColIndex, LayerID, LinetypeID, ParentEntityList_, EntityKind_,
                  std::move(Entityhandle)) {}

std::unique_ptr<TCAD_Entity> TDimensionAligned_::NewNeutral(TCAD_EntityList* aList) {
  return std::make_unique<TDimensionAligned_>(1, 1.0, true, core::UnitZ3D, 0, 0, 0, aList);
}


double TDimensionAligned_::GetDimensionValue() const { return Fp2.Distance(Fp3); }

// Coincident points have no direction; the X axis stands in so that callers still get a unit
// vector.
TPoint3D TDimensionAligned_::GetDimensionLineDirection() const {
  if (SameWithin(Fp2, Fp3)) return core::UnitX3D;
  return (Fp3 - Fp2).Normalize();
}

// When the line passes through the measured point itself, the direction is the dimension line
// turned a quarter counter-clockwise: (1, 0) gives (0, 1).
TPoint3D TDimension_::DirectionP3ToLineDefPoint() const {
  if (SameWithin(Fp3, Flinedefpt)) {
    const TPoint3D u = GetDimensionLineDirection();
    return {-u.y, u.x, u.z};
  }
  return (Flinedefpt - Fp3).Normalize();
}

TPoint3D TDimensionAligned_::GetExtensionLineDirection() const { return DirectionP3ToLineDefPoint(); }

double TDimensionAligned_::GetDimensionLineAngle() const { return core::VectorAngleXY(GetDimensionLineDirection()); }

// An explicit text angle, in radians, is used as given. Otherwise the direction is reversed when
// it would read upside down: 180 degrees becomes 0, 120 becomes 300, and exactly 90 becomes 270.
TPoint3D TDimensionAligned_::GetTextDirection(const TCAD_DimStyle& Style) const {
  if (FTextAngle != 0.0) return {std::cos(FTextAngle), std::sin(FTextAngle), 0.0};
  const int just = Style.DIMJUST();
  TPoint3D d = just == 3 || just == 4 ? GetExtensionLineDirection() : GetDimensionLineDirection();
  if (ReadsBackwards(core::VectorAngleXY(d))) d = d.Negate();
  return d;
}

double TDimensionAligned_::GetTextPosAlongLine(const TCAD_DimStyle& Style, bool& BreakLine, const TDimFit& Fit,
                                               double TextWidth) {
  return DimTextPosAlongLine(Style, BreakLine, Fit, GetArrowSpace(Style), DimesionSpacing(), TextWidth,
                             FTextAngle);
}

double TDimensionAligned_::GetTextOffset(const TCAD_DimStyle& Style, bool& BreakLine, const TDimFit&) {
  return DimTextOffset(Style, BreakLine, GetDimensionLineAngle(), FTextAngle);
}

TPoint3D TDimensionAligned_::TextPositionToPoint(const TCAD_DimStyle&, const core::TPoint2D& TextPos,
                                                 const TDimFit&) {
  const TPoint3D u = GetDimensionLineDirection(), e = GetExtensionLineDirection();
  // Makes a positive offset point upwards whichever way the extension lines run. From (10, 5) with
  // u = (1, 0) and position (4, 2), both e = (0, 1) and e = (0, -1) lead to (6, 7).
  const double y = e.y > 0.0 ? TextPos.y : -TextPos.y;
  return Flinedefpt - u * TextPos.x + e * y;
}

void TDimension_::AddMeasuredPoints(const TCAD_DimStyle& Style) {
  AddBlockPoint(Fp2, Style.DIMCLRE());
  AddBlockPoint(Fp3, Style.DIMCLRE());
}

void TDimension_::AddExtensionLinesTo(const TCAD_DimStyle& Style, const TPoint3D& A) {
  const TPoint3D e = GetExtensionLineDirection();
  // Each line starts DIMEXO off the measured point and overshoots the dimension line by DIMEXE.
  // From (10, 0) to a line at (10, 5), with 0.5 and 1 at scale 1, it runs from (10, 0.5) to (10,
  // 6).
  const TPoint3D O = e * (Style.DIMEXO() * Style.DIMSCALE()), E = e * (Style.DIMEXE() * Style.DIMSCALE());
  if (Style.DIMSE1() != 1) AddBlockLine(Fp3 + O, Flinedefpt + E, Style.DIMCLRE());
  if (Style.DIMSE2() != 1) AddBlockLine(Fp2 + O, A + E, Style.DIMCLRE());
}

void TDimensionAligned_::AddDefinitionPoints(const TCAD_DimStyle& Style) { AddMeasuredPoints(Style); }

void TDimensionAligned_::AddExtensionLines(const TCAD_DimStyle& Style) { AddExtensionLinesTo(Style, EndA()); }

// Draws one of three forms: a slanted stroke when DIMTSZ is set, which overrides any block, then
// an insert of the named block, then a filled triangle.
void TDimension_::AddHead(const TCAD_DimStyle& Style, const TPoint3D& End, const std::string& Handle,
                                 bool PointsBack) {
  const double S = Style.DIMSCALE(), head = Style.DIMASZ() * S;
  const TPoint3D u = GetDimensionLineDirection(), e = GetExtensionLineDirection();
  if (Style.DIMTSZ() != 0.0) {
    const TPoint3D t = (e + u) * (Style.DIMTSZ() * S / 2.0);
    AddBlockLine(End + t, End - t, Style.DIMCLRD());
    return;
  }
  if (Handle != "00") {
    const TCAD_BlockList* table = Document() ? Document()->Blockliste.get() : nullptr;
    const std::string name = table ? table->GetBlockNameByHandle(Handle) : std::string();
    // A handle of no block falls back to the filled triangle, which its room was kept for.
    if (!name.empty()) {
      const double angle = core::VectorAngleXY(u) + (PointsBack ? 180.0 : 0.0);
      AddBlockInsert(End, {head, head, head}, Style.DIMCLRD(), angle * std::numbers::pi / 180.0, name);
      return;
    }
  }
  // The tip at the end, the base one head length along the line it points away from.
  const TPoint3D C = End + u * (PointsBack ? head : -head);
  // Half the base width is a sixth of the head, so a head of 3 has a base 1 wide. The tip is
  // passed twice below, which folds the four-cornered solid into a triangle.
  const TPoint3D W = e * (head / 6.0);
  AddBlockSolid(End, End, C + W, C - W, Style.DIMCLRD());
}

void TDimension_::AddEndHeads(const TCAD_DimStyle& Style, bool ArrowsOutside, const TPoint3D& A) {
  const bool separate = Style.DIMSAH() == 1;
  // Inside, the head at A points back along u (towards A), the one at B along u.
  if (Style.DIMSD1() != 1) AddHead(Style, A, separate ? Style.DIMBLK1() : Style.DIMBLK(), !ArrowsOutside);
  if (Style.DIMSD2() != 1) AddHead(Style, Flinedefpt, separate ? Style.DIMBLK2() : Style.DIMBLK(), ArrowsOutside);
}

void TDimensionAligned_::AddArrowheads(const TCAD_DimStyle& Style, bool ArrowsOutside) {
  AddEndHeads(Style, ArrowsOutside, EndA());
}

// Draws the line in pieces by text placement: whole for text along an extension line, shared with
// the other dimensions through TLinePieces for text inside, and with a leader to the text when it
// is outside. FTextFramePoints must already be at the text point.
void TDimensionAligned_::AddDimensionLines(const TCAD_DimStyle& Style, const core::TPoint2D& TextPos,
                                           const TDimFit& Fit, const TArrowSpace& Arrows, bool BreakLine,
                                           double TextWidth) {
  const double S = Style.DIMSCALE(), T = TextWidth;
  const std::int16_t cd = Style.DIMCLRD();
  const TPoint3D u = GetDimensionLineDirection(), e = GetExtensionLineDirection();
  const TPoint3D A = EndA(), B = Flinedefpt;
  const TPoint3D ARR = u * (Style.DIMASZ() * S), DLE = u * (Style.DIMDLE() * S);
  const int just = Style.DIMJUST();
  const bool sd1 = Style.DIMSD1() == 1, sd2 = Style.DIMSD2() == 1;
  const TPoint3D TF = B - u * TextPos.x;
  // Fallback edges taken from the text width alone, with G1 towards A. They stay in force when no
  // break is wanted or the frame is not crossed.
  TPoint3D G1 = TF - u * (T / 2.0), G2 = TF + u * (T / 2.0);
  if (BreakLine) {
    TPoint3D S1 = A, S2 = B;
    if (Fit.TextOutside) {
      const TPoint3D text = TextPositionToPoint(Style, TextPos, Fit);
      // The search segment must pass right through a frame lying beyond the ends, or only one of
      // its edges would be hit. With A at 0, B at 8 and the text at -12, L is 2 * (12 + 8) = 40,
      // and the segment runs from -40 to 48.
      const double L = 2.0 * (text.Distance(just == 1 ? A : B) + DimensionValue());
      S1 = A - u * L;
      S2 = B + u * L;
    }
    // A text that the offset moved off the line leaves it whole.
    if (!DimSplitPoints(FTextFramePoints, S1, S2, A, G1, G2)) BreakLine = false;
  }
  const TLinePieces pieces{*this, A, B, ARR, G1, G2, Arrows.Arrow1IsTick, Arrows.Arrow2IsTick, sd1, sd2, cd};
  const TPoint3D a = pieces.HeadBaseA(), b = pieces.HeadBaseB();
  const auto line = [&](const TPoint3D& p, const TPoint3D& q) { pieces.Line(p, q); };

  if (just == 3 || just == 4) {
    // The text stands clear of the line here, so the line is drawn in one piece even if BreakLine
    // is set.
    line(a, b);
    const TPoint3D end = just == 3 ? A : B;
    AddBlockLine(end + e * Style.DIMEXE(), end + e * (T / 2.0 + TextPos.y), Style.DIMCLRE());
  } else if (!Fit.TextOutside || just < 0 || just > 2) {
    pieces.InOrOut(Fit.ArrowsOutside, BreakLine, Style.DIMTOFL() == 1);
  } else {
    const bool textAtA = just == 1;
    // Reaches from the end to one gap beyond the text. With text 10, gap 0.5, head 3 and scale 1
    // the far text edge lies at 13.5 and the line ends at 14.
    const TPoint3D carry = u * (T + (2.0 * Style.DIMGAP() + Style.DIMASZ()) * S);
    if (!Fit.ArrowsOutside) {
      if (!BreakLine) {
        line(textAtA ? A - carry : A, A);
        line(B, textAtA ? B : B + carry);
      } else {
        // The leader stops at the frame edge facing the dimension, on either side.
        line(textAtA ? A : B, G1);
      }
      pieces.Inner(false);
    } else {
      if (Style.DIMTOFL() == 1 || sd1 != sd2) line(A, B);
      // The side away from the text keeps its tail; the text's side leads to the text.
      if (textAtA) {
        if (!sd2) pieces.OuterB();
        if (!sd1) line(Arrows.Arrow1IsTick ? A - DLE : A - ARR, G1);
      } else {
        if (!sd1) pieces.OuterA();
        // After a split G1 is the frame edge facing the dimension, so the leader stops there;
        // without one it runs on under the text to the far edge G2.
        if (!sd2) line(Arrows.Arrow2IsTick ? B + DLE : B + ARR, BreakLine ? G1 : G2);
      }
    }
  }
  if (Style.DIMDLE() != 0.0) {
    line(B, B + u * Style.DIMDLE());
    line(A, A - u * Style.DIMDLE());
  }
}

// Until the first rebuild the block is empty; the defining points then give the dimension a box,
// where the base would leave the extents dirty.
void TDimensionAligned_::RebuildExtents() {
  TCAD_Block* block = Block();
  if (!block || block->EntityList().Count() == 0) {
    RebuildDefinitionExtents();
    return;
  }
  TDimension_::RebuildExtents();
}

void TDimensionAligned_::ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) {
  ClosestDefinitionPoint(P_, FCI, Fangresult, {Flinedefpt, Ftextmidpt, Fp2, Fp3});
}

void TDimension_::ClosestDefinitionPoint(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult,
                                         std::initializer_list<TPoint3D> aCandidates) {
  // Integer halving: widths of 10 and 11 both reach 5 pixels to each side.
  const int half = FCI.Fangrectwidth / 2;
  if (!IsTouchRect3D(FCI, {P_.x - half, P_.y + half}, {P_.x + half, P_.y - half})) return;
  // The dimension is reported as hit before the snap mode is looked at, so picking works with
  // snapping off. The points are offered only when bit 64 of OSMode is set and the context has a
  // mapping function.
  if (this != FCI.ExcludeEntity) Fangresult.EntityList.push_back(this);
  const document::TCAD_Document* doc = Document();
  if (!doc || (doc->Globals->OSMode() & 64) == 0 || !FCI.map_fn) return;
  const auto offer = SnapOffer(P_, FCI, Fangresult);
  for (const TPoint3D& p : aCandidates) offer(p, 64);
}

}  // namespace cad::entities
