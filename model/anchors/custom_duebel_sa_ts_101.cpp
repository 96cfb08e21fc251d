/*
 * Fills an SA TS 101 anchor from a source of its own kind, a TR 029 anchor or an EN 1992-4 anchor.
 * The European base data is copied first, and then the type of the source selects one branch. A
 * source of the same kind is copied field by field, while the other two are translated: partial
 * factors gamma become their reciprocals phi, and lengths and texts are brought to the field types
 * used here. A source of another type contributes no more than the base class takes from it.
 */
#include "model/anchors/custom_duebel_sa_ts_101.h"

#include <cmath>

#include "core/base/tolerance.h"
#include "core/format/number_format.h"
#include "model/anchors/custom_duebel_beton_ec.h"
#include "model/anchors/custom_duebel_en1992_4.h"
#include "model/anchors/duebel_en1992_4_mechanical.h"

namespace model {

// For example, a gamma of 1.25 gives 0.8. A gamma of zero, the default of an unset factor, gives 0
// instead of a division by zero.
double PhiFromGamma(double aGamma) { return core::IsZero(aGamma) ? 0.0 : 1.0 / aGamma; }

// Ties go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4. The rounded value must fit
// into 32 bits, or the cast is undefined.
std::int32_t RoundHalfToEven(double aValue) {
  // The run time rounds to nearest with ties to even, and the program never changes the mode.
  return static_cast<std::int32_t>(std::nearbyint(aValue));
}

void TCustomDuebel_SA_TS_101::Assign(const TDBObject& aSource) {
  TCustomDuebelEU::Assign(aSource);
  if (&aSource == this) return;

  if (const auto* src = dynamic_cast<const TCustomDuebel_SA_TS_101*>(&aSource)) {
    SUITE_FIELDS_COPY(TCUSTOMDUEBEL_SA_TS_101_FIELDS, *this, *src)
    AssignPsiValues(*src);
    return;
  }

  // A source of another design method has no original anchor: that reference stays.
  if (const auto* tr = dynamic_cast<const TCustomDuebelBetonEC*>(&aSource)) {
    AssignPsiValues(*tr);
    Fsmin = tr->smin();
    Fcmin = tr->cmin();
    FcminRand = tr->cminRand();
    FsminRand = tr->sminRand();
    FAbweichungfckcube = tr->Abweichungfckcube();
    FAbweichungBetonausbruch = tr->AbweichungBetonausbruch();
    FAbweichungQuerkraftUnguenstigsteDuebel = tr->AbweichungQuerkraftUnguenstigsteDuebel();
    Fcmin2 = tr->cmin2();
    Fsmin2 = tr->smin2();
    FsminRand2 = tr->sminRand2();
    FcminRand2 = tr->cminRand2();
    // The numbers of the concrete data, not the texts of the same names of TR 029 anchors.
    Fscrsp = core::FormatGeneral(tr->TCustomDuebelBetonEC::scrsp());
    Fccrsp = core::FormatGeneral(tr->TCustomDuebelBetonEC::ccrsp());
    FPhiMs = PhiFromGamma(tr->GammaMs());
    FNrks = tr->Nrks();
    FVrks = tr->Vrks();
    Fdnom = tr->dnom();
    FPhiMsq = PhiFromGamma(tr->GammaMsq());
    FErhoehtesDfZulaessig = tr->ErhoehtesDfZulaessig();
    FBohrverfahren_Reinigungstyp = tr->TCustomDuebel::Bohrverfahren_Reinigungstyp();
  } else if (const auto* en = dynamic_cast<const TCustomDuebelEN1992_4*>(&aSource)) {
    AssignPsiValues(*en);
    // The EN 1992-4 data holds these lengths as double, but the fields here are whole numbers.
    Fsmin = RoundHalfToEven(en->smin());
    Fcmin = RoundHalfToEven(en->cmin());
    FcminRand = RoundHalfToEven(en->cminRand());
    FsminRand = RoundHalfToEven(en->sminRand());
    // The EN 1992-4 fields contain no such flags, so they are reset; otherwise values from an
    // earlier assignment would remain.
    FAbweichungfckcube = false;
    FAbweichungBetonausbruch = false;
    FAbweichungQuerkraftUnguenstigsteDuebel = false;
    Fscrsp = en->scrsp();
    Fccrsp = en->ccrsp();
    FIsDynamic = false;
    FPhiMs = PhiFromGamma(en->GammaMsN());
    FNrks = en->Nrks();
    FVrks = en->Vrks();
    Fdnom = en->dnom();
    FPhiMsq = PhiFromGamma(en->GammaMsV());
    // Only the mechanical EN 1992-4 anchors are asked for this flag; for any other EN 1992-4
    // source the cast gives null and the flag becomes false.
    const auto* mechanical = dynamic_cast<const TDuebel_EN1992_4Mechanical*>(en);
    FErhoehtesDfZulaessig = mechanical != nullptr && mechanical->ErhoehtesDfZulaessig();
    // The TR 029 data has no k1 or hefMax, so only this branch sets the two fields.
    Fk1 = en->k1();
    Fhefmax = en->hefMax();
    FBohrverfahren_Reinigungstyp = en->Bohrverfahren_Reinigungstyp();
  }
}

}  // namespace model
