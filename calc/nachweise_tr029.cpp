/*
 * Gives the concrete TR 029 verifications their identity: FNachweisKind tells the classes apart,
 * and ShortName returns the symbol of the utilisation or displacement. Constructors run from base
 * to derived, so failure kind, direction and load type mostly come from the bases, and the last
 * value written to a field stands. The pry-out base also builds two complete concrete
 * verifications inside itself.
 */
#include "calc/nachweise_tr029.h"

namespace calc {

namespace {
// The symbols contain non-ASCII characters, so the file has to be saved and compiled in one
// encoding, or they display wrongly. ShortName copies them into a new string on each call.
constexpr const char* kBetaNs = "β_N,s";
constexpr const char* kBetaVs = "β_V,s";
constexpr const char* kBetaNc = "β_N,c";
constexpr const char* kBetaNsp = "β_N,sp";
constexpr const char* kBetaNpc = "β_N,pc";
constexpr const char* kBetaVcp = "β_V,cp";
constexpr const char* kBetaVc = "β_V,c";
}  // namespace

// The constructor that stores the kind and the ShortName of a class with its own symbol.
#define CALC_TR029_KIND(T, Kind, Symbol)                          \
  T::T() { FNachweisKind = TNachweisKind::Kind; }                 \
  std::string T::ShortName() const { return Symbol; }

// The first line expands to a constructor that stores nkStahlversagenTR029 and a ShortName that
// returns "β_N,s". Class and kind are passed separately because their spelling can differ, as in
// StahlVersagen and Stahlversagen. Static and seismic classes share a symbol, so only the kind
// identifies a verification.
CALC_TR029_KIND(TNachweisStahlversagenTR029, nkStahlversagenTR029, kBetaNs)
CALC_TR029_KIND(TNachweisStahlVersagenSeismicTR029, nkStahlversagenSeismicTR029, kBetaNs)
CALC_TR029_KIND(TNachweisStahlversagenVTR029, nkStahlversagenVTR029, kBetaVs)
CALC_TR029_KIND(TNachweisStahlVersagenVSeismicTR029, nkStahlversagenVSeismicTR029, kBetaVs)
CALC_TR029_KIND(TNachweisStahlversagenVHTR029, nkStahlversagenVHTR029, "β_V,s,M")
CALC_TR029_KIND(TNachweisBetonausbruchTR029, nkBetonausbruchTR029, kBetaNc)
CALC_TR029_KIND(TNachweisBetonausbruchSeismicTR029, nkBetonausbruchSeismicTR029, kBetaNc)
CALC_TR029_KIND(TNachweisSpaltenTR029, nkSpaltenTR029, kBetaNsp)
CALC_TR029_KIND(TNachweisSpaltenSeismicTR029, nkSpaltenSeismicTR029, kBetaNsp)
CALC_TR029_KIND(TNachweisPryoutDuebelTR029, nkPryoutDuebelTR029, kBetaVcp)
CALC_TR029_KIND(TNachweisBetonkantenbruchTR029, nkBetonkantenbruchTR029, kBetaVc)
CALC_TR029_KIND(TNachweisBetonkantenbruchSeismicTR029, nkBetonkantenbruchSeismicTR029, kBetaVc)

#undef CALC_TR029_KIND

TNachweisBetonausbruchGerissenTR029::TNachweisBetonausbruchGerissenTR029() {
  // Runs after the base constructors, so this kind replaces one that a base may have stored.
  FNachweisKind = TNachweisKind::nkBetonausbruchGerissenTR029;
}

TNachweisBetonausbruchGerissenSeismicTR029::TNachweisBetonausbruchGerissenSeismicTR029() {
  FNachweisKind = TNachweisKind::nkBetonausbruchGerissenSeismicTR029;
}

TNachweisHerausziehenBetonausbruchTR029::TNachweisHerausziehenBetonausbruchTR029() {
  FNachweisKind = TNachweisKind::nkHerausziehenBetonausbruchTR029;
  FNachweisType = TNachweisType::nwtTension;
}
std::string TNachweisHerausziehenBetonausbruchTR029::ShortName() const { return kBetaNpc; }

TNachweisHerausziehenBetonausbruchGerissenTR029::TNachweisHerausziehenBetonausbruchGerissenTR029() {
  FNachweisKind = TNachweisKind::nkHerausziehenBetonausbruchGerissenTR029;
  FNachweisType = TNachweisType::nwtTension;
}

TNachweisHerausziehenBetonausbruchSeismicTR029::TNachweisHerausziehenBetonausbruchSeismicTR029() {
  FNachweisKind = TNachweisKind::nkHerausziehenBetonausbruchSeismicTR029;
  FLoadType = model::TLoadType::ltSeismic;
}

TNachweisHerausziehenBetonausbruchSeismicGerissenTR029::TNachweisHerausziehenBetonausbruchSeismicGerissenTR029() {
  // Only the kind is stored here, so the load type is seismic only if a base constructor has set
  // it.
  FNachweisKind = TNachweisKind::nkHerausziehenBetonausbruchSeismicGerissenTR029;
}

// The two inner verifications exist from the start and keep their own classification: they are
// tension checks inside a shear check. A derived constructor that sets FLoadType changes the outer
// object and not these two.
TCustomNachweisPryoutQTR029::TCustomNachweisPryoutQTR029()
    : FNachweisHerausziehenBetonausbruch(std::make_unique<TNachweisHerausziehenBetonausbruchTR029>()),
      FNachweisBetonausbruch(std::make_unique<TNachweisBetonausbruchTR029>()) {
  FNachweisType = TNachweisType::nwtShear;
}
// Never shown: both concrete pry-out classes have their own.
std::string TCustomNachweisPryoutQTR029::ShortName() const { return "???"; }

TNachweisPryoutDuebelSeismicTR029::TNachweisPryoutDuebelSeismicTR029() {
  FNachweisKind = TNachweisKind::nkPryoutDuebelSeismicTR029;
  FLoadType = model::TLoadType::ltSeismic;
}

// Stores no kind, so the group classes below set theirs themselves.
TCustomNachweisPryoutQTR029Group::TCustomNachweisPryoutQTR029Group() = default;
std::string TCustomNachweisPryoutQTR029Group::ShortName() const { return kBetaVcp; }

TNachweisPryoutGruppeTR029::TNachweisPryoutGruppeTR029() { FNachweisKind = TNachweisKind::nkPryoutGruppeTR029; }

TNachweisPryoutGruppeSeismicTR029::TNachweisPryoutGruppeSeismicTR029() {
  FNachweisKind = TNachweisKind::nkPryoutGruppeSeismicTR029;
  FLoadType = model::TLoadType::ltSeismic;
}

TNachweisInteraktionTR029::TNachweisInteraktionTR029() { FNachweisKind = TNachweisKind::nkInteraktionTR029; }

TNachweisInteraktionSeismicTR029::TNachweisInteraktionSeismicTR029() {
  // The load type is not repeated here; TCustomNachweisInteraktionSeismic stores ltSeismic in its
  // own constructor.
  FNachweisKind = TNachweisKind::nkInteraktionSeismicTR029;
}

TNachweisKurzzeitVerschiebungenTR029::TNachweisKurzzeitVerschiebungenTR029() {
  FNachweisKind = TNachweisKind::nkKurzzeitVerschiebungTR029;
  // Set in both displacement classes, since TCustomNachweisVerschiebungenEC has no constructor
  // that would do it.
  FNachweisType = TNachweisType::nwtVerschiebung;
}
std::string TNachweisKurzzeitVerschiebungenTR029::ShortName() const { return "δ_NV,0"; }

TNachweisLangzeitVerschiebungenTR029::TNachweisLangzeitVerschiebungenTR029() {
  FNachweisKind = TNachweisKind::nkLangzeitVerschiebungTR029;
  FNachweisType = TNachweisType::nwtVerschiebung;
}
std::string TNachweisLangzeitVerschiebungenTR029::ShortName() const { return "δ_NV,∞"; }

}  // namespace calc
