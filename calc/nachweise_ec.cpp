/*
 * Gives the base verifications their starting classification: steel or concrete failure, tension
 * or shear, and for the seismic variants the load type. Base constructors run first, so a seismic
 * constructor adds only ltSeismic and keeps what its parent stored. Classes without a constructor
 * of their own, such as TCustomNachweisSpalten, start with the values of their parent.
 */
#include "calc/nachweise_ec.h"

namespace calc {

// Both name constants are compared while compiling, so a changed text stops the build. The form is
// unit, dot, class name.
static_assert(kCustomNachweisStahlVersagenName == "CalcNachweiseEC.TCustomNachweisStahlVersagen");
static_assert(kCustomNachweisBetonkantenbruchName == "CalcNachweiseEC.TCustomNachweisBetonkantenbruch");

TCustomNachweisStahlVersagen::TCustomNachweisStahlVersagen() {
  FFailureKind = TFailureKind::fkSteel;
  FNachweisType = TNachweisType::nwtTension;
}

TCustomNachweisStahlVersagenSeismic::TCustomNachweisStahlVersagenSeismic() { FLoadType = model::TLoadType::ltSeismic; }

TCustomNachweisBeton::TCustomNachweisBeton() {
  FFailureKind = TFailureKind::fkConcrete;
  FNachweisType = TNachweisType::nwtTension;
}

TCustomNachweisBetonausbruchSeismic::TCustomNachweisBetonausbruchSeismic() { FLoadType = model::TLoadType::ltSeismic; }

TCustomNachweisHerausziehenBetonausbruch::TCustomNachweisHerausziehenBetonausbruch() {
  FFailureKind = TFailureKind::fkConcrete;
  FNachweisType = TNachweisType::nwtTension;
}

TCustomNachweisSpaltenSeismic::TCustomNachweisSpaltenSeismic() { FLoadType = model::TLoadType::ltSeismic; }

TCustomNachweisStahlVersagenV::TCustomNachweisStahlVersagenV() {
  FFailureKind = TFailureKind::fkSteel;
  FNachweisType = TNachweisType::nwtShear;
}

TCustomNachweisStahlVersagenVSeismic::TCustomNachweisStahlVersagenVSeismic() {
  FLoadType = model::TLoadType::ltSeismic;
}

TCustomNachweisStahlVersagenVH::TCustomNachweisStahlVersagenVH() {
  FFailureKind = TFailureKind::fkSteel;
  FNachweisType = TNachweisType::nwtShear;
}

// Each object creates and owns its two index lists, so neither pointer is null after construction.
TCustomNachweisBetonkantenbruch::TCustomNachweisBetonkantenbruch()
    : FVollTragendeDuebelIndizes(std::make_unique<TIndexList>()),
      FMassgebendeDuebelIndizes(std::make_unique<TIndexList>()) {
  FFailureKind = TFailureKind::fkConcrete;
  FNachweisType = TNachweisType::nwtShear;
}

TCustomNachweisBetonkantenbruchSeismic::TCustomNachweisBetonkantenbruchSeismic() {
  FLoadType = model::TLoadType::ltSeismic;
}

TCustomNachweisInteraktionSeismic::TCustomNachweisInteraktionSeismic() { FLoadType = model::TLoadType::ltSeismic; }

}  // namespace calc
