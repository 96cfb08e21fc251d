#include "model/anchors/anchor_data_aci318.h"

#include "model/anchors/custom_duebel_aci318.h"

namespace model {

void TCustomAnchorData_ACI318::Assign(const TDBObject& aSource) {
  TDBObject::Assign(aSource);
  const auto* src = dynamic_cast<const TCustomAnchorData_ACI318*>(&aSource);
  if (src == nullptr || src == this) return;
  SUITE_FIELDS_COPY(TCUSTOMANCHORDATA_ACI318_FIELDS, *this, *src)
  fKerndurchmesser = src->Kerndurchmesser();
}

double TCustomAnchorData_ACI318::Evaluate(std::string_view aFormula, double h_ef, TSymbols aSymbols) const {
  switch (aSymbols) {
    case TSymbols::hef:
      return TCustomDuebel_ACI318::EvaluateFormula(aFormula, {{"hef", h_ef}});
    case TSymbols::hef_d0:
      return TCustomDuebel_ACI318::EvaluateFormula(aFormula, {{"hef", h_ef}, {"d0", fd_bit}});
    case TSymbols::hef_d0_h0:
      break;
  }
  return TCustomDuebel_ACI318::EvaluateFormula(aFormula,
                                              {{"hef", h_ef}, {"d0", fd_bit}, {"h0", GetDrillHoleDepth(h_ef)}});
}

namespace {

// The larger / smaller of the two values; on a tie the second.
double Larger(double aFirst, double aSecond) { return aSecond >= aFirst ? aSecond : aFirst; }
double Smaller(double aFirst, double aSecond) { return aSecond <= aFirst ? aSecond : aFirst; }

}  // namespace

double TCustomAnchorData_ACI318::Get_c_min(double h_ef) const {
  const double c = Evaluate(fc_min, h_ef, TSymbols::hef_d0);
  return fc_min2.empty() ? c : Larger(c, Evaluate(fc_min2, h_ef, TSymbols::hef_d0));
}

double TCustomAnchorData_ACI318::Get_c_min2(double h_ef) const {
  const double c = Evaluate(fc_min, h_ef, TSymbols::hef_d0);
  return fc_min2.empty() ? c : Smaller(c, Evaluate(fc_min2, h_ef, TSymbols::hef_d0));
}

double TCustomAnchorData_ACI318::Get_s_min(double h_ef) const {
  const double s = Evaluate(fs_min, h_ef, TSymbols::hef_d0);
  return fs_min2.empty() ? s : Smaller(s, Evaluate(fs_min2, h_ef, TSymbols::hef_d0));
}

double TCustomAnchorData_ACI318::Get_s_min2(double h_ef) const {
  const double s = Evaluate(fs_min, h_ef, TSymbols::hef_d0);
  return fs_min2.empty() ? s : Larger(s, Evaluate(fs_min2, h_ef, TSymbols::hef_d0));
}

double TCustomAnchorData_ACI318::Get_h_min(double h_ef) const { return Evaluate(fh_min, h_ef, TSymbols::hef_d0_h0); }

double TCustomAnchorData_ACI318::Get_k_cp(double h_ef) const { return Evaluate(fk_cp, h_ef, TSymbols::hef); }

void TAnchorData_ACI318_Adhesive::Assign(const TDBObject& aSource) {
  TCustomAnchorData_ACI318::Assign(aSource);
  const auto* src = dynamic_cast<const TAnchorData_ACI318_Adhesive*>(&aSource);
  if (src == nullptr || src == this) return;
  SUITE_FIELDS_COPY(TANCHORDATA_ACI318_ADHESIVE_FIELDS, *this, *src)
  fTemperatureRanges.AssignReferences(src->fTemperatureRanges);
}

void TAnchorData_ACI318_Mechanical::Assign(const TDBObject& aSource) {
  TCustomAnchorData_ACI318::Assign(aSource);
  const auto* src = dynamic_cast<const TAnchorData_ACI318_Mechanical*>(&aSource);
  if (src == nullptr || src == this) return;
  SUITE_FIELDS_COPY(TANCHORDATA_ACI318_MECHANICAL_FIELDS, *this, *src)
}

}  // namespace model
