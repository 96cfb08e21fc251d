#include "cad/entities/cad_dimension_linear.h"

#include "cad/document/cad_tables.h"
#include "cad/entities/cad_block.h"
#include "cad/entities/cad_text.h"
#include "cad/entities/cad_xml.h"
#include "cad/entities/entity_xml.h"
#include "core/geometry/point_utils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace cad::entities {

using document::TCAD_DimStyle;

namespace {

constexpr double kArrangementEps = 1e-8;
constexpr double kSamePoint = 1e-10;

// A cell of the placement tables: x = V·v + h·hh + h0·hz + G·g.
struct TCell {
  double v = 0.0, hh = 0.0, hz = 0.0, g = 0.0;
  double Of(double V, double h, double h0, double G) const { return V * v + h * hh + h0 * hz + G * g; }
};

enum class TAxis { Horizontal, Vertical, Either };

// DIMJUST 3 and 4 with DIMTAD 0 and 1; cells: DIMJUST 3 first, 3 beyond, 4 first, 4 beyond.
struct TSideRow {
  int Tad;
  bool Outside;
  TAxis Axis;
  std::array<TCell, 4> Cells;
};
constexpr std::array<TSideRow, 6> kSideRows{{
    {1, false, TAxis::Horizontal, {{{1, 1}, {0, 1}, {0, 1}, {1, 1}}}},
    {1, false, TAxis::Vertical, {{{0, 1}, {-1, 1}, {-1, 1}, {0, 1}}}},
    {1, true, TAxis::Either, {{{1, 1}, {1, -0.6}, {1, -0.6}, {1, 1}}}},
    {0, false, TAxis::Horizontal, {{{1, 0, 1, 1}, {0, 0, 1, 1}, {0, -1, 0, 2}, {1, -1, 0, 2}}}},
    {0, false, TAxis::Vertical, {{{0, 0, -1, -1}, {-1, 0, 1, 1}, {-1, -1, 0, 2}, {0, -1, 0, 2}}}},
    {0, true, TAxis::Either, {{{1}, {-1, 1, 0, 1.5}, {0, -1, 0, 2}, {1, -1, 0, 2}}}},
}};

// DIMJUST 3 and 4 with DIMTAD 2: the cell also depends on where LineDefPoint lies; the first
// row that matches wins, "else" rows match any position.
enum class TWhere { BelowBoth, AboveBoth, LeftOfBoth, RightOfBoth, Else };
struct TLiftedRow {
  bool Outside;
  int Just;
  TAxis Axis;
  TWhere Where;
  TCell First, Beyond;
};
constexpr std::array<TLiftedRow, 16> kLiftedRows{{
    {false, 3, TAxis::Horizontal, TWhere::BelowBoth, {1, -1}, {0, -1}},
    {false, 3, TAxis::Horizontal, TWhere::Else, {1, 1}, {0, 1}},
    {false, 3, TAxis::Vertical, TWhere::RightOfBoth, {0, -1}, {-1, -1}},
    {false, 3, TAxis::Vertical, TWhere::Else, {}, {-1, 1}},
    {false, 4, TAxis::Horizontal, TWhere::AboveBoth, {}, {1, 1}},
    {false, 4, TAxis::Horizontal, TWhere::Else, {0, -1}, {1, -1}},
    {false, 4, TAxis::Vertical, TWhere::RightOfBoth, {-1, -1}, {0, -1}},
    {false, 4, TAxis::Vertical, TWhere::Else, {-1, 1}, {0, 1}},
    {true, 3, TAxis::Horizontal, TWhere::BelowBoth, {1, -1}, {0, -1}},
    {true, 3, TAxis::Horizontal, TWhere::Else, {1, 1}, {}},
    {true, 3, TAxis::Vertical, TWhere::LeftOfBoth, {1, 1}, {0, 1}},
    {true, 3, TAxis::Vertical, TWhere::Else, {1, -1}, {1, -2, 0, -1}},
    {true, 4, TAxis::Horizontal, TWhere::AboveBoth, {0, 1}, {0, 2, 0, 1}},
    {true, 4, TAxis::Horizontal, TWhere::Else, {0, -1, 0, -0.5}, {0, 1, 0, -1}},
    {true, 4, TAxis::Vertical, TWhere::RightOfBoth, {0, -1}, {1, -1}},
    {true, 4, TAxis::Vertical, TWhere::Else, {1}, {1, 1}},
}};

bool AxisMatches(TAxis aAxis, bool aAlongX) {
  return aAxis == TAxis::Either || (aAxis == TAxis::Horizontal) == aAlongX;
}

bool WhereMatches(TWhere aWhere, const TLinearArrangement& At) {
  switch (aWhere) {
    case TWhere::BelowBoth: return At.BelowBoth;
    case TWhere::AboveBoth: return At.AboveBoth;
    case TWhere::LeftOfBoth: return At.LeftOfBoth;
    case TWhere::RightOfBoth: return At.RightOfBoth;
    case TWhere::Else: return true;
  }
  return false;
}

// DIMJUST 3 and 4, the text along the extension line.
double SideTextPos(const TCAD_DimStyle& Style, const TDimFit& Fit, const TLinearArrangement& At) {
  const double S = Style.DIMSCALE(), G = Style.DIMGAP(), V = At.V;
  const double h = DimTextHalfHeight(Style);
  const double h0 = G > 0.0 ? (Style.DIMTXT() / 2.0 - 2.0 * G) * S : h;
  const int just = Style.DIMJUST(), tad = Style.DIMTAD();
  if (tad == 2) {
    for (const TLiftedRow& row : kLiftedRows) {
      if (row.Outside != Fit.TextOutside || row.Just != just || !AxisMatches(row.Axis, At.AlongX) ||
          !WhereMatches(row.Where, At))
        continue;
      // In the last row equal y coordinates count as beyond.
      const bool first = &row == &kLiftedRows.back() ? At.P2BelowP3 : !At.Beyond;
      return (first ? row.First : row.Beyond).Of(V, h, h0, G);
    }
    return 0.0;
  }
  // Two cells of DIMJUST 4 outside, P2 strictly before P3, leave the rule of their row.
  if (tad == 1 && Fit.TextOutside && just == 4 && (At.AlongX ? At.Dx > 0.0 : At.Dy > 0.0) && !At.Beyond) {
    if (!At.AlongX && At.LeftOfBoth) return V - 0.2 * (V - 0.6 * h);
    if (At.AlongX && At.P3BelowP2 && At.AboveBoth) return V - 0.8 * (V - 0.6 * h);
  }
  for (const TSideRow& row : kSideRows) {
    if (row.Tad != tad || row.Outside != Fit.TextOutside || !AxisMatches(row.Axis, At.AlongX)) continue;
    const std::size_t cell = (just == 4 ? 2u : 0u) + (At.Beyond ? 1u : 0u);
    return row.Cells[cell].Of(V, h, h0, G);
  }
  return 0.0;
}

// DIMJUST 1 and 2 beside an extension line: x in multiples of V and M, per arrangement
// (horizontal first, horizontal beyond, vertical first, vertical beyond).
struct TBesideRow {
  int Just;
  std::array<std::array<double, 2>, 4> Cells;  // {V, M}
};
constexpr std::array<TBesideRow, 2> kBesideRows{{
    {1, {{{1, -1}, {0, 1}, {0, -1}, {-1, 1}}}},
    {2, {{{0, 1}, {1, -1}, {-1, 1}, {0, -1}}}},
}};

}  // namespace

double LinearTextPosAlongLine(const TCAD_DimStyle& Style, bool& BreakLine, const TDimFit& Fit,
                              const TArrowSpace& Arrows, const TLinearArrangement& At, double TextWidth,
                              double TextAngle) {
  const int just = Style.DIMJUST(), tad = Style.DIMTAD();
  if (just < 0 || just > 4) return 0.0;
  if ((just == 3 || just == 4) && TextAngle != 0.0) {
    BreakLine = true;
    return 0.0;
  }
  if (tad < 0 || tad > 2) return 0.0;
  if (just == 3 || just == 4) return SideTextPos(Style, Fit, At);
  const double S = Style.DIMSCALE(), G = Style.DIMGAP(), asz = Style.DIMASZ();
  const double V = At.V, T = TextWidth;
  if (Fit.TextOutside) {
    // A moved text stays at the middle of the dimension.
    if (tad <= 1 && Style.DIMTMOVE() != 0) return (At.LeftOfBoth || At.RightOfBoth ? At.Dy : At.Dx) / 2.0;
    // Beyond the first end (DIMJUST 1) or beyond the second, as for the aligned kind; every
    // DIMJUST 1 cell takes V + K + T/2, also with DIMTAD 0 and the heads outside.
    return DimTextPosAlongLine(Style, BreakLine, Fit, Arrows, V, T, 0.0);
  }
  if (just == 0) {
    double x = At.TestHorizontal ? At.Dx / 2.0 : -At.Dy / 2.0;
    // One full head and one tick: half a head away from the full one.
    if (Arrows.Arrow1IsTick != Arrows.Arrow2IsTick) x += (Arrows.Arrow1IsTick ? 1.0 : -1.0) * asz * S / 2.0;
    return x;
  }
  const bool crowded = V < T + Arrows.Space + 2.0 * std::fabs(G) * S;
  if (tad == 1 || !crowded) {
    const bool wide = tad == 2 && just == 2 && !At.AlongX;
    const double M = ((wide ? 2.0 : 1.0) * std::fabs(G) + asz) * S + T / 2.0;
    const auto& cell = kBesideRows[just == 1 ? 0 : 1].Cells[(At.AlongX ? 0u : 2u) + (At.Beyond ? 1u : 0u)];
    return cell[0] * V + cell[1] * M;
  }
  if (tad == 0 || At.Beyond) return V / 2.0;
  return just == 1 ? T - V - G : V / 2.0 - T - 5.0 * G;
}

double LinearTextOffset(const TCAD_DimStyle& Style, bool& BreakLine, bool AlongX, double TextAngle) {
  if (TextAngle != 0.0) {
    BreakLine = true;
    return 0.0;
  }
  const double S = Style.DIMSCALE(), g = std::fabs(Style.DIMGAP()), t = Style.DIMTXT();
  const int just = Style.DIMJUST(), tad = Style.DIMTAD();
  if (just == 3 || just == 4) {
    if (!AlongX) return -(g + t) * S;
    return (tad != 0 ? g + t : 4.0 * g + t) * S;
  }
  return tad == 1 || tad == 2 ? (2.0 * g + t / 2.0) * S : 0.0;
}

// --- TDimensionLinear_ ---------------------------------------------------------------------

TDimensionLinear_::TDimensionLinear_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr,
                                     std::int16_t ColIndex, int LayerID, int LinetypeID,
                                     TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_,
                                     std::string Entityhandle)
    : TDimension_(LW, LTS, Visi, Extr, ColIndex, LayerID, LinetypeID, ParentEntityList_, EntityKind_,
                  std::move(Entityhandle)) {}

std::unique_ptr<TCAD_Entity> TDimensionLinear_::NewNeutral(TCAD_EntityList* aList) {
  return std::make_unique<TDimensionLinear_>(1, 1.0, true, core::UnitZ3D, 0, 0, 0, aList);
}

void TDimensionLinear_::Assign(const TGLPersistent& Source) {
  TDimension_::Assign(Source);
  TDimensionLinear_::XMLLayout().AssignFields(*this, Source);
}

bool TDimensionLinear_::IsHorizontal() const {
  const double y = Flinedefpt.y;
  const bool below = Fp2.y < y - kArrangementEps && Fp3.y < y - kArrangementEps;
  const bool above = Fp2.y > y + kArrangementEps && Fp3.y > y + kArrangementEps;
  return below || above;
}

TPoint3D TDimensionLinear_::GetDimensionLineDirection() const {
  if (core::SamePoint3D(Fp2, Fp3, kSamePoint)) return core::UnitX3D;
  return IsHorizontal() ? core::UnitX3D : core::UnitY3D;
}

bool TDimensionLinear_::AlongX() const { return GetDimensionLineDirection() == core::UnitX3D; }

TPoint3D TDimensionLinear_::GetExtensionLineDirection() const { return DirectionP3ToLineDefPoint(); }

TPoint3D TDimensionLinear_::EndA() const {
  TPoint3D A = Flinedefpt;
  if (AlongX()) A.x = Flinedefpt.x - Fp3.x + Fp2.x;
  else A.y = Flinedefpt.y - Fp3.y + Fp2.y;
  return A;
}

double TDimensionLinear_::GetDimensionValue() const {
  return AlongX() ? Fp2.Distance({Fp3.x, Fp2.y, 0.0}) : Fp2.Distance({Fp2.x, Fp3.y, 0.0});
}

bool TDimensionLinear_::P2BeyondP3() const {
  const double a = AlongX() ? Fp2.x : Fp2.y, b = AlongX() ? Fp3.x : Fp3.y;
  return a - b > std::max(1e-12 * std::min(std::fabs(a), std::fabs(b)), 1e-12);
}

TLinearArrangement TDimensionLinear_::Arrangement() const {
  TLinearArrangement at;
  at.V = GetDimensionValue();
  at.Dx = Fp3.Distance({Fp2.x, Fp3.y, 0.0});
  at.Dy = Fp3.Distance({Fp3.x, Fp2.y, 0.0});
  at.AlongX = AlongX();
  at.Beyond = at.AlongX ? Fp2.x > Fp3.x : Fp2.y > Fp3.y;
  at.TestHorizontal = IsHorizontal();
  const TPoint3D& L = Flinedefpt;
  at.BelowBoth = L.y < Fp2.y && L.y < Fp3.y;
  at.AboveBoth = L.y > Fp2.y && L.y > Fp3.y;
  at.LeftOfBoth = L.x < Fp2.x && L.x < Fp3.x;
  at.RightOfBoth = L.x > Fp2.x && L.x > Fp3.x;
  at.P3BelowP2 = Fp3.y < Fp2.y;
  at.P2BelowP3 = Fp2.y < Fp3.y;
  return at;
}

TPoint3D TDimensionLinear_::GetTextDirection(const TCAD_DimStyle& Style) const {
  if (FTextAngle != 0.0) return {std::cos(FTextAngle), std::sin(FTextAngle), 0.0};
  // No readability turn: a vertical text reads upwards.
  const int just = Style.DIMJUST();
  return just == 3 || just == 4 ? GetExtensionLineDirection() : GetDimensionLineDirection();
}

double TDimensionLinear_::GetTextPosAlongLine(const TCAD_DimStyle& Style, bool& BreakLine, const TDimFit& Fit,
                                              double TextWidth) {
  return LinearTextPosAlongLine(Style, BreakLine, Fit, GetArrowSpace(Style), Arrangement(), TextWidth, FTextAngle);
}

double TDimensionLinear_::GetTextOffset(const TCAD_DimStyle& Style, bool& BreakLine, const TDimFit&) {
  return LinearTextOffset(Style, BreakLine, AlongX(), FTextAngle);
}

bool TDimensionLinear_::FromA(const TDimFit& Fit) const {
  if (Fit.TextOutside) return AlongX() ? Fp2.x > Fp3.x : Fp2.y > Fp3.y;
  return AlongX() ? Fp2.x > Fp3.x : Fp3.y > Fp2.y;
}

TPoint3D TDimensionLinear_::OffsetVector(const TCAD_DimStyle& Style, double y) const {
  const TPoint3D e = GetExtensionLineDirection(), u = GetDimensionLineDirection();
  const int just = Style.DIMJUST();
  if (core::SamePoint3D(e.Cross(u), core::UnitZ3D, kSamePoint) && just != 3 && just != 4) return e * -y;
  return e * y;
}

TPoint3D TDimensionLinear_::TextPositionToPoint(const TCAD_DimStyle& Style, const core::TPoint2D& TextPos,
                                                const TDimFit& Fit) {
  const TPoint3D base = FromA(Fit) ? EndA() : Flinedefpt;
  return base - GetDimensionLineDirection() * TextPos.x + OffsetVector(Style, TextPos.y);
}

double TDimensionLinear_::GetTextHeight() const {
  if (!FBuildText || FBuildText->DecodedText().Count() == 0) return 0.0;
  return FBuildText->CalcTextHeight(*FBuildText->DecodedText().GetItem(0));
}

double TDimensionLinear_::TemplateTextWidth(const TCAD_DimStyle& Style) const {
  if (Style.DIMTAD() != 0) return GetTextWidth();
  // On the line the text's extent along it: its width across a horizontal line, its height
  // along a vertical one (the other way round when the text stands beside an extension line).
  const bool beside = Style.DIMJUST() == 3 || Style.DIMJUST() == 4;
  return AlongX() != beside ? GetTextWidth() : GetTextHeight();
}

double TDimensionLinear_::FitTextWidth(const TCAD_DimStyle& Style, double TextWidth) const {
  const bool beside = Style.DIMJUST() == 3 || Style.DIMJUST() == 4;
  return beside ? GetTextHeight() : TextWidth;
}

TPoint3D TDimensionLinear_::PlaceText(const TCAD_DimStyle& Style, const core::TPoint2D& TextPos,
                                      const TDimFit& Fit) {
  // A text the user placed keeps its point, raised by the offset; TextMidPoint stays.
  if ((FDimensionType & 128) != 0) return Ftextmidpt.FromWcsToOcs(FExtrusion) + OffsetVector(Style, TextPos.y);
  return TDimension_::PlaceText(Style, TextPos, Fit);
}

TDimFit TDimensionLinear_::HeadsFit(const TDimFit& Fit) const {
  TDimFit heads = Fit;
  // u keeps its sense: with P2 beyond P3 the inside of the dimension lies on the other side.
  if (P2BeyondP3()) heads.ArrowsOutside = !heads.ArrowsOutside;
  return heads;
}

void TDimensionLinear_::AddDimensionLines(const TCAD_DimStyle& Style, const core::TPoint2D& TextPos,
                                          const TDimFit& Fit, const TArrowSpace& Arrows, bool BreakLine,
                                          double TextWidth) {
  const double S = Style.DIMSCALE(), T = TextWidth;
  const std::int16_t cd = Style.DIMCLRD(), ce = Style.DIMCLRE();
  const int just = Style.DIMJUST(), tad = Style.DIMTAD(), tmove = Style.DIMTMOVE();
  const bool beyond = P2BeyondP3();
  // The lines are drawn in the dimension's own sense w (from A to B); the heads' side was
  // inverted with u, so outside means the same here as for the aligned kind.
  const bool outside = Fit.ArrowsOutside != beyond;
  const TPoint3D u = GetDimensionLineDirection(), e = GetExtensionLineDirection();
  const TPoint3D w = beyond ? u.Negate() : u;
  const TPoint3D A = EndA(), B = Flinedefpt;
  const TPoint3D ARR = w * (Style.DIMASZ() * S), DLE = w * (Style.DIMDLE() * S);
  const bool sd1 = Style.DIMSD1() == 1, sd2 = Style.DIMSD2() == 1;
  const TPoint3D TF = (FromA(Fit) ? A : B) - u * TextPos.x;
  TPoint3D G1 = TF - w * (T / 2.0), G2 = TF + w * (T / 2.0);
  if (BreakLine) {
    TPoint3D S1 = A, S2 = B;
    if (Fit.TextOutside) {
      // The unbounded line: far enough beyond both ends to pass the whole frame.
      const TPoint3D text = TextPositionToPoint(Style, TextPos, Fit);
      const double L = 2.0 * (text.Distance(A) + text.Distance(B) + T + DimensionValue()) + 1.0;
      S1 = A - w * L;
      S2 = B + w * L;
    }
    TPoint3D c1, c2;
    const int pair = DimFrameCrossings(FTextFramePoints, S1, S2, c1, c2);
    if (pair == 0) {
      // A line that crosses no pair of opposite frame edges stays whole.
      BreakLine = false;
    } else if (just == 1 && Fit.TextOutside) {
      const bool low = Ftextmidpt.y < Flinedefpt.y || Ftextmidpt.y < A.y;
      // Edges 1 and 3: the third edge's crossing first when the text lies low, unless the
      // text moves freely; edges 2 and 4: the second edge's first.
      const bool swap = pair == 1 && tmove != 2 && low;
      G1 = swap ? c2 : c1;
      G2 = swap ? c1 : c2;
    } else {
      G1 = c1;
      G2 = c2;
      if (G2.Distance(A) < G1.Distance(A)) TPoint3D::Swap(G1, G2);
    }
  }
  const TLinePieces pieces{*this, A, B, ARR, G1, G2, Arrows.Arrow1IsTick, Arrows.Arrow2IsTick, sd1, sd2, cd};
  const TPoint3D a = pieces.HeadBaseA(), b = pieces.HeadBaseB();
  const TPoint3D OA = Arrows.Arrow1IsTick ? A - DLE : A - ARR;
  const TPoint3D OB = Arrows.Arrow2IsTick ? B + DLE : B + ARR;
  const auto line = [&](const TPoint3D& p, const TPoint3D& q) { pieces.Line(p, q); };

  if (just == 3 || just == 4) {
    line(a, b);
    if (outside && !Arrows.Arrow1IsTick && !Arrows.Arrow2IsTick) line(A - ARR * 2.0, B + ARR * 2.0);
    const double dexe = Style.DIMEXE(), reach = T / 2.0 + TextPos.y;
    if (tad == 0) {
      if (just == 3) AddBlockLine(A + e * dexe, A, cd);
      else if (beyond) AddBlockLine(B - e * dexe, B - e * reach, cd);
      else AddBlockLine(B + e * dexe, B, cd);
    } else {
      const TPoint3D end = just == 3 ? A : B;
      AddBlockLine(end + e * dexe, end + e * reach, just == 3 ? ce : cd);
    }
  } else if (!Fit.TextOutside || just < 0 || just > 2 || tmove != 0) {
    // A moved text (DIMTMOVE) gets neither a leader nor a line under it.
    pieces.InOrOut(outside, BreakLine, Style.DIMTOFL() == 1);
  } else {
    const bool textAtA = just == 1;
    if (!outside) {
      if (!BreakLine) {
        if (textAtA) line(A - w * (T + (6.5 * Style.DIMGAP() + Style.DIMASZ()) * S), A);
        // The leader on the second side reaches the text's far edge.
        line(B, G2);
      } else {
        line(textAtA ? A : B, G1);
      }
      pieces.Inner(false);
    } else {
      if (Style.DIMTOFL() == 1 || sd1 != sd2) line(A, B);
      if (textAtA) {
        if (!sd2) line(B, B + ARR);
        if (!sd1) line(OA, G1);
      } else {
        if (!sd1) pieces.OuterA();
        if (!sd2) line(OB, BreakLine ? G1 : G2);
      }
    }
  }
  if (Style.DIMDLE() != 0.0) {
    // The final extensions take DIMEXO here.
    const TPoint3D ext = (core::SamePoint3D(A, B, kSamePoint) ? w : (B - A).Normalize()) * (Style.DIMEXO() * S);
    line(B, B + ext);
    line(A, A - ext);
  }
}

void TDimensionLinear_::RebuildExtents() {
  TCAD_Block* block = Block();
  if (block && block->EntityList().Count() > 0) {
    TDimension_::RebuildExtents();
    return;
  }
  RebuildDefinitionExtents();
  const TCAD_DimStyle* style = GetDimStyle();
  if (!style) return;
  const core::Matrix M = GetOCS_WCS();
  if (FTextFramePoints.Count() > 0) {
    for (const TPoint3D& p : FTextFramePoints) WidenExtents(core::PointTransform(p, M));
    return;
  }
  // No frame yet: one for a text of width 1 around the origin, pushed out by the text height.
  BuildTextFrame(*style, 1.0);
  const double push = style->DIMTXT() * style->DIMSCALE();
  for (const TPoint3D& p : FTextFramePoints) {
    const TPoint3D q{p.x + (p.x < 0.0 ? -push : push), p.y + (p.y < 0.0 ? -push : push), p.z};
    WidenExtents(core::PointTransform(q, M));
  }
  FTextFramePoints.Clear();
}

void TDimensionLinear_::ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) {
  ClosestDefinitionPoint(P_, FCI, Fangresult, {Flinedefpt, Ftextmidpt, Fp2, Fp3});
}

const TEntityXMLLayout& TDimensionLinear_::XMLLayout() const {
  static const TEntityXMLLayout layout = EntityXMLLayout<TDimensionLinear_>(
      TDimension_::XMLLayout(),
      {XMLField("FAngleLines", &TDimensionLinear_::FAngleLines, &TDimensionLinear_::SetAngleLines)});
  return layout;
}

}  // namespace cad::entities
