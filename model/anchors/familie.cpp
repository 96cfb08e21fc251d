/*
 * Maintains the links between families, groups and anchors, which are plain pointers without
 * ownership. A group's family is changed through SetFamilie, which updates the lists of both
 * families, while the group's queries are passed on to its anchor list or its family. The full
 * anchor list type is included here because its header itself includes the one of this hierarchy.
 */
#include "model/anchors/familie.h"

#include "model/anchors/custom_duebel.h"
#include "model/anchors/duebel_list.h"

namespace model {

// --- family

TFamilie::TFamilie()
    : FZubehoerartikel(std::make_shared<TZubehoerartikelList>()), FGruppen(std::make_shared<TGruppeList>()) {}

// Overwrites an existing translation, so a translated name has to be set after this call.
void TFamilie::SetName(const std::string& aValue) {
  FName = aValue;
  FNameTranslated = aValue;
}

// Does not touch the group's own family pointer; SetFamilie keeps both sides in step.
void TFamilie::AddGruppe(TGruppe* aGruppe) {
  if (aGruppe != nullptr) FGruppen->Add(aGruppe);
}

void TFamilie::RemoveGruppe(TGruppe* aGruppe) { FGruppen->Remove(aGruppe); }

void TFamilie::AddZubehoerArtikel(TZubehoerArtikel* aZubehoerArtikel) {
  if (aZubehoerArtikel == nullptr) return;
  // The list can be replaced through its property, so a null list is created anew before adding.
  if (FZubehoerartikel == nullptr) FZubehoerartikel = std::make_shared<TZubehoerartikelList>();
  FZubehoerartikel->Add(aZubehoerArtikel);
}

void TFamilie::RemoveZubehoerArtikel(TZubehoerArtikel* aZubehoerArtikel) {
  if (FZubehoerartikel != nullptr) FZubehoerartikel->Remove(aZubehoerArtikel);
}

void TFamilie::AddProduktpalette(TProduktpalette* aProduktpalette, std::int32_t aSortOrder,
                                 bool aUseForAutoCalculation) {
  FProduktpaletten.Add(aProduktpalette, aSortOrder, aUseForAutoCalculation);
}

void TFamilie::RemoveProduktpalette(TProduktpalette* aProduktpalette) { FProduktpaletten.Remove(aProduktpalette); }

void TFamilie::ClearProduktpaletten() { FProduktpaletten.Clear(); }

bool TFamilie::GetUseForAutoCalculation(const TProduktpalette* aProduktpalette) const {
  return FProduktpaletten.GetUseForAutoCalculation(aProduktpalette);
}

// --- group

TGruppe::TGruppe()
    : FDokumente(std::make_shared<TDokumentNummerList>()), FDuebelList(std::make_shared<TDuebelList<TCustomDuebel>>()) {}

void TGruppe::SetName(const std::string& aValue) {
  FName = aValue;
  FNameTranslated = aValue;
}

void TGruppe::SetFamilie(TFamilie* aFamilie) {
  // Setting the same family again must not remove and re-append the group, which would move it to
  // the end of the family's list.
  if (aFamilie == FFamilie) return;
  if (FFamilie != nullptr) FFamilie->RemoveGruppe(this);
  if (aFamilie != nullptr) aFamilie->AddGruppe(this);
  FFamilie = aFamilie;
}

// Only the list changes; nothing is set on the anchor itself.
void TGruppe::AddDuebel(TCustomDuebel* aDuebel) {
  if (aDuebel != nullptr) FDuebelList->Add(aDuebel);
}

void TGruppe::RemoveDuebel(TCustomDuebel* aDuebel) { FDuebelList->Remove(aDuebel); }

// Built anew from the anchors at each call, so changes to the result do not affect the group.
IDuebelKopfformList TGruppe::DuebelKopfformen() const { return FDuebelList->GetDuebelkopfformen(); }

ISchraubenfamilieList TGruppe::SchraubenFamilien() const { return FDuebelList->GetSchraubenFamilien(); }

// Hands out the family's own list, not a list built for the group.
IProduktpaletteList TGruppe::Produktpaletten() const {
  return FFamilie == nullptr ? nullptr : FFamilie->Produktpaletten();
}

bool TGruppe::IsVerbund() const { return FFamilie != nullptr && FFamilie->IsVerbund(); }

}  // namespace model
