#include "app/project/anchor_file_io_utils.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "app/project/anchor_model_host.h"
#include "app/project/anchor_project.h"
#include "core/base/enums.h"
#include "model/records/land.h"
#include "persistence/legacy/persist_utils.h"

namespace app {

using model::TLoadProjectStatus;
using persistence::legacy::TJsonObjectProxy;
using persistence::legacy::TJsonPersist;
using persistence::legacy::TPersistUtils;

namespace {

// The project and its mirror are copied by one walk over their field pairs, in both ways:
// ToMirror reads the model and fills the mirror, FromMirror reads the mirror into the model.
// The walk takes the order the model needs when it is filled (the anchor group last); the
// mirror is filled in the same order, which changes nothing of what it stores.
enum class TWay { ToMirror, FromMirror };

// A plain field: the model's reader and writer (member functions or calls of their own) and
// the mirror's field.
template <TWay W, class M, class Get, class Set, class V>
void Field(M& aModel, Get aGet, Set aSet, V& aMirror) {
  if constexpr (W == TWay::ToMirror)
    aMirror = std::invoke(aGet, aModel);
  else
    std::invoke(aSet, aModel, aMirror);
}

// A value object: value and unit, silently (a copy is no edit).
template <TWay W, class M, class V>
void Value(M& aModel, V& aMirror) {
  const auto copy = [](auto& aTarget, const auto& aSource) {
    aTarget.SetValueAndUnit(aSource.StoredValue(), aSource.InternalUnit(), true);
  };
  if constexpr (W == TWay::ToMirror)
    copy(aMirror, aModel);
  else
    copy(aModel, aMirror);
}

// The field pairs of a part, each named once by the model's reader: m is the model's part, s
// the mirror's, M the model's class. The writer is Set<name> and the mirror's field F<name>;
// _AS names a mirror field of another name. VALUE is a value object.
#define APP_FIELD(Name) Field<W>(m, &M::Name, &M::Set##Name, s.F##Name);
#define APP_VALUE(Name) Value<W>(m.Name(), s.F##Name);
#define APP_VALUE_AS(Name, Mirror) Value<W>(m.Name(), s.Mirror);

// The party's kind is fixed by the model: it is written, never read back.
template <TWay W>
void WalkInfo(auto& m, auto& s) {
  using M = TCustomInfo;
  if constexpr (W == TWay::ToMirror) s.FInfoTyp = m.InfoTyp();
  APP_FIELD(Name) APP_FIELD(Contact) APP_FIELD(Address) APP_FIELD(Phone) APP_FIELD(Fax) APP_FIELD(EMail)
}

template <TWay W>
void WalkProjectInfo(auto& m, auto& s) {
  using M = TProjectInfo;
  APP_FIELD(Name) APP_FIELD(Nummer) APP_FIELD(Deadline) APP_FIELD(Comment)
  WalkInfo<W>(m.Firma(), *s.FContractor);
  WalkInfo<W>(m.Bauherr(), *s.FSubcontractor);
  WalkInfo<W>(m.Planer(), *s.FEngeneer);
}

template <TWay W>
void WalkMaterial(auto& m, auto& s) {
  using M = TMaterial;
  APP_FIELD(ACI_CompressiveStrength) APP_FIELD(EC_CompressiveStrength) APP_FIELD(IsCracked)
  APP_FIELD(IsReinforcementTension) APP_FIELD(IsReinforcementShear) APP_FIELD(IsReinforcementShearStirrups)
  APP_FIELD(IsReinforcementSplitting)
  // The mirror keeps the stored key's spelling.
  APP_VALUE(MaxShortTermTemperature) APP_VALUE_AS(MaxLongTermTemperature, FMaxLongTermTermparature)
  APP_FIELD(ACI_Inspection) APP_FIELD(ACI_ConcreteCondition) APP_FIELD(InstallDirection)
  APP_FIELD(ConcreteReinforcement) APP_FIELD(EdgeReinforcement) APP_FIELD(DoNotEvaluateConcreteTension)
  APP_FIELD(DoNotEvaluateConcreteShear)
}

template <TWay W>
void WalkConcrete(auto& m, auto& s) {
  using M = TConcrete;
  APP_VALUE(Thickness) APP_VALUE(EdgeDistanceLeft) APP_VALUE(EdgeDistanceRight) APP_VALUE(EdgeDistanceBottom)
  APP_VALUE(EdgeDistanceTop)
  APP_FIELD(EdgeLeft) APP_FIELD(EdgeRight) APP_FIELD(EdgeBottom) APP_FIELD(EdgeTop)
}

template <TWay W>
void WalkPlate(auto& m, auto& s) {
  using M = TAnchorPlate;
  APP_FIELD(Shape) APP_VALUE(Width) APP_VALUE(Length) APP_VALUE(Thickness) APP_FIELD(Visible) APP_FIELD(StandOffType)
  APP_VALUE(StandOffDistance) APP_FIELD(StandOffRestraint)
}

template <TWay W>
void WalkProfile(auto& m, auto& s) {
  APP_VALUE(PositionY) APP_VALUE(PositionZ)
}

template <TWay W>
void WalkLoads(auto& m, auto& s) {
  using M = TLoads;
  APP_FIELD(ACI_LoadFactor) APP_FIELD(BuiltUpGroutPads) APP_FIELD(SustainedLoad) APP_FIELD(ThroughHoleOk)
  APP_VALUE_AS(N_u, FNu) APP_VALUE_AS(V_uy, FVuy) APP_VALUE_AS(V_uz, FVuz)
  APP_VALUE_AS(M_ux, FMux) APP_VALUE_AS(M_uy, FMuy) APP_VALUE_AS(M_uz, FMuz)
}

template <TWay W>
void WalkSeismic(auto& m, auto& s) {
  using M = TSeismic;
  APP_FIELD(CategoryACI) APP_FIELD(IsSeismicEU) APP_FIELD(PerformanceCategoryEU) APP_FIELD(LoadLessThan20PercentEU)
  APP_FIELD(DesignOptionsEU) APP_FIELD(SourceOfDLSValuesEU) APP_VALUE(DLSTensionEU) APP_VALUE(DLSShearEU)
}

template <TWay W>
void WalkFilter(auto& m, auto& s) {
  using M = TFilter;
  APP_FIELD(IsMechanical) APP_FIELD(IsAdhesive) APP_FIELD(IsRebar) APP_FIELD(IsThreadedRod) APP_FIELD(DiameterType)
}

template <TWay W>
void WalkAnchor(auto& m, auto& s) {
  using M = TAnchorPositionItem;
  APP_FIELD(ID) APP_FIELD(Langloch) APP_VALUE_AS(Y, FPositionY) APP_VALUE_AS(Z, FPositionZ)
}

// Arrangement and rotation regenerate the standard layout; the stored spacings, reference
// point and anchors then replace what it made.
template <TWay W>
void WalkGroup(auto& m, auto& s) {
  using M = TAnchorGroup;
  APP_FIELD(Arrangement) APP_FIELD(RotationAngle)
  APP_VALUE_AS(Achsabstand_Sy1, FSy1) APP_VALUE_AS(Achsabstand_Sy2, FSy2)
  APP_VALUE_AS(Achsabstand_Sz1, FSz1) APP_VALUE_AS(Achsabstand_Sz2, FSz2)
  if constexpr (W == TWay::ToMirror) {
    APP_VALUE(PositionY) APP_VALUE(PositionZ)
    s.FPositions.Clear();
    for (const auto& item : m.Positions())
      WalkAnchor<W>(*item, *s.FPositions.Add(std::make_unique<TAnchorPositionItem_IOV1>()));
  } else {
    m.SetStoredPosition(s.FPositionY.StoredValue(), s.FPositionZ.StoredValue(), s.FPositionY.InternalUnit(),
                        s.FPositionZ.InternalUnit());
    m.Positions().Clear();
    for (const auto& item : s.FPositions)
      WalkAnchor<W>(*m.Positions().Add(std::make_unique<TAnchorPositionItem>()), *item);
  }
}

// The anchor's ID becomes the product database's unique one; the country travels as its ISO
// number; the diameter type follows the unit system until the filter's own is read.
template <TWay W>
void WalkPosition(auto& m, auto& s) {
  using M = TAnchorPosition;
  Field<W>(
      m, &M::AnchorID,
      [](M& aPosition, std::int32_t aID) {
        const IAnchorModelHost* host = GetAnchorModelHost();
        aPosition.SetAnchorID(host ? host->ConvertAnchorIdToUniqueAnchorId(aID) : aID);
      },
      s.FAnchorID);
  APP_FIELD(DesignMethod) APP_FIELD(DesignMethodACI318)
  Field<W>(
      m, [](const M& aPosition) { return aPosition.Country() ? aPosition.Country()->ISONumber() : 0; }, &M::SetCountry,
      s.FCountryID);
  Field<W>(
      m, &M::GetUnitSystem, [](M& aPosition, model::TUnitSystem aValue) { aPosition.SetUnitSystem(aValue, true); },
      s.FUnitSystem);
  WalkMaterial<W>(m.Material(), *s.FMaterial);
  WalkConcrete<W>(m.Geometry().Concrete(), *s.FConcrete);
  WalkPlate<W>(m.Geometry().AnchorPlate(), *s.FAnchorPlate);
  WalkProfile<W>(m.Profile(), *s.FProfile);
  WalkLoads<W>(m.Loads(), *s.FLoads);
  WalkSeismic<W>(m.Seismic(), *s.FSeismic);
  WalkFilter<W>(m.Filter(), *s.FFilter);
  WalkGroup<W>(m.Geometry().AnchorGroup(), *s.FAnchorGroup);
}

#undef APP_FIELD
#undef APP_VALUE
#undef APP_VALUE_AS

// A country number the product database does not know opens as another country (the registered
// one, else the first): the load says which, so that the user does not design for the wrong
// country's products unawares. 0 is what the program writes for a case without a country.
void AddCountryWarnings(const TSaveParameter1& aMirror, const TAnchorProject& aProject,
                        std::vector<std::string>& aWarnings) {
  const IAnchorModelHost* host = GetAnchorModelHost();
  const model::TLandList* laender = host ? host->GetLaender() : nullptr;
  if (!laender) return;
  std::size_t i = 0;
  for (const auto& stored : aMirror.FPositions) {
    const std::int32_t number = stored->FCountryID;
    const TAnchorPosition* position = i < aProject.Positions().Count() ? aProject.Positions()[i] : nullptr;
    if (number != 0 && !laender->GetByISONumber(number)) {
      const model::TLand* used = position ? position->Country() : nullptr;
      aWarnings.push_back("\"FCountryID\": the value " + std::to_string(number) +
                          " names no country of the product database; " +
                          (used ? used->NameTranslated() + " (" + std::to_string(used->ISONumber()) + ") is used"
                                : std::string("no country is used")) +
                          "\r\nCurrent path: SaveParameter_V1.TSaveParameter1: FPositions[" + std::to_string(i) +
                          "].FCountryID");
    }
    ++i;
  }
}

}  // namespace

void TAnchorFileIOUtils::RegisterEnumerationAliases() {
  static std::once_flag once;
  std::call_once(once, [] {
    using model::TMemberStrengthClassType;
    const persistence::TRttiType* type = persistence::TypeOf<TMemberStrengthClassType>();
    const auto last = static_cast<int>(TMemberStrengthClassType::LC80_88);
    for (int ordinal = 0; ordinal <= last; ++ordinal) {
      const std::string current{core::EnumName(static_cast<TMemberStrengthClassType>(ordinal))};
      // "msc_Custom" was "bfktCustom"; the others carried the prefix before their name.
      const std::string old = ordinal == 0 ? "bfktCustom" : "bfkt" + current;
      if (!persistence::SameText(old, current))
        TJsonPersist::Register_Global_EnumerationMapping(TJsonPersist::TEnumerationInfo::Create(type, old, -1), current);
    }
  });
}

TLoadProjectStatus TAnchorFileIOUtils::Load(const TReadDocument& aRead, const std::string& aSource) {
  RegisterEnumerationAliases();
  FLoadError.clear();
  FLoadWarnings.clear();
  TJsonPersist persist;
  TJsonObjectProxy* proxy = nullptr;
  std::string error;
  if (!aRead(&persist, proxy, &error)) return Refused(TLoadProjectStatus::lpError_InvalidFile, std::move(error));
  TSaveParameter1 mirror;
  std::vector<std::string> warnings;
  const TLoadProjectStatus status = mirror.LoadFromJSON(proxy, &FLoadError, &warnings);
  if (status != TLoadProjectStatus::lpSuccess) {
    // As the reader's own refusals read: the file, then why (a place ends the line itself).
    if (!aSource.empty())
      FLoadError = "Cannot read " + aSource + ": " + FLoadError +
                   (FLoadError.find("\r\n") == std::string::npos ? "." : "");
    return status;
  }
  CopyFromSaveParameter(mirror);
  AddCountryWarnings(mirror, *FProject, warnings);
  FLoadWarnings = std::move(warnings);
  return status;
}

TLoadProjectStatus TAnchorFileIOUtils::Refused(TLoadProjectStatus aStatus, std::string aReason) {
  FLoadError = std::move(aReason);
  return aStatus;
}

TLoadProjectStatus TAnchorFileIOUtils::LoadFromFile(const std::filesystem::path& aFileName) {
  return Load(
      [&](TJsonPersist* aPersist, TJsonObjectProxy*& aProxy, std::string* aError) {
        return TPersistUtils::Json_LoadFromFile(aFileName, aPersist, aProxy, aError);
      },
      "the file \"" + aFileName.string() + "\"");
}

TLoadProjectStatus TAnchorFileIOUtils::LoadFromStream(persistence::TStream* aStream) {
  return Load(
      [&](TJsonPersist* aPersist, TJsonObjectProxy*& aProxy, std::string* aError) {
        return TPersistUtils::Json_LoadFromStream(aStream, aPersist, aProxy, aError);
      },
      {});
}

void TAnchorFileIOUtils::SaveToFile(const std::filesystem::path& aFileName) {
  TSaveParameter1 mirror;
  CopyToSaveParameter(mirror);
  TPersistUtils::Object_SaveToFile(persistence::InstanceOf(mirror), aFileName, persistence::legacy::cPersistOptionsNested,
                                   persistence::legacy::cSaveOptionsCompressed);
}

void TAnchorFileIOUtils::CopyToSaveParameter(TSaveParameter1& aTarget) const {
  WalkProjectInfo<TWay::ToMirror>(std::as_const(FProject->ProjectInfo()), *aTarget.FProjectInfo);
  aTarget.FPositions.Clear();
  for (const auto& position : FProject->Positions())
    WalkPosition<TWay::ToMirror>(std::as_const(*position), *aTarget.FPositions.Add(std::make_unique<TDuebelPosition_IOV1>()));
  aTarget.FCurrentPositionID = static_cast<std::int32_t>(FProject->Positions().IndexOf(FProject->CurrentPosition()));
}

void TAnchorFileIOUtils::CopyFromSaveParameter(const TSaveParameter1& aSource) {
  // Everything is built beside the project and then swapped in.
  TProjectInfo info;
  WalkProjectInfo<TWay::FromMirror>(info, *aSource.FProjectInfo);
  TAnchorPositionList positions;
  for (const auto& stored : aSource.FPositions) WalkPosition<TWay::FromMirror>(*positions.AddPosition(), *stored);

  FProject->ProjectInfo().Assign(info);
  FProject->Positions().FItems.swap(positions.FItems);
  const std::int32_t current = aSource.FCurrentPositionID;
  const auto count = static_cast<std::int32_t>(FProject->Positions().Count());
  // Out of range: the first design case is the current one.
  FProject->SetCurrentPosition(count == 0 ? nullptr : FProject->Positions()[current >= 0 && current < count ? current : 0]);
  // The display units follow the case being edited.
  if (TAnchorPosition* position = FProject->CurrentPosition()) position->SetUnitSystem(position->GetUnitSystem(), false);
}

}  // namespace app
