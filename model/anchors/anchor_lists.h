#pragma once
// The anchor-side records and their typed lists: families, groups, anchor rods with their
// diameters, and the admissible combinations of drilling method and hole cleaning. The anchor
// list itself (TDuebelList) is in duebel_list.h. Lists never own their records.

#include <cstdint>
#include <memory>

#include "model/enums/duebel_types.h"
#include "model/records/extended_list.h"
#include "model/records/product_lists.h"

namespace model {

class TCustomDuebel;
class TCustomDuebelEU;
class TCustomDuebelAmerica;
class TFamilie;
class TGruppe;
class TAnkerstange;
class TAnkerstangeDurchmesser;
class TBohrverfahren_Reinigungstyp;

class TFamilieList;
class TGruppeList;
class TAnkerstangeList;
class TAnkerstangeDurchmesserList;
class TBohrverfahren_ReinigungstypList;

template <class T>
class TDuebelList;

using IFamilieList = std::shared_ptr<TFamilieList>;
using IGruppeList = std::shared_ptr<TGruppeList>;
using IAnkerstangeList = std::shared_ptr<TAnkerstangeList>;
using IAnkerstangeDurchmesserList = std::shared_ptr<TAnkerstangeDurchmesserList>;
using IBohrverfahren_ReinigungstypList = std::shared_ptr<TBohrverfahren_ReinigungstypList>;
template <class T = TCustomDuebel>
using IDuebelList = std::shared_ptr<TDuebelList<T>>;

class TFamilieList : public TExtendedList<TFamilie> {
 public:
  IFamilieList SortByName() const;
  IFamilieList SortByNameTranslated() const;
};

class TGruppeList : public TExtendedList<TGruppe> {
 public:
  /// Every head form of the groups' anchors, once, in order of first occurrence.
  IDuebelKopfformList GetDuebelKopfformList() const;
  /// Every screw family of the groups' anchors, once, in order of first occurrence.
  ISchraubenfamilieList GetSchraubenfamilien() const;
  IGruppeList SortByName() const;
  IGruppeList SortByNameTranslated() const;
  IGruppeList SortByDisplayName() const;
};

class TAnkerstangeList : public TExtendedList<TAnkerstange> {
 public:
  /// Some rod is offered in the range.
  bool HasProductRange(const TProduktpalette* aProductRange) const;
};

class TAnkerstangeDurchmesserList : public TExtendedList<TAnkerstangeDurchmesser> {
 public:
  /// The first diameter whose number lies within 0.001 of aDiameter, or nullptr.
  TAnkerstangeDurchmesser* GetItemByDiameter(double aDiameter) const;
};

class TBohrverfahren_ReinigungstypList : public TExtendedList<TBohrverfahren_Reinigungstyp> {
 public:
  /// The drilling methods of all items.
  TBohrverfahrenTypeSet GetBohrverfahrenTypeSet() const;
  /// The first item with the drilling method and the cleaning type (rtAuto: any cleaning
  /// type), or nullptr.
  TBohrverfahren_Reinigungstyp* GetItemByBohrverfahrenReinigungstyp(TBohrverfahrenType aBohrverfahren,
                                                                     TReinigungsType aReinigungstyp) const;
  IBohrverfahren_ReinigungstypList GetItemListByBohrverfahren(TBohrverfahrenType aBohrverfahren) const;
  /// The items with exactly that cleaning type (rtAuto is no wildcard here).
  IBohrverfahren_ReinigungstypList GetItemListByReinigungstyp(TReinigungsType aReinigungstyp) const;
  /// Both empty (nullptr counts as empty), or some item's combination is found in aList.
  bool IntersectionOrEmpty(const IBohrverfahren_ReinigungstypList& aList) const;
};

}  // namespace model
