#include "calc/nachweise_ec.h"

namespace calc {

static_assert(kCustomNachweisStahlVersagenName == "CalcNachweiseEC.TCustomNachweisStahlVersagen");
static_assert(kCustomNachweisBetonkantenbruchName == "CalcNachweiseEC.TCustomNachweisBetonkantenbruch");

TCustomNachweisStahlVersagen::TCustomNachweisStahlVersagen() {
  FFailureKind = TFailureKind::fkSteel;
  FNachweisType = TNachweisType::nwtTension;
}

void TCustomNachweisStahlVersagen::Assign(const TCustomNachweis& aSource) {
  TCustomNachweis::Assign(aSource);
  if (const auto* s = NachweisAs<TCustomNachweisStahlVersagen>(aSource)) {
    FNsdh = s->FNsdh;
    FGammaMs = s->FGammaMs;
    FNrks = s->FNrks;
  }
}

TCustomNachweisBetonkantenbruch::TCustomNachweisBetonkantenbruch()
    : FVollTragendeDuebelIndizes(std::make_unique<TIndexList>()),
      FMassgebendeDuebelIndizes(std::make_unique<TIndexList>()) {
  FFailureKind = TFailureKind::fkConcrete;
  FNachweisType = TNachweisType::nwtShear;
}

void TCustomNachweisBetonkantenbruch::Assign(const TCustomNachweis& aSource) {
  TCustomNachweis::Assign(aSource);
  const auto* s = NachweisAs<TCustomNachweisBetonkantenbruch>(aSource);
  if (!s) return;
  FPsiecv = s->FPsiecv;
  FPsisv = s->FPsisv;
  FAcv0 = s->FAcv0;
  FVsd = s->FVsd;
  FAcv = s->FAcv;
  FPsihv = s->FPsihv;
  Falpha = s->Falpha;
  FPsirev = s->FPsirev;
  FVrkc0 = s->FVrkc0;
  FPsiav = s->FPsiav;
  FGammaMc = s->FGammaMc;
  FVrkc = s->FVrkc;
  Fbeta = s->Fbeta;
  Fdnom = s->Fdnom;
  Fc1 = s->Fc1;
  Fhef = s->Fhef;
  Flf = s->Flf;
  Ffck = s->Ffck;
  Ffck_cube = s->Ffck_cube;
  FalphaV = s->FalphaV;
  Fh = s->Fh;
  FEdgeIndex = s->FEdgeIndex;
  FeV = s->FeV;
  Fc2 = s->Fc2;
  FIsSchmalesBauteil = s->FIsSchmalesBauteil;
  Fc1_ = s->Fc1_;
  FConsiderFactorInteraction = s->FConsiderFactorInteraction;
  FNumberOfAlternatingLoadAnchor = s->FNumberOfAlternatingLoadAnchor;
  FVollTragendeDuebelIndizes->Assign(*s->FVollTragendeDuebelIndizes);
  FMassgebendeDuebelIndizes->Assign(*s->FMassgebendeDuebelIndizes);
  Fk1 = s->Fk1;
}

}  // namespace calc
