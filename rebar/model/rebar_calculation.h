#pragma once
// TRebarCalculation: the anchorage and lap check of the current rebar design case, per new bar
// diameter of the selected mortar and per layer (As1, As2), after EN 1992-1-1 8.4, 8.7 and 8.10
// with the product's bond strength, minimum-length factor and cover rules. Runs synchronously
// on the main thread; the program window creates one per run, calls Init and Calc and frees it.
//
// Calc fills the layers' result lists and never writes the user's inputs: the spacing a search
// or a beam's bar count gives travels in the result (dsneu), so a calculated design case saves
// to the same file as before. Findings are plausibility items of the result; a grade reference
// that resolves to no grade is a global error of the design case and leaves no results.

#include <cstdint>
#include <optional>
#include <string>

#include "rebar/model/rebar_types.h"

namespace cad::object {
class TUniversalObject;
}

namespace rebar::model {

class TRebarParameter;
class TRebarMaterial;
class TRebarGeometrie;
class TRebarBelastung;
class TRebarSteel;
class TRebarProducts;
class TRebarProduct;
class TRebarResult;
class TRebarResultList;
class TRebarPlausibilityList;
class TRebarPosition;

// Texts of the calculation's own findings (the others are the program's 200007xx texts).
inline constexpr int kTextSteelOldMissing = 20090750;
inline constexpr int kTextSteelNewMissing = 20090751;
inline constexpr int kTextBondOldMissing = 20090752;
inline constexpr int kTextBondNewMissing = 20090753;
inline constexpr int kTextTooFewBarsOld = 20090754;
inline constexpr int kTextTooFewBarsNew = 20090755;
inline constexpr int kTextTooManyBars = 20090756;
inline constexpr int kTextLappedShareOutside = 20090757;
inline constexpr int kTextSteelNoYield = 20090758;

class TRebarCalculation {
 public:
  /// The references of the data module's current position and the project's steel grades.
  /// Raises std::logic_error without a data module or a current position.
  void Init();
  /// The same for a position outside the data module (its own products and steel grades).
  void Init(TRebarPosition& aPosition, TRebarSteel& aSteel, TRebarProducts& aProducts);

  /// Clears and refills both result lists, one result per diameter of GetInitialNewSteelDMs.
  void Calc();
  /// Checks one diameter of one layer into aResult (cleared first) and returns the governing
  /// utilisation in per cent, +infinity when it cannot be determined. aTrialSpacing replaces the
  /// new bars' spacing of a wall or slab (the spacing search); without it a wall or slab takes
  /// its input and a beam or column the spacing its width and bar count give.
  double CalcResult(TRebarResult& aResult, std::optional<std::int32_t> aTrialSpacing = std::nullopt);

  // Coefficients of EN 1992-1-1 Table 8.2 and the product rules.
  static double GetEta1(TVerbundbereich aBond);
  static double GetCd(TFormbeiwertEC aShape, double aPhi, double c, double c1, double s);
  static double GetAlpha1(bool aTension, TFormbeiwertEC aShape, double aPhi, double c, double c1, double s);
  static double GetAlpha2(bool aTension, TFormbeiwertEC aShape, double aPhi, double c, double c1, double s);
  static double GetAlpha3() { return 1.0; }
  static double GetAlpha4(TQuerstabkind aKind);
  /// Reads the connection type and Direkt of the design case.
  double GetAlpha5(bool aTension, double p) const;
  /// aPercentage is the share already limited to 0 ... 100.
  static double GetAlpha6(double aPercentage);
  /// alpha2 alpha3 alpha5, at least 0.7: of an anchorage and of a lap alike.
  static double Alpha235(double aAlpha2, double aAlpha3, double aAlpha5);
  /// Available cover of the new bars (mm) for the design case's connection.
  double GetVorhBetondeckung() const;
  /// Drill-hole depth (mm) of a bar length l in layer As1 (aAs1) or As2.
  std::int32_t GetBohrlochtiefe(bool aAs1, std::int32_t l) const;
  static std::int32_t GetStandardBohrlochtiefe(double aDM);

 private:
  struct TCase;
  struct TLayer;
  struct TDiameter;

  void CheckInit() const;
  /// Also takes what the coefficient functions read.
  TCase ReadCase();
  TLayer ReadLayer(const TCase& aCase, TLayerType aLayer) const;
  TDiameter ReadDiameter(const TCase& aCase, double aDM) const;
  /// A grade that is missing or has no yield strength: a global error into aList, false.
  bool CheckSteel(const TCase& aCase, TRebarPlausibilityList& aList) const;
  double Check(const TCase& aCase, const TLayer& aLayer, const TDiameter& aDiameter, TRebarResult& aResult,
               std::optional<std::int32_t> aTrialSpacing);
  void CalcLayer(const TCase& aCase, TLayerType aLayer, TRebarResultList& aResults);

  TRebarParameter* FRebarParameter = nullptr;
  TRebarMaterial* FMaterial = nullptr;
  TRebarGeometrie* FGeometrie = nullptr;
  TRebarBelastung* FBelastung = nullptr;
  TRebarSteel* FSteel = nullptr;
  TRebarProducts* FProducts = nullptr;
  TRebarResultList* FResultsAs1 = nullptr;
  TRebarResultList* FResultsAs2 = nullptr;
  TRebarPlausibilityList* FPlausibilities = nullptr;

  // What the coefficient functions read of the design case, as Calc or CalcResult last read it.
  TApplication FAnschlusstyp = TApplication::aFigure1;
  bool FWandDecke = true;
  bool FDirekt = true;
  std::int32_t FC_neu = 0, FC_Seite_Neu = 0, FC_Stirn_Alt = 0;
};

}  // namespace rebar::model
