#pragma once
// Seismic and fire data of a European anchor, shared by the design methods' anchor classes.

#include "model/records/record_fields.h"
#include "model/enums/duebel_types.h"

namespace model {

// Per failure mode Ns, Np, Nc, Nsp, Vs, Vc, Vcp: the gap factors with and without hole
// clearance, then the seismic factors for a single anchor and a group.
#define TSEISMICBETONEC_FIELDS(X, ...)             \
  X(F, bool, GeeignetFuerSeismicC1, false)         \
  X(F, bool, GeeignetFuerSeismicC2, false)         \
  X(F, double, NRks0Seis_C1, 0.0)                  \
  X(F, double, NRks0Seis_C2, 0.0)                  \
  X(F, double, AlphaGap_Ns_Lochspiel, 0.0)         \
  X(F, double, AlphaGap_Ns_KeinLochspiel, 0.0)     \
  X(F, double, AlphaGap_Np_Lochspiel, 0.0)         \
  X(F, double, AlphaGap_Np_KeinLochspiel, 0.0)     \
  X(F, double, AlphaGap_Nc_Lochspiel, 0.0)         \
  X(F, double, AlphaGap_Nc_KeinLochspiel, 0.0)     \
  X(F, double, AlphaGap_Nsp_Lochspiel, 0.0)        \
  X(F, double, AlphaGap_Nsp_KeinLochspiel, 0.0)    \
  X(F, double, AlphaGap_Vs_Lochspiel, 0.0)         \
  X(F, double, AlphaGap_Vs_KeinLochspiel, 0.0)     \
  X(F, double, AlphaGap_Vc_Lochspiel, 0.0)         \
  X(F, double, AlphaGap_Vc_KeinLochspiel, 0.0)     \
  X(F, double, AlphaGap_Vcp_Lochspiel, 0.0)        \
  X(F, double, AlphaGap_Vcp_KeinLochspiel, 0.0)    \
  X(F, double, AlphaSeis_Ns_Einzel, 0.0)           \
  X(F, double, AlphaSeis_Ns_Gruppe, 0.0)           \
  X(F, double, AlphaSeis_Np_Einzel, 0.0)           \
  X(F, double, AlphaSeis_Np_Gruppe, 0.0)           \
  X(F, double, AlphaSeis_Nc_Einzel, 0.0)           \
  X(F, double, AlphaSeis_Nc_Gruppe, 0.0)           \
  X(F, double, AlphaSeis_Nsp_Einzel, 0.0)          \
  X(F, double, AlphaSeis_Nsp_Gruppe, 0.0)          \
  X(F, double, AlphaSeis_Vs_Einzel, 0.0)           \
  X(F, double, AlphaSeis_Vs_Gruppe, 0.0)           \
  X(F, double, AlphaSeis_Vc_Einzel, 0.0)           \
  X(F, double, AlphaSeis_Vc_Gruppe, 0.0)           \
  X(F, double, AlphaSeis_Vcp_Einzel, 0.0)          \
  X(F, double, AlphaSeis_Vcp_Gruppe, 0.0)          \
  X(F, TBohrverfahrenTypeSet, Bohrverfahren, )

/// Seismic data: suitability for the performance categories C1 and C2, steel resistances,
/// the gap and seismic reduction factors and the drilling methods admissible under seismic
/// actions.
class TSeismicBetonEC : public TDBObject {
  MODEL_FIELD_MEMBERS(TSeismicBetonEC, TSEISMICBETONEC_FIELDS)

 public:
  /// Every field, when the source is seismic data.
  void Assign(const TDBObject& aSource) override;
};

// Characteristic resistances under fire per fire duration (30, 60, 90, 120 minutes).
#define TBRANDBEANSPRUCHUNGEC_FIELDS(X, ...) \
  X(F, double, Nrksfi30, 0.0)           \
  X(F, double, Nrksfi120, 0.0)          \
  X(F, double, Nrksfi90, 0.0)           \
  X(F, double, Nrksfi60, 0.0)           \
  X(F, double, Nrkpfi120, 0.0)          \
  X(F, double, Nrkpfi90, 0.0)           \
  X(F, double, Nrkpfi30, 0.0)           \
  X(F, double, Nrkpfi60, 0.0)           \
  X(F, double, scrnfi, 0.0)             \
  X(F, double, ccrnfi, 0.0)             \
  X(F, double, Nrkcfi30, 0.0)           \
  X(F, double, Nrkcfi60, 0.0)           \
  X(F, double, Nrkcfi120, 0.0)          \
  X(F, double, Nrkcfi90, 0.0)           \
  X(F, double, Vrksfi120, 0.0)          \
  X(F, double, Vrksfi90, 0.0)           \
  X(F, double, Vrksfi30, 0.0)           \
  X(F, double, Vrksfi60, 0.0)           \
  X(F, double, Mrks0fi120, 0.0)         \
  X(F, double, Mrks0fi90, 0.0)          \
  X(F, double, Mrks0fi30, 0.0)          \
  X(F, double, Mrks0fi60, 0.0)          \
  X(F, std::int32_t, cminfi, 0)         \
  X(F, double, sminfi, 0.0)             \
  X(F, double, k8_fi, 0.0)

/// Fire data: steel, pull-out and concrete-cone resistances and the spacing and edge
/// distances under fire.
class TBrandbeanspruchungEC : public TDBObject {
  MODEL_FIELD_MEMBERS(TBrandbeanspruchungEC, TBRANDBEANSPRUCHUNGEC_FIELDS)

 public:
  /// Every field, when the source is fire data.
  void Assign(const TDBObject& aSource) override;
};

}  // namespace model
