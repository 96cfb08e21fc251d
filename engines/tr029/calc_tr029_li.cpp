/*
 * Runs the inherited concrete steps on subgroups of anchors instead of on the whole set. The step
 * overrides pass a splitting distance and the base class's step to Untergruppen, which points
 * FCurNachweisList at a local list while the step works through the subgroups and then hands on a
 * copy of the governing result. The inherited steps write to that member, so swapping it lets them
 * be reused unchanged. Edge failure has its own loop in Kantenbruch, which also keeps the group
 * results in FCurrentBetonkantenList. NewCalcTR029 picks this class or the plain one.
 */
#include "engines/tr029/calc_tr029_li.h"

#include "calc/calc_parameter_tr029.h"
#include "calc/nachweise_tr029.h"
#include "engines/common/calc_li_helper.h"
#include "engines/common/calc_shared.h"
#include "model/anchors/duebel_tr029.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engines::tr029 {

using calc::TSchnittkraefte;

namespace {
constexpr double kPi = std::numbers::pi;
}  // namespace

// ---------------------------------------------------------------- steel values of the grade

double TCalcTR029Li::GetNRks() const {
  const double d = GetStressDiameter();
  double as = kPi * d * d / 4.0;
  // The area is exactly 0 only when there is no stress diameter. With d = 10 and fuk = 500 the
  // result is 78.54 · 500 / 1000 = 39.27.
  if (as == 0.0) as = Duebel()->Spannungsquerschnitt();
  return as * Duebel()->fuk() / 1000.0;
}

double TCalcTR029Li::GetVRks() const { return GetNRks() / 2.0; }

double TCalcTR029Li::GetMRks0() const {
  const double d = GetStressDiameter();
  // A moment carries one more length than a force, hence the divisor 1e6 here against 1000 in
  // GetNRks.
  return common::M0Rks(d, Duebel()->fuk()) / 1e6;
}

// 0.35 is 0.7 of the shear resistance NRk,s / 2. The category makes no difference here and stored
// seismic values are not consulted, unlike in the base class.
double TCalcTR029Li::GetVRks0Seis(bool) const { return 0.35 * GetNRks(); }

double TCalcTR029Li::GradeFactor(double aStored, double (*aFromSteel)(double fyk, double fuk)) {
  const model::TDuebel_TR029& d = *Duebel();
  // One missing strength is enough to fall back to the stored factor. The 0 that raises the error
  // is still returned, so callers receive it too.
  const double g = d.fyk() == 0.0 || d.fuk() == 0.0 ? aStored : aFromSteel(d.fyk(), d.fuk());
  if (g == 0.0) SetHasError(true);
  return g;
}

double TCalcTR029Li::GetGammaMsN() { return GradeFactor(Duebel()->GammaMs(), GammaMsNAusStahl); }
double TCalcTR029Li::GetGammaMsV() { return GradeFactor(Duebel()->GammaMsq(), GammaMsVAusStahl); }
// Shear with a lever arm uses the same steel formula as plain shear; the two differ only in the
// stored factor they fall back to.
double TCalcTR029Li::GetGammaMsVM() { return GradeFactor(Duebel()->GammaMsqm(), GammaMsVAusStahl); }

// 20·d bounds the bond model of the method; the product's own hef,max still bounds the depth:
// a depth past it is one the approval does not cover, and the check after the calculation
// rejects it.
int TCalcTR029Li::GetHefMax() {
  // Rounded to a whole number first so that it compares with the integer hefmax: d = 12 gives 240,
  // so a hefmax of 300 is cut to 240 and one of 200 stays.
  const int grade = static_cast<int>(std::lround(20.0 * Duebel()->GetDurchmesserMetricAsFloat()));
  return HefMaxBis(std::min(grade, Duebel()->hefmax()));
}

bool TCalcTR029Li::SpaltenNichtErforderlich(const TSchnittkraefte& aSet, double aCcrSp) {
  const calc::TCalcParameterTR029& p = ParameterTR029();
  // In cracked concrete, splitting reinforcement settles the question before edges or thickness
  // are looked at.
  if (p.FReinforcement->FReinforcementSplitting && IsCracked()) return true;
  // A group has to keep 1.2 times the distance: for ccr,sp = 200 edges are looked for up to 240,
  // for a single anchor up to 200.
  const double k = aSet.Count() == 1 ? 1.0 : 1.2;
  const int edges = aSet.GetAnzahlRaender(k * aCcrSp, p.FGeometry->FMember->GetMemberRect(0.0));
  // Both conditions must hold, and the minimum thickness follows the embedment depth set at the
  // moment, so the answer is valid for that depth only.
  return edges == 0 && p.FGeometry->FMember->FThickness >= CalcHminFormel(FEinschraubtiefe);
}

// ---------------------------------------------------------------- subgroups

calc::TCustomNachweis* TCalcTR029Li::Untergruppen(TSchnittkraefte& aSet, double aD, const TStep& aStep) {
  calc::TSchnittkraftList groups;
  SplitGroups(aSet, groups, aD);
  calc::TNachweisList* const current = FCurNachweisList;
  if (groups.IsEmpty()) {
    // Here the step writes straight to the current list, so the item returned is its own only if
    // it appends one.
    aStep(aSet);
    return current->Last();
  }
  calc::TNachweisList local;
  // Declared after local and therefore destroyed before it: even when a step throws,
  // FCurNachweisList is back on the caller's list before the local one is gone.
  struct TRestore {
    calc::TNachweisList*& List;
    calc::TNachweisList* Value;
    ~TRestore() { List = Value; }
  } restore{FCurNachweisList, current};
  FCurNachweisList = &local;
  for (TSchnittkraefte* g : groups) {
    // A step may add no item or several; the count taken beforehand marks which ones belong to
    // this subgroup.
    const int before = local.Count();
    aStep(*g);
    // Pull-out names its decisive anchors too: those of its subgroup.
    for (int i = before; i < local.Count(); ++i)
      if (auto* p = calc::NachweisAs<calc::TCustomNachweisHerausziehenBetonausbruch>(*local[i]))
        p->FMassgebendeDuebel = g->GetDuebelIndicesAsString();
  }
  FCurNachweisList = current;
  // The local items die on return, so the pointer handed out refers to the copy in the current
  // list. Callers must allow for null, as Spalten does.
  return AddGoverning(local, *current);
}

double TCalcTR029Li::ScrNp() {
  // A scratch item that joins no list; it exists only to receive the values of CalcTauRk.
  calc::TNachweisHerausziehenBetonausbruchTR029 t;  // τRk and scr,Np once for the split
  CalcTauRk(t);
  return t.Fscr_Np;
}

double TCalcTR029Li::ScrSp() const {
  double scr = 0.0, ccr = 0.0;
  GetCcrSpScrSp(scr, ccr);
  return scr;
}

void TCalcTR029Li::CalcHerausziehenBetonausbruch(TSchnittkraefte& aSet) {
  // The qualified call bypasses virtual dispatch. Without it the lambda would land in this
  // override again and recurse without end. The other step overrides rely on the same.
  Untergruppen(aSet, ScrNp(), [this](TSchnittkraefte& g) { TCalcTR029::CalcHerausziehenBetonausbruch(g); });
}
void TCalcTR029Li::CalcHerausziehenBetonausbruchGerissen(TSchnittkraefte& aSet) {
  Untergruppen(aSet, ScrNp(), [this](TSchnittkraefte& g) { TCalcTR029::CalcHerausziehenBetonausbruchGerissen(g); });
}
void TCalcTR029Li::CalcHerausziehenBetonausbruchSeismic(TSchnittkraefte& aSet) {
  Untergruppen(aSet, ScrNp(), [this](TSchnittkraefte& g) { TCalcTR029::CalcHerausziehenBetonausbruchSeismic(g); });
}
void TCalcTR029Li::CalcHerausziehenBetonausbruchSeismicGerissen(TSchnittkraefte& aSet) {
  Untergruppen(aSet, ScrNp(),
               [this](TSchnittkraefte& g) { TCalcTR029::CalcHerausziehenBetonausbruchSeismicGerissen(g); });
}

void TCalcTR029Li::CalcBetonausbruch(TSchnittkraefte& aSet) {
  // The splitting distance follows the current embedment depth: at a depth of 100, anchors within
  // 300 of each other share a subgroup.
  Untergruppen(aSet, 3.0 * FEinschraubtiefe, [this](TSchnittkraefte& g) { TCalcTR029::CalcBetonausbruch(g); });
}
void TCalcTR029Li::CalcBetonausbruchGerissen(TSchnittkraefte& aSet) {
  Untergruppen(aSet, 3.0 * FEinschraubtiefe, [this](TSchnittkraefte& g) { TCalcTR029::CalcBetonausbruchGerissen(g); });
}
void TCalcTR029Li::CalcBetonausbruchSeismic(TSchnittkraefte& aSet) {
  Untergruppen(aSet, 3.0 * FEinschraubtiefe, [this](TSchnittkraefte& g) { TCalcTR029::CalcBetonausbruchSeismic(g); });
}
void TCalcTR029Li::CalcBetonausbruchSeismicGerissen(TSchnittkraefte& aSet) {
  Untergruppen(aSet, 3.0 * FEinschraubtiefe,
               [this](TSchnittkraefte& g) { TCalcTR029::CalcBetonausbruchSeismicGerissen(g); });
}

// Per subgroup; the cracked alternative is decided on the governing subgroup and then runs the
// variant's cracked steps on the whole set.
void TCalcTR029Li::Spalten(TSchnittkraefte& aSet, bool aSeismic) {
  // The step without the alternative is used because the full one would decide on cracked concrete
  // inside each subgroup and write to the local list.
  const calc::TCustomNachweis* g =
      Untergruppen(aSet, ScrSp(), [this, aSeismic](TSchnittkraefte& s) { CalcSpaltenOhneAlternative(s, aSeismic); });
  if (g) CalcGerisseneAlternative(*g, aSet);
}
void TCalcTR029Li::CalcSpalten(TSchnittkraefte& aSet) { Spalten(aSet, false); }
void TCalcTR029Li::CalcSpaltenSeismic(TSchnittkraefte& aSet) { Spalten(aSet, true); }

// Subgroups with alternating shear add nothing (the group step skips them).
void TCalcTR029Li::CalcPryoutGruppe(TSchnittkraefte& aSet) {
  Untergruppen(aSet, 3.0 * FEinschraubtiefe, [this](TSchnittkraefte& g) { TCalcTR029::CalcPryoutGruppe(g); });
}
void TCalcTR029Li::CalcPryoutGruppeSeismic(TSchnittkraefte& aSet) {
  Untergruppen(aSet, 3.0 * FEinschraubtiefe, [this](TSchnittkraefte& g) { TCalcTR029::CalcPryoutGruppeSeismic(g); });
}

// ---------------------------------------------------------------- edge failure

void TCalcTR029Li::Kantenbruch(calc::TSchnittkraftList& aSchnittkraftList, bool aSeismic) {
  const calc::TNachweisClassInfo& kind = aSeismic ? calc::TNachweisBetonkantenbruchSeismicTR029::StaticClass()
                                                  : calc::TNachweisBetonkantenbruchTR029::StaticClass();
  // Left empty for the static case; compute tests it before calling.
  const TReduce reduce = aSeismic ? SeismicKantenbruch() : TReduce{};
  // Fills one verification at the given edge distance. The seismic reduction has to come between
  // CalcVRkc and Utilisation, so that the utilisation is taken from the reduced resistance.
  const auto compute = [&](const TSchnittkraefte& aGroup, calc::TCustomNachweisBetonkantenbruch& x, double aC1) {
    CalcAlphaVVsd(aGroup, x);
    x.Fk1 = GetK1Betonkantenbruch(IsCracked());
    CalcVRkc(aGroup, x, x.Fk1, aC1);
    if (reduce) x.FVrkc = reduce(x, x.FVrkc);
    x.FGammaMc = GetGammaMcV();
    Utilisation(x, x.FVsd, x.FVrkc, x.FGammaMc, "VRk,c", "γMc for edge failure");
    x.SetNachweisGefuehrt(true);
  };
  calc::TNachweisList results(false);  // the group results, owned by the edge-failure list
  for (TSchnittkraefte* edge : aSchnittkraftList) {
    if (edge->SKType()->SKNachweisType() != calc::TSKNachweisType::skEdge) continue;
    const std::unique_ptr<TSchnittkraefte> shear = GetSchnittkraefteQuer(*edge);
    calc::TSchnittkraftList rows;
    common::SplitEdgeRows(*shear, CalcParameter(), rows);
    for (TSchnittkraefte* row : rows) {
      calc::TSchnittkraftList groups;
      SplitOverlappingEdgeCones(*row, groups);
      for (TSchnittkraefte* group : groups) {
        calc::TNachweisList local;
        auto* v = static_cast<calc::TCustomNachweisBetonkantenbruch*>(local.AddNew(kind));
        v->FVollTragendeDuebelIndizes = std::make_unique<calc::TIndexList>();
        // Taken from the whole edge set, not from the row or group being verified.
        common::AddVollTragendeDuebel(*edge, *v->FVollTragendeDuebelIndizes);
        v->FEdgeIndex = group->SKType()->EdgeIndex();
        CalcBetonkantenbruchGeometrie(*group, *v);
        // Leaving here discards the local list with its item, so such a group adds nothing to
        // either result list.
        if (!v->NachweisGefuehrt()) continue;  // far from the edge
        // A narrow thin member: the same at c1' as well; the smaller utilisation counts.
        if (v->FIsSchmalesBauteil) {
          auto* w = static_cast<calc::TCustomNachweisBetonkantenbruch*>(local.AddNew(kind));
          // Copies the geometry before any resistance is computed, so both items start from the
          // same state and differ in edge distance and flag.
          w->Assign(*v);
          w->FIsSchmalesBauteil = true;
          compute(*group, *w, v->Fc1_);
        }
        // Cleared only after the test above has read it; from here on the item stands for the
        // ordinary case at c1.
        v->FIsSchmalesBauteil = false;
        compute(*group, *v, v->Fc1);
        local.Sort(calc::TNachweisComparer());
        calc::TCustomNachweis* smaller = local.First();
        // The local list ends with this pass of the loop, so the chosen item is copied into
        // FCurrentBetonkantenList, which keeps it alive for results.
        calc::TCustomNachweis* copy = FCurrentBetonkantenList->AddNew(smaller->ClassType());
        copy->Assign(*smaller);
        results.Add(copy);
      }
    }
  }
  // The results of the groups stay in FCurrentBetonkantenList; the current list receives the
  // governing one.
  AddGoverning(results, *FCurNachweisList);
}

void TCalcTR029Li::CalcBetonkantenbruch(calc::TSchnittkraftList& aSchnittkraftList) {
  Kantenbruch(aSchnittkraftList, false);
}
void TCalcTR029Li::CalcBetonkantenbruchSeismic(calc::TSchnittkraftList& aSchnittkraftList) {
  Kantenbruch(aSchnittkraftList, true);
}

// ---------------------------------------------------------------- the class the method asks for

std::unique_ptr<TCalcTR029> NewCalcTR029(const calc::TCustomCalcParameter& aParameter) {
  using model::TBemessungsmethodeType;
  // Callers hold the base type, so the variant takes effect through its virtual overrides.
  if (aParameter.FBemessungsmethode == TBemessungsmethodeType::Li ||
      aParameter.FBemessungsmethode == TBemessungsmethodeType::Buhler)
    return std::make_unique<TCalcTR029Li>();
  return std::make_unique<TCalcTR029>();
}

}  // namespace engines::tr029
