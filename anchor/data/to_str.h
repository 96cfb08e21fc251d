#pragma once
// TToStr: the texts shown for the anchor model's enumerations and product records in lists,
// editors, the result view and the report. Translatable words come from the language library
// (GetLanguageText); designations that read the same in every language (steel grades,
// concrete classes, bar sizes, fractions) are literals here.
//
// The provider has no state. The anchor-naming operations are virtual so that a descendant
// may change how anchors are named; everything else is a class operation. Callers name
// anchors through the data module's provider (TdmAnchor::ToStr()).

#include <string>

#include "app/project/anchor_model_host.h"
#include "calc/nachweis_kind.h"
#include "model/enums/anchor_types.h"
#include "model/enums/duebel_types.h"
#include "model/records/length_value.h"

namespace model {
class TCustomDuebel;
class TCustomDuebel_ACI318;
class TDokumentNummer;
}  // namespace model

namespace app {

class TToStr {
 public:
  TToStr() = default;
  virtual ~TToStr() = default;

  // --- anchor names (virtual, in the provider's slot order)

  virtual std::string AnchorNameForSelection(const model::TCustomDuebel* aAnchor) const;
  virtual std::string AnchorNameForResult(const model::TCustomDuebel* aAnchor) const;
  virtual std::string AnchorNameForReportProductInfo(const model::TCustomDuebel* aAnchor) const;
  virtual std::string AnchorNameForReportHeader(const model::TCustomDuebel* aAnchor) const;
  /// The name of the last approval among the group's documents; empty without one.
  virtual std::string AnchorApprovalName(const model::TCustomDuebel* aAnchor) const;
  virtual std::string AnchorApprovalNone(const model::TCustomDuebel* aAnchor) const;
  virtual std::string Material(model::TMaterialType aMaterial, model::TFestigkeitsklasseType aFestigkeitsklasse) const;
  virtual std::string Festigkeitsklasse(model::TFestigkeitsklasseType aFestigkeitsklasse) const;
  virtual std::string Designmethod(model::TVerfahrenSelect aVerfahren,
                                   model::TDesignMethodACI318Type aDesignmethoACI318) const;

  /// The group's display name; empty without anchor or group.
  static std::string ShortAnchorName(const model::TCustomDuebel* aAnchor);
  /// "<group display name> - <material text>", the material through this provider.
  std::string AnchorName(const model::TCustomDuebel* aAnchor) const;

  // --- enumerations ("?" for a value without a text)

  static std::string Abstandsmontage(model::TDuebelBiegungType aValue);
  static std::string AnchorPlateShape(model::TAnchorPlateShape aValue);
  static std::string ConcreteReinforcement(model::TFlaechenbewehrungType aValue);
  static std::string EdgeReinforcement(model::TRandbewehrungType aValue);
  static std::string ErdbebenLastermittlungsartType(model::TErdbebenLastermittlungsArtType aValue);
  static std::string ErdbebenLeistungskategorieType(model::TErdbebenLeistungskategorieType aValue);
  static std::string ErdbebenVerfahrenType(model::TErdbebenVerfahrenType aValue);
  static std::string ConcreteStrengthClassEN(model::TMemberStrengthClassType aValue);
  /// "<group word> <slotted-hole phrase>".
  static std::string AnchorArrangement(model::TAnchorArrangement aValue);
  /// The drilling methods in ordinal order, joined by "; "; a method without a text makes the
  /// whole text "?".
  static std::string Bohrverfahren(model::TBohrverfahrenTypeSet aBohrverfahren);
  /// The document type's word, a blank and aName; aName alone for another type.
  static std::string DokumentNummer(const model::TDokumentNummer* aDokumentNummer, const std::string& aName);
  static std::string NachweisKind(calc::TNachweisKind aNachweisKind);

  // --- sizes of ACI 318 anchors

  /// Whole part and sixteenths ("2 1/2", "3/8"); "%g" of the value when its fractional part
  /// is no exact sixteenth.
  static std::string Fraction(double aValue);
  /// "M12", "5/8″", "Ø16" or "#5" from the anchor's metric and imperial data sets.
  static std::string Diameter(const model::TCustomDuebel_ACI318* aDuebel);
  /// An embedment depth in the current design case's units: imperial as a fraction with "″",
  /// metric (aHef in mm) in the display length unit with its suffix.
  static std::string Hef(double aHef);
  /// An embedment depth held with its unit, written as by Hef (aHef): taken in inches for an
  /// imperial case, in millimetres otherwise.
  static std::string Hef(const model::TLengthCustomValue& aHef);
  /// The anchor's embedment depth, or its range for a bonded anchor; "-" for another anchor.
  static std::string Hef(const model::TCustomDuebel_ACI318* aDuebel);

 private:
  /// The unit system of the current design case; metric while there is none.
  static model::TUnitSystem CurrentUnitSystem();
};

}  // namespace app
