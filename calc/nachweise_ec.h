#pragma once
// The two bases of the European verifications that the program itself reads (unit
// CalcNachweiseEC): steel failure in tension and concrete edge failure. The TR 029 library
// derives its verification classes from them and fills them in place; the program selects the
// edge-failure verifications by this class name and reads their edge distance, embedment depth
// and anchor diameter. Values in mm, cm², kN and N/mm².

#include "calc/custom_nachweis.h"
#include "calc/index_list.h"

#include <memory>
#include <string>

namespace calc {

class TCustomNachweisStahlVersagen : public TCustomNachweis {
  CALC_NACHWEIS_CLASS(TCustomNachweisStahlVersagen);

 public:
  TCustomNachweisStahlVersagen();
  void Assign(const TCustomNachweis& aSource) override;

  double FNsdh = 0.0;    // largest anchor tension
  double FGammaMs = 0.0;
  double FNrks = 0.0;
};
CALC_NACHWEIS_PERSIST(TCustomNachweisStahlVersagen, "CalcNachweiseEC", TCustomNachweis) {
  using T = TCustomNachweisStahlVersagen;
  d.Field("FNsdh", &T::FNsdh);
  d.Field("FGammaMs", &T::FGammaMs);
  d.Field("FNrks", &T::FNrks);
}

class TCustomNachweisBetonkantenbruch : public TCustomNachweis {
  CALC_NACHWEIS_CLASS(TCustomNachweisBetonkantenbruch);

 public:
  TCustomNachweisBetonkantenbruch();
  void Assign(const TCustomNachweis& aSource) override;

  /// The decisive and the fully bearing anchors as text ("1, 2, 4").
  std::string MassgebendeDuebel() const { return FMassgebendeDuebelIndizes->AsString(); }
  std::string VollTragendeDuebel() const { return FVollTragendeDuebelIndizes->AsString(); }

  double FPsiecv = 0.0;
  double FPsisv = 0.0;
  double FAcv0 = 0.0;
  double FVsd = 0.0;
  double FAcv = 0.0;
  double FPsihv = 0.0;
  double Falpha = 0.0;
  double FPsirev = 0.0;
  double FVrkc0 = 0.0;
  double FPsiav = 0.0;
  double FGammaMc = 0.0;
  double FVrkc = 0.0;
  double Fbeta = 0.0;
  double Fdnom = 0.0;  // nominal anchor diameter
  double Fc1 = 0.0;    // edge distance of the verification
  double Fhef = 0.0;   // embedment depth
  double Flf = 0.0;
  double Ffck = 0.0;
  double Ffck_cube = 0.0;
  double FalphaV = 0.0;  // radians
  double Fh = 0.0;
  int FEdgeIndex = 0;
  double FeV = 0.0;
  double Fc2 = 0.0;
  bool FIsSchmalesBauteil = false;
  double Fc1_ = 0.0;
  bool FConsiderFactorInteraction = false;
  int FNumberOfAlternatingLoadAnchor = -1;
  std::unique_ptr<TIndexList> FVollTragendeDuebelIndizes;
  std::unique_ptr<TIndexList> FMassgebendeDuebelIndizes;
  double Fk1 = 0.0;
};
CALC_NACHWEIS_PERSIST(TCustomNachweisBetonkantenbruch, "CalcNachweiseEC", TCustomNachweis) {
  using T = TCustomNachweisBetonkantenbruch;
  d.Field("FPsiecv", &T::FPsiecv);
  d.Field("FPsisv", &T::FPsisv);
  d.Field("FAcv0", &T::FAcv0);
  d.Field("FVsd", &T::FVsd);
  d.Field("FAcv", &T::FAcv);
  d.Field("FPsihv", &T::FPsihv);
  d.Field("Falpha", &T::Falpha);
  d.Field("FPsirev", &T::FPsirev);
  d.Field("FVrkc0", &T::FVrkc0);
  d.Field("FPsiav", &T::FPsiav);
  d.Field("FGammaMc", &T::FGammaMc);
  d.Field("FVrkc", &T::FVrkc);
  d.Field("Fbeta", &T::Fbeta);
  d.Field("Fdnom", &T::Fdnom);
  d.Field("Fc1", &T::Fc1);
  d.Field("Fhef", &T::Fhef);
  d.Field("Flf", &T::Flf);
  d.Field("Ffck", &T::Ffck);
  d.Field("Ffck_cube", &T::Ffck_cube);
  d.Field("FalphaV", &T::FalphaV);
  d.Field("Fh", &T::Fh);
  d.Field("FEdgeIndex", &T::FEdgeIndex);
  d.Field("FeV", &T::FeV);
  d.Field("Fc2", &T::Fc2);
  d.Field("FIsSchmalesBauteil", &T::FIsSchmalesBauteil);
  d.Field("Fc1_", &T::Fc1_);
  d.Field("FConsiderFactorInteraction", &T::FConsiderFactorInteraction);
  d.Field("FNumberOfAlternatingLoadAnchor", &T::FNumberOfAlternatingLoadAnchor);
  d.Field("FVollTragendeDuebelIndizes", &T::FVollTragendeDuebelIndizes);
  d.Field("FMassgebendeDuebelIndizes", &T::FMassgebendeDuebelIndizes);
  d.Field("Fk1", &T::Fk1);
}

}  // namespace calc
