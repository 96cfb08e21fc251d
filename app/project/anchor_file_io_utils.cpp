#include "app/project/anchor_file_io_utils.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "app/project/anchor_model_host.h"
#include "app/project/anchor_project.h"
#include "core/base/enums.h"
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

// The party's kind is fixed by the model: it is written, never read back.
template <TWay W>
void WalkInfo(auto& aInfo, auto& aMirror) {
  if constexpr (W == TWay::ToMirror) aMirror.FInfoTyp = aInfo.InfoTyp();
  Field<W>(aInfo, &TCustomInfo::Name, &TCustomInfo::SetName, aMirror.FName);
  Field<W>(aInfo, &TCustomInfo::Contact, &TCustomInfo::SetContact, aMirror.FContact);
  Field<W>(aInfo, &TCustomInfo::Address, &TCustomInfo::SetAddress, aMirror.FAddress);
  Field<W>(aInfo, &TCustomInfo::Phone, &TCustomInfo::SetPhone, aMirror.FPhone);
  Field<W>(aInfo, &TCustomInfo::Fax, &TCustomInfo::SetFax, aMirror.FFax);
  Field<W>(aInfo, &TCustomInfo::EMail, &TCustomInfo::SetEMail, aMirror.FEMail);
}

template <TWay W>
void WalkProjectInfo(auto& aInfo, auto& aMirror) {
  Field<W>(aInfo, &TProjectInfo::Name, &TProjectInfo::SetName, aMirror.FName);
  Field<W>(aInfo, &TProjectInfo::Nummer, &TProjectInfo::SetNummer, aMirror.FNummer);
  Field<W>(aInfo, &TProjectInfo::Deadline, &TProjectInfo::SetDeadline, aMirror.FDeadline);
  Field<W>(aInfo, &TProjectInfo::Comment, &TProjectInfo::SetComment, aMirror.FComment);
  WalkInfo<W>(aInfo.Firma(), *aMirror.FContractor);
  WalkInfo<W>(aInfo.Bauherr(), *aMirror.FSubcontractor);
  WalkInfo<W>(aInfo.Planer(), *aMirror.FEngeneer);
}

template <TWay W>
void WalkMaterial(auto& m, auto& s) {
  using M = TMaterial;
  Field<W>(m, &M::ACI_CompressiveStrength, &M::SetACI_CompressiveStrength, s.FACI_CompressiveStrength);
  Field<W>(m, &M::EC_CompressiveStrength, &M::SetEC_CompressiveStrength, s.FEC_CompressiveStrength);
  Field<W>(m, &M::IsCracked, &M::SetIsCracked, s.FIsCracked);
  Field<W>(m, &M::IsReinforcementTension, &M::SetIsReinforcementTension, s.FIsReinforcementTension);
  Field<W>(m, &M::IsReinforcementShear, &M::SetIsReinforcementShear, s.FIsReinforcementShear);
  Field<W>(m, &M::IsReinforcementShearStirrups, &M::SetIsReinforcementShearStirrups, s.FIsReinforcementShearStirrups);
  Field<W>(m, &M::IsReinforcementSplitting, &M::SetIsReinforcementSplitting, s.FIsReinforcementSplitting);
  Value<W>(m.MaxShortTermTemperature(), s.FMaxShortTermTemperature);
  Value<W>(m.MaxLongTermTemperature(), s.FMaxLongTermTermparature);
  Field<W>(m, &M::ACI_Inspection, &M::SetACI_Inspection, s.FACI_Inspection);
  Field<W>(m, &M::ACI_ConcreteCondition, &M::SetACI_ConcreteCondition, s.FACI_ConcreteCondition);
  Field<W>(m, &M::InstallDirection, &M::SetInstallDirection, s.FInstallDirection);
  Field<W>(m, &M::ConcreteReinforcement, &M::SetConcreteReinforcement, s.FConcreteReinforcement);
  Field<W>(m, &M::EdgeReinforcement, &M::SetEdgeReinforcement, s.FEdgeReinforcement);
  Field<W>(m, &M::DoNotEvaluateConcreteTension, &M::SetDoNotEvaluateConcreteTension, s.FDoNotEvaluateConcreteTension);
  Field<W>(m, &M::DoNotEvaluateConcreteShear, &M::SetDoNotEvaluateConcreteShear, s.FDoNotEvaluateConcreteShear);
}

template <TWay W>
void WalkConcrete(auto& c, auto& s) {
  Value<W>(c.Thickness(), s.FThickness);
  Value<W>(c.EdgeDistanceLeft(), s.FEdgeDistanceLeft);
  Value<W>(c.EdgeDistanceRight(), s.FEdgeDistanceRight);
  Value<W>(c.EdgeDistanceBottom(), s.FEdgeDistanceBottom);
  Value<W>(c.EdgeDistanceTop(), s.FEdgeDistanceTop);
  Field<W>(c, &TConcrete::EdgeLeft, &TConcrete::SetEdgeLeft, s.FEdgeLeft);
  Field<W>(c, &TConcrete::EdgeRight, &TConcrete::SetEdgeRight, s.FEdgeRight);
  Field<W>(c, &TConcrete::EdgeBottom, &TConcrete::SetEdgeBottom, s.FEdgeBottom);
  Field<W>(c, &TConcrete::EdgeTop, &TConcrete::SetEdgeTop, s.FEdgeTop);
}

template <TWay W>
void WalkPlate(auto& p, auto& s) {
  using P = TAnchorPlate;
  Field<W>(p, &P::Shape, &P::SetShape, s.FShape);
  Value<W>(p.Width(), s.FWidth);
  Value<W>(p.Length(), s.FLength);
  Value<W>(p.Thickness(), s.FThickness);
  Field<W>(p, &P::Visible, &P::SetVisible, s.FVisible);
  Field<W>(p, &P::StandOffType, &P::SetStandOffType, s.FStandOffType);
  Value<W>(p.StandOffDistance(), s.FStandOffDistance);
  Field<W>(p, &P::StandOffRestraint, &P::SetStandOffRestraint, s.FStandOffRestraint);
}

template <TWay W>
void WalkLoads(auto& l, auto& s) {
  Field<W>(l, &TLoads::ACI_LoadFactor, &TLoads::SetACI_LoadFactor, s.FACI_LoadFactor);
  Field<W>(l, &TLoads::BuiltUpGroutPads, &TLoads::SetBuiltUpGroutPads, s.FBuiltUpGroutPads);
  Field<W>(l, &TLoads::SustainedLoad, &TLoads::SetSustainedLoad, s.FSustainedLoad);
  Field<W>(l, &TLoads::ThroughHoleOk, &TLoads::SetThroughHoleOk, s.FThroughHoleOk);
  Value<W>(l.N_u(), s.FNu);
  Value<W>(l.V_uy(), s.FVuy);
  Value<W>(l.V_uz(), s.FVuz);
  Value<W>(l.M_ux(), s.FMux);
  Value<W>(l.M_uy(), s.FMuy);
  Value<W>(l.M_uz(), s.FMuz);
}

template <TWay W>
void WalkSeismic(auto& e, auto& s) {
  using E = TSeismic;
  Field<W>(e, &E::CategoryACI, &E::SetCategoryACI, s.FCategoryACI);
  Field<W>(e, &E::IsSeismicEU, &E::SetIsSeismicEU, s.FIsSeismicEU);
  Field<W>(e, &E::PerformanceCategoryEU, &E::SetPerformanceCategoryEU, s.FPerformanceCategoryEU);
  Field<W>(e, &E::LoadLessThan20PercentEU, &E::SetLoadLessThan20PercentEU, s.FLoadLessThan20PercentEU);
  Field<W>(e, &E::DesignOptionsEU, &E::SetDesignOptionsEU, s.FDesignOptionsEU);
  Field<W>(e, &E::SourceOfDLSValuesEU, &E::SetSourceOfDLSValuesEU, s.FSourceOfDLSValuesEU);
  Value<W>(e.DLSTensionEU(), s.FDLSTensionEU);
  Value<W>(e.DLSShearEU(), s.FDLSShearEU);
}

template <TWay W>
void WalkFilter(auto& f, auto& s) {
  Field<W>(f, &TFilter::IsMechanical, &TFilter::SetIsMechanical, s.FIsMechanical);
  Field<W>(f, &TFilter::IsAdhesive, &TFilter::SetIsAdhesive, s.FIsAdhesive);
  Field<W>(f, &TFilter::IsRebar, &TFilter::SetIsRebar, s.FIsRebar);
  Field<W>(f, &TFilter::IsThreadedRod, &TFilter::SetIsThreadedRod, s.FIsThreadedRod);
  Field<W>(f, &TFilter::DiameterType, &TFilter::SetDiameterType, s.FDiameterType);
}

template <TWay W>
void WalkAnchor(auto& a, auto& s) {
  Field<W>(a, &TAnchorPositionItem::ID, &TAnchorPositionItem::SetID, s.FID);
  Field<W>(a, &TAnchorPositionItem::Langloch, &TAnchorPositionItem::SetLangloch, s.FLangloch);
  Value<W>(a.Y(), s.FPositionY);
  Value<W>(a.Z(), s.FPositionZ);
}

// Arrangement and rotation regenerate the standard layout; the stored spacings, reference
// point and anchors then replace what it made.
template <TWay W>
void WalkGroup(auto& g, auto& s) {
  Field<W>(g, &TAnchorGroup::Arrangement, &TAnchorGroup::SetArrangement, s.FArrangement);
  Field<W>(g, &TAnchorGroup::RotationAngle, &TAnchorGroup::SetRotationAngle, s.FRotationAngle);
  Value<W>(g.Achsabstand_Sy1(), s.FSy1);
  Value<W>(g.Achsabstand_Sy2(), s.FSy2);
  Value<W>(g.Achsabstand_Sz1(), s.FSz1);
  Value<W>(g.Achsabstand_Sz2(), s.FSz2);
  if constexpr (W == TWay::ToMirror) {
    Value<W>(g.PositionY(), s.FPositionY);
    Value<W>(g.PositionZ(), s.FPositionZ);
    s.FPositions.Clear();
    for (const auto& item : g.Positions())
      WalkAnchor<W>(*item, *s.FPositions.Add(std::make_unique<TAnchorPositionItem_IOV1>()));
  } else {
    g.SetStoredPosition(s.FPositionY.StoredValue(), s.FPositionZ.StoredValue(), s.FPositionY.InternalUnit(),
                        s.FPositionZ.InternalUnit());
    g.Positions().Clear();
    for (const auto& item : s.FPositions)
      WalkAnchor<W>(*g.Positions().Add(std::make_unique<TAnchorPositionItem>()), *item);
  }
}

template <TWay W>
void WalkPosition(auto& p, auto& s) {
  Field<W>(
      p, &TAnchorPosition::AnchorID,
      [](TAnchorPosition& aPosition, std::int32_t aID) {
        const IAnchorModelHost* host = GetAnchorModelHost();
        aPosition.SetAnchorID(host ? host->ConvertAnchorIdToUniqueAnchorId(aID) : aID);
      },
      s.FAnchorID);
  Field<W>(p, &TAnchorPosition::DesignMethod, &TAnchorPosition::SetDesignMethod, s.FDesignMethod);
  Field<W>(p, &TAnchorPosition::DesignMethodACI318, &TAnchorPosition::SetDesignMethodACI318, s.FDesignMethodACI318);
  Field<W>(
      p, [](const TAnchorPosition& aPosition) { return aPosition.Country() ? aPosition.Country()->ISONumber() : 0; },
      &TAnchorPosition::SetCountry, s.FCountryID);
  Field<W>(
      p, &TAnchorPosition::GetUnitSystem,
      [](TAnchorPosition& aPosition, model::TUnitSystem aValue) { aPosition.SetUnitSystem(aValue, true); },
      s.FUnitSystem);
  WalkMaterial<W>(p.Material(), *s.FMaterial);
  WalkConcrete<W>(p.Geometry().Concrete(), *s.FConcrete);
  WalkPlate<W>(p.Geometry().AnchorPlate(), *s.FAnchorPlate);
  Value<W>(p.Profile().PositionY(), s.FProfile->FPositionY);
  Value<W>(p.Profile().PositionZ(), s.FProfile->FPositionZ);
  WalkLoads<W>(p.Loads(), *s.FLoads);
  WalkSeismic<W>(p.Seismic(), *s.FSeismic);
  WalkFilter<W>(p.Filter(), *s.FFilter);
  WalkGroup<W>(p.Geometry().AnchorGroup(), *s.FAnchorGroup);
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

TLoadProjectStatus TAnchorFileIOUtils::Load(TJsonObjectProxy* aProxy) {
  TSaveParameter1 mirror;
  std::vector<std::string> warnings;
  const TLoadProjectStatus status = mirror.LoadFromJSON(aProxy, &FLoadError, &warnings);
  if (status != TLoadProjectStatus::lpSuccess) return status;
  CopyFromSaveParameter(mirror);
  FLoadWarnings = std::move(warnings);
  return status;
}

TLoadProjectStatus TAnchorFileIOUtils::Refused(TLoadProjectStatus aStatus, std::string aReason) {
  FLoadError = std::move(aReason);
  return aStatus;
}

TLoadProjectStatus TAnchorFileIOUtils::LoadFromFile(const std::filesystem::path& aFileName) {
  RegisterEnumerationAliases();
  FLoadError.clear();
  FLoadWarnings.clear();
  TJsonPersist persist;
  TJsonObjectProxy* proxy = nullptr;
  std::string error;
  if (!TPersistUtils::Json_LoadFromFile(aFileName, &persist, proxy, &error))
    return Refused(TLoadProjectStatus::lpError_InvalidFile, std::move(error));
  return Load(proxy);
}

TLoadProjectStatus TAnchorFileIOUtils::LoadFromStream(persistence::TStream* aStream) {
  RegisterEnumerationAliases();
  FLoadError.clear();
  FLoadWarnings.clear();
  TJsonPersist persist;
  TJsonObjectProxy* proxy = nullptr;
  std::string error;
  if (!TPersistUtils::Json_LoadFromStream(aStream, &persist, proxy, &error))
    return Refused(TLoadProjectStatus::lpError_InvalidFile, std::move(error));
  return Load(proxy);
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
