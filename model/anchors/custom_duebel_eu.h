#pragma once
// The base of the anchors with European-style approval data (EN 1992-4, TR 029, SA TS 101):
// steel strengths by strength class, display names and the base material of the data set.

#include <string>
#include <string_view>

#include "model/anchors/custom_duebel.h"
#include "model/anchors/duebel_list.h"
#include "model/records/record_fields.h"
#include "model/records/base_material.h"
#include "model/records/temperaturbereich.h"

namespace model {

// The fields of the anchor; Assign takes the clearance holes through their virtual readers and
// puts the source's entries into the anchor's own list objects.
#define TCUSTOMDUEBELEU_FIELDS(X, X_FIELD, X_SHARED, X_BY_CLASS, ...)           \
  X(F, std::string, Durchmesser, )                                         \
  X(F, double, Kerndurchmesser, 0.0)                                       \
  X(F, double, TInst, 0.0)                                                 \
  X(F, double, Tmax, 0.0)                                                  \
  X(F, double, Spannungsquerschnitt, 0.0)                                  \
  X(F, bool, IsMehrfachbefestigung, false)                                 \
  X(F, bool, GeeignetFuerAbstandsMontage, false)                           \
  X(F, bool, IsKlemmung, false)                                            \
  X(F, double, Bohrernenndurchmesser, 0.0)                                 \
  X(F, double, hef, 0.0)                                                   \
  X(F, double, le, 0.0)                                                    \
  X(F, double, dfVorsteck_min, 0.0)                                        \
  X(F, double, dfDurchsteck_min, 0.0)                                      \
  X(F, TBohrverfahrenTypeSet, BohrverfahrenTypeSet, )                      \
  X_SHARED(F, TDBBaseMaterial*, BaseMaterial, nullptr)                     \
  X(F, TFeuerwiderstaende, Feuerwiderstaende, )                            \
  X(F, bool, GeeignetFuerSeismic, false)                                   \
  X_SHARED(F, TCustomDuebelEU*, PartnerDuebel, nullptr)                    \
  X(F, TReinigungsType, ReinigungsTyp, TReinigungsType::rtStandard)        \
  X(F, IZubehoerArtikelList, SpezialZubehoerartikel, )                     \
  X(F, double, Apr_req, 0.0)                                               \
  X(F, bool, GeeignetFuerDynamic, false)                                   \
  X(F, TNutzungsdauer, Nutzungsdauer, TNutzungsdauer::nd50Jahre)           \
  X(F, std::string, hnom, )                                                \
  X_BY_CLASS(F, double, dfVorsteck, 0.0)                                   \
  X_BY_CLASS(F, double, dfDurchsteck, 0.0)                                 \
  X_BY_CLASS(F, IDBBaseMaterialStrengthList, BaseMaterialStrengths, )      \
  X_BY_CLASS(F, IDuebelList<TCustomDuebelEU>, PartnerDuebelVerankerungstiefe, )

class TCustomDuebelEU : public TCustomDuebel {
  MODEL_FIELD_MEMBERS(TCustomDuebelEU, TCUSTOMDUEBELEU_FIELDS)

 public:
  TCustomDuebelEU();

  /// Clearance hole diameters; written through the virtual SetdfVorsteck / SetdfDurchsteck.
  double dfVorsteck() const { return GetdfVorsteck(); }
  double dfDurchsteck() const { return GetdfDurchsteck(); }

  /// The admissible strength classes of the base material (the anchor's own list object).
  const IDBBaseMaterialStrengthList& BaseMaterialStrengths() const { return FBaseMaterialStrengths; }
  /// Partner anchors by embedment depth (the anchor's own list object; not owning).
  const IDuebelList<TCustomDuebelEU>& PartnerDuebelVerankerungstiefe() const {
    return FPartnerDuebelVerankerungstiefe;
  }

  /// The family's bonded flag through the group; false without group or family.
  bool GetIsVerbund() const;
  bool IsVerbund() const { return GetIsVerbund(); }
  double fuk() const { return Getfuk(); }
  double fyk() const { return Getfyk(); }
  double Einspannstelle() const { return GetEinspannstelle(); }
  bool IsSandwich() const { return GetIsSandwich(); }

  // --- overrides

  /// Every field; the two strength and partner lists keep their own list objects, emptied and
  /// filled with the source's entries.
  void Assign(const TDBObject& aSource) override;
  double GetdfDurchsteck() const override { return FdfDurchsteck; }
  double GetdfVorsteck() const override { return FdfVorsteck; }
  void SetdfDurchsteck(double aValue) override { FdfDurchsteck = aValue; }
  void SetdfVorsteck(double aValue) override { FdfVorsteck = aValue; }
  double GetKerndurchmesser() const override { return FKerndurchmesser; }
  /// A new list: special accessories, the family's, then the anchor's own.
  IZubehoerArtikelList GetZubehoerArtikel() const override;
  /// The first number of the diameter text.
  double GetDurchmesserMetricAsFloat() const override;
  /// Mortar family, name (or the group's translated name), diameter, sieve sleeve.
  std::string GetName(std::string_view aName) const override;

  // --- virtual operations of the European anchors

  /// The characteristic tensile and yield strength of the steel by strength class, N/mm²;
  /// 0 for a class without an entry.
  virtual double Getfuk() const;
  virtual double Getfyk() const;
  virtual double GetEinspannstelle() const { return 0.5; }
  virtual void SetEinspannstelle(double aValue) {}
  virtual std::string GetVerfahrenAsString() const = 0;
  virtual bool GetIsSandwich() const { return false; }
  virtual bool GetIsGeeignetFuerSeismicKategorie(TErdbebenLeistungskategorieType aErdbebentyp) const { return false; }
  virtual TBohrverfahrenTypeSet GetSeismicBohrverfahren() const { return {}; }
  /// The temperature range for the short-term temperature; none here.
  virtual const TCustomTemperaturbereich* GetTemperaturbereich(double aKurzzeit) const { return nullptr; }

  // --- texts and base material

  std::string FestigkeitsklasseToString() const;
  /// Mortar family name, the name (or the family's translated name), sieve sleeve.
  std::string GetShortName(std::string_view aName) const;
  bool IsBeton() const;
  bool IsBetonGerissen() const;
  bool IsBetonUngerissen() const;

 protected:
  // The formula rules of the EN 1992-4 and SA TS 101 anchors, evaluated in mm with the calling
  // thread's formula object; d0 is the drill bit diameter.

  /// hnom from the hnom text with hef = the embedment depth; the depth itself when it is 0.
  TLengthCustomValue GetHnomByFormula(const TLengthCustomValue& aEinbindetiefe) const;
  /// aMindred when it is not zero; else hmin(aMind; hef, h0, d0) with h0 from the drill-hole
  /// depth formula (hef, hnom = GetHnom, tfix).
  TLengthCustomValue GetHminByDrillHole(const TLengthCustomValue& aEinbindetiefe, const TLengthCustomValue& atfix,
                                        double aMindred, std::string_view aMind,
                                        std::string_view aBohrlochtiefe) const;
  /// hmin(aMind; hef, h0 = hef, d0).
  TLengthCustomValue GetHminByEmbedment(const TLengthCustomValue& aEinbindetiefe, std::string_view aMind) const;
};

/// The tensile and yield strength of a steel strength class (N/mm²); 0 and 0 for a class
/// without an entry.
struct TSteelStrength {
  double fuk = 0.0;
  double fyk = 0.0;
};
TSteelStrength GetSteelStrength(TFestigkeitsklasseType aFestigkeitsklasse);

}  // namespace model
