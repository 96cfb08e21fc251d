/*
 * Supplies a case's material defaults and the concrete and steel values derived from them. The
 * strength class is looked up in small constant tables, each with a fallback value for classes it
 * doesn't list. The elastic modulus of the concrete also depends on the design method of the
 * host's current position: ACI 318 uses a formula on the ACI strength, other methods use the
 * table. The unit system decides between N/mm² and psi where a conversion is made.
 */
#include "app/project/material.h"

#include <cmath>
#include <utility>

#include "app/anchor_utils.h"
#include "app/project/anchor_model_host.h"
#include "app/project/anchor_position.h"

namespace app {

using model::TMemberStrengthClassType;
using model::TUnitSystem;

namespace {

using TClassValue = std::pair<TMemberStrengthClassType, double>;
using enum TMemberStrengthClassType;

// Classes not listed take the table's default.
constexpr TClassValue kFck[] = {
    {C12_15, 12}, {LC12_13, 12}, {C16_20, 16}, {LC16_18, 16}, {C25_30, 25}, {LC25_28, 25}, {C30_37, 30},
    {LC30_33, 30}, {C35_45, 35}, {LC35_38, 35}, {C40_50, 40}, {LC40_44, 40}, {C45_55, 45}, {LC45_50, 45},
    {C50_60, 50}, {LC50_55, 50}, {C55_67, 55}, {LC55_60, 55}, {C60_75, 60}, {LC60_66, 60}, {C70_85, 70},
    {LC70_77, 70}, {C80_95, 80}, {LC80_88, 80}, {C90_105, 90}};
// C20_25 and LC20_22 are left out of the table and get their 20 from here.
constexpr double kFckDefault = 20;

constexpr TClassValue kFckCube[] = {
    {C12_15, 15},  {C16_20, 20},  {C25_30, 30},  {C30_37, 37},  {C35_45, 45},  {C40_50, 50},
    {LC45_50, 50}, {C45_55, 55},  {LC50_55, 55}, {C50_60, 60},  {LC55_60, 60}, {C55_67, 67},
    {C60_75, 75},  {C70_85, 85},  {C80_95, 95},  {C90_105, 105}, {LC12_13, 13}, {LC16_18, 18},
    {LC20_22, 22}, {LC25_28, 28}, {LC30_33, 33}, {LC35_38, 38}, {LC40_44, 44}, {LC60_66, 66},
    {LC70_77, 77}, {LC80_88, 88}};
// C20_25 is not listed and gets its 25 from here, while LC20_22 has its own entry.
constexpr double kFckCubeDefault = 25;

constexpr TClassValue kEcm[] = {{C12_15, 27000}, {C16_20, 29000}, {C20_25, 30000}, {C25_30, 31000},
                                {C35_45, 34000}, {C40_50, 35000}, {C45_55, 36000}, {C50_60, 37000},
                                {C55_67, 38000}, {C60_75, 39000}, {C70_85, 41000}, {C80_95, 42000},
                                {C90_105, 44000}};
// C30_37 is not listed and gets its 33000 from here.
constexpr double kEcmDefault = 33000;

template <std::size_t N>
double Lookup(const TClassValue (&aTable)[N], TMemberStrengthClassType aClass, double aDefault) {
  // The scan takes the first match, so a class must not appear twice with different values.
  for (const auto& [strengthClass, value] : aTable)
    if (strengthClass == aClass) return value;
  return aDefault;
}

// Without a host or a current position the answer is false, and GetEcm then uses the table.
bool CurrentCaseIsACI318() {
  const IAnchorModelHost* host = GetAnchorModelHost();
  const TAnchorPosition* position = host ? host->GetCurrentPosition() : nullptr;
  return position && position->DesignMethod() == model::TVerfahrenSelect::veACI318;
}

double PsiToNmm2(double aValue) {
  return core::TStressValue(aValue, core::TStressUnit::su_psi).GetValueIn(core::TStressUnit::su_N_mm2);
}

}  // namespace

// The strengths are set for both standards, since the design method decides later which one is
// read.
void TMaterial::Init() {
  FACI_CompressiveStrength = model::TACI_ConcreteCompressiveStrength::ccs2500;
  FEC_CompressiveStrength = C20_25;
  FIsCracked = false;
  FIsReinforcementTension = false;
  FIsReinforcementShear = false;
  FIsReinforcementShearStirrups = false;
  FIsReinforcementSplitting = false;
  FMaxShortTermTemperature.SetValueAndUnit(43, core::TTemperatureUnit::tu_GradCelsius);
  FMaxLongTermTermparature.SetValueAndUnit(20, core::TTemperatureUnit::tu_GradCelsius);
  FACI_Inspection = model::TACI_Inspection::inPeriodic;
  FACI_ConcreteCondition = model::TACI_ConcreteCondition::ccDry;
  FInstallDirection = model::TAnchorInstallDirection::aid_Down;
  FConcreteReinforcement = model::TFlaechenbewehrungType::fbtNormal;
  FEdgeReinforcement = model::TRandbewehrungType::rbtNone;
  FDoNotEvaluateConcreteTension = false;
  FDoNotEvaluateConcreteShear = false;
}

double TMaterial::GetEcm() const {
  if (!CurrentCaseIsACI318()) return Lookup(kEcm, FEC_CompressiveStrength, kEcmDefault);
  // At 2500 psi the root is 50, which gives 2850000 psi or about 19650 N/mm².
  const double ecmPsi = 57000.0 * std::sqrt(TAnchorUtils::GetCompressiveStrengthPsiValue(FACI_CompressiveStrength));
  return UnitSystem() == TUnitSystem::usMetric ? PsiToNmm2(ecmPsi) : ecmPsi;
}

double TMaterial::GetEs() const {
  // In psi this comes to about 30.46 million.
  constexpr double kEsNmm2 = 210000.0;
  if (UnitSystem() == TUnitSystem::usMetric) return kEsNmm2;
  return core::TStressValue(kEsNmm2, core::TStressUnit::su_N_mm2).GetValueIn(core::TStressUnit::su_psi);
}

double TMaterial::Getfck() const { return Lookup(kFck, FEC_CompressiveStrength, kFckDefault); }

double TMaterial::Getfck_cube() const { return Lookup(kFckCube, FEC_CompressiveStrength, kFckCubeDefault); }

}  // namespace app
