/*
 * Declares the records that the design checks fill: forces, intermediate factors and resistances
 * of one failure mode each, without working out any formula. A class with fields of its own states
 * them once in a list macro, which goes both to CALC_FIELD_MEMBERS inside the class and to
 * CALC_NACHWEIS_DESCRIBE after it, so the two cannot drift apart. The seismic variants inherit the
 * static record and append their own fields where they have any, so code written for the static
 * class can read them through a base reference. Assign takes its source as the root type
 * TCustomNachweis.
 */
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
// and performance category C2.
#define CALC_SEISMIC_N_FIELDS(X, ...) \
  X(F, double, AlphaGap, 0.0)    \
  X(F, double, DeltaNReq, 0.0)   \
  X(F, double, DeltaNSeis, 0.0)  \
  X(F, double, AlphaSeis, 0.0)   \
  X(F, bool, IsC2, false)
// Shear counterpart of the list above, with DeltaV in place of DeltaN in the member names. Further
// arguments fall into the ellipsis, so the same expansion can serve lists that use only X and
// lists that need more handlers.
#define CALC_SEISMIC_V_FIELDS(X, ...) \
  X(F, double, AlphaGap, 0.0)    \
  X(F, double, DeltaVReq, 0.0)   \
  X(F, double, DeltaVSeis, 0.0)  \
  X(F, double, AlphaSeis, 0.0)   \
  X(F, bool, IsC2, false)

// ---------------------------------------------------------------- steel in tension

#define TCustomNachweisStahlVersagen_FIELDS(X, ...)    \
  X(F, double, Nsdh, 0.0) /* largest anchor tension */ \
  X(F, double, GammaMs, 0.0)                           \
  X(F, double, Nrks, 0.0)
// Steel is checked on the most loaded anchor alone: with 5, 8 and 6 kN on three anchors, Nsdh is
// 8.
class TCustomNachweisStahlVersagen : public TCustomNachweis {
  CALC_NACHWEIS_CLASS(TCustomNachweisStahlVersagen);

 public:
  TCustomNachweisStahlVersagen();
  // An override must keep this signature, so the fields of the own class can be reached only after
  // a cast of the source.
  void Assign(const TCustomNachweis& aSource) override;

  // An entry X(F, type, name, default) stands for one member, named by joining F and the name:
  // VollTragendeDuebelIndizes becomes FVollTragendeDuebelIndizes. An empty last argument means
  // that no explicit start value is given.
  CALC_FIELD_MEMBERS(TCustomNachweisStahlVersagen_FIELDS)
};
// The third argument repeats the base from the class head; both have to change together.
CALC_NACHWEIS_DESCRIBE(TCustomNachweisStahlVersagen, "CalcNachweiseEC", TCustomNachweis,
                       TCustomNachweisStahlVersagen_FIELDS)

#define TCustomNachweisStahlVersagenSeismic_FIELDS(X, ...) \
  CALC_SEISMIC_N_FIELDS(X)                            \
  X(F, double, RkconcSeis, 0.0)                       \
  X(F, double, NRks0Seis, 0.0)
class TCustomNachweisStahlVersagenSeismic : public TCustomNachweisStahlVersagen {
  // The list nests CALC_SEISMIC_N_FIELDS(X), so the same handler X sees the five shared fields
  // first and then the two that belong to steel alone.
  CALC_NACHWEIS_CLASS(TCustomNachweisStahlVersagenSeismic);

 public:
  TCustomNachweisStahlVersagenSeismic();
  void Assign(const TCustomNachweis& aSource) override;

  CALC_FIELD_MEMBERS(TCustomNachweisStahlVersagenSeismic_FIELDS)
};
CALC_NACHWEIS_DESCRIBE(TCustomNachweisStahlVersagenSeismic, "CalcNachweiseEC", TCustomNachweisStahlVersagen,
                       TCustomNachweisStahlVersagenSeismic_FIELDS)

// ---------------------------------------------------------------- concrete in tension

#define TCustomNachweisBeton_FIELDS(X, ...) \
  X(F, double, Acn, 0.0) /* cm² */     \
  X(F, double, Acn0, 0.0) /* cm² */    \
  X(F, double, Cmin, 0.0)              \
  X(F, double, eNx, 0.0)               \
  X(F, double, eNy, 0.0)               \
  X(F, double, fck, 0.0)               \
  X(F, double, fck_cube, 0.0)          \
  X(F, double, hef, 0.0)               \
  X(F, double, k1, 0.0)                \
  X(F, double, Nrkc0, 0.0)             \
  X(F, double, Psiecn, 0.0)            \
  X(F, double, Psiecnx, 0.0)           \
  X(F, double, Psiecny, 0.0)           \
  X(F, double, Psiren, 0.0)            \
  X(F, double, Psisn, 0.0)             \
  X(F, bool, IsCalcedPsiRen, false)    \
  X(F, TNachweisAreas, Areas, )
class TCustomNachweisBeton : public TCustomNachweis {
  // Common part of the cone and the splitting checks, so a field added here reaches both and their
  // seismic variants. The areas are in cm² while lengths are in mm, so a product of two lengths
  // must be divided by 100: 300 mm by 300 mm gives 900 cm².
  CALC_NACHWEIS_CLASS(TCustomNachweisBeton);

 public:
  // Also classifies the cone and the splitting classes, which declare no constructor and so start
  // as concrete in tension.
  TCustomNachweisBeton();
  void Assign(const TCustomNachweis& aSource) override;

  // The Psi factors start at 0.0 and not at the neutral 1.0, so a product over a record that is
  // not yet filled is zero. Areas starts without outlines, which drawing code has to accept.
  CALC_FIELD_MEMBERS(TCustomNachweisBeton_FIELDS)
};
CALC_NACHWEIS_DESCRIBE(TCustomNachweisBeton, "CalcNachweiseEC", TCustomNachweis, TCustomNachweisBeton_FIELDS)

#define TCustomNachweisBetonausbruch_FIELDS(X, ...)             \
  X(F, double, GammaMc, 0.0)                                    \
  X(F, double, Nrkc, 0.0)                                       \
  X(F, double, Nsdg, 0.0) /* sum of tension */                  \
  X(F, double, scr_N, 0.0)                                      \
  X(F, double, ccr_N, 0.0)                                      \
  X(F, bool, SchmalesBauteil, false) /* narrow member */        \
  X(F, double, Smax, 0.0)                                       \
  X(F, double, Cmax, 0.0)                                       \
  X(F, double, scr_N_ETA, 0.0)                                  \
  X(F, double, ccr_N_ETA, 0.0)                                  \
  X(F, std::string, MassgebendeDuebel, ) /* decisive anchors */
class TCustomNachweisBetonausbruch : public TCustomNachweisBeton {
  // Here the group counts, not the single anchor: tensions of 5, 8 and 6 kN give Nsdg = 19. Nrkc0
  // sits in the parent because splitting uses it too, while the final Nrkc belongs to the cone
  // alone.
  CALC_NACHWEIS_CLASS(TCustomNachweisBetonausbruch);

 public:
  void Assign(const TCustomNachweis& aSource) override;

  // The _ETA values are members separate from scr_N and ccr_N, so setting one pair leaves the
  // other unchanged. MassgebendeDuebel is stored as finished text here, unlike in the edge check,
  // which keeps index lists.
  CALC_FIELD_MEMBERS(TCustomNachweisBetonausbruch_FIELDS)
};
CALC_NACHWEIS_DESCRIBE(TCustomNachweisBetonausbruch, "CalcNachweiseEC", TCustomNachweisBeton,
                       TCustomNachweisBetonausbruch_FIELDS)

class TCustomNachweisBetonausbruchSeismic : public TCustomNachweisBetonausbruch {
  // With no fields beyond the shared seismic ones, the class passes the shared list directly. A
  // field meant only for this class would need its own list that nests the shared one, as the
  // steel variant has.
  CALC_NACHWEIS_CLASS(TCustomNachweisBetonausbruchSeismic);

 public:
  TCustomNachweisBetonausbruchSeismic();
  void Assign(const TCustomNachweis& aSource) override;

  CALC_FIELD_MEMBERS(CALC_SEISMIC_N_FIELDS)
};
CALC_NACHWEIS_DESCRIBE(TCustomNachweisBetonausbruchSeismic, "CalcNachweiseEC", TCustomNachweisBetonausbruch,
                       CALC_SEISMIC_N_FIELDS)

// ---------------------------------------------------------------- combined pull-out and cone

#define TCustomNachweisHerausziehenBetonausbruch_FIELDS(X, ...) \
  X(F, double, Nsdg, 0.0)                                  \
  X(F, double, GammaMp, 0.0)                               \
  X(F, double, Nrkp, 0.0)                                  \
  X(F, double, Psiecnp, 0.0)                               \
  X(F, double, Psisnp, 0.0)                                \
  X(F, double, Psignp, 0.0)                                \
  X(F, double, Apn0, 0.0) /* cm² */                        \
  X(F, double, Apn, 0.0) /* cm² */                         \
  X(F, double, Psirenp, 0.0)                               \
  X(F, double, Nrkp0, 0.0)                                 \
  X(F, double, hef, 0.0)                                   \
  X(F, double, scr_Np, 0.0)                                \
  X(F, double, ccr_Np, 0.0)                                \
  X(F, double, TauRk, 0.0)                                 \
  X(F, double, TauRkc, 0.0)                                \
  X(F, double, TauRkUncrackedC20_25, 0.0)                  \
  X(F, double, Durchmesser, 0.0)                           \
  X(F, double, PsiBeton, 0.0)                              \
  X(F, bool, SchmalesBauteil, false)                       \
  X(F, std::string, MassgebendeDuebel, )                   \
  X(F, double, eNx, 0.0)                                   \
  X(F, double, eNy, 0.0)                                   \
  X(F, double, Psiecnpx, 0.0)                              \
  X(F, double, Psiecnpy, 0.0)                              \
  X(F, double, CMin, 0.0)                                  \
  X(F, double, CMax, 0.0)                                  \
  X(F, double, Psignp0, 0.0)                               \
  X(F, double, Smax, 0.0)                                  \
  X(F, double, Smean, 0.0)                                 \
  X(F, int, N, 0) /* number of anchors */                  \
  X(F, double, Einschraubtiefe, 0.0)                       \
  X(F, double, fck_cube, 0.0)                              \
  X(F, double, fck, 0.0)                                   \
  X(F, bool, IsCalcedPsiRen, false)                        \
  X(F, double, k, 0.0)                                     \
  X(F, bool, IsCrackedConcrete, false)
class TCustomNachweisHerausziehenBetonausbruch : public TCustomNachweis {
  // Derives from TCustomNachweis and not from TCustomNachweisBeton, although names such as hef,
  // eNx and fck occur in both. Code that works on a TCustomNachweisBeton reference therefore
  // cannot take this record.
  CALC_NACHWEIS_CLASS(TCustomNachweisHerausziehenBetonausbruch);

 public:
  TCustomNachweisHerausziehenBetonausbruch();
  void Assign(const TCustomNachweis& aSource) override;

  // The spelling is CMin and CMax here but Cmin and Cmax in the cone check, and C++ treats these
  // as different names. The anchor count starts at 0, so dividing by it is valid only once it has
  // been filled.
  CALC_FIELD_MEMBERS(TCustomNachweisHerausziehenBetonausbruch_FIELDS)
};
CALC_NACHWEIS_DESCRIBE(TCustomNachweisHerausziehenBetonausbruch, "CalcNachweiseEC", TCustomNachweis,
                       TCustomNachweisHerausziehenBetonausbruch_FIELDS)

// ---------------------------------------------------------------- splitting

#define TCustomNachweisSpalten_FIELDS(X, ...) \
  X(F, double, GammaMsp, 0.0)                 \
  X(F, double, Psihsp, 0.0)                   \
  X(F, double, Nsdg, 0.0)                     \
  X(F, double, h, 0.0) /* member thickness */ \
  X(F, double, hmin, 0.0)                     \
  X(F, double, Nrksp, 0.0)                    \
  X(F, double, ccr_sp, 0.0)                   \
  X(F, double, scr_sp, 0.0)                   \
  X(F, bool, MaxTragfaehigkeit, false)        \
  X(F, std::string, MassgebendeDuebel, )
class TCustomNachweisSpalten : public TCustomNachweisBeton {
  // A sibling of the cone check, not derived from it, hence its own Nsdg and MassgebendeDuebel. If
  // such a field moves up into TCustomNachweisBeton, it must leave this list, or the object would
  // hold two members of one name with the derived one hiding the other.
  CALC_NACHWEIS_CLASS(TCustomNachweisSpalten);

 public:
  void Assign(const TCustomNachweis& aSource) override;

  CALC_FIELD_MEMBERS(TCustomNachweisSpalten_FIELDS)
};
CALC_NACHWEIS_DESCRIBE(TCustomNachweisSpalten, "CalcNachweiseEC", TCustomNachweisBeton, TCustomNachweisSpalten_FIELDS)

class TCustomNachweisSpaltenSeismic : public TCustomNachweisSpalten {
  CALC_NACHWEIS_CLASS(TCustomNachweisSpaltenSeismic);

 public:
  TCustomNachweisSpaltenSeismic();
  void Assign(const TCustomNachweis& aSource) override;

  // The steel, cone and splitting variants all expand this shared list, so a change to it alters
  // the three classes at once.
  CALC_FIELD_MEMBERS(CALC_SEISMIC_N_FIELDS)
};
CALC_NACHWEIS_DESCRIBE(TCustomNachweisSpaltenSeismic, "CalcNachweiseEC", TCustomNachweisSpalten, CALC_SEISMIC_N_FIELDS)

// ---------------------------------------------------------------- steel in shear

#define TCustomNachweisStahlVersagenV_FIELDS(X, ...) \
  X(F, double, Vsdh, 0.0)                       \
  X(F, double, GammaMs, 0.0)                    \
  X(F, double, Vrks, 0.0)                       \
  X(F, bool, Abminderung, false)
class TCustomNachweisStahlVersagenV : public TCustomNachweis {
  // Abminderung records only yes or no; the record has no field for the size of a reduction.
  CALC_NACHWEIS_CLASS(TCustomNachweisStahlVersagenV);

 public:
  TCustomNachweisStahlVersagenV();
  void Assign(const TCustomNachweis& aSource) override;

  CALC_FIELD_MEMBERS(TCustomNachweisStahlVersagenV_FIELDS)
};
CALC_NACHWEIS_DESCRIBE(TCustomNachweisStahlVersagenV, "CalcNachweiseEC", TCustomNachweis,
                       TCustomNachweisStahlVersagenV_FIELDS)

class TCustomNachweisStahlVersagenVSeismic : public TCustomNachweisStahlVersagenV {
  CALC_NACHWEIS_CLASS(TCustomNachweisStahlVersagenVSeismic);

 public:
  TCustomNachweisStahlVersagenVSeismic();
  void Assign(const TCustomNachweis& aSource) override;

  // Uses the shear list, so the displacement members are FDeltaVReq and FDeltaVSeis, and code for
  // the tension variants cannot read them by its own names.
  CALC_FIELD_MEMBERS(CALC_SEISMIC_V_FIELDS)
};
CALC_NACHWEIS_DESCRIBE(TCustomNachweisStahlVersagenVSeismic, "CalcNachweiseEC", TCustomNachweisStahlVersagenV,
                       CALC_SEISMIC_V_FIELDS)

#define TCustomNachweisStahlVersagenVH_FIELDS(X, ...) \
  X(F, double, Vsdh, 0.0)                        \
  X(F, double, GammaMs, 0.0)                     \
  X(F, double, Vrksh, 0.0)                       \
  X(F, double, e, 0.0) /* lever arm l */         \
  X(F, double, Mrks0, 0.0)                       \
  X(F, double, Mrks, 0.0)                        \
  X(F, double, AlphaM, 0.0)                      \
  X(F, double, BetaN_s, 0.0) /* N_Sd / N_Rd,s */ \
  X(F, double, Nsd, 0.0)                         \
  X(F, double, Nrds, 0.0)
class TCustomNachweisStahlVersagenVH : public TCustomNachweis {
  // Steel in shear with a lever arm, a class beside TCustomNachweisStahlVersagenV and not derived
  // from it. A shear record holds tension values because tension uses up part of the bending
  // resistance: Nsd = 20 and Nrds = 50 give a ratio of 0.4, which leaves 0.6 of Mrks0.
  CALC_NACHWEIS_CLASS(TCustomNachweisStahlVersagenVH);

 public:
  TCustomNachweisStahlVersagenVH();
  void Assign(const TCustomNachweis& aSource) override;

  CALC_FIELD_MEMBERS(TCustomNachweisStahlVersagenVH_FIELDS)
};
CALC_NACHWEIS_DESCRIBE(TCustomNachweisStahlVersagenVH, "CalcNachweiseEC", TCustomNachweis,
                       TCustomNachweisStahlVersagenVH_FIELDS)

// ---------------------------------------------------------------- concrete edge failure

#define TCustomNachweisBetonkantenbruch_FIELDS(X, X_FIELD, X_SHARED, X_BY_CLASS, X_UNBOUNDED, ...) \
  X(F, double, Psiecv, 0.0)                                                    \
  X(F, double, Psisv, 0.0)                                                     \
  X(F, double, Acv0, 0.0) /* cm² */                                            \
  X(F, double, Vsd, 0.0)                                                       \
  X(F, double, Acv, 0.0) /* cm² */                                             \
  X(F, double, Psihv, 0.0)                                                     \
  X(F, double, alpha, 0.0)                                                     \
  X(F, double, Psirev, 0.0)                                                    \
  X(F, double, Vrkc0, 0.0)                                                     \
  X(F, double, Psiav, 0.0)                                                     \
  X(F, double, GammaMc, 0.0)                                                   \
  X(F, double, Vrkc, 0.0)                                                      \
  X(F, double, beta, 0.0)                                                      \
  X(F, double, dnom, 0.0) /* nominal anchor diameter */                        \
  X_UNBOUNDED(F, double, c1, 0.0) /* edge distance of the verification */      \
  X(F, double, hef, 0.0) /* embedment depth */                                 \
  X(F, double, lf, 0.0) /* influence length of the anchor, min(hef, 8 dnom) */ \
  X(F, double, fck, 0.0)                                                       \
  X(F, double, fck_cube, 0.0)                                                  \
  X(F, double, alphaV, 0.0) /* radians */                                      \
  X(F, double, h, 0.0)                                                         \
  X(F, int, EdgeIndex, 0)                                                      \
  X(F, double, eV, 0.0)                                                        \
  X_UNBOUNDED(F, double, c2, 0.0) /* infinite: no edge across */              \
  X(F, bool, IsSchmalesBauteil, false)                                         \
  X(F, double, c1_, 0.0) /* c1' of a narrow thin member */                     \
  X(F, bool, ConsiderFactorInteraction, false)                                 \
  X(F, int, NumberOfAlternatingLoadAnchor, -1)                                 \
  X_FIELD(F, std::unique_ptr<TIndexList>, VollTragendeDuebelIndizes, )         \
  X_FIELD(F, std::unique_ptr<TIndexList>, MassgebendeDuebelIndizes, )          \
  X(F, double, k1, 0.0)
class TCustomNachweisBetonkantenbruch : public TCustomNachweis {
  // EdgeIndex starts at 0, so an unfilled record looks like one for index 0.
  // NumberOfAlternatingLoadAnchor starts at -1, which cannot be mistaken for a list position.
  CALC_NACHWEIS_CLASS(TCustomNachweisBetonkantenbruch);

 public:
  TCustomNachweisBetonkantenbruch();
  void Assign(const TCustomNachweis& aSource) override;

  /// The decisive and the fully bearing anchors as text ("1, 2, 4").
  std::string MassgebendeDuebel() const { return FMassgebendeDuebelIndizes ? FMassgebendeDuebelIndizes->AsString() : ""; }
  // The lists are held by pointer and can be reset or moved from after construction; the null test
  // then yields empty text instead of a null access.
  std::string VollTragendeDuebel() const {
    return FVollTragendeDuebelIndizes ? FVollTragendeDuebelIndizes->AsString() : "";
  }

  // The lists have the handler X_FIELD of their own; a unique_ptr cannot be copied by plain
  // assignment, so copying a record means copying the list contents. The entries under X_UNBOUNDED
  // may be infinite, yet they start at 0.0, so an unfilled c2 does not say that the edge is
  // absent. Infinity minus infinity gives NaN, which matters for calculations with them.
  CALC_FIELD_MEMBERS(TCustomNachweisBetonkantenbruch_FIELDS)
};
// The edge list takes its handlers by position, with X_UNBOUNDED as the fifth. X_SHARED and
// X_BY_CLASS are not used in it but hold their places, so the order of the parameters must not
// change.
CALC_NACHWEIS_DESCRIBE(TCustomNachweisBetonkantenbruch, "CalcNachweiseEC", TCustomNachweis,
                       TCustomNachweisBetonkantenbruch_FIELDS)

class TCustomNachweisBetonkantenbruchSeismic : public TCustomNachweisBetonkantenbruch {
  // The index lists come from the parent constructor, which has finished before the load type is
  // set here.
  CALC_NACHWEIS_CLASS(TCustomNachweisBetonkantenbruchSeismic);

 public:
  TCustomNachweisBetonkantenbruchSeismic();
  void Assign(const TCustomNachweis& aSource) override;

  CALC_FIELD_MEMBERS(CALC_SEISMIC_V_FIELDS)
};
CALC_NACHWEIS_DESCRIBE(TCustomNachweisBetonkantenbruchSeismic, "CalcNachweiseEC", TCustomNachweisBetonkantenbruch,
                       CALC_SEISMIC_V_FIELDS)

// ---------------------------------------------------------------- interaction, displacements

class TCustomNachweisInteraktionSeismic : public TCustomNachweisInteraktion {
  // Adds no fields, so it has neither a field list nor an Assign of its own and uses the inherited
  // one.
  CALC_NACHWEIS_CLASS(TCustomNachweisInteraktionSeismic);

 public:
  TCustomNachweisInteraktionSeismic();
};
// The braces are empty because the class has no field of its own to handle; its first own field
// would change that.
CALC_NACHWEIS_PERSIST(TCustomNachweisInteraktionSeismic, "CalcNachweiseEC", TCustomNachweisInteraktion) {}

#define TCustomNachweisVerschiebungenEC_FIELDS(X, ...) \
  X(F, double, VerschiebungV, 0.0)                \
  X(F, double, DeltaV, 0.0)                       \
  X(F, double, VerschiebungN, 0.0)                \
  X(F, double, DeltaN, 0.0)                       \
  X(F, double, V, 0.0)                            \
  X(F, double, N, 0.0)                            \
  X(F, int, DuebelIndex, 0)
// Declares no constructor, so the displacement type nwtVerschiebung is left to the concrete
// classes, which set it themselves.
class TCustomNachweisVerschiebungenEC : public TCustomNachweisVerschiebungen {
  CALC_NACHWEIS_CLASS(TCustomNachweisVerschiebungenEC);

 public:
  void Assign(const TCustomNachweis& aSource) override;

  // Shear and tension displacements stay separate, and no field holds a combined value.
  // DuebelIndex is a single number, so one record describes one anchor.
  CALC_FIELD_MEMBERS(TCustomNachweisVerschiebungenEC_FIELDS)
};
CALC_NACHWEIS_DESCRIBE(TCustomNachweisVerschiebungenEC, "CalcNachweiseEC", TCustomNachweisVerschiebungen,
                       TCustomNachweisVerschiebungenEC_FIELDS)

}  // namespace calc
