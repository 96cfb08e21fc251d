#include "app/project/anchor_file_io_utils.h"

#include <mutex>
#include <string>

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

// Value objects are copied as value and unit, silently: a copy is no edit.
template <class D, class S>
void CopyValue(D& aTarget, const S& aSource) {
  aTarget.SetValueAndUnit(aSource.StoredValue(), aSource.InternalUnit(), true);
}

void CopyInfoTo(const TCustomInfo& aSource, TCustomInfo_IOV1& aTarget) {
  aTarget.FInfoTyp = aSource.InfoTyp();
  aTarget.FName = aSource.Name();
  aTarget.FContact = aSource.Contact();
  aTarget.FAddress = aSource.Address();
  aTarget.FPhone = aSource.Phone();
  aTarget.FFax = aSource.Fax();
  aTarget.FEMail = aSource.EMail();
}

// The party's kind is fixed by the model.
void CopyInfoFrom(const TCustomInfo_IOV1& aSource, TCustomInfo& aTarget) {
  aTarget.SetName(aSource.FName);
  aTarget.SetContact(aSource.FContact);
  aTarget.SetAddress(aSource.FAddress);
  aTarget.SetPhone(aSource.FPhone);
  aTarget.SetFax(aSource.FFax);
  aTarget.SetEMail(aSource.FEMail);
}

void CopyPositionTo(const TAnchorPosition& aSource, TDuebelPosition_IOV1& aTarget) {
  aTarget.FAnchorID = aSource.AnchorID();
  aTarget.FDesignMethod = aSource.DesignMethod();
  aTarget.FDesignMethodACI318 = aSource.DesignMethodACI318();
  aTarget.FCountryID = aSource.Country() ? aSource.Country()->ISONumber() : 0;
  aTarget.FUnitSystem = aSource.GetUnitSystem();

  const TMaterial& m = aSource.Material();
  TMaterial_IOV1& tm = *aTarget.FMaterial;
  tm.FACI_CompressiveStrength = m.ACI_CompressiveStrength();
  tm.FEC_CompressiveStrength = m.EC_CompressiveStrength();
  tm.FIsCracked = m.IsCracked();
  tm.FIsReinforcementTension = m.IsReinforcementTension();
  tm.FIsReinforcementShear = m.IsReinforcementShear();
  tm.FIsReinforcementShearStirrups = m.IsReinforcementShearStirrups();
  tm.FIsReinforcementSplitting = m.IsReinforcementSplitting();
  CopyValue(tm.FMaxShortTermTemperature, m.MaxShortTermTemperature());
  CopyValue(tm.FMaxLongTermTermparature, m.MaxLongTermTemperature());
  tm.FACI_Inspection = m.ACI_Inspection();
  tm.FACI_ConcreteCondition = m.ACI_ConcreteCondition();
  tm.FInstallDirection = m.InstallDirection();
  tm.FConcreteReinforcement = m.ConcreteReinforcement();
  tm.FEdgeReinforcement = m.EdgeReinforcement();
  tm.FDoNotEvaluateConcreteTension = m.DoNotEvaluateConcreteTension();
  tm.FDoNotEvaluateConcreteShear = m.DoNotEvaluateConcreteShear();

  const TConcrete& c = aSource.Geometry().Concrete();
  TConcrete_IOV1& tc = *aTarget.FConcrete;
  CopyValue(tc.FThickness, c.Thickness());
  CopyValue(tc.FEdgeDistanceLeft, c.EdgeDistanceLeft());
  CopyValue(tc.FEdgeDistanceRight, c.EdgeDistanceRight());
  CopyValue(tc.FEdgeDistanceBottom, c.EdgeDistanceBottom());
  CopyValue(tc.FEdgeDistanceTop, c.EdgeDistanceTop());
  tc.FEdgeLeft = c.EdgeLeft();
  tc.FEdgeRight = c.EdgeRight();
  tc.FEdgeBottom = c.EdgeBottom();
  tc.FEdgeTop = c.EdgeTop();

  const TAnchorGroup& g = aSource.Geometry().AnchorGroup();
  TAnchorGroup_IOV1& tg = *aTarget.FAnchorGroup;
  tg.FArrangement = g.Arrangement();
  tg.FPositions.Clear();
  for (const auto& item : g.Positions()) {
    TAnchorPositionItem_IOV1& ti = *tg.FPositions.Add(std::make_unique<TAnchorPositionItem_IOV1>());
    ti.FID = item->ID();
    ti.FLangloch = item->Langloch();
    CopyValue(ti.FPositionY, item->Y());
    CopyValue(ti.FPositionZ, item->Z());
  }
  CopyValue(tg.FPositionY, g.PositionY());
  CopyValue(tg.FPositionZ, g.PositionZ());
  tg.FRotationAngle = g.RotationAngle();
  CopyValue(tg.FSy1, g.Achsabstand_Sy1());
  CopyValue(tg.FSy2, g.Achsabstand_Sy2());
  CopyValue(tg.FSz1, g.Achsabstand_Sz1());
  CopyValue(tg.FSz2, g.Achsabstand_Sz2());

  const TAnchorPlate& p = aSource.Geometry().AnchorPlate();
  TAnchorPlate_IOV1& tp = *aTarget.FAnchorPlate;
  tp.FShape = p.Shape();
  CopyValue(tp.FWidth, p.Width());
  CopyValue(tp.FLength, p.Length());
  CopyValue(tp.FThickness, p.Thickness());
  tp.FVisible = p.Visible();
  tp.FStandOffType = p.StandOffType();
  CopyValue(tp.FStandOffDistance, p.StandOffDistance());
  tp.FStandOffRestraint = p.StandOffRestraint();

  CopyValue(aTarget.FProfile->FPositionY, aSource.Profile().PositionY());
  CopyValue(aTarget.FProfile->FPositionZ, aSource.Profile().PositionZ());

  const TLoads& l = aSource.Loads();
  TLoads_IOV1& tl = *aTarget.FLoads;
  tl.FACI_LoadFactor = l.ACI_LoadFactor();
  tl.FBuiltUpGroutPads = l.BuiltUpGroutPads();
  tl.FSustainedLoad = l.SustainedLoad();
  tl.FThroughHoleOk = l.ThroughHoleOk();
  CopyValue(tl.FNu, l.N_u());
  CopyValue(tl.FVuy, l.V_uy());
  CopyValue(tl.FVuz, l.V_uz());
  CopyValue(tl.FMux, l.M_ux());
  CopyValue(tl.FMuy, l.M_uy());
  CopyValue(tl.FMuz, l.M_uz());

  const TSeismic& s = aSource.Seismic();
  TSeismic_IOV1& ts = *aTarget.FSeismic;
  ts.FCategoryACI = s.CategoryACI();
  ts.FIsSeismicEU = s.IsSeismicEU();
  ts.FPerformanceCategoryEU = s.PerformanceCategoryEU();
  ts.FLoadLessThan20PercentEU = s.LoadLessThan20PercentEU();
  ts.FDesignOptionsEU = s.DesignOptionsEU();
  ts.FSourceOfDLSValuesEU = s.SourceOfDLSValuesEU();
  CopyValue(ts.FDLSTensionEU, s.DLSTensionEU());
  CopyValue(ts.FDLSShearEU, s.DLSShearEU());

  const TFilter& f = aSource.Filter();
  TFilter_IOV1& tf = *aTarget.FFilter;
  tf.FIsMechanical = f.IsMechanical();
  tf.FIsAdhesive = f.IsAdhesive();
  tf.FIsRebar = f.IsRebar();
  tf.FIsThreadedRod = f.IsThreadedRod();
  tf.FDiameterType = f.DiameterType();
}

void CopyPositionFrom(const TDuebelPosition_IOV1& aSource, TAnchorPosition& aTarget) {
  const IAnchorModelHost* host = GetAnchorModelHost();
  aTarget.SetAnchorID(host ? host->ConvertAnchorIdToUniqueAnchorId(aSource.FAnchorID) : aSource.FAnchorID);
  aTarget.SetDesignMethod(aSource.FDesignMethod);
  aTarget.SetDesignMethodACI318(aSource.FDesignMethodACI318);
  aTarget.SetCountry(aSource.FCountryID);
  aTarget.SetUnitSystem(aSource.FUnitSystem, true);

  const TMaterial_IOV1& sm = *aSource.FMaterial;
  TMaterial& m = aTarget.Material();
  m.SetACI_CompressiveStrength(sm.FACI_CompressiveStrength);
  m.SetEC_CompressiveStrength(sm.FEC_CompressiveStrength);
  m.SetIsCracked(sm.FIsCracked);
  m.SetIsReinforcementTension(sm.FIsReinforcementTension);
  m.SetIsReinforcementShear(sm.FIsReinforcementShear);
  m.SetIsReinforcementShearStirrups(sm.FIsReinforcementShearStirrups);
  m.SetIsReinforcementSplitting(sm.FIsReinforcementSplitting);
  CopyValue(m.MaxShortTermTemperature(), sm.FMaxShortTermTemperature);
  CopyValue(m.MaxLongTermTemperature(), sm.FMaxLongTermTermparature);
  m.SetACI_Inspection(sm.FACI_Inspection);
  m.SetACI_ConcreteCondition(sm.FACI_ConcreteCondition);
  m.SetInstallDirection(sm.FInstallDirection);
  m.SetConcreteReinforcement(sm.FConcreteReinforcement);
  m.SetEdgeReinforcement(sm.FEdgeReinforcement);
  m.SetDoNotEvaluateConcreteTension(sm.FDoNotEvaluateConcreteTension);
  m.SetDoNotEvaluateConcreteShear(sm.FDoNotEvaluateConcreteShear);

  const TConcrete_IOV1& sc = *aSource.FConcrete;
  TConcrete& c = aTarget.Geometry().Concrete();
  CopyValue(c.Thickness(), sc.FThickness);
  CopyValue(c.EdgeDistanceLeft(), sc.FEdgeDistanceLeft);
  CopyValue(c.EdgeDistanceRight(), sc.FEdgeDistanceRight);
  CopyValue(c.EdgeDistanceBottom(), sc.FEdgeDistanceBottom);
  CopyValue(c.EdgeDistanceTop(), sc.FEdgeDistanceTop);
  c.SetEdgeLeft(sc.FEdgeLeft);
  c.SetEdgeRight(sc.FEdgeRight);
  c.SetEdgeBottom(sc.FEdgeBottom);
  c.SetEdgeTop(sc.FEdgeTop);

  const TAnchorPlate_IOV1& sp = *aSource.FAnchorPlate;
  TAnchorPlate& p = aTarget.Geometry().AnchorPlate();
  p.SetShape(sp.FShape);
  CopyValue(p.Width(), sp.FWidth);
  CopyValue(p.Length(), sp.FLength);
  CopyValue(p.Thickness(), sp.FThickness);
  p.SetVisible(sp.FVisible);
  p.SetStandOffType(sp.FStandOffType);
  CopyValue(p.StandOffDistance(), sp.FStandOffDistance);
  p.SetStandOffRestraint(sp.FStandOffRestraint);

  CopyValue(aTarget.Profile().PositionY(), aSource.FProfile->FPositionY);
  CopyValue(aTarget.Profile().PositionZ(), aSource.FProfile->FPositionZ);

  const TLoads_IOV1& sl = *aSource.FLoads;
  TLoads& l = aTarget.Loads();
  l.SetACI_LoadFactor(sl.FACI_LoadFactor);
  l.SetBuiltUpGroutPads(sl.FBuiltUpGroutPads);
  l.SetSustainedLoad(sl.FSustainedLoad);
  l.SetThroughHoleOk(sl.FThroughHoleOk);
  CopyValue(l.N_u(), sl.FNu);
  CopyValue(l.V_uy(), sl.FVuy);
  CopyValue(l.V_uz(), sl.FVuz);
  CopyValue(l.M_ux(), sl.FMux);
  CopyValue(l.M_uy(), sl.FMuy);
  CopyValue(l.M_uz(), sl.FMuz);

  const TSeismic_IOV1& ss = *aSource.FSeismic;
  TSeismic& s = aTarget.Seismic();
  s.SetCategoryACI(ss.FCategoryACI);
  s.SetIsSeismicEU(ss.FIsSeismicEU);
  s.SetPerformanceCategoryEU(ss.FPerformanceCategoryEU);
  s.SetLoadLessThan20PercentEU(ss.FLoadLessThan20PercentEU);
  s.SetDesignOptionsEU(ss.FDesignOptionsEU);
  s.SetSourceOfDLSValuesEU(ss.FSourceOfDLSValuesEU);
  CopyValue(s.DLSTensionEU(), ss.FDLSTensionEU);
  CopyValue(s.DLSShearEU(), ss.FDLSShearEU);

  const TFilter_IOV1& sf = *aSource.FFilter;
  TFilter& f = aTarget.Filter();
  f.SetIsMechanical(sf.FIsMechanical);
  f.SetIsAdhesive(sf.FIsAdhesive);
  f.SetIsRebar(sf.FIsRebar);
  f.SetIsThreadedRod(sf.FIsThreadedRod);
  f.SetDiameterType(sf.FDiameterType);

  // Arrangement and rotation regenerate the standard layout; the stored spacings, reference
  // point and anchors then replace what it made.
  const TAnchorGroup_IOV1& sg = *aSource.FAnchorGroup;
  TAnchorGroup& g = aTarget.Geometry().AnchorGroup();
  g.SetArrangement(sg.FArrangement);
  g.SetRotationAngle(sg.FRotationAngle);
  CopyValue(g.Achsabstand_Sy1(), sg.FSy1);
  CopyValue(g.Achsabstand_Sy2(), sg.FSy2);
  CopyValue(g.Achsabstand_Sz1(), sg.FSz1);
  CopyValue(g.Achsabstand_Sz2(), sg.FSz2);
  g.SetStoredPosition(sg.FPositionY.StoredValue(), sg.FPositionZ.StoredValue(), sg.FPositionY.InternalUnit(),
                      sg.FPositionZ.InternalUnit());
  g.Positions().Clear();
  for (const auto& si : sg.FPositions) {
    TAnchorPositionItem& item = *g.Positions().Add(std::make_unique<TAnchorPositionItem>());
    item.SetID(si->FID);
    item.SetLangloch(si->FLangloch);
    CopyValue(item.Y(), si->FPositionY);
    CopyValue(item.Z(), si->FPositionZ);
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
  const TProjectInfo& info = FProject->ProjectInfo();
  TProjectInfo_IOV1& target = *aTarget.FProjectInfo;
  target.FName = info.Name();
  target.FNummer = info.Nummer();
  target.FDeadline = info.Deadline();
  target.FComment = info.Comment();
  CopyInfoTo(info.Firma(), *target.FContractor);
  CopyInfoTo(info.Bauherr(), *target.FSubcontractor);
  CopyInfoTo(info.Planer(), *target.FEngeneer);

  aTarget.FPositions.Clear();
  for (const auto& position : FProject->Positions())
    CopyPositionTo(*position, *aTarget.FPositions.Add(std::make_unique<TDuebelPosition_IOV1>()));
  aTarget.FCurrentPositionID = static_cast<std::int32_t>(FProject->Positions().IndexOf(FProject->CurrentPosition()));
}

void TAnchorFileIOUtils::CopyFromSaveParameter(const TSaveParameter1& aSource) {
  // Everything is built beside the project and then swapped in.
  TProjectInfo info;
  info.SetName(aSource.FProjectInfo->FName);
  info.SetNummer(aSource.FProjectInfo->FNummer);
  info.SetDeadline(aSource.FProjectInfo->FDeadline);
  info.SetComment(aSource.FProjectInfo->FComment);
  CopyInfoFrom(*aSource.FProjectInfo->FContractor, info.Firma());
  CopyInfoFrom(*aSource.FProjectInfo->FSubcontractor, info.Bauherr());
  CopyInfoFrom(*aSource.FProjectInfo->FEngeneer, info.Planer());

  TAnchorPositionList positions;
  for (const auto& stored : aSource.FPositions) CopyPositionFrom(*stored, *positions.AddPosition());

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
