#pragma once
// Typed lists of the product records and their queries. Filters and sorts return a new list
// over the same records; lookups return a record owned elsewhere, or nullptr.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/enums/duebel_types.h"
#include "model/records/extended_list.h"
#include "model/records/length_value.h"

namespace model {

class TDBObject;
class TBild;
class TProduktpalette;
class TDBProfil;
class TMoertelFamilie;
class TSchraubenFamilie;
class TDuebelKopfform;
class TArtikel;
class TDuebelArtikel;
class TMoertelArtikel;
class TSchraubenArtikel;
class TZubehoerArtikel;
class TSiebhuelse;
class TDBMaterial;
class TDBFestigkeitsklasse;
class TKrafteinleitung;
class TAnschlussgewindeDurchmesser;
class TLand;

class TArtikelList;
class TBildList;
class TDuebelartikelList;
class TDuebelKopfformList;
class TMoertelartikelList;
class TMoertelFamilieList;
class TProduktPaletteList;
class TProfilList;
class TSchraubenartikelList;
class TSchraubenfamilieList;
class TZubehoerartikelList;
class TSiebhuelseList;
class TDBMaterialList;
class TDBFestigkeitsklasseList;
class TKrafteinleitungList;
class TAnschlussgewindeDurchmesserList;

using IArtikelList = std::shared_ptr<TArtikelList>;
using IBildList = std::shared_ptr<TBildList>;
using IDuebelArtikelList = std::shared_ptr<TDuebelartikelList>;
using IDuebelKopfformList = std::shared_ptr<TDuebelKopfformList>;
using IMoertelArtikelList = std::shared_ptr<TMoertelartikelList>;
using IMoertelFamilieList = std::shared_ptr<TMoertelFamilieList>;
using IProduktpaletteList = std::shared_ptr<TProduktPaletteList>;
using IProfilList = std::shared_ptr<TProfilList>;
using ISchraubenArtikelList = std::shared_ptr<TSchraubenartikelList>;
using ISchraubenfamilieList = std::shared_ptr<TSchraubenfamilieList>;
using IZubehoerArtikelList = std::shared_ptr<TZubehoerartikelList>;
using ISiebhuelseList = std::shared_ptr<TSiebhuelseList>;
using IDBMaterialList = std::shared_ptr<TDBMaterialList>;
using IDBFestigkeitsklasseList = std::shared_ptr<TDBFestigkeitsklasseList>;
using IKrafteinleitungList = std::shared_ptr<TKrafteinleitungList>;
using IAnschlussgewindeDurchmesserList = std::shared_ptr<TAnschlussgewindeDurchmesserList>;

class TArtikelList : public TExtendedList<TArtikel> {
 public:
  IArtikelList GetByProduktpalette(const TProduktpalette* aProduktpalette) const;
};

class TBildList : public TExtendedList<TBild> {
 public:
  IBildList GetByTyp(TBildType aBildTyp) const;
  IBildList GetByTyp(TBildTypeSet aBildTypen) const;
  TBild* GetBildByMaterial(TMaterialType aMaterial) const;
};

class TDuebelartikelList : public TExtendedList<TDuebelArtikel> {
 public:
  /// Empty when aDuebelKopfform is nullptr.
  IDuebelArtikelList GetByKopfform(const TDuebelKopfform* aDuebelKopfform) const;
  /// The articles with a head form in aDuebelKopfformen; empty when it is nullptr.
  IDuebelArtikelList GetByKopfform(const IDuebelKopfformList& aDuebelKopfformen) const;
  /// The articles that take a fixture of thickness aTfix.
  IDuebelArtikelList GetByTfix(double aTfix, double aHnom, double aWasher, bool aHasVarHef) const;
  IDuebelArtikelList GetByProduktpalette(const TProduktpalette* aPalette) const;
  /// All articles, or under seismic actions only those not longer than 200 mm.
  IDuebelArtikelList GetByErdbeben(bool aIsErdbeben) const;
  IDuebelArtikelList GetByInnengewindelaenge(double aEinbindetiefe) const;
  /// The article with the smallest maximum fixture thickness that still takes the fixture.
  TDuebelArtikel* GetBestArtikelByTFix(double aAnbauteilDicke, double aHnom, double aWasher,
                                       bool aHasVarhef) const;
  IDuebelArtikelList SortByName() const;
  IDuebelArtikelList SortByTfixLaenge(double aHef) const;
  /// The articles whose minimum member thickness with the anchor aDuebel (its GethminArticle,
  /// in mm) is not greater than aThickness; an empty list when aDuebel is no anchor.
  IDuebelArtikelList GetByhminArticle(const TDBObject* aDuebel, const TLengthCustomValue& aThickness,
                                      const TLengthCustomValue& aEinbindetiefe,
                                      const TLengthCustomValue& aAnbauteildicke, const TLengthCustomValue& aHnom,
                                      const TLengthCustomValue& aHmin) const;
};

class TDuebelKopfformList : public TExtendedList<TDuebelKopfform> {
 public:
  TDuebelKopfform* GetDuebelKopfformByID(std::int32_t aID) const;
  bool HasKopfformType(THeadVersions aHeadVersions) const;
  TDuebelKopfform* GetByName(std::string_view aName) const;
  /// True when both lists are empty (nullptr counts as empty) or share a head form.
  bool IntersectionOrEmpty(const IDuebelKopfformList& aList) const;
  IDuebelKopfformList SortByName() const;
  /// By the head forms' sort order in the range; those without one follow, in list order.
  IDuebelKopfformList SortBySortOrder(const TProduktpalette* aProduktpalette,
                                      bool aAscending) const;
  TDuebelKopfform* GetStandardHeadType() const;
};

class TMoertelartikelList : public TExtendedList<TMoertelArtikel> {
 public:
  IMoertelArtikelList GetByDurchmesser(double aDurchmesser) const;
  TMoertelArtikel* GetByName(std::string_view aName) const;
  IMoertelArtikelList GetByVolumen(double aVolumen) const;
  IMoertelArtikelList GetByProduktpalette(const TProduktpalette* aPalette) const;
  IMoertelArtikelList GetByHef(double aHef) const;
  IMoertelArtikelList SortByVolumen(bool aAscending) const;
};

class TMoertelFamilieList : public TExtendedList<TMoertelFamilie> {
 public:
  TMoertelFamilie* GetMoertelFamilieByID(std::int32_t aID) const;
  TMoertelFamilie* GetMoertelFamilieByName(std::string_view aName) const;
  IMoertelFamilieList GetMoertelFamilieByProduktpalette(const TProduktpalette* aPalette) const;
  /// By the families' sort order in the range; those without one follow, in list order.
  /// A plain list, not a family list.
  IExtendedList<TMoertelFamilie> SortBySortOrder(const TProduktpalette* aProduktpalette,
                                                 bool aAscending) const;
};

class TProduktPaletteList : public TExtendedList<TProduktpalette> {
 public:
  IProduktpaletteList GetByLand(const TLand* aLand) const;
  TProduktpalette* GetStandardPalette() const;
};

class TProfilList : public TExtendedList<TDBProfil> {
 public:
  /// Width, height and thickness each within 0.5 of the requested value.
  IProfilList GetBySize(double aBreite, double aHoehe, double aDicke) const;
  IProfilList GetByTyp(TProfilTypes aProfilTypes) const;
  IProfilList GetByTyp(TProfilType aProfilType) const;
  IProfilList SortByName(bool aAscending) const;
};

class TSchraubenartikelList : public TExtendedList<TSchraubenArtikel> {
 public:
  ISchraubenArtikelList GetByDurchmesser(double aDurchmesser) const;
  /// The screws that allow every requested kind; an empty set selects all.
  ISchraubenArtikelList GetByMontageart(TMontageArten aMontagearten) const;
  ISchraubenArtikelList GetByProduktpalette(const TProduktpalette* aPalette) const;
  /// The screws of that family; all screws (in a new list) when aSchraubenfamilie is nullptr.
  ISchraubenArtikelList GetBySelectedSchraubenfamilie(
      const TSchraubenFamilie* aSchraubenfamilie) const;
};

class TSchraubenfamilieList : public TExtendedList<TSchraubenFamilie> {
 public:
  TSchraubenFamilie* GetSchraubenfamilieByID(std::int32_t aID) const;
  /// The screws of all families, each once, family by family.
  ISchraubenArtikelList SchraubenArtikel() const;
};

class TZubehoerartikelList : public TExtendedList<TZubehoerArtikel> {
 public:
  /// Accessories for every diameter (DurchmesserMin zero) and those whose range holds it.
  IZubehoerArtikelList GetByDurchmesser(double aDurchmesser) const;
  IZubehoerArtikelList GetByDurchmesserPrefix(std::string_view aDurchmesserPrefix) const;
  /// Accessories all of whose installation kinds are requested (none: always).
  IZubehoerArtikelList GetByMontageart(TMontageArten aMontagearten) const;
  IZubehoerArtikelList GetByProduktpalette(const TProduktpalette* aPalette) const;
  IZubehoerArtikelList GetByZubehoerTyp(TZubehoerartikelType aZubehoerArtikelTyp) const;
  TZubehoerArtikel* GetFirstByZubehoerTyp(TZubehoerartikelType aZubehoerArtikelTyp) const;
  TZubehoerArtikel* GetByArtikelID(std::int32_t aArtikelID) const;
};

class TSiebhuelseList : public TExtendedList<TSiebhuelse> {};
class TDBMaterialList : public TExtendedList<TDBMaterial> {};
class TDBFestigkeitsklasseList : public TExtendedList<TDBFestigkeitsklasse> {};
class TKrafteinleitungList : public TExtendedList<TKrafteinleitung> {};
class TAnschlussgewindeDurchmesserList : public TExtendedList<TAnschlussgewindeDurchmesser> {};

}  // namespace model
