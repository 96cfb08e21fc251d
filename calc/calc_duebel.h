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
#include "calc/calc_fields.h"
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

#define TCustomCalcAnchor_FIELDS(X, X_FIELD, X_SHARED, X_BY_CLASS, X_UNBOUNDED, ...) \
  X(F, double, df, 0.0) /* clearance-hole diameter in the fixture */ \
  X(F, model::TMontageArten, Montagearten, ) \
  X_UNBOUNDED(F, double, Laenge, std::numeric_limits<double>::infinity()) /* infinite: no limit */ \
  X(F, double, Laenge_Unbenutzbar, 0.0) /* usable neither for embedment nor fixture */ \
  X_UNBOUNDED(F, double, Laenge_Befestigung, std::numeric_limits<double>::infinity()) /* Usable fixture thickness; 0: derived from the length. */ \
  X(F, bool, IsBonded, false) \
  X(F, model::TKrafteinleitungType, Krafteinleitung, model::TKrafteinleitungType::None) \
  X(F, model::TNutzungsdauerSet, Nutzungsdauern, )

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

  CALC_FIELD_MEMBERS(TCustomCalcAnchor_FIELDS)
};

#define TTemperatureRange_FIELDS(X, X_FIELD, ...) \
  X(F, double, LongTermTemperature, 0.0) \
  X(F, double, ShortTermTemperature, 0.0)

/// An approved temperature range: its highest long-term and short-term temperature.
class TTemperatureRange {
 public:
  TTemperatureRange() = default;
  TTemperatureRange(double aLongTermTemperature, double aShortTermTemperature)
      : FLongTermTemperature(aLongTermTemperature), FShortTermTemperature(aShortTermTemperature) {}

  CALC_FIELD_MEMBERS(TTemperatureRange_FIELDS)
};

class TTemperatureRangeList : public TObjectList<TTemperatureRange> {
 public:
  TTemperatureRangeList() : TObjectList<TTemperatureRange>(true) {}

  /// The range with the smallest short-term temperature that covers both temperatures (the
  /// first of equal ones, tolerant comparisons); nullptr when none covers them.
  TTemperatureRange* GetByTemperature(double aLongTermTemperature, double aShortTermTemperature) const;
};

#define TCalcAnchorEN_FIELDS(X, X_FIELD, ...) \
  X(F, double, hef, 0.0) \
  X(F, double, Nrks, 0.0) \
  X(F, double, GammaMsN, 0.0) \
  X(F, double, GammaMsV, 0.0) \
  X(F, double, cmin_N, 0.0) \
  X(F, double, cmin_V, 0.0) \
  X(F, double, cmin_smin, 0.0) \
  X(F, double, smin, 0.0) \
  X(F, double, smin_cmin, 0.0) \
  X(F, double, Aspmin, 0.0) \
  X(F, double, Vrks, 0.0) \
  X(F, double, DurchmesserAsFloat, 0.0) \
  X(F, double, Nenndurchmesser, 0.0) \
  X(F, model::TMaterialType, Material, model::TMaterialType::matOther) \
  X(F, double, Spannungsquerschnitt, 0.0) \
  X(F, double, Kerndurchmesser, 0.0) \
  X(F, double, Bohrernenndurchmesser, 0.0) \
  X(F, model::TBohrverfahrenTypeSet, Bohrverfahren, ) \
  X(F, model::TBohrlochTypeSet, Nutzungskategorien, ) \
  X(F, model::TFeuerwiderstaende, Feuerklassen, ) \
  X(F, model::TErdbebenLeistungskategorieTypeSet, Erdbebenkategorien, ) \
  X_FIELD(F, std::unique_ptr<TTemperatureRangeList>, Temperaturbereiche, ) \
  X(F, bool, FuerAbstandsmontage, false) \
  X(F, bool, FuerAbstandsmontageKlemmung, false)

/// The anchor data of the European design methods.
class TCalcAnchorEN : public TCustomCalcAnchor {
 public:
  TCalcAnchorEN() : FTemperaturbereiche(std::make_unique<TTemperatureRangeList>()) {}

  /// The material is a stainless steel.
  bool ISEdelstahl() const;

  CALC_FIELD_MEMBERS(TCalcAnchorEN_FIELDS)
  TTemperatureRangeList* Temperaturbereiche() const { return FTemperaturbereiche.get(); }
};

#define TCalcAnchorEN_Concrete_FIELDS(X, X_FIELD, ...) \
  X(F, model::TBetonTypeSet, Betonzustaende, ) \
  X(F, double, FactorConcrete, 0.0) \
  X(F, double, FactorDuctility, 0.0) \
  X(F, std::string, FactorPryout, "0") /* as text */ \
  X(F, double, GammaMcN, 0.0) \
  X(F, double, GammaMspN, 0.0) \
  X(F, double, GammaMcpV, 0.0) \
  X(F, double, GammaMpN, 0.0) \
  X(F, double, GammaMcV, 0.0) \
  X(F, bool, ForceFactorDuctility, false)

class TCalcAnchorEN_Concrete : public TCalcAnchorEN {
 public:
  CALC_FIELD_MEMBERS(TCalcAnchorEN_Concrete_FIELDS)
};

// --- persisted form ---

CALC_FIELDS_DESCRIBE(TCustomCalcAnchor, "CalcDuebel", persistence::TObject, TCustomCalcAnchor_FIELDS)

CALC_FIELDS_DESCRIBE(TTemperatureRange, "CalcDuebel", persistence::TObject, TTemperatureRange_FIELDS)

CALC_FIELDS_DESCRIBE(TTemperatureRangeList, "CalcDuebel", TObjectList<TTemperatureRange>, CALC_NO_FIELDS)

CALC_FIELDS_DESCRIBE(TCalcAnchorEN, "CalcDuebel", TCustomCalcAnchor, TCalcAnchorEN_FIELDS)

CALC_FIELDS_DESCRIBE(TCalcAnchorEN_Concrete, "CalcDuebel", TCalcAnchorEN, TCalcAnchorEN_Concrete_FIELDS)

}  // namespace calc
