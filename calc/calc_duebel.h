#pragma once
// Calculation anchors (unit CalcDuebel): the small, persisted extract of an anchor product
// that a calculation library gets besides the parameters and the result, and the anchors of
// the European design methods with their temperature ranges.
//
// Persisted with the platform's JSON back end: one object of the fields, the object's own
// class first, then each base class; the root carries no "@Type", so the reader creates the
// class it expects before FromJson. Values are those of the product anchor, unconverted.
// Infinite lengths (the defaults of the length and the fixture thickness) round-trip.

#include "calc/calc_json.h"
#include "calc/calc_property.h"
#include "calc/object_list.h"
#include "model/enums/duebel_types.h"
#include "persistence/rtti/declare.h"

#include <limits>
#include <memory>
#include <string>
#include <string_view>

namespace calc {

class TCustomCalcAnchor;
/// A class reference: makes a new calculation anchor of its class with its defaults.
using TCustomCalcAnchorClass = std::unique_ptr<TCustomCalcAnchor> (*)();

class TCustomCalcAnchor {
 public:
  TCustomCalcAnchor() = default;
  virtual ~TCustomCalcAnchor() = default;
  TCustomCalcAnchor(const TCustomCalcAnchor&) = delete;
  TCustomCalcAnchor& operator=(const TCustomCalcAnchor&) = delete;

  /// The anchor's calculation JSON: compact, uncompressed, no root "@Type".
  std::string ToJson() const;
  /// Fills this anchor from calculation JSON. Text that is no JSON object, or a list item whose
  /// "@Type" names no class of the item's kind, raises (see calc_json.h) and leaves the
  /// anchor as it was. Missing keys keep their fields, unknown keys are ignored; the
  /// temperature ranges are replaced.
  /// A library reading into an object it has just made says so (cjtNew): no undo then.
  void FromJson(std::string_view aValue, TCalcJsonTarget aTargetKind = TCalcJsonTarget::cjtExisting);

  /// The largest fixture thickness at the embedment depth ahef: the fixture thickness when one
  /// is given, else what the length leaves (not limited below).
  double GetTfixmax(double ahef) const;

  template <class T>
  static TCustomCalcAnchorClass ClassOf() {
    return []() -> std::unique_ptr<TCustomCalcAnchor> { return std::make_unique<T>(); };
  }

  CALC_PROPERTY(double, df, 0.0);  // clearance-hole diameter in the fixture
  CALC_PROPERTY(model::TMontageArten, Montagearten);
  CALC_PROPERTY(double, Laenge, std::numeric_limits<double>::infinity());
  CALC_PROPERTY(double, Laenge_Unbenutzbar, 0.0);  // usable neither for embedment nor fixture
  /// Usable fixture thickness; 0: derived from the length.
  CALC_PROPERTY(double, Laenge_Befestigung, std::numeric_limits<double>::infinity());
  CALC_PROPERTY(bool, IsBonded, false);
  CALC_PROPERTY(model::TKrafteinleitungType, Krafteinleitung, model::TKrafteinleitungType::None);
  CALC_PROPERTY(model::TNutzungsdauerSet, Nutzungsdauern);
};

/// An approved temperature range: its highest long-term and short-term temperature.
class TTemperatureRange {
 public:
  TTemperatureRange() = default;
  TTemperatureRange(double aLongTermTemperature, double aShortTermTemperature)
      : FLongTermTemperature(aLongTermTemperature), FShortTermTemperature(aShortTermTemperature) {}

  CALC_PROPERTY(double, LongTermTemperature, 0.0);
  CALC_PROPERTY(double, ShortTermTemperature, 0.0);
};

class TTemperatureRangeList : public TObjectList<TTemperatureRange> {
 public:
  TTemperatureRangeList() : TObjectList<TTemperatureRange>(true) {}

  /// The range with the smallest short-term temperature that covers both temperatures (the
  /// first of equal ones, tolerant comparisons); nullptr when none covers them.
  TTemperatureRange* GetByTemperature(double aLongTermTemperature, double aShortTermTemperature) const;
};

/// The anchor data of the European design methods.
class TCalcAnchorEN : public TCustomCalcAnchor {
 public:
  TCalcAnchorEN() : FTemperaturbereiche(std::make_unique<TTemperatureRangeList>()) {}

  /// The material is a stainless steel.
  bool ISEdelstahl() const;

  CALC_PROPERTY(double, hef, 0.0);
  CALC_PROPERTY(double, Nrks, 0.0);
  CALC_PROPERTY(double, GammaMsN, 0.0);
  CALC_PROPERTY(double, GammaMsV, 0.0);
  CALC_PROPERTY(double, cmin_N, 0.0);
  CALC_PROPERTY(double, cmin_V, 0.0);
  CALC_PROPERTY(double, cmin_smin, 0.0);
  CALC_PROPERTY(double, smin, 0.0);
  CALC_PROPERTY(double, smin_cmin, 0.0);
  CALC_PROPERTY(double, Aspmin, 0.0);
  CALC_PROPERTY(double, Vrks, 0.0);
  CALC_PROPERTY(double, DurchmesserAsFloat, 0.0);
  CALC_PROPERTY(double, Nenndurchmesser, 0.0);
  CALC_PROPERTY(model::TMaterialType, Material, model::TMaterialType::matOther);
  CALC_PROPERTY(double, Spannungsquerschnitt, 0.0);
  CALC_PROPERTY(double, Kerndurchmesser, 0.0);
  CALC_PROPERTY(double, Bohrernenndurchmesser, 0.0);
  CALC_PROPERTY(model::TBohrverfahrenTypeSet, Bohrverfahren);
  CALC_PROPERTY(model::TBohrlochTypeSet, Nutzungskategorien);
  CALC_PROPERTY(model::TFeuerwiderstaende, Feuerklassen);
  CALC_PROPERTY(model::TErdbebenLeistungskategorieTypeSet, Erdbebenkategorien);
  TTemperatureRangeList* Temperaturbereiche() const { return FTemperaturbereiche.get(); }
  std::unique_ptr<TTemperatureRangeList> FTemperaturbereiche;
  CALC_PROPERTY(bool, FuerAbstandsmontage, false);
  CALC_PROPERTY(bool, FuerAbstandsmontageKlemmung, false);
};

class TCalcAnchorEN_Concrete : public TCalcAnchorEN {
 public:
  CALC_PROPERTY(model::TBetonTypeSet, Betonzustaende);
  CALC_PROPERTY(double, FactorConcrete, 0.0);
  CALC_PROPERTY(double, FactorDuctility, 0.0);
  CALC_PROPERTY(std::string, FactorPryout, "0");  // as text
  CALC_PROPERTY(double, GammaMcN, 0.0);
  CALC_PROPERTY(double, GammaMspN, 0.0);
  CALC_PROPERTY(double, GammaMcpV, 0.0);
  CALC_PROPERTY(double, GammaMpN, 0.0);
  CALC_PROPERTY(double, GammaMcV, 0.0);
  CALC_PROPERTY(bool, ForceFactorDuctility, false);
};

// --- persisted form ---

PERSIST_CLASS(TCustomCalcAnchor, "CalcDuebel", persistence::TObject) {
  using T = TCustomCalcAnchor;
  d.Field("Fdf", &T::Fdf);
  d.Field("FMontagearten", &T::FMontagearten);
  d.Field("FLaenge", &T::FLaenge);
  d.Field("FLaenge_Unbenutzbar", &T::FLaenge_Unbenutzbar);
  d.Field("FLaenge_Befestigung", &T::FLaenge_Befestigung);
  d.Field("FIsBonded", &T::FIsBonded);
  d.Field("FKrafteinleitung", &T::FKrafteinleitung);
  d.Field("FNutzungsdauern", &T::FNutzungsdauern);
}

PERSIST_CLASS(TTemperatureRange, "CalcDuebel", persistence::TObject) {
  d.Field("FLongTermTemperature", &TTemperatureRange::FLongTermTemperature);
  d.Field("FShortTermTemperature", &TTemperatureRange::FShortTermTemperature);
}

PERSIST_CLASS(TTemperatureRangeList, "CalcDuebel", TObjectList<TTemperatureRange>) {}

PERSIST_CLASS(TCalcAnchorEN, "CalcDuebel", TCustomCalcAnchor) {
  using T = TCalcAnchorEN;
  d.Field("Fhef", &T::Fhef);
  d.Field("FNrks", &T::FNrks);
  d.Field("FGammaMsN", &T::FGammaMsN);
  d.Field("FGammaMsV", &T::FGammaMsV);
  d.Field("Fcmin_N", &T::Fcmin_N);
  d.Field("Fcmin_V", &T::Fcmin_V);
  d.Field("Fcmin_smin", &T::Fcmin_smin);
  d.Field("Fsmin", &T::Fsmin);
  d.Field("Fsmin_cmin", &T::Fsmin_cmin);
  d.Field("FAspmin", &T::FAspmin);
  d.Field("FVrks", &T::FVrks);
  d.Field("FDurchmesserAsFloat", &T::FDurchmesserAsFloat);
  d.Field("FNenndurchmesser", &T::FNenndurchmesser);
  d.Field("FMaterial", &T::FMaterial);
  d.Field("FSpannungsquerschnitt", &T::FSpannungsquerschnitt);
  d.Field("FKerndurchmesser", &T::FKerndurchmesser);
  d.Field("FBohrernenndurchmesser", &T::FBohrernenndurchmesser);
  d.Field("FBohrverfahren", &T::FBohrverfahren);
  d.Field("FNutzungskategorien", &T::FNutzungskategorien);
  d.Field("FFeuerklassen", &T::FFeuerklassen);
  d.Field("FErdbebenkategorien", &T::FErdbebenkategorien);
  d.Field("FTemperaturbereiche", &T::FTemperaturbereiche);
  d.Field("FFuerAbstandsmontage", &T::FFuerAbstandsmontage);
  d.Field("FFuerAbstandsmontageKlemmung", &T::FFuerAbstandsmontageKlemmung);
}

PERSIST_CLASS(TCalcAnchorEN_Concrete, "CalcDuebel", TCalcAnchorEN) {
  using T = TCalcAnchorEN_Concrete;
  d.Field("FBetonzustaende", &T::FBetonzustaende);
  d.Field("FFactorConcrete", &T::FFactorConcrete);
  d.Field("FFactorDuctility", &T::FFactorDuctility);
  d.Field("FFactorPryout", &T::FFactorPryout);
  d.Field("FGammaMcN", &T::FGammaMcN);
  d.Field("FGammaMspN", &T::FGammaMspN);
  d.Field("FGammaMcpV", &T::FGammaMcpV);
  d.Field("FGammaMpN", &T::FGammaMpN);
  d.Field("FGammaMcV", &T::FGammaMcV);
  d.Field("FForceFactorDuctility", &T::FForceFactorDuctility);
}

}  // namespace calc
