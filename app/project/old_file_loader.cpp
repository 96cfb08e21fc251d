/*
 * Reads a project file of the old format and turns it into a single new design case. The TOld_
 * classes take the JSON in unchanged, part by part, and refuse the input if a required part is
 * missing. TOldFileLoader then checks the concrete strength, and only after that converts the
 * parts into a new position with the units each part was stored in. The project's own cases are
 * replaced at the very end, so input refused on the way leaves them as they were. Reasons for a
 * refusal and warnings travel back through optional out parameters into FLoadError and
 * FLoadWarnings.
 */
#include "app/project/old_file_loader.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "app/project/anchor_model_host.h"
#include "app/project/anchor_project.h"
#include "core/format/number_format.h"
#include "core/units/unit_helper.h"
#include "persistence/backend/json_reader.h"
#include "persistence/backend/zlib_codec.h"
#include "persistence/legacy/persist_utils.h"

namespace app {

using model::TLoadProjectStatus;
using persistence::legacy::cPersistOptionsNested;
using persistence::legacy::cPersistOptionsPlain;
using persistence::legacy::TJsonObjectProxy;
using persistence::legacy::TJsonPersist;
using persistence::legacy::TPersistUtils;

namespace {

// Old files are small; anything that inflates beyond this is no old project file.
constexpr std::size_t kMaxOldFileText = std::size_t{64} << 20;

// The old enumerations are the leading members of the current ones, in the same order.
template <class New, class Old>
New Member(Old aOld) {
  // The conversion goes by ordinal, so a new member may only be appended to a current enumeration;
  // one inserted among the old members would change what stored files mean.
  return core::EnumFromOrdinal<New>(static_cast<int>(aOld)).value();
}

// Reads the part under aKey; false when the key is missing or holds no object.
bool ReadPart(TJsonObjectProxy* aJson, const char* aKey, TOld_EingabeSerializable& aPart) {
  TJsonObjectProxy* node = aJson->GetObject(aKey);
  return node && aPart.LoadFromJson(node);
}

core::TLengthUnit LengthUnit(const TOld_CustomEingabe& aPart) {
  // Each part carries its own fSI_Einheiten, so pass the part whose lengths are being converted,
  // not the root.
  return aPart.fSI_Einheiten ? core::TLengthUnit::lu_mm : core::TLengthUnit::lu_in;
}

// The stored compressive strength in psi (metric files hold MPa).
double StrengthPsi(const TOld_Material& aMaterial) {
  return aMaterial.fSI_Einheiten ? core::TUnitHelper::ConvertStress(aMaterial.fCompressiveStrength,
                                                                    core::TStressUnit::su_mpa, core::TStressUnit::su_psi)
                                 : aMaterial.fCompressiveStrength;
}

constexpr const char* kStrengthPlace = "\r\nCurrent path: OldProjectFile.TOld_Material: fCompressiveStrength";

// The stored strength as the file gives it, "25 MPa (3626 psi)" or "3960 psi".
std::string StrengthText(const TOld_Material& aMaterial) {
  const std::string stored = core::FormatGeneral(aMaterial.fCompressiveStrength);
  if (!aMaterial.fSI_Einheiten) return stored + " psi";
  // A finite value in MPa can overflow in psi, so the bracket is added only if the result can be
  // printed as a number.
  const double psi = StrengthPsi(aMaterial);
  return stored + " MPa" + (std::isfinite(psi) ? " (" + core::FormatFloat("%.0f", psi) + " psi)" : std::string());
}

// A strength that is no positive finite number (also in psi) names no concrete: the import is
// refused (the reason, with the place). One that rounds to a value outside the classes takes
// the nearest class, and the import says so in aWarnings.
std::string CheckStrength(const TOld_Material& aMaterial, std::vector<std::string>& aWarnings) {
  const double psi = StrengthPsi(aMaterial);
  // Both the stored and the converted value are tested, as 1e307 MPa is finite but its psi value
  // is not. Writing !(psi > 0.0) turns away zero and negative numbers and would catch NaN as well.
  if (!std::isfinite(aMaterial.fCompressiveStrength) || !std::isfinite(psi) || !(psi > 0.0))
    return "the compressive strength " + StrengthText(aMaterial) + " is no positive finite number" + kStrengthPlace;
  // The range is tested after rounding to hundreds: 2460 psi becomes 2500 and passes silently,
  // while 2440 becomes 2400 and is reported. At the upper end 8540 passes and 8560 is reported.
  const double rounded = std::round(psi / 100.0) * 100.0;
  if (rounded < 2500.0 || rounded > 8500.0) {
    // The same function picks the class during conversion, so the warning names the value really
    // used. Ordinal 12 prints as 2500 + 500 * 12 = 8500 psi.
    const model::TACI_ConcreteCompressiveStrength used = TOldFileLoader::StrengthClassOfPsi(psi);
    aWarnings.push_back("\"fCompressiveStrength\": the value " + StrengthText(aMaterial) +
                        " lies outside the strength classes 2500 psi … 8500 psi; " +
                        std::to_string(2500 + 500 * static_cast<int>(used)) + " psi is used" + kStrengthPlace);
  }
  // An empty string means accepted, also when a warning was added.
  return {};
}

}  // namespace

bool TOld_EingabeSerializable::LoadFromJson(TJsonObjectProxy* aJson) {
  if (!aJson) return false;
  aJson->SetInstanceValues(persistence::InstanceOf(*this), cPersistOptionsPlain);
  return true;
}

// Reads the project details and their nested objects in one call with the nested options, where
// the geometry and the root fetch their sub-objects one at a time through ReadPart.
bool TOld_ProjektInfo::LoadFromJson(TJsonObjectProxy* aJson) {
  if (!aJson) return false;
  aJson->SetInstanceValues(persistence::InstanceOf(*this), cPersistOptionsNested);
  return true;
}

bool TOld_AnchorGroup::LoadFromJson(TJsonObjectProxy* aJson) {
  if (!TOld_EingabeSerializable::LoadFromJson(aJson)) return false;
  // Reading into an object that was filled before must replace its anchors, not append to them.
  fAnchorPositions.Clear();
  TJsonObjectProxy& json = *aJson;
  // A value that is no array loses every anchor: the import says so, as it does for an element.
  if (persistence::legacy::TJsonArrayProxy* anchors =
          json.GetArray(persistence::InstanceOf(*this), "fAnchorPositions", persistence::TypeOf<TOld_AnchorPosition>())) {
    // An element that is no object is left out, and said so: the import would lose that anchor.
    for (TJsonObjectProxy* element :
         anchors->GetObjects(persistence::InstanceOf(*this), "fAnchorPositions", persistence::TypeOf<TOld_AnchorPosition>())) {
      // Anchors without "fID" are numbered on from the leading anchors numbered 0, 1, 2, ...
      std::int32_t id = 0;
      while (static_cast<std::size_t>(id) < fAnchorPositions.Count() && fAnchorPositions[id]->fID == id) ++id;
      auto anchor = std::make_unique<TOld_AnchorPosition>();
      // The number is set before the load so that a stored "fID" overwrites it. After anchors
      // numbered 0 and 5, an anchor without one gets 1, because the count stops at the first place
      // where position and number differ.
      anchor->fID = id;
      if (!anchor->LoadFromJson(element)) return false;
      fAnchorPositions.Add(std::move(anchor));
    }
  }
  // A group without an anchor array is still accepted and simply has no anchors.
  return true;
}

bool TOld_Geometry::LoadFromJson(TJsonObjectProxy* aJson) {
  // The chain stops at the first part that fails, and the parts after it keep their initial state.
  return TOld_EingabeSerializable::LoadFromJson(aJson) && ReadPart(aJson, "fAnchorGroup", *fAnchorGroup) &&
         ReadPart(aJson, "fConcrete", *fConcrete) && ReadPart(aJson, "fAnchorPlate", *fAnchorPlate);
}

bool TOld_Eingabe::LoadFromJson(TJsonObjectProxy* aJson) {
  if (!TOld_EingabeSerializable::LoadFromJson(aJson)) return false;
  persistence::TValue version;
  // The version is mandatory: a missing or empty value, or any number but 1, means the input is
  // not treated as an old project.
  if (!aJson->GetValue("@Version", persistence::TypeOf<std::uint32_t>(), version) || version.IsEmpty() ||
      version.As<std::uint32_t>() != 1)
    return false;
  // Unlike the version, the selected anchor is optional; without it the GUID is
  // default-constructed and the load goes on.
  const persistence::TValue guid = aJson->GetValueOrDefault("@SelectedAnchor", persistence::TypeOf<core::TGUID>());
  fSelectedAnchor = guid.IsEmpty() ? core::TGUID{} : guid.As<core::TGUID>();
  return ReadPart(aJson, "fProjektInfo", *fProjektInfo) && ReadPart(aJson, "fMaterial", *fMaterial) &&
         ReadPart(aJson, "fGeometry", *fGeometry) && ReadPart(aJson, "fProfile", *fProfile) &&
         ReadPart(aJson, "fLoads", *fLoads);
}

// Tries the framework's own stream format first and then falls back to bare zlib data or plain
// JSON text. Both routes end in the same read step. On false the reason is stored if aReason is
// given, and the members may be partly filled, so the object should not be used further.
bool TOld_Eingabe::LoadFromStream(persistence::TStream* aStream, std::string* aReason,
                                  std::vector<std::string>* aWarnings) {
  // Returns false itself, so that a refusal can be written as a single return statement.
  auto refused = [aReason](std::string aWhy) {
    if (aReason) *aReason = std::move(aWhy);
    return false;
  };
  // Clearing first keeps warnings of an earlier call from surviving a refusal.
  if (aWarnings) aWarnings->clear();
  // Declared outside the try block because read takes the warnings from it, and because it adopts
  // the root object that the proxy reads from.
  TJsonPersist persist;
  auto read = [&](TJsonObjectProxy* aProxy) {
    if (!LoadFromJson(aProxy)) return refused("it is no old project file (a part is missing or of another form)");
    // Warnings are handed over only once the whole tree has been read, since persist collects them
    // during that read.
    if (aWarnings) *aWarnings = persist.Warnings();
    return true;
  };
  if (!aStream) return refused("there is no stream");
  try {
    // The first attempt may consume bytes before it fails, so the second one needs this position
    // to start from. It need not be zero.
    const std::int64_t start = aStream->Position();
    TJsonObjectProxy* proxy = nullptr;
    if (TPersistUtils::Json_LoadFromStream(aStream, &persist, proxy)) return read(proxy);
    // A bare zlib stream without the marker; failing that, the bytes as they are.
    aStream->SetPosition(start);
    // The limit applies twice: here to the raw bytes before they are read into memory, and below
    // to the inflated text, because a small stream can expand to a very large one.
    if (aStream->Remaining() > static_cast<std::int64_t>(kMaxOldFileText))
      return refused("it is larger than " + std::to_string(kMaxOldFileText >> 20) + " MiB");
    const persistence::TBytes bytes = aStream->ReadToEnd();
    std::string text, error;
    if (!persistence::ZlibDecompress(bytes.data(), bytes.size(), text, error, kMaxOldFileText))
      text.assign(bytes.begin(), bytes.end());
    // Checked before parsing, since bytes that failed to inflate arrive here unchanged and may be
    // arbitrary binary data.
    if (!persistence::IsValidUtf8(text)) return refused("it is not UTF-8 text");
    std::unique_ptr<persistence::legacy::TJSONObject> json = TPersistUtils::_TryParseJsonObject(text, &error);
    if (!json) return refused(error.empty() ? "it holds no JSON object" : error);
    // Ownership of the parsed tree moves into persist, which returns the proxy for its root.
    return read(persist.AdoptRootObject(std::move(json)));
  } catch (const std::exception& e) {
    // A value that does not convert (a GUID text that is none, a number outside Integer):
    // the file is damaged.
    return refused(e.what());
  }
}

bool TOld_Eingabe::LoadFromFile(const std::filesystem::path& aFileName, std::string* aReason,
                                std::vector<std::string>* aWarnings) {
  // What is no regular file is refused before it is opened: a FIFO would block the read for
  // ever, a device never end it.
  std::error_code ec;
  // A path that does not exist passes this test and is reported by the open below instead.
  if (std::filesystem::exists(aFileName, ec) && !std::filesystem::is_regular_file(aFileName, ec)) {
    if (aReason) *aReason = "it is no file";
    return false;
  }
  // The content is copied into memory, so the file is closed again before parsing starts, and
  // LoadFromStream can go back to its start position for the second attempt.
  persistence::TMemoryStream stream;
  try {
    persistence::TFileStream file(aFileName, persistence::TFileMode::fmOpenRead);
    stream.LoadFromStream(file);
    // Without this, reading would begin wherever the copy left the position.
    stream.SetPosition(0);
  } catch (const std::exception&) {
    if (aReason) *aReason = "it cannot be opened for reading";  // missing or unreadable
    return false;
  }
  return LoadFromStream(&stream, aReason, aWarnings);
}

// If the form is refused, only this loader's FLoadError is set; the project isn't touched.
TLoadProjectStatus TOldFileLoader::LoadFromFile(const std::filesystem::path& aFileName) {
  FLoadError.clear();
  TOld_Eingabe old;
  std::vector<std::string> warnings;
  if (!old.LoadFromFile(aFileName, &FLoadError, &warnings)) return TLoadProjectStatus::lpError_InvalidFile;
  return Imported(old, std::move(warnings), "the file \"" + aFileName.string() + "\"");
}

TLoadProjectStatus TOldFileLoader::LoadFromStream(persistence::TStream* aStream) {
  FLoadError.clear();
  TOld_Eingabe old;
  std::vector<std::string> warnings;
  if (!old.LoadFromStream(aStream, &FLoadError, &warnings)) return TLoadProjectStatus::lpError_InvalidFile;
  // With no source name, a refusal over the strength stays in this loader's FLoadError and the
  // project's own error text is left alone.
  return Imported(old, std::move(warnings), {});
}

// Last step of both load methods, reached only after the old input has been read completely. The
// strength is checked before the conversion, so a refusal here costs the project none of its
// cases.
TLoadProjectStatus TOldFileLoader::Imported(const TOld_Eingabe& aOld, std::vector<std::string> aWarnings,
                                            const std::string& aSource) {
  // The file is an old project file, so why its content is refused is the reason of the
  // project's load, not the current reader's refusal of its form.
  if (std::string refused = CheckStrength(*aOld.fMaterial, aWarnings); !refused.empty()) {
    FLoadError = std::move(refused);
    if (!aSource.empty()) FProject->FLoadError = "Cannot read " + aSource + ": " + FLoadError;
    return TLoadProjectStatus::lpError_InvalidFile;
  }
  ConvertOldInput(aOld);
  // The project's status is written after the conversion has returned: an earlier error text is
  // cleared and the warnings replace those of the previous load.
  FProject->FLoadError.clear();
  FProject->FLoadWarnings = std::move(aWarnings);
  FProject->FLoadedOldFormat = true;
  return TLoadProjectStatus::lpSuccess;
}

// Rounds to hundreds and then takes the class at or below, within the range. 25 MPa is 3626 psi,
// rounded 3600, and (3600 - 2500) / 500 = 2.2 gives index 2, the class of 3500 psi. 3960 psi
// rounds to 4000 and gives index 3.
model::TACI_ConcreteCompressiveStrength TOldFileLoader::StrengthClassOfPsi(double aPsi) {
  using model::TACI_ConcreteCompressiveStrength;
  // NaN would pass through the clamp, and converting it to int is undefined, so values that are
  // not finite are dealt with first.
  if (!std::isfinite(aPsi)) return TACI_ConcreteCompressiveStrength::ccs2500;
  const double rounded = std::round(aPsi / 100.0) * 100.0;  // halves away from zero
  // The classes step by 500 psi from 2500 to 8500.
  const double index = std::clamp(std::floor((rounded - 2500.0) / 500.0), 0.0,
                                  static_cast<double>(TACI_ConcreteCompressiveStrength::ccs8500));
  return static_cast<TACI_ConcreteCompressiveStrength>(static_cast<int>(index));
}

// Fills a separate project info and a separate position from the old parts, then swaps them in at
// the end. Settings that are not taken from the old input are written explicitly with fixed
// values.
void TOldFileLoader::ConvertOldInput(const TOld_Eingabe& aOld) {
  using core::TLengthUnit;
  // The country the project had before.
  const TAnchorPosition* previous = FProject->CurrentPosition();
  // Only the number is kept, because the previous case goes away when the positions are cleared
  // below. -1 stands for no case or no country.
  const std::int32_t country = previous && previous->Country() ? previous->Country()->ISONumber() : -1;

  TProjectInfo info;
  const TOld_ProjektInfo& oi = *aOld.fProjektInfo;
  info.SetName(oi.fProjekt->fName);
  info.SetNummer(oi.fProjekt->fNummer);
  info.SetDeadline(oi.fProjekt->fTermin);
  info.SetComment(oi.fBemerkungen);
  // Company, client and planner have the same contact fields, so one helper copies all three.
  const auto party = [](const TOld_CustomInfo& aSource, TCustomInfo& aTarget) {
    aTarget.SetName(aSource.fName);
    aTarget.SetContact(aSource.fAnsprechPartner);
    aTarget.SetAddress(aSource.fAnschrift);
    aTarget.SetPhone(aSource.fTelefon);
    aTarget.SetFax(aSource.fFax);
    aTarget.SetEMail(aSource.fEMail);
  };
  party(*oi.fFirma, info.Firma());
  party(*oi.fBauherr, info.Bauherr());
  party(*oi.fPlaner, info.Planer());

  auto position = std::make_unique<TAnchorPosition>();
  TAnchorPosition& p = *position;
  const IAnchorModelHost* host = GetAnchorModelHost();
  // Without a host the old GUID cannot be translated, and the anchor ID becomes -1.
  p.SetAnchorID(host ? host->ConvertAnchorIdToUniqueAnchorId(host->GetAnchorIdFromOldGuid(aOld.fSelectedAnchor)) : -1);
  // The design method is the same for each import and does not depend on the input.
  p.SetDesignMethod(model::TVerfahrenSelect::veACI318);
  p.SetDesignMethodACI318(model::TDesignMethodACI318Type::dmACI318_08);
  p.SetCountry(country);
  // The root's flag sets the unit system of the case, whereas the parts below are converted by
  // their own flags, so a file may mix both.
  p.SetUnitSystem(aOld.fSI_Einheiten ? model::TUnitSystem::usMetric : model::TUnitSystem::usImperial, true);

  const TOld_Material& om = *aOld.fMaterial;
  TMaterial& m = p.Material();
  // Uses the function CheckStrength used, so the class agrees with any warning already given.
  m.SetACI_CompressiveStrength(StrengthClassOfPsi(StrengthPsi(om)));
  // The EC class is fixed and isn't derived from the imported strength.
  m.SetEC_CompressiveStrength(model::TMemberStrengthClassType::C20_25);
  m.SetIsCracked(om.fCracked);
  m.SetIsReinforcementTension(om.fReinforcementTension);
  m.SetIsReinforcementShear(om.fReinforcementShear);
  m.SetIsReinforcementShearStirrups(om.fReinforcementShearStirrups);
  m.SetIsReinforcementSplitting(false);
  m.SetACI_Inspection(Member<model::TACI_Inspection>(om.fInspection));
  m.SetACI_ConcreteCondition(Member<model::TACI_ConcreteCondition>(om.fConcreteCondition));
  m.SetInstallDirection(Member<model::TAnchorInstallDirection>(om.fInstallationDirection));
  m.SetConcreteReinforcement(model::TFlaechenbewehrungType::fbtNormal);
  m.SetEdgeReinforcement(model::TRandbewehrungType::rbtNone);
  m.SetDoNotEvaluateConcreteTension(false);
  m.SetDoNotEvaluateConcreteShear(false);
  // Temperatures follow the flag of the material part: Celsius for SI, Fahrenheit otherwise.
  const core::TTemperatureUnit temperature =
      om.fSI_Einheiten ? core::TTemperatureUnit::tu_GradCelsius : core::TTemperatureUnit::tu_GradFahrenheit;
  m.MaxShortTermTemperature().SetValueAndUnit(om.fMaxShortTermTemperature, temperature, true);
  m.MaxLongTermTemperature().SetValueAndUnit(om.fMaxLongTermTermparature, temperature, true);

  const TOld_Concrete& oc = *aOld.fGeometry->fConcrete;
  TConcrete& c = p.Geometry().Concrete();
  const TLengthUnit cu = LengthUnit(oc);
  c.Thickness().SetValueAndUnit(oc.fThickness, cu, true);
  c.EdgeDistanceLeft().SetValueAndUnit(oc.fEdgeDistanceLeft, cu, true);
  c.EdgeDistanceRight().SetValueAndUnit(oc.fEdgeDistanceRight, cu, true);
  c.EdgeDistanceBottom().SetValueAndUnit(oc.fEdgeDistanceBottom, cu, true);
  c.EdgeDistanceTop().SetValueAndUnit(oc.fEdgeDistanceTop, cu, true);
  // Distances and edge flags are copied independently, so a side without an edge still keeps its
  // stored distance.
  c.SetEdgeLeft(oc.fEdgeLeft);
  c.SetEdgeRight(oc.fEdgeRight);
  c.SetEdgeBottom(oc.fEdgeBottom);
  c.SetEdgeTop(oc.fEdgeTop);

  // Arrangement and rotation make the standard layout; the old anchors then replace it.
  const TOld_AnchorGroup& og = *aOld.fGeometry->fAnchorGroup;
  TAnchorGroup& g = p.Geometry().AnchorGroup();
  const TLengthUnit gu = LengthUnit(og);
  g.SetArrangement(Member<model::TAnchorArrangement>(og.fArrangement));
  g.SetStoredPosition(og.fPositionY, og.fPositionZ, gu, gu);
  g.SetRotationAngle(og.fRotationAngle);
  g.Achsabstand_Sy1().SetValueAndUnit(og.fSy1, gu, true);
  g.Achsabstand_Sy2().SetValueAndUnit(og.fSy2, gu, true);
  g.Achsabstand_Sz1().SetValueAndUnit(og.fSz1, gu, true);
  g.Achsabstand_Sz2().SetValueAndUnit(og.fSz2, gu, true);
  // The layout made by the setters above has to go first, or the old anchors would be added to it.
  g.Positions().Clear();
  for (const auto& oa : og.fAnchorPositions) {
    TAnchorPositionItem& item = *g.Positions().Add(std::make_unique<TAnchorPositionItem>());
    // The ID comes from the loaded anchor, either stored in the file or assigned while reading.
    item.SetID(oa->fID);
    item.Y().SetValueAndUnit(oa->fPositionY, gu, true);
    item.Z().SetValueAndUnit(oa->fPositionZ, gu, true);
    item.SetLangloch(Member<model::TLangloch>(oa->FLangloch));
  }

  const TOld_AnchorPlate& op = *aOld.fGeometry->fAnchorPlate;
  TAnchorPlate& plate = p.Geometry().AnchorPlate();
  const TLengthUnit pu = LengthUnit(op);
  plate.Width().SetValueAndUnit(op.fWidth, pu, true);
  plate.Length().SetValueAndUnit(op.fLength, pu, true);
  plate.Thickness().SetValueAndUnit(op.fThickness, pu, true);
  plate.SetVisible(true);
  plate.SetStandOffType(model::TDuebelBiegungType::dbtNone);
  plate.SetStandOffRestraint(2.0);
  // The distance is a round figure in the plate's own unit, 25 mm or 1 in, and not one value
  // converted.
  if (op.fSI_Einheiten) plate.StandOffDistance().SetValueAndUnit(25, TLengthUnit::lu_mm, true);
  else plate.StandOffDistance().SetValueAndUnit(1, TLengthUnit::lu_in, true);

  const TOld_Profile& opr = *aOld.fProfile;
  p.Profile().PositionY().SetValueAndUnit(opr.fPositionY, LengthUnit(opr), true);
  p.Profile().PositionZ().SetValueAndUnit(opr.fPositionZ, LengthUnit(opr), true);

  const TOld_Loads& ol = *aOld.fLoads;
  TLoads& l = p.Loads();
  l.SetACI_LoadFactor(Member<model::TAmerica_LoadFactors>(ol.fLoadFactor));
  l.SetBuiltUpGroutPads(ol.fBuiltUpGroutPads);
  l.SetThroughHoleOk(ol.fThroughHoleOk);
  l.SetSustainedLoad(false);
  // Forces and moments share the flag of the loads part: kN and kNm for SI, lbf and lbf ft
  // otherwise.
  const core::TForceUnit fu = ol.fSI_Einheiten ? core::TForceUnit::fu_kN : core::TForceUnit::fu_lbf;
  const core::TMomentUnit mu = ol.fSI_Einheiten ? core::TMomentUnit::mu_kNm : core::TMomentUnit::mu_lbf_ft;
  l.N_u().SetValueAndUnit(ol.fN_u, fu, true);
  l.V_uy().SetValueAndUnit(ol.fV_uy, fu, true);
  l.V_uz().SetValueAndUnit(ol.fV_uz, fu, true);
  l.M_ux().SetValueAndUnit(ol.fM_ux, mu, true);
  l.M_uy().SetValueAndUnit(ol.fM_uy, mu, true);
  l.M_uz().SetValueAndUnit(ol.fM_uz, mu, true);

  TSeismic& s = p.Seismic();
  // The seismic category is read from the old loads part but belongs to the seismic settings here.
  // The EU settings that follow are fixed.
  s.SetCategoryACI(Member<model::TACI_SeismicCategory>(ol.fSeismicCategory));
  s.SetIsSeismicEU(false);
  s.SetPerformanceCategoryEU(model::TErdbebenLeistungskategorieType::elktC1);
  s.SetLoadLessThan20PercentEU(false);
  s.SetDesignOptionsEU(model::TErdbebenLastermittlungsArtType::elatA1);
  s.SetSourceOfDLSValuesEU(model::TErdbebenVerfahrenType::evtETA);
  s.DLSTensionEU().SetValueAndUnit(0, TLengthUnit::lu_mm, true);
  s.DLSShearEU().SetValueAndUnit(0, TLengthUnit::lu_mm, true);

  TFilter& f = p.Filter();
  // All four kinds are switched on, so the filter excludes none of them after an import.
  f.SetIsMechanical(true);
  f.SetIsAdhesive(true);
  f.SetIsRebar(true);
  f.SetIsThreadedRod(true);
  f.SetDiameterType(model::TAnchorDiameterType::adFractional);

  // Built beside the project; now it takes the place of the project's cases.
  FProject->ProjectInfo().Assign(info);
  // From here on the pointer in previous must not be used.
  FProject->Positions().Clear();
  // Add takes over the new case and returns the listed one, which becomes current. Selecting it
  // has to follow the clearing, so that the current position is a case in the list.
  FProject->SetCurrentPosition(FProject->Positions().Add(std::move(position)));
}

}  // namespace app
