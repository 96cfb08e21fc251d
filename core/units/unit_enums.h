#pragma once
// The unit enumerations of every quantity.
//
// Member names and order are a stored format (persistence writes members by name, tables are
// indexed by ordinal, callers keep ordinals): never reorder or rename.
// The *_Large / *_VeryLarge types repeat the members of their base enumeration; each has a
// table set and a display unit of its own. UnitCast maps a member to the member of the same
// ordinal of the other type.

#include "core/base/enums.h"

#include <type_traits>

namespace core {

SUITE_ENUM(TLengthUnit, lu_mm, lu_cm, lu_m, lu_in, lu_ft, lu_km, lu_mi)
SUITE_ENUM(TLengthUnit_Large, lu_mm, lu_cm, lu_m, lu_in, lu_ft, lu_km, lu_mi)
SUITE_ENUM(TLengthUnit_VeryLarge, lu_mm, lu_cm, lu_m, lu_in, lu_ft, lu_km, lu_mi)

SUITE_ENUM(TSurfaceUnit, su_mm2, su_cm2, su_m2, su_in2, su_ft2)
SUITE_ENUM(TSurfaceUnit_Large, su_mm2, su_cm2, su_m2, su_in2, su_ft2)

SUITE_ENUM(TSectionModulusUnit, smu_mm3, smu_cm3, smu_m3, smu_in3)
SUITE_ENUM(TVolumeUnit, vu_mm3, vu_cm3, vu_dm3, vu_m3, vu_ml, vu_l)
SUITE_ENUM(TAreaMomentOfInertiaUnit, amu_mm4, amu_cm4, amu_m4, amu_in4)

SUITE_ENUM(TForceUnit, fu_N, fu_daN, fu_kN, fu_lbf, fu_kipf, fu_kgf)
SUITE_ENUM(TMomentUnit, mu_kNm, mu_Nm, mu_kgfm, mu_kgfcm, mu_lbf_in, mu_lbf_ft, mu_daNm, mu_Nmm, mu_kipfft)
SUITE_ENUM(TWeightUnit, wu_g, wu_kg, wu_lb)
SUITE_ENUM(TLineLoadUnit, llu_kN_m, llu_kg_m, llu_lbf_m, llu_lbf_ft, llu_lbf_in, llu_kN_ft, llu_kN_in, llu_kg_ft,
           llu_kg_in, llu_daN_m, llu_N_m, llu_kipf_m, llu_kipf_ft, llu_N_mm, llu_kN_mm, llu_daN_mm)
SUITE_ENUM(TLineMomentUnit, lmu_kNm_m)

SUITE_ENUM(TStressUnit, su_kN_m2, su_N_mm2, su_psi, su_ksi, su_mpa, su_kg_mm2, su_psf, su_kg_m2, su_Pa, su_kPa,
           su_kN_mm2)
SUITE_ENUM(TStressUnit_Large, su_kN_m2, su_N_mm2, su_psi, su_ksi, su_mpa, su_kg_mm2, su_psf, su_kg_m2, su_Pa,
           su_kPa, su_kN_mm2)

SUITE_ENUM(TDensityUnit, du_kg_m3, du_kg_dm3)
SUITE_ENUM(TSpecificWeightUnit, swu_kN_m3)
SUITE_ENUM(TTemperatureUnit, tu_GradCelsius, tu_GradFahrenheit)

SUITE_ENUM(TSpeedUnit, su_m_s, su_mi_h, su_km_h)
SUITE_ENUM(TSpeedUnit_Large, su_m_s, su_mi_h, su_km_h)

/// The member of To with the ordinal of aUnit (for the enumerations that share their members).
template <NamedEnum To, NamedEnum From>
constexpr To UnitCast(From aUnit) {
  static_assert(EnumCount<To>() == EnumCount<From>(), "UnitCast needs enumerations with the same members");
  return static_cast<To>(static_cast<std::underlying_type_t<From>>(aUnit));
}

}  // namespace core
