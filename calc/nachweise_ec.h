#pragma once
// The bases of the European verifications (unit CalcNachweiseEC): one class per failure mode
// with the fields every Eurocode-family method fills, their seismic variants and the
// displacement base. The TR 029 classes derive from them (calc/nachweise_tr029.h); the program
// selects the edge-failure and the steel verifications by these class names. Values in mm, cm²,
// kN, kNm and N/mm²; utilisations in percent.

#include "calc/custom_nachweis.h"
#include "calc/index_list.h"
#include "calc/nachweis_fields.h"

#include <memory>
#include <string>
#include <vector>

namespace calc {

/// The projected areas of a cone verification as outlines, for drawing.
using TNachweisAreas = std::vector<std::vector<core::TPoint2D>>;

// The seismic fields that the variants share: factors, required and seismic displacement (mm)
// and performance category C2; as members and as field lists.
#define CALC_SEISMIC_N_MEMBERS \
  double FAlphaGap = 0.0;      \
  double FDeltaNReq = 0.0;     \
  double FDeltaNSeis = 0.0;    \
  double FAlphaSeis = 0.0;     \
  bool FIsC2 = false
#define CALC_SEISMIC_V_MEMBERS \
  double FAlphaGap = 0.0;      \
  double FDeltaVReq = 0.0;     \
  double FDeltaVSeis = 0.0;    \
  double FAlphaSeis = 0.0;     \
  bool FIsC2 = false
#define CALC_SEISMIC_N_FIELDS(X) X(FAlphaGap) X(FDeltaNReq) X(FDeltaNSeis) X(FAlphaSeis) X(FIsC2)
#define CALC_SEISMIC_V_FIELDS(X) X(FAlphaGap) X(FDeltaVReq) X(FDeltaVSeis) X(FAlphaSeis) X(FIsC2)

// ---------------------------------------------------------------- steel in tension

class TCustomNachweisStahlVersagen : public TCustomNachweis {
  CALC_NACHWEIS_CLASS(TCustomNachweisStahlVersagen);

 public:
  TCustomNachweisStahlVersagen();
  void Assign(const TCustomNachweis& aSource) override;

  double FNsdh = 0.0;  // largest anchor tension
  double FGammaMs = 0.0;
  double FNrks = 0.0;
};
#define TCustomNachweisStahlVersagen_FIELDS(X) X(FNsdh) X(FGammaMs) X(FNrks)
CALC_NACHWEIS_DESCRIBE(TCustomNachweisStahlVersagen, "CalcNachweiseEC", TCustomNachweis,
                       TCustomNachweisStahlVersagen_FIELDS)

class TCustomNachweisStahlVersagenSeismic : public TCustomNachweisStahlVersagen {
  CALC_NACHWEIS_CLASS(TCustomNachweisStahlVersagenSeismic);

 public:
  TCustomNachweisStahlVersagenSeismic();
  void Assign(const TCustomNachweis& aSource) override;

  CALC_SEISMIC_N_MEMBERS;
  double FRkconcSeis = 0.0;
  double FNRks0Seis = 0.0;
};
#define TCustomNachweisStahlVersagenSeismic_FIELDS(X) CALC_SEISMIC_N_FIELDS(X) X(FRkconcSeis) X(FNRks0Seis)
CALC_NACHWEIS_DESCRIBE(TCustomNachweisStahlVersagenSeismic, "CalcNachweiseEC", TCustomNachweisStahlVersagen,
                       TCustomNachweisStahlVersagenSeismic_FIELDS)

// ---------------------------------------------------------------- concrete in tension

class TCustomNachweisBeton : public TCustomNachweis {
  CALC_NACHWEIS_CLASS(TCustomNachweisBeton);

 public:
  TCustomNachweisBeton();
  void Assign(const TCustomNachweis& aSource) override;

  double FAcn = 0.0;   // cm²
  double FAcn0 = 0.0;  // cm²
  double FCmin = 0.0;
  double FeNx = 0.0;
  double FeNy = 0.0;
  double Ffck = 0.0;
  double Ffck_cube = 0.0;
  double Fhef = 0.0;
  double Fk1 = 0.0;
  double FNrkc0 = 0.0;
  double FPsiecn = 0.0;
  double FPsiecnx = 0.0;
  double FPsiecny = 0.0;
  double FPsiren = 0.0;
  double FPsisn = 0.0;
  bool FIsCalcedPsiRen = false;
  TNachweisAreas FAreas;
};
#define TCustomNachweisBeton_FIELDS(X)                                                                     \
  X(FAcn) X(FAcn0) X(FCmin) X(FeNx) X(FeNy) X(Ffck) X(Ffck_cube) X(Fhef) X(Fk1) X(FNrkc0) X(FPsiecn) \
      X(FPsiecnx) X(FPsiecny) X(FPsiren) X(FPsisn) X(FIsCalcedPsiRen) X(FAreas)
CALC_NACHWEIS_DESCRIBE(TCustomNachweisBeton, "CalcNachweiseEC", TCustomNachweis, TCustomNachweisBeton_FIELDS)

class TCustomNachweisBetonausbruch : public TCustomNachweisBeton {
  CALC_NACHWEIS_CLASS(TCustomNachweisBetonausbruch);

 public:
  void Assign(const TCustomNachweis& aSource) override;

  double FGammaMc = 0.0;
  double FNrkc = 0.0;
  double FNsdg = 0.0;  // sum of tension
  double Fscr_N = 0.0;
  double Fccr_N = 0.0;
  bool FSchmalesBauteil = false;  // narrow member
  double FSmax = 0.0;
  double FCmax = 0.0;
  double Fscr_N_ETA = 0.0;
  double Fccr_N_ETA = 0.0;
  std::string FMassgebendeDuebel;  // decisive anchors
};
#define TCustomNachweisBetonausbruch_FIELDS(X)                                                           \
  X(FGammaMc) X(FNrkc) X(FNsdg) X(Fscr_N) X(Fccr_N) X(FSchmalesBauteil) X(FSmax) X(FCmax) X(Fscr_N_ETA) \
      X(Fccr_N_ETA) X(FMassgebendeDuebel)
CALC_NACHWEIS_DESCRIBE(TCustomNachweisBetonausbruch, "CalcNachweiseEC", TCustomNachweisBeton,
                       TCustomNachweisBetonausbruch_FIELDS)

class TCustomNachweisBetonausbruchSeismic : public TCustomNachweisBetonausbruch {
  CALC_NACHWEIS_CLASS(TCustomNachweisBetonausbruchSeismic);

 public:
  TCustomNachweisBetonausbruchSeismic();
  void Assign(const TCustomNachweis& aSource) override;

  CALC_SEISMIC_N_MEMBERS;
};
CALC_NACHWEIS_DESCRIBE(TCustomNachweisBetonausbruchSeismic, "CalcNachweiseEC", TCustomNachweisBetonausbruch,
                       CALC_SEISMIC_N_FIELDS)

// ---------------------------------------------------------------- combined pull-out and cone

class TCustomNachweisHerausziehenBetonausbruch : public TCustomNachweis {
  CALC_NACHWEIS_CLASS(TCustomNachweisHerausziehenBetonausbruch);

 public:
  TCustomNachweisHerausziehenBetonausbruch();
  void Assign(const TCustomNachweis& aSource) override;

  double FNsdg = 0.0;
  double FGammaMp = 0.0;
  double FNrkp = 0.0;
  double FPsiecnp = 0.0;
  double FPsisnp = 0.0;
  double FPsignp = 0.0;
  double FApn0 = 0.0;  // cm²
  double FApn = 0.0;   // cm²
  double FPsirenp = 0.0;
  double FNrkp0 = 0.0;
  double Fhef = 0.0;
  double Fscr_Np = 0.0;
  double Fccr_Np = 0.0;
  double FTauRk = 0.0;
  double FTauRkc = 0.0;
  double FTauRkUncrackedC20_25 = 0.0;
  double FDurchmesser = 0.0;
  double FPsiBeton = 0.0;
  bool FSchmalesBauteil = false;
  std::string FMassgebendeDuebel;
  double FeNx = 0.0;
  double FeNy = 0.0;
  double FPsiecnpx = 0.0;
  double FPsiecnpy = 0.0;
  double FCMin = 0.0;
  double FCMax = 0.0;
  double FPsignp0 = 0.0;
  double FSmax = 0.0;
  double FSmean = 0.0;
  int FN = 0;  // number of anchors
  double FEinschraubtiefe = 0.0;
  double Ffck_cube = 0.0;
  double Ffck = 0.0;
  bool FIsCalcedPsiRen = false;
  double Fk = 0.0;
  bool FIsCrackedConcrete = false;
};
#define TCustomNachweisHerausziehenBetonausbruch_FIELDS(X)                                                     \
  X(FNsdg) X(FGammaMp) X(FNrkp) X(FPsiecnp) X(FPsisnp) X(FPsignp) X(FApn0) X(FApn) X(FPsirenp) X(FNrkp0)   \
      X(Fhef) X(Fscr_Np) X(Fccr_Np) X(FTauRk) X(FTauRkc) X(FTauRkUncrackedC20_25) X(FDurchmesser)            \
          X(FPsiBeton) X(FSchmalesBauteil) X(FMassgebendeDuebel) X(FeNx) X(FeNy) X(FPsiecnpx) X(FPsiecnpy) \
              X(FCMin) X(FCMax) X(FPsignp0) X(FSmax) X(FSmean) X(FN) X(FEinschraubtiefe) X(Ffck_cube)      \
                  X(Ffck) X(FIsCalcedPsiRen) X(Fk) X(FIsCrackedConcrete)
CALC_NACHWEIS_DESCRIBE(TCustomNachweisHerausziehenBetonausbruch, "CalcNachweiseEC", TCustomNachweis,
                       TCustomNachweisHerausziehenBetonausbruch_FIELDS)

// ---------------------------------------------------------------- splitting

class TCustomNachweisSpalten : public TCustomNachweisBeton {
  CALC_NACHWEIS_CLASS(TCustomNachweisSpalten);

 public:
  void Assign(const TCustomNachweis& aSource) override;

  double FGammaMsp = 0.0;
  double FPsihsp = 0.0;
  double FNsdg = 0.0;
  double Fh = 0.0;  // member thickness
  double Fhmin = 0.0;
  double FNrksp = 0.0;
  double Fccr_sp = 0.0;
  double Fscr_sp = 0.0;
  bool FMaxTragfaehigkeit = false;
  std::string FMassgebendeDuebel;
};
#define TCustomNachweisSpalten_FIELDS(X)                                                                \
  X(FGammaMsp) X(FPsihsp) X(FNsdg) X(Fh) X(Fhmin) X(FNrksp) X(Fccr_sp) X(Fscr_sp) X(FMaxTragfaehigkeit) \
      X(FMassgebendeDuebel)
CALC_NACHWEIS_DESCRIBE(TCustomNachweisSpalten, "CalcNachweiseEC", TCustomNachweisBeton, TCustomNachweisSpalten_FIELDS)

class TCustomNachweisSpaltenSeismic : public TCustomNachweisSpalten {
  CALC_NACHWEIS_CLASS(TCustomNachweisSpaltenSeismic);

 public:
  TCustomNachweisSpaltenSeismic();
  void Assign(const TCustomNachweis& aSource) override;

  CALC_SEISMIC_N_MEMBERS;
};
CALC_NACHWEIS_DESCRIBE(TCustomNachweisSpaltenSeismic, "CalcNachweiseEC", TCustomNachweisSpalten, CALC_SEISMIC_N_FIELDS)

// ---------------------------------------------------------------- steel in shear

class TCustomNachweisStahlVersagenV : public TCustomNachweis {
  CALC_NACHWEIS_CLASS(TCustomNachweisStahlVersagenV);

 public:
  TCustomNachweisStahlVersagenV();
  void Assign(const TCustomNachweis& aSource) override;

  double FVsdh = 0.0;
  double FGammaMs = 0.0;
  double FVrks = 0.0;
  bool FAbminderung = false;
};
#define TCustomNachweisStahlVersagenV_FIELDS(X) X(FVsdh) X(FGammaMs) X(FVrks) X(FAbminderung)
CALC_NACHWEIS_DESCRIBE(TCustomNachweisStahlVersagenV, "CalcNachweiseEC", TCustomNachweis,
                       TCustomNachweisStahlVersagenV_FIELDS)

class TCustomNachweisStahlVersagenVSeismic : public TCustomNachweisStahlVersagenV {
  CALC_NACHWEIS_CLASS(TCustomNachweisStahlVersagenVSeismic);

 public:
  TCustomNachweisStahlVersagenVSeismic();
  void Assign(const TCustomNachweis& aSource) override;

  CALC_SEISMIC_V_MEMBERS;
};
CALC_NACHWEIS_DESCRIBE(TCustomNachweisStahlVersagenVSeismic, "CalcNachweiseEC", TCustomNachweisStahlVersagenV,
                       CALC_SEISMIC_V_FIELDS)

class TCustomNachweisStahlVersagenVH : public TCustomNachweis {
  CALC_NACHWEIS_CLASS(TCustomNachweisStahlVersagenVH);

 public:
  TCustomNachweisStahlVersagenVH();
  void Assign(const TCustomNachweis& aSource) override;

  double FVsdh = 0.0;
  double FGammaMs = 0.0;
  double FVrksh = 0.0;
  double Fe = 0.0;  // lever arm l
  double FMrks0 = 0.0;
  double FMrks = 0.0;
  double FAlphaM = 0.0;
  double FBetaN_s = 0.0;  // N_Sd / N_Rd,s
  double FNsd = 0.0;
  double FNrds = 0.0;
};
#define TCustomNachweisStahlVersagenVH_FIELDS(X) \
  X(FVsdh) X(FGammaMs) X(FVrksh) X(Fe) X(FMrks0) X(FMrks) X(FAlphaM) X(FBetaN_s) X(FNsd) X(FNrds)
CALC_NACHWEIS_DESCRIBE(TCustomNachweisStahlVersagenVH, "CalcNachweiseEC", TCustomNachweis,
                       TCustomNachweisStahlVersagenVH_FIELDS)

// ---------------------------------------------------------------- concrete edge failure

class TCustomNachweisBetonkantenbruch : public TCustomNachweis {
  CALC_NACHWEIS_CLASS(TCustomNachweisBetonkantenbruch);

 public:
  TCustomNachweisBetonkantenbruch();
  void Assign(const TCustomNachweis& aSource) override;

  /// The decisive and the fully bearing anchors as text ("1, 2, 4").
  std::string MassgebendeDuebel() const { return FMassgebendeDuebelIndizes ? FMassgebendeDuebelIndizes->AsString() : ""; }
  std::string VollTragendeDuebel() const {
    return FVollTragendeDuebelIndizes ? FVollTragendeDuebelIndizes->AsString() : "";
  }

  double FPsiecv = 0.0;
  double FPsisv = 0.0;
  double FAcv0 = 0.0;  // cm²
  double FVsd = 0.0;
  double FAcv = 0.0;  // cm²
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
  double Flf = 0.0;    // influence length of the anchor, min(hef, 8 dnom)
  double Ffck = 0.0;
  double Ffck_cube = 0.0;
  double FalphaV = 0.0;  // radians
  double Fh = 0.0;
  int FEdgeIndex = 0;
  double FeV = 0.0;
  double Fc2 = 0.0;
  bool FIsSchmalesBauteil = false;
  double Fc1_ = 0.0;  // c1' of a narrow thin member
  bool FConsiderFactorInteraction = false;
  int FNumberOfAlternatingLoadAnchor = -1;
  std::unique_ptr<TIndexList> FVollTragendeDuebelIndizes;
  std::unique_ptr<TIndexList> FMassgebendeDuebelIndizes;
  double Fk1 = 0.0;
};
#define TCustomNachweisBetonkantenbruch_FIELDS(X)                                                                \
  X(FPsiecv) X(FPsisv) X(FAcv0) X(FVsd) X(FAcv) X(FPsihv) X(Falpha) X(FPsirev) X(FVrkc0) X(FPsiav) X(FGammaMc) \
      X(FVrkc) X(Fbeta) X(Fdnom) X(Fc1) X(Fhef) X(Flf) X(Ffck) X(Ffck_cube) X(FalphaV) X(Fh) X(FEdgeIndex)     \
          X(FeV) X(Fc2) X(FIsSchmalesBauteil) X(Fc1_) X(FConsiderFactorInteraction)                            \
              X(FNumberOfAlternatingLoadAnchor) X(FVollTragendeDuebelIndizes) X(FMassgebendeDuebelIndizes) X(Fk1)
CALC_NACHWEIS_DESCRIBE(TCustomNachweisBetonkantenbruch, "CalcNachweiseEC", TCustomNachweis,
                       TCustomNachweisBetonkantenbruch_FIELDS)

class TCustomNachweisBetonkantenbruchSeismic : public TCustomNachweisBetonkantenbruch {
  CALC_NACHWEIS_CLASS(TCustomNachweisBetonkantenbruchSeismic);

 public:
  TCustomNachweisBetonkantenbruchSeismic();
  void Assign(const TCustomNachweis& aSource) override;

  CALC_SEISMIC_V_MEMBERS;
};
CALC_NACHWEIS_DESCRIBE(TCustomNachweisBetonkantenbruchSeismic, "CalcNachweiseEC", TCustomNachweisBetonkantenbruch,
                       CALC_SEISMIC_V_FIELDS)

// ---------------------------------------------------------------- interaction, displacements

class TCustomNachweisInteraktionSeismic : public TCustomNachweisInteraktion {
  CALC_NACHWEIS_CLASS(TCustomNachweisInteraktionSeismic);

 public:
  TCustomNachweisInteraktionSeismic();
};
CALC_NACHWEIS_PERSIST(TCustomNachweisInteraktionSeismic, "CalcNachweiseEC", TCustomNachweisInteraktion) {}

class TCustomNachweisVerschiebungenEC : public TCustomNachweisVerschiebungen {
  CALC_NACHWEIS_CLASS(TCustomNachweisVerschiebungenEC);

 public:
  void Assign(const TCustomNachweis& aSource) override;

  double FVerschiebungV = 0.0;
  double FDeltaV = 0.0;
  double FVerschiebungN = 0.0;
  double FDeltaN = 0.0;
  double FV = 0.0;
  double FN = 0.0;
  int FDuebelIndex = 0;
};
#define TCustomNachweisVerschiebungenEC_FIELDS(X) \
  X(FVerschiebungV) X(FDeltaV) X(FVerschiebungN) X(FDeltaN) X(FV) X(FN) X(FDuebelIndex)
CALC_NACHWEIS_DESCRIBE(TCustomNachweisVerschiebungenEC, "CalcNachweiseEC", TCustomNachweisVerschiebungen,
                       TCustomNachweisVerschiebungenEC_FIELDS)

}  // namespace calc
