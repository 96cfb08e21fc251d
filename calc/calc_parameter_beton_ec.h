/*
 * Gathers the inputs that the European concrete methods have in common, as a tree of owned parts
 * below one parameter object. The load part extends the common load base with seismic, fire and
 * fatigue data, each with its own on/off flag beside its details. Constructors build the whole
 * tree, so code that fills it can write to the leaves at once. A method class such as the TR 029
 * one derives from the root and adds its own fields.
 */
#pragma once
// Parameters shared by the European design methods on concrete (unit CalcParameterBetonEC):
// loads with seismic, fire and fatigue situations, installation, reinforcement and concrete.

#include "calc/calc_parameter.h"

#include <memory>

namespace calc {

// Leistungskategorie starts at elktC1 although IsSeismic starts false. The category alone
// therefore does not signal a seismic case; read IsSeismic first.
#define TCalcParameterSeismic_FIELDS(X, X_FIELD, ...) \
  X_FIELD(F, model::TErdbebenLeistungskategorieType, Leistungskategorie, model::TErdbebenLeistungskategorieType::elktC1) \
  X_FIELD(F, double, DLSZugkraft, 0.0) /* displacement limit in tension */ \
  X_FIELD(F, double, DLSQuerkraft, 0.0) /* displacement limit in shear */ \
  X_FIELD(F, model::TErdbebenVerfahrenType, ErdbebenVerfahren, model::TErdbebenVerfahrenType::evtETA) \
  X_FIELD(F, bool, IsSeismic, false) \
  X_FIELD(F, bool, LastanteilKleiner20Prozent, false) \
  X_FIELD(F, bool, IsVerschiebungBenutzerdefiniert, false) \
  X_FIELD(F, model::TErdbebenLastermittlungsArtType, Lastermittlungsart, model::TErdbebenLastermittlungsArtType::elatA1)

class TCalcParameterSeismic {
 public:
  CALC_FIELD_MEMBERS(TCalcParameterSeismic_FIELDS)
};

// As with the seismic data, the resistance class has a value (fwtR30) even when IsFire is false.
#define TCalcParameterFire_FIELDS(X, X_FIELD, ...) \
  X_FIELD(F, model::TFeuerwiderstandsklasseType, Feuerwiderstandsklasse, model::TFeuerwiderstandsklasseType::fwtR30) \
  X_FIELD(F, bool, IsFire, false) \
  X_FIELD(F, model::TFeuerArtType, Feuerart, model::TFeuerArtType::fatEinseitig)

class TCalcParameterFire {
 public:
  CALC_FIELD_MEMBERS(TCalcParameterFire_FIELDS)
};

// DynamicType likewise has a value while IsFatique is false.
#define TCalcParameterFatique_FIELDS(X, X_FIELD, ...) \
  X_FIELD(F, model::TDynamicType, DynamicType, model::TDynamicType::dtschwellend) \
  X_FIELD(F, bool, IsFatique, false)

class TCalcParameterFatique {
 public:
  CALC_FIELD_MEMBERS(TCalcParameterFatique_FIELDS)
};

#define TCalcParameterBelastung_FIELDS(X, X_FIELD, ...) \
  X_FIELD(F, std::unique_ptr<TCalcParameterSeismic>, Seismic, ) \
  X_FIELD(F, std::unique_ptr<TCalcParameterFire>, Fire, ) \
  X_FIELD(F, std::unique_ptr<TCalcParameterFatique>, Fatique, )

// Inherits the design-load flag, which applies beside all three situations; the situations are
// separate objects and their flags do not exclude each other here.
class TCalcParameterBelastung : public TCustomCalcParameterBelastung {
 public:
  TCalcParameterBelastung()
      : FSeismic(std::make_unique<TCalcParameterSeismic>()),
        FFire(std::make_unique<TCalcParameterFire>()),
        FFatique(std::make_unique<TCalcParameterFatique>()) {}

  CALC_FIELD_MEMBERS(TCalcParameterBelastung_FIELDS)
};

// Fck and Fck_cube are not derived from Festigkeitsklasse: a new object names C20_25 but has both
// strengths at 0 until they are filled. Changing the class later leaves them as they were.
#define TCalcParameterConcrete_FIELDS(X, X_FIELD, ...) \
  X_FIELD(F, bool, CrackedWhenExposed, false) \
  X_FIELD(F, double, Es, 0.0) \
  X_FIELD(F, double, Ecm, 0.0) \
  X_FIELD(F, model::TBetonType, Typ, model::TBetonType::btGerissen) \
  X_FIELD(F, model::TMemberStrengthClassType, Festigkeitsklasse, model::TMemberStrengthClassType::C20_25) \
  X_FIELD(F, model::TWuerfelZylinderType, WuerfelZylinderGroesse, model::TWuerfelZylinderType::wzt200_200_200) \
  X_FIELD(F, double, Fck, 0.0) /* cylinder strength */ \
  X_FIELD(F, double, Fck_cube, 0.0) /* cube strength */

class TCalcParameterConcrete {
 public:
  /// The reference strength of the Russian classes B15 .. B60; 0 for every other class.
  double Rbn() const;

  CALC_FIELD_MEMBERS(TCalcParameterConcrete_FIELDS)
};

#define TCalcParameterBetonEC_FIELDS(X, X_FIELD, ...) \
  X_FIELD(F, std::unique_ptr<TCalcParameterBelastung>, Belastung, ) \
  X_FIELD(F, std::unique_ptr<TCalcParameterInstallationsbedingung>, Inst, ) \
  X_FIELD(F, std::unique_ptr<TCalcParameterReinforcement>, Reinforcement, ) \
  X_FIELD(F, std::unique_ptr<TCalcParameterConcrete>, Concrete, )

class TCalcParameterBetonEC : public TCustomCalcParameter {
 public:
  // The initialisers follow the order of the field list, which is the order of construction. The
  // geometry already exists by then, made by the base constructor.
  TCalcParameterBetonEC()
      : FBelastung(std::make_unique<TCalcParameterBelastung>()),
        FInst(std::make_unique<TCalcParameterInstallationsbedingung>()),
        FReinforcement(std::make_unique<TCalcParameterReinforcement>()),
        FConcrete(std::make_unique<TCalcParameterConcrete>()) {}

  CALC_FIELD_MEMBERS(TCalcParameterBetonEC_FIELDS)
};

// Each description names the direct base class, which ties the inherited fields, such as
// Bemessungslasten of the load part, to the derived class.
CALC_FIELDS_DESCRIBE(TCalcParameterSeismic, "CalcParameterBetonEC", persistence::TObject, TCalcParameterSeismic_FIELDS)

CALC_FIELDS_DESCRIBE(TCalcParameterFire, "CalcParameterBetonEC", persistence::TObject, TCalcParameterFire_FIELDS)

CALC_FIELDS_DESCRIBE(TCalcParameterFatique, "CalcParameterBetonEC", persistence::TObject, TCalcParameterFatique_FIELDS)

CALC_FIELDS_DESCRIBE(TCalcParameterBelastung, "CalcParameterBetonEC", TCustomCalcParameterBelastung, TCalcParameterBelastung_FIELDS)

CALC_FIELDS_DESCRIBE(TCalcParameterConcrete, "CalcParameterBetonEC", persistence::TObject, TCalcParameterConcrete_FIELDS)

CALC_FIELDS_DESCRIBE(TCalcParameterBetonEC, "CalcParameterBetonEC", TCustomCalcParameter, TCalcParameterBetonEC_FIELDS)

}  // namespace calc
