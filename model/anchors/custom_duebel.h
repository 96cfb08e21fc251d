#pragma once
// The base of every anchor: product relations, the filters that pick the articles and
// accessories fitting a design case, the picture lookup and the minimum member thickness of
// an article. Lengths come and go as length records; the computations run in millimetres.
//
// The mappers of the database layer create anchors through the class registry
// (duebel_class_registry.h) and own them; everything else refers to them.

#include <memory>
#include <string>
#include <string_view>

#include "core/base/guid.h"
#include "model/anchors/anchor_lists.h"
#include "model/enums/duebel_types.h"
#include "model/records/duebel_db_utils.h"
#include "model/records/length_value.h"
#include "model/records/product_records.h"
#include "model/records/record_fields.h"

namespace model {

// The fields of every anchor, in the order of its copy. The copy takes the source's merged
// accessories (GetZubehoerArtikel) and refers to the source's group without entering the copy
// into it: the group is the class's, since its writer SetGruppe moves the anchor between the
// groups' lists, which no plain writer of a reference does.
#define TCUSTOMDUEBEL_FIELDS(X, X_FIELD, X_SHARED, X_BY_CLASS, ...)                       \
  X(F, std::string, Bezeichnung, )                                                   \
  X(F, bool, Visible, false)                                                         \
  X(F, bool, SupervisorOnly, false)                                                  \
  X(F, TMaterialType, Material, TMaterialType::matOther)                             \
  X(F, TFestigkeitsklasseType, Festigkeitsklasse, TFestigkeitsklasseType::fktNone)   \
  X_FIELD(F, TMontageArten, MontageArten, )               /* Montagearten() */       \
  X_FIELD(F, IDuebelArtikelList, Duebelartikel, )         /* DuebelArtikel() */      \
  X_BY_CLASS(F, IZubehoerArtikelList, Zubehoerartikel, )                                  \
  X_FIELD(F, IZubehoerArtikelList, DuebelZubehoerartikel, )                          \
  X_FIELD(F, IDuebelKopfformList, DuebelKopfformList, )   /* DuebelKopfformen() */   \
  X_SHARED(F, TMoertelFamilie*, MoertelFamilie, nullptr)                              \
  X_FIELD(F, ISchraubenfamilieList, SchraubenFamilieList, ) /* SchraubenFamilien() */ \
  X(F, IProgrammList, Programmeignungen, )                                           \
  X_BY_CLASS(F, TGruppe*, Gruppe, nullptr)                                           \
  X(F, core::TGUID, GUID, )                                                          \
  X(F, IAnkerstangeList, Ankerstangen, )                                             \
  X_SHARED(F, TSiebhuelse*, Siebhuelse, nullptr)                                     \
  X(F, IBohrverfahren_ReinigungstypList, Bohrverfahren_Reinigungstyp, )              \
  X(F, bool, IsDemontierbar, false)                                                  \
  X(F, bool, WassergefuelltesBohrloch, false)                                        \
  X(F, bool, HasVariableVerankerungstiefe, false)

class TCustomDuebel : public TDBObject {
  MODEL_FIELD_MEMBERS(TCustomDuebel, TCUSTOMDUEBEL_FIELDS)

 public:
  TCustomDuebel() = default;

  // Properties whose names differ from their fields.
  TMontageArten Montagearten() const { return FMontageArten; }
  void SetMontagearten(TMontageArten aValue) { FMontageArten = aValue; }
  const IDuebelArtikelList& DuebelArtikel() const { return FDuebelartikel; }
  void SetDuebelArtikel(const IDuebelArtikelList& aValue) { FDuebelartikel = aValue; }
  const IDuebelKopfformList& DuebelKopfformen() const { return FDuebelKopfformList; }
  void SetDuebelKopfformen(const IDuebelKopfformList& aValue) { FDuebelKopfformList = aValue; }
  const ISchraubenfamilieList& SchraubenFamilien() const { return FSchraubenFamilieList; }
  void SetSchraubenFamilien(const ISchraubenfamilieList& aValue) { FSchraubenFamilieList = aValue; }

  TGruppe* Gruppe() const { return FGruppe; }
  /// Moves the anchor from the old group's anchors to the new group's.
  void SetGruppe(TGruppe* aGruppe);
  /// The group's family, or nullptr.
  TFamilie* GetFamilie() const;
  TFamilie* Familie() const { return GetFamilie(); }
  /// The family's product ranges, or nullptr.
  IProduktpaletteList GetProduktpaletten() const;
  IProduktpaletteList Produktpaletten() const { return GetProduktpaletten(); }

  // --- virtual operations

  /// Shallow copy: lists are shared with the source, references copied; the accessory list
  /// becomes the source's merged accessory list. The copy is not entered into the group.
  void Assign(const TDBObject& aSource) override;
  /// Clearance hole diameters for push-through and pre-positioned installation.
  virtual double GetdfDurchsteck() const = 0;
  virtual double GetdfVorsteck() const = 0;
  virtual void SetdfDurchsteck(double aValue) {}
  virtual void SetdfVorsteck(double aValue) {}
  virtual double GetKerndurchmesser() const = 0;
  virtual double GetSpannungsquerschnitt() const { return 0.0; }
  virtual TVerfahrenSelect GetVerfahren() const = 0;
  /// A new list: the family's accessories, then the anchor's own.
  virtual IZubehoerArtikelList GetZubehoerArtikel() const;
  virtual double GetDurchmesserMetricAsFloat() const = 0;
  /// The nominal embedment depth; here the embedment depth itself.
  virtual TLengthCustomValue GetHnom(const TLengthCustomValue& aEinbindetiefe, const TLengthCustomValue& atfix) const;
  /// The minimum member thickness.
  virtual TLengthCustomValue GetHmin(const TLengthCustomValue& aEinbindetiefe,
                                     const TLengthCustomValue& atfix) const = 0;
  virtual std::string GetName(std::string_view aName) const = 0;

  /// A new anchor of the same class, through the class registry.
  std::unique_ptr<TCustomDuebel> CreateSameClass() const;

  // --- articles and accessories for a design case

  /// The articles that fit the design case (a new list): by product range and head form, then
  /// by member thickness, fixture thickness and, for mechanical anchors, seismic length and
  /// order. An anchor without articles or without family yields an empty list.
  IDuebelArtikelList GetFilteredDuebelartikelList(const TProduktpalette* aCurrentProduktpalette,
                                                  const TLengthCustomValue& aThickness,
                                                  const TLengthCustomValue& aEinbindetiefe,
                                                  const TLengthCustomValue& aAnbauteildicke,
                                                  const TLengthCustomValue& aScheibendicke, bool aIsSeismic,
                                                  const TDuebelKopfform* aCurrentDuebelkopfform,
                                                  bool aUseArticleLenght) const;
  /// The accessories for the anchor (never nullptr): the family's, the anchor's and the first
  /// rod's, each fitting the diameter; filling sets only in concrete.
  IZubehoerArtikelList GetFilteredZubehoerList(const TProduktpalette* aCurrentProduktpalette, bool aIsConcrete) const;
  /// The minimum member thickness with this article; 0 for an anchor without family.
  TLengthCustomValue GethminArticle(const TDuebelArtikel* aArticle, const TLengthCustomValue& aHmin,
                                    const TLengthCustomValue& aAnbauteildicke, const TLengthCustomValue& ahef,
                                    const TLengthCustomValue& aHnom) const;
  /// The thickness of the filling washer; 0 unless aNotHasRingspalt.
  TLengthCustomValue GetScheibenDicke(const TProduktpalette* aCurrentProduktpalette, bool aNotHasRingspalt,
                                      bool aIsConcrete) const;

  /// A given list replaces the anchor's own accessories; nullptr is ignored.
  void AddDuebelZubehoerArtikelList(const IZubehoerArtikelList& aZubehoerArtikelList);
  const IZubehoerArtikelList& GetCustomDuebelZubehoerArtikelList() const { return FDuebelZubehoerartikel; }
  /// Adds a given article to the accessory list taken over by Assign (made when missing).
  void AddZubehoerArtikel(TZubehoerArtikel* aZubehoerArtikel);
  IZubehoerArtikelList ZubehoerArtikel() const { return GetZubehoerArtikel(); }

  // --- pictures: the given head form, the first head form, the group, the family

  IBildList GetFirstBildList(const TDuebelKopfform* aDuebelKopfform, TBildType aBildType) const;
  TBild* GetFirstBild(const TDuebelKopfform* aDuebelKopfform, TBildType aBildType) const;
  /// The picture matching the anchor's material, else the first one.
  TBild* GetBild(const TDuebelKopfform* aDuebelKopfform, TBildType aBildType) const;

  // --- classification and texts

  /// Both false without family.
  bool IsAdhesiveAnchor() const;
  bool IsMechanicalAnchor() const;
  bool IsEdelstahl() const;
  std::string MaterialToString() const;

 protected:
  /// The display name: mortar family, name (or the group's), diameter text, sieve sleeve.
  std::string BuildName(std::string_view aName, std::string_view aDurchmesser) const;

};

/// Whether the anchor's group or mortar family is a supervisor record (the anchor's own
/// SupervisorOnly flag is not looked at).
bool HasSupervisorGroupOrMortar(const TCustomDuebel& aDuebel);

}  // namespace model
