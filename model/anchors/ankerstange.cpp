#include "model/anchors/ankerstange.h"

#include "model/anchors/duebel_utils.h"

namespace model {

namespace {

// Replaces the entries of the target list (when it exists) by those of the source.
template <class L>
void ReplaceEntries(const std::shared_ptr<L>& aTarget, const std::shared_ptr<L>& aSource) {
  if (aTarget == nullptr || aTarget == aSource) return;
  aTarget->Clear();
  if (aSource != nullptr) aTarget->AddRange(*aSource);
}

}  // namespace

TAnkerstangeDurchmesser::TAnkerstangeDurchmesser()
    : FDuebelArtikel(std::make_shared<TDuebelartikelList>()),
      FZubehoerartikel(std::make_shared<TZubehoerartikelList>()) {}

void TAnkerstangeDurchmesser::AddZubehoerArtikel(TZubehoerArtikel* aZubehoerArtikel) {
  if (aZubehoerArtikel != nullptr && FZubehoerartikel != nullptr) FZubehoerartikel->Add(aZubehoerArtikel);
}

void TAnkerstangeDurchmesser::RemoveZubehoerArtikel(TZubehoerArtikel* aZubehoerArtikel) {
  if (FZubehoerartikel != nullptr) FZubehoerartikel->Remove(aZubehoerArtikel);
}

double TAnkerstangeDurchmesser::DurchmesserAsFloat() const { return TDuebelUtils::DiameterToFloat(FDurchmesser); }

TAnkerstange::TAnkerstange()
    : FBilder(std::make_shared<TBildList>()),
      FDurchmesser(std::make_shared<TAnkerstangeDurchmesserList>()),
      FProduktpaletten(std::make_shared<TProduktPaletteList>()) {}

void TAnkerstange::Assign(const TDBObject& aSource) {
  TDBObject::Assign(aSource);
  const auto* src = dynamic_cast<const TAnkerstange*>(&aSource);
  if (src == nullptr || src == this) return;
  SUITE_FIELDS_COPY(TANKERSTANGE_FIELDS, *this, *src)
  // Cleared first: a second Assign must not leave every entry twice.
  ReplaceEntries(FBilder, src->FBilder);
  ReplaceEntries(FDurchmesser, src->FDurchmesser);
  ReplaceEntries(FProduktpaletten, src->FProduktpaletten);
}

}  // namespace model
