#pragma once
// Parameters shared by the European design methods on concrete (unit CalcParameterBetonEC):
// loads with seismic, fire and fatigue situations, installation, reinforcement and concrete.

#include "calc/calc_parameter.h"

#include <memory>

namespace calc {

class TCalcParameterSeismic {
 public:
  model::TErdbebenLeistungskategorieType FLeistungskategorie = model::TErdbebenLeistungskategorieType::elktC1;
  double FDLSZugkraft = 0.0;   // displacement limit in tension
  double FDLSQuerkraft = 0.0;  // displacement limit in shear
  model::TErdbebenVerfahrenType FErdbebenVerfahren = model::TErdbebenVerfahrenType::evtETA;
  bool FIsSeismic = false;
  bool FLastanteilKleiner20Prozent = false;
  bool FIsVerschiebungBenutzerdefiniert = false;
  model::TErdbebenLastermittlungsArtType FLastermittlungsart = model::TErdbebenLastermittlungsArtType::elatA1;
};

class TCalcParameterFire {
 public:
  model::TFeuerwiderstandsklasseType FFeuerwiderstandsklasse = model::TFeuerwiderstandsklasseType::fwtR30;
  bool FIsFire = false;
  model::TFeuerArtType FFeuerart = model::TFeuerArtType::fatEinseitig;
};

class TCalcParameterFatique {
 public:
  model::TDynamicType FDynamicType = model::TDynamicType::dtschwellend;
  bool FIsFatique = false;
};

class TCalcParameterBelastung : public TCustomCalcParameterBelastung {
 public:
  TCalcParameterBelastung()
      : FSeismic(std::make_unique<TCalcParameterSeismic>()),
        FFire(std::make_unique<TCalcParameterFire>()),
        FFatique(std::make_unique<TCalcParameterFatique>()) {}

  std::unique_ptr<TCalcParameterSeismic> FSeismic;
  std::unique_ptr<TCalcParameterFire> FFire;
  std::unique_ptr<TCalcParameterFatique> FFatique;
};

class TCalcParameterConcrete {
 public:
  /// The reference strength of the Russian classes B15 .. B60; 0 for every other class.
  double Rbn() const;

  bool FCrackedWhenExposed = false;
  double FEs = 0.0;
  double FEcm = 0.0;
  model::TBetonType FTyp = model::TBetonType::btGerissen;
  model::TMemberStrengthClassType FFestigkeitsklasse = model::TMemberStrengthClassType::C20_25;
  model::TWuerfelZylinderType FWuerfelZylinderGroesse = model::TWuerfelZylinderType::wzt200_200_200;
  double FFck = 0.0;       // cylinder strength
  double FFck_cube = 0.0;  // cube strength
};

class TCalcParameterBetonEC : public TCustomCalcParameter {
 public:
  TCalcParameterBetonEC()
      : FBelastung(std::make_unique<TCalcParameterBelastung>()),
        FInst(std::make_unique<TCalcParameterInstallationsbedingung>()),
        FReinforcement(std::make_unique<TCalcParameterReinforcement>()),
        FConcrete(std::make_unique<TCalcParameterConcrete>()) {}

  std::unique_ptr<TCalcParameterBelastung> FBelastung;
  std::unique_ptr<TCalcParameterInstallationsbedingung> FInst;
  std::unique_ptr<TCalcParameterReinforcement> FReinforcement;
  std::unique_ptr<TCalcParameterConcrete> FConcrete;
};

PERSIST_CLASS(TCalcParameterSeismic, "CalcParameterBetonEC", persistence::TObject) {
  using T = TCalcParameterSeismic;
  d.Field("FLeistungskategorie", &T::FLeistungskategorie);
  d.Field("FDLSZugkraft", &T::FDLSZugkraft);
  d.Field("FDLSQuerkraft", &T::FDLSQuerkraft);
  d.Field("FErdbebenVerfahren", &T::FErdbebenVerfahren);
  d.Field("FIsSeismic", &T::FIsSeismic);
  d.Field("FLastanteilKleiner20Prozent", &T::FLastanteilKleiner20Prozent);
  d.Field("FIsVerschiebungBenutzerdefiniert", &T::FIsVerschiebungBenutzerdefiniert);
  d.Field("FLastermittlungsart", &T::FLastermittlungsart);
}

PERSIST_CLASS(TCalcParameterFire, "CalcParameterBetonEC", persistence::TObject) {
  d.Field("FFeuerwiderstandsklasse", &TCalcParameterFire::FFeuerwiderstandsklasse);
  d.Field("FIsFire", &TCalcParameterFire::FIsFire);
  d.Field("FFeuerart", &TCalcParameterFire::FFeuerart);
}

PERSIST_CLASS(TCalcParameterFatique, "CalcParameterBetonEC", persistence::TObject) {
  d.Field("FDynamicType", &TCalcParameterFatique::FDynamicType);
  d.Field("FIsFatique", &TCalcParameterFatique::FIsFatique);
}

PERSIST_CLASS(TCalcParameterBelastung, "CalcParameterBetonEC", TCustomCalcParameterBelastung) {
  d.Field("FSeismic", &TCalcParameterBelastung::FSeismic);
  d.Field("FFire", &TCalcParameterBelastung::FFire);
  d.Field("FFatique", &TCalcParameterBelastung::FFatique);
}

PERSIST_CLASS(TCalcParameterConcrete, "CalcParameterBetonEC", persistence::TObject) {
  using T = TCalcParameterConcrete;
  d.Field("FCrackedWhenExposed", &T::FCrackedWhenExposed);
  d.Field("FEs", &T::FEs);
  d.Field("FEcm", &T::FEcm);
  d.Field("FTyp", &T::FTyp);
  d.Field("FFestigkeitsklasse", &T::FFestigkeitsklasse);
  d.Field("FWuerfelZylinderGroesse", &T::FWuerfelZylinderGroesse);
  d.Field("FFck", &T::FFck);
  d.Field("FFck_cube", &T::FFck_cube);
}

PERSIST_CLASS(TCalcParameterBetonEC, "CalcParameterBetonEC", TCustomCalcParameter) {
  using T = TCalcParameterBetonEC;
  d.Field("FBelastung", &T::FBelastung);
  d.Field("FInst", &T::FInst);
  d.Field("FReinforcement", &T::FReinforcement);
  d.Field("FConcrete", &T::FConcrete);
}

}  // namespace calc
