/*
 * Derives the totals, maxima, counts and edge checks for anchor forces from stored components. An
 * anchor adds three shares into Vy and Vz; a set walks its anchors to combine those results, and
 * the list asks its sets in turn. Sums and maxima are computed anew on every call, so a changed
 * anchor field shows in the next query. RemoveLoadsParallelFromBackRows overwrites anchor data, so
 * VSdg_Parallel can answer differently before and after it. Tests for the sign or presence of
 * shear use the core tolerance, while the force sums filter on the exact sign.
 */
#include "calc/schnittkraft.h"

#include "core/base/tolerance.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace calc {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kRadToDeg = 57.29577951308232;

// Both helpers go through the core comparison, so values it treats as equal are neither less nor
// greater.
bool LessThan(double a, double b) { return core::CompareValue(a, b) < 0; }
bool GreaterThan(double a, double b) { return core::CompareValue(a, b) > 0; }

/// Counts the distances below aDistance in the given order; cmax is the largest counted one.
int CountNear(const double (&aDistances)[4], double aDistance, double& cmax) {
  // Reset before the loop, so callers may pass an uninitialised variable and get 0 when nothing is
  // counted.
  cmax = 0.0;
  int count = 0;
  for (double d : aDistances) {
    // A distance equal to the limit within the tolerance is not counted. With distances 50, 120,
    // 300, 80 and a limit of 100, the count is 2 and cmax ends at 80.
    if (!LessThan(d, aDistance)) continue;
    ++count;
    if (d > cmax) cmax = d;
  }
  return count;
}

}  // namespace

// --- TSchnittkraft ---

double TSchnittkraft::V() const {
  const double vy = Vy(), vz = Vz();
  return std::sqrt(vy * vy + vz * vz);
}

// Measures the angle from the positive y axis of the shear towards positive z. Vy = 3 and Vz = -3
// give -45 from atan2, which becomes 315.
double TSchnittkraft::GetAlpha() const {
  const double vy = Vy(), vz = Vz();
  // A Vy within the tolerance of zero is treated as exactly vertical shear, so rounding noise in
  // Vy cannot tilt the result away from 90 or 270.
  if (!core::IsZero(vy)) {
    double alpha = std::atan2(vz, vy) * kRadToDeg;
    if (LessThan(alpha, 0.0)) alpha += 360.0;
    return alpha;
  }
  if (GreaterThan(vz, 0.0)) return 90.0;
  if (LessThan(vz, 0.0)) return 270.0;
  return 0.0;
}

bool TSchnittkraft::HasShearHorizontal() const { return !core::IsZero(Vy()); }
bool TSchnittkraft::HasShearVertikal() const { return !core::IsZero(Vz()); }
// Pos and Neg are both false for a Vy that counts as zero, in step with HasShearHorizontal.
bool TSchnittkraft::HasShearHorizontalPos() const { return GreaterThan(Vy(), 0.0); }
bool TSchnittkraft::HasShearHorizontalNeg() const { return LessThan(Vy(), 0.0); }

int TSchnittkraft::GetAnzahlRaender(double aDistance, const core::TDblRect& aConcreteRect) const {
  double cmax;
  return GetAnzahlRaender(aDistance, aConcreteRect, cmax);
}

int TSchnittkraft::GetAnzahlRaender(double aDistance, const core::TDblRect& aConcreteRect, double& cmax) const {
  // These are distances to the lines through the sides, without sign, so an anchor outside the
  // rectangle can count as near too. An anchor close to a corner counts for two sides.
  const double distances[4] = {std::fabs(Fy - aConcreteRect.Top), std::fabs(Fx - aConcreteRect.Left),
                               std::fabs(Fx - aConcreteRect.Right), std::fabs(Fy - aConcreteRect.Bottom)};
  return CountNear(distances, aDistance, cmax);
}

// --- TSchnittkraefte ---

TSchnittkraefte::TSchnittkraefte(bool aOwnsObjects)
    : TObjectList<TSchnittkraft>(aOwnsObjects),
      FSKType(std::make_unique<TSKType>()),
      FInPointsDruck(std::make_unique<TPoint2DItems>()) {}

void TSchnittkraefte::Assign(const TSchnittkraefte& aSource) {
  // Self-assignment must stop here, because Clear would empty the very list that is about to be
  // copied.
  if (&aSource == this) return;
  Clear();
  for (const TSchnittkraft* source : aSource) {
    auto copy = std::make_unique<TSchnittkraft>();
    copy->Assign(*source);
    Add(std::move(copy));
  }
  // The anchors are not part of TSchnittkraefte_FIELDS, which is why the loop above copies them
  // separately.
  SUITE_FIELDS_COPY(TSchnittkraefte_FIELDS, *this, aSource)
}

// Compression is left out instead of being offset against tension: forces 10, -4 and 6 give 16,
// not 12.
double TSchnittkraefte::Nsdg() const {
  double sum = 0.0;
  for (const TSchnittkraft* s : *this)
    if (s->FN > 0.0) sum += s->FN;
  return sum;
}

double TSchnittkraefte::Nsdg_sus() const {
  double sum = 0.0;
  for (const TSchnittkraft* s : *this)
    if (s->FN_sus > 0.0) sum += s->FN_sus;
  return sum;
}

// Starting from 0 means a set that is empty or wholly in compression yields 0, never a negative
// value.
double TSchnittkraefte::Nsdh() const {
  double result = 0.0;
  for (const TSchnittkraft* s : *this) result = std::max(result, s->FN);
  return result;
}

double TSchnittkraefte::Nsdh_abs() const {
  double result = 0.0;
  for (const TSchnittkraft* s : *this) result = std::max(result, std::fabs(s->FN));
  return result;
}

double TSchnittkraefte::Nsdh_sus() const {
  double result = 0.0;
  for (const TSchnittkraft* s : *this) result = std::max(result, s->FN_sus);
  return result;
}

// Length of the vector sum, so opposing shears cancel: Vy = 5 on one anchor and -5 on another give
// 0, whereas VSdg_Abs gives 10.
double TSchnittkraefte::VSdg() const {
  const double vy = GetSum_Vy(), vz = GetSum_Vz();
  return std::sqrt(vy * vy + vz * vz);
}

double TSchnittkraefte::VSdg_Abs() const {
  double sum = 0.0;
  for (const TSchnittkraft* s : *this) sum += s->V();
  return sum;
}

double TSchnittkraefte::VSdg_Senkrecht() const {
  double sum = 0.0;
  for (const TSchnittkraft* s : *this) sum += s->FVsenkRand;
  return sum;
}

double TSchnittkraefte::VSdg_Parallel() const {
  double sum = 0.0;
  for (const TSchnittkraft* s : *this) sum += s->FVparRand;
  return sum;
}

double TSchnittkraefte::Vsdh() const {
  double result = 0.0;
  for (const TSchnittkraft* s : *this) result = std::max(result, s->V());
  return result;
}

double TSchnittkraefte::GetMaxShearLenght() const { return Vsdh(); }

// Combines the summed tension with the resultant shear of the group; compression does not enter,
// since Nsdg skips it.
double TSchnittkraefte::Fsdg() const {
  const double n = Nsdg(), v = VSdg();
  return std::sqrt(n * n + v * v);
}

// Largest resultant of a single anchor. FN is squared here, so a compressed anchor counts as much
// as one in equal tension, unlike in Fsdg.
double TSchnittkraefte::Fsdh() const {
  double result = 0.0;
  for (const TSchnittkraft* s : *this) {
    const double v = s->V();
    result = std::max(result, std::sqrt(v * v + s->FN * s->FN));
  }
  return result;
}

// Uses the tolerance, so a tension too small to differ from zero is not counted here although Nsdg
// still adds it.
int TSchnittkraefte::CountZugkraft() const {
  return static_cast<int>(std::count_if(begin(), end(), [](const TSchnittkraft* s) { return GreaterThan(s->FN, 0.0); }));
}

int TSchnittkraefte::CountQuerkraft() const {
  return static_cast<int>(std::count_if(begin(), end(), [](const TSchnittkraft* s) { return !core::IsZero(s->V()); }));
}

// Starts from the signed concrete force and adds only negative anchor forces: -40 with anchors at
// -5 and 10 gives -45.
double TSchnittkraefte::GesamtDruckKraft() const {
  double sum = FBetonKraft;
  for (const TSchnittkraft* s : *this)
    if (s->FN < 0.0) sum += s->FN;
  return sum;
}

double TSchnittkraefte::GetSum_Vy() const {
  double sum = 0.0;
  for (const TSchnittkraft* s : *this) sum += s->Vy();
  return sum;
}

double TSchnittkraefte::GetSum_Vz() const {
  double sum = 0.0;
  for (const TSchnittkraft* s : *this) sum += s->Vz();
  return sum;
}

double TSchnittkraefte::GetSum_VyiMx() const {
  double sum = 0.0;
  for (const TSchnittkraft* s : *this) sum += s->FVyiMx;
  return sum;
}

double TSchnittkraefte::GetSum_VziMx() const {
  double sum = 0.0;
  for (const TSchnittkraft* s : *this) sum += s->FVziMx;
  return sum;
}

// The eccentricity share is included with the direct share, so this sum and GetSum_VyiMx together
// make up GetSum_Vy, apart from rounding.
double TSchnittkraefte::GetSum_VyiVy() const {
  double sum = 0.0;
  for (const TSchnittkraft* s : *this) sum += s->FVyiVy + s->FVyiEx;
  return sum;
}

// Includes the eccentricity share as in GetSum_VyiVy, so that adding GetSum_VziMx gives GetSum_Vz.
double TSchnittkraefte::GetSum_VziVz() const {
  double sum = 0.0;
  for (const TSchnittkraft* s : *this) sum += s->FVziVz + s->FVziEx;
  return sum;
}

core::TPoint2D TSchnittkraefte::GetZugschwerpunkt() const {
  double sum = 0.0, sx = 0.0, sy = 0.0;
  for (const TSchnittkraft* s : *this) {
    // Only positive weights are used, which keeps the centroid between the tensioned anchors and
    // stops the sum from cancelling to zero. Forces 10 at x = 0 and 30 at x = 100 give x = 75.
    if (s->FN <= 0.0) continue;
    sum += s->FN;
    sx += s->FN * s->Fx;
    sy += s->FN * s->Fy;
  }
  // Without an anchor in tension there is no centroid; answer the origin rather than 0/0.
  if (sum == 0.0) return {0.0, 0.0};
  return {sx / sum, sy / sum};
}

core::TDblRect TSchnittkraefte::GetExtents() const {
  // The inverted infinite limits lose against any finite position, so the first anchor sets all
  // four sides. Top is the larger y and Bottom the smaller.
  core::TDblRect r(kInfinity, -kInfinity, -kInfinity, kInfinity);
  for (const TSchnittkraft* s : *this) {
    r.Left = std::min(r.Left, s->Fx);
    r.Right = std::max(r.Right, s->Fx);
    r.Top = std::max(r.Top, s->Fy);
    r.Bottom = std::min(r.Bottom, s->Fy);
  }
  return r;
}

int TSchnittkraefte::GetAnzahlRaender(double aDistance, const core::TDblRect& aConcreteRect) const {
  double cmax;
  return GetAnzahlRaender(aDistance, aConcreteRect, cmax);
}

// Measures from the bounding rectangle of the group, comparing like sides only: the left extent
// with the left side, and so on. Each side is therefore judged by the outermost anchor in its
// direction.
int TSchnittkraefte::GetAnzahlRaender(double aDistance, const core::TDblRect& aConcreteRect, double& cmax) const {
  const core::TDblRect e = GetExtents();
  const double distances[4] = {std::fabs(e.Top - aConcreteRect.Top), std::fabs(e.Left - aConcreteRect.Left),
                               std::fabs(e.Right - aConcreteRect.Right), std::fabs(e.Bottom - aConcreteRect.Bottom)};
  return CountNear(distances, aDistance, cmax);
}

// An empty set yields +infinity, which leaves a minimum taken over several sets unchanged.
double TSchnittkraefte::MinEdgeDistance() const {
  double result = kInfinity;
  for (const TSchnittkraft* s : *this) result = std::min(result, s->FAbstandRand);
  return result;
}

double TSchnittkraefte::MaxEdgeDistance() const {
  double result = 0.0;
  for (const TSchnittkraft* s : *this) result = std::max(result, s->FAbstandRand);
  return result;
}

// The first row is every anchor whose edge distance equals the smallest one within the tolerance.
// Distances 50, 50, 150 with parallel shears 4, 4, 6 give 8.
double TSchnittkraefte::VparallelFirstRow() const {
  const double c = cmin();
  double sum = 0.0;
  for (const TSchnittkraft* s : *this)
    if (core::SameValue(s->FAbstandRand, c)) sum += s->FVparRand;
  return sum;
}

// Clears only FVparRand; the components behind Vy and Vz stay, so V and the sums built on it do
// not change. Afterwards VSdg_Parallel equals VparallelFirstRow, and a repeated call changes
// nothing.
void TSchnittkraefte::RemoveLoadsParallelFromBackRows() {
  const double c = cmin();
  for (TSchnittkraft* s : *this)
    if (!core::SameValue(s->FAbstandRand, c)) s->FVparRand = 0.0;
}

namespace {

// Lists the anchor numbers in item order, neither sorted nor freed of duplicates; matches 3 and 1
// give "3, 1", and no match gives an empty string.
template <class Pred>
std::string JoinIndices(const TSchnittkraefte& aSet, Pred aPred) {
  std::string result;
  for (const TSchnittkraft* s : aSet) {
    if (!aPred(*s)) continue;
    if (!result.empty()) result += ", ";
    result += std::to_string(s->FDuebelIndex);
  }
  return result;
}

}  // namespace

std::string TSchnittkraefte::GetDuebelIndicesAsString() const {
  return JoinIndices(*this, [](const TSchnittkraft&) { return true; });
}

std::string TSchnittkraefte::GetDuebelVolltragendIndicesAsString() const {
  return JoinIndices(*this, [](const TSchnittkraft& s) { return s.FVollTragfaehig; });
}

// The flags gather signs over the whole set, separately per axis. Vy = 2 on one anchor and -1 on
// another is alternating; Vy = 2 on one and Vz = -1 on another is not.
bool TSchnittkraefte::GetIsShearAlternating() const {
  bool yPos = false, yNeg = false, zPos = false, zNeg = false;
  for (const TSchnittkraft* s : *this) {
    const double vy = s->Vy(), vz = s->Vz();
    yPos = yPos || GreaterThan(vy, 0.0);
    yNeg = yNeg || LessThan(vy, 0.0);
    zPos = zPos || GreaterThan(vz, 0.0);
    zNeg = zNeg || LessThan(vz, 0.0);
  }
  return (yPos && yNeg) || (zPos && zNeg);
}

bool TSchnittkraefte::HasShearHorizontal() const {
  return std::any_of(begin(), end(), [](const TSchnittkraft* s) { return s->HasShearHorizontal(); });
}

bool TSchnittkraefte::HasShearVertikal() const {
  return std::any_of(begin(), end(), [](const TSchnittkraft* s) { return s->HasShearVertikal(); });
}

bool TSchnittkraefte::HasShearHorizontalPos() const {
  return std::any_of(begin(), end(), [](const TSchnittkraft* s) { return s->HasShearHorizontalPos(); });
}

bool TSchnittkraefte::HasShearHorizontalNeg() const {
  return std::any_of(begin(), end(), [](const TSchnittkraft* s) { return s->HasShearHorizontalNeg(); });
}

// True for an empty set as well, because no anchor contradicts it.
bool TSchnittkraefte::WithoutSlottedHoleVertikal() const {
  return std::none_of(begin(), end(), [](const TSchnittkraft* s) { return s->FIsSlottedHoleVertical; });
}

// --- TSchnittkraftList ---

void TSchnittkraftList::Assign(const TSchnittkraftList& aSource) { AssignCopies(aSource); }

// The caller gets a pointer to the set in the list, not a copy, so changes made through it affect
// the list.
TSchnittkraefte* TSchnittkraftList::GetDefaultSchnittkraft() const {
  for (TSchnittkraefte* set : *this)
    if (set->FSKType->FSKNachweisType == TSKNachweisType::skDefault) return set;
  return nullptr;
}

// The loop runs to the end on purpose of the result: a later edge set replaces an earlier one,
// whereas GetDefaultSchnittkraft stops at its first match.
TSchnittkraefte* TSchnittkraftList::GetBetonkantenSchnittkraefte() const {
  TSchnittkraefte* result = nullptr;
  for (TSchnittkraefte* set : *this)
    if (set->FSKType->FSKNachweisType == TSKNachweisType::skEdge) result = set;
  return result;
}

bool TSchnittkraftList::ContainsSchnittkraft(const TSchnittkraft* aSchnittkraft) const {
  return std::any_of(begin(), end(), [&](const TSchnittkraefte* set) { return set->Contains(aSchnittkraft); });
}

bool TSchnittkraftList::HasShearHorizontal() const {
  return std::any_of(begin(), end(), [](const TSchnittkraefte* set) { return set->HasShearHorizontal(); });
}

bool TSchnittkraftList::HasShearVertikal() const {
  return std::any_of(begin(), end(), [](const TSchnittkraefte* set) { return set->HasShearVertikal(); });
}

// One set free of vertical slotted holes is enough. An empty set qualifies, but a list without
// sets gives false.
bool TSchnittkraftList::HAsItemWithoutSlottedHolePerp() const {
  return std::any_of(begin(), end(), [](const TSchnittkraefte* set) { return set->WithoutSlottedHoleVertikal(); });
}

// Sets of kind skDefault are skipped, so their edge distances never influence the result; an edge
// set without anchors adds +infinity and has no effect.
double TSchnittkraftList::MinEdgeDistance() const {
  double result = kInfinity;
  for (const TSchnittkraefte* set : *this)
    if (set->FSKType->FSKNachweisType == TSKNachweisType::skEdge) result = std::min(result, set->MinEdgeDistance());
  return result;
}

}  // namespace calc
