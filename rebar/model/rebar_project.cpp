/*
 * Holds the inputs, messages and results of design cases and moves one case at a time between
 * memory and a project file. Each position owns one parameter list, and its five input views are
 * built on that list, so defaults written through the views are what a save writes. The project
 * owns the positions and keeps a raw pointer to the current one, telling a handler when it
 * changes. Loading checks a file in a separate list before the current position is touched, then
 * copies the content over, binds the views again and looks up the selected product.
 */
#include "rebar/model/rebar_project.h"

#include <filesystem>
#include <limits>
#include <string>
#include <system_error>

#include "cad/object/uni_object_base.h"
#include "core/base/tolerance.h"
#include "platform/date_time.h"

namespace rebar::model {

// --- results ------------------------------------------------------------------------------

bool TRebarResult::Passes() const { return !Plausibilities.HasErrors() && MaxAuslastung() <= 100; }

// The sign and upper bound are tested before the cast, since a negative index cast to size_t would
// become a huge one.
TRebarResult* TRebarResultList::GetResult(int aIndex) const {
  return aIndex >= 0 && aIndex < Count() ? FItems[static_cast<std::size_t>(aIndex)].get() : nullptr;
}

// The returned pointer stays valid while further results are added, because the vector moves only
// the owning pointers; Clear ends its life.
TRebarResult* TRebarResultList::NewResult(TLayerType aLayerType, double aDiameter) {
  auto result = std::make_unique<TRebarResult>();
  result->LayerType = aLayerType;
  result->Durchmesser = aDiameter;
  FItems.push_back(std::move(result));
  return FItems.back().get();
}

TRebarResult* TRebarResultList::First() const {
  // front() on an empty vector is undefined, so the empty case must throw before it.
  if (FItems.empty()) throw cad::object::EUniListIndexError("List index out of bounds (0)");
  return FItems.front().get();
}

TRebarResult* TRebarResultList::GetResultByDiameter(double aDiameter) const {
  for (const auto& result : FItems)
    if (core::SameValue(result->Durchmesser, aDiameter)) return result.get();
  // An unknown diameter yields another bar's result, so a caller that needs an exact match must
  // compare Durchmesser itself. With an empty list this call throws.
  return First();
}

// With utilisations 45, 80, 80 and 110 and no errors, 45 is taken first, then the first 80. The
// second 80 is not greater than best, and 110 does not pass.
TRebarResult* TRebarResultList::GetNiedrigsteAuslastung() const {
  // Starting at the smallest positive value: a passing result at 0 or below is never taken.
  double best = std::numeric_limits<double>::denorm_min();
  TRebarResult* taken = nullptr;
  for (const auto& result : FItems) {
    if (result->Passes() && result->MaxAuslastung() > best) {
      best = result->MaxAuslastung();
      taken = result.get();
    }
  }
  return taken;
}

void TRebarReportTypes::Init() {
  ZoomPercentage = 100;
  ZoomSettingsType = app::TZoomSettingType::zsPageWidth;
  DateType = ::model::TDateType::dtCurrent;
  CurrentDate = platform::CurrentDate();
  PrintProjectInfo = false;
}

// --- position -----------------------------------------------------------------------------

TRebarPosition::TRebarPosition(IRebarProjectHost* aHost)
    : FHost(aHost),
      FParameterList(std::make_unique<TUniversalList>()),
      FProjectInfo(std::make_unique<TRebarProjectInfo>(FParameterList.get())),
      FRebarParameter(std::make_unique<TRebarParameter>(FParameterList.get())),
      FMaterial(std::make_unique<TRebarMaterial>(FParameterList.get())),
      FGeometrie(std::make_unique<TRebarGeometrie>(FParameterList.get())),
      FBelastung(std::make_unique<TRebarBelastung>(FParameterList.get())),
      FPlausibilities(std::make_unique<TRebarPlausibilityList>()),
      FResultsAs1(std::make_unique<TRebarResultList>()),
      FResultsAs2(std::make_unique<TRebarResultList>()) {
  // Runs last because it writes through the views, which in turn are constructed with the pointer
  // of FParameterList. That list must therefore stay declared before them in the class.
  Init();
}

TRebarPosition::~TRebarPosition() {
  // Same order as the implicit destruction in reverse of declaration: results and messages first,
  // then the views, and the list they were built on last.
  FResultsAs2.reset();
  FResultsAs1.reset();
  FPlausibilities.reset();
  FBelastung.reset();
  FGeometrie.reset();
  FMaterial.reset();
  FRebarParameter.reset();
  FProjectInfo.reset();
  FParameterList.reset();
}

// Sets input values only. Results, messages, the calculated flag and the country are not reset
// here, so an already used position keeps them.
void TRebarPosition::Init() {
  FProjectInfo->SetDefaults();
  TRebarParameter& p = *FRebarParameter;
  p.SetAnschlusstyp(TApplication::aFigure1);
  p.SetApplicationType(TApplicationType::atWallSlab);
  FMaterial->SetBaustoffguete(TConcreteClass::C20_25);
  FGeometrie->SetDicke(300);
  FGeometrie->SetBreiteBauteil(400);
  p.SetBohrverfahren(TBohrverfahren::bvHammerOhne);
  p.SetBohrtiefeBegrenzen(false);
  p.SetMaxBohrlochtiefe(1000);
  p.SetBaustoffguete_VorhBewehrung(kDefaultSteelGUID);
  p.SetC_alt(25);
  p.SetC_Seite_Alt(25);
  p.SetC_Stirn_Alt(25);
  p.SetFormbeiwertIndexEC_As1_alt(TFormbeiwertEC::fbgerade);
  p.SetQuerstabkindEC_As1_alt(TQuerstabkind::qsOhne);
  p.SetQuerdruckEC_As1_alt(0);
  p.Setdu_As1_alt(10);
  p.Setds_As1_alt(200);
  p.SetAnzahl_As1_alt(2);
  p.SetDoppelstaebe_As1(false);
  p.SetVerbundbereich_As1(TVerbundbereich::vbGut);
  p.SetFormbeiwertIndexEC_As2_alt(TFormbeiwertEC::fbgerade);
  p.SetQuerstabkindEC_As2_alt(TQuerstabkind::qsOhne);
  p.SetQuerdruckEC_As2_alt(0);
  p.Setdu_As2_alt(10);
  p.Setds_As2_alt(200);
  p.SetAnzahl_As2_alt(2);
  p.SetDoppelstaebe_As2(false);
  p.SetVerbundbereich_As2(TVerbundbereich::vbGut);
  p.SetBaustoffguete_NeuBewehrung(kDefaultSteelGUID);
  p.SetC_neu(50);
  p.SetC_Seite_Neu(50);
  p.SetC_Stirn_Neu(50);
  // The defaults of the two layers differ in just two flags: ds1eqds2 and IsUebergreifung are true
  // for As1 and false for As2.
  p.Setds1eqds2_As1(true);
  p.SetStababstandVorgeben_As1(true);
  p.Setds_As1_neu(200);
  p.SetAnzahl_As1_neu(2);
  p.SetAnteilLaengsversatz_As1(100);
  p.SetIsUebergreifung_As1(true);
  p.Setds1eqds2_As2(false);
  p.SetStababstandVorgeben_As2(true);
  p.Setds_As2_neu(200);
  p.SetAnzahl_As2_neu(2);
  p.SetAnteilLaengsversatz_As2(100);
  p.SetIsUebergreifung_As2(false);
  TRebarBelastung& b = *FBelastung;
  b.SetBemessungswerte(true);
  b.SetNg_As1(0);
  b.SetNq_As1(0);
  b.SetNd_As1(0);
  b.SetNg_As2(0);
  b.SetNq_As2(0);
  b.SetNd_As2(0);
  b.SetLaengeZugkraftdeckung(200);
  p.Direkt = true;
  p.lue_As1 = 300;
  p.lue_As2 = 300;
  p.SetDiameterNew_As1(0);
  p.SetDiameterNew_As2(0);
  p.SetSelectedProduct(core::TGUID{});
}

void TRebarPosition::SetCountry(std::int32_t aCountryIsoNumber) {
  const ::model::TLandList* laender = FHost ? FHost->GetLaender() : nullptr;
  ::model::TLand* previous = FCountry;
  // A number of 0 or below skips the lookup and keeps the present country. A failed lookup leaves
  // null here, which the code below replaces with the previous country.
  if (aCountryIsoNumber > 0) FCountry = laender ? laender->GetByISONumber(aCountryIsoNumber) : nullptr;
  if (FCountry) return;
  FCountry = previous;
  // laender is non-null only when FHost is, so FHost can be used below without another check.
  if (FCountry || !laender) return;
  // The registered country is kept as its ISO number.
  FCountry = laender->GetByISONumber(FHost->GetRegisteredCountryID());
  if (!FCountry) FCountry = laender->First();
}

// Zero from BindToList means bound. The chain stops at the first failure, leaving the later views
// as they were, so after false the views must not be taken as a consistent set.
bool TRebarPosition::BindViews() {
  TUniversalList* list = FParameterList.get();
  return FProjectInfo->BindToList(list) == 0 && FRebarParameter->BindToList(list) == 0 &&
         FMaterial->BindToList(list) == 0 && FGeometrie->BindToList(list) == 0 && FBelastung->BindToList(list) == 0;
}

TRebarPosition* TRebarPositionList::AddPosition() {
  FItems.push_back(std::make_unique<TRebarPosition>(FHost));
  return FItems.back().get();
}

// --- project ------------------------------------------------------------------------------

TRebarProject::TRebarProject(IRebarProjectHost* aHost)
    : FHost(aHost),
      FNotifyChangeManager(std::make_unique<core::TNotifyChangeManager>()),
      FPositions(std::make_unique<TRebarPositionList>(aHost)) {
  // The lambda reads FOnNotifyChangeDone when it runs, so the handler may be set or replaced after
  // construction. It captures this, which fits a project that cannot be copied.
  FNotifyChangeManager->SetOnDone([this] {
    if (FOnNotifyChangeDone) FOnNotifyChangeDone();
  });
  FCurrentPosition = FPositions->AddPosition();
  FReport = std::make_unique<TRebarReportTypes>();
  FSteel = std::make_unique<TRebarSteel>();
}

TRebarProject::~TRebarProject() {
  FSteel.reset();
  FReport.reset();
  // Cleared before the list frees the positions, so that it never points at a freed one.
  FCurrentPosition = nullptr;
  FPositions.reset();
  FNotifyChangeManager.reset();
}

TRebarPosition* TRebarProject::CurrentPosition() const {
  return FCurrentPosition ? FCurrentPosition : FPositions->First();
}

void TRebarProject::SetCurrentPosition(TRebarPosition* aValue) {
  FCurrentPosition = aValue;
  // The handler gets the resolved position, not aValue: setting null reports the first position of
  // the list.
  if (FOnCurrentPositionChanged) FOnCurrentPositionChanged(CurrentPosition());
}

void TRebarProject::SetOnCurrentPositionChanged(std::function<void(TRebarPosition*)> aValue) {
  FOnCurrentPositionChanged = std::move(aValue);
  // Calls the new handler at once, so it also learns of the position that the constructor made
  // before any handler existed.
  if (FOnCurrentPositionChanged) FOnCurrentPositionChanged(CurrentPosition());
}

void TRebarProject::SetChanged(bool aValue) {
  FChanged = aValue;
  // Queues on each call with true, even if the flag was already set. Set LastChangedItem first;
  // otherwise the previous item, or the initial -1, is queued.
  if (aValue) QueueNotifyChange(FLastChangedItem);
}

void TRebarProject::Init() {
  if (TRebarPosition* position = CurrentPosition()) position->Init();
  FReport->Init();
}

void TRebarProject::New() {
  ::model::TSprache* language = FHost ? FHost->GetCurrentLanguage() : nullptr;
  const TRebarPosition* old = CurrentPosition();
  // The number is copied now because Clear below frees the old position. Without a country it is
  // 0, which lets SetCountry fall back to the registered one.
  const std::int32_t isoNumber = old && old->Country() ? old->Country()->ISONumber() : 0;
  FCurrentPosition = nullptr;
  // Passes null directly instead of going through SetCurrentPosition, which would report the first
  // position, one that is about to be freed. The handler can drop its pointer before Clear.
  if (FOnCurrentPositionChanged) FOnCurrentPositionChanged(nullptr);
  FPositions->Clear();
  SetCurrentPosition(FPositions->AddPosition());
  // The position's constructor already ran Init; this repeats it after the handler has been told
  // of the new position.
  FCurrentPosition->Init();
  if (FHost) FHost->SetCurrentLanguage(language);
  FCurrentPosition->SetCountry(isoNumber);
}

namespace {

/// The checks a project file must pass before it replaces anything: all five objects, this
/// program's GUID (or the older generation's assignment number), a GUID as selected product.
/// Empty when it passes, else what is wrong and where in the list.
std::string ProjectListRefusal(TUniversalList& aList) {
  // Temporary views, bound only to the list under test, so a refused file leaves the open
  // position's views alone.
  TRebarProjectInfo info;
  TRebarParameter parameter;
  TRebarMaterial material;
  TRebarGeometrie geometrie;
  TRebarBelastung belastung;
  const auto missing = [](const TRebarInputObject& aView, const char* aWhat) {
    return "it holds no " + std::string(aWhat) + " (the list has no object of ID " +
           std::to_string(aView.ObjectID()) + ")";
  };
  if (info.BindToList(&aList) != 0) return missing(info, "project information");
  // Number 0 requires the matching program GUID, 105 passes without one, and any other number,
  // such as 7, is refused. The project information must be bound before this, since the GUID is
  // read from it.
  if (aList.ZuordnungNr() == 0) {
    if (info.GetSoftwareGUID() != kRebarSoftwareGUID)
      return "it is no project of this program (its program GUID, property 666 of object 108, is \"" +
             info.GetSoftwareGUID() + "\")";
  } else if (aList.ZuordnungNr() != kRebarOldFileZuordnungNr) {
    return "it is no project of this program (its list's assignment number is " + std::to_string(aList.ZuordnungNr()) +
           ", not 0 or " + std::to_string(kRebarOldFileZuordnungNr) + ")";
  }
  if (parameter.BindToList(&aList) != 0) return missing(parameter, "rebar parameters");
  if (material.BindToList(&aList) != 0) return missing(material, "material");
  if (geometrie.BindToList(&aList) != 0) return missing(geometrie, "geometry");
  if (belastung.BindToList(&aList) != 0) return missing(belastung, "loads");
  if (!parameter.ReadSelectedProduct())
    return "its selected product is no GUID (property 3006 of object 109)";
  return {};
}

}  // namespace

TLoadProjectStatus TRebarProject::LoadFromFile(const std::string& aFileName) {
  TRebarPosition* position = CurrentPosition();
  if (!position) return TLoadProjectStatus::lpError_InvalidFile;
  TUniversalList loaded;
  try {
    // The list reader has no size limit of its own; a file it cannot find it reports itself.
    // The refusal is reported as the list reader's are, in the words the anchor project uses.
    std::error_code ec;
    // The error_code overload does not throw. If the size cannot be read, ec is set, the limit is
    // skipped and the list reader meets the problem itself.
    const std::uintmax_t size = std::filesystem::file_size(aFileName, ec);
    // The limit is 16 << 20 = 16777216 bytes. A file of exactly that size still passes, and the
    // shift back by 20 prints 16 in the message.
    if (!ec && size > kMaxRebarProjectFileSize) {
      cad::object::ReportUniError<cad::object::EUniListReadError>(
          "Cannot read the file \"" + aFileName + "\": it is larger than " +
          std::to_string(kMaxRebarProjectFileSize >> 20) + " MiB.");
      return TLoadProjectStatus::lpError_InvalidFile;
    }
    if (!loaded.LoadFrom_File(aFileName, "", false)) return TLoadProjectStatus::lpError_InvalidFile;
    // A list that reads but is no project of this program (also what a damaged packed file can
    // read as) is refused with what is wrong, as the list reader's refusals are reported.
    if (const std::string refusal = ProjectListRefusal(loaded); !refusal.empty()) {
      cad::object::ReportUniError<cad::object::EUniListReadError>("Cannot read the file \"" + aFileName + "\": " +
                                                                  refusal + ".");
      return TLoadProjectStatus::lpError_InvalidFile;
    }
  } catch (const std::exception&) {
    // Reporting may itself raise, depending on the message hook; such an exception ends here as a
    // status and does not reach the caller.
    return TLoadProjectStatus::lpError_InvalidFile;
  }
  // Must be read before the number is set to 0 below, and decides whether the program GUID is
  // added.
  const bool olderGeneration = loaded.ZuordnungNr() == kRebarOldFileZuordnungNr;

  TUniversalList& list = position->ParameterList();
  // From here on the open position is changed, so each check that can refuse a file has to come
  // before this line.
  list.Clear();
  list.Assign(&loaded, false, true, 0, false);
  // An older list goes from 105 to 0. Together with the GUID set below, it then meets the check
  // for current files when it is saved and loaded again.
  list.SetZuordnungNr(0);
  if (!position->BindViews()) return TLoadProjectStatus::lpError_InvalidFile;  // checked above
  // An older file is converted in memory; the next save writes a current one.
  if (olderGeneration) position->ProjectInfo().SetSoftwareGUID(kRebarSoftwareGUID);

  TRebarProducts* products = FHost ? FHost->GetProducts() : nullptr;
  // The lookup covers the filtered view only, so a product hidden by the filter is not found even
  // if it exists.
  if (products) products->SetSelectedProduct(products->GetByGuid(position->RebarParameter().GetSelectedProduct()));
  FSteel->InitSteelListNew();
  return TLoadProjectStatus::lpSuccess;
}

bool TRebarProject::SaveToFile(const std::string& aFileName) const {
  TRebarPosition* position = CurrentPosition();
  // The null test comes first, so no position gives false without a write. The Changed flag is not
  // reset here.
  return position && position->ParameterList().SaveTo_File(aFileName, true, "", false, 0);
}

void TRebarProject::QueueNotifyChange(std::int32_t aLastChangedItem) {
  FNotifyChangeManager->QueueNotifyChange(aLastChangedItem, true, false);
}

}  // namespace rebar::model
