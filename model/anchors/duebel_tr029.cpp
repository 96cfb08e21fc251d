/*
 * Copies TR 029 bonded anchors and derives their minimum concrete thickness and seismic data.
 * Assign shares the source's range objects, whereas the SA TS 101 classes build their own.
 */
#include "model/anchors/duebel_tr029.h"

#include "core/base/tolerance.h"
#include "model/formula/calc_formula.h"

namespace model {

void TDuebel_TR029::Assign(const TDBObject& aSource) {
  TCustomDuebelBetonEC::Assign(aSource);
  const auto* src = dynamic_cast<const TDuebel_TR029*>(&aSource);
  // Another anchor type contributes only the concrete data copied by the base class.
  if (src == nullptr || src == this) return;
  SUITE_FIELDS_COPY(TDUEBEL_TR029_FIELDS, *this, *src)
  FTemperaturbereiche.AssignReferences(src->FTemperaturbereiche);
}

TLengthCustomValue TDuebel_TR029::GetHmin(const TLengthCustomValue& aEinbindetiefe,
                                          const TLengthCustomValue& atfix) const {
  TLengthCustomValue result;
  // The whole-number mindred wins whenever it is not zero: 100 gives 100 mm for any embedment
  // depth. Otherwise the text Fmind is evaluated with the depth converted to mm.
  const std::int32_t mindred = TCustomDuebelBetonEC::mindred();
  const double hmin =
      mindred != 0 ? mindred
                   : GetCalcFormula().hmin(Fmind, aEinbindetiefe.GetValueIn(core::TLengthUnit::lu_mm),
                                           TCustomDuebelBetonEC::Bohrlochtiefe(), FBohrernenndurchmesser);
  result.SetValueAndUnit(hmin, core::TLengthUnit::lu_mm);
  return result;
}

bool TDuebel_TR029::GetIsGeeignetFuerSeismicKategorie(TErdbebenLeistungskategorieType aErdbebentyp) const {
  return IsSeismicKategorie(FSeismic, aErdbebentyp);
}

TBohrverfahrenTypeSet TDuebel_TR029::GetSeismicBohrverfahren() const { return SeismicBohrverfahren(FSeismic); }

}  // namespace model
