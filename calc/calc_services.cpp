// The program's conversion and local checks as a calculation run uses them.

#include "app/project/anchor_position.h"
#include "calc/anchor_result_converter.h"
#include "calc/calc_parameter_aci318.h"
#include "calc/calc_parameter_forces.h"
#include "calc/calc_parameter_tr029.h"
#include "calc/calc_thread.h"
#include "calc/local_checks_aci318.h"
#include "calc/local_checks_eu.h"
#include "calc/nachweise_ec.h"

namespace calc {

namespace {

// What the checks read of an anchor result.
TLocalCheckCandidate CandidateOf(TDuebelResult& aResult) {
  TLocalCheckCandidate c;
  c.FCustomDuebel = aResult.CustomDuebel();
  c.FCalcAnchor = aResult.CalcAnchor();
  c.FPlausibilityList = aResult.PlausibilityList();
  c.fHefNutzerdefiniert = aResult.HefNutzerdefiniert();
  c.FHefOptimiert = aResult.HefOptimiert();
  c.FSelectedAnchorArticleID = aResult.SelectedAnchorArticleID();
  // The list must exist, even if it is empty, because it is dereferenced without a test.
  const TLastKombinationList& combinations = *aResult.LastKombinationen();
  c.FHasLoadCombinations = !combinations.IsEmpty();
  c.FHasShear = combinations.HasShear();
  // The shear flag above is asked of the whole list, but the edge proofs and forces below come
  // from the governing combination alone. Without one, both lists stay empty.
  if (const TLastKombination* governing = combinations.GetLastKombinationMaxEta()) {
    if (const TLastfallResult* loadCase = governing->LastfallResult(); loadCase && loadCase->FBetonkantenNachweise) {
      // Proofs of another kind are skipped: three proofs with two concrete edge failures among
      // them give two entries.
      for (const TCustomNachweis* n : *loadCase->FBetonkantenNachweise)
        if (const auto* edge = NachweisAs<TCustomNachweisBetonkantenbruch>(*n))
          c.FBetonkantenNachweise.push_back({edge->Fc1, edge->Fhef, edge->Fdnom});
    }
    // Runs over every load case of the governing combination, not just the one used above. A load
    // case without default forces adds nothing, so an index into FNsdg need not match the load
    // case index: four cases, one without forces, give three entries.
    for (const TLastfallResult* loadCase : *governing->FLastfallResultList)
      if (const TSchnittkraefte* forces = loadCase->SchnittkraefteDefault()) c.FNsdg.push_back(forces->Nsdg());
  }
  return c;
}

// The local checks of one design method, run in the run's length unit.
template <class TChecks>
class TMethodChecks : public ICalcLocalChecks {
 public:
  // The checks receive the parameter by address here and no later call passes it again, so treat
  // it as having to outlive this object.
  TMethodChecks(const TCustomCalcParameter& aParameter, core::TLengthUnit aLengthUnit)
      : FChecks(&aParameter), FLengthUnit(aLengthUnit) {}

  void CheckBeforeCalc(TDuebelResult& aResult) override {
    // The scope must be a named local: a temporary would end with this statement, before the
    // checks run.
    TCheckLengthUnitScope units(FLengthUnit);
    // Built anew for each check, since the result changes between the phases of a run.
    TLocalCheckCandidate candidate = CandidateOf(aResult);
    FChecks.CheckBeforCalc(candidate);
  }
  void CheckAfterCalcForces(TDuebelResult& aResult) override {
    TCheckLengthUnitScope units(FLengthUnit);
    // Needs only the plausibility list, so this step is the same for every design method and
    // builds no candidate.
    TCustomLocalPlausibilities::DoCheckAfterCalcForces(*aResult.PlausibilityList());
  }
  void CheckAfterCalc(TDuebelResult& aResult) override {
    TCheckLengthUnitScope units(FLengthUnit);
    TLocalCheckCandidate candidate = CandidateOf(aResult);
    // The article follows the depth, which the design library has only now settled (it
    // optimises a variable one); the result keeps it, and the checks below read it.
    FChecks.SelectAnchorArticle(candidate);
    // The selection changes only the candidate, so the article has to be written back by hand. The
    // same candidate then goes on to the checks with the new article already in it.
    aResult.SetSelectedAnchorArticleID(candidate.FSelectedAnchorArticleID);
    FChecks.CheckAfterCalc(candidate);
  }

 private:
  TChecks FChecks;
  core::TLengthUnit FLengthUnit;
};

// Has no data members: each conversion uses a converter of its own, so nothing carries over from
// one call to the next.
class TDefaultCalcServices : public ICalcServices {
 public:
  void Convert_Forces(const app::TAnchorPosition& aCase, TCalcParameterForces& aParameter) override {
    TAnchorResultConverter().Convert_Forces(aCase, &aParameter);
  }
  void Convert_TR029(const app::TAnchorPosition& aCase, TCalcParameterTR029& aParameter) override {
    TAnchorResultConverter().Convert_TR029(aCase, &aParameter);
  }
  void Convert_ACI318(const app::TAnchorPosition& aCase, TCustomCalcParameterACI318& aParameter) override {
    TAnchorResultConverter().Convert_ACI318(aCase, &aParameter);
  }
  // Chooses the checks by the dynamic type of the method parameter; the caller owns the new
  // object. The design case is not used here.
  std::unique_ptr<ICalcLocalChecks> NewChecks(const app::TAnchorPosition& aCase,
                                              const TCustomCalcParameter& aMethodParameter,
                                              const core::TUnitSettings& aUnitSettings) override {
    const core::TLengthUnit unit = aUnitSettings.LengthUnit;
    if (dynamic_cast<const TCalcParameterTR029*>(&aMethodParameter))
      return std::make_unique<TMethodChecks<TTR029LocalPlausibilities>>(aMethodParameter, unit);
    // Each ACI 318 edition has its own check class.
    if (dynamic_cast<const TCalcParameterACI318_08*>(&aMethodParameter))
      return std::make_unique<TMethodChecks<TLocalPlausibilityACI318_08>>(aMethodParameter, unit);
    if (dynamic_cast<const TCalcParameterACI318_11*>(&aMethodParameter))
      return std::make_unique<TMethodChecks<TLocalPlausibilityACI318_11>>(aMethodParameter, unit);
    if (dynamic_cast<const TCalcParameterACI318_14*>(&aMethodParameter))
      return std::make_unique<TMethodChecks<TLocalPlausibilityACI318_14>>(aMethodParameter, unit);
    // Any other parameter class, such as TCalcParameterForces, has no local checks, so callers
    // must expect null.
    return nullptr;
  }
};

}  // namespace

std::shared_ptr<ICalcServices> DefaultCalcServices() {
  // Created on the first call, once even if several threads arrive together; all callers share
  // this one instance.
  static const std::shared_ptr<ICalcServices> services = std::make_shared<TDefaultCalcServices>();
  return services;
}

}  // namespace calc
