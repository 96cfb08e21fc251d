#pragma once
// TReportUtils: one design-input item as one row of the report's input-value table (group
// heading, label, formula symbol, value, unit), and the few composed texts of the report
// header and the product lines. No state: every operation is a class operation.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/units/quantity_values.h"
#include "model/enums/anchor_types.h"
#include "model/enums/duebel_types.h"

namespace app {
class TReport;
}  // namespace app

namespace model {
class TCustomDuebel;
class TCustomDuebel_ACI318;
class TCustomDuebelEU;
}  // namespace model

namespace anchor::report {

/// Five texts, or none when there is nothing to show (the caller then adds no row).
using TReportRow = std::vector<std::string>;

class TReportUtils {
 public:
  TReportUtils() = delete;

  static TReportRow GetConcreteCompressiveStrengthEU(model::TMemberStrengthClassType compressiveStrength);
  static TReportRow GetConcreteCompressiveStrengthACI(model::TACI_ConcreteCompressiveStrength compressiveStrength);
  static TReportRow GetConcreteCracked(bool cracked);
  static TReportRow GetConcreteThickness(const core::TLengthValue& concreteThickness);
  static TReportRow GetEdgeDistance_Left(bool edgeLeft, const core::TLengthValue& aDistance);
  static TReportRow GetEdgeDistance_Right(bool edgeRight, const core::TLengthValue& aDistance);
  static TReportRow GetEdgeDistance_Bottom(bool edgeBottom, const core::TLengthValue& aDistance);
  static TReportRow GetEdgeDistance_Top(bool edgeTop, const core::TLengthValue& aDistance);
  static TReportRow GetExzentrizitaet_y(const core::TLengthValue& y);
  static TReportRow GetExzentrizitaet_z(const core::TLengthValue& z);
  static TReportRow GetAchsabstand_sy1(const core::TLengthValue& aSpacing);
  static TReportRow GetAchsabstand_sy2(const core::TLengthValue& aSpacing);
  static TReportRow GetAchsabstand_sz1(const core::TLengthValue& aSpacing);
  static TReportRow GetAchsabstand_sz2(const core::TLengthValue& aSpacing);
  static TReportRow GetAnchorArrangement(model::TAnchorArrangement anchorArrangement);
  static TReportRow GetAnchorplateShape(model::TAnchorPlateShape aShape);
  static TReportRow GetAnchorplateWidth(const core::TLengthValue& width);
  static TReportRow GetAnchorplateLength(const core::TLengthValue& length);
  static TReportRow GetAnchorplateDiameter(const core::TLengthValue& aDiameter);
  static TReportRow GetAnchorplateThickness(const core::TLengthValue& thickness);
  static TReportRow GetNormalkraft_Nu(const core::TForceValue& Nd, const std::string& aIndex);
  static TReportRow GetQuerkraft_Vuy(const core::TForceValue& Vyd, const std::string& aIndex);
  static TReportRow GetQuerkraft_Vuz(const core::TForceValue& Vzd, const std::string& aIndex);
  static TReportRow GetBiegemoment_Mux(const core::TMomentValue& Mxd, const std::string& aIndex);
  static TReportRow GetBiegemoment_Muy(const core::TMomentValue& Myd, const std::string& aIndex);
  static TReportRow GetBiegemoment_Muz(const core::TMomentValue& Mzd, const std::string& aIndex);
  static TReportRow GetLoadFactor(model::TAmerica_LoadFactors loadFactor);
  static TReportRow GetInspection(model::TACI_Inspection inspection);
  static TReportRow GetInstallationCondition(model::TACI_ConcreteCondition concreteCondition);
  static TReportRow GetInstallDirection(model::TAnchorInstallDirection aInstallDirection);
  static TReportRow GetMaxShortTermTemperature(const core::TTemperatureValue& aTemperature);
  static TReportRow GetMaxLongTermTemperature(const core::TTemperatureValue& aTemperature);
  static TReportRow GetReinforcementArea(model::TFlaechenbewehrungType aValue);
  static TReportRow GetReinforcementEdge(model::TRandbewehrungType aValue);
  static TReportRow GetReinforcementTension(bool reinforcementTension);
  static TReportRow GetReinforcementShear(bool reinforcementShear);
  static TReportRow GetReinforcementShearStirrups(bool aReinforcementShearStirrups);
  static TReportRow GetReinforcementSplitting(bool aReinforcementSplitting);
  static TReportRow GetEvaluateConcreteBreakoutTension(bool aEvaluateConcreteBreakoutTension);
  static TReportRow GetEvaluateConcreteBreakoutShear(bool aEvaluateConcreteBreakoutShear);
  static TReportRow GetSeismicCategoryCDEorF(bool seismic);
  static TReportRow GetBuiltUpGroutPads(bool useBuiltUpGroutPads);
  static TReportRow GetSustainedTension(bool aSustainedTension);
  static TReportRow GetRotationAngle(double angle);

  /// Anchor number, tension and shear (forces in the display unit, with unit).
  static TReportRow GetSchnittkraefte(std::int32_t id, double Nd, double Vd);

  // --- texts of the report header and the product lines

  /// Decimal: the length (display unit) as text; else its inch fraction, "%g" when it is none.
  static std::string LengthText(bool aWithUnit, bool aDecimal, double aValue);
  /// Whole inches and sixteenths ("2 3/4"); else "%g" (aDecimals < 0) or "%.<aDecimals>f";
  /// with aInchMark the double prime follows. A sixteenth matches within 1e-6 of a
  /// sixteenth, and 16/16 carries into the whole inches.
  static std::string InchFractionText(bool aInchMark, std::int32_t aDecimals, double aValue);
  static std::string DrillBitDiameterText(const model::TCustomDuebel_ACI318& aAnchor);
  static std::string ReportHeaderAnchorText(const model::TCustomDuebel_ACI318& aAnchor);
  static std::string ReportHeaderAnchorTextEU(const model::TCustomDuebelEU& aAnchor);
  static std::string TensionText(const std::string& aValueText);
  static std::string ShearText(const std::string& aValueText);
  static std::string LengthValueText(const core::TLengthValue& aValue);
  static std::string ForceValueText(const core::TForceValue& aValue);
  static std::string MomentValueText(const core::TMomentValue& aValue);
  /// "Adhesive anchor", "Mechanical anchor" by the anchor's family; empty otherwise.
  static std::string AnchorTypeText(const model::TCustomDuebel& aAnchor);
  /// A date number (days since 30 December 1899) in the program's short date format
  /// ("yyyy-MM-dd"); empty for 0 and for a number that is no date.
  static std::string DateText(double aDate);
  /// The header date of the report settings: none (dtNone), aToday (dtCurrent) or the
  /// settings' own date (dtSelected).
  static std::string ReportDateText(const app::TReport& aSettings, double aToday);
  /// The date the settings choose for the report (the header's date); none for dtNone.
  static std::optional<double> ReportDate(const app::TReport& aSettings, double aToday);
};

}  // namespace anchor::report
