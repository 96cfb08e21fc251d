/*
 * Tests one candidate anchor against the parameters of the design case and turns each finding into
 * a typed message in the candidate's list. A run starts with Bind, which stores the candidate and
 * its list; the checks then read both from the object and report through Add or AddText, so one
 * checker serves one candidate at a time. The shared checks cover installation type, stand-off and
 * the distance of the holes to the plate edge. Message texts come from CheckText, with
 * placeholders filled by FillText and lengths formatted in a unit that can be overridden per
 * thread.
 */
#include "calc/local_plausibilities.h"

#include "calc/calc_duebel.h"
#include "calc/calc_parameter.h"
#include "calc/check_texts.h"
#include "core/base/tolerance.h"
#include "core/units/quantity_values.h"
#include "model/anchors/custom_duebel.h"
#include "model/formula/calc_formula.h"

#include <algorithm>

namespace calc {

using model::TDuebelBiegungType;
using model::TMontageArt;
using TPT = model::TDuebelPlausibilityType;

bool CandidateStopped(const TDuebelPlausibilityList& aList) { return aList.HasErrorOrHigher(); }

// Copies the text and replaces each "%s" with the next argument; inserted text is not scanned
// again. Surplus placeholders stay as written and surplus arguments are ignored: "c = %s, cmin =
// %s" with the one argument "50 mm" gives "c = 50 mm, cmin = %s".
std::string FillText(const char* aText, std::initializer_list<std::string> aArgs) {
  std::string result;
  auto arg = aArgs.begin();
  for (const char* p = aText; *p; ++p) {
    // Reading p[1] is valid even when '%' is the last character, because it is then the
    // terminating zero.
    if (p[0] == '%' && p[1] == 's' && arg != aArgs.end()) {
      result += *arg++;
      ++p;
    } else {
      result += *p;
    }
  }
  return result;
}

std::string FillText(const TLocalPlausibilityText& aText, std::initializer_list<std::string> aArgs) {
  return FillText(CheckText(aText).c_str(), aArgs);
}

TCustomLocalPlausibilities::TCustomLocalPlausibilities(const TCustomCalcParameter* aCalcParameter)
    : FCalcParameter(aCalcParameter) {}

TCustomLocalPlausibilities::TCustomLocalPlausibilities(const TCustomCalcParameter* aCalcParameter,
                                                       const TCustomCalcAnchor* aCalcAnchor,
                                                       TLocalCheckCandidate* aCandidate)
    : FDuebelResult(aCandidate), FCalcParameter(aCalcParameter) {
  // Overwrites whatever the candidate had attached, also with null. FList stays null until Bind,
  // so messages added before that are dropped.
  if (aCandidate) aCandidate->FCalcAnchor = aCalcAnchor;
}

TCustomLocalPlausibilities::~TCustomLocalPlausibilities() { model::FreeCalcFormula(); }

// The checker keeps plain pointers and owns neither object: candidate and list must outlive the
// checks that use them.
void TCustomLocalPlausibilities::Bind(TLocalCheckCandidate& aDuebelResult) {
  FDuebelResult = &aDuebelResult;
  FList = aDuebelResult.FPlausibilityList;
}

void TCustomLocalPlausibilities::Add(TSeverityType aSeverity, const TLocalPlausibilityText& aText,
                                     TDuebelPlausibilityType aType, const TValueArray& aValues) {
  AddText(aSeverity, CheckText(aText), aType, aValues);
}

void TCustomLocalPlausibilities::AddText(TSeverityType aSeverity, const std::string& aText,
                                         TDuebelPlausibilityType aType, const TValueArray& aValues) {
  if (FList) FList->AddItem(aSeverity, aText, aType, aValues);
}

namespace {
// Null means no override on this thread, and MMText falls back to the global unit. Otherwise it
// points into the innermost living scope object.
thread_local const core::TLengthUnit* tCheckLengthUnit = nullptr;
}

TCheckLengthUnitScope::TCheckLengthUnitScope(core::TLengthUnit aLengthUnit)
    : FPrevious(tCheckLengthUnit), FUnit(aLengthUnit) {
  tCheckLengthUnit = &FUnit;
}

// Restoring the previous pointer lets scopes nest, provided they end in reverse order on the
// thread that created them.
TCheckLengthUnitScope::~TCheckLengthUnitScope() { tCheckLengthUnit = FPrevious; }

std::string TCustomLocalPlausibilities::MMText(double aValueMM, int aAdditionalDecimals) {
  const core::TLengthUnit unit = tCheckLengthUnit ? *tCheckLengthUnit : core::TLengthValue::GlobalUnit();
  return core::TLengthValue::ConvertedValueAsString(aValueMM, core::TLengthUnit::lu_mm, unit, true, true,
                                                    aAdditionalDecimals);
}

// Bind comes first because the checks dereference the candidate without a test. Without parameters
// nothing is checked. A finding does not end the run, so one call can add several messages.
void TCustomLocalPlausibilities::CheckBeforCalc(TLocalCheckCandidate& aDuebelResult) {
  Bind(aDuebelResult);
  if (!FCalcParameter) return;
  CheckInstallationType();
  CheckStandOffInstallation();
  HintStandOff();
  CheckPlateEdgeDistances();
}

void TCustomLocalPlausibilities::CheckAfterCalc(TLocalCheckCandidate& aDuebelResult) { Bind(aDuebelResult); }

void TCustomLocalPlausibilities::SelectAnchorArticle(TLocalCheckCandidate&) {}

// Points FList at the given list without binding a candidate; later messages go to this list until
// the next Bind.
void TCustomLocalPlausibilities::CheckAfterCalcForces(TDuebelPlausibilityList& aList) {
  FList = &aList;
  DoCheckAfterCalcForces(aList);
}

void TCustomLocalPlausibilities::DoCheckAfterCalcForces(TDuebelPlausibilityList& aList) {
  static constexpr struct {
    TPT Type;
    TLocalPlausibilityText Text;
  } kTexts[] = {{TPT::ptAnchorKerndurchmesser, {"Dübel benötigt Kerndurchmesser.", 20000576}},
                {TPT::ptCalcSchnittkraftZug, {"Berechnung der Zugkräfte nicht möglich.", 20000577}},
                {TPT::ptCalcSchnittkraftQuer, {"Berechnung der Querkräfte nicht möglich.", 20000578}}};
  // Replaces only the text of messages already in the list; their type stays, and other types are
  // left alone.
  for (TDuebelPlausibilityItem* item : aList)
    for (const auto& t : kTexts)
      if (item->FType == t.Type) item->FText = CheckText(t.Text);
}

// Only an explicitly chosen type can fail here: maAuto as the chosen type matches neither
// condition, and an anchor that lists maAuto accepts both.
void TCustomLocalPlausibilities::CheckInstallationType() {
  const model::TCustomDuebel* anchor = FDuebelResult->FCustomDuebel;
  if (!anchor) return;
  const model::TMontageArten kinds = anchor->Montagearten();
  const TMontageArt type = FCalcParameter->FInstallationType;
  if (type == TMontageArt::maDurchsteck && !kinds.Contains(TMontageArt::maDurchsteck) &&
      !kinds.Contains(TMontageArt::maAuto))
    Add(TSeverityType::Error, texts::Durchsteck, TPT::ptAnchorMontageartDurchsteck);
  if (type == TMontageArt::maVorsteck && !kinds.Contains(TMontageArt::maVorsteck) &&
      !kinds.Contains(TMontageArt::maAuto))
    Add(TSeverityType::Error, texts::Vorsteck, TPT::ptAnchorMontageartVorsteck);
}

// Applies only to the two stand-off kinds. An anchor that is absent does not restrict the result.
// With maAuto chosen, the case passes if the anchors present list maVorsteck, while maDurchsteck
// is an error whatever they list.
void TCustomLocalPlausibilities::CheckStandOffInstallation() {
  const TDuebelBiegungType b = FCalcParameter->FGeometry->FAnchorGroup->FDuebelBiegung;
  if (b != TDuebelBiegungType::dbtAbstandOhneKlemmung && b != TDuebelBiegungType::dbtAbstandMitKlemmung) return;
  // Two sources: an attached calculation anchor and the product anchor must both allow
  // pre-positioned installation.
  bool vorsteck = true;
  if (const TCustomCalcAnchor* c = FDuebelResult->FCalcAnchor)
    vorsteck = vorsteck && c->FMontagearten.Contains(TMontageArt::maVorsteck);
  if (const model::TCustomDuebel* d = FDuebelResult->FCustomDuebel)
    vorsteck = vorsteck && d->Montagearten().Contains(TMontageArt::maVorsteck);
  if (FCalcParameter->FInstallationType != TMontageArt::maDurchsteck && vorsteck) return;
  Add(TSeverityType::Error, texts::AbstandsmontageMontagearten, TPT::ptAnchorAbstandsmontageMontagearten);
}

// These are reminders of severity Hint, so they do not stop the candidate as an Error would.
void TCustomLocalPlausibilities::HintStandOff() {
  const TDuebelBiegungType b = FCalcParameter->FGeometry->FAnchorGroup->FDuebelBiegung;
  if (b == TDuebelBiegungType::dbtAbstandMitKlemmung)
    Add(TSeverityType::Hint, texts::MitKlemmungHint, TPT::ptAnchorAbstandsmontageMitKlemmung);
  if (b == TDuebelBiegungType::dbtAbstandOhneKlemmung)
    Add(TSeverityType::Hint, texts::OhneKlemmungHint, TPT::ptAnchorAbstandsmontageOhneKlemmung);
}

// Compares each hole's distance to the plate edge with factor times hole diameter df, separately
// for round and slotted holes, as each kind has its own factor, text and message type. A hidden
// plate is skipped.
void TCustomLocalPlausibilities::CheckPlateEdgeDistances() {
  const TCalcParameterGeometry& g = *FCalcParameter->FGeometry;
  if (!g.FAnchorPlate->FIsVisible) return;
  double df = g.FAnchorPlate->Fdf;
  // Zero means the plate gives no diameter. The calculation anchor then takes precedence over the
  // product anchor; with neither, df stays 0.
  if (df == 0.0) {
    if (const TCustomCalcAnchor* c = FDuebelResult->FCalcAnchor) {
      df = c->Fdf;
    } else if (const model::TCustomDuebel* d = FDuebelResult->FCustomDuebel) {
      // The diameter follows the installation type, with maDurchsteck tried first. For an anchor
      // with 14 for maDurchsteck and 12 for maVorsteck that lists both, maAuto gives 14 and
      // maVorsteck gives 12. If the chosen type is not among the anchor's kinds, the larger value
      // is used.
      const model::TMontageArten kinds = d->Montagearten();
      const TMontageArt type = FCalcParameter->FInstallationType;
      if (kinds.Contains(TMontageArt::maDurchsteck) &&
          (type == TMontageArt::maDurchsteck || type == TMontageArt::maAuto))
        df = d->GetdfDurchsteck();
      else if (kinds.Contains(TMontageArt::maVorsteck) &&
               (type == TMontageArt::maVorsteck || type == TMontageArt::maAuto))
        df = d->GetdfVorsteck();
      else
        df = std::max(d->GetdfDurchsteck(), d->GetdfVorsteck());
    }
  }
  const double dnom = GetDnom();
  // Tells the conversion which unit the computed distance is already in: millimetres for the
  // metric system, inches otherwise.
  const core::TLengthUnit unit = FCalcParameter->FUnitSystem == model::TUnitSystem::usMetric
                                     ? core::TLengthUnit::lu_mm
                                     : core::TLengthUnit::lu_in;
  const TCalcParameterAnchorGroup& group = *g.FAnchorGroup;
  struct TKind {
    bool SlottedHole;
    double Factor;
    const TLocalPlausibilityText& Text;
    TPT Type;
  };
  const TKind kinds[] = {{false, group.FFaktorRandabstandRundloch, texts::Sr, TPT::ptAnchorSr},
                         {true, group.FFaktorRandabstandLangloch, texts::SrSlottedHole, TPT::ptAnchorSrSlottedHole}};
  for (const TKind& kind : kinds) {
    const double required = kind.Factor * df;
    std::string anchors;
    int i = 0;
    for (const TCalcParameterAnchorPoint2D* p : *group.FPoints) {
      // Counts before the kind filter so that the number is the anchor's position in the whole
      // group. If points 1 and 3 are round and 2 is slotted, a failing third point is reported as
      // "#3", not "#2".
      ++i;
      if (p->FIsSlottedHole != kind.SlottedHole) continue;
      // A distance equal to the required one passes. With factor 1.2 and df 10 the requirement is
      // 12, so 11 is reported and 12 is not.
      if (core::CompareValue(g.GetMinsr(*p, df, dnom), required) < 0) {
        if (!anchors.empty()) anchors += ", ";
        anchors += "#" + std::to_string(i);
      }
    }
    // At most one message per hole kind, naming all its failing anchors, for example "(#1, #3)".
    if (anchors.empty()) continue;
    const std::string distance = core::TLengthValue::ConvertedValueAsString(required, unit, true, true, 1);
    AddText(TSeverityType::Error, FillText(kind.Text, {distance}) + " (" + anchors + ")", kind.Type,
            {TPlausibilityValue::Length(required, unit), TPlausibilityValue::String(anchors)});
  }
}

}  // namespace calc
