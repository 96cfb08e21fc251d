// The input-value sections of the anchor report: material, geometry, loads with the seismic
// options. Each opens an empty container and leaves its heading and table at the top level.

#include "anchor/data/to_str.h"
#include "anchor/report/anchor_report.h"
#include "anchor/report/anchor_report_utils.h"
#include "app/language_resources.h"
#include "app/project/anchor_group.h"
#include "app/project/anchor_plate.h"
#include "app/project/anchor_position.h"
#include "app/project/concrete.h"
#include "app/project/geometry.h"
#include "app/project/load_predicates.h"
#include "app/project/loads.h"
#include "app/project/material.h"
#include "app/project/profile.h"
#include "app/project/seismic.h"
#include "calc/result.h"
#include "core/format/number_format.h"
#include "model/anchors/custom_duebel.h"

namespace anchor::report {

using R = TReportUtils;

namespace {

std::string Text(int aID) { return app::GetLanguageText(aID); }

// The first flag of AsString is false because the unit goes into a cell of its own in the rows
// that use this text.
std::string Shortest(const core::TLengthValue& aValue) { return aValue.AsString(false, true, false, 0); }

}  // namespace

// The container opened here is still open on return, so the calling section has to end with
// Pipe().CloseContainer(), as the three below do. The heading must come before the table, because
// the rows that follow go into the table added last.
void TCustomAnchorReport::OpenInputTable(int aHeading) {
  Pipe().OpenContainer("Common");
  Add_H1(Text(aHeading));
  Add_Eingabewerte();
}

// Lists the material values in printing order, with the design method choosing between ACI 318 and
// TR 029 rows. It reads the current anchor result without a null check, so it may run only while
// there is one; Build makes sure of that.
void TCustomAnchorReport::AddMaterialSection() {
  OpenInputTable(20000092);
  const app::TMaterial& m = GetCurrentMaterial();
  const bool aci = IsACICase();
  AddRow(aci ? R::GetConcreteCompressiveStrengthACI(m.ACI_CompressiveStrength())
             : R::GetConcreteCompressiveStrengthEU(m.EC_CompressiveStrength()));
  AddRow(R::GetConcreteCracked(m.IsCracked()));
  if (aci) {
    AddRow(R::GetReinforcementTension(m.IsReinforcementTension()));
    AddRow(R::GetReinforcementShear(m.IsReinforcementShear()));
    // Stirrups are a detail of the shear reinforcement, so the row appears only after a "yes" in
    // the row above.
    if (m.IsReinforcementShear()) AddRow(R::GetReinforcementShearStirrups(m.IsReinforcementShearStirrups()));
  } else {
    AddRow(R::GetReinforcementArea(m.ConcreteReinforcement()));
    AddRow(R::GetReinforcementEdge(m.EdgeReinforcement()));
  }
  AddRow(R::GetReinforcementSplitting(m.IsReinforcementSplitting()));
  if (aci) {
    AddRow(R::GetEvaluateConcreteBreakoutTension(m.DoNotEvaluateConcreteTension()));
    AddRow(R::GetEvaluateConcreteBreakoutShear(m.DoNotEvaluateConcreteShear()));
  }
  const model::TCustomDuebel* anchor = GetCurrentAnchorResult()->CustomDuebel();
  // TR 029 cases get these rows for every anchor, ACI 318 cases only for an adhesive one; a
  // missing anchor counts as not adhesive. An ACI 318 case with an adhesive anchor gets five rows,
  // a TR 029 case three, because inspection and installation direction are ACI 318 entries.
  if (!aci || (anchor && anchor->IsAdhesiveAnchor())) {
    AddRow(R::GetMaxShortTermTemperature(m.MaxShortTermTemperature()));
    AddRow(R::GetMaxLongTermTemperature(m.MaxLongTermTemperature()));
    if (aci) AddRow(R::GetInspection(m.ACI_Inspection()));
    // Both methods read the hole condition from this one property, despite its ACI prefix.
    AddRow(R::GetInstallationCondition(m.ACI_ConcreteCondition()));
    if (aci) AddRow(R::GetInstallDirection(m.InstallDirection()));
  }
  Pipe().CloseContainer();
}

// Builds the table from the anchors outwards: arrangement, concrete edges, plate, profile,
// stand-off. The visibility of the plate decides twice, first on the position and spacing of the
// anchors, then on plate, profile and stand-off. With a hidden plate only the arrangement, the
// existing edges and the concrete thickness remain.
void TCustomAnchorReport::AddGeometrySection() {
  OpenInputTable(20000079);
  const app::TGeometry& geometry = GetCurrentGeometry();
  const app::TAnchorGroup& group = geometry.AnchorGroup();
  const app::TConcrete& concrete = geometry.Concrete();
  const app::TAnchorPlate& plate = geometry.AnchorPlate();
  const app::TProfile& profile = GetCurrentposition()->Profile();

  AddRow(R::GetAnchorArrangement(group.Arrangement()));
  if (plate.Visible()) {
    if (group.Arrangement() != model::TAnchorArrangement::da1_0) AddRow(R::GetRotationAngle(group.RotationAngle()));
    AddRow(R::GetExzentrizitaet_y(group.PositionY()));
    AddRow(R::GetExzentrizitaet_z(group.PositionZ()));
    // A spacing of zero comes back as an empty row and is skipped, so the table shows just the
    // spacings the arrangement has.
    AddRow(R::GetAchsabstand_sy1(group.Achsabstand_Sy1()));
    AddRow(R::GetAchsabstand_sy2(group.Achsabstand_Sy2()));
    AddRow(R::GetAchsabstand_sz1(group.Achsabstand_Sz1()));
    AddRow(R::GetAchsabstand_sz2(group.Achsabstand_Sz2()));
  }
  // Each edge passes its flag with its distance; with the flag off the row is empty and the
  // distance, whatever it holds, is not printed.
  AddRow(R::GetEdgeDistance_Left(concrete.EdgeLeft(), concrete.EdgeDistanceLeft()));
  AddRow(R::GetEdgeDistance_Right(concrete.EdgeRight(), concrete.EdgeDistanceRight()));
  AddRow(R::GetEdgeDistance_Top(concrete.EdgeTop(), concrete.EdgeDistanceTop()));
  AddRow(R::GetEdgeDistance_Bottom(concrete.EdgeBottom(), concrete.EdgeDistanceBottom()));
  AddRow(R::GetConcreteThickness(concrete.Thickness()));
  if (plate.Visible()) {
    AddRow(R::GetAnchorplateShape(plate.Shape()));
    switch (plate.Shape()) {
      case model::TAnchorPlateShape::apsViereck:
      case model::TAnchorPlateShape::apsEllipse:
        AddRow(R::GetAnchorplateWidth(plate.Width()));
        AddRow(R::GetAnchorplateLength(plate.Length()));
        break;
      // A circle keeps its diameter in Width and its Length is not read. Any further shape gets no
      // size rows, only shape and thickness.
      case model::TAnchorPlateShape::apsKreis: AddRow(R::GetAnchorplateDiameter(plate.Width())); break;
      default: break;
    }
    AddRow(R::GetAnchorplateThickness(plate.Thickness()));
    const std::string profileHeader = Text(20000009) + " - " + Text(20000070);
    const std::string unit = core::TLengthValue::GetUnitSuffix();
    // The two false arguments leave the unit to the last cell and allow inch fractions: an
    // imperial 2.75 appears as "2 3/4", a metric value as a decimal.
    AddRow({profileHeader, Text(20000214), "y", LengthValueText(profile.PositionY(), false, false), unit});
    AddRow({profileHeader, Text(20000214), "z", LengthValueText(profile.PositionZ(), false, false), unit});
    if (!IsACICase()) {
      const std::string standOff = Text(20000808);
      AddRow({standOff, standOff, "", app::TToStr::Abstandsmontage(plate.StandOffType()), ""});
      // Without a stand-off the type row stands alone, since distance and restraint would have no
      // meaning.
      if (plate.StandOffType() != model::TDuebelBiegungType::dbtNone) {
        AddRow({standOff, Text(20000814), "", Shortest(plate.StandOffDistance()), unit});
        AddRow({standOff, Text(20000815), "", core::FormatFixed(plate.StandOffRestraint(), 2), ""});
      }
    }
  }
  Pipe().CloseContainer();
}

void TCustomAnchorReport::AddLoadsSection() {
  OpenInputTable(20000043);
  const app::TAnchorPosition& position = *GetCurrentposition();
  const app::TLoads& loads = GetCurrentLoads();
  const bool aci = IsACICase();
  const bool plateVisible = GetCurrentGeometry().AnchorPlate().Visible();
  // The index of each symbol: design values "d" in TR 029, factored values "u" in ACI 318.
  AddRow(R::GetNormalkraft_Nu(loads.N_u(), aci ? "u" : "d"));
  if (app::IsLoadVyUsed(position)) AddRow(R::GetQuerkraft_Vuy(loads.V_uy(), aci ? "uy" : "yd"));
  if (app::IsLoadVzUsed(position)) AddRow(R::GetQuerkraft_Vuz(loads.V_uz(), aci ? "uz" : "zd"));
  // This moment depends on the arrangement alone, while the other two below depend on the visible
  // plate.
  if (app::IsLoadMxUsed(GetCurrentGeometry().AnchorGroup().Arrangement()))
    AddRow(R::GetBiegemoment_Mux(loads.M_ux(), aci ? "ux" : "xd"));
  if (plateVisible) {
    AddRow(R::GetBiegemoment_Muy(loads.M_uy(), aci ? "uy" : "yd"));
    AddRow(R::GetBiegemoment_Muz(loads.M_uz(), aci ? "uz" : "zd"));
  }
  const app::TSeismic& seismic = GetCurrentSeismic();
  if (aci) {
    AddRow(R::GetSustainedTension(loads.SustainedLoad()));
    AddRow(R::GetBuiltUpGroutPads(loads.BuiltUpGroutPads()));
    AddRow(R::GetLoadFactor(loads.ACI_LoadFactor()));
    using enum model::TACI_SeismicCategory;
    const model::TACI_SeismicCategory category = seismic.CategoryACI();
    // The report shows no category letter, just whether it is one of C to F: scD gives "yes", any
    // category outside the four gives "no".
    AddRow(R::GetSeismicCategoryCDEorF(category == scC || category == scD || category == scE || category == scF));
  } else if (seismic.IsSeismicEU()) {
    const std::string header = Text(20000620);
    const std::string unit = core::TLengthValue::GetUnitSuffix();
    AddRow({header, Text(20000653), "", app::TToStr::ErdbebenLeistungskategorieType(seismic.PerformanceCategoryEU()),
            ""});
    // The way the seismic loads were determined is left out when the case is marked as below the
    // 20 percent limit. A C2 case with custom DLS values thus has five seismic rows, or four below
    // that limit.
    if (!seismic.LoadLessThan20PercentEU())
      AddRow({header, Text(20000612), "", app::TToStr::ErdbebenLastermittlungsartType(seismic.DesignOptionsEU()), ""});
    if (seismic.PerformanceCategoryEU() == model::TErdbebenLeistungskategorieType::elktC2) {
      AddRow({header, Text(20000657), "", app::TToStr::ErdbebenVerfahrenType(seismic.SourceOfDLSValuesEU()), ""});
      // The two DLS values are printed only when the user entered them; they are lengths and so
      // carry the length unit.
      if (seismic.SourceOfDLSValuesEU() == model::TErdbebenVerfahrenType::evtCustom) {
        AddRow({header, Text(20000614), "", Shortest(seismic.DLSTensionEU()), unit});
        AddRow({header, Text(20000615), "", Shortest(seismic.DLSShearEU()), unit});
      }
    }
  } else {
    // A TR 029 case without seismic design still gets a row, with the same "no" text that YesNo
    // uses, so that the reader sees the option was off.
    AddRow({Text(20000620), Text(20000620), "", Text(20000093), ""});
  }
  Pipe().CloseContainer();
}

}  // namespace anchor::report
