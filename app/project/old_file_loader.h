#pragma once
// Import of the project files of the previous program generation (ACI 318 design of one
// anchor group): the old file is read into the TOld_ tree with the older JSON layer and
// converted into one ACI 318-08 design case of the project.
//
// Old files come as plain JSON text, in the layer's marker form, or as one bare zlib stream.
// The root holds "@Version" (1), "@SelectedAnchor" (the anchor product's GUID), the plain
// members of TOld_Eingabe and one object per part.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/project/custom_parameter.h"
#include "persistence/generic_lists.h"
#include "core/base/guid.h"
#include "model/enums/common_types.h"
#include "persistence/guid_record.h"
#include "persistence/legacy/json_persist.h"
#include "persistence/stream.h"

namespace app {

class TAnchorProject;

SUITE_ENUM(TOld_InfoTyp, itNone, itFirma, itBauherr, itPlaner)
SUITE_ENUM(TOld_SeismicCategory, scA, scB, scC, scD, scE, scF)
SUITE_ENUM(TOld_Inspection, inContinuous, inPeriodic)
SUITE_ENUM(TOld_ConcreteCondition, ccDry, ccWaterSaturated, ccWaterFilledHoles, ccSubmerged)
SUITE_ENUM(TOld_LoadFactors, lfACI318_Section_9_2, lfACI318_Appendix_C)
SUITE_ENUM(TOld_InstallationDirection, idDown, idHorizontal, idOverhead)
SUITE_ENUM(TOld_Langloch, llNone, llHorizontal, llVertical)
SUITE_ENUM(TOld_AnchorArrangement, da1_0, da2_0, da2_1, da2_2, da3_0, da3_1, da3_2, da4_0, da4_2, da4_4, da6_0, da6_2,
           da6_3, da6_4, da8_0)
SUITE_ENUM(TOld_EingabeStatus, esReady, esIgnoreEditExits)

#define APP_OLD_FILE_UNIT "OldProjectFile"

class TOld_EingabeSerializable : public persistence::TObject {
 public:
  /// Reads the plain members; false without a document.
  virtual bool LoadFromJson(persistence::legacy::TJsonObjectProxy* aJson);
};
PERSIST_CLASS(TOld_EingabeSerializable, APP_OLD_FILE_UNIT, persistence::TObject) {}

class TOld_CustomEingabe : public TOld_EingabeSerializable {
 public:
  bool fSI_Einheiten = false;  // the part's values are metric, else US customary
};
PERSIST_CLASS(TOld_CustomEingabe, APP_OLD_FILE_UNIT, TOld_EingabeSerializable) {
  d.Field("fSI_Einheiten", &TOld_CustomEingabe::fSI_Einheiten);
}

class TOld_Projekt : public TOld_EingabeSerializable {
 public:
  std::string fName, fNummer, fObjekt;
  TDate fTermin;
  std::string fBemerkungen;
};
PERSIST_CLASS(TOld_Projekt, APP_OLD_FILE_UNIT, TOld_EingabeSerializable) {
  d.Field("fName", &TOld_Projekt::fName);
  d.Field("fNummer", &TOld_Projekt::fNummer);
  d.Field("fObjekt", &TOld_Projekt::fObjekt);
  d.Field("fTermin", &TOld_Projekt::fTermin);
  d.Field("fBemerkungen", &TOld_Projekt::fBemerkungen);
}

class TOld_CustomInfo : public TOld_EingabeSerializable {
 public:
  explicit TOld_CustomInfo(TOld_InfoTyp aInfoTyp = TOld_InfoTyp::itNone) : fInfoTyp(aInfoTyp) {}
  TOld_InfoTyp fInfoTyp;
  std::string fName, fAnsprechPartner, fAnschrift, fTelefon, fFax, fEMail;
};
PERSIST_CLASS(TOld_CustomInfo, APP_OLD_FILE_UNIT, TOld_EingabeSerializable) {
  d.Field("fInfoTyp", &TOld_CustomInfo::fInfoTyp);
  d.Field("fName", &TOld_CustomInfo::fName);
  d.Field("fAnsprechPartner", &TOld_CustomInfo::fAnsprechPartner);
  d.Field("fAnschrift", &TOld_CustomInfo::fAnschrift);
  d.Field("fTelefon", &TOld_CustomInfo::fTelefon);
  d.Field("fFax", &TOld_CustomInfo::fFax);
  d.Field("fEMail", &TOld_CustomInfo::fEMail);
}

class TOld_ProjektInfo : public TOld_CustomEingabe {
 public:
  std::unique_ptr<TOld_Projekt> fProjekt = std::make_unique<TOld_Projekt>();
  std::unique_ptr<TOld_CustomInfo> fFirma = std::make_unique<TOld_CustomInfo>(TOld_InfoTyp::itFirma);
  std::unique_ptr<TOld_CustomInfo> fBauherr = std::make_unique<TOld_CustomInfo>(TOld_InfoTyp::itBauherr);
  std::unique_ptr<TOld_CustomInfo> fPlaner = std::make_unique<TOld_CustomInfo>(TOld_InfoTyp::itPlaner);
  std::string fBemerkungen;
  /// Reads the four objects under their keys as well.
  bool LoadFromJson(persistence::legacy::TJsonObjectProxy* aJson) override;
};
PERSIST_CLASS(TOld_ProjektInfo, APP_OLD_FILE_UNIT, TOld_CustomEingabe) {
  d.Field("fProjekt", &TOld_ProjektInfo::fProjekt);
  d.Field("fFirma", &TOld_ProjektInfo::fFirma);
  d.Field("fBauherr", &TOld_ProjektInfo::fBauherr);
  d.Field("fPlaner", &TOld_ProjektInfo::fPlaner);
  d.Field("fBemerkungen", &TOld_ProjektInfo::fBemerkungen);
}

class TOld_Material : public TOld_CustomEingabe {
 public:
  double fCompressiveStrength = 0;  // MPa in metric files, psi otherwise
  bool fCracked = false, fReinforcementTension = false, fReinforcementShear = false,
       fReinforcementShearStirrups = false;
  std::string fKeyTemperatureRange;
  double fMaxShortTermTemperature = 0, fMaxLongTermTermparature = 0;  // °C or °F
  TOld_Inspection fInspection = TOld_Inspection::inContinuous;
  TOld_ConcreteCondition fConcreteCondition = TOld_ConcreteCondition::ccDry;
  TOld_InstallationDirection fInstallationDirection = TOld_InstallationDirection::idDown;
};
PERSIST_CLASS(TOld_Material, APP_OLD_FILE_UNIT, TOld_CustomEingabe) {
  d.Field("fCompressiveStrength", &TOld_Material::fCompressiveStrength);
  d.Field("fCracked", &TOld_Material::fCracked);
  d.Field("fReinforcementTension", &TOld_Material::fReinforcementTension);
  d.Field("fReinforcementShear", &TOld_Material::fReinforcementShear);
  d.Field("fReinforcementShearStirrups", &TOld_Material::fReinforcementShearStirrups);
  d.Field("fKeyTemperatureRange", &TOld_Material::fKeyTemperatureRange);
  d.Field("fMaxShortTermTemperature", &TOld_Material::fMaxShortTermTemperature);
  d.Field("fMaxLongTermTermparature", &TOld_Material::fMaxLongTermTermparature);
  d.Field("fInspection", &TOld_Material::fInspection);
  d.Field("fConcreteCondition", &TOld_Material::fConcreteCondition);
  d.Field("fInstallationDirection", &TOld_Material::fInstallationDirection);
}

class TOld_AnchorPosition : public TOld_EingabeSerializable {
 public:
  std::int32_t fID = 0;
  double fPositionY = 0, fPositionZ = 0;
  TOld_Langloch FLangloch = TOld_Langloch::llNone;
};
PERSIST_CLASS(TOld_AnchorPosition, APP_OLD_FILE_UNIT, TOld_EingabeSerializable) {
  d.Field("fID", &TOld_AnchorPosition::fID);
  d.Field("fPositionY", &TOld_AnchorPosition::fPositionY);
  d.Field("fPositionZ", &TOld_AnchorPosition::fPositionZ);
  d.Field("FLangloch", &TOld_AnchorPosition::FLangloch);
}

class TOld_AnchorGroup : public TOld_CustomEingabe {
 public:
  TOld_AnchorArrangement fArrangement = TOld_AnchorArrangement::da1_0;
  double fPositionY = 0, fPositionZ = 0, fRotationAngle = 0, fSy1 = 0, fSy2 = 0, fSz1 = 0, fSz2 = 0;
  persistence::TObjectList<TOld_AnchorPosition> fAnchorPositions;  // a plain JSON array in the file
  /// Reads the anchors of the array "fAnchorPositions" as well.
  bool LoadFromJson(persistence::legacy::TJsonObjectProxy* aJson) override;
};
PERSIST_CLASS(TOld_AnchorGroup, APP_OLD_FILE_UNIT, TOld_CustomEingabe) {
  d.Field("fArrangement", &TOld_AnchorGroup::fArrangement);
  d.Field("fPositionY", &TOld_AnchorGroup::fPositionY);
  d.Field("fPositionZ", &TOld_AnchorGroup::fPositionZ);
  d.Field("fRotationAngle", &TOld_AnchorGroup::fRotationAngle);
  d.Field("fSy1", &TOld_AnchorGroup::fSy1);
  d.Field("fSy2", &TOld_AnchorGroup::fSy2);
  d.Field("fSz1", &TOld_AnchorGroup::fSz1);
  d.Field("fSz2", &TOld_AnchorGroup::fSz2);
}

class TOld_Concrete : public TOld_CustomEingabe {
 public:
  double fThickness = 0, fEdgeDistanceLeft = 0, fEdgeDistanceRight = 0, fEdgeDistanceBottom = 0, fEdgeDistanceTop = 0;
  bool fEdgeLeft = false, fEdgeRight = false, fEdgeBottom = false, fEdgeTop = false;
};
PERSIST_CLASS(TOld_Concrete, APP_OLD_FILE_UNIT, TOld_CustomEingabe) {
  d.Field("fThickness", &TOld_Concrete::fThickness);
  d.Field("fEdgeDistanceLeft", &TOld_Concrete::fEdgeDistanceLeft);
  d.Field("fEdgeDistanceRight", &TOld_Concrete::fEdgeDistanceRight);
  d.Field("fEdgeDistanceBottom", &TOld_Concrete::fEdgeDistanceBottom);
  d.Field("fEdgeDistanceTop", &TOld_Concrete::fEdgeDistanceTop);
  d.Field("fEdgeLeft", &TOld_Concrete::fEdgeLeft);
  d.Field("fEdgeRight", &TOld_Concrete::fEdgeRight);
  d.Field("fEdgeBottom", &TOld_Concrete::fEdgeBottom);
  d.Field("fEdgeTop", &TOld_Concrete::fEdgeTop);
}

class TOld_AnchorPlate : public TOld_CustomEingabe {
 public:
  double fWidth = 0, fLength = 0, fThickness = 0;
};
PERSIST_CLASS(TOld_AnchorPlate, APP_OLD_FILE_UNIT, TOld_CustomEingabe) {
  d.Field("fWidth", &TOld_AnchorPlate::fWidth);
  d.Field("fLength", &TOld_AnchorPlate::fLength);
  d.Field("fThickness", &TOld_AnchorPlate::fThickness);
}

class TOld_Geometry : public TOld_CustomEingabe {
 public:
  std::unique_ptr<TOld_AnchorGroup> fAnchorGroup = std::make_unique<TOld_AnchorGroup>();
  std::unique_ptr<TOld_Concrete> fConcrete = std::make_unique<TOld_Concrete>();
  std::unique_ptr<TOld_AnchorPlate> fAnchorPlate = std::make_unique<TOld_AnchorPlate>();
  /// Reads "fAnchorGroup", "fConcrete" and "fAnchorPlate" in this order; a missing one ends it.
  bool LoadFromJson(persistence::legacy::TJsonObjectProxy* aJson) override;
};
PERSIST_CLASS(TOld_Geometry, APP_OLD_FILE_UNIT, TOld_CustomEingabe) {
  d.Field("fAnchorGroup", &TOld_Geometry::fAnchorGroup);
  d.Field("fConcrete", &TOld_Geometry::fConcrete);
  d.Field("fAnchorPlate", &TOld_Geometry::fAnchorPlate);
}

class TOld_Profile : public TOld_CustomEingabe {
 public:
  double fPositionY = 0, fPositionZ = 0;
};
PERSIST_CLASS(TOld_Profile, APP_OLD_FILE_UNIT, TOld_CustomEingabe) {
  d.Field("fPositionY", &TOld_Profile::fPositionY);
  d.Field("fPositionZ", &TOld_Profile::fPositionZ);
}

class TOld_Loads : public TOld_CustomEingabe {
 public:
  TOld_LoadFactors fLoadFactor = TOld_LoadFactors::lfACI318_Section_9_2;
  TOld_SeismicCategory fSeismicCategory = TOld_SeismicCategory::scA;
  bool fBuiltUpGroutPads = false, fThroughHoleOk = false;
  double fN_u = 0, fV_uy = 0, fV_uz = 0;  // forces
  double fM_ux = 0, fM_uy = 0, fM_uz = 0;  // moments
};
PERSIST_CLASS(TOld_Loads, APP_OLD_FILE_UNIT, TOld_CustomEingabe) {
  d.Field("fLoadFactor", &TOld_Loads::fLoadFactor);
  d.Field("fSeismicCategory", &TOld_Loads::fSeismicCategory);
  d.Field("fBuiltUpGroutPads", &TOld_Loads::fBuiltUpGroutPads);
  d.Field("fThroughHoleOk", &TOld_Loads::fThroughHoleOk);
  d.Field("fN_u", &TOld_Loads::fN_u);
  d.Field("fV_uy", &TOld_Loads::fV_uy);
  d.Field("fV_uz", &TOld_Loads::fV_uz);
  d.Field("fM_ux", &TOld_Loads::fM_ux);
  d.Field("fM_uy", &TOld_Loads::fM_uy);
  d.Field("fM_uz", &TOld_Loads::fM_uz);
}

/// The whole old input.
class TOld_Eingabe : public TOld_CustomEingabe {
 public:
  bool fChanged = false;
  std::int32_t fLastChangedItem = 0;
  TOld_EingabeStatus fStatus = TOld_EingabeStatus::esReady;
  core::TGUID fSelectedAnchor;
  std::unique_ptr<TOld_ProjektInfo> fProjektInfo = std::make_unique<TOld_ProjektInfo>();
  std::unique_ptr<TOld_Material> fMaterial = std::make_unique<TOld_Material>();
  std::unique_ptr<TOld_Geometry> fGeometry = std::make_unique<TOld_Geometry>();
  std::unique_ptr<TOld_Profile> fProfile = std::make_unique<TOld_Profile>();
  std::unique_ptr<TOld_Loads> fLoads = std::make_unique<TOld_Loads>();

  /// True when the old tree was read completely from the file. Never raises for what the
  /// file holds: a value that does not convert (an anchor GUID that is none) answers false,
  /// and aReason, when given, then says why. aWarnings, when given, receives the values that
  /// could not be read and took their defaults (the engine's warnings).
  bool LoadFromFile(const std::filesystem::path& aFileName, std::string* aReason = nullptr,
                    std::vector<std::string>* aWarnings = nullptr);
  bool LoadFromStream(persistence::TStream* aStream, std::string* aReason = nullptr,
                      std::vector<std::string>* aWarnings = nullptr);
  /// "@Version" 1, "@SelectedAnchor" and every part.
  bool LoadFromJson(persistence::legacy::TJsonObjectProxy* aJson) override;
};
PERSIST_CLASS(TOld_Eingabe, APP_OLD_FILE_UNIT, TOld_CustomEingabe) {
  d.Field("fChanged", &TOld_Eingabe::fChanged);
  d.Field("fLastChangedItem", &TOld_Eingabe::fLastChangedItem);
  d.Field("fStatus", &TOld_Eingabe::fStatus);
  d.Field("fSelectedAnchor", &TOld_Eingabe::fSelectedAnchor);
  d.Field("fProjektInfo", &TOld_Eingabe::fProjektInfo);
  d.Field("fMaterial", &TOld_Eingabe::fMaterial);
  d.Field("fGeometry", &TOld_Eingabe::fGeometry);
  d.Field("fProfile", &TOld_Eingabe::fProfile);
  d.Field("fLoads", &TOld_Eingabe::fLoads);
}

class TOldFileLoader {
 public:
  /// The project is not owned.
  explicit TOldFileLoader(TAnchorProject* aProject) : FProject(aProject) {}

  /// lpSuccess after an import, lpError_InvalidFile otherwise; the project then stays as it was.
  /// An import is the project's last load: the values it could not read, and a compressive
  /// strength outside the classes, become the project's LoadWarnings, which the window shows as
  /// after any load. An old file whose compressive strength is no positive finite number is
  /// refused, and that reason with the file and the place becomes the project's LoadError.
  model::TLoadProjectStatus LoadFromFile(const std::filesystem::path& aFileName);
  model::TLoadProjectStatus LoadFromStream(persistence::TStream* aStream);
  /// Why the last import was refused; empty after a success.
  const std::string& LoadError() const { return FLoadError; }

  /// Replaces the project's design cases by one ACI 318-08 case made from the old input.
  void ConvertOldInput(const TOld_Eingabe& aOld);

  /// The strength class of a compressive strength in psi: rounded to 100 psi (halves away from
  /// zero), then the highest class at or below it; ccs2500 for values below that class.
  static model::TACI_ConcreteCompressiveStrength StrengthClassOfPsi(double aPsi);

 private:
  /// Converts a read old tree, unless its compressive strength names no concrete: then the
  /// import is refused with the reason, which becomes the project's LoadError naming aSource
  /// ("the file ..."; none for a stream).
  model::TLoadProjectStatus Imported(const TOld_Eingabe& aOld, std::vector<std::string> aWarnings,
                                     const std::string& aSource);

  TAnchorProject* FProject;
  std::string FLoadError;
};

}  // namespace app
