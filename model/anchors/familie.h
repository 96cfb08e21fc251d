#pragma once
// The product hierarchy above the anchors: a family (product line) holds groups, a group (one
// size series of a family) holds anchors. Neither owns what it lists.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "model/anchors/anchor_lists.h"
#include "model/records/dokument.h"
#include "model/records/product_records.h"

namespace model {

class TFamilie : public TPicturedDBObject {
  MODEL_PROPERTY(std::string, NameTranslated);
  MODEL_PROPERTY(bool, IsInnengewinde, false);
  MODEL_PROPERTY(bool, IsVerbund, false);  // bonded anchors; false: mechanical anchors
  MODEL_PROPERTY(IZubehoerArtikelList, Zubehoerartikel);
  MODEL_PROPERTY(TKrafteinleitungType, Krafteinleitung, TKrafteinleitungType{});
  MODEL_PROPERTY(std::string, DisplayName);

 public:
  TFamilie();

  const std::string& Name() const { return FName; }
  /// Sets the name and the translated name.
  void SetName(const std::string& aValue);
  const IGruppeList& Gruppen() const { return FGruppen; }
  const IProduktpaletteList& Produktpaletten() const { return FProduktpaletten.Produktpaletten(); }
  /// The family's position in each of its product ranges.
  const std::unordered_map<const TProduktpalette*, std::int32_t>& Sortorder() const {
    return FProduktpaletten.Sortorder();
  }
  std::optional<std::int32_t> GetSortOrder(const TProduktpalette* aProduktpalette) const {
    return FProduktpaletten.GetSortOrder(aProduktpalette);
  }

  /// Appends the group without a duplicate test; nullptr is ignored.
  void AddGruppe(TGruppe* aGruppe);
  void RemoveGruppe(TGruppe* aGruppe);
  /// nullptr is ignored; no duplicate test.
  void AddZubehoerArtikel(TZubehoerArtikel* aZubehoerArtikel);
  void RemoveZubehoerArtikel(TZubehoerArtikel* aZubehoerArtikel);
  /// A range already held raises EListError and changes nothing; nullptr is ignored.
  void AddProduktpalette(TProduktpalette* aProduktpalette, std::int32_t aSortOrder, bool aUseForAutoCalculation);
  void RemoveProduktpalette(TProduktpalette* aProduktpalette);
  void ClearProduktpaletten();
  /// The stored flag; false for a range that was never added.
  bool GetUseForAutoCalculation(const TProduktpalette* aProduktpalette) const;

 protected:
  std::string FName;
  IGruppeList FGruppen;
  TProduktpaletteZuordnung FProduktpaletten;
};

class TGruppe : public TPicturedDBObject {
  MODEL_PROPERTY(std::string, NameTranslated);
  MODEL_PROPERTY(std::string, DisplayName);
  MODEL_PROPERTY(IDokumentNummerList, Dokumente);
  MODEL_PROPERTY(bool, IsSupervisor, false);

 public:
  TGruppe();

  const std::string& Name() const { return FName; }
  /// Sets the name and the translated name.
  void SetName(const std::string& aValue);
  TFamilie* Familie() const { return FFamilie; }
  /// Moves the group from the old family's groups to the new family's.
  void SetFamilie(TFamilie* aFamilie);
  const IDuebelList<TCustomDuebel>& DuebelList() const { return FDuebelList; }

  /// nullptr is ignored; no duplicate test.
  void AddDuebel(TCustomDuebel* aDuebel);
  void RemoveDuebel(TCustomDuebel* aDuebel);

  /// Every head form of the group's anchors, once, in order of first occurrence (a new list).
  IDuebelKopfformList DuebelKopfformen() const;
  /// Every screw family of the group's anchors, once, in order of first occurrence.
  ISchraubenfamilieList SchraubenFamilien() const;
  /// The family's product ranges; nullptr without family.
  IProduktpaletteList Produktpaletten() const;
  /// The family's bonded flag; false without family.
  bool IsVerbund() const;

 protected:
  std::string FName;
  TFamilie* FFamilie = nullptr;
  IDuebelList<TCustomDuebel> FDuebelList;
};

}  // namespace model
