#pragma once
// Calculation result (unit CalcResult).
//
// One TDuebelResult per candidate anchor: its load combinations (each with its load cases and
// one result per load case holding the internal forces and the verifications), the plausibility
// messages, the selected article data, the embedment depths and an optional job-site test
// evaluation. The calculation libraries fill it (as JSON, or the TR 029 library in place); the
// result page, the scene and the report read it through the queries below.
//
// Persisted form: TDuebelResult is the root (ToJson / FromJson), every field under its name, list
// classes as objects with "@Items" whose items carry their unit-qualified "@Type". The product
// anchor and the calculation anchor are references and are not persisted.
//
// A candidate counts as calculated only when the governing load case of its governing load
// combination holds at least one verification that was carried out. A candidate that was not
// calculated (no library ran, or it produced no verification) has no utilisation to judge: it is
// neither adequate nor overloaded, and never the best result.

#include "calc/baustellen_test_result.h"
#include "calc/calc_json.h"
#include "calc/calc_duebel.h"
#include "calc/calc_fields.h"
#include "calc/custom_nachweis.h"
#include "calc/nachweis_fields.h"
#include "calc/object_list.h"
#include "calc/persist_core_records.h"
#include "calc/plausibility.h"
#include "calc/schnittkraft.h"
#include "core/base/enums.h"
#include "core/units/custom_value.h"
#include "model/anchors/duebel_tr029.h"
#include "model/enums/duebel_types.h"
#include "persistence/rtti/declare.h"

#include <deque>
#include <memory>
#include <string>

namespace model {
class TCustomDuebel;
class TDuebelArtikel;
}  // namespace model

namespace calc {

class TCustomCalcAnchor;

/// A load component of a load case.
SUITE_ENUM(TLastfallItemType, litNone, litN, litN_sus, litVy, litVz, litMx, litMy, litMy_sus, litMz, litMz_sus)

#define TDynamicLoadDirection_FIELDS(X, X_FIELD, ...) \
  X_FIELD(, int, N, 1) \
  X_FIELD(, int, Vy, 1) \
  X_FIELD(, int, Vz, 1) \
  X_FIELD(, int, Mx, 1) \
  X_FIELD(, int, My, 1) \
  X_FIELD(, int, Mz, 1)

/// Direction of each load component of a dynamic load case (1 or -1).
struct TDynamicLoadDirection {
  CALC_FIELD_MEMBERS(TDynamicLoadDirection_FIELDS)
};

// ---------------------------------------------------------------- load cases

#define TCustomLastfalLoad_FIELDS(X, X_FIELD, ...) \
  X(F, double, N, 0.0) \
  X(F, double, N_sus, 0.0) \
  X(F, double, Vz, 0.0) \
  X(F, double, Vy, 0.0) \
  X(F, double, Mx, 0.0) \
  X(F, double, My, 0.0) \
  X(F, double, My_sus, 0.0) \
  X(F, double, Mz, 0.0) \
  X(F, double, Mz_sus, 0.0)

/// The loads of one load case: N positive in tension, the sustained parts of N, My and Mz.
class TCustomLastfalLoad {
 public:
  virtual ~TCustomLastfalLoad() = default;

  void Assign(const TCustomLastfalLoad& aSource);
  /// Any of N, N_sus, My, My_sus, Mz, Mz_sus is not zero (a compressive N counts too).
  bool HasTension() const;
  /// Any of Vy, Vz, Mx is not zero.
  bool HasShear() const;
  /// N or N_sus below zero, or any bending moment not zero.
  bool HasCompression() const;

  CALC_FIELD_MEMBERS(TCustomLastfalLoad_FIELDS)
};

#define TLastfallItem_FIELDS(X, X_FIELD, ...) \
  X(F, double, Gamma, 1.0) \
  X(F, model::TLoadKind, LoadKind, model::TLoadKind::lkNone) \
  X(F, model::TLoadType, LoadType, model::TLoadType::ltNormal) \
  X(F, double, Psi0, 1.0) \
  X(F, double, Psi2, 1.0) \
  X(F, double, Psi1, 1.0) \
  X(F, bool, HasPsi0, false) \
  X(F, bool, HasPsi1, false) \
  X(F, bool, HasPsi2, false) \
  X(F, bool, HasGamma, false) \
  X(F, int, LF, 0) \
  X(F, TDynamicLoadDirection, DynamicLoadDirection, )

/// A load case of a combination with its partial and combination factors.
class TLastfallItem : public TCustomLastfalLoad {
 public:
  void Assign(const TLastfallItem& aSource);
  /// The component times gamma and the three psi factors, whatever the Has flags say.
  double CalcLoad(TLastfallItemType atype) const;
  /// "γ_G" for permanent, "γ_Q" for variable load cases, else empty.
  std::string GammaAsString(bool aAsRTFString) const;
  /// The alias of the load kind ("F_W", ...).
  std::string LoadAliasAsFormulaStringDefault(bool aAsRTFString) const;
  /// The symbol of the load type ("S_d", "G", ...), without the case number.
  std::string LoadAliasAsValueString(bool aAsRTFString) const;

  CALC_FIELD_MEMBERS(TLastfallItem_FIELDS)
};

class TLastfallItemList : public TObjectList<TLastfallItem> {
 public:
  TLastfallItemList() : TObjectList<TLastfallItem>(true) {}
  TLastfallItem* NewItem() { return Add(std::make_unique<TLastfallItem>()); }
  void Assign(const TLastfallItemList& aSource);
  bool HasTension() const;
  bool HasShear() const;
  bool HasCompression() const;
};

// ---------------------------------------------------------------- load-case results

#define TLastfallResult_FIELDS(X, X_FIELD, ...) \
  X_FIELD(F, std::unique_ptr<TSchnittkraftList>, SchnittkraftList, ) \
  X_FIELD(F, std::unique_ptr<TNachweisList>, Nachweise, ) \
  X_FIELD(F, std::unique_ptr<TNachweisList>, BetonkantenNachweise, ) /* sorted by ascending utilisation */ \
  X(F, int, Kombinationsindex, 0)

class TLastfallResult {
 public:
  TLastfallResult();
  virtual ~TLastfallResult() = default;
  TLastfallResult(const TLastfallResult&) = delete;
  TLastfallResult& operator=(const TLastfallResult&) = delete;

  void Assign(const TLastfallResult& aSource);
  TSchnittkraefte* SchnittkraefteDefault() const;

  // Each empties aNachweisList (which must not own its items) and adds the verifications of
  // "FNachweise" of that type.
  void GetNachweiseTension(TNachweisList& aNachweisList) const;
  void GetNachweiseShear(TNachweisList& aNachweisList) const;
  void GetNachweiseInteraktion(TNachweisList& aNachweisList) const;
  void GetNachweiseVerschiebung(TNachweisList& aNachweisList) const;
  void GetNachweiseSchraegzug(TNachweisList& aNachweisList) const;
  void GetNachweiseMehrfachbefestigung(TNachweisList& aNachweisList) const;
  void GetNachweiseSandwich(TNachweisList& aNachweisList) const;
  /// The displacement verification of that period with the largest displacement; the first of
  /// equals; nullptr when none.
  TCustomNachweisVerschiebungen* GetNachweisMaxVerschiebungKurz() const;
  TCustomNachweisVerschiebungen* GetNachweisMaxVerschiebungLang() const;
  /// Some verification was carried out.
  bool HasNachweisGefuehrt() const;

  CALC_FIELD_MEMBERS(TLastfallResult_FIELDS)

 private:
  void GetNachweiseOfType(TNachweisType aType, TNachweisList& aNachweisList) const;
  TCustomNachweisVerschiebungen* GetNachweisMaxVerschiebung(TPeriodType aPeriod) const;
};

class TLastfallResultList : public TObjectList<TLastfallResult> {
 public:
  TLastfallResultList() : TObjectList<TLastfallResult>(true) {}
  void Assign(const TLastfallResultList& aSource);
  /// The result with the greatest MaxEta (tolerant); the first of equals; nullptr when empty.
  TLastfallResult* GetLastfallResultMaxEta() const;
  bool HasShearHorizontal() const;
  bool HasShearVertikal() const;
};

// ---------------------------------------------------------------- load combinations

#define TLastKombination_FIELDS(X, X_FIELD, ...) \
  X_FIELD(F, std::unique_ptr<TLastfallResultList>, LastfallResultList, ) \
  X_FIELD(F, std::unique_ptr<TLastfallItemList>, LastfallItemList, ) \
  X(F, model::TLoadType, LoadType, model::TLoadType::ltNormal) \
  X(F, model::TGrenzZustandType, GrenzZustand, model::TGrenzZustandType::gzNone) \
  X(F, int, Lastkombinationsnummer, 0) \
  X(F, bool, LastanteilKleiner20Prozent, false)

class TLastKombination {
 public:
  /// Starts with one empty load-case result, so that a library can write into it at once.
  TLastKombination();
  virtual ~TLastKombination() = default;
  TLastKombination(const TLastKombination&) = delete;
  TLastKombination& operator=(const TLastKombination&) = delete;

  /// Appends a load case; its sustained parts N_sus, My_sus and Mz_sus equal N, My and Mz.
  TLastfallItem* Init(double aN, double aVy, double aVz, double aMx, double aMy, double aMz, model::TLoadKind aLoadKind,
                      model::TLoadType aLoadType, int aLF, double agamma, bool aHasGamma, double aPsi0, bool aHasPsi0,
                      double aPsi1, bool aHasPsi1, double aPsi2, bool aHasPsi2);
  void Assign(const TLastKombination& aSource);
  double CalcLoad(TLastfallItemType atype) const;
  /// Normal, permanent or variable.
  bool IsLoadTypeNormal() const;
  /// The governing load case (GetLastfallResultMaxEta).
  TLastfallResult* LastfallResult() const;

  // "E_d = " and one term per load case, joined by " + ".
  std::string AsFormulaString(bool aAsRTFString) const;
  std::string AsFormulaStringDefault(bool aAsRTFString) const;
  std::string AsValueString(bool aAsRTFString) const;
  std::string AsValueStringDefault(bool aAsRTFString) const;

  CALC_FIELD_MEMBERS(TLastKombination_FIELDS)

 private:
  enum class TTextForm { Formula, FormulaDefault, Value, ValueDefault };
  std::string AsText(TTextForm aForm, bool aAsRTFString) const;
};

class TLastKombinationList : public TObjectList<TLastKombination> {
 public:
  explicit TLastKombinationList(bool aOwnsObjects = true) : TObjectList<TLastKombination>(aOwnsObjects) {}

  TLastKombination* NewLastkombination() { return Add(std::make_unique<TLastKombination>()); }
  void Assign(const TLastKombinationList& aSource);

  // The governing combination: the greatest MaxEta (or MaxAuslastung) of its governing load
  // case; on equal values (tolerant) a greater betaN or betaV wins. Without an argument the
  // first combination is the start; with a set or a number only those combinations compete.
  TLastKombination* GetLastKombinationMaxEta() const;
  TLastKombination* GetLastKombinationMaxAuslastung() const;
  /// Falls back to GetFirstLastKombinationByLoadType when no combination of the set competed.
  TLastKombination* GetLastKombinationMaxEta(const model::TLoadTypeSet& aLoadTypeSet) const;
  TLastKombination* GetLastKombinationMaxAuslastung(const model::TLoadTypeSet& aLoadTypeSet) const;
  TLastKombination* GetLastKombinationMaxEta(int aLFNumber) const;
  TLastKombination* GetLastKombinationMaxAuslastung(int aLFNumber) const;
  TLastKombination* GetFirstLastKombinationByLoadType(const model::TLoadTypeSet& aLoadTypeSet) const;

  /// A new list, not owning its items, of the combinations of those limit states.
  std::unique_ptr<TLastKombinationList> GetByGrenzzustand(const model::TGrenzZustandTypeSet& aGrenzzustaende) const;
  /// The last combination with that number; nullptr when none.
  TLastKombination* GetByLFNumber(int aLF) const;
  /// Of that limit state, the combination whose governing load case has the largest displacement
  /// (above 0); the first of equals; nullptr when none.
  TLastKombination* GetLastkombinationMaxVerschiebung(model::TGrenzZustandType aGrenzZustandType) const;
  /// The smallest MinEta of the governing load case; the first of equals; nullptr when empty.
  TLastKombination* GetLastKombinationMinEta() const;
  int GetMaxLastKombinationNummer() const;
  double GetMaxNsdg() const;
  double GetMaxNsdh() const;
  double GetMaxVsdg() const;
  double GetMaxVsdh() const;

  bool HasTension() const;
  bool HasShear() const;
  bool HasCompression() const;
  bool HasDynamic() const;
  bool HasShearHorizontal() const;
  bool HasShearVertikal() const;

  /// Keeps only the combinations that the governing queries name (maximum and minimum
  /// utilisation, maximum MaxAuslastung, largest short- and long-term displacement).
  void Minimize();

 private:
  enum class TMeasure { MaxEta, MaxAuslastung };
  template <class Pred>
  TLastKombination* GetMax(TMeasure aMeasure, bool aFirstIsStart, Pred aIsCandidate) const;
  template <class Get>
  double GetMaxOfDefaultForces(Get aGet) const;
};

// ---------------------------------------------------------------- anchor results

// The product anchor and the calculation anchor are the candidate's, shared by every copy of
// its result and never stored (each with its reader and writer); the anchor's id is copied through its reader, the job-site test
// evaluation by its class (AssignBaustellenTestResult).
#define TDuebelResult_FIELDS(X, X_FIELD, X_SHARED, X_BY_CLASS, ...) \
  X_SHARED(F, model::TCustomDuebel*, CustomDuebel, nullptr) \
  X_SHARED(F, TCustomCalcAnchor*, CalcAnchor, nullptr) \
  X_FIELD(F, std::unique_ptr<TLastKombinationList>, Lastkombinationen, ) \
  X_BY_CLASS(F, int, SelectedAnchorID, 0) \
  X(F, int, SelectedAnchorArticleID, 0) \
  X(F, int, SelectedSrewArticleID, 0) \
  X(F, int, SelectedKopfformID, 0) \
  X_FIELD(F, std::unique_ptr<TDuebelPlausibilityList>, PlausibilityList, ) \
  X_FIELD(F, TLengthCustomValue, HefOptimiert, ) \
  X_FIELD(f, TLengthCustomValue, HefNutzerdefiniert, ) \
  X_BY_CLASS(F, std::unique_ptr<TCustomBaustellenTestResult>, BaustellenTestResult, )

class TDuebelResult {
 public:
  TDuebelResult();
  virtual ~TDuebelResult();
  TDuebelResult(const TDuebelResult&) = delete;
  TDuebelResult& operator=(const TDuebelResult&) = delete;

  std::string ToJson() const;
  /// Fills this result from JSON text. Text that is no JSON object changes nothing and answers
  /// false; a JSON object the result cannot take raises the persistence error, and the result
  /// is left as it was.
  /// A library reading into a result it has just made says so (cjtNew): no undo then.
  bool FromJson(const std::string& aValue, TCalcJsonTarget aTargetKind = TCalcJsonTarget::cjtExisting);

  void Assign(const TDuebelResult& aSource);
  /// Replaces the own job-site test evaluation by a copy of aSource's (none when aSource has
  /// none or one of no known class).
  void AssignBaustellenTestResult(const TDuebelResult& aSource);

  TLastKombination* LastKombinationMax() const;
  /// MaxAuslastung of the governing combination's governing load case; 0 without one.
  double MaxAuslastung() const;
  /// Hole diameter in the fixture.
  double GetDf(model::TMontageArt aInstallationType) const;
  /// The user-defined embedment depth when asked, else the optimised one.
  TLengthCustomValue Gethef(bool aIsUserEinbindetiefe) const;

  /// A governing combination whose governing load case carries a verification that was
  /// carried out.
  bool IsCalculated() const;
  /// The checks refused the candidate (an error in its plausibility list) or nothing of it was
  /// calculated: it has no embedment depth, forces or utilisation to show.
  bool IsNotApplicable() const;
  /// The verdict rule (NachweisOhneVerdikt) over both verification lists of every load case:
  /// a performed verification without a verdict gets the utilisation -1 and an error naming it
  /// and the value; one the library already marked not possible (a negative utilisation) gets
  /// the error only when the result holds none yet. Both libraries apply it to their result and
  /// the program again to every result a library returns, which may be an older library's.
  void CheckVerdicts();
  /// Some performed verification of some load case has no verdict.
  bool HasNachweisNichtMoeglich() const;
  /// Calculated without error and without a verification that is not possible, so that its
  /// utilisation counts.
  bool IsValid() const;
  /// The utilisation of a valid result (MaxEta of the governing load case).
  double Utilisation() const;
  /// Valid and at most 100 % (exactly).
  bool IsAdequate() const;
  /// Valid and above 100 %.
  bool IsOverloaded() const;
  bool HasResult() const;
  /// Calculated without error, utilisation not above 100 (tolerant).
  bool IsAcceptable() const;

  int SelectedAnchorID() const;
  void SetSelectedAnchorID(int aValue) { FSelectedAnchorID = aValue; }
  TLastKombinationList* LastKombinationen() const { return FLastkombinationen.get(); }
  TDuebelPlausibilityList* PlausibilityList() const { return FPlausibilityList.get(); }
  const TLengthCustomValue& HefOptimiert() const { return FHefOptimiert; }
  void SetHefOptimiert(const TLengthCustomValue& aValue) { FHefOptimiert = aValue; }
  const TLengthCustomValue& HefNutzerdefiniert() const { return fHefNutzerdefiniert; }
  void SetHefNutzerdefiniert(const TLengthCustomValue& aValue) { fHefNutzerdefiniert = aValue; }
  TCustomBaustellenTestResult* BaustellenTestResult() const { return FBaustellenTestResult.get(); }
  void SetBaustellenTestResult(std::unique_ptr<TCustomBaustellenTestResult> aValue) {
    FBaustellenTestResult = std::move(aValue);
  }

  CALC_FIELD_MEMBERS(TDuebelResult_FIELDS)

 private:
  // A Fatal message invalidates a result as an Error does, whoever added it.
  bool HasNoError() const { return FPlausibilityList && !FPlausibilityList->HasErrorOrHigher(); }
};

class TDuebelResultList : public TObjectList<TDuebelResult> {
 public:
  explicit TDuebelResultList(bool aOwnsObjects = true) : TObjectList<TDuebelResult>(aOwnsObjects) {}

  void Assign(const TDuebelResultList& aSource);
  /// The first adequate result in list order.
  TDuebelResult* GetFirstPossibleResult() const;
  /// The adequate result with the highest utilisation; the first of equals.
  TDuebelResult* GetBestPossibleResult() const;
  /// The overloaded result with the lowest utilisation; the last of equals.
  TDuebelResult* GetBestOverloadResult() const;
  /// A new list, not owning its items, of every adequate result in list order.
  std::unique_ptr<TDuebelResultList> GetAllPossibleResults() const;
  TDuebelResult* GetByAnchorId(int aAnchorId) const;
  TDuebelResult* GetResultForDuebel(int aID) const { return GetByAnchorId(aID); }
  TDuebelResult* GetResultForDuebel(const model::TCustomDuebel* aCustomDuebel) const;
  TDuebelResult* GetResultForDuebel(const model::TCustomDuebel* aCustomDuebel,
                                    const model::TDuebelArtikel* aDuebelArtikel) const;
  bool IsResult() const { return !IsEmpty(); }
};

/// The results of one calculation run.
class TResult {
 public:
  TResult();
  TResult(const TResult&) = delete;
  TResult& operator=(const TResult&) = delete;

  void Assign(const TResult& aSource);
  TDuebelResult* NewDuebelResult() { return FDuebelResultList->Add(std::make_unique<TDuebelResult>()); }
  /// The best adequate result, else the best overloaded one, else the first; nullptr for none.
  TDuebelResult* GetCurrentDuebelResult() const;

  TDuebelResultList* DuebelResultList() const { return FDuebelResultList.get(); }
  TDuebelPlausibilityList* PlausibilityGlobalList() const { return FPlausibilityList.get(); }

  std::unique_ptr<TDuebelResultList> FDuebelResultList;
  std::unique_ptr<TDuebelPlausibilityList> FPlausibilityList;  // messages of the whole run
};

/// Load symbols in the report's rich text.
class TLoadShortCut {
 public:
  /// "F_Add" becomes "F{\sub\dn5 Add}".
  static std::string SchortcutAsRTF(const std::string& s);
  /// "F_W" becomes "FW".
  static std::string SchortcutShort(const std::string& s);
};

// ---------------------------------------------------------------- persistence

CALC_FIELDS_DESCRIBE_RECORD(TDynamicLoadDirection, "CalcResult", TDynamicLoadDirection_FIELDS)

CALC_FIELDS_DESCRIBE(TCustomLastfalLoad, "CalcResult", persistence::TObject, TCustomLastfalLoad_FIELDS)

CALC_FIELDS_DESCRIBE(TLastfallItem, "CalcResult", TCustomLastfalLoad, TLastfallItem_FIELDS)
CALC_FIELDS_DESCRIBE(TLastfallItemList, "CalcResult", TObjectList<TLastfallItem>, CALC_NO_FIELDS)

CALC_FIELDS_DESCRIBE(TLastfallResult, "CalcResult", persistence::TObject, TLastfallResult_FIELDS)
CALC_FIELDS_DESCRIBE(TLastfallResultList, "CalcResult", TObjectList<TLastfallResult>, CALC_NO_FIELDS)

CALC_FIELDS_DESCRIBE(TLastKombination, "CalcResult", persistence::TObject, TLastKombination_FIELDS)
CALC_FIELDS_DESCRIBE(TLastKombinationList, "CalcResult", TObjectList<TLastKombination>, CALC_NO_FIELDS)

// The tests' values of what a result refers to: a product anchor of a concrete class, and a
// job-site test evaluation of a class whose copy the result makes.
template <>
struct TSharedReferenceTarget<model::TCustomDuebel> {
  static model::TCustomDuebel* Make() {
    static std::deque<model::TDuebel_TR029> anchors;
    return &anchors.emplace_back();
  }
};
inline void SetDistinct(std::unique_ptr<TCustomBaustellenTestResult>& aField, int aSeed) {
  aField = std::make_unique<TBaustellenTestResultAbnahme2016>();
  SetNachweisFieldsDistinct(*aField, aSeed);
}

CALC_FIELDS_DESCRIBE(TDuebelResult, "CalcResult", persistence::TObject, TDuebelResult_FIELDS)

}  // namespace calc
