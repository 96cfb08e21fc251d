#pragma once
// The enumerations of the rebar model. Ordinals are stored in project files (some as ord + 1,
// see TRebarParameter): never reorder.

#include <string_view>

#include "core/base/enums.h"

namespace rebar::model {

SUITE_ENUM(TApplication, aNone, aFigure1, aFigure2, aFigure3, aFigure4, aFigure5)
SUITE_ENUM(TApplicationType, atWallSlab, atBeamColumn)
SUITE_ENUM(TBohrverfahren, bvHammerOhne, bvHammerMit, bvPressluftOhne, bvPressluftMit, bvDiamantbohrenOhne,
           bvDiamantbohrenMit)
using TBohrverfahrenSet = core::EnumSet<TBohrverfahren>;
SUITE_ENUM(TKombination, koGrundKombination, koAuszergewoehnlicheKombination)
SUITE_ENUM(TVerbundbereich, vbGut, vbMaeszig)
SUITE_ENUM(TFormbeiwertEC, fbgerade, fbWinkelhaken, fbHaken, fbSchlaufe)
SUITE_ENUM(TQuerstabkind, qsOhne, qsangeschweisst)
SUITE_ENUM(TLayerType, ltAs1, ltAs2)
SUITE_ENUM(TConcreteClass, C12_15, C16_20, C20_25, C25_30, C30_37, C35_45, C40_50, C45_55, C50_60)

/// "C12/15" ... "C50/60"; '' for a value outside the enumeration.
std::string_view ConcreteClassText(TConcreteClass aClass);

/// Diameter equality of the bond and cover tables: relative tolerance 1E-15.
bool SameDiameter(double a, double b);
/// -1, 0 or 1 with the same tolerance.
int CompareDiameter(double a, double b);

}  // namespace rebar::model
