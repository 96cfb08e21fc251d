/*
 * Stores the rebar inputs as properties of a universal list object, addressed by numeric IDs, and
 * turns them into enums, dates and GUIDs on the way out. A wrapper gets its object either by
 * creating it in the constructor or by finding it through BindToList. Until then the read helpers
 * fall back to defaults, while the write helpers throw through Bound. Two getters also convert an
 * older property to its newer ID on first read, so reading can change the stored data.
 */
#include "rebar/model/rebar_parameter.h"

#include <stdexcept>

#include "app/project/project_info.h"
#include "platform/date_time.h"

namespace rebar::model {

namespace {
// The log-on name goes into a buffer of 257 characters: 256 and the terminator.
constexpr std::size_t kLogOnNameLength = 256;

// Old files keep the member kind as Boolean 2511 and the concrete class as Text 206.
constexpr std::int32_t kOldApplicationType = 2511;
constexpr std::int32_t kApplicationType = 3000;
constexpr std::int32_t kOldBaustoffguete = 206;
constexpr std::int32_t kBaustoffguete = 3001;
}  // namespace

// --- TRebarInputObject ---------------------------------------------------------------------

TRebarInputObject::TRebarInputObject(TUniversalList* aList, std::int32_t aObjectID, const char* aObjectName)
    : FObjectID(aObjectID), FUniList(aList) {
  // With no list the wrapper stays unbound, and a later BindToList has to attach it to an existing
  // object before anything is written.
  if (!aList) return;
  FUniObject = aList->NewItem(aObjectID, 0, aObjectID, aObjectName);
  FUniObject->PreparePropertyListShort();
}

// Returns 0 on success and 3 when the list is null or holds no object with this ID. Both members
// are set only after the search succeeds, so a failed call leaves an earlier binding as it was.
int TRebarInputObject::BindToList(TUniversalList* aList) {
  if (!aList) return 3;
  TUniversalObject* found = aList->SearchObjectByID(FObjectID, 0, false);
  if (!found) return 3;
  FUniList = aList;
  FUniObject = found;
  return 0;
}

// Gate for the write helpers and DeleteProperty: an unbound wrapper raises std::logic_error here
// instead of dropping the value silently.
TUniversalObject& TRebarInputObject::Bound() const {
  if (!FUniObject) throw std::logic_error("rebar input object " + std::to_string(FObjectID) + " is not bound to a list");
  return *FUniObject;
}

std::string TRebarInputObject::ReadText(std::int32_t aID) const { return ReadStoredText(aID).value_or(std::string()); }

// Keeps an absent text apart from a stored empty one, which ReadText merges. The conversions and
// ReadSelectedProduct depend on that difference.
std::optional<std::string> TRebarInputObject::ReadStoredText(std::int32_t aID) const {
  std::string value;
  if (!FUniObject || !FUniObject->GetPropertyShort_Text(aID, value)) return std::nullopt;
  return value;
}

TDate TRebarInputObject::ReadDate(std::int32_t aID) const {
  // The preset is what the caller gets when unbound, since the getter's result is not checked:
  // such a date therefore changes from day to day.
  TDate value = platform::CurrentDate();
  if (FUniObject) FUniObject->GetPropertyShort_Date(aID, value);
  return value;
}

std::optional<std::uint8_t> TRebarInputObject::ReadByte(std::int32_t aID) const {
  std::uint8_t value = 0;
  if (!FUniObject || !FUniObject->GetPropertyShort_Byte(aID, value)) return std::nullopt;
  return value;
}

std::optional<std::int32_t> TRebarInputObject::ReadLongInt(std::int32_t aID) const {
  std::int32_t value = 0;
  if (!FUniObject || !FUniObject->GetPropertyShort_LongInt(aID, value)) return std::nullopt;
  return value;
}

double TRebarInputObject::ReadDouble(std::int32_t aID) const {
  double value = 0.0;
  if (!FUniObject || !FUniObject->GetPropertyShort_Double(aID, value)) return 0.0;
  return value;
}

bool TRebarInputObject::ReadBoolean(std::int32_t aID, bool aAbsent) const {
  return ReadStoredBoolean(aID).value_or(aAbsent);
}

// An empty optional means that nothing was read, which is not the same as a stored false.
// GetApplicationType needs this to detect the old entry.
std::optional<bool> TRebarInputObject::ReadStoredBoolean(std::int32_t aID) const {
  bool value = false;
  if (!FUniObject || !FUniObject->GetPropertyShort_Boolean(aID, value)) return std::nullopt;
  return value;
}

void TRebarInputObject::WriteText(std::int32_t aID, const std::string& aValue) const {
  Bound().SetPropertyShort_Text(aValue, aID);
}
void TRebarInputObject::WriteDate(std::int32_t aID, TDate aValue) const { Bound().SetPropertyShort_Date(aValue, aID); }
void TRebarInputObject::WriteByte(std::int32_t aID, std::uint8_t aValue) const {
  Bound().SetPropertyShort_Byte(aValue, aID);
}
// False means the setter gave back no property. The conversions check this before they delete
// their source entry.
bool TRebarInputObject::WriteLongInt(std::int32_t aID, std::int32_t aValue) const {
  return Bound().SetPropertyShort_LongInt(aValue, aID) != nullptr;
}
void TRebarInputObject::WriteDouble(std::int32_t aID, double aValue) const {
  Bound().SetPropertyShort_Double(aValue, aID);
}
void TRebarInputObject::WriteBoolean(std::int32_t aID, bool aValue) const {
  Bound().SetPropertyShort_Boolean(aValue, aID);
}

void TRebarInputObject::DeleteProperty(std::int32_t aID) const {
  // A damaged file may hold the ID more than once: a copy left behind would be converted again
  // by the next read, over the value the first one gave.
  if (auto* props = Bound().ShortProps())
    while (props->Remove_ByID(aID) >= 0) {
    }
}

// --- TRebarProjectInfo ---------------------------------------------------------------------

TRebarProjectInfo::TRebarProjectInfo(TUniversalList* aList)
    : TRebarInputObject(aList, kObjectID, "Programmeinstellungen") {
  // The defaults are written through Bound, so they can be set only when the constructor has
  // created an object.
  if (aList) SetDefaults();
}

void TRebarProjectInfo::SetDefaults() {
// The macro turns the list of texts into one setter call per entry. Clearing comes first, so that
// the values set below are not wiped again.
#define REBAR_CLEAR_TEXT(Name, ID) Set##Name(std::string());
  REBAR_PROJECT_INFO_TEXTS(REBAR_CLEAR_TEXT)
#undef REBAR_CLEAR_TEXT
  SetSoftwareGUID(kRebarSoftwareGUID);
  SetProjectDeadline(platform::CurrentDate());
  // A name of 300 characters is cut to its first 256; a shorter one passes unchanged.
  SetContractorContact(app::TCustomInfo::GetLogonUserName().substr(0, kLogOnNameLength));
}

void TRebarProjectInfo::Assign(const TRebarProjectInfo& aSource) {
#define REBAR_COPY_TEXT(Name, ID) Set##Name(aSource.Get##Name());
  REBAR_PROJECT_INFO_TEXTS(REBAR_COPY_TEXT)
#undef REBAR_COPY_TEXT
  SetProjectDeadline(aSource.GetProjectDeadline());
}

// --- TRebarParameter -----------------------------------------------------------------------

TRebarParameter::TRebarParameter(TUniversalList* aList) : TRebarInputObject(aList, kObjectID, "Bewehrung") {}

TApplication TRebarParameter::GetAnschlusstyp() const {
  return ReadByteEnum(2500, 0, TApplication::aNone, TApplication::aFigure1);
}

void TRebarParameter::SetAnschlusstyp(TApplication aValue) {
  // An ordinal outside the enum is stored as aFigure1.
  if (!core::EnumInRange<TApplication>(core::EnumOrdinal(aValue))) aValue = TApplication::aFigure1;
  WriteByteEnum(2500, 0, aValue);
}

TApplicationType TRebarParameter::GetApplicationType() const {
  // The old Boolean takes precedence over the new ID. A stored true gives atWallSlab, which is
  // written under 3000 before 2511 is deleted, so the next call finds no old entry and reads 3000.
  if (const auto old = ReadStoredBoolean(kOldApplicationType)) {
    const auto value = *old ? TApplicationType::atWallSlab : TApplicationType::atBeamColumn;
    // A damaged file may hold the new ID as another kind: the old entry then stays the source.
    if (WriteLongInt(kApplicationType, core::EnumOrdinal(value))) DeleteProperty(kOldApplicationType);
    return value;
  }
  // Only a stored 1 means beam or column; an absent value or any other number gives wall or slab.
  return ReadLongInt(kApplicationType) == 1 ? TApplicationType::atBeamColumn : TApplicationType::atWallSlab;
}

void TRebarParameter::SetApplicationType(TApplicationType aValue) {
  WriteLongInt(kApplicationType, aValue == TApplicationType::atBeamColumn ? 1 : 0);
}

TBohrverfahren TRebarParameter::GetBohrverfahren() const {
  return ReadByteEnum(2557, 1, TBohrverfahren::bvHammerOhne, TBohrverfahren::bvHammerOhne);
}

void TRebarParameter::SetBohrverfahren(TBohrverfahren aValue) { WriteByteEnum(2557, 1, aValue); }

TKombination TRebarParameter::GetKombination() const {
  // An absent byte compares unequal to 1, so it gives the basic combination, as does a stored 2.
  return ReadByte(2552) == 1 ? TKombination::koAuszergewoehnlicheKombination : TKombination::koGrundKombination;
}

void TRebarParameter::SetKombination(TKombination aValue) {
  WriteByte(2552, aValue == TKombination::koAuszergewoehnlicheKombination ? 1 : 0);
}

TFormbeiwertEC TRebarParameter::ReadFormbeiwert(std::int32_t aID) const {
  return ReadByteEnum(aID, 1, TFormbeiwertEC::fbgerade, TFormbeiwertEC::fbgerade);
}

TQuerstabkind TRebarParameter::ReadQuerstabkind(std::int32_t aID) const {
  return ReadByteEnum(aID, 1, TQuerstabkind::qsOhne, TQuerstabkind::qsOhne);
}

TVerbundbereich TRebarParameter::ReadVerbundbereich(std::int32_t aID) const {
  return ReadByte(aID) == 1 ? TVerbundbereich::vbMaeszig : TVerbundbereich::vbGut;
}

void TRebarParameter::WriteVerbundbereich(std::int32_t aID, TVerbundbereich aValue) const {
  WriteByte(aID, aValue == TVerbundbereich::vbMaeszig ? 1 : 0);
}

// Has three outcomes: a default GUID when no text is stored, the parsed GUID, or an empty optional
// when the stored text cannot be parsed. GetSelectedProduct folds the last case into the first.
std::optional<core::TGUID> TRebarParameter::ReadSelectedProduct() const {
  const auto text = ReadStoredText(3006);
  if (!text) return core::TGUID{};
  return core::TryStringToGUID(*text);
}

core::TGUID TRebarParameter::GetSelectedProduct() const { return ReadSelectedProduct().value_or(core::TGUID{}); }

void TRebarParameter::SetSelectedProduct(const core::TGUID& aValue) { WriteText(3006, core::GUIDToString(aValue)); }

// --- TRebarMaterial, TRebarGeometrie, TRebarBelastung ----------------------------------------

TRebarMaterial::TRebarMaterial(TUniversalList* aList) : TRebarInputObject(aList, kObjectID, "Material") {}

TConcreteClass TRebarMaterial::GetBaustoffguete() const {
  if (const auto old = ReadStoredText(kOldBaustoffguete)) {
    // A text that matches no class name keeps this start value, and the conversion below then
    // stores it as C12/15.
    auto value = TConcreteClass::C12_15;
    for (std::size_t i = 0; i < core::EnumCount<TConcreteClass>(); ++i)
      if (ConcreteClassText(static_cast<TConcreteClass>(i)) == *old) value = static_cast<TConcreteClass>(i);
    // The old text is removed only once the new value is stored; otherwise it remains the source
    // for the next read.
    if (WriteLongInt(kBaustoffguete, core::EnumOrdinal(value))) DeleteProperty(kOldBaustoffguete);
    return value;
  }
  // An absent entry is read as ordinal 0, and an ordinal beyond the enum falls back to C12/15.
  return core::EnumFromOrdinal<TConcreteClass>(ReadLongInt(kBaustoffguete).value_or(0))
      .value_or(TConcreteClass::C12_15);
}

void TRebarMaterial::SetBaustoffguete(TConcreteClass aValue) { WriteLongInt(kBaustoffguete, core::EnumOrdinal(aValue)); }

TRebarGeometrie::TRebarGeometrie(TUniversalList* aList) : TRebarInputObject(aList, kObjectID, "Geometrie") {}

TRebarBelastung::TRebarBelastung(TUniversalList* aList) : TRebarInputObject(aList, kObjectID, "Belastung") {}

}  // namespace rebar::model
