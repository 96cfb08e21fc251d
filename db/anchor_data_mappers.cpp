/*
 * Builds the unit-system condition for reading ACI 318 anchor data and copies a result row into a
 * data set. The mapper template's GetWhereClause appends the filter. For a row, the anchor kind's
 * FillItem first calls the template's FillItem, which sets the ID and runs FillBaseAnchorData, and
 * then adds the columns of its own table. Numbers pass through unconverted, so the unit system
 * picked by the filter decides how they must be read.
 */
#include "db/anchor_data_mappers.h"

#include "db/temperaturbereich_mappers.h"

namespace db {

using namespace model;

// The equality with the base row is needed because the mapper joins the two tables on Duebel_ID
// alone. Take an anchor with a metric and an imperial row in both tables: the first condition
// keeps the metric row of the kind's table, but the join still pairs it with both base rows. The
// second condition drops the mixed pair and leaves one row.
std::string AnchorDataUnitSystemFilter(const std::string& aDBTableName, TUnitSystem aUnitSystem, TDBParams& aParams) {
  // The name contains a hyphen, so it must stay in double quotes in the SQL text; bare, it would
  // be read as a subtraction.
  const std::string column = aDBTableName + "-UnitSystem_UnitSystemID";
  // A data set is read only when its own row and its base row are of that unit system.
  return std::string(" ")
      .append(UnitSystemCondition(aDBTableName, column, aUnitSystem, aParams))
      .append(" AND ")
      .append(aDBTableName)
      .append(".\"")
      .append(column)
      .append("\"=BaseAnchorData.\"BaseAnchorData-UnitSystem_UnitSystemID\"");
}

void FillBaseAnchorData(TCustomAnchorData_ACI318& aItem, TLiteQuery& aQuery) {
  auto flt = [&aQuery](const char* aColumn) { return aQuery.FieldByName(aColumn).AsFloat(); };
  auto text = [&aQuery](const char* aColumn) { return aQuery.FieldByName(aColumn).AsString(); };
  // The texts are formulas of the data set; they stay as written. Numbers are taken in the data
  // set's own unit system, unconverted, as the ACI 318 library takes them: metric mm, mm², kN,
  // N/mm²; imperial in, in², lbf, psi (N_sa and V_sa are forces, f_c_min to f_ut stresses).
  aItem.Setd(flt("BaseAnchorData-d"));
  aItem.Setd_bit(flt("BaseAnchorData-d_bit"));
  aItem.Setc_min(text("BaseAnchorData-c_min_text"));
  aItem.Sets_min(text("BaseAnchorData-s_min_text"));
  aItem.SetN_sa(flt("BaseAnchorData-N_sa"));
  aItem.Setk_uncr(flt("BaseAnchorData-k_uncr"));
  aItem.Setk_cr(flt("BaseAnchorData-k_cr"));
  aItem.SetV_sa(flt("BaseAnchorData-V_sa"));
  aItem.Setf_c_min(flt("BaseAnchorData-f_c_min"));
  aItem.Setf_c_max(flt("BaseAnchorData-f_c_max"));
  // h_min and k_cp are formula texts too, although their column names lack the _text ending of the
  // columns above.
  aItem.Seth_min(text("BaseAnchorData-h_min"));
  aItem.Setk_cp(text("BaseAnchorData-k_cp"));
  aItem.SetKerndurchmesser(flt("BaseAnchorData-Kerndurchmesser"));
  aItem.SetdfVorsteck(flt("BaseAnchorData-dfVorsteck"));
  aItem.SetdfDurchsteck(flt("BaseAnchorData-dfDurchsteck"));
  // From here on the columns are optional: FindField gives nullptr for one the result does not
  // have, the setter is then not called, and the item keeps the value it already had.
  if (TLiteField* f = aQuery.FindField("BaseAnchorData-f_y")) aItem.Setfy(f->AsFloat());
  if (TLiteField* f = aQuery.FindField("BaseAnchorData-f_ut")) aItem.Setfut(f->AsFloat());
  if (TLiteField* f = aQuery.FindField("BaseAnchorData-c_min2_text")) aItem.Setc_min2(f->AsString());
  if (TLiteField* f = aQuery.FindField("BaseAnchorData-s_min2_text")) aItem.Sets_min2(f->AsString());
  if (TLiteField* f = aQuery.FindField("BaseAnchorData-DiameterName")) aItem.SetDiameterName(f->AsString());
  if (TLiteField* f = aQuery.FindField("Ase")) aItem.SetAse(f->AsFloat());
}

// The base call comes first and supplies the key, which is returned unchanged; only the two
// embedment limits are added here.
std::int32_t TAdhesiveAnchorDataMapper::FillItem(TAnchorData_ACI318_Adhesive& aItem, TLiteQuery& aQuery) {
  const std::int32_t key = TBaseAnchorDataMapper::FillItem(aItem, aQuery);
  aItem.Seth_ef_min(aQuery.FieldByName("AdhesiveAnchorData-h_ef_min").AsFloat());
  aItem.Seth_ef_max(aQuery.FieldByName("AdhesiveAnchorData-h_ef_max").AsFloat());
  return key;
}

std::int32_t TMechanicalAnchorDataMapper::FillItem(TAnchorData_ACI318_Mechanical& aItem, TLiteQuery& aQuery) {
  const std::int32_t key = TBaseAnchorDataMapper::FillItem(aItem, aQuery);
  auto flt = [&aQuery](const char* aColumn) { return aQuery.FieldByName(aColumn).AsFloat(); };
  // Lengths in mm or in, T_inst in Nm or ft-lbf, the pull-out and seismic strengths in kN or lbf.
  aItem.Seth_0(flt("MechanicalAnchorData-h_0"));
  aItem.SetT_inst(flt("MechanicalAnchorData-T_inst"));
  aItem.Seth_ef(flt("MechanicalAnchorData-h_ef"));
  aItem.Seth_ef_inst(flt("MechanicalAnchorData-h_ef_inst"));
  aItem.Seth_nom(flt("MechanicalAnchorData-h_nom"));
  aItem.Setc_cr(flt("MechanicalAnchorData-c_cr"));
  aItem.SetN_p_uncr(flt("MechanicalAnchorData-N_p_uncr"));
  aItem.SetN_p_cr(flt("MechanicalAnchorData-N_p_cr"));
  aItem.SetN_eq(flt("MechanicalAnchorData-N_eq"));
  aItem.SetV_eq(flt("MechanicalAnchorData-V_eq"));
  // The pull-out factors per concrete strength, 2500 to 8500 psi, as written.
  using TSetter = void (TAnchorData_ACI318_Mechanical::*)(const std::string&);
  // Pairs a column with the setter that takes it, so a further concrete strength needs one more
  // row here and no new reading code.
  struct TFactor {
    const char* FColumn;
    TSetter FSet;
  };
  static const TFactor kFactors[] = {
      {"MechanicalAnchorData-fConcreteFactor_2500", &TAnchorData_ACI318_Mechanical::SetConcreteFactor_2500},
      {"MechanicalAnchorData-fConcreteFactor_3000", &TAnchorData_ACI318_Mechanical::SetConcreteFactor_3000},
      {"MechanicalAnchorData-fConcreteFactor_3500", &TAnchorData_ACI318_Mechanical::SetConcreteFactor_3500},
      {"MechanicalAnchorData-fConcreteFactor_4000", &TAnchorData_ACI318_Mechanical::SetConcreteFactor_4000},
      {"MechanicalAnchorData-fConcreteFactor_4500", &TAnchorData_ACI318_Mechanical::SetConcreteFactor_4500},
      {"MechanicalAnchorData-fConcreteFactor_5000", &TAnchorData_ACI318_Mechanical::SetConcreteFactor_5000},
      {"MechanicalAnchorData-fConcreteFactor_5500", &TAnchorData_ACI318_Mechanical::SetConcreteFactor_5500},
      {"MechanicalAnchorData-fConcreteFactor_6000", &TAnchorData_ACI318_Mechanical::SetConcreteFactor_6000},
      {"MechanicalAnchorData-fConcreteFactor_6500", &TAnchorData_ACI318_Mechanical::SetConcreteFactor_6500},
      {"MechanicalAnchorData-fConcreteFactor_7000", &TAnchorData_ACI318_Mechanical::SetConcreteFactor_7000},
      {"MechanicalAnchorData-fConcreteFactor_7500", &TAnchorData_ACI318_Mechanical::SetConcreteFactor_7500},
      {"MechanicalAnchorData-fConcreteFactor_8000", &TAnchorData_ACI318_Mechanical::SetConcreteFactor_8000},
      {"MechanicalAnchorData-fConcreteFactor_8500", &TAnchorData_ACI318_Mechanical::SetConcreteFactor_8500},
  };
  // Calls each setter through its member pointer: the first row reads the fConcreteFactor_2500
  // column as text and hands it to SetConcreteFactor_2500. FieldByName is used, so all 13 columns
  // belong to the expected result.
  for (const auto& factor : kFactors) (aItem.*factor.FSet)(aQuery.FieldByName(factor.FColumn).AsString());
  return key;
}

}  // namespace db
