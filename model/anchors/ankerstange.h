#pragma once
// Anchor rods (threaded rods set in mortar) and their diameters.

#include <cstdint>
#include <string>

#include "model/anchors/anchor_lists.h"
#include "model/enums/duebel_types.h"
#include "model/records/product_records.h"

namespace model {

/// One diameter of a rod with its cross-section data, steel resistances, articles and
/// accessories.
class TAnkerstangeDurchmesser : public TDBObject {
  MODEL_PROPERTY(std::int32_t, AnkerstangeID, 0);
  MODEL_PROPERTY(std::string, Durchmesser);
  MODEL_PROPERTY(double, Kerndurchmesser, 0.0);
  MODEL_PROPERTY(double, Spannungsquerschnitt, 0.0);
  MODEL_PROPERTY(double, NRks, 0.0);
  MODEL_PROPERTY(double, VRks, 0.0);
  MODEL_PROPERTY(double, MRks, 0.0);
  MODEL_PROPERTY(double, dnom, 0.0);
  MODEL_PROPERTY(IDuebelArtikelList, DuebelArtikel);
  MODEL_PROPERTY(IZubehoerArtikelList, Zubehoerartikel);

 public:
  TAnkerstangeDurchmesser();

  /// nullptr is ignored; no duplicate test.
  void AddZubehoerArtikel(TZubehoerArtikel* aZubehoerArtikel);
  void RemoveZubehoerArtikel(TZubehoerArtikel* aZubehoerArtikel);
  /// The diameter text as a number (TDuebelUtils::DiameterToFloat).
  double DurchmesserAsFloat() const;
};

/// An anchor rod.
class TAnkerstange : public TDBObject {
  MODEL_PROPERTY(std::string, Name);
  MODEL_PROPERTY(TGruppe*, Gruppe, nullptr);
  MODEL_PROPERTY(TMaterialType, Material, TMaterialType::matOther);
  MODEL_PROPERTY(TFestigkeitsklasseType, Festigkeitsklasse, TFestigkeitsklasseType::fktNone);
  MODEL_PROPERTY(IBildList, Bilder);
  MODEL_PROPERTY(IAnkerstangeDurchmesserList, Durchmesser);
  MODEL_PROPERTY(IProduktpaletteList, Produktpaletten);

 public:
  TAnkerstange();

  /// From another rod: name, group, material and strength class; its pictures, diameters and
  /// product ranges replace the own entries (the own list objects stay; a list the target does
  /// not have is left out).
  void Assign(const TDBObject& aSource) override;
};

}  // namespace model
