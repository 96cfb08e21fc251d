#pragma once
// The product catalogue apart from the anchors: pictures, product ranges, steel profiles,
// mortar and screw families, head forms, articles, sieve sleeves and small lookup records.
// Lengths are in millimetres. Lists held by a record are created with it and never own
// their items; references to other records are not owned either.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "model/enums/duebel_types.h"
#include "model/records/db_object.h"
#include "model/records/land.h"
#include "model/records/product_lists.h"
#include "model/records/record_fields.h"

namespace model {

/// A key given twice to a record's dictionary (the message is the list library's).
class EListError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One picture of a product.
class TBild : public TDBObject {
  MODEL_PROPERTY(std::string, Name);
  MODEL_PROPERTY(TImageData, Image);
  MODEL_PROPERTY(TImageData, ImageSmall);
  MODEL_PROPERTY(TBildType, BildTyp, TBildType::btDuebel);
  MODEL_PROPERTY(TMaterialType, Material, TMaterialType::matOther);
};

/// A product range (the assortment offered in some countries).
class TProduktpalette : public TDBObject {
  MODEL_PROPERTY(std::string, Name);
  MODEL_PROPERTY(std::int32_t, ResID, 0);
  MODEL_PROPERTY(bool, IsStandard, false);

 public:
  TProduktpalette();
  const ILandList& Laender() const { return FLaender; }

 protected:
  ILandList FLaender;
};

/// The product ranges of a record with its position in each and whether it takes part in
/// the automatic calculation there. Kept in step: a range is in the list exactly when it has
/// a position.
class TProduktpaletteZuordnung {
 public:
  TProduktpaletteZuordnung();

  const IProduktpaletteList& Produktpaletten() const { return FProduktpaletten; }
  const std::unordered_map<const TProduktpalette*, std::int32_t>& Sortorder() const {
    return FSortorder;
  }
  /// The position in the range, if the record has one there.
  std::optional<std::int32_t> GetSortOrder(const TProduktpalette* aProduktpalette) const;
  bool GetUseForAutoCalculation(const TProduktpalette* aProduktpalette) const;

  /// nullptr is ignored. A range already held raises EListError and changes nothing.
  void Add(TProduktpalette* aProduktpalette, std::int32_t aSortOrder, bool aUseForAutoCalculation);
  void Remove(TProduktpalette* aProduktpalette);
  void Clear();

 private:
  IProduktpaletteList FProduktpaletten;
  std::unordered_map<const TProduktpalette*, std::int32_t> FSortorder;
  std::unordered_map<const TProduktpalette*, bool> FUseForAutoCalculation;
};

#define TDBPROFIL_FIELDS(X, ...)             \
  X(F, TProfilType, Typ, TProfilType::ptHEB) \
  X(F, double, Breite, 0.0)                  \
  X(F, double, Hoehe, 0.0)                   \
  X(F, double, Dicke, 0.0)                   \
  X(F, std::string, Name, )                  \
  X(F, double, A, 0.0)                       \
  X(F, double, Wy, 0.0)                      \
  X(F, double, Wz, 0.0)                      \
  X(F, double, Iy, 0.0)                      \
  X(F, double, Iz, 0.0)                      \
  X(F, double, ey, 0.0)
/// A steel section profile.
class TDBProfil : public TDBObject {
  MODEL_FIELD_MEMBERS(TDBProfil, TDBPROFIL_FIELDS)

 public:
  TDBProfil() : TDBObject(0) {}
  void Assign(const TDBObject& aSource) override;
  /// The designation shown for the profile: the type prefix and the size for rolled
  /// sections, the size alone for bars and tubes, nothing for other kinds.
  std::string GetName(std::string_view aProfiltypName) const;
};

/// A record with pictures.
class TPicturedDBObject : public TDBObject {
 public:
  TPicturedDBObject();

  const IBildList& Bilder() const { return FBilder; }
  /// The first picture of the anchor, or nullptr.
  virtual TBild* Bild() const;
  /// The first installation picture, or nullptr.
  virtual TBild* Montagebild() const;

  /// nullptr is ignored; no duplicate test.
  void AddBild(TBild* aBild);
  void RemoveBild(TBild* aBild);

 protected:
  IBildList FBilder;
};

/// A mortar (injection system) family.
class TMoertelFamilie : public TPicturedDBObject {
  MODEL_PROPERTY(std::string, Name);
  MODEL_PROPERTY(std::string, NameInDB);
  MODEL_PROPERTY(std::string, DisplayName);
  MODEL_PROPERTY(bool, IsSupervisor, false);

 public:
  TMoertelFamilie();

  const IMoertelArtikelList& MoertelArtikel() const { return FMoertelArtikel; }
  const IZubehoerArtikelList& ZubehoerArtikel() const { return FZubehoerArtikel; }
  const IProduktpaletteList& Produktpaletten() const { return FProduktpaletten.Produktpaletten(); }
  const std::unordered_map<const TProduktpalette*, std::int32_t>& Sortorder() const {
    return FProduktpaletten.Sortorder();
  }

  /// Neither sets the article's family; nullptr is ignored.
  void AddMoertelArtikel(TMoertelArtikel* aMoertelArtikel);
  void RemoveMoertelArtikel(TMoertelArtikel* aMoertelArtikel);
  void AddZubehoerArtikel(TZubehoerArtikel* aZubehoerArtikel);
  void RemoveZubehoerArtikel(TZubehoerArtikel* aZubehoerArtikel);

  /// A range already held raises EListError and changes nothing; nullptr is ignored.
  void AddProduktpalette(TProduktpalette* aProduktpalette, std::int32_t aSortOrder,
                         bool aUseForAutoCalculation);
  void RemoveProduktpalette(TProduktpalette* aProduktpalette);
  void ClearProduktpaletten();
  bool GetUseForAutoCalculation(const TProduktpalette* aProduktpalette) const;
  std::optional<std::int32_t> GetSortOrder(const TProduktpalette* aProduktpalette) const;

  /// One of the family's accessories is a filling set.
  bool HasVerfuellSet() const;

 protected:
  IMoertelArtikelList FMoertelArtikel;
  IZubehoerArtikelList FZubehoerArtikel;
  TProduktpaletteZuordnung FProduktpaletten;
};

/// A family of screws.
class TSchraubenFamilie : public TPicturedDBObject {
  MODEL_PROPERTY(std::string, Name);

 public:
  TSchraubenFamilie();

  const ISchraubenArtikelList& SchraubenArtikel() const { return FSchraubenArtikel; }
  /// Neither sets the article's family; nullptr is ignored.
  void AddSchraubenArtikel(TSchraubenArtikel* aSchraubenArtikel);
  void RemoveSchraubenArtikel(TSchraubenArtikel* aSchraubenArtikel);

 protected:
  ISchraubenArtikelList FSchraubenArtikel;
};

/// A head form of an anchor (the shape of its visible end).
class TDuebelKopfform : public TPicturedDBObject {
  MODEL_PROPERTY(std::string, Name);
  MODEL_PROPERTY(TWasherUsageType, WasherUsage, TWasherUsageType::NichtErlaubt);
  MODEL_PROPERTY(THeadVersions, Typ, THeadVersions::hv_None);
  MODEL_PROPERTY(bool, IsStandard, false);

 public:
  const IProduktpaletteList& Produktpaletten() const { return FProduktpaletten.Produktpaletten(); }
  const std::unordered_map<const TProduktpalette*, std::int32_t>& Sortorder() const {
    return FProduktpaletten.Sortorder();
  }
  /// A range already held raises EListError and changes nothing; nullptr is ignored.
  void AddProduktpalette(TProduktpalette* aProduktpalette, std::int32_t aSortOrder);
  void RemoveProduktpalette(TProduktpalette* aProduktpalette);
  void ClearProduktpaletten();
  std::optional<std::int32_t> GetSortOrder(const TProduktpalette* aProduktpalette) const;

  /// The first selection picture, or nullptr.
  TBild* BildKopf() const;
  /// A cap nut.
  bool IsHutmutter() const { return FTyp == THeadVersions::hv_H; }

 protected:
  TProduktpaletteZuordnung FProduktpaletten;
};

/// An orderable article.
class TArtikel : public TDBObject {
  MODEL_PROPERTY(std::int32_t, ArtikelID, 0);
  MODEL_PROPERTY(TArtikelType, ArtikelTyp, TArtikelType::atDuebelartikel);
  MODEL_PROPERTY(std::string, ArtikelNummer);
  MODEL_PROPERTY(std::string, Name);
  MODEL_PROPERTY(std::int32_t, VE, 0);
  MODEL_PROPERTY(std::int32_t, ResID, 0);
  MODEL_PROPERTY(double, Gewicht, 0.0);
  MODEL_PROPERTY(std::string, ResName);

 public:
  TArtikel();
  const IProduktpaletteList& Produktpaletten() const { return FProduktpaletten; }
  /// Shares another list: a specific article holds the range list of its general article.
  void SetProduktpaletten(IProduktpaletteList aProduktpaletten) { FProduktpaletten = std::move(aProduktpaletten); }

 protected:
  IProduktpaletteList FProduktpaletten;
};

/// An anchor article (one orderable variant of an anchor).
class TDuebelArtikel : public TArtikel {
  MODEL_PROPERTY(double, tfix, 0.0);
  MODEL_PROPERTY(double, tfix_min, 0.0);
  MODEL_PROPERTY(double, l, 0.0);
  MODEL_PROPERTY(double, l_th, 0.0);
  MODEL_PROPERTY(double, l_sdmin, 0.0);
  MODEL_PROPERTY(double, MSU, 0.0);
  MODEL_PROPERTY(double, dh, 0.0);
  MODEL_PROPERTY(double, AnforderungErfuelltAb, 0.0);
  MODEL_PROPERTY(TDuebelKopfform*, Kopfform, nullptr);
  MODEL_PROPERTY(double, DurchmesserUScheibe, 0.0);
  MODEL_PROPERTY(double, HoeheUScheibe, 0.0);
  MODEL_PROPERTY(bool, Schwellenanker, false);

 public:
  TDuebelArtikel();

  const IZubehoerArtikelList& ZubehoerArtikelList() const { return FZubehoerArtikelList; }
  const IAnschlussgewindeDurchmesserList& AnschlussgewindeDurchmesserList() const {
    return FAnschlussgewindeDurchmesserList;
  }
  /// nullptr is ignored.
  void AddZubehoerArtikel(TZubehoerArtikel* aZubehoerArtikel);
  void AddAnschlussgewindeDurchmesser(TAnschlussgewindeDurchmesser* aDurchmesser);

  /// The largest fixture thickness for the embedment depth ahef: derived from the length
  /// (l - ahef - MSU) when the article allows it, otherwise the stored tfix.
  double GetTfixmax(double ahef) const;
  /// The same for the length aLength in place of l.
  double GetTfixmax(double ahef, double aLength) const;
  /// The largest fixture thickness less a washer of thickness aWasher; with a variable
  /// embedment depth always derived from the length. 0 means no limit.
  double GetTfixmax_WithWasher(double ahnom, double aWasher, bool aHasVarHef) const;
  /// The fixture thickness atfix does not exceed the maximum for ahef (within tolerance).
  bool IsPossible(double atfix, double ahef) const;

 protected:
  /// The maximum follows from the length: length and depth positive, and either MSU
  /// positive or no stored tfix.
  bool IsTfixmaxFromLength(double aLength, double aDepth) const;

  IZubehoerArtikelList FZubehoerArtikelList;
  IAnschlussgewindeDurchmesserList FAnschlussgewindeDurchmesserList;
};

/// A mortar cartridge or capsule.
class TMoertelArtikel : public TArtikel {
  MODEL_PROPERTY(double, Durchmesser, 0.0);  // 0: fits every diameter
  MODEL_PROPERTY(std::string, DurchmesserPrefix);
  MODEL_PROPERTY(double, Volumen, 0.0);
  MODEL_PROPERTY(TMoertelartikelType, MoertelTyp, TMoertelartikelType::matKartusche);
  MODEL_PROPERTY(double, hef, 0.0);  // 0: serves every depth

 public:
  TMoertelFamilie* MoertelFamilie() const { return FMoertelFamilie; }
  /// Moves the article from the current family's articles to the new family's.
  void SetMoertelFamilie(TMoertelFamilie* aMoertelFamilie);

 protected:
  TMoertelFamilie* FMoertelFamilie = nullptr;
};

/// A screw.
class TSchraubenArtikel : public TArtikel {
  MODEL_PROPERTY(double, Durchmesser, 0.0);
  MODEL_PROPERTY(std::string, DurchmesserPrefix);
  MODEL_PROPERTY(TMaterialType, Material, TMaterialType::matOther);
  MODEL_PROPERTY(TMontageArten, MontageArten);
  MODEL_PROPERTY(double, tfix, 0.0);
  MODEL_PROPERTY(double, TInst, 0.0);

 public:
  TSchraubenFamilie* SchraubenFamilie() const { return FSchraubenFamilie; }
  /// Moves the article from the current family's screws to the new family's.
  void SetSchraubenFamilie(TSchraubenFamilie* aSchraubenFamilie);

 protected:
  TSchraubenFamilie* FSchraubenFamilie = nullptr;
};

/// An accessory (cleaning brush, dispenser, static mixer, sieve sleeve, drill bit, ...).
class TZubehoerArtikel : public TArtikel {
  MODEL_PROPERTY(double, DurchmesserMin, 0.0);  // both 0: serves every diameter
  MODEL_PROPERTY(double, DurchmesserMax, 0.0);
  MODEL_PROPERTY(std::string, DurchmesserPrefix);
  MODEL_PROPERTY(TMontageArten, MontageArten);
  MODEL_PROPERTY(TZubehoerartikelType, ZubehoerTyp, TZubehoerartikelType::zatReinigungsbuerste);
  MODEL_PROPERTY(double, Groesse, 0.0);
  MODEL_PROPERTY(double, ScheibenDicke, 0.0);

 public:
  TZubehoerArtikel();

  const IBildList& Bilder() const { return FBilder; }
  /// Parts that come with this accessory.
  const IZubehoerArtikelList& ZubehoerartikelList() const { return FZubehoerartikelList; }
  /// The first picture of the accessory itself, or nullptr.
  TBild* Bild() const;

  /// nullptr is ignored.
  void AddBild(TBild* aBild);
  void RemoveBild(TBild* aBild);
  void AddZubehoerArtikel(TZubehoerArtikel* aZubehoerArtikel);

 protected:
  IBildList FBilder;
  IZubehoerArtikelList FZubehoerartikelList;
};

/// A sieve sleeve.
class TSiebhuelse : public TDBObject {
  MODEL_PROPERTY(double, Aussendurchmesser, 0.0);
  MODEL_PROPERTY(double, Laenge, 0.0);
  MODEL_PROPERTY(std::string, Name);

 public:
  TSiebhuelse();

  const IArtikelList& Artikel() const { return FArtikel; }
  const IBildList& Bilder() const { return FBilder; }
  const IProduktpaletteList& Produktpaletten() const { return FProduktpaletten; }
  /// The first picture of the sleeve, or nullptr.
  TBild* Bild() const;

  /// From another sleeve: its data, and its articles, pictures and ranges in place of the
  /// own ones.
  void Assign(const TDBObject& aSource) override;

 protected:
  IArtikelList FArtikel;
  IBildList FBilder;
  IProduktpaletteList FProduktpaletten;
};

/// Lookup rows pairing an enumeration value with its name.
class TDBMaterial : public TDBObject {
  MODEL_PROPERTY(std::int32_t, Value, 0);
  MODEL_PROPERTY(std::string, Name);
};

class TDBFestigkeitsklasse : public TDBObject {
  MODEL_PROPERTY(std::int32_t, Value, 0);
  MODEL_PROPERTY(std::string, Name);
};

/// A kind of load transfer.
class TKrafteinleitung : public TDBObject {
  MODEL_PROPERTY(std::int32_t, Value, 0);
  MODEL_PROPERTY(std::string, Name);
};

/// A connection thread designation of an anchor article (such as a metric thread size).
/// Its database ID is the inherited one.
class TAnschlussgewindeDurchmesser : public TDBObject {
  MODEL_PROPERTY(std::string, Durchmesser);
};

}  // namespace model
