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

#define TANKERSTANGE_FIELDS(X, X_FIELD, X_SHARED, X_BY_CLASS, ...)                      \
  X(F, std::string, Name, )                                                        \
  X_SHARED(F, TGruppe*, Gruppe, nullptr)                                           \
  X(F, TMaterialType, Material, TMaterialType::matOther)                           \
  X(F, TFestigkeitsklasseType, Festigkeitsklasse, TFestigkeitsklasseType::fktNone) \
  X_BY_CLASS(F, IBildList, Bilder, )                                               \
  X_BY_CLASS(F, IAnkerstangeDurchmesserList, Durchmesser, )                        \
  X_BY_CLASS(F, IProduktpaletteList, Produktpaletten, )
/// An anchor rod.
class TAnkerstange : public TDBObject {
  MODEL_FIELD_MEMBERS(TAnkerstange, TANKERSTANGE_FIELDS)

 public:
  TAnkerstange();

  const IBildList& Bilder() const { return FBilder; }
  void SetBilder(const IBildList& aValue) { FBilder = aValue; }
  const IAnkerstangeDurchmesserList& Durchmesser() const { return FDurchmesser; }
  void SetDurchmesser(const IAnkerstangeDurchmesserList& aValue) { FDurchmesser = aValue; }
  const IProduktpaletteList& Produktpaletten() const { return FProduktpaletten; }
  void SetProduktpaletten(const IProduktpaletteList& aValue) { FProduktpaletten = aValue; }

  /// From another rod: name, group, material and strength class; its pictures, diameters and
  /// product ranges replace the own entries (the own list objects stay; a list the target does
  /// not have is left out).
  void Assign(const TDBObject& aSource) override;
};

}  // namespace model
