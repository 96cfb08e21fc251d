/*
 * Builds and serves the steel grades that a design case names by GUID. The constructor fills the
 * built-in list from a constant table, derives the one new-bar grade from the selected product's
 * bond values, then loads both user files. Lookups try the built-in list of a kind first and its
 * user list second. The product and the case parameters are read from GetRebarCurrentCase() at
 * each call and bond values are copied into the grade, so a later product change reaches the
 * new-steel list only through another InitSteelListNew call.
 */
#include "rebar/model/rebar_steel.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "app/language_resources.h"
#include "core/format/number_format.h"
#include "platform/directories.h"
#include "platform/guid.h"
#include "rebar/model/rebar_current_case.h"
#include "rebar/model/rebar_parameter.h"
#include "rebar/model/rebar_products.h"

namespace rebar::model {

namespace {

// One row of the built-in table. The name is held as a text id and resolved when TRebarSteel is
// constructed, so it is in the language loaded at that moment. Bond points to a table shared by
// several rows.
struct TBuiltInSteel {
  std::int32_t ID;
  int TextID;
  const char* GUID;
  double Fyk;
  std::uint8_t Surface;
  const std::array<double, 9>* Bond;
};

// Indexed by the ordinal of TConcreteClass: index 4 is C30/37, so a ribbed bar has 3.0 there. The
// order here must match the enumeration.
constexpr std::array<double, 9> kRibbedBond = {1.6, 2.0, 2.3, 2.7, 3.0, 3.4, 3.7, 4.0, 4.3};
constexpr std::array<double, 9> kPKBond = {1.1, 1.3, 1.5, 1.6, 1.8, 2.0, 2.2, 2.3, 2.5};
constexpr std::array<double, 9> kSmoothBond = {0.9, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7};

// Ids count down from -1, and the constructor negates them into the ordinal, so row -3 gets
// ordinal 3. The first row must keep kDefaultSteelGUID, because InitSteel falls back to that key,
// and its text also names the new-steel grade.
constexpr std::array<TBuiltInSteel, 9> kBuiltInSteels = {{
    {-1, 20000676, "{EBB0BC88-2B6B-4036-AC62-EB0AE3D95388}", 500, 1, &kRibbedBond},
    {-2, 20000677, "{6E475B71-3AF2-45FB-8516-5A88AE722A88}", 500, 1, &kRibbedBond},
    {-3, 20000678, "{12E69D88-2F37-4DDA-91FE-66541CB5B37B}", 420, 1, &kRibbedBond},
    {-4, 20000679, "{85E77E38-D86A-4FC7-9F1C-6628DB1F82E7}", 500, 1, &kPKBond},
    {-5, 20000680, "{ECC0671F-76CE-4648-94D4-319CEB196AB8}", 550, 1, &kPKBond},
    {-6, 20000681, "{9C2E3513-69A3-4979-A257-B648437541D0}", 500, 3, &kSmoothBond},
    {-7, 20000682, "{DB5F235C-D424-4C6F-95BB-F279E6977B1B}", 550, 3, &kSmoothBond},
    {-8, 20000683, "{C7D0BD67-E263-45F5-BFFC-40A963BA170D}", 340, 3, &kSmoothBond},
    {-9, 20000684, "{D3925BEF-D84F-4748-BEEA-CCE5A7D8EAF8}", 220, 3, &kSmoothBond},
}};

constexpr int kNewSteelNameText = 20000726;

// The one place that writes a grade's properties, so built-in, new-bar and user grades share the
// same layout.
void SetSteelProperties(TUniversalObject& aSteel, std::int32_t aOrdinal, std::uint8_t aSurface,
                        const std::array<double, 9>& aBond, double aFyk, const std::string& aGUID) {
  aSteel.PreparePropertyListShort();
  aSteel.SetPropertyShort_LongInt(aOrdinal, kSteelOrdinal);
  aSteel.SetPropertyShort_Byte(aSurface, kSteelSurface);
  aSteel.SetPropertyShort_Byte(0, kSteelReserved);
  // Property ids have a gap: C40/50 (i = 6) is 10 but C45/55 (i = 7) is 12. Ask
  // SteelBondPropertyID instead of adding i to 4.
  for (std::size_t i = 0; i < aBond.size(); ++i)
    aSteel.SetPropertyShort_Double(aBond[i], SteelBondPropertyID(static_cast<TConcreteClass>(i)));
  aSteel.SetPropertyShort_Double(aFyk, kSteelFyk);
  aSteel.SetPropertyShort_Text(aGUID, kSteelGUID);
}

/// The base bond table of the selected product, of a plain EASF when none is selected.
std::array<double, 9> SelectedProductBaseBond() {
  const TRebarProducts* products = GetRebarCurrentCase().Products;
  const TRebarProduct* product = products ? products->SelectedProduct() : nullptr;
  std::unique_ptr<TRebarProduct> temporary;
  if (!product) {
    temporary = std::make_unique<TRebarProduct_Plom_EASF>("", "", "", "", "", "");
    product = temporary.get();
  }
  std::array<double, 9> bond{};
  for (std::size_t i = 0; i < bond.size(); ++i) bond[i] = product->Getfbdn_base(static_cast<TConcreteClass>(i));
  return bond;
}

std::string NameOf(const TUniversalObject* aSteel) { return aSteel ? aSteel->Name() : std::string(); }

/// Raises instead of showing for the scope: the model collects the message for its caller.
class TRaiseListErrors {
 public:
  // The flag is global, so the earlier value is remembered and put back, also when an exception
  // leaves the scope. Nested scopes therefore work, and copying is barred because a copy would
  // restore the flag a second time.
  TRaiseListErrors() : FPrevious(cad::object::UniList_ShowErrorMessages) {
    cad::object::UniList_ShowErrorMessages = false;
  }
  ~TRaiseListErrors() { cad::object::UniList_ShowErrorMessages = FPrevious; }
  TRaiseListErrors(const TRaiseListErrors&) = delete;
  TRaiseListErrors& operator=(const TRaiseListErrors&) = delete;

 private:
  bool FPrevious;
};

}  // namespace

TRebarSteel::TRebarSteel() {
  for (const auto& s : kBuiltInSteels) {
    TUniversalObject* steel = FSteelListOld->NewItem(s.ID, 0, 0, app::GetLanguageText(s.TextID));
    SetSteelProperties(*steel, -s.ID, s.Surface, *s.Bond, s.Fyk, s.GUID);
  }
  InitSteelListNew();
  // Results are ignored here: a user file that fails to load does not stop construction, and its
  // message waits in LoadErrors().
  LoadCustomSteelList(TSteelType::stOldSteel);
  LoadCustomSteelList(TSteelType::stNewSteel);
}

// Every value other than stNewSteel selects the list for existing bars.
TUniversalList& TRebarSteel::CustomSteelList(TSteelType aSteelType) const {
  return aSteelType == TSteelType::stNewSteel ? *FCustomSteelListNew : *FCustomSteelListOld;
}

std::string TRebarSteel::GetCustomSteelListFilename(TSteelType aSteelType) {
  const char* name = aSteelType == TSteelType::stOldSteel   ? "CustomSteelOld.dat"
                     : aSteelType == TSteelType::stNewSteel ? "CustomSteelNew.dat"
                                                            : nullptr;
  if (!name) return {};
  return platform::IncludeTrailingPathDelimiter(platform::XdgDataHome().string()) + "Velk/" + name;
}

TUniversalObject* TRebarSteel::FindSteelByGUID(const TUniversalList& aList, const std::string& aGUID) {
  // Objects without a GUID text are passed over. With duplicate GUIDs the first in the walk wins,
  // and the comparison is case-sensitive.
  for (TUniversalObject* o = aList.Count() ? aList.Get(0) : nullptr; o; o = o->GetNext()) {
    std::string guid;
    if (o->GetPropertyShort_Text(kSteelGUID, guid) && guid == aGUID) return o;
  }
  return nullptr;
}

TUniversalObject* TRebarSteel::GetOldSteelByGUID(const std::string& aGUID) const {
  if (TUniversalObject* o = FindSteelByGUID(*FSteelListOld, aGUID)) return o;
  return FindSteelByGUID(*FCustomSteelListOld, aGUID);
}

TUniversalObject* TRebarSteel::GetNewSteelByGUID(const std::string& aGUID) const {
  if (TUniversalObject* o = FindSteelByGUID(*FSteelListNew, aGUID)) return o;
  return FindSteelByGUID(*FCustomSteelListNew, aGUID);
}

std::string TRebarSteel::GetOldSteelName(const std::string& aSteelGUID) const {
  return NameOf(GetOldSteelByGUID(aSteelGUID));
}

std::string TRebarSteel::GetNewSteelName(const std::string& aSteelGUID) const {
  return NameOf(GetNewSteelByGUID(aSteelGUID));
}

double TRebarSteel::Getfbdv(const TUniversalObject* aSteel) { return RebarBondStrength(aSteel, 0.0, {}); }

double TRebarSteel::Getfyk(const TUniversalObject& aSteel) {
  double value = 0.0;
  aSteel.GetPropertyShort_Double(kSteelFyk, value);
  return value;
}

// Searches the user list as well as the built-in one, so a reference to a user grade survives as
// long as that grade is loaded. If its file could not be read, the reference is overwritten with
// the default. Load the lists before calling this.
void TRebarSteel::InitSteel(TSteelType aSteelType) const {
  TRebarParameter* parameter = GetRebarCurrentCase().Parameter;
  if (!parameter) return;
  if (aSteelType == TSteelType::stOldSteel) {
    if (!GetOldSteelByGUID(parameter->GetBaustoffguete_VorhBewehrung()))
      parameter->SetBaustoffguete_VorhBewehrung(kDefaultSteelGUID);
  } else if (aSteelType == TSteelType::stNewSteel) {
    if (!GetNewSteelByGUID(parameter->GetBaustoffguete_NeuBewehrung()))
      parameter->SetBaustoffguete_NeuBewehrung(kDefaultSteelGUID);
  }
}

void TRebarSteel::InitSteelListNew() {
  // Cleared first so that the list holds exactly one grade after each rebuild. Its GUID stays the
  // same for every product, which keeps references stored in a case valid when the product
  // changes.
  FSteelListNew->Clear();
  TUniversalObject* steel = FSteelListNew->NewItem(-1, 0, 0, app::GetLanguageText(kBuiltInSteels[0].TextID));
  SetSteelProperties(*steel, 1, 1, SelectedProductBaseBond(), 500, kDefaultSteelGUID);
}

std::string TRebarSteel::GetInitialNewSteelDMs() const {
  const TRebarProducts* products = GetRebarCurrentCase().Products;
  const TRebarProduct* product = products ? products->SelectedProduct() : nullptr;
  // Held by value, since the temporary product in the second branch is gone at the end of this
  // statement.
  const std::vector<double> diameters =
      product ? product->GetNewSteelDiameters() : TRebarProduct_Plom_EASF("", "", "", "", "", "").GetNewSteelDiameters();
  std::string text;
  // The separator goes before every entry but the first, and no decimals are written: 8, 10 and 12
  // become "8;10;12". No diameters give an empty text.
  for (double d : diameters) {
    if (!text.empty()) text += ';';
    text += core::FormatFixed(d, 0);
  }
  return text;
}

bool TRebarSteel::LoadCustomSteelList(TSteelType aSteelType) {
  TUniversalList& list = CustomSteelList(aSteelType);
  list.Clear();
  const std::string fileName = GetCustomSteelListFilename(aSteelType);
  std::error_code ec;
  // No file is the normal state until the user saves a grade, so it counts as success and leaves
  // no message.
  if (!std::filesystem::exists(fileName, ec)) return true;
  const std::uintmax_t size = std::filesystem::file_size(fileName, ec);
  // The error code is tested first because file_size returns the largest possible number on
  // failure. The limit is 4 x 2^20 = 4194304 bytes, and the shift by 20 below turns it back into 4
  // for the message.
  if (ec || size > kMaxCustomSteelFileSize) {
    FLoadErrors.push_back(fileName + ": " +
                          (ec ? ec.message() : "the file is larger than " +
                                                   std::to_string(kMaxCustomSteelFileSize >> 20) + " MiB"));
    return false;
  }
  // With the flag off, list errors arrive as exceptions, which the handler below turns into
  // entries of FLoadErrors.
  TRaiseListErrors raise;
  try {
    if (list.LoadFrom_File(fileName, "", false)) return true;
    FLoadErrors.push_back(fileName + ": the file was not accepted");
  } catch (const std::exception& e) {
    FLoadErrors.push_back(fileName + ": " + e.what());
  }
  // Reached after a refusal or an exception; drops whatever was read before the failure, so no
  // half-loaded list remains.
  list.Clear();
  return false;
}

void TRebarSteel::SaveCustomSteelList(TSteelType aSteelType) const {
  const std::filesystem::path fileName = GetCustomSteelListFilename(aSteelType);
  // Does nothing when the folder exists and throws when it cannot be made. Unlike loading, saving
  // catches nothing, so the caller has to handle the failure.
  std::filesystem::create_directories(fileName.parent_path());
  TRaiseListErrors raise;
  CustomSteelList(aSteelType).SaveTo_File(fileName.string(), true, "", false, 0);
}

// Adds the grade to the user list with type id 1, in memory only: it reaches the file with the
// next SaveCustomSteelList. Each user grade starts with ordinal 1, so only the fresh GUID tells
// them apart.
TUniversalObject* TRebarSteel::NewCustomSteel(TSteelType aSteelType) {
  TUniversalList& list = CustomSteelList(aSteelType);
  TUniversalObject* steel = list.NewItem(nullptr, 1, app::GetLanguageText(kNewSteelNameText));
  SetSteelProperties(*steel, 1, 1, SelectedProductBaseBond(), 500, platform::CreateGuidText());
  return steel;
}

}  // namespace rebar::model
