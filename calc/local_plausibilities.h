#pragma once
// Local plausibility checks: one candidate anchor tested against the calculation parameters of
// the design case, before the calculation, after the resulting forces and after the design
// library. Every finding is a message in the candidate's list; no finding raises.
//
// The checks read the candidate through TLocalCheckCandidate: the product anchor, an optional
// calculation anchor, the message list, the embedment depths and the few figures of the
// calculation result that the after-calculation checks need. The calculation driver fills it
// from its anchor result.

#include "calc/local_plausibility_text.h"
#include "calc/plausibility.h"
#include "core/units/unit_enums.h"
#include "model/records/length_value.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace model {
class TCustomDuebel;
}

namespace calc {

class TCustomCalcParameter;
class TCustomCalcAnchor;

/// One concrete-edge verification of the governing load case.
struct TEdgeVerificationData {
  double Fc1 = 0.0;
  double Fhef = 0.0;
  double Fdnom = 0.0;
};

/// What the checks read of one anchor result.
struct TLocalCheckCandidate {
  const model::TCustomDuebel* FCustomDuebel = nullptr;  // the product anchor
  const TCustomCalcAnchor* FCalcAnchor = nullptr;       // optional extract of it
  TDuebelPlausibilityList* FPlausibilityList = nullptr; // messages go here
  // Embedment depths of the result, each with its own unit.
  model::TLengthCustomValue fHefNutzerdefiniert = model::LengthInMM(0.0);
  model::TLengthCustomValue FHefOptimiert = model::LengthInMM(0.0);
  std::int32_t FSelectedAnchorArticleID = 0;
  // From the calculation: whether load combinations exist, the concrete-edge verifications of
  // the governing load case, the group's design tension of the default force set of each load
  // case of the governing combination, whether any combination carries shear, and whether the
  // governing tension verification is a steel failure.
  bool FHasLoadCombinations = false;
  std::vector<TEdgeVerificationData> FBetonkantenNachweise;
  std::vector<double> FNsdg;
  bool FHasShear = false;
  bool FGoverningTensionIsSteelFailure = true;
};

/// A candidate whose messages hold an Error or a Fatal is not calculated and never counts as
/// adequate.
bool CandidateStopped(const TDuebelPlausibilityList& aList);

/// Minimum edge distances and spacings of an anchor.
struct TMinValues {
  double c1 = 0.0;
  double c2 = 0.0;
  double s1 = 0.0;
  double s2 = 0.0;
};

namespace texts {
// clang-format off
inline constexpr TLocalPlausibilityText Durchsteck{"Durchsteckmontage ist für diesen Anker nicht möglich. Bitte wählen Sie einen anderen Anker oder Vorsteckmontage aus.", 0};
inline constexpr TLocalPlausibilityText Vorsteck{"Vorsteckmontage ist für diesen Anker nicht möglich. Bitte wählen Sie einen anderen Anker oder Durchsteckmontage aus.", 0};
inline constexpr TLocalPlausibilityText AbstandsmontageMontagearten{"Bei Abstandsmontage darf keine Durchsteckmontage erfolgen.", 20000582};
inline constexpr TLocalPlausibilityText MitKlemmungHint{"Es ist sicherzustellen, dass bei der gewählten Abstandsmontage mit Klemmung zwischen Untergrund und Ankerplatte genügend Platz für 2 Muttern und 2 Unterlegscheiben ist.", 0};
inline constexpr TLocalPlausibilityText OhneKlemmungHint{"Es ist sicherzustellen, dass bei der gewählten Abstandsmontage ohne Klemmung zwischen Untergrund und Ankerplatte genügend Platz für 1 Mutter und 1 Unterlegscheibe ist.", 0};
inline constexpr TLocalPlausibilityText Sr{"Der Abstand zwischen Dübeln und dem Ankerplattenrand muss mindestens %s betragen.", 20000579};
inline constexpr TLocalPlausibilityText SrSlottedHole{"Der Abstand vom äußeren Mittelpunkt eines Langlochs zum Ankerplattenrand muss mindestens %s betragen.", 20012284};
inline constexpr TLocalPlausibilityText Klemmung{"Der Dübel ist für Abstandsmontage mit Klemmung nicht geeignet.", 20000580};
inline constexpr TLocalPlausibilityText Abstandsmontage{"Der Dübel ist für Abstandsmontage ohne Klemmung nicht geeignet.", 20000581};
inline constexpr TLocalPlausibilityText WorkingLife{"Der Anker ist für die gewählte Nutzungsdauer nicht zugelassen.", 0};
inline constexpr TLocalPlausibilityText Fire{"Der Dübel ist nicht für Brandbeanspruchung zugelassen.", 20000584};
inline constexpr TLocalPlausibilityText Bohrverfahren{"Der Dübel ist mit dem gewählten Bohrverfahren nicht verfügbar.", 20000583};
inline constexpr TLocalPlausibilityText ConcreteCondition{"Der Dübel ist für den gewählten Betonzustand nicht zugelassen.", 20000602};
inline constexpr TLocalPlausibilityText DrillHole{"Die gewählte Bohrlochbedingung ist für dieses Produkt nicht zugelassen.", 0};
inline constexpr TLocalPlausibilityText StrictEdge{"Nach strenger Auslegung der Norm ist die gewählte Dübelanordnung im Bereich max(10 · hef; 60 · d) nicht erlaubt.", 20000878};
inline constexpr TLocalPlausibilityText CminSmin{"Ungültiger Achs- oder Randabstand.", 20000588};
inline constexpr TLocalPlausibilityText CminSminDetail{"Ungültiger Achs- oder Randabstand. Minimal erforderlich sind cmin = %s oder smin = %s oder hef = %s.", 0};
inline constexpr TLocalPlausibilityText Cmin{"Der vorhandene kleinste Randabstand c = %s ist kleiner als der erforderliche Randabstand cmin = %s.", 20000585};
inline constexpr TLocalPlausibilityText Smin{"Der vorhandene kleinste Achsabstand s = %s ist kleiner als der erforderliche Achsabstand smin = %s.", 20000592};
inline constexpr TLocalPlausibilityText Hmin{"Die vorhandene Bauteildicke h = %s ist kleiner als die erforderliche Bauteildicke hmin = %s.", 20000586};
inline constexpr TLocalPlausibilityText Temperature{"Der Dübel ist für den gewählten Temperaturbereich nicht geeignet.", 20000596};
inline constexpr TLocalPlausibilityText SeismicC1{"Der Dübel ist nicht für die gewählte seismische Beanspruchung geeignet.", 20000590};
inline constexpr TLocalPlausibilityText SeismicC2{"Der Dübel ist nicht für die gewählte seismische Beanspruchung geeignet.", 20000591};
inline constexpr TLocalPlausibilityText SeismicOptionB{"Der Dübel ist nicht für die gewählte seismische Beanspruchung geeignet.", 0};
inline constexpr TLocalPlausibilityText WaterFilledCleaning{"Bei wassergefülltem Bohrloch muss mit Pressluft gereinigt werden.", 20090580};
inline constexpr TLocalPlausibilityText Unterfuetterung{"Die Dicke der Unterfütterung ist mit %s größer als die zulässige Dicke bei seismischer Beanspruchung von %s.", 20090581};
inline constexpr TLocalPlausibilityText Hanger{"Nach TR 029: 7.2 muss entweder die Verankerungstiefe hef ≥ 0,8 · h sein oder die Lasten durch zusätzliche Rückhängebewehrung aufgenommen werden können.", 20000877};
inline constexpr TLocalPlausibilityText HefMin{"Die eingegebene Verankerungstiefe hef = %s ist kleiner als die zugelassene minimale Verankerungstiefe hef,min = %s.", 20000594};
inline constexpr TLocalPlausibilityText HefMax{"Die eingegebene Verankerungstiefe hef = %s ist größer als die zugelassene maximale Verankerungstiefe hef,max = %s.", 20090582};
inline constexpr TLocalPlausibilityText TfixMax{"Die benötigte Befestigungsdicke tfix = %s ist größer als die maximale Befestigungsdicke tfix,max = %s des gewählten Artikels.", 20090583};
inline constexpr TLocalPlausibilityText FormulaError{"Die Zulassungsdaten des Dübels enthalten eine ungültige Formel: %s", 20090584};
// ACI 318
inline constexpr TLocalPlausibilityText Condition{"Die gewählten Installationsbedingungen sind für diesen Dübel nicht zugelassen.", 20000598};
inline constexpr TLocalPlausibilityText ConcreteStrength{"Der Dübel wurde für andere Betondruckfestigkeiten getestet. Die gewählte Betondruckfestigkeit ist in der Zulassung nicht geregelt.", 20000597};
inline constexpr TLocalPlausibilityText SeismicCategory{"Die gewählte Erdbebenkategorie ist für diesen Dübel nicht zugelassen.", 20000599};
inline constexpr TLocalPlausibilityText InstallDirection{"Die gewählte Einbaurichtung ist für diesen Dübel nicht zugelassen.", 20000600};
inline constexpr TLocalPlausibilityText SeismicConcrete{"Der Dübel ist bei Erdbeben für ungerissenen Beton nicht zugelassen.", 20000601};
inline constexpr TLocalPlausibilityText SeismicNoShear{"Der Dübel ist bei Erdbeben für Querkräfte nicht zugelassen.", 20000563};
inline constexpr TLocalPlausibilityText ContinousInspection{"Kontinuierliche Inspektion erforderlich.", 20000649};
inline constexpr TLocalPlausibilityText BreakoutTension{"Mechanische Dübel erfordern den Nachweis für Betonausbruch.", 20000800};
inline constexpr TLocalPlausibilityText SeismicTensionTypeA{"Bei dem gewähltem Berechnungstyp für Seismic muss Stahlversagen maßgebend sein.", 0};
// clang-format on
}  // namespace texts

/// While it lives, the checks on the calling thread write lengths in aLengthUnit instead of
/// the display unit: a calculation run fixes its units when it starts.
class TCheckLengthUnitScope {
 public:
  explicit TCheckLengthUnitScope(core::TLengthUnit aLengthUnit);
  ~TCheckLengthUnitScope();
  TCheckLengthUnitScope(const TCheckLengthUnitScope&) = delete;
  TCheckLengthUnitScope& operator=(const TCheckLengthUnitScope&) = delete;

 private:
  const core::TLengthUnit* FPrevious;
  core::TLengthUnit FUnit;
};

/// Fills the "%s" placeholders of aText in order.
std::string FillText(const char* aText, std::initializer_list<std::string> aArgs);
/// The same with the check's text in the loaded language (CheckText).
std::string FillText(const TLocalPlausibilityText& aText, std::initializer_list<std::string> aArgs);

/// The base of the check classes: binds a candidate, adds messages, and runs the checks that
/// every design method shares.
class TCustomLocalPlausibilities {
 public:
  explicit TCustomLocalPlausibilities(const TCustomCalcParameter* aCalcParameter);
  /// Also attaches aCalcAnchor to the candidate.
  TCustomLocalPlausibilities(const TCustomCalcParameter* aCalcParameter, const TCustomCalcAnchor* aCalcAnchor,
                             TLocalCheckCandidate* aCandidate);
  virtual ~TCustomLocalPlausibilities();
  TCustomLocalPlausibilities(const TCustomLocalPlausibilities&) = delete;
  TCustomLocalPlausibilities& operator=(const TCustomLocalPlausibilities&) = delete;

  const TLocalCheckCandidate* DuebelResult() const { return FDuebelResult; }
  TDuebelPlausibilityList* List() const { return FList; }
  const TCustomCalcParameter* CalcParameter() const { return FCalcParameter; }

  virtual double GetDnom() const = 0;
  virtual void CheckStandOffInstallation();
  virtual void HintStandOff();
  virtual void CheckPlateEdgeDistances();
  virtual void CheckBeforCalc(TLocalCheckCandidate& aDuebelResult);
  virtual void CheckAfterCalc(TLocalCheckCandidate& aDuebelResult);
  /// Chooses the candidate's article once its embedment depth is calculated, before
  /// CheckAfterCalc; a design method without an article check leaves it as it is.
  virtual void SelectAnchorArticle(TLocalCheckCandidate& aDuebelResult);

  /// Runs DoCheckAfterCalcForces on aList.
  void CheckAfterCalcForces(TDuebelPlausibilityList& aList);
  /// The texts of the forces library's messages 34, 35 and 36.
  static void DoCheckAfterCalcForces(TDuebelPlausibilityList& aList);

 protected:
  void Bind(TLocalCheckCandidate& aDuebelResult);
  void CheckInstallationType();

  void Add(TSeverityType aSeverity, const TLocalPlausibilityText& aText, TDuebelPlausibilityType aType,
           const TValueArray& aValues = {});
  void AddText(TSeverityType aSeverity, const std::string& aText, TDuebelPlausibilityType aType,
               const TValueArray& aValues = {});
  /// A length in millimetres in the display length unit with its suffix, shortest form.
  static std::string MMText(double aValueMM, int aAdditionalDecimals = 0);

  TLocalCheckCandidate* FDuebelResult = nullptr;
  TDuebelPlausibilityList* FList = nullptr;
  const TCustomCalcParameter* FCalcParameter = nullptr;
};

}  // namespace calc
