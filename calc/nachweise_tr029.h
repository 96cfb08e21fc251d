/*
 * Declares the anchor verifications for tension, shear, their interaction and the displacements,
 * on top of shared bases that hold most of the values. Where a class adds values of its own, one
 * X-macro list feeds both its member declarations and its description, so the two stay in step.
 * The report writers run no verification: they read the stored members, so these have to be filled
 * before UpdateReport is called. Seismic resistances are stored with their reductions already
 * applied, and the writers divide the factors out again to show the steps between, which ties the
 * meaning of those members to the report code.
 */
#pragma once
// The TR 029 verification classes (unit CalcNachweiseTR029). Each concrete class stores its
// verification kind and its short symbol; the cracked classes differ from their parents only
// by the kind. The TR 029 library creates and fills them, the program reads, copies, saves and
// reports them, so both compile this unit. The classes that declare UpdateReport write their
// report lines in calc/nachweise_tr029_report.cpp; the others give the base's empty report.

#include "calc/nachweise_ec.h"

#include <memory>
#include <string>

namespace calc {

// A class whose constructor sets its kind and whose ShortName answers its symbol.
#define CALC_TR029_CLASS(T)  \
  CALC_NACHWEIS_CLASS(T);    \
                             \
 public:                     \
  T();                       \
  std::string ShortName() const override

// A class that adds no field to its base: its kind, symbol and report lines
// (calc/nachweise_tr029_report.cpp).
#define CALC_TR029_REPORT \
 public:                  \
  void UpdateReport(TReportFormat aReportFormat) override
// The helper macros end without a semicolon, so each use supplies it, and both leave the access at
// public. They expand only where a class is declared, so the #undef lines at the end of the header
// must stay behind the last use. A class without own fields goes through CALC_NACHWEIS_PERSIST
// with an empty body; one with a field list goes through CALC_NACHWEIS_DESCRIBE instead.
#define CALC_TR029_SIMPLE_REPORT_CLASS(T, Base) \
  class T : public Base {                       \
    CALC_TR029_CLASS(T);                        \
    CALC_TR029_REPORT;                          \
  };                                            \
  CALC_NACHWEIS_PERSIST(T, "CalcNachweiseTR029", Base) {}

// A class whose constructor sets its kind only: the symbol and the report are its parent's (the
// cracked classes are their parents with another kind).
#define CALC_TR029_KIND_CLASS(T, Base) \
  class T : public Base {                 \
    CALC_NACHWEIS_CLASS(T);               \
                                          \
   public:                                \
    T();                                  \
  };                                      \
  CALC_NACHWEIS_PERSIST(T, "CalcNachweiseTR029", Base) {}
// The same with its own report lines.
#define CALC_TR029_KIND_REPORT_CLASS(T, Base) \
  class T : public Base {                     \
    CALC_NACHWEIS_CLASS(T);                   \
                                              \
   public:                                    \
    T();                                      \
    CALC_TR029_REPORT;                        \
  };                                          \
  CALC_NACHWEIS_PERSIST(T, "CalcNachweiseTR029", Base) {}

// ---------------------------------------------------------------- steel

CALC_TR029_SIMPLE_REPORT_CLASS(TNachweisStahlversagenTR029, TCustomNachweisStahlVersagen)

#define TNachweisStahlVersagenSeismicTR029_FIELDS(X, ...)                                            \
  X(F, bool, UseAlphaFactor, false) /* the seismic resistance is the static one times FAlphaNSeis */ \
  X(F, double, AlphaNSeis, 0.0)
class TNachweisStahlVersagenSeismicTR029 : public TCustomNachweisStahlVersagenSeismic {
  // AlphaNSeis counts only while UseAlphaFactor is set. The report then divides the stored
  // resistance by it, so it must not be left at its default of 0.0 once the flag is true. Without
  // the flag the report shows the seismic resistance of the approval instead.
  CALC_TR029_CLASS(TNachweisStahlVersagenSeismicTR029);
  // The parameter is the common base, so the signature alone does not promise that the source has
  // the fields declared here.
  void Assign(const TCustomNachweis& aSource) override;
  // Works back from the stored, reduced resistance. With 24 kN stored, α_N,seis 0.8, the other two
  // factors 1 and C2 displacements of 3 mm required against 6 mm seismic, r is 0.5: the lines show
  // 60 kN static, 48 kN seismic and, with γ 1.5, 32 kN design and 16 kN reduced. Equal
  // displacements count as not reduced.
  void UpdateReport(TReportFormat aReportFormat) override;

  CALC_FIELD_MEMBERS(TNachweisStahlVersagenSeismicTR029_FIELDS)
};
// The base named here repeats the one in the class head, so a change of parent has to be made in
// both places.
CALC_NACHWEIS_DESCRIBE(TNachweisStahlVersagenSeismicTR029, "CalcNachweiseTR029", TCustomNachweisStahlVersagenSeismic,
                       TNachweisStahlVersagenSeismicTR029_FIELDS)

#define TNachweisStahlversagenVTR029_FIELDS(X, ...) \
  X(f, double, k2, 0.0)
class TNachweisStahlversagenVTR029 : public TCustomNachweisStahlVersagenV {
  CALC_TR029_CLASS(TNachweisStahlversagenVTR029);
  void Assign(const TCustomNachweis& aSource) override;
  // Prints the factor and the resistance side by side as stored, without multiplying, so both must
  // come from the same calculation for the printed equation to hold.
  void UpdateReport(TReportFormat aReportFormat) override;

  // The list passes a lower-case prefix, so the member is fk2, and the report reads it by that
  // spelling.
  CALC_FIELD_MEMBERS(TNachweisStahlversagenVTR029_FIELDS)
};
CALC_NACHWEIS_DESCRIBE(TNachweisStahlversagenVTR029, "CalcNachweiseTR029", TCustomNachweisStahlVersagenV,
                       TNachweisStahlversagenVTR029_FIELDS)

#define TNachweisStahlVersagenVSeismicTR029_FIELDS(X, ...) \
  X(F, bool, UseAlphaFactor, false)                   \
  X(F, double, AlphaVSeis, 0.0)                       \
  X(F, double, VRks0Seis, 0.0)
class TNachweisStahlVersagenVSeismicTR029 : public TCustomNachweisStahlVersagenVSeismic {
  // AlphaVSeis and VRks0Seis are alternatives: the report prints the first when UseAlphaFactor is
  // set and the second when it is not. With the flag set, the product of the three factors is a
  // divisor and must not be zero.
  CALC_TR029_CLASS(TNachweisStahlVersagenVSeismicTR029);
  void Assign(const TCustomNachweis& aSource) override;
  // The last design value is the stored resistance over γ, in C2 as well, because r is already
  // contained in it. With 20 kN stored, r 0.5 and γ 1.25, C2 shows 32 kN first and 16 kN after the
  // reduction.
  void UpdateReport(TReportFormat aReportFormat) override;

  CALC_FIELD_MEMBERS(TNachweisStahlVersagenVSeismicTR029_FIELDS)
};
CALC_NACHWEIS_DESCRIBE(TNachweisStahlVersagenVSeismicTR029, "CalcNachweiseTR029", TCustomNachweisStahlVersagenVSeismic,
                       TNachweisStahlVersagenVSeismicTR029_FIELDS)

CALC_TR029_SIMPLE_REPORT_CLASS(TNachweisStahlversagenVHTR029, TCustomNachweisStahlVersagenVH)

// ---------------------------------------------------------------- concrete cone and splitting

CALC_TR029_SIMPLE_REPORT_CLASS(TNachweisBetonausbruchTR029, TCustomNachweisBetonausbruch)

CALC_TR029_KIND_CLASS(TNachweisBetonausbruchGerissenTR029, TNachweisBetonausbruchTR029)

CALC_TR029_SIMPLE_REPORT_CLASS(TNachweisBetonausbruchSeismicTR029, TCustomNachweisBetonausbruchSeismic)

CALC_TR029_KIND_CLASS(TNachweisBetonausbruchGerissenSeismicTR029, TNachweisBetonausbruchSeismicTR029)

CALC_TR029_SIMPLE_REPORT_CLASS(TNachweisSpaltenTR029, TCustomNachweisSpalten)

CALC_TR029_SIMPLE_REPORT_CLASS(TNachweisSpaltenSeismicTR029, TCustomNachweisSpaltenSeismic)

// ---------------------------------------------------------------- combined pull-out and cone

CALC_TR029_SIMPLE_REPORT_CLASS(TNachweisHerausziehenBetonausbruchTR029, TCustomNachweisHerausziehenBetonausbruch)

CALC_TR029_KIND_CLASS(TNachweisHerausziehenBetonausbruchGerissenTR029, TNachweisHerausziehenBetonausbruchTR029)

#define TNachweisHerausziehenBetonausbruchSeismicTR029_FIELDS(X, ...) \
  CALC_SEISMIC_N_FIELDS(X)                                       \
  X(F, double, AlphaNSeis, 0.0)                                  \
  X(F, bool, UseAlphaFactor, false)                              \
  X(F, double, TauRk0Seis, 0.0)
class TNachweisHerausziehenBetonausbruchSeismicTR029 : public TNachweisHerausziehenBetonausbruchTR029 {
  // Derives from the static class, not from a seismic base, so the common seismic tension fields
  // have to come in through this class's own list. The shared seismic report lines read them from
  // here.
  CALC_NACHWEIS_CLASS(TNachweisHerausziehenBetonausbruchSeismicTR029);

 public:
  TNachweisHerausziehenBetonausbruchSeismicTR029();
  void Assign(const TCustomNachweis& aSource) override;
  // Without UseAlphaFactor the basic resistance is rescaled from the static to the seismic bond
  // strength: 80 kN at 10 N/mm² becomes 48 kN at 6 N/mm². The static bond strength is the divisor
  // and must not be zero. With the flag, AlphaNSeis becomes a further divisor when the static
  // resistance is shown.
  void UpdateReport(TReportFormat aReportFormat) override;

  CALC_FIELD_MEMBERS(TNachweisHerausziehenBetonausbruchSeismicTR029_FIELDS)
};
CALC_NACHWEIS_DESCRIBE(TNachweisHerausziehenBetonausbruchSeismicTR029, "CalcNachweiseTR029",
                       TNachweisHerausziehenBetonausbruchTR029, TNachweisHerausziehenBetonausbruchSeismicTR029_FIELDS)

CALC_TR029_KIND_CLASS(TNachweisHerausziehenBetonausbruchSeismicGerissenTR029, TNachweisHerausziehenBetonausbruchSeismicTR029)

// ---------------------------------------------------------------- pry-out

#define TCustomNachweisPryoutQTR029_FIELDS(X, X_FIELD, ...)                                           \
  X(F, double, NRkp, 0.0)                                                                             \
  X(F, double, NRkc, 0.0)                                                                             \
  X_FIELD(F, std::unique_ptr<TNachweisHerausziehenBetonausbruchTR029>, NachweisHerausziehenBetonausbruch, ) \
  X_FIELD(F, std::unique_ptr<TNachweisBetonausbruchTR029>, NachweisBetonausbruch, )                   \
  X(F, double, k, 0.0)                                                                                \
  X(F, double, Vrkcp, 0.0)                                                                            \
  X(F, double, GammaMcp, 0.0)
/// Pry-out of one anchor or a group: owns the two partial verifications whose resistances give
/// VRk,cp = k · min(NRk,p, NRk,c).
class TCustomNachweisPryoutQTR029 : public TCustomNachweis {
  CALC_TR029_CLASS(TCustomNachweisPryoutQTR029);
  // The two partial verifications are held by unique_ptr, so a member-wise copy is ruled out and
  // copying needs code of its own.
  void Assign(const TCustomNachweis& aSource) override;

  // Either pointer may be empty: the report then leaves out that part's factors but still prints
  // NRkp and NRkc, which are therefore kept here as separate values. With k 2, NRkp 30 kN and NRkc
  // 25 kN the resistance is 2 · 25 = 50 kN.
  CALC_FIELD_MEMBERS(TCustomNachweisPryoutQTR029_FIELDS)
};
CALC_NACHWEIS_DESCRIBE(TCustomNachweisPryoutQTR029, "CalcNachweiseTR029", TCustomNachweis,
                       TCustomNachweisPryoutQTR029_FIELDS)

#define TNachweisPryoutDuebelTR029_FIELDS(X, ...) \
  X(F, int, Duebelnummer, 0)                 \
  X(F, double, Vsdh, 0.0)
class TNachweisPryoutDuebelTR029 : public TCustomNachweisPryoutQTR029 {
  CALC_TR029_CLASS(TNachweisPryoutDuebelTR029);
  void Assign(const TCustomNachweis& aSource) override;
  // The printed action is Vsdh of this one anchor, under its number; the group class prints Vsdg
  // under its list of decisive anchors.
  void UpdateReport(TReportFormat aReportFormat) override;

  CALC_FIELD_MEMBERS(TNachweisPryoutDuebelTR029_FIELDS)
};
CALC_NACHWEIS_DESCRIBE(TNachweisPryoutDuebelTR029, "CalcNachweiseTR029", TCustomNachweisPryoutQTR029,
                       TNachweisPryoutDuebelTR029_FIELDS)

// The pry-out classes list their seismic fields in this order.
#define CALC_SEISMIC_PRYOUT_FIELDS(X, ...) \
  X(F, double, DeltaVReq, 0.0)        \
  X(F, double, DeltaVSeis, 0.0)       \
  X(F, double, AlphaGap, 0.0)         \
  X(F, double, AlphaSeis, 0.0)        \
  X(F, bool, IsC2, false)

class TNachweisPryoutDuebelSeismicTR029 : public TNachweisPryoutDuebelTR029 {
  CALC_NACHWEIS_CLASS(TNachweisPryoutDuebelSeismicTR029);

 public:
  TNachweisPryoutDuebelSeismicTR029();
  void Assign(const TCustomNachweis& aSource) override;
  // Recomputes k · min(NRkp, NRkc) for the unreduced line, because Vrkcp already contains the
  // seismic factors and r. With k 2, a minimum of 25 kN, factors of 0.4 together and r 0.5, Vrkcp
  // is 10 kN; the lines show 50, then 20 kN, and with γ 1.25 the design values 16 and 8 kN.
  void UpdateReport(TReportFormat aReportFormat) override;

  // The group class declares the same members separately, with no common seismic base. The shared
  // report writer is a template for that reason and relies on equal names in both.
  CALC_FIELD_MEMBERS(CALC_SEISMIC_PRYOUT_FIELDS)
};
CALC_NACHWEIS_DESCRIBE(TNachweisPryoutDuebelSeismicTR029, "CalcNachweiseTR029", TNachweisPryoutDuebelTR029,
                       CALC_SEISMIC_PRYOUT_FIELDS)

#define TCustomNachweisPryoutQTR029Group_FIELDS(X, ...) \
  X(F, double, Vsdg, 0.0)                          \
  X(F, std::string, MassgebendeDuebel, )
class TCustomNachweisPryoutQTR029Group : public TCustomNachweisPryoutQTR029 {
  CALC_TR029_CLASS(TCustomNachweisPryoutQTR029Group);
  void Assign(const TCustomNachweis& aSource) override;
  void UpdateReport(TReportFormat aReportFormat) override;

  CALC_FIELD_MEMBERS(TCustomNachweisPryoutQTR029Group_FIELDS)
};
CALC_NACHWEIS_DESCRIBE(TCustomNachweisPryoutQTR029Group, "CalcNachweiseTR029", TCustomNachweisPryoutQTR029,
                       TCustomNachweisPryoutQTR029Group_FIELDS)

CALC_TR029_KIND_CLASS(TNachweisPryoutGruppeTR029, TCustomNachweisPryoutQTR029Group)

class TNachweisPryoutGruppeSeismicTR029 : public TNachweisPryoutGruppeTR029 {
  // Inherits the group action and the decisive anchors through the static group class, and adds
  // only the seismic values.
  CALC_NACHWEIS_CLASS(TNachweisPryoutGruppeSeismicTR029);

 public:
  TNachweisPryoutGruppeSeismicTR029();
  void Assign(const TCustomNachweis& aSource) override;
  void UpdateReport(TReportFormat aReportFormat) override;

  CALC_FIELD_MEMBERS(CALC_SEISMIC_PRYOUT_FIELDS)
};
CALC_NACHWEIS_DESCRIBE(TNachweisPryoutGruppeSeismicTR029, "CalcNachweiseTR029", TNachweisPryoutGruppeTR029,
                       CALC_SEISMIC_PRYOUT_FIELDS)

// ---------------------------------------------------------------- edge failure

CALC_TR029_SIMPLE_REPORT_CLASS(TNachweisBetonkantenbruchTR029, TCustomNachweisBetonkantenbruch)

CALC_TR029_SIMPLE_REPORT_CLASS(TNachweisBetonkantenbruchSeismicTR029, TCustomNachweisBetonkantenbruchSeismic)

// ---------------------------------------------------------------- interaction

CALC_TR029_KIND_REPORT_CLASS(TNachweisInteraktionTR029, TCustomNachweisInteraktion)

CALC_TR029_KIND_REPORT_CLASS(TNachweisInteraktionSeismicTR029, TCustomNachweisInteraktionSeismic)

// ---------------------------------------------------------------- displacements

#define TCustomNachweisVerschiebungenTR029_FIELDS(X, ...) \
  X(F, double, TauSd, 0.0) /* bond stress τ_Ed (N/mm²) */
class TCustomNachweisVerschiebungenTR029 : public TCustomNachweisVerschiebungenEC {
  // An intermediate step that only adds the bond stress; the symbol, the report and the period
  // come from the classes below.
  CALC_NACHWEIS_CLASS(TCustomNachweisVerschiebungenTR029);

 public:
  void Assign(const TCustomNachweis& aSource) override;

  // Stored, not computed by the report, which prints it beside N_Ed / (h_ef · π · d). For 20 kN,
  // 100 mm and 12 mm that is 20000 / (100 · π · 12) ≈ 5.3 N/mm².
  CALC_FIELD_MEMBERS(TCustomNachweisVerschiebungenTR029_FIELDS)
};
CALC_NACHWEIS_DESCRIBE(TCustomNachweisVerschiebungenTR029, "CalcNachweiseTR029", TCustomNachweisVerschiebungenEC,
                       TCustomNachweisVerschiebungenTR029_FIELDS)

// The long-term class writes the same lines with its own approval symbols.
class TNachweisKurzzeitVerschiebungenTR029 : public TCustomNachweisVerschiebungenTR029 {
  CALC_TR029_CLASS(TNachweisKurzzeitVerschiebungenTR029);
  // Serves the long-term class too: the writer asks for the period and picks the symbols from it,
  // so no second override is needed.
  CALC_TR029_REPORT;

 protected:
  // The report tests for ptLong alone, so any other period prints the symbols ending in 0.
  TPeriodType GetPeriodType() const override { return TPeriodType::ptShort; }
};
CALC_NACHWEIS_PERSIST(TNachweisKurzzeitVerschiebungenTR029, "CalcNachweiseTR029",
                      TCustomNachweisVerschiebungenTR029) {}

// Derives from the short-term class to inherit its report, so a dynamic_cast to the short-term
// class also succeeds for a long-term object. Code that tells them apart should go by the period
// or the kind.
class TNachweisLangzeitVerschiebungenTR029 : public TNachweisKurzzeitVerschiebungenTR029 {
  CALC_TR029_CLASS(TNachweisLangzeitVerschiebungenTR029);

 protected:
  // Without this override the inherited ptShort would apply, and the long-term values would be
  // printed as δ_N0 and δ_V0.
  TPeriodType GetPeriodType() const override { return TPeriodType::ptLong; }
};
CALC_NACHWEIS_PERSIST(TNachweisLangzeitVerschiebungenTR029, "CalcNachweiseTR029",
                      TNachweisKurzzeitVerschiebungenTR029) {}

#undef CALC_TR029_KIND_CLASS
#undef CALC_TR029_KIND_REPORT_CLASS
#undef CALC_TR029_SIMPLE_REPORT_CLASS
#undef CALC_TR029_REPORT
#undef CALC_TR029_CLASS

}  // namespace calc
