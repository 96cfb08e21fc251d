/*
 * Supplies the strength reduction factors of an ACI 318 anchor and evaluates its two formula
 * texts. Each phi getter first reduces the load-factor set to a row through RowOf, then picks a
 * value by steel ductility, by anchor category or by supplementary reinforcement. The formula
 * getters hand the stored text and its named variables to the model class, which also sets up the
 * parser. Nothing is cached or changed here, so each call works from the current field values.
 */
#include "calc/calc_duebel_aci318.h"

#include "model/anchors/custom_duebel_aci318.h"
#include "model/formula/parse_expr.h"

namespace calc {

namespace {

using model::TACI_AnchorCategory;
using model::TAmerica_LoadFactors;

// The ACI 318 sets that carry the anchorage phi factors: 9.2 and 5.3 share the strength-design
// load combinations, Appendix C the alternative ones. CSA A23.3 has no row.
enum class TPhiRow { Strength, AppendixC, None };

TPhiRow RowOf(TAmerica_LoadFactors aLoadFactors) {
  switch (aLoadFactors) {
    case TAmerica_LoadFactors::lfACI318_Section_9_2:
    case TAmerica_LoadFactors::lfACI318_Section_5_3:
      return TPhiRow::Strength;
    case TAmerica_LoadFactors::lfACI318_Appendix_C:
      return TPhiRow::AppendixC;
    default:
      return TPhiRow::None;
  }
}

}  // namespace

void TCustomCalcDuebelACI318::SetupParser(model::TExpressionParser& aParser) { model::TCustomDuebel_ACI318::SetupParser(aParser); }

double TCustomCalcDuebelACI318::Get_h_min(double h_ef) const {
  return model::TCustomDuebel_ACI318::EvaluateFormula(Fh_min, {{"hef", h_ef}, {"d0", Fd_bit}});
}

double TCustomCalcDuebelACI318::Get_k_cp(double h_ef) const {
  // Only hef is supplied here, so unlike Fh_min this text has no d0 to refer to.
  return model::TCustomDuebel_ACI318::EvaluateFormula(Fk_cp, {{"hef", h_ef}});
}

namespace {

// Steel phi {ductile, brittle} per row (strength sets, Appendix C); none for another set.
double SteelPhi(TAmerica_LoadFactors aLoadFactors, model::TSteelDuctility aDuctility, const double (&aStrength)[2],
                const double (&aAppendixC)[2]) {
  // Any value other than sdDuctile takes the brittle column, the lower factor in both rows.
  const int column = aDuctility == model::TSteelDuctility::sdDuctile ? 0 : 1;
  switch (RowOf(aLoadFactors)) {
    case TPhiRow::Strength: return aStrength[column];
    case TPhiRow::AppendixC: return aAppendixC[column];
    case TPhiRow::None: break;
  }
  return 0.0;
}

}  // namespace

double TCustomCalcDuebelACI318::Get_phi_Steel_Tension(TAmerica_LoadFactors aLoadFactors) const {
  // A brittle steel under Appendix C, for example, gives column 1 of the second pair: 0.70.
  return SteelPhi(aLoadFactors, FSteelDuctility, {0.75, 0.65}, {0.80, 0.70});
}

double TCustomCalcDuebelACI318::Get_phi_Steel_Shear(TAmerica_LoadFactors aLoadFactors) const {
  return SteelPhi(aLoadFactors, FSteelDuctility, {0.65, 0.60}, {0.75, 0.65});
}

double TCustomCalcDuebelACI318::Get_phi_Concrete_Tension(TAmerica_LoadFactors aLoadFactors,
                                                        bool aSupplementaryReinforcement) const {
  // {without, with} supplementary reinforcement, per category; rows: strength sets, Appendix C.
  struct TPair { double Without, With; };
  // The category's numeric value is the index, so the rows must keep the enumeration's order, with
  // acCastIn last.
  static constexpr TPair kStrength[] = {{0.65, 0.75}, {0.55, 0.65}, {0.45, 0.55}, {0.70, 0.75}};
  static constexpr TPair kAppendixC[] = {{0.75, 0.85}, {0.65, 0.75}, {0.55, 0.65}, {0.75, 0.85}};
  const auto category = static_cast<unsigned>(FfAnchorCategory);
  // The unsigned cast turns a negative category into a large number, so this one comparison keeps
  // both ends of the index within the tables.
  if (category > static_cast<unsigned>(TACI_AnchorCategory::acCastIn)) return 0.0;
  const TPair* row = nullptr;
  switch (RowOf(aLoadFactors)) {
    case TPhiRow::Strength: row = kStrength; break;
    case TPhiRow::AppendixC: row = kAppendixC; break;
    case TPhiRow::None: return 0.0;
  }
  return aSupplementaryReinforcement ? row[category].With : row[category].Without;
}

double TCustomCalcDuebelACI318::Get_phi_Concrete_Shear(TAmerica_LoadFactors aLoadFactors,
                                                      bool aSupplementaryReinforcement) const {
  // The anchor category plays no part in shear, so an out-of-range one still gets a factor here,
  // while tension returns 0.
  switch (RowOf(aLoadFactors)) {
    case TPhiRow::Strength: return aSupplementaryReinforcement ? 0.75 : 0.70;
    case TPhiRow::AppendixC: return aSupplementaryReinforcement ? 0.85 : 0.75;
    case TPhiRow::None: break;
  }
  return 0.0;
}

}  // namespace calc
