/*
 * Turns single input values into finished table rows and short texts for the report. A section
 * calls one getter per value; the getter looks up heading and label by text id, formats the value
 * and hands back the cells, and an empty row tells the caller to leave the entry out. Most rows
 * pass through Row or QuantityRow, which fix the order of the cells. The remaining functions write
 * lengths as inch fractions, name anchors and drill bits, and format the report date. Nothing is
 * kept between calls except a default text provider, but some texts depend on the application's
 * current data module and design case.
 */
#include "anchor/report/anchor_report_utils.h"

#include <cmath>
#include <cstdio>
#include <numeric>
#include <utility>

#include "anchor/data/dm_anchor.h"
#include "anchor/data/to_str.h"
#include "app/anchor_utils.h"
#include "app/language_resources.h"
#include "app/project/report.h"
#include "persistence/date_time.h"
#include "core/format/number_format.h"
#include "model/anchors/anchor_data_aci318.h"
#include "model/anchors/custom_duebel_aci318.h"
#include "model/anchors/custom_duebel_eu.h"

namespace anchor::report {

using namespace model;

namespace {

// Text ids of the headings that several rows share; a heading needed by few rows is written as a
// number in its getter.
constexpr int kLoad = 20000043;
constexpr int kConditions = 20000241;
constexpr int kReinforcement = 20000240;
constexpr int kEdges = 20000216;
constexpr int kPlate = 20000007;
// The double prime, not the ASCII quote, so a search for a plain quote in the finished text does
// not find it.
constexpr const char* kInchMark = "″";

std::string Text(int aID) { return app::GetLanguageText(aID); }

// The cells are heading, label, symbol, value and unit, in this order. The sections also build
// some rows by hand in the same layout, so a change of order here has to be made there too.
TReportRow Row(int aHeading, int aLabel, std::string aSymbol, std::string aValue, std::string aUnit = {}) {
  return {Text(aHeading), Text(aLabel), std::move(aSymbol), std::move(aValue), std::move(aUnit)};
}

// Works for any quantity type with a matching AsString and a static GetUnitSuffix; here these are
// lengths, forces and moments. The value is formatted without its unit because the suffix fills
// the last cell.
template <class TValue>
TReportRow QuantityRow(int aHeading, int aLabel, std::string aSymbol, const TValue& aValue) {
  return Row(aHeading, aLabel, std::move(aSymbol), aValue.AsString(false, false, false, 0), TValue::GetUnitSuffix());
}

std::string YesNo(bool aValue) { return Text(aValue ? 20000088 : 20000093); }

/// The text of the value's entry; empty for a value outside the table.
template <class E, std::size_t N>
std::string EnumText(E aValue, const std::pair<E, int> (&aTable)[N]) {
  for (const auto& [value, id] : aTable)
    if (value == aValue) return Text(id);
  // The getters still wrap this empty text in a full row, so an enumerator missing from its table
  // shows as heading and label with a blank value; it does not make the row disappear. A new
  // enumerator therefore needs an entry in the getter's table.
  return {};
}

// The data module is asked at each call, so its provider takes over as soon as the module exists
// and the default serves only while there is none.
const app::TToStr& Names() {
  static const app::TToStr kDefault;
  return app::dmAnchor() ? app::dmAnchor()->ToStr() : kDefault;
}

// Without a host or a current design case the answer is false, and the caller then takes the
// metric form.
bool IsImperialCase() {
  const app::IAnchorModelHost* host = app::GetAnchorModelHost();
  const app::TAnchorPosition* position = host ? host->GetCurrentPosition() : nullptr;
  return position && position->GetUnitSystem() == TUnitSystem::usImperial;
}

}  // namespace

TReportRow TReportUtils::GetConcreteCompressiveStrengthEU(TMemberStrengthClassType compressiveStrength) {
  return Row(20000239, 20000044, "", app::TToStr::ConcreteStrengthClassEN(compressiveStrength));
}

TReportRow TReportUtils::GetConcreteCompressiveStrengthACI(TACI_ConcreteCompressiveStrength compressiveStrength) {
  // An imperial case prints the strength as a number in psi; any other prints the text of the
  // concrete quality and leaves the unit cell empty. The suffix is requested for su_psi by name
  // because the number is in psi whatever stress unit is set for display.
  if (IsImperialCase())
    return Row(20000239, 20000044, "",
               core::FormatGeneral(app::TAnchorUtils::GetCompressiveStrengthPsiValue(compressiveStrength)),
               core::TStressValue::GetUnitSuffix(core::TStressUnit::su_psi));
  return Row(20000239, 20000044, "",
             app::TAnchorUtils::GetCompressiveStrengthByConcreteQualityAsString(compressiveStrength));
}

TReportRow TReportUtils::GetConcreteCracked(bool cracked) {
  return Row(20000239, 20000127, "", Text(cracked ? 20000030 : 20000121));
}

// The thickness shares the heading of the edge distances but has no flag, so its row is always
// there.
TReportRow TReportUtils::GetConcreteThickness(const core::TLengthValue& concreteThickness) {
  return QuantityRow(kEdges, 20000038, "h", concreteThickness);
}

TReportRow TReportUtils::GetEdgeDistance_Left(bool edgeLeft, const core::TLengthValue& aDistance) {
  return edgeLeft ? QuantityRow(kEdges, 20000217, "", aDistance) : TReportRow{};
}
TReportRow TReportUtils::GetEdgeDistance_Right(bool edgeRight, const core::TLengthValue& aDistance) {
  return edgeRight ? QuantityRow(kEdges, 20000218, "", aDistance) : TReportRow{};
}
TReportRow TReportUtils::GetEdgeDistance_Bottom(bool edgeBottom, const core::TLengthValue& aDistance) {
  return edgeBottom ? QuantityRow(kEdges, 20000219, "", aDistance) : TReportRow{};
}
TReportRow TReportUtils::GetEdgeDistance_Top(bool edgeTop, const core::TLengthValue& aDistance) {
  return edgeTop ? QuantityRow(kEdges, 20000220, "", aDistance) : TReportRow{};
}

// Unlike a spacing, an eccentricity of zero is a real position and keeps its row.
TReportRow TReportUtils::GetExzentrizitaet_y(const core::TLengthValue& y) {
  return QuantityRow(20000215, 20000214, "y", y);
}
TReportRow TReportUtils::GetExzentrizitaet_z(const core::TLengthValue& z) {
  return QuantityRow(20000215, 20000214, "z", z);
}

namespace {
TReportRow SpacingRow(const core::TLengthValue& aSpacing, const char* aSymbol) {
  // Zero means that the arrangement has no such spacing. The small tolerance also catches rounding
  // residue such as 1E-13, and the absolute value lets a negative spacing through to the table.
  if (std::abs(aSpacing.Value()) <= 1E-12) return {};
  return QuantityRow(20000016, 20000004, aSymbol, aSpacing);
}
}  // namespace

TReportRow TReportUtils::GetAchsabstand_sy1(const core::TLengthValue& aSpacing) {
  // The braces mark the base and the index of a symbol, here y with index 1.
  return SpacingRow(aSpacing, "{y}_{1}");
}
TReportRow TReportUtils::GetAchsabstand_sy2(const core::TLengthValue& aSpacing) {
  return SpacingRow(aSpacing, "{y}_{2}");
}
TReportRow TReportUtils::GetAchsabstand_sz1(const core::TLengthValue& aSpacing) {
  return SpacingRow(aSpacing, "{z}_{1}");
}
TReportRow TReportUtils::GetAchsabstand_sz2(const core::TLengthValue& aSpacing) {
  return SpacingRow(aSpacing, "{z}_{2}");
}

TReportRow TReportUtils::GetAnchorArrangement(TAnchorArrangement anchorArrangement) {
  // The range is checked before the text lookup, so a number that is no valid arrangement gives a
  // row with a blank value and never reaches the lookup.
  const bool known = core::EnumInRange<TAnchorArrangement>(static_cast<long long>(anchorArrangement));
  return Row(20000049, 20000160, "", known ? app::TToStr::AnchorArrangement(anchorArrangement) : "");
}

TReportRow TReportUtils::GetAnchorplateShape(TAnchorPlateShape aShape) {
  return Row(kPlate, 20000864, "", app::TToStr::AnchorPlateShape(aShape));
}
TReportRow TReportUtils::GetAnchorplateWidth(const core::TLengthValue& width) {
  return QuantityRow(kPlate, 20000156, "y", width);
}
TReportRow TReportUtils::GetAnchorplateLength(const core::TLengthValue& length) {
  return QuantityRow(kPlate, 20000157, "z", length);
}
// The caller passes the plate's width, which holds the diameter of a circular plate.
TReportRow TReportUtils::GetAnchorplateDiameter(const core::TLengthValue& aDiameter) {
  return QuantityRow(kPlate, 20000865, "", aDiameter);
}
TReportRow TReportUtils::GetAnchorplateThickness(const core::TLengthValue& thickness) {
  return QuantityRow(kPlate, 20000258, "", thickness);
}

// The index comes from the caller because the methods name the same force differently: "d" gives
// {N}_{d} for TR 029, "u" gives {N}_{u} for ACI 318. The value itself is printed unchanged.
TReportRow TReportUtils::GetNormalkraft_Nu(const core::TForceValue& Nd, const std::string& aIndex) {
  return QuantityRow(kLoad, 20000135, "{N}_{" + aIndex + "}", Nd);
}
TReportRow TReportUtils::GetQuerkraft_Vuy(const core::TForceValue& Vyd, const std::string& aIndex) {
  return QuantityRow(kLoad, 20000136, "{V}_{" + aIndex + "}", Vyd);
}
// Both shear rows carry the same label, so the index in the symbol is all that tells the
// directions apart. The same holds for the three moments below.
TReportRow TReportUtils::GetQuerkraft_Vuz(const core::TForceValue& Vzd, const std::string& aIndex) {
  return QuantityRow(kLoad, 20000136, "{V}_{" + aIndex + "}", Vzd);
}
TReportRow TReportUtils::GetBiegemoment_Mux(const core::TMomentValue& Mxd, const std::string& aIndex) {
  return QuantityRow(kLoad, 20000221, "{M}_{" + aIndex + "}", Mxd);
}
TReportRow TReportUtils::GetBiegemoment_Muy(const core::TMomentValue& Myd, const std::string& aIndex) {
  return QuantityRow(kLoad, 20000221, "{M}_{" + aIndex + "}", Myd);
}
TReportRow TReportUtils::GetBiegemoment_Muz(const core::TMomentValue& Mzd, const std::string& aIndex) {
  return QuantityRow(kLoad, 20000221, "{M}_{" + aIndex + "}", Mzd);
}

TReportRow TReportUtils::GetLoadFactor(TAmerica_LoadFactors loadFactor) {
  using enum TAmerica_LoadFactors;
  static constexpr std::pair<TAmerica_LoadFactors, int> kTexts[] = {
      {lfACI318_Section_9_2, 20000139}, {lfACI318_Appendix_C, 20000140}, {lfACI318_Section_5_3, 20000857}};
  return Row(20000167, 20000222, "", EnumText(loadFactor, kTexts));
}

TReportRow TReportUtils::GetInspection(TACI_Inspection inspection) {
  using enum TACI_Inspection;
  static constexpr std::pair<TACI_Inspection, int> kTexts[] = {{inContinuous, 20000148}, {inPeriodic, 20000149}};
  return Row(kConditions, 20000147, "", EnumText(inspection, kTexts));
}

TReportRow TReportUtils::GetInstallationCondition(TACI_ConcreteCondition concreteCondition) {
  using enum TACI_ConcreteCondition;
  static constexpr std::pair<TACI_ConcreteCondition, int> kTexts[] = {
      {ccDry, 20000150}, {ccWaterSaturated, 20000151}, {ccWaterFilledHoles, 20000152}, {ccSubmerged, 20000153}};
  return Row(kConditions, 20000145, "", EnumText(concreteCondition, kTexts));
}

TReportRow TReportUtils::GetInstallDirection(TAnchorInstallDirection aInstallDirection) {
  using enum TAnchorInstallDirection;
  static constexpr std::pair<TAnchorInstallDirection, int> kTexts[] = {
      {aid_Down, 20000261}, {aid_Horizontal, 20000262}, {aid_Overhead, 20000256}};
  return Row(kConditions, 20000255, "", EnumText(aInstallDirection, kTexts));
}

TReportRow TReportUtils::GetMaxShortTermTemperature(const core::TTemperatureValue& aTemperature) {
  // Temperatures do not go through QuantityRow because they set the second flag of AsString, which
  // QuantityRow leaves false.
  return Row(kConditions, 20000235, "", aTemperature.AsString(false, true, false, 0),
             core::TTemperatureValue::GetUnitSuffix());
}
TReportRow TReportUtils::GetMaxLongTermTemperature(const core::TTemperatureValue& aTemperature) {
  return Row(kConditions, 20000236, "", aTemperature.AsString(false, true, false, 0),
             core::TTemperatureValue::GetUnitSuffix());
}

TReportRow TReportUtils::GetReinforcementArea(TFlaechenbewehrungType aValue) {
  return Row(kReinforcement, 20000616, "", app::TToStr::ConcreteReinforcement(aValue));
}
TReportRow TReportUtils::GetReinforcementEdge(TRandbewehrungType aValue) {
  return Row(kReinforcement, 20000617, "", app::TToStr::EdgeReinforcement(aValue));
}
TReportRow TReportUtils::GetReinforcementTension(bool reinforcementTension) {
  return Row(kReinforcement, 20000171, "", YesNo(reinforcementTension));
}
TReportRow TReportUtils::GetReinforcementShear(bool reinforcementShear) {
  return Row(kReinforcement, 20000170, "", YesNo(reinforcementShear));
}
TReportRow TReportUtils::GetReinforcementShearStirrups(bool aReinforcementShearStirrups) {
  return Row(kReinforcement, 20000223, "", YesNo(aReinforcementShearStirrups));
}
TReportRow TReportUtils::GetReinforcementSplitting(bool aReinforcementSplitting) {
  return Row(kReinforcement, 20000621, "", YesNo(aReinforcementSplitting));
}
TReportRow TReportUtils::GetEvaluateConcreteBreakoutTension(bool aEvaluateConcreteBreakoutTension) {
  return Row(kReinforcement, 20000624, "", YesNo(aEvaluateConcreteBreakoutTension));
}
TReportRow TReportUtils::GetEvaluateConcreteBreakoutShear(bool aEvaluateConcreteBreakoutShear) {
  return Row(kReinforcement, 20000625, "", YesNo(aEvaluateConcreteBreakoutShear));
}
// Expects the category already reduced to yes or no; AddLoadsSection does that.
TReportRow TReportUtils::GetSeismicCategoryCDEorF(bool seismic) { return Row(20000620, 20000245, "", YesNo(seismic)); }
TReportRow TReportUtils::GetBuiltUpGroutPads(bool useBuiltUpGroutPads) {
  return Row(20000209, 20000230, "", YesNo(useBuiltUpGroutPads));
}
TReportRow TReportUtils::GetSustainedTension(bool aSustainedTension) {
  return Row(20000623, 20000622, "", YesNo(aSustainedTension));
}

// The angle has to arrive in degrees, since it is printed without conversion and without decimals.
TReportRow TReportUtils::GetRotationAngle(double angle) {
  return Row(20000049, 20000134, "", core::FormatFixed(angle, 0), "°");
}

// A row of the anchor force table, with three cells where the input rows have five: number,
// tension, shear. With no unit cell, the unit is part of each value's text.
TReportRow TReportUtils::GetSchnittkraefte(std::int32_t id, double Nd, double Vd) {
  return {std::to_string(id), core::TForceValue::AsString(Nd, true, false, false, 0),
          core::TForceValue::AsString(Vd, true, false, false, 0)};
}

// The fraction form takes aValue as inches and marks it with the inch sign, while the decimal form
// uses the current length unit. The -1 asks for general formatting when the value is no multiple
// of a sixteenth.
std::string TReportUtils::LengthText(bool aWithUnit, bool aDecimal, double aValue) {
  if (aDecimal) return core::TLengthValue::AsString(aValue, aWithUnit, false, false, 0);
  return InchFractionText(aWithUnit, -1, aValue);
}

// Splits the value into whole inches and sixteenths and writes a reduced fraction if the
// sixteenths come out whole; otherwise it writes a decimal number. For 2.75 the rest is 12
// sixteenths, the common divisor 4, and the text "2 3/4". For 0.3 the rest is 4.8 sixteenths, so
// it stays decimal. aDecimals affects only texts without a fraction; a negative number selects
// general formatting.
std::string TReportUtils::InchFractionText(bool aInchMark, std::int32_t aDecimals, double aValue) {
  std::string text;
  double shown = aValue;
  // Negative values must stay out of the fraction branch: -2.75 would give -2 and -12 sixteenths,
  // the whole part would fail the test for at least 1, and "-3/4" would be printed.
  if (std::isfinite(aValue) && aValue >= 0) {
    double whole = std::trunc(aValue);
    const double sixteenths = 16 * (aValue - whole);
    const double nearest = std::round(sixteenths);
    // Within a hair of a sixteenth: 2.7499999999 is 2 3/4, as its author meant.
    if (std::abs(sixteenths - nearest) < 1e-6) {
      int n = static_cast<int>(nearest);
      // Rounding can reach a full inch: 2.99999999999 has a whole part of 2 and a rest that rounds
      // to 16 sixteenths. The carry makes it 3 with no fraction.
      if (n == 16) {
        whole += 1;
        n = 0;
      }
      if (n == 0) {
        // The text stays empty here on purpose, so that the formatting below prints the rounded
        // whole number and not the slightly different input.
        shown = whole;
      } else {
        // Dividing by the common divisor gives the usual drill and plate sizes: 8 sixteenths
        // become 1/2, 6 become 3/8, 5 stay 5/16. Below one inch the whole part is omitted, so 0.5
        // reads "1/2" and not "0 1/2".
        const int g = std::gcd(n, 16);
        if (whole >= 1) text = core::FormatFixed(whole, 0) + " ";
        text += std::to_string(n / g) + "/" + std::to_string(16 / g);
      }
    }
  }
  if (text.empty()) text = aDecimals < 0 ? core::FormatGeneral(shown) : core::FormatFixed(shown, aDecimals);
  if (aInchMark) text += kInchMark;
  return text;
}

std::string TReportUtils::DrillBitDiameterText(const TCustomDuebel_ACI318& aAnchor) {
  std::string text = "-";
  // The type and its data record must both be present. A fractional anchor without imperial data
  // does not borrow the metric size but keeps the dash.
  if (aAnchor.DiameterType() == TAnchorDiameterType::adFractional && aAnchor.Imperial())
    text = InchFractionText(true, -1, aAnchor.Imperial()->d_bit());
  else if (aAnchor.DiameterType() == TAnchorDiameterType::adMetric && aAnchor.Metric())
    text = core::FormatGeneral(aAnchor.Metric()->d_bit()) + " mm";
  // The name is added whether or not a diameter was found, so an anchor with only a bit name reads
  // as a dash followed by that name.
  if (!aAnchor.DrillBitName().empty()) text += " " + aAnchor.DrillBitName();
  return text;
}

std::string TReportUtils::ReportHeaderAnchorText(const TCustomDuebel_ACI318& aAnchor) {
  return Text(20000053) + " " + Names().AnchorNameForReportHeader(&aAnchor) + " " + app::TToStr::Diameter(&aAnchor);
}

// The EU anchor supplies its diameter as finished text, whereas the ACI 318 one above needs TToStr
// to format it.
std::string TReportUtils::ReportHeaderAnchorTextEU(const TCustomDuebelEU& aAnchor) {
  return Text(20000053) + " " + Names().AnchorNameForReportHeader(&aAnchor) + " " + aAnchor.Durchmesser();
}

std::string TReportUtils::TensionText(const std::string& aValueText) { return Text(20000135) + " " + aValueText; }
std::string TReportUtils::ShearText(const std::string& aValueText) { return Text(20000136) + " " + aValueText; }

std::string TReportUtils::LengthValueText(const core::TLengthValue& aValue) {
  return aValue.AsString(false, false, false, 0);
}
std::string TReportUtils::ForceValueText(const core::TForceValue& aValue) {
  return aValue.AsString(false, false, false, 0);
}
std::string TReportUtils::MomentValueText(const core::TMomentValue& aValue) {
  return aValue.AsString(false, false, false, 0);
}

// Adhesive is tested first and wins if an anchor reports both kinds; one that reports neither gets
// an empty text.
std::string TReportUtils::AnchorTypeText(const TCustomDuebel& aAnchor) {
  if (aAnchor.IsAdhesiveAnchor()) return Text(20000132);
  if (aAnchor.IsMechanicalAnchor()) return Text(20000131);
  return {};
}

std::string TReportUtils::DateText(double aDate) {
  persistence::TDateParts parts;
  // Zero stands for "no date" and has to be caught before decoding, because as a day count it is
  // itself a day, 30 December 1899. A number that cannot be decoded also gives an empty text.
  if (aDate == 0 || !persistence::DecodeDateTime(aDate, parts)) return {};
  // Year, month and day with two hyphens take ten characters and the terminator; snprintf cuts off
  // anything beyond the buffer.
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", parts.Year, parts.Month, parts.Day);
  return text;
}

// Today's date comes in as an argument, so the caller can fix it and get the same report again. An
// empty result means that the settings ask for no date, which differs from a selected date of 0.
std::optional<double> TReportUtils::ReportDate(const app::TReport& aSettings, double aToday) {
  switch (aSettings.DateType()) {
    case TDateType::dtCurrent: return aToday;
    case TDateType::dtSelected: return aSettings.CurrentDate().Value;
    default: return std::nullopt;
  }
}

// The difference between no date and a selected date of 0 ends here, as both become an empty text.
std::string TReportUtils::ReportDateText(const app::TReport& aSettings, double aToday) {
  const std::optional<double> date = ReportDate(aSettings, aToday);
  return date ? DateText(*date) : std::string();
}

}  // namespace anchor::report
