#pragma once
// One ACI 318 design case run through the built lib/AnchorEngine.ACI318.so, and the mechanical
// and adhesive sample anchors the step tests work out by hand.

#include "calc/calc_duebel_aci318.h"
#include "calc/calc_parameter_aci318.h"
#include "calc/engine_exports.h"
#include "calc/nachweise_aci318.h"
#include "calc/result.h"
#include "engines/common/tests/test_sets.h"
#include "platform/dynamic_library.h"
#include "platform/wide_string.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace engines::aci318::test_support {

using namespace calc;
using engines::common::test_support::TAnchor;
using model::TLoadType;
using model::TUnitSystem;

inline const std::string kLibrary = SUITE_BINARY_DIR "/bin/lib/AnchorEngine.ACI318.so";

// Exact unit factors: 1 lbf = 4.4482216152605 N, 1 in = 25.4 mm.
constexpr double kKnPerLbf = 0.0044482216152605;
constexpr double kMmPerIn = 25.4;
inline const double kNmm2PerPsi = kKnPerLbf * 1000.0 / (kMmPerIn * kMmPerIn);
// k_c in SI that gives the same N_b: N[N] = 4.448 k √(f'c / 0.006895) (h / 25.4)^1.5.
inline const double kKcToSI = kKnPerLbf * 1000.0 / std::sqrt(kNmm2PerPsi) / std::pow(kMmPerIn, 1.5);

enum class TKind { Mech, Chem };

// One design case: the parameters of an edition, the anchor and a result whose combinations
// carry the anchor forces as the resulting-forces library leaves them.
struct TCase {
  std::unique_ptr<TCustomCalcParameterACI318> parameter;
  TCalcDuebelACI318_Mechanic mech;
  TCalcDuebelACI318_Adhesive chem;
  std::unique_ptr<TDuebelResult> result = std::make_unique<TDuebelResult>();
  const char* entry;
  TKind kind;

  TCase(const char* aEntry, TKind aKind, TUnitSystem aUnits) : entry(aEntry), kind(aKind) {
    const std::string e(aEntry);
    if (e.find("_08_") != std::string::npos) parameter = std::make_unique<TCalcParameterACI318_08>();
    else if (e.find("_11_") != std::string::npos) parameter = std::make_unique<TCalcParameterACI318_11>();
    else parameter = std::make_unique<TCalcParameterACI318_14>();
    parameter->FUnitSystem = aUnits;
    parameter->FGeometry->FMember->FThickness = aUnits == TUnitSystem::usMetric ? 500.0 : 20.0;
  }

  TLastKombination& Combination(const std::vector<TAnchor>& aAnchors, TLoadType aType = TLoadType::ltNormal,
                                const std::vector<double>& aSustained = {}) {
    TLastKombination& k = *result->LastKombinationen()->NewLastkombination();
    k.SetGrenzZustand(model::TGrenzZustandType::gzTragfaehigkeit);
    k.SetLoadType(aType);
    k.SetLastkombinationsnummer(result->LastKombinationen()->Count());
    std::unique_ptr<TSchnittkraefte> set = engines::common::test_support::Set(aAnchors);
    for (std::size_t i = 0; i < aSustained.size(); ++i) (*set)[static_cast<int>(i)]->FN_sus = aSustained[i];
    (*k.FLastfallResultList)[0]->FSchnittkraftList->Add(std::move(set));
    return k;
  }

  void SetStrength(double aValue, core::TStressUnit aUnit) {
    parameter->FMaterial->FCompressiveStrength.SetValueAndUnit(aValue, aUnit, true);
  }

  // Runs the entry point of the built library; the result is replaced by the one it returns.
  std::int32_t Run() {
    platform::TDynamicLibrary library;
    EXPECT_TRUE(library.Load(kLibrary, true)) << library.LastError();
    auto f = library.Function<TCalcJsonProc>(entry);
    EXPECT_NE(f, nullptr) << entry;
    if (!f) return -1;
    const std::u16string p = platform::Utf8ToUtf16(parameter->ToJson());
    const std::u16string a = platform::Utf8ToUtf16(kind == TKind::Mech ? mech.ToJson() : chem.ToJson());
    char16_t* text = platform::AllocWideString(platform::Utf8ToUtf16(result->ToJson()));
    const std::int32_t rc = f(p.c_str(), a.c_str(), &text);
    const std::string answer = platform::WideToUtf8(text);
    platform::FreeWideString(text);
    auto back = std::make_unique<TDuebelResult>();
    EXPECT_TRUE(back->FromJson(answer));
    result = std::move(back);
    return rc;
  }

  const TNachweisList& List(int aCombination = 0) const {
    return *(*(*result->LastKombinationen())[aCombination]->FLastfallResultList)[0]->FNachweise;
  }
  template <class C>
  const C& Get(int aCombination = 0) const {
    const C* v = List(aCombination).GetNachweisByClass<C>();
    EXPECT_NE(v, nullptr) << C::StaticClass().QualifiedName();
    static const C empty;
    return v ? *v : empty;
  }
  std::vector<std::string> Errors() const {
    std::vector<std::string> errors;
    for (const TDuebelPlausibilityItem* item : *result->PlausibilityList())
      if (item->Severity() == TSeverityType::Error) errors.push_back(item->Text());
    return errors;
  }
};

// The mechanical sample: Category 1, k_cr 17 (k_uncr 24), h_ef 4 in, N_sa 10000 lbf ductile,
// N_p,cr 5000 lbf with n 0.5, k_cp 2, cracked concrete of 4000 psi, no edges; in metric the same anchor
// converted exactly.
inline void MechanicalSample(TCase& c) {
  const bool metric = c.parameter->FUnitSystem == TUnitSystem::usMetric;
  const double len = metric ? kMmPerIn : 1.0, force = metric ? kKnPerLbf : 1.0;
  c.mech.Fk_cr = 17.0 * (metric ? kKcToSI : 1.0);
  c.mech.Fk_ucr = 24.0 * (metric ? kKcToSI : 1.0);
  c.mech.Fd = 0.5 * len;
  c.mech.Fh_ef = 4.0 * len;
  c.mech.FN_sa = 10000.0 * force;
  c.mech.FN_p_cr = 5000.0 * force;
  c.mech.FN_p_uncr = 7000.0 * force;
  c.mech.FN_eq = 4500.0 * force;
  c.mech.Fn_cr = 0.5;
  c.mech.Fn_uncr = 0.5;
  c.mech.Fk_cp = "2";
  c.SetStrength(4000.0, core::TStressUnit::su_psi);
}

// The adhesive sample: d_a 12 mm, tau_cr 7 and tau_uncr 12 N/mm² at 17.24 N/mm² with n 0.1,
// kappa = lambda = k_sust = 1, phi 0.65, k_cp 2, f'c 27.58 N/mm², h_ef from 100 mm; imperial converted.
inline void AdhesiveSample(TCase& c) {
  const bool metric = c.parameter->FUnitSystem == TUnitSystem::usMetric;
  const double len = metric ? 1.0 : 1.0 / kMmPerIn, stress = metric ? 1.0 : 1.0 / kNmm2PerPsi;
  c.chem.Fk_cr = 7.1 * (metric ? 1.0 : 1.0 / kKcToSI);
  c.chem.Fk_ucr = 10.0 * (metric ? 1.0 : 1.0 / kKcToSI);
  c.chem.Fd = 12.0 * len;
  c.chem.Fd_bit = 14.0 * len;
  c.chem.Fh_ef_min = 100.0 * len;
  c.chem.Fh_ef_max = 240.0 * len;
  c.chem.FN_sa = 50.0 / (metric ? 1.0 : kKnPerLbf);
  c.chem.FTau_cr = 7.0 * stress;
  c.chem.FTau_uncr = 12.0 * stress;
  c.chem.Fn_cr = 0.1;
  c.chem.Fn_uncr = 0.1;
  c.chem.Fk_sust = 1.0;
  c.chem.Fk_phi_bondstrength = 1.0;
  c.chem.FConditionPhi = 0.65;
  c.chem.FAlpha_n_seis = 0.8;
  c.chem.Fk_cp = "2";
  c.parameter->FLoads->FSustainedLoad = true;
  c.SetStrength(27.58, core::TStressUnit::su_N_mm2);
}

}  // namespace engines::aci318::test_support
