/*
 * Keeps the shared state of typed properties and turns it into versioned stream records and back.
 * Saving writes a start tag, the common part, the form's own fields and the kind's value through
 * SaveValue; loading takes the parts after the kind byte in the same order and ends in LoadValue.
 * Source values per context sit in a small integer table, created on demand, that GetPSValue and
 * SetPSValue search by the context number in column 0. Status bits gathered along the way decide
 * what HasPropertyChanges answers until ResetStatus clears them.
 */
#include "cad/object/property_object.h"

#include "persistence/exceptions.h"

namespace cad::object {

std::string PropertyKindToString(TPropertyKind aKind) {
  if (aKind == TPropertyKind::pkMultilist) return "pkMultiList";
  if (aKind == TPropertyKind::pkTableFormel) return {};
  // The range check comes before the name lookup, so a number outside the enumeration gives the
  // same empty text as pkTableFormel. Callers cannot tell the two apart.
  if (!core::EnumInRange<TPropertyKind>(static_cast<long long>(aKind))) return {};
  return std::string(core::EnumName(aKind));
}

// Defined here so that the CastProperty template in the header does not need the exception header.
void ThrowInvalidPropertyCast() { throw persistence::EInvalidCast("Invalid class typecast"); }

// --- TCustomPropertyObject ----------------------------------------------------------------

TCustomPropertyObject::TCustomPropertyObject(TCustomPropertyObject* aSourceProperty, TUniversalObject* aParentObject,
                                             TPropertyKind aKind)
    : FParentObject(aParentObject), FSourceProperty(aSourceProperty), FPropertyKind(aKind) {
  // A fresh object starts with status 0x09 (New and Changed). LoadCommon and AssignCommon
  // overwrite the whole byte, so neither bit outlives a load or a copy by itself.
  SetStatus_New(true);
  SetStatus_Changed(true);
}

int TCustomPropertyObject::GetSaveSize() const {
  return 30 + (FInternPSList ? FInternPSList->GetSaveSize() : 0);
}

// Both flags are ignored at this level. Empty survives the reset: status 0x0F becomes 0x04.
void TCustomPropertyObject::ResetStatus(bool, bool) { ClearStatusBits(); }

// Does nothing without a table or a matching row. The table object stays even when its last row
// goes, and the status bits are not touched.
void TCustomPropertyObject::DeletePropSourceValues(std::int32_t aDataDef) {
  if (!FInternPSList) return;
  const int row = FInternPSList->IndexOfNumber(aDataDef, 0);
  if (row >= 0) FInternPSList->Delete(row, true);
}

void TCustomPropertyObject::SetPropStatusBit(int aIndex, bool aNewValue) {
  SetBit(FPropStatus, aIndex, aNewValue);
  SetStatus_Changed(true);
}

std::int32_t TCustomPropertyObject::GetPSValue(std::int32_t aDataDef, int aColumn) const {
  // A table read from a stream may have fewer columns than this form uses.
  if (!FInternPSList || aColumn >= FInternPSList->ColCount()) return 0;
  const int row = FInternPSList->IndexOfNumber(aDataDef, 0);
  // A missing row and a stored 0 look the same to the caller.
  return row < 0 ? 0 : FInternPSList->GetRow(row)->Items()[aColumn];
}

// Stores one cell and creates the table and the row when needed. On a new full property,
// SetPropSourceIDex(1, 500) builds a five-column table and appends a row with 1 in column 0 and
// 500 in column 1. A write that is dropped leaves Status_Changed as it was; a write that lands
// sets it even when the value is equal.
void TCustomPropertyObject::SetPSValue(std::int32_t aDataDef, int aColumn, std::int32_t aValue) {
  // Zero is what a missing cell reads as, so it is not worth a table, nor a new row further down.
  // In an existing row zero is written, and the row stays.
  if (aValue == 0 && !FInternPSList) return;
  if (!FInternPSList) {
    FInternPSList = std::make_unique<TIntegerList2D>(PSColCount());
    FInternPSList->ReserveCapacity(2);
  }
  // A table loaded with fewer columns is not widened; the value is dropped.
  if (aColumn >= FInternPSList->ColCount()) return;
  int row = FInternPSList->IndexOfNumber(aDataDef, 0);
  if (row < 0) {
    if (aValue == 0) return;
    TIntegerList* added = FInternPSList->NewItem();
    if (!added) return;
    // Column 0 is the search key. Without it the next lookup would miss this row and append
    // another for the same context.
    added->Put(0, aDataDef);
    row = FInternPSList->RowCount() - 1;
  }
  FInternPSList->Put(row, aColumn, aValue);
  SetStatus_Changed(true);
}

// The handler edits the by-value copy in place. An empty std::function must not be called, since
// that throws, hence the test.
std::string TCustomPropertyObject::DoGetValueAsString(std::string aValue) const {
  if (OnGetValueAsString) OnGetValueAsString(this, aValue);
  return aValue;
}

// The kind byte is written here but not read by LoadCommon, because the reader needs it earlier to
// choose the class. The field order must match LoadCommon.
void TCustomPropertyObject::SaveCommon(core::TMemoryStream& aStream) const {
  core::WriteLE<std::uint8_t>(aStream, static_cast<std::uint8_t>(FPropertyKind));
  core::WriteLE<std::int32_t>(aStream, FID);
  core::WriteLE<std::uint8_t>(aStream, FStatusDef);
  core::WriteLE<std::uint8_t>(aStream, static_cast<std::uint8_t>(FPropServerInfo));
  core::WriteLE<double>(aStream, FLastUpdate);
  core::WriteLE<std::int16_t>(aStream, FUpdateNr);
  core::WriteLE<std::uint32_t>(aStream, FPropStatus);
  core::WriteLE<std::uint8_t>(aStream, FInternPSList ? 1 : 0);
  if (FInternPSList) FInternPSList->SaveTo_MemoryStream(aStream, false);
}

void TCustomPropertyObject::LoadCommon(core::TMemoryStream& aStream, int aVersion) {
  FID = core::ReadLE<std::int32_t>(aStream);
  FStatusDef = core::ReadLE<std::uint8_t>(aStream);
  // Unknown server states of damaged streams stay out of the enumeration's range checks.
  const auto server = core::ReadLE<std::uint8_t>(aStream);
  // The enumeration has 22 states, so a byte of 22 or more loads as siNone.
  FPropServerInfo = server < core::EnumCount<TServerInfo>() ? static_cast<TServerInfo>(server) : TServerInfo::siNone;
  FLastUpdate = aVersion >= 3 ? core::ReadLE<double>(aStream) : kUniDefaultLastUpdate;
  FUpdateNr = aVersion >= 3 ? core::ReadLE<std::int16_t>(aStream) : std::int16_t{0};
  // The flag word grew with the versions: four bytes from 11 on, one byte for 4 to 10, nothing in
  // the common part before that. Reading the wrong width would shift every later field.
  if (aVersion >= 11) FPropStatus = core::ReadLE<std::uint32_t>(aStream);
  else if (aVersion >= 4) FPropStatus = core::ReadLE<std::uint8_t>(aStream);
  else FPropStatus = 0;
  // The version test must stand first: streams before 15 have no presence byte, and
  // short-circuiting keeps it from being read.
  const bool hasTable = aVersion >= 15 && core::ReadLE<std::uint8_t>(aStream) != 0;
  // Drops the table of an earlier load, so a record without one does not keep old source values.
  FInternPSList.reset();
  if (hasTable) {
    core::ReadLE<std::uint8_t>(aStream);  // tag 22, not checked
    auto table = std::make_unique<TIntegerList2D>(0);
    table->LoadFrom_MemoryStream(aStream);
    FInternPSList = std::move(table);
  }
}

// Copies the fields directly instead of through setters, so the status byte ends up exactly as in
// the source. Parent, source property, kind and the text handler stay those of the target.
void TCustomPropertyObject::AssignCommon(const TCustomPropertyObject& aSource) {
  if (&aSource == this) return;
  FID = aSource.FID;
  FPropServerInfo = aSource.FPropServerInfo;
  FUpdateNr = aSource.FUpdateNr;
  FLastUpdate = aSource.FLastUpdate;
  FPropStatus = aSource.FPropStatus;
  FStatusDef = aSource.FStatusDef;
  if (aSource.FInternPSList) {
    // The table is copied deeply because each object owns its own. The copy is finished before it
    // replaces the old table, so an exception leaves the old one in place.
    auto copy = std::make_unique<TIntegerList2D>(aSource.FInternPSList->ColCount());
    copy->Assign(*aSource.FInternPSList);
    FInternPSList = std::move(copy);
  } else {
    FInternPSList.reset();
  }
}

// --- TPropertyObject ----------------------------------------------------------------------

TPropertyObject::TPropertyObject(std::int32_t aID, const std::string& aName, TUniversalObject* aParentObject,
                                 TPropertyKind aKind)
    : TCustomPropertyObject(nullptr, aParentObject, aKind), FName(aName) {
  SetID(aID);
}

int TPropertyObject::GetSaveSize() const {
  return TCustomPropertyObject::GetSaveSize() + 23 + UniLength(FName) + ValueSaveSize();
}

// The fixed fields are written the same way for any aVersion, in the layout that LoadFromStream
// expects from version 15 on; aVersion reaches just the name and the value.
void TPropertyObject::SaveToStream(core::TMemoryStream& aStream, int aVersion) const {
  core::WriteLE<std::uint8_t>(aStream, kTagPropertyStart);
  SaveCommon(aStream);
  core::WriteLE<std::int16_t>(aStream, FPropSortOrder);
  WriteUniString(aStream, FName, aVersion);
  core::WriteLE<std::int32_t>(aStream, FExternFormatID);
  core::WriteLE<std::int32_t>(aStream, FPropSecurityValue);
  core::WriteLE<std::int32_t>(aStream, FSourceConditionPropID);
  core::WriteLE<std::uint32_t>(aStream, FPropertyStatus);
  core::WriteLE<std::uint8_t>(aStream, kTagPropertyEnd);
  SaveValue(aStream, aVersion);
}

// Each version test guards a field that older records lack; the default is used without moving the
// stream position.
void TPropertyObject::LoadFromStream(core::TMemoryStream& aStream, int aVersion) {
  LoadCommon(aStream, aVersion);
  FPropSortOrder = aVersion >= 3 ? core::ReadLE<std::int16_t>(aStream) : std::int16_t{0};
  FName = ReadUniString(aStream, aVersion);
  FExternFormatID = core::ReadLE<std::int32_t>(aStream);
  FPropSecurityValue = core::ReadLE<std::int32_t>(aStream);
  FSourceConditionPropID = aVersion >= 11 ? core::ReadLE<std::int32_t>(aStream) : 0;
  FPropertyStatus = aVersion >= 11 ? core::ReadLE<std::uint32_t>(aStream) : 0u;
  if (aVersion >= 12 && aVersion <= 14) {
    // Older files kept the sources of context 1 as plain fields.
    const auto sourceID = core::ReadLE<std::int32_t>(aStream);
    const auto sourceID2 = core::ReadLE<std::uint8_t>(aStream);
    const std::uint8_t objectArt = aVersion >= 13 ? core::ReadLE<std::uint8_t>(aStream) : std::uint8_t{0};
    const std::int32_t queryCommand = aVersion >= 14 ? core::ReadLE<std::int32_t>(aStream) : 0;
    // LoadCommon has just removed the table, as these versions carry none. Four zeros therefore
    // create nothing, while the first non-zero value creates the row for context 1 and sets
    // Status_Changed.
    SetPropSourceIDex(1, sourceID);
    SetPropSourceID2ex(1, sourceID2);
    SetPropSourceObjectArtex(1, objectArt);
    SetQueryCommandex(1, queryCommand);
  }
  // This byte is either the end tag or the start of an obsolete section. In the second case the
  // section is skipped and the end tag after it is read, so that LoadValue starts on the value's
  // first byte.
  if (core::ReadLE<std::uint8_t>(aStream) == kTagObsoleteSection) {
    SkipObsoleteSection(aStream, aVersion);
    core::ReadLE<std::uint8_t>(aStream);
  }
  LoadValue(aStream, aVersion);
}

// Copies the definition but no value; a kind's override has to add that.
void TPropertyObject::Assign(const TPropertyObject& aSource) {
  if (&aSource == this) return;
  AssignCommon(aSource);
  FName = aSource.FName;
  FExternFormatID = aSource.FExternFormatID;
  FPropSecurityValue = aSource.FPropSecurityValue;
  FPropSortOrder = aSource.FPropSortOrder;
  FSourceConditionPropID = aSource.FSourceConditionPropID;
  FPropertyStatus = aSource.FPropertyStatus;
}

// Marks the property changed even when the name is equal. The format, security and condition
// setters do the same, unlike SetPropSortOrder.
void TPropertyObject::SetName(const std::string& aValue) {
  FName = aValue;
  SetStatus_Changed(true);
}

void TPropertyObject::SetExternFormatID(std::int32_t aValue) {
  FExternFormatID = aValue;
  SetStatus_Changed(true);
}

void TPropertyObject::SetPropSecurityValue(std::int32_t aValue) {
  FPropSecurityValue = aValue;
  SetStatus_Changed(true);
}

void TPropertyObject::SetPropSortOrder(std::int16_t aValue) {
  if (aValue == FPropSortOrder) return;
  FPropSortOrder = aValue;
  SetStatus_Changed(true);
}

void TPropertyObject::SetSourceConditionPropID(std::int32_t aValue) {
  FSourceConditionPropID = aValue;
  SetStatus_Changed(true);
}

namespace {

bool AllChanging(TSearchTyp t) {
  return t == TSearchTyp::stAllChanging || t == TSearchTyp::stObjectAllChanging ||
         t == TSearchTyp::stPropertyAllChanging;
}

// Differs from AllChanging in the group it accepts: short properties answer to the short and
// reference searches, not to stPropertyAllChanging.
bool ShortAllChanging(TSearchTyp t) {
  return t == TSearchTyp::stAllChanging || t == TSearchTyp::stObjectAllChanging ||
         t == TSearchTyp::stProperty_ShortAllChanging || t == TSearchTyp::stRefAllChanging;
}

}  // namespace

// The bits are tested independently, so a new property with status 0x09 matches both stPropertyNew
// and stPropertyChanged. A deleted one also matches stPropertyChanged, because
// SetStatus_Deleted(true) sets Changed too.
bool TPropertyObject::HasPropertyChanges(TSearchTyp aSearchTyp) const {
  using enum TSearchTyp;
  if (aSearchTyp == stAll) return true;
  if (Status_New() && (aSearchTyp == stPropertyNew || AllChanging(aSearchTyp))) return true;
  if (Status_Changed() && (aSearchTyp == stPropertyChanged || AllChanging(aSearchTyp))) return true;
  if (Status_Deleted() && (aSearchTyp == stPropertyToDelete || AllChanging(aSearchTyp))) return true;
  return false;
}

bool TPropertyObject::IsPropertyToView() const {
  const TPropertyKind k = PropertyKind();
  return k != TPropertyKind::pkStream && k != TPropertyKind::pkError && k != TPropertyKind::pkGraphicLink;
}

double TPropertyObject::GetValueAsDouble(bool& aSuccess) const {
  double v = 0.0;
  aSuccess = GetNumber(TNumberPart::Value, v);
  // A failed GetNumber may have written to v, so the result is forced to 0.0. Callers must check
  // aSuccess to tell this from a real zero.
  return aSuccess ? v : 0.0;
}

double TPropertyObject::GetMinValueAsDouble(bool& aSuccess) const {
  double v = 0.0;
  aSuccess = GetNumber(TNumberPart::Min, v);
  return aSuccess ? v : 0.0;
}

double TPropertyObject::GetMaxValueAsDouble(bool& aSuccess) const {
  double v = 0.0;
  aSuccess = GetNumber(TNumberPart::Max, v);
  return aSuccess ? v : 0.0;
}

std::uint8_t TPropertyObject::GetPropSourceID2ex(std::int32_t aDataDef) const {
  // The setter masks to one byte, so 300 is stored and returned as 44. The cast also narrows
  // larger numbers in a loaded table.
  return static_cast<std::uint8_t>(GetPSValue(aDataDef, 2));
}

std::uint8_t TPropertyObject::GetPropSourceObjectArtex(std::int32_t aDataDef) const {
  return static_cast<std::uint8_t>(GetPSValue(aDataDef, 3));
}

// --- TPropertyObject_Short ----------------------------------------------------------------

TPropertyObject_Short::TPropertyObject_Short(TPropertyObject* aSourceProperty, TUniversalObject* aParentObject,
                                             TPropertyKind aKind)
    : TCustomPropertyObject(aSourceProperty, aParentObject, aKind) {
  // The ID is copied once. A later SetSourceProperty does not refresh it.
  SetID(aSourceProperty ? aSourceProperty->ID() : 0);
}

int TPropertyObject_Short::GetSaveSize() const { return TCustomPropertyObject::GetSaveSize() + 1 + ValueSaveSize(); }

// Unlike the full form there is no end tag; the value follows the common part directly.
void TPropertyObject_Short::SaveToStream(core::TMemoryStream& aStream, int aVersion) const {
  core::WriteLE<std::uint8_t>(aStream, kTagShortPropertyStart);
  SaveCommon(aStream);
  SaveValue(aStream, aVersion);
}

void TPropertyObject_Short::LoadFromStream(core::TMemoryStream& aStream, int aVersion) {
  LoadCommon(aStream, aVersion);
  // Version 3 keeps the flag word behind the common part, where LoadCommon has just set it to 0.
  if (aVersion == 3) SetPropStatus(core::ReadLE<std::uint32_t>(aStream));
  // Version 14 stores one query result as a plain field. It goes to context 1, and a zero creates
  // no table.
  if (aVersion == 14) SetQueryResultex(1, core::ReadLE<std::int32_t>(aStream));
  LoadValue(aStream, aVersion);
}

void TPropertyObject_Short::Assign(const TPropertyObject_Short& aSource) { AssignCommon(aSource); }

// Each status bit answers to its short search, its reference search and the collective ones.
// Status 0x01 matches stProperty_ShortChanged, stRefChanged and stRefAllChanging, but not
// stPropertyChanged.
bool TPropertyObject_Short::HasPropertyChanges(TSearchTyp aSearchTyp) const {
  using enum TSearchTyp;
  if (aSearchTyp == stAll) return true;
  if (Status_New() && (aSearchTyp == stProperty_ShortNew || aSearchTyp == stRefNew || ShortAllChanging(aSearchTyp)))
    return true;
  if (Status_Changed() &&
      (aSearchTyp == stProperty_ShortChanged || aSearchTyp == stRefChanged || ShortAllChanging(aSearchTyp)))
    return true;
  if (Status_Deleted() &&
      (aSearchTyp == stProperty_ShortToDelete || aSearchTyp == stRefToDelete || ShortAllChanging(aSearchTyp)))
    return true;
  return false;
}

double TPropertyObject_Short::GetValueAsDouble(bool& aSuccess) const {
  double v = 0.0;
  aSuccess = GetNumber(TNumberPart::Value, v);
  return aSuccess ? v : 0.0;
}

}  // namespace cad::object
