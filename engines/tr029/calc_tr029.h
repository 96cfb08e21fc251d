#pragma once
// The TR 029 / EN 1992-4 calculation (unit CalcTR029class): for every ultimate-limit-state load
// combination, the verification steps of its load type at the embedment depth that applies
// (optimised in 1 mm steps up to GetHefMax, fixed, or the user's), then the displacement
// checks when asked.
//
// Each pass works on three subsets of the load case's default force set: A, the anchors with
// an axial force; B, those in tension; C, those carrying shear. Fire, dynamic and accidental
// combinations have no steps here: their lists stay empty and the result says that they were
// not verified, so that they never read as passed. A step this build does not have is never
// taken as passed either: the result names it with an error.

#include "calc/nachweis_kind.h"
#include "engines/tr029/custom_calc_beton_ec.h"
#include "model/enums/duebel_types.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace model {
class TDuebel_TR029;
}
namespace calc {
class TCalcParameterTR029;
class TCustomNachweisBeton;
class TCustomNachweisBetonausbruch;
class TCustomNachweisHerausziehenBetonausbruch;
class TCustomNachweisSpalten;
class TCustomNachweisPryoutQTR029;
class TCustomNachweisPryoutQTR029Group;
class TNachweisBetonausbruchTR029;
class TNachweisStahlVersagenSeismicTR029;
class TNachweisHerausziehenBetonausbruchSeismicTR029;
struct TNachweisClassInfo;
}

namespace engines::tr029 {

class TCalcTR029 : public TCustomCalcBetonEC {
 public:
  /// Runs the driver; true when the result holds a load combination.
  bool Calc(const calc::TCustomCalcParameter& aCalcParameter, calc::TDuebelResult& aDuebelResult) override;

  model::TDuebel_TR029* Duebel() const;

  void CalcKurzzeitVerschiebungen(calc::TSchnittkraefte& aSchnittkraefte) override;
  void CalcLangzeitVerschiebungen(calc::TSchnittkraefte& aSchnittkraefte) override;
  void EntferneNichtMassgebende(calc::TNachweisList& aList) override;
  /// The product's dnom; its metric diameter when it gives none.
  double GetDnom() const override;
  /// V0Rk,c = k1 · dnom^α · lf^β · √fck,cube · c1^1.5 with α = 0.1 (lf / c1)^0.5 and
  /// β = 0.1 (dnom / c1)^0.2, where the influence length lf = min(hef, 8 dnom) (TR 029 limits
  /// it; the uncapped hef would overstate deep anchors).
  void CalcVRkc0(calc::TCustomNachweisBetonkantenbruch& v, double aK1, double aC1) override;

  // --- virtual operations, in slot order (GetVRks0Seis comes first, with the product values) ---

  /// The largest embedment depth of the optimisation (mm): the member thickness rounded, less
  /// 1 mm while the product's minimum thickness at that depth exceeds the member, never below
  /// the product's hef, and at most its hefmax.
  virtual int GetHefMax();

  virtual void CalcHerausziehenBetonausbruch(calc::TSchnittkraefte& aSchnittkraefte);
  virtual void CalcBetonausbruch(calc::TSchnittkraefte& aSchnittkraefte);
  virtual void CalcSpalten(calc::TSchnittkraefte& aSchnittkraefte);
  virtual void CalcHerausziehenBetonausbruchGerissen(calc::TSchnittkraefte& aSchnittkraefte);
  virtual void CalcBetonausbruchGerissen(calc::TSchnittkraefte& aSchnittkraefte);
  virtual void CalcPryoutGruppe(calc::TSchnittkraefte& aSchnittkraefte);
  /// Over the edge sets of the whole force list.
  virtual void CalcBetonkantenbruch(calc::TSchnittkraftList& aSchnittkraftList);

  virtual void CalcHerausziehenBetonausbruchSeismic(calc::TSchnittkraefte& aSchnittkraefte);
  virtual void CalcBetonausbruchSeismic(calc::TSchnittkraefte& aSchnittkraefte);
  virtual void CalcSpaltenSeismic(calc::TSchnittkraefte& aSchnittkraefte);
  virtual void CalcHerausziehenBetonausbruchSeismicGerissen(calc::TSchnittkraefte& aSchnittkraefte);
  virtual void CalcBetonausbruchSeismicGerissen(calc::TSchnittkraefte& aSchnittkraefte);
  virtual void CalcPryoutGruppeSeismic(calc::TSchnittkraefte& aSchnittkraefte);
  virtual void CalcBetonkantenbruchSeismic(calc::TSchnittkraftList& aSchnittkraftList);

  // --- steps that no variant replaces ---

  void CalcStahlversagen(calc::TSchnittkraefte& aSchnittkraefte);
  void CalcStahlversagenV(calc::TSchnittkraefte& aSchnittkraefte);
  void CalcStahlversagenVH(calc::TSchnittkraefte& aSchnittkraefte);
  void CalcPryoutDuebel(calc::TSchnittkraefte& aSchnittkraefte);
  void CalcInteraktion();
  void CalcStahlVersagenSeismic(calc::TSchnittkraefte& aSchnittkraefte);
  void CalcStahlVersagenVSeismic(calc::TSchnittkraefte& aSchnittkraefte);
  void CalcPryoutDuebelSeismic(calc::TSchnittkraefte& aSchnittkraefte);
  void CalcInteraktionSeismic();

  /// The product's minimum member thickness at the embedment depth aHef (its formula).
  double CalcHminFormel(double aHef) const;

  // --- product values: partial factors (0: the product gives none for this installation) ---

  virtual double GetGammaMsN();
  virtual double GetGammaMsV();
  virtual double GetGammaMsVM();
  double GetGammaMc() const;
  double GetGammaMp() const;
  double GetGammaMsp() const;
  double GetGammaMcV() const;
  double GetGammaMcp() const;
  virtual double GetNRks() const;
  virtual double GetVRks() const;
  /// MRk,s0 in kNm.
  virtual double GetMRks0() const;
  /// The stress diameter: the core diameter for reinforcing bars or without a flank diameter,
  /// else the mean of core and flank diameter.
  double GetStressDiameter() const;
  /// The anchor itself when it is approved for that concrete condition, else its partner when
  /// that one is, else none.
  const model::TDuebel_TR029* GetDuebelByBetontyp(model::TBetonType aBetonType) const;
  /// scr,sp and ccr,sp from the product's formulas at the current depth.
  void GetCcrSpScrSp(double& aScrSp, double& aCcrSp) const;
  double GetPsiC() const;

  // --- product values under seismic actions (0: the product gives none) ---

  /// αgap and αseis of the product's seismic record for a seismic verification kind: αgap
  /// with or without annular gap, αseis of one anchor or of a group.
  double GetAlphaGap(calc::TNachweisKind aKind) const;
  double GetAlphaSeis(calc::TNachweisKind aKind) const;
  /// VRk,s,0,seis of the category; without one 0.8 (C2) or 0.7 (C1) times VRk,s.
  virtual double GetVRks0Seis(bool aC2) const;
  /// δN,seis and δV,seis (DLS) of the C2 temperature range for the short-term temperature;
  /// 0 in C1 or without such a range.
  double GetDeltaNSeis() const;
  double GetDeltaVSeis() const;
  /// τRk,0,seis of the category's temperature range for the short-term temperature.
  double GetTauRk0Seis() const;
  /// The installation factor γ2 in tension, by drilling kind and cleaning type.
  double GetGamma2N() const;
  bool IsC2() const;

  // --- resistance models ---

  void CalcGeometrieBetonausbruch(calc::TCustomNachweisBetonausbruch& v, const calc::TSchnittkraefte& aSet);
  double CalcNRkc(const calc::TSchnittkraefte& aSet, calc::TCustomNachweisBeton& v, double aCcr, double aScr);
  void CalcTauRk(calc::TCustomNachweisHerausziehenBetonausbruch& v);
  /// N_Rk,p of the set; with aShearEccentricity ψec,Np comes from the shear's line of action
  /// instead of the tension's (pry-out of a group).
  void CalcNRkp(calc::TCustomNachweisHerausziehenBetonausbruch& v, const calc::TSchnittkraefte& aSet,
                bool aShearEccentricity = false);
  void CalcPsiGNp(const calc::TSchnittkraefte& aSet, calc::TCustomNachweisHerausziehenBetonausbruch& v);
  double GetPsiHSp(const calc::TCustomNachweisSpalten& v) const;
  bool SpaltenNichtErforderlich(const calc::TSchnittkraefte& aSchnittkraefte, double aCcrSp) override;
  void CalcPryoutGruppeWiderstand(calc::TCustomNachweisPryoutQTR029& v, const calc::TSchnittkraefte& aSet);
  void CalcPryoutDuebelWiderstand(const calc::TSchnittkraft& aAnchor, calc::TCustomNachweisPryoutQTR029& v,
                                  const calc::TSchnittkraefte& aSet);

  bool FesteEinschraubtiefe() const { return FFesteEinschraubtiefe; }
  /// The steps this build lacks that the calculation reached, in the order met.
  const std::vector<std::string>& MissingSteps() const { return FMissingSteps; }

 protected:
  /// Every ultimate-limit-state combination not yet calculated at the current depth;
  /// aHefs holds the depth each was last calculated at (-1: never).
  void CalcLastfaelle(std::vector<double>& aHefs);
  /// The first such combination; -1 when none is left.
  int NextTragfaehigkeitKombination(const std::vector<double>& aHefs) const;
  /// One combination, with the depth loop when the depth is optimised.
  void CalcLastfall(calc::TSchnittkraftList& aSchnittkraftList, model::TLoadType aLoadType);
  /// One pass of the steps of that load type at the current depth.
  void CalcNachweise(calc::TSchnittkraftList& aSchnittkraftList, model::TLoadType aLoadType);

  /// γMs in tension and in shear from the steel strengths; 0 without strengths.
  static double GammaMsNAusStahl(double fyk, double fuk);
  static double GammaMsVAusStahl(double fyk, double fuk);
  /// A copy of the governing (largest utilisation) verification of aLocal added to aTarget.
  static calc::TCustomNachweis* AddGoverning(calc::TNachweisList& aLocal, calc::TNachweisList& aTarget);
  /// The largest depth whose minimum thickness fits the member, at most aCap.
  int HefMaxBis(int aCap) const;
  /// Notes that the calculation reached a step this build does not have.
  void StepNotAvailable(std::string_view aStep);

  const calc::TCalcParameterTR029& ParameterTR029() const;

  bool FFesteEinschraubtiefe = true;  // hef is not optimised

 private:
  void ClearCurrentLists();
  std::vector<std::string> FMissingSteps;
  std::vector<std::string> FNotPossible;  // the plausibility texts of missing product values

 protected:
  void CalcGebrauchstauglichkeit();
  void MarkNotVerified(const calc::TLastKombination& aKombination);
  /// A steel partial factor: the stored one, else from fyk and fuk; 0 flags the error.
  double SteelFactor(double aStored, double (*aFromSteel)(double fyk, double fuk));
  /// A verification that cannot be calculated (a partial factor or resistance the product
  /// lacks, a lever arm of 0): negative utilisation, and the result names the reason once.
  void NotPossible(calc::TCustomNachweis& v, const std::string& aReason);
  /// Capacity and utilisation from load, resistance and partial factor; not possible when the
  /// resistance or the factor is 0.
  void Utilisation(calc::TCustomNachweis& v, double aLoad, double aResistance, double aGamma,
                   const std::string& aResistanceName, const std::string& aGammaName);
  /// What a seismic step does to the characteristic resistance of its static counterpart
  /// (empty: nothing); it fills the verification's seismic fields.
  using TReduce = std::function<double(calc::TCustomNachweis& v, double aResistance)>;
  /// The seismic treatment of edge failure.
  TReduce SeismicKantenbruch();

  /// The static steps with the seismic reduction of their seismic twins.
  void CalcBetonausbruchOn(calc::TCustomNachweisBetonausbruch& v, const calc::TSchnittkraefte& aSet,
                           const TReduce& aReduce = {});
  void CalcHerausziehenOn(calc::TCustomNachweisHerausziehenBetonausbruch& v, const calc::TSchnittkraefte& aSet,
                          bool aMassgebende, const TReduce& aReduce = {});
  void CalcSpaltenOn(std::unique_ptr<calc::TCustomNachweisSpalten> aV, calc::TSchnittkraefte& aSet,
                     const TReduce& aReduce = {});
  /// The splitting verification alone (static or seismic), without the cracked alternative.
  void CalcSpaltenOhneAlternative(calc::TSchnittkraefte& aSet, bool aSeismic);
  /// After a splitting verification that fails in uncracked concrete with splitting
  /// reinforcement and cracked partner data: the cracked cone and pull-out on aSet.
  void CalcGerisseneAlternative(const calc::TCustomNachweis& aSpalten, calc::TSchnittkraefte& aSet);
  void CalcPryoutGruppeOn(std::unique_ptr<calc::TCustomNachweisPryoutQTR029Group> aV, const calc::TSchnittkraefte& aSet,
                          const TReduce& aReduce = {});
  void CalcPryoutDuebelOn(const calc::TNachweisClassInfo& aClass, const calc::TSchnittkraefte& aSet,
                          const TReduce& aReduce = {});
  void CalcBetonkantenbruchOn(const calc::TNachweisClassInfo& aClass, calc::TSchnittkraftList& aSchnittkraftList,
                              const TReduce& aReduce = {});
  /// The common seismic treatment: αgap · αseis of the kind and, in C2, δreq / δseis on aR.
  template <class V>
  double SeismicReduction(V& v, calc::TNachweisKind aKind, double aR, double aOwnFactor = 1.0);
  template <class V>
  TReduce Seismic(calc::TNachweisKind aKind);
  /// Seismic pull-out with the seismic record of aProduct (own factors or seismic bond).
  void CalcHerausziehenSeismicOn(std::unique_ptr<calc::TNachweisHerausziehenBetonausbruchSeismicTR029> aV,
                                 const calc::TSchnittkraefte& aSet, const model::TDuebel_TR029* aProduct);
  /// The cap of seismic steel in tension by the concrete resistances (design for ductility).
  double DuctilityCap(calc::TNachweisStahlVersagenSeismicTR029& v, const calc::TSchnittkraefte& aSet, double aR);
  /// The two partial verifications of pry-out, the cone one with its geometry, k1, fck,cube,
  /// N0Rk,c and A0c,N.
  calc::TNachweisBetonausbruchTR029& PryoutParts(calc::TCustomNachweisPryoutQTR029& v, const calc::TSchnittkraefte& aSet);
  /// Cone geometry (hef', scr,N, ccr,N, narrow member) at the current depth.
  void ConeGeometry(calc::TCustomNachweisBetonausbruch& v, const calc::TSchnittkraefte& aSet) const;
};

}  // namespace engines::tr029
