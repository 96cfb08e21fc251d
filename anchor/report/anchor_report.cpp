/*
 * Builds the printed design report of one anchor position, section by section, from a bundle of
 * borrowed case data. A factory at the end picks the report class from the design method and hands
 * it either the application's current data or a source and scene given by the caller. Build()
 * checks the result and the units first; AddPipelineData() then writes the sections in reading
 * order, while AddStaticValues() fills the page header, footer and logos. The sections share one
 * pipe, whose containers are opened and closed in pairs, and the governing load combination, which
 * is looked up midway and read by the section forces and the verifications.
 */
#include "anchor/report/anchor_report.h"

#include <QFile>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "anchor/data/dm_anchor.h"
#include "anchor/data/to_str.h"
#include "anchor/report/anchor_report_utils.h"
#include "anchor/report/nachweis_helper.h"
#include "app/anchor_utils.h"
#include "app/language_resources.h"
#include "app/project/anchor_position.h"
#include "app/project/anchor_project.h"
#include "app/project/project_info.h"
#include "app/project/report.h"
#include "app/utils.h"
#include "calc/plausibility.h"
#include "calc/result.h"
#include "calc/schnittkraft.h"
#include "model/anchors/anchor_data_aci318.h"
#include "model/anchors/custom_duebel_aci318.h"
#include "model/anchors/custom_duebel_beton_ec.h"
#include "model/anchors/custom_duebel_eu.h"
#include "model/anchors/duebel_aci318_mechanical.h"
#include "model/anchors/familie.h"
#include "model/records/dokument.h"
#include "platform/date_time.h"
#include "platform/directories.h"
#include "platform/registry.h"

namespace anchor::report {

using cad::object::TUniversalObject;
using model::TLoadType;

namespace {

constexpr const char* kCommon = "Common";
// White has the same value in red-green-blue and blue-green-red order, so the byte order of the
// colour type does not matter here.
constexpr TColor kWhite = 0x00FFFFFF;

std::string Text(int aID) { return app::GetLanguageText(aID); }

std::string Both(int aOuter, int aInner) { return Text(aOuter) + " (" + Text(aInner) + ")"; }

/// The load types whose combinations the report describes; the others are not verified.
const model::TLoadTypeSet& ReportedLoadTypes() {
  // The same set selects the governing combination and, in the hints, the combinations reported as
  // not verified. Adding a type here therefore moves it from the note into the candidates for the
  // verdict.
  static const model::TLoadTypeSet kTypes{TLoadType::ltNormal, TLoadType::ltStaendig, TLoadType::ltVeraenderlich,
                                          TLoadType::ltSeismic};
  return kTypes;
}

bool IsMetricUnit(core::TLengthUnit aUnit) {
  using enum core::TLengthUnit;
  return aUnit == lu_mm || aUnit == lu_cm || aUnit == lu_m;
}

bool IsImperialUnit(core::TLengthUnit aUnit) {
  using enum core::TLengthUnit;
  return aUnit == lu_in || aUnit == lu_ft;
}

/// The mechanical data set's lengths are stored in its own unit: millimetres for the metric
/// set, inches otherwise.
double SetLength(const model::TDuebel_ACI318_Mechanical& aAnchor, double aValue) {
  // The two pointers are compared, not the contents: the metric set is in use only if Current() is
  // that very object. An anchor without a current set counts as inches.
  const bool metric = aAnchor.Current() && aAnchor.Current() == aAnchor.Metric();
  // With the inch set in use, a stored 2.0 is read as 2 inches; with the metric set the same 2.0
  // would be 2 millimetres.
  return core::TLengthValue::ConvertedValue(aValue, metric ? core::TLengthUnit::lu_mm : core::TLengthUnit::lu_in);
}

// Passes a missing combination on as null, so callers need one check for both "no combination" and
// "no load case".
calc::TLastfallResult* GoverningLoadCase(const calc::TLastKombination* aKombination) {
  return aKombination ? aKombination->LastfallResult() : nullptr;
}

/// The note on a combination of a load type that no verification of the method covers; the
/// calculation libraries state the same in their messages.
std::string NotVerifiedText(int aNumber, const std::string& aMethod, TLoadType aLoadType) {
  // The starting value is the wording for any load type without a case of its own below.
  int loadType = 20091624;
  switch (aLoadType) {
    case TLoadType::ltFire: loadType = 20091621; break;
    case TLoadType::ltDynamic: loadType = 20091622; break;
    case TLoadType::ltAussergewoehnlich: loadType = 20091623; break;
    default: break;
  }
  return FillFormel(Text(20091620), {std::to_string(aNumber), aMethod, Text(loadType)});
}

}  // namespace

// --- sources -------------------------------------------------------------------------------

TAnchorReportSource TAnchorReportSource::FromDataModule() {
  // Without a data module the source keeps its defaults; Build() then finds no result and leaves
  // the report empty. The pointers taken here are borrowed, so the data module's objects must
  // outlive the report.
  TAnchorReportSource source;
  app::TdmAnchor* dm = app::dmAnchor();
  if (!dm) return source;
  source.Position = dm->GetCurrentPosition();
  source.AnchorResult = dm->CurrentAnchorResult();
  source.Project = dm->Project();
  source.ToStr = &dm->ToStr();
  source.Language = dm->GetCurrentLanguage();
  // The documents stay unset without a reader, and the hints section then prints an empty
  // disclaimer.
  if (dm->DuebelDBReader()) source.Documents = dm->DuebelDBReader()->Dokumente();
  return source;
}

TReportContact TReportContact::FromInstallation() {
  // Neutral placeholders: the installation writes its maker's lines into its settings file.
  TReportContact contact{"Velk World GmbH", "", "", "Tel. +00 000 0000-0", "Fax +00 000 0000-99",
                         "info@velkworld.example", "www.velkworld.example"};
  try {
    platform::TRegistry reg(platform::TRootKey::LocalMachine);
    // A missing key is an ordinary case, not an error: the placeholders are returned without a log
    // entry.
    if (!reg.OpenKeyReadOnly("Software\\VelkWorld\\Report")) return contact;
    const std::pair<const char*, std::string*> kValues[] = {
        {"CompanyName", &contact.CompanyName}, {"Address1", &contact.Address1}, {"Address2", &contact.Address2},
        {"PhoneNumber", &contact.PhoneNumber}, {"FaxNumber", &contact.FaxNumber}, {"Email", &contact.Email},
        {"Website", &contact.Website}};
    // Each line is replaced on its own, so a name without a stored text keeps its placeholder. If
    // a read throws midway, the lines already replaced keep their new text.
    for (const auto& [name, value] : kValues)
      if (std::optional<std::string> text = reg.ReadString(name)) *value = *text;
  } catch (const std::exception& e) {
    // A damaged settings file must not stop the report: the placeholders stay.
    std::clog << "Report: contact lines of the installation settings not read: " << e.what() << '\n';
  }
  return contact;
}

// Turns the print library's answer into the bitmap size in pixels, at four times the reported
// size. The arguments come as height, width, but the result is width, height: an answer of 0 with
// height 150 and width 200 gives 800 x 600.
TPictureSize ReportPictureSize(std::int32_t aResult, std::int32_t aHeight, std::int32_t aWidth) {
  const auto inRange = [](std::int32_t aSize) {
    return aSize >= 1 && aSize <= TCustomAnchorReport::kMaxPictureSize;
  };
  // A non-zero answer or a side outside 1 to kMaxPictureSize gives the empty size, which the
  // picture section takes as "leave the picture out". The upper limit also bounds the
  // multiplication below.
  if (aResult != 0 || !inRange(aHeight) || !inRange(aWidth)) return {};
  return {4 * aWidth, 4 * aHeight};
}

// --- creation ------------------------------------------------------------------------------

TCustomAnchorReport::TCustomAnchorReport(QWidget* aDrawingPanelParent, const std::string& aDLLPath,
                                         cad::document::TGLMaterialLibrary* aMaterialLibrary)
    : TCustomAnchorReport(aDrawingPanelParent, aDLLPath, TAnchorReportSource::FromDataModule(), nullptr) {
  // The scene needs the position, which is known only once the delegated constructor has filled
  // FSource. That is why null is passed first and the scene is made here.
  FScene = std::make_unique<TReportScene>(aDrawingPanelParent, aMaterialLibrary, FSource.Position);
}

TCustomAnchorReport::TCustomAnchorReport(QWidget* aDrawingPanelParent, const std::string& aDLLPath,
                                         TAnchorReportSource aSource, std::unique_ptr<IReportScene> aScene)
    : TCustomPlomReport(aDrawingPanelParent, aDLLPath),
      FSource(std::move(aSource)),
      FScene(std::move(aScene)),
      FContact(TReportContact::FromInstallation()) {}

TCustomAnchorReport::~TCustomAnchorReport() = default;

// --- accessors -----------------------------------------------------------------------------

model::TCustomDuebel_ACI318* TCustomAnchorReport::GetCurrentAnchorACI() const {
  // Null has three causes that callers need not tell apart: no result, a result without an anchor,
  // or an anchor that is not of the ACI 318 family.
  return FSource.AnchorResult ? dynamic_cast<model::TCustomDuebel_ACI318*>(FSource.AnchorResult->CustomDuebel())
                              : nullptr;
}

// These four accessors dereference the position without a check. During a build that holds because
// Build() stops early when there is no position.
app::TMaterial& TCustomAnchorReport::GetCurrentMaterial() const { return FSource.Position->Material(); }
app::TGeometry& TCustomAnchorReport::GetCurrentGeometry() const { return FSource.Position->Geometry(); }
app::TLoads& TCustomAnchorReport::GetCurrentLoads() const { return FSource.Position->Loads(); }
app::TSeismic& TCustomAnchorReport::GetCurrentSeismic() const { return FSource.Position->Seismic(); }

app::TProjectInfo* TCustomAnchorReport::GetProjectInfo() const {
  return FSource.Project ? &FSource.Project->ProjectInfo() : nullptr;
}

// The name texts come from the source if it brings them, then from the data module, and last from
// a plain object. The plain object is static because a reference to it is returned.
const app::TToStr& TCustomAnchorReport::Names() const {
  static const app::TToStr kPlain;
  if (FSource.ToStr) return *FSource.ToStr;
  return app::dmAnchor() ? app::dmAnchor()->ToStr() : kPlain;
}

// A date of 0 means "not set" and gives way to the current date. A source with a fixed date makes
// the output independent of the day it is built.
double TCustomAnchorReport::Today() const { return FSource.Today != 0 ? FSource.Today : platform::CurrentDate(); }

bool TCustomAnchorReport::IsACICase() const {
  return FSource.Position && FSource.Position->DesignMethod() == model::TVerfahrenSelect::veACI318;
}

// --- units and texts -----------------------------------------------------------------------

bool TCustomAnchorReport::IsUnitSystemConsistent() const {
  // This check also guards the build: a true result means that a position exists.
  if (!FSource.Position) return false;
  const core::TLengthUnit display = core::TLengthValue::GlobalUnit();
  const bool metricCase = FSource.Position->GetUnitSystem() == model::TUnitSystem::usMetric;
  // Outside ACI 318 only metric cases with a metric display unit pass; a metric case shown in
  // inches is refused.
  if (!IsACICase()) return metricCase && IsMetricUnit(display);
  if (metricCase) {
    const model::TCustomDuebel_ACI318* anchor = GetCurrentAnchorACI();
    // A metric ACI 318 case also needs a metric anchor. With the display in millimetres but an
    // anchor in the other unit system, the answer is false and no report is built.
    return anchor && anchor->UnitSystem() == model::TUnitSystem::usMetric && IsMetricUnit(display);
  }
  // A non-metric ACI 318 case asks only for inches or feet as display unit; the anchor's own unit
  // system is not looked at.
  return IsImperialUnit(display);
}

std::string TCustomAnchorReport::LengthText(bool aWithUnit, bool aDecimal, double aValue) const {
  const bool metric = FSource.Position && FSource.Position->GetUnitSystem() == model::TUnitSystem::usMetric;
  // Metric cases are written as decimals whatever the caller asks, so aDecimal makes a difference
  // only in a non-metric case.
  return TReportUtils::LengthText(aWithUnit, metric || aDecimal, aValue);
}

std::string TCustomAnchorReport::LengthValueText(const core::TLengthValue& aValue, bool aWithUnit,
                                                 bool aDecimal) const {
  return LengthText(aWithUnit, aDecimal, aValue.Value());
}

// --- the build -----------------------------------------------------------------------------

void TCustomAnchorReport::Build() {
  // The sections below rely on this test: several of them dereference AnchorResult and Position
  // without asking again.
  if (!FSource.AnchorResult || !IsUnitSystemConsistent()) {
    // Clearing the stream keeps the document of an earlier build from being taken for this one; an
    // empty stream is how a refused build shows.
    Stream().Clear();
    return;
  }
  PrintDLL().Options().SetHeadlineBGColor(kHeadlineColor);
  // The PDF's creation date is the report's date, so that two reports of one case and date
  // are the same file.
  if (FSource.Project)
    if (const std::optional<double> date = TReportUtils::ReportDate(FSource.Project->Report(), Today()))
      PrintDLL().Options().SetDate(*date);
  // The options above are set before the base class builds, so that they hold for the whole
  // document.
  TCustomReport::Build();
}

// An empty row is dropped here, so helpers can return one to say that there is nothing to print.
void TCustomAnchorReport::AddRow(const std::vector<std::string>& aRow) {
  if (!aRow.empty()) Pipe().AddValues(aRow);
}

void TCustomAnchorReport::Move() { Pipe().AddToContainer(nullptr); }

void TCustomAnchorReport::AddPipelineData() {
  // The pointer belongs to the result and may stem from an earlier build. It is reset first, so
  // that a result without a combination list leaves it null rather than stale.
  FLastkombination = nullptr;
  AddProjectDataSection();
  // The verdict comes before FLastkombination is set, which is why IsVerdictOk() looks up the
  // governing combination itself.
  AddResultVerdict();
  AddProductInfoSection();
  AddMaterialSection();
  AddGeometrySection();
  AddLoadsSection();
  if (const calc::TLastKombinationList* list = FSource.AnchorResult->LastKombinationen())
    FLastkombination = list->GetLastKombinationMaxEta(ReportedLoadTypes());
  AddSectionForcesSection();
  AddPictureSection();
  AddVerificationsSection();
  AddHintsSection();
}

void TCustomAnchorReport::AddProjectDataSection() {
  const app::TProjectInfo* info = GetProjectInfo();
  // A non-null info implies a project, since GetProjectInfo() takes it from there; the project can
  // therefore be dereferenced in the same condition.
  if (!info || info->IsEmpty() || !FSource.Project->Report().PrintProjectInfo()) return;
  TPipeDataContainer& pipe = Pipe();
  pipe.OpenContainer(kCommon);
  Add_Projektdaten();
  const std::string project = Text(20000102);
  AddRow({project, Text(20000094), info->Name()});
  AddRow({project, Text(20000158), info->Nummer()});
  AddRow({project, Text(20000119), TReportUtils::DateText(info->Deadline().Value)});
  const std::pair<int, const app::TCustomInfo*> kParties[] = {
      {20000076, &info->Firma()}, {20000032, &info->Bauherr()}, {20000100, &info->Planer()}};
  // The three parties have the same fields, so one loop writes the same five rows for each under
  // its own heading.
  for (const auto& [title, party] : kParties) {
    const std::string heading = Text(title);
    AddRow({heading, Text(20000094), party->Name()});
    AddRow({heading, Text(20000014), party->Contact()});
    AddRow({heading, Text(20000024), party->Address()});
    AddRow({heading, Text(20000120), party->Phone()});
    AddRow({heading, Text(20000077), party->Fax()});
    AddRow({heading, Text(20000074), party->EMail()});
  }
  // The comment stands in the fourth cell, with the second and third left empty, unlike the label
  // and value rows above.
  AddRow({Text(20000041), "", "", info->Comment()});
  pipe.CloseContainer();
  // The page break belongs to this section: if the section is skipped, the report starts with the
  // verdict on its first page.
  Add_PageBreak();
}

// Two things must hold: the result is acceptable, and the governing load case has a verification
// that was carried out. A missing list, combination or load case therefore counts as not verified.
bool TCustomAnchorReport::IsVerdictOk() const {
  if (!FSource.AnchorResult || !FSource.AnchorResult->IsAcceptable()) return false;
  const calc::TLastKombinationList* list = FSource.AnchorResult->LastKombinationen();
  const calc::TLastfallResult* loadCase =
      GoverningLoadCase(list ? list->GetLastKombinationMaxEta(ReportedLoadTypes()) : nullptr);
  return loadCase && loadCase->HasNachweisGefuehrt();
}

// Printed twice, near the top and after the verifications. Both calls ask IsVerdictOk(), so the
// two statements cannot differ within a build.
void TCustomAnchorReport::AddResultVerdict() {
  if (IsVerdictOk()) Add_NachweisOk();
  else Add_NachweisNichtOk();
}

void TCustomAnchorReport::AddProductInfoSection() {
  TPipeDataContainer& pipe = Pipe();
  pipe.OpenContainer(kCommon);
  const calc::TDuebelResult& result = *FSource.AnchorResult;
  const model::TCustomDuebel* anchor = result.CustomDuebel();
  if (!anchor) {
    // The early exit closes the container too; otherwise the next section would open its own
    // inside this one.
    pipe.CloseContainer();
    return;
  }
  Add_H1(Text(20000104));
  Move();

  // The picture lives in this optional until Add_ProduktInfo() has been called with its address.
  // It stays empty if the anchor has no group, no image data or data that cannot be decoded.
  std::optional<TPicture> picture;
  if (const model::TGruppe* group = anchor->Gruppe())
    if (const model::TBild* bild = group->Bild(); bild && !bild->Image().empty()) {
      const QImage image = QImage::fromData(bild->Image().data(), static_cast<int>(bild->Image().size()));
      if (!image.isNull()) picture = BitmapPicture(GraphicToBitmap(image, kWhite));
    }
  Add_ProduktInfo(Names().AnchorNameForReportProductInfo(anchor), picture ? &*picture : nullptr);

  const bool aci = IsACICase();
  const auto* mechanical = aci ? dynamic_cast<const model::TDuebel_ACI318_Mechanical*>(anchor) : nullptr;
  // A non-null set implies a non-null mechanical, which is what lets the rows below dereference
  // mechanical after testing only set.
  const model::TAnchorData_ACI318_Mechanical* set = mechanical ? mechanical->Current() : nullptr;
  const auto* european = dynamic_cast<const model::TCustomDuebelEU*>(anchor);
  // A candidate that was not calculated has no embedment depth: its rows say so.
  const std::string hef = result.IsNotApplicable() ? kNoValue : LengthText(true, false, result.HefOptimiert().Value());

  pipe.SetStaticText("ProduktInfo_Material", Names().Material(anchor->Material(), anchor->Festigkeitsklasse()));
  // The family tells a bonded anchor from a mechanical one in either method; a TR 029 anchor
  // without a family stays a bonded anchor, what that method is made for.
  std::string type = TReportUtils::AnchorTypeText(*anchor);
  if (type.empty() && !aci) type = Text(20000132);
  pipe.SetStaticText("ProduktInfo_Typ", type);
  if (!aci && european) {
    // An anchor with drilling-and-cleaning combinations has its drilling methods there.
    model::TBohrverfahrenTypeSet methods = european->BohrverfahrenTypeSet();
    // The anchor's own drilling methods take precedence; the combinations are asked only if that
    // set is empty.
    if (methods.Empty() && european->Bohrverfahren_Reinigungstyp())
      methods = european->Bohrverfahren_Reinigungstyp()->GetBohrverfahrenTypeSet();
    pipe.SetStaticText("ProduktInfo_Bohrverfahren", app::TToStr::Bohrverfahren(methods));
  } else {
    // The row is part of the product table in either method; ACI 318 data name no method.
    pipe.SetStaticText("ProduktInfo_Bohrverfahren", kNoValue);
  }
  pipe.SetStaticText("ProduktInfo_Zulassung", Names().AnchorApprovalName(anchor));
  pipe.SetStaticText("ProduktInfo_ZulassungRot", Names().AnchorApprovalNone(anchor));
  if (!aci && anchor->IsMechanicalAnchor()) {
    // A mechanical anchor is drilled to the depth of its product data, which is deeper than
    // its embedment; without one the report names none.
    const auto* concrete = dynamic_cast<const model::TCustomDuebelBetonEC*>(anchor);
    // The qualified call uses this class's own depth even if a derived class overrides the method.
    // An anchor of another class gets 0, which is printed as "no value".
    const double depth = concrete ? concrete->TCustomDuebelBetonEC::Bohrlochtiefe() : 0.0;
    pipe.SetStaticText("ProduktInfo_Bohrlochtiefe",
                       depth > 0.0 ? LengthText(true, false, core::TLengthValue::ConvertedValue(depth, core::TLengthUnit::lu_mm))
                                   : std::string(kNoValue));
  } else if (!aci || anchor->IsAdhesiveAnchor())
    pipe.SetStaticText("ProduktInfo_Bohrlochtiefe", hef);
  else if (anchor->IsMechanicalAnchor() && set)
    pipe.SetStaticText("ProduktInfo_Bohrlochtiefe", LengthText(true, false, SetLength(*mechanical, set->h_0())));
  if (!aci) {
    if (european)
      pipe.SetStaticText("ProduktInfo_Bohrernenndurchmesser",
                         core::TLengthValue::ConvertedValueAsString(european->Bohrernenndurchmesser(),
                                                                    core::TLengthUnit::lu_mm, true, true, 0));
  } else if (const model::TCustomDuebel_ACI318* aciAnchor = GetCurrentAnchorACI()) {
    pipe.SetStaticText("ProduktInfo_Bohrernenndurchmesser", TReportUtils::DrillBitDiameterText(*aciAnchor));
  }
  pipe.SetStaticText("ProduktInfo_hef", hef);
  // The set is looked up only in an ACI 318 case, so these rows stay unwritten for mechanical
  // anchors of the other method.
  if (anchor->IsMechanicalAnchor() && set) {
    pipe.SetStaticText("ProduktInfo_hnomLabel", Text(20000247));
    pipe.SetStaticText("ProduktInfo_hnom", LengthText(true, false, SetLength(*mechanical, set->h_nom())));
    // Zero means that the data set has no separate installation embedment. Otherwise both depths
    // are printed, and the first label is replaced so that the reader can tell them apart.
    if (set->h_ef_inst() != 0) {
      pipe.SetStaticText("ProduktInfo_hefLabel", Both(20000069, 20000565));
      pipe.SetStaticText("ProduktInfo_hefinstLabel", Both(20000069, 20000564));
      pipe.SetStaticText("ProduktInfo_hefinst", LengthText(true, false, SetLength(*mechanical, set->h_ef_inst())));
    }
  }
  pipe.CloseContainer();
}

void TCustomAnchorReport::AddSectionForcesTable() {
  AddCommon("SubReport_Schnittkraefte");
  TPipeDataContainer& pipe = Pipe();
  const std::string unit = "[" + core::TForceValue::GetUnitSuffix() + "]";
  pipe.SetStaticText("Schnittkraefte_AnchorHeader", Text(20000049) + " Nr.");
  pipe.SetStaticText("Schnittkraefte_NormalKraftHeader", TReportUtils::TensionText(unit));
  pipe.SetStaticText("Schnittkraefte_QuerkraftHeader", TReportUtils::ShearText(unit));
  // The order of these three fields is the order of the cells in each row added later: anchor,
  // tension, shear.
  for (const char* field : {"Schnittkraefte_Anchor", "Schnittkraefte_Normalkraft", "Schnittkraefte_Querkraft"})
    pipe.AddField(field, TFieldDataType::dtText);
}

void TCustomAnchorReport::AddSectionForcesSection() {
  const calc::TLastfallResult* loadCase = GoverningLoadCase(FLastkombination);
  // Tested before the container is opened, so a case without forces leaves neither a heading nor
  // an empty table.
  if (!loadCase || !loadCase->FSchnittkraftList || loadCase->FSchnittkraftList->IsEmpty()) return;
  TPipeDataContainer& pipe = Pipe();
  pipe.OpenContainer(kCommon);
  Add_H1(Text(20000116));
  Move();
  // The table and its fields must be declared before the rows are added, since the rows carry
  // values without field names.
  AddSectionForcesTable();
  Move();
  // The list can be filled and still have no default set of forces; then the table appears with
  // its header only.
  if (const calc::TSchnittkraefte* forces = loadCase->FSchnittkraftList->GetDefaultSchnittkraft())
    for (const calc::TSchnittkraft* force : *forces)
      AddRow(TReportUtils::GetSchnittkraefte(force->DuebelIndex(), force->N(), force->V()));
  pipe.CloseContainer();
}

void TCustomAnchorReport::AddPictureSection() {
  // Both sizes start at 0, so a call that fails without writing them still gives the empty size
  // below.
  std::int32_t height = 0, width = 0;
  const std::int32_t answer = PrintDLL().GetPictureDimensions(kCommon, "Bild_Bild", height, width);
  const TPictureSize size = ReportPictureSize(answer, height, width);
  if (size.IsEmpty()) {
    std::clog << "Report: picture left out: the print library answered " << answer << " with the size " << width
              << " x " << height << " for \"Bild_Bild\"\n";
    return;
  }
  // A report without a scene is allowed and is no reason for a log entry, unlike the failures
  // before and after this line.
  if (!FScene) return;
  const QImage bitmap = FScene->DrawToBitmap(size.Width, size.Height);
  if (bitmap.isNull()) {
    std::clog << "Report: picture left out: no bitmap of " << size.Width << " x " << size.Height << '\n';
    return;
  }
  // The sub-report is added only once a bitmap exists, so none of the exits above leaves an empty
  // picture frame in the document.
  Pipe().AddSubReport(kCommon, "SubReport_Bild");
  // A 24-bit bitmap on white, whatever the scene handed back.
  const TPicture picture = BitmapPicture(GraphicToBitmap(bitmap, kWhite).convertToFormat(QImage::Format_RGB888));
  Pipe().SetStaticPicture("Bild_Bild", &picture);
}

void TCustomAnchorReport::AddVerificationsSection() {
  calc::TLastfallResult* loadCase = GoverningLoadCase(FLastkombination);
  calc::TNachweisList* list = loadCase ? loadCase->FNachweise.get() : nullptr;
  // Without verifications the heading is left out as well, but the closing verdict below is still
  // printed.
  if (list && !list->IsEmpty()) {
    const app::TAnchorPosition& position = *FSource.Position;
    Add_H1(Text(20000213) + " " + Names().Designmethod(position.DesignMethod(), position.DesignMethodACI318()));
    // The list is updated for the report format before the loop reads its verifications.
    list->UpdateReport(calc::TReportFormat::rfDefault);

    // The context gathers the facts about material, method and anchor that the helpers would
    // otherwise have to look up. The anchor's fields keep their defaults if there is no anchor or
    // it is of another kind.
    TNachweisReportContext context;
    context.FIsCracked = GetCurrentMaterial().IsCracked();
    context.FDesignMethodACI318 = position.DesignMethodACI318();
    context.FDoNotEvaluateConcreteTension = GetCurrentMaterial().DoNotEvaluateConcreteTension();
    if (const model::TCustomDuebel* anchor = FSource.AnchorResult->CustomDuebel()) {
      context.FIsMechanicalAnchor = anchor->IsMechanicalAnchor();
      if (const auto* mechanical = dynamic_cast<const model::TDuebel_ACI318_Mechanical*>(anchor))
        context.FPullOutUsesConcreteFactor = mechanical->PullOutUsesConcreteFactor();
    }
    TPipeDataContainer& pipe = Pipe();
    for (const calc::TCustomNachweis* nachweis : *list) {
      // Verifications that were not carried out are skipped before a container is opened, so they
      // leave no trace in the document.
      if (!nachweis->NachweisGefuehrt()) continue;
      pipe.OpenContainer(kCommon);
      TCustomNachweisHelper::FillReport(*nachweis, *this, context);
      pipe.CloseContainer();
    }
  }
  AddResultVerdict();
}

void TCustomAnchorReport::AddHintsSection() {
  TPipeDataContainer& pipe = Pipe();
  pipe.OpenContainer(kCommon);
  Add_H1(Text(20000212));
  Move();
  // All hints are collected in one string with line breaks and printed as one block. The general
  // text comes first; the extra note follows only for a metric ACI 318 case with an anchor of
  // fractional diameter.
  std::string hints = Text(20000086);
  if (IsACICase() && FSource.Position->GetUnitSystem() == model::TUnitSystem::usMetric)
    if (const model::TCustomDuebel_ACI318* anchor = GetCurrentAnchorACI();
        anchor && anchor->DiameterType() == model::TAnchorDiameterType::adFractional)
      hints += "\r\n" + Text(20000801);
  // Combinations of the load types the report leaves out have no verification: say so rather
  // than let the report read as if they had passed.
  std::vector<std::string> notVerified;
  if (const calc::TLastKombinationList* list = FSource.AnchorResult->LastKombinationen()) {
    // Two names are enough because the factory below creates reports for these two methods only.
    const std::string method = IsACICase() ? "ACI 318" : "TR 029";
    for (const calc::TLastKombination* kombination : *list)
      if (!ReportedLoadTypes().Contains(kombination->LoadType()))
        notVerified.push_back(NotVerifiedText(kombination->Lastkombinationsnummer(), method, kombination->LoadType()));
  }
  // The lines are kept in a list as well as in the text, because the next loop compares whole
  // messages with them. Only an exactly equal text counts as a repetition.
  for (const std::string& line : notVerified) hints += "\r\n" + line;
  // The result's errors and warnings say why an anchor is not applicable and what else holds;
  // a message the lines above already give is not repeated.
  if (const calc::TDuebelPlausibilityList* messages = FSource.AnchorResult->PlausibilityList())
    for (const calc::TDuebelPlausibilityItem* item : *messages)
      if (static_cast<int>(item->FSeverity) >= static_cast<int>(calc::TSeverityType::Warning) &&
          !item->Text().empty() && std::find(notVerified.begin(), notVerified.end(), item->Text()) == notVerified.end())
        hints += "\r\n" + item->Text();
  Add_Hinweise(hints);
  Move();
  // Without documents the disclaimer is an empty string, and the block is still added, so the
  // order of the blocks does not depend on the data.
  const std::string disclaimer =
      FSource.Documents ? app::TAnchorUtils::GetDocument(*FSource.Documents, model::TDokumentType::dtHaftungsausschluss,
                                                         FSource.Language, DocumentDirectory())
                        : std::string();
  Add_Disclaimer(disclaimer);
  Move();
  pipe.CloseContainer();
}

// --- the page frame ------------------------------------------------------------------------

void TCustomAnchorReport::AddStaticValues() {
  // The module is added before the texts and pictures that follow, which name only their
  // component.
  PrintDLL().StaticData().AddModule("Master");
  AddHeader();
  AddFooter();
  AddLogos();
}

void TCustomAnchorReport::AddHeader() {
  TStaticDataContainer& data = PrintDLL().StaticData();
  const app::TProjectInfo* info = GetProjectInfo();
  data.AddText("Header_ProjektLabel", Text(20000102));
  // Header fields are written even without a project, as empty texts, so that each label keeps its
  // counterpart.
  data.AddText("Header_Projekt", info ? info->Name() : "");
  data.AddText("Header_ProjektnummerLabel", Text(20000211));
  data.AddText("Header_Projektnummer", info ? info->Nummer() : "");
  data.AddText("Header_Date", FSource.Project ? TReportUtils::ReportDateText(FSource.Project->Report(), Today()) : "");
  data.AddText("Header_Version",
               Text(20000125) + " " + app::TUtils::GetFileVersionAsString(platform::ProgramFile().string()));
  data.AddText("Header_BearbeiterLabel", Text(20000014));
  data.AddText("Header_Bearbeiter", info ? info->Firma().Contact() : "");
  // Stays empty if there is no anchor or if its class does not fit the design method; the header
  // field is then blank.
  std::string description;
  if (const model::TCustomDuebel* anchor = FSource.AnchorResult->CustomDuebel()) {
    if (IsACICase()) {
      if (const model::TCustomDuebel_ACI318* aci = GetCurrentAnchorACI())
        description = TReportUtils::ReportHeaderAnchorText(*aci);
    } else if (const auto* european = dynamic_cast<const model::TCustomDuebelEU*>(anchor)) {
      description = TReportUtils::ReportHeaderAnchorTextEU(*european);
    }
  }
  data.AddText("Header_Beschreibung", description);
}

void TCustomAnchorReport::AddFooter() {
  TStaticDataContainer& data = PrintDLL().StaticData();
  data.AddText("Footer_CompanyName", FContact.CompanyName);
  // This master layout gets the telephone number in the first address field, and the second
  // address, telephone and fax fields are not filled. E-mail and website are common to both
  // layouts.
  if (MasterReportID() == 3) {
    data.AddText("Footer_Adress1", FContact.PhoneNumber);
  } else {
    data.AddText("Footer_Adress1", FContact.Address1);
    data.AddText("Footer_Adress2", FContact.Address2);
    data.AddText("Footer_PhoneNumber", FContact.PhoneNumber);
    data.AddText("Footer_FaxNumber", FContact.FaxNumber);
  }
  data.AddText("Footer_Email", FContact.Email);
  data.AddText("Footer_Website", FContact.Website);
}

void TCustomAnchorReport::AddLogos() {
  const std::pair<const char*, const char*> kLogos[] = {{":/LogoTop", "Header_Logo"}, {":/LogoBottom", "Footer_Logo"}};
  for (const auto& [resource, component] : kLogos) {
    // A logo that is missing or cannot be read is skipped on its own; the other one is still
    // placed.
    if (!QFile::exists(resource)) continue;
    const QImage logo(resource, "PNG");
    if (logo.isNull()) continue;
    // Transparent parts of the logo are laid on white, the same ground as for the other pictures.
    const TPicture picture = BitmapPicture(GraphicToBitmap(logo, kWhite));
    PrintDLL().StaticData().AddPicture(component, &picture);
  }
}

// --- the classes of the design methods -----------------------------------------------------

namespace {

// The arguments are forwarded unchanged, so this one selection serves both constructors. Only one
// branch runs, so an argument passed as an rvalue is consumed at most once.
template <class... Args>
std::unique_ptr<TCustomAnchorReport> MakeReport(const app::TAnchorPosition& aCase, Args&&... aArgs) {
  using model::TDesignMethodACI318Type;
  switch (aCase.DesignMethod()) {
    case model::TVerfahrenSelect::veTR029: return std::make_unique<TAnchorReportTR029>(std::forward<Args>(aArgs)...);
    case model::TVerfahrenSelect::veACI318:
      switch (aCase.DesignMethodACI318()) {
        case TDesignMethodACI318Type::dmACI318_08:
          return std::make_unique<TAnchorReportACI318_08>(std::forward<Args>(aArgs)...);
        case TDesignMethodACI318Type::dmACI318_11:
          return std::make_unique<TAnchorReportACI318_11>(std::forward<Args>(aArgs)...);
        case TDesignMethodACI318Type::dmACI318_14:
          return std::make_unique<TAnchorReportACI318_14>(std::forward<Args>(aArgs)...);
        // An ACI 318 edition without a report class gives null, just like an unknown design
        // method; callers must test the pointer before building.
        default: return nullptr;
      }
    default: return nullptr;
  }
}

}  // namespace

// The case given here only selects the class. The contents come from the data module's current
// position, so the two should be the same case.
std::unique_ptr<TCustomAnchorReport> CreateAnchorReport(const app::TAnchorPosition& aCase, QWidget* aDrawingPanelParent,
                                                        const std::string& aDLLPath,
                                                        cad::document::TGLMaterialLibrary* aMaterialLibrary) {
  return MakeReport(aCase, aDrawingPanelParent, aDLLPath, aMaterialLibrary);
}

// Takes its data and scene from the caller and so needs no data module for them. The report owns
// the scene, while the objects behind the source's pointers remain the caller's and must outlive
// it.
std::unique_ptr<TCustomAnchorReport> CreateAnchorReport(const app::TAnchorPosition& aCase, QWidget* aDrawingPanelParent,
                                                        const std::string& aDLLPath, TAnchorReportSource aSource,
                                                        std::unique_ptr<IReportScene> aScene) {
  return MakeReport(aCase, aDrawingPanelParent, aDLLPath, std::move(aSource), std::move(aScene));
}

}  // namespace anchor::report
