/*
 * Declares the tree of data objects that stands between a project file and the program. Each class
 * is paired with a PERSIST_CLASS block that ties its members to stored keys. TCustomSaveParameter
 * holds the header and the fixed loading sequence, while its subclasses supply the version number,
 * the handling of older documents and the completeness test. TSaveParameter1 is the root of a
 * version 1 document: it owns the project information and the list of design cases, and each case
 * owns its parts. Member initialisers provide the starting values, because Init does nothing in
 * these classes.
 */
#pragma once
// The mirror of a project as the project file stores it: a header (software identifier,
// software type, file version) and the classes ending in _IOV1, whose fields fix the file's
// keys and nesting independently of the model's field names. Fields are listed in declaration
// order, which is the key order of the written objects; a class's own fields come first.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/project/custom_parameter.h"
#include "persistence/generic_lists.h"
#include "core/base/guid.h"
#include "core/units/quantity_values.h"
#include "model/enums/anchor_types.h"
#include "model/enums/common_types.h"
#include "persistence/guid_record.h"
#include "persistence/legacy/json_persist.h"
#include "persistence/legacy/markers.h"

namespace app {

using model::TLoadProjectStatus;

// stNone comes first, so the zero value that HeaderValue gives for a missing key does not pass for
// stAnchorEngine.
SUITE_ENUM(TSoftwareType, stNone, stAnchorEngine)

#define APP_SAVE_PARAMETER_UNIT "SaveParameter_V1"

/// Base of the mirror classes: nothing to initialise.
class TCustomParameter_IO : public TCustomParameter {
 public:
  // Calling this on a filled mirror changes nothing. To get the starting values again, construct a
  // new object.
  void Init() override {}
};
// The block is empty because the class adds no fields; the blocks of the derived classes name it
// as their base.
PERSIST_CLASS(TCustomParameter_IO, APP_SAVE_PARAMETER_UNIT, TCustomParameter) {}

/// The file header.
class TCustomSaveParameter : public TCustomParameter_IO {
 public:
  /// {872C5F89-A42A-4944-BB02-F1E5E0BE5C9C}
  static const core::TGUID cSoftwareGUID;

  /// The program's identifier and software type; each subclass sets its version.
  TCustomSaveParameter();

  // After a successful direct load these three return the values read from the document, which the
  // checks have already matched to the expected ones.
  const core::TGUID& SoftwareGUID() const { return FSoftwareGUID; }
  TSoftwareType Software() const { return FSoftware; }
  std::uint32_t Version() const { return FVersion; }

  /// Reads the header of the document, decides whether and how it is read, and fills the
  /// object. Never raises: content that does not convert (a GUID text that is none, a number
  /// outside its enumeration) makes the file invalid. aReason, when given, says why a file is
  /// refused; aWarnings receives the values that did not fit and took their defaults.
  TLoadProjectStatus LoadFromJSON(persistence::legacy::TJsonObjectProxy* aJsonObjectProxy,
                                  std::string* aReason = nullptr, std::vector<std::string>* aWarnings = nullptr);

  /// A document of an older version: how it is read.
  virtual TLoadProjectStatus LoadOlderVersion(persistence::legacy::TJsonObjectProxy* aJsonObjectProxy) = 0;
  // Sets FVersion to the version the class stands for. A constructor calls it with the class name
  // in front, since a virtual call made during construction does not reach a class derived
  // further.
  virtual void InitVersion() = 0;

 protected:
  /// Whether a document read at this object's own version makes a usable file.
  virtual bool IsComplete() const { return true; }
  /// Why it does not, with the place in the document.
  virtual std::string IncompleteReason() const { return "it is incomplete"; }

  // The header members have two roles: before a load they are the values a document must match,
  // and during the load they are fields to be filled like the rest.
  core::TGUID FSoftwareGUID;
  TSoftwareType FSoftware = TSoftwareType::stNone;
  // Stays 0 until InitVersion runs in a subclass constructor. It is unsigned, so no document can
  // lie below version 0.
  std::uint32_t FVersion = 0;

  PERSIST_FRIEND(TCustomSaveParameter);
};
// LoadFromJSON looks up these three keys by literal text before the general read. A key changed
// here must be changed there too, or the check sees a missing value and refuses the file.
PERSIST_CLASS(TCustomSaveParameter, APP_SAVE_PARAMETER_UNIT, TCustomParameter_IO) {
  d.Field("FSoftwareGUID", &TCustomSaveParameter::FSoftwareGUID);
  d.Field("FSoftware", &TCustomSaveParameter::FSoftware);
  d.Field("FVersion", &TCustomSaveParameter::FVersion);
}

/// Version 0: the header alone. No program writes it; nothing older is read.
class TSaveParameter_V0 : public TCustomSaveParameter {
 public:
  // Also runs as the first stage of building a TSaveParameter1, whose own constructor then raises
  // the version from 0 to 1.
  TSaveParameter_V0() { TSaveParameter_V0::InitVersion(); }
  void InitVersion() override { FVersion = 0; }
  // LoadFromJSON does not get here on a version 0 object, because the unsigned stored version is
  // never less than 0. The body is still needed, as the function is pure virtual in the base.
  TLoadProjectStatus LoadOlderVersion(persistence::legacy::TJsonObjectProxy*) override {
    return TLoadProjectStatus::lpError_InvalidFile;
  }
};
// The header fields come from the base block, so nothing is listed here.
PERSIST_CLASS(TSaveParameter_V0, APP_SAVE_PARAMETER_UNIT, TCustomSaveParameter) {}

// --- the parts of a design case -------------------------------------------------------------

class TCustomInfo_IOV1 : public TCustomParameter_IO {
 public:
  // Without an argument the kind is itNone; TProjectInfo_IOV1 passes the proper kind for each of
  // its parties.
  explicit TCustomInfo_IOV1(model::TInfoTyp aInfoTyp = model::TInfoTyp::itNone) : FInfoTyp(aInfoTyp) {}
  // Not const, because the kind is itself a stored field and a document's value replaces the one
  // given to the constructor.
  model::TInfoTyp FInfoTyp;
  std::string FName, FContact, FAddress, FPhone, FFax, FEMail;
};
// The keys equal those of TCustomInfo but are spelt out separately, so renaming a member there
// leaves the project file as it is.
PERSIST_CLASS(TCustomInfo_IOV1, APP_SAVE_PARAMETER_UNIT, TCustomParameter_IO) {
  d.Field("FInfoTyp", &TCustomInfo_IOV1::FInfoTyp);
  d.Field("FName", &TCustomInfo_IOV1::FName);
  d.Field("FContact", &TCustomInfo_IOV1::FContact);
  d.Field("FAddress", &TCustomInfo_IOV1::FAddress);
  d.Field("FPhone", &TCustomInfo_IOV1::FPhone);
  d.Field("FFax", &TCustomInfo_IOV1::FFax);
  d.Field("FEMail", &TCustomInfo_IOV1::FEMail);
}

class TProjectInfo_IOV1 : public TCustomParameter_IO {
 public:
  // The texts are kept as given. Trimming happens only in the emptiness test of TProjectInfo, not
  // on the way to the file.
  std::string FName, FNummer;
  TDate FDeadline;
  std::string FComment;
  // The keys are a stored format and keep their spelling.
  std::unique_ptr<TCustomInfo_IOV1> FContractor = std::make_unique<TCustomInfo_IOV1>(model::TInfoTyp::itFirma);
  // Go by the kind and not by the key when copying parties: FContractor is itFirma, this one is
  // itBauherr and FEngeneer is itPlaner.
  std::unique_ptr<TCustomInfo_IOV1> FSubcontractor = std::make_unique<TCustomInfo_IOV1>(model::TInfoTyp::itBauherr);
  std::unique_ptr<TCustomInfo_IOV1> FEngeneer = std::make_unique<TCustomInfo_IOV1>(model::TInfoTyp::itPlaner);
};
// The three parties are nested objects under their own keys, so the same inner keys, such as
// FName, occur once in each party and once more for the project itself.
PERSIST_CLASS(TProjectInfo_IOV1, APP_SAVE_PARAMETER_UNIT, TCustomParameter_IO) {
  d.Field("FName", &TProjectInfo_IOV1::FName);
  d.Field("FNummer", &TProjectInfo_IOV1::FNummer);
  d.Field("FDeadline", &TProjectInfo_IOV1::FDeadline);
  d.Field("FComment", &TProjectInfo_IOV1::FComment);
  d.Field("FContractor", &TProjectInfo_IOV1::FContractor);
  d.Field("FSubcontractor", &TProjectInfo_IOV1::FSubcontractor);
  d.Field("FEngeneer", &TProjectInfo_IOV1::FEngeneer);
}

class TMaterial_IOV1 : public TCustomParameter_IO {
 public:
  // The empty braces give the enumeration's zero value. Without them the member would hold an
  // indeterminate value until something is read into it.
  model::TACI_ConcreteCompressiveStrength FACI_CompressiveStrength{};
  // The ACI and EC strengths are separate members, and setting one does not touch the other. Code
  // that copies a material has to carry both.
  model::TMemberStrengthClassType FEC_CompressiveStrength{};
  // Five independent flags; no rule in this class links one to another.
  bool FIsCracked = false, FIsReinforcementTension = false, FIsReinforcementShear = false,
       FIsReinforcementShearStirrups = false, FIsReinforcementSplitting = false;
  core::TTemperatureValue FMaxShortTermTemperature, FMaxLongTermTermparature;
  model::TACI_Inspection FACI_Inspection{};
  model::TACI_ConcreteCondition FACI_ConcreteCondition{};
  model::TAnchorInstallDirection FInstallDirection{};
  model::TFlaechenbewehrungType FConcreteReinforcement{};
  model::TRandbewehrungType FEdgeReinforcement{};
  bool FDoNotEvaluateConcreteTension = false, FDoNotEvaluateConcreteShear = false;
};
PERSIST_CLASS(TMaterial_IOV1, APP_SAVE_PARAMETER_UNIT, TCustomParameter_IO) {
  d.Field("FACI_CompressiveStrength", &TMaterial_IOV1::FACI_CompressiveStrength);
  d.Field("FEC_CompressiveStrength", &TMaterial_IOV1::FEC_CompressiveStrength);
  d.Field("FIsCracked", &TMaterial_IOV1::FIsCracked);
  d.Field("FIsReinforcementTension", &TMaterial_IOV1::FIsReinforcementTension);
  d.Field("FIsReinforcementShear", &TMaterial_IOV1::FIsReinforcementShear);
  d.Field("FIsReinforcementShearStirrups", &TMaterial_IOV1::FIsReinforcementShearStirrups);
  d.Field("FIsReinforcementSplitting", &TMaterial_IOV1::FIsReinforcementSplitting);
  d.Field("FMaxShortTermTemperature", &TMaterial_IOV1::FMaxShortTermTemperature);
  // The spelling of the quoted key is part of the file format. Changing it would leave the value
  // in existing files unread, whereas renaming only the member would not affect them.
  d.Field("FMaxLongTermTermparature", &TMaterial_IOV1::FMaxLongTermTermparature);
  d.Field("FACI_Inspection", &TMaterial_IOV1::FACI_Inspection);
  d.Field("FACI_ConcreteCondition", &TMaterial_IOV1::FACI_ConcreteCondition);
  d.Field("FInstallDirection", &TMaterial_IOV1::FInstallDirection);
  d.Field("FConcreteReinforcement", &TMaterial_IOV1::FConcreteReinforcement);
  d.Field("FEdgeReinforcement", &TMaterial_IOV1::FEdgeReinforcement);
  d.Field("FDoNotEvaluateConcreteTension", &TMaterial_IOV1::FDoNotEvaluateConcreteTension);
  d.Field("FDoNotEvaluateConcreteShear", &TMaterial_IOV1::FDoNotEvaluateConcreteShear);
}

class TConcrete_IOV1 : public TCustomParameter_IO {
 public:
  // Each length keeps its unit with the number, so the reader need not assume one from the unit
  // system of the case.
  core::TLengthValue FThickness, FEdgeDistanceLeft, FEdgeDistanceRight, FEdgeDistanceBottom, FEdgeDistanceTop;
  // Every side has a flag and a distance of its own. A false flag does not reset the distance, so
  // both must be copied for each side.
  bool FEdgeLeft = false, FEdgeRight = false, FEdgeBottom = false, FEdgeTop = false;
};
PERSIST_CLASS(TConcrete_IOV1, APP_SAVE_PARAMETER_UNIT, TCustomParameter_IO) {
  d.Field("FThickness", &TConcrete_IOV1::FThickness);
  d.Field("FEdgeDistanceLeft", &TConcrete_IOV1::FEdgeDistanceLeft);
  d.Field("FEdgeDistanceRight", &TConcrete_IOV1::FEdgeDistanceRight);
  d.Field("FEdgeDistanceBottom", &TConcrete_IOV1::FEdgeDistanceBottom);
  d.Field("FEdgeDistanceTop", &TConcrete_IOV1::FEdgeDistanceTop);
  d.Field("FEdgeLeft", &TConcrete_IOV1::FEdgeLeft);
  d.Field("FEdgeRight", &TConcrete_IOV1::FEdgeRight);
  d.Field("FEdgeBottom", &TConcrete_IOV1::FEdgeBottom);
  d.Field("FEdgeTop", &TConcrete_IOV1::FEdgeTop);
}

class TAnchorPositionItem_IOV1 : public TCustomParameter_IO {
 public:
  // Starts at 0 for each new item; the list does not number its items here, so whoever fills it
  // sets the value.
  std::int32_t FID = 0;
  core::TLengthValue FPositionY, FPositionZ;
  // The default is named and not left to empty braces, so it stays the same if the enumeration is
  // reordered.
  model::TLangloch FLangloch = model::TLangloch::llNone;
};
PERSIST_CLASS(TAnchorPositionItem_IOV1, APP_SAVE_PARAMETER_UNIT, TCustomParameter_IO) {
  d.Field("FID", &TAnchorPositionItem_IOV1::FID);
  d.Field("FPositionY", &TAnchorPositionItem_IOV1::FPositionY);
  d.Field("FPositionZ", &TAnchorPositionItem_IOV1::FPositionZ);
  d.Field("FLangloch", &TAnchorPositionItem_IOV1::FLangloch);
}

// A class of its own and not a bare TObjectList, which gives the persistence block below a type to
// describe and to carry the list attribute.
class TAnchorPositionList_IOV1 : public persistence::TObjectList<TAnchorPositionItem_IOV1> {};
PERSIST_CLASS(TAnchorPositionList_IOV1, APP_SAVE_PARAMETER_UNIT, persistence::TObjectList<TAnchorPositionItem_IOV1>) {
  // The same attribute with the same argument stands on TDuebelPositionList_IOV1. Changing only
  // one of them would describe the two lists of the file differently.
  d.Attributes(persistence::legacy::PersistObjectList(true));
}

class TAnchorGroup_IOV1 : public TCustomParameter_IO {
 public:
  model::TAnchorArrangement FArrangement = model::TAnchorArrangement::da1_0;
  // Holds the anchors of one group, whereas the member of the same name in TSaveParameter1 holds
  // the design cases. IsComplete counts only the latter, so a group without anchors does not make
  // a file incomplete.
  TAnchorPositionList_IOV1 FPositions;
  // The position of the group itself, kept apart from the coordinates in each item of FPositions.
  core::TLengthValue FPositionY, FPositionZ;
  // A bare number with no unit beside it, unlike the lengths around it. Code that writes it and
  // code that reads it must agree on the angle unit.
  double FRotationAngle = 0.0;
  core::TLengthValue FSy1, FSy2, FSz1, FSz2;
};
// FPositionY and FPositionZ also occur as keys in the anchor items and in the profile. The
// enclosing object tells them apart, so the nesting matters as much as the key.
PERSIST_CLASS(TAnchorGroup_IOV1, APP_SAVE_PARAMETER_UNIT, TCustomParameter_IO) {
  d.Field("FArrangement", &TAnchorGroup_IOV1::FArrangement);
  d.Field("FPositions", &TAnchorGroup_IOV1::FPositions);
  d.Field("FPositionY", &TAnchorGroup_IOV1::FPositionY);
  d.Field("FPositionZ", &TAnchorGroup_IOV1::FPositionZ);
  d.Field("FRotationAngle", &TAnchorGroup_IOV1::FRotationAngle);
  d.Field("FSy1", &TAnchorGroup_IOV1::FSy1);
  d.Field("FSy2", &TAnchorGroup_IOV1::FSy2);
  d.Field("FSz1", &TAnchorGroup_IOV1::FSz1);
  d.Field("FSz2", &TAnchorGroup_IOV1::FSz2);
}

class TAnchorPlate_IOV1 : public TCustomParameter_IO {
 public:
  // The shape does not decide which dimensions are stored: width, length and thickness are members
  // for every shape.
  model::TAnchorPlateShape FShape = model::TAnchorPlateShape::apsViereck;
  core::TLengthValue FWidth, FLength, FThickness;
  bool FVisible = false;
  // Type, distance and restraint are separate values. Setting the type back to dbtNone leaves the
  // other two as they were, so clear them explicitly if they must not reach the file.
  model::TDuebelBiegungType FStandOffType = model::TDuebelBiegungType::dbtNone;
  core::TLengthValue FStandOffDistance;
  // A plain number like FRotationAngle in TAnchorGroup_IOV1; no unit is stored with it.
  double FStandOffRestraint = 0.0;
};
PERSIST_CLASS(TAnchorPlate_IOV1, APP_SAVE_PARAMETER_UNIT, TCustomParameter_IO) {
  d.Field("FShape", &TAnchorPlate_IOV1::FShape);
  d.Field("FWidth", &TAnchorPlate_IOV1::FWidth);
  d.Field("FLength", &TAnchorPlate_IOV1::FLength);
  d.Field("FThickness", &TAnchorPlate_IOV1::FThickness);
  d.Field("FVisible", &TAnchorPlate_IOV1::FVisible);
  d.Field("FStandOffType", &TAnchorPlate_IOV1::FStandOffType);
  d.Field("FStandOffDistance", &TAnchorPlate_IOV1::FStandOffDistance);
  d.Field("FStandOffRestraint", &TAnchorPlate_IOV1::FStandOffRestraint);
}

class TProfile_IOV1 : public TCustomParameter_IO {
 public:
  // Has the two keys of TProfile but not its start: TProfile::Init picks a unit by unit system,
  // while here the lengths keep what TLengthValue's own constructor gives them.
  core::TLengthValue FPositionY, FPositionZ;
};
PERSIST_CLASS(TProfile_IOV1, APP_SAVE_PARAMETER_UNIT, TCustomParameter_IO) {
  d.Field("FPositionY", &TProfile_IOV1::FPositionY);
  d.Field("FPositionZ", &TProfile_IOV1::FPositionZ);
}

class TLoads_IOV1 : public TCustomParameter_IO {
 public:
  model::TAmerica_LoadFactors FACI_LoadFactor{};
  // The object a member belongs to is part of the format. Moving FThroughHoleOk to the anchor
  // plate, for example, would change its place in the file even with the key unchanged.
  bool FBuiltUpGroutPads = false, FSustainedLoad = false, FThroughHoleOk = false;
  // Forces and moments are quantity values like the lengths and not plain doubles, so copy the
  // whole value and not just its number.
  core::TForceValue FNu, FVuy, FVuz;
  core::TMomentValue FMux, FMuy, FMuz;
};
PERSIST_CLASS(TLoads_IOV1, APP_SAVE_PARAMETER_UNIT, TCustomParameter_IO) {
  d.Field("FACI_LoadFactor", &TLoads_IOV1::FACI_LoadFactor);
  d.Field("FBuiltUpGroutPads", &TLoads_IOV1::FBuiltUpGroutPads);
  d.Field("FSustainedLoad", &TLoads_IOV1::FSustainedLoad);
  d.Field("FThroughHoleOk", &TLoads_IOV1::FThroughHoleOk);
  d.Field("FNu", &TLoads_IOV1::FNu);
  d.Field("FVuy", &TLoads_IOV1::FVuy);
  d.Field("FVuz", &TLoads_IOV1::FVuz);
  d.Field("FMux", &TLoads_IOV1::FMux);
  d.Field("FMuy", &TLoads_IOV1::FMuy);
  d.Field("FMuz", &TLoads_IOV1::FMuz);
}

class TSeismic_IOV1 : public TCustomParameter_IO {
 public:
  // The starting values here are the zero values of the enumerations, while TSeismic names its
  // defaults, such as scA and elktC1. A new mirror therefore need not equal a new TSeismic; fill
  // every member from the project before writing.
  model::TACI_SeismicCategory FCategoryACI{};
  bool FIsSeismicEU = false;
  model::TErdbebenLeistungskategorieType FPerformanceCategoryEU{};
  bool FLoadLessThan20PercentEU = false;
  model::TErdbebenLastermittlungsArtType FDesignOptionsEU{};
  model::TErdbebenVerfahrenType FSourceOfDLSValuesEU{};
  // Two lengths that are stored whatever FIsSeismicEU says; the flag does not clear them.
  core::TLengthValue FDLSTensionEU, FDLSShearEU;
};
PERSIST_CLASS(TSeismic_IOV1, APP_SAVE_PARAMETER_UNIT, TCustomParameter_IO) {
  d.Field("FCategoryACI", &TSeismic_IOV1::FCategoryACI);
  d.Field("FIsSeismicEU", &TSeismic_IOV1::FIsSeismicEU);
  d.Field("FPerformanceCategoryEU", &TSeismic_IOV1::FPerformanceCategoryEU);
  d.Field("FLoadLessThan20PercentEU", &TSeismic_IOV1::FLoadLessThan20PercentEU);
  d.Field("FDesignOptionsEU", &TSeismic_IOV1::FDesignOptionsEU);
  d.Field("FSourceOfDLSValuesEU", &TSeismic_IOV1::FSourceOfDLSValuesEU);
  d.Field("FDLSTensionEU", &TSeismic_IOV1::FDLSTensionEU);
  d.Field("FDLSShearEU", &TSeismic_IOV1::FDLSShearEU);
}

class TFilter_IOV1 : public TCustomParameter_IO {
 public:
  // Four separate flags and not one choice, so several may be true together. In a new mirror none
  // is set.
  bool FIsMechanical = false, FIsAdhesive = false, FIsRebar = false, FIsThreadedRod = false;
  model::TAnchorDiameterType FDiameterType{};
};
PERSIST_CLASS(TFilter_IOV1, APP_SAVE_PARAMETER_UNIT, TCustomParameter_IO) {
  d.Field("FIsMechanical", &TFilter_IOV1::FIsMechanical);
  d.Field("FIsAdhesive", &TFilter_IOV1::FIsAdhesive);
  d.Field("FIsRebar", &TFilter_IOV1::FIsRebar);
  d.Field("FIsThreadedRod", &TFilter_IOV1::FIsThreadedRod);
  d.Field("FDiameterType", &TFilter_IOV1::FDiameterType);
}

/// One design case.
class TDuebelPosition_IOV1 : public TCustomParameter_IO {
 public:
  // The starting 0 is only a placeholder until the case is filled or read.
  std::int32_t FAnchorID = 0;
  model::TVerfahrenSelect FDesignMethod{};
  model::TDesignMethodACI318Type FDesignMethodACI318{};
  std::int32_t FCountryID = 0;  // ISO 3166 number, 0 without a country
  // The unit system belongs to the case and not to the file header, so two cases in one file can
  // differ in it.
  model::TUnitSystem FUnitSystem{};
  // Each part exists as soon as the case does, so code filling a new case can follow the pointers
  // at once. The case owns its parts, and because a unique_ptr cannot be copied, duplicating a
  // case means copying the contents part by part or going through its JSON text.
  std::unique_ptr<TMaterial_IOV1> FMaterial = std::make_unique<TMaterial_IOV1>();
  std::unique_ptr<TConcrete_IOV1> FConcrete = std::make_unique<TConcrete_IOV1>();
  std::unique_ptr<TAnchorGroup_IOV1> FAnchorGroup = std::make_unique<TAnchorGroup_IOV1>();
  std::unique_ptr<TAnchorPlate_IOV1> FAnchorPlate = std::make_unique<TAnchorPlate_IOV1>();
  std::unique_ptr<TProfile_IOV1> FProfile = std::make_unique<TProfile_IOV1>();
  std::unique_ptr<TLoads_IOV1> FLoads = std::make_unique<TLoads_IOV1>();
  std::unique_ptr<TSeismic_IOV1> FSeismic = std::make_unique<TSeismic_IOV1>();
  std::unique_ptr<TFilter_IOV1> FFilter = std::make_unique<TFilter_IOV1>();
};
// The parts become nested objects. The concrete's thickness is reached through the item in
// FPositions, then FConcrete, then FThickness; the plate has an FThickness of its own under
// FAnchorPlate.
PERSIST_CLASS(TDuebelPosition_IOV1, APP_SAVE_PARAMETER_UNIT, TCustomParameter_IO) {
  d.Field("FAnchorID", &TDuebelPosition_IOV1::FAnchorID);
  d.Field("FDesignMethod", &TDuebelPosition_IOV1::FDesignMethod);
  d.Field("FDesignMethodACI318", &TDuebelPosition_IOV1::FDesignMethodACI318);
  d.Field("FCountryID", &TDuebelPosition_IOV1::FCountryID);
  d.Field("FUnitSystem", &TDuebelPosition_IOV1::FUnitSystem);
  d.Field("FMaterial", &TDuebelPosition_IOV1::FMaterial);
  d.Field("FConcrete", &TDuebelPosition_IOV1::FConcrete);
  d.Field("FAnchorGroup", &TDuebelPosition_IOV1::FAnchorGroup);
  d.Field("FAnchorPlate", &TDuebelPosition_IOV1::FAnchorPlate);
  d.Field("FProfile", &TDuebelPosition_IOV1::FProfile);
  d.Field("FLoads", &TDuebelPosition_IOV1::FLoads);
  d.Field("FSeismic", &TDuebelPosition_IOV1::FSeismic);
  d.Field("FFilter", &TDuebelPosition_IOV1::FFilter);
}

// Owned by TSaveParameter1; the number of items here decides whether a document is accepted as a
// project.
class TDuebelPositionList_IOV1 : public persistence::TObjectList<TDuebelPosition_IOV1> {};
PERSIST_CLASS(TDuebelPositionList_IOV1, APP_SAVE_PARAMETER_UNIT, persistence::TObjectList<TDuebelPosition_IOV1>) {
  d.Attributes(persistence::legacy::PersistObjectList(true));
}

/// Version 1: the project information and the design cases.
class TSaveParameter1 : public TSaveParameter_V0 {
 public:
  // The base constructor has already set version 0 by now, and this call raises it to 1. A further
  // subclass must make its own call, or it would go on accepting version 1 as its newest.
  TSaveParameter1() { TSaveParameter1::InitVersion(); }
  void InitVersion() override { FVersion = 1; }
  /// Reads the document as version 0 and takes over what both versions share.
  TLoadProjectStatus LoadOlderVersion(persistence::legacy::TJsonObjectProxy* aJsonObjectProxy) override;
  /// Fills this object from an older mirror through their common text form.
  virtual bool TakeOverOlderVersion(const TCustomSaveParameter& aOlder);

  TDuebelPositionList_IOV1 FPositions;
  // Starts at -1. Loading does not compare it with FPositions, so code that uses it must be ready
  // to find no matching case.
  std::int32_t FCurrentPositionID = -1;
  // Present even in a project where nothing was entered, and not part of the completeness test.
  std::unique_ptr<TProjectInfo_IOV1> FProjectInfo = std::make_unique<TProjectInfo_IOV1>();

 protected:
  /// A project holds at least one design case.
  bool IsComplete() const override { return FPositions.Count() > 0; }
  std::string IncompleteReason() const override;
};
// With a class's own fields first, the order is FPositions, FCurrentPositionID, FProjectInfo and
// then the header's FSoftwareGUID, FSoftware and FVersion. The header may come last because
// LoadFromJSON finds it by key and not by position.
PERSIST_CLASS(TSaveParameter1, APP_SAVE_PARAMETER_UNIT, TSaveParameter_V0) {
  d.Field("FPositions", &TSaveParameter1::FPositions);
  d.Field("FCurrentPositionID", &TSaveParameter1::FCurrentPositionID);
  d.Field("FProjectInfo", &TSaveParameter1::FProjectInfo);
}

}  // namespace app
