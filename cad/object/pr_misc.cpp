#include "cad/object/pr_misc.h"

#include "cad/object/list_stream.h"
#include "cad/object/save_list.h"
#include "cad/object/universal_object.h"

namespace cad::object {

// --- yes/no kinds -------------------------------------------------------------------------

void TPr_Boolean::Assign(const TPropertyObject& aSource) {
  FValue = CastProperty<TPr_Boolean>(aSource).FValue;
  TPropertyObject::Assign(aSource);
}

void TPr_Boolean_Short::SetStandardValue() {
  if (const auto* def = Definition<TPr_Boolean>()) FValue = def->Value_Boolean();
}

void TPr_Boolean_Short::Assign(const TPropertyObject_Short& aSource) {
  FValue = CastProperty<TPr_Boolean_Short>(aSource).FValue;
  TPropertyObject_Short::Assign(aSource);
}

void TPr_Condition::SetConditionTyp(std::uint8_t aValue) {
  FConditionTyp = aValue;
  SetStatus_Changed(true);
}

void TPr_Condition::SetConditionFormat(std::int32_t aValue) {
  FConditionFormat = aValue;
  SetStatus_Changed(true);
}

void TPr_Condition::Assign(const TPropertyObject& aSource) {
  const auto& source = CastProperty<TPr_Condition>(aSource);
  TPropertyObject::Assign(aSource);
  FValue = source.FValue;
  FConditionTyp = source.FConditionTyp;
  FConditionFormat = source.FConditionFormat;
}

void TPr_Condition::SaveValue(core::TMemoryStream& aStream, int aVersion) const {
  TYesNoValue::SaveValue(aStream, aVersion);
  core::WriteLE<std::uint8_t>(aStream, FConditionTyp);
  core::WriteLE<std::int32_t>(aStream, FConditionFormat);
}

void TPr_Condition::LoadValue(core::TMemoryStream& aStream, int aVersion) {
  TYesNoValue::LoadValue(aStream, aVersion);
  FConditionTyp = core::ReadLE<std::uint8_t>(aStream);
  FConditionFormat = core::ReadLE<std::int32_t>(aStream);
}

void TPr_Condition_Short::SetStandardValue() {
  if (const auto* def = Definition<TPr_Condition>()) FValue = def->Value_Condition();
}

void TPr_Condition_Short::Assign(const TPropertyObject_Short& aSource) {
  FValue = CastProperty<TPr_Condition_Short>(aSource).FValue;
  TPropertyObject_Short::Assign(aSource);
}

// --- image --------------------------------------------------------------------------------

void TPr_Image::SetFormatDef(std::int32_t aValue) {
  FFormatDef = aValue;
  SetStatus_Changed(true);
}

void TPr_Image::SetMaxWidth(std::uint16_t aValue) {
  FMaxWidth = aValue;
  SetStatus_Changed(true);
}

void TPr_Image::SetMaxHeight(std::uint16_t aValue) {
  FMaxHeight = aValue;
  SetStatus_Changed(true);
}

void TPr_Image::Assign(const TPropertyObject& aSource) {
  const auto& source = CastProperty<TPr_Image>(aSource);
  CopyPicture(source.FValue.get());
  FFormatDef = source.FFormatDef;
  FMaxWidth = source.FMaxWidth;
  FMaxHeight = source.FMaxHeight;
  TPropertyObject::Assign(aSource);
}

void TPr_Image::SaveValue(core::TMemoryStream& aStream, int aVersion) const {
  TImageValue::SaveValue(aStream, aVersion);
  core::WriteLE<std::int32_t>(aStream, FFormatDef);
  core::WriteLE<std::uint16_t>(aStream, FMaxWidth);
  core::WriteLE<std::uint16_t>(aStream, FMaxHeight);
}

void TPr_Image::LoadValue(core::TMemoryStream& aStream, int aVersion) {
  TImageValue::LoadValue(aStream, aVersion);
  FFormatDef = core::ReadLE<std::int32_t>(aStream);
  if (aVersion >= 11) {
    FMaxWidth = core::ReadLE<std::uint16_t>(aStream);
    FMaxHeight = core::ReadLE<std::uint16_t>(aStream);
  }
}

void TPr_Image_Short::SetStandardValue() {
  if (const auto* def = Definition<TPr_Image>()) SetValue_Image(def->Value_Image());
}

void TPr_Image_Short::Assign(const TPropertyObject_Short& aSource) {
  CopyPicture(CastProperty<TPr_Image_Short>(aSource).FValue.get());
  TPropertyObject_Short::Assign(aSource);
}

// --- stream -------------------------------------------------------------------------------

namespace {

bool ExtendedStreamAssign(const TCustomPropertyObject& aSource) {
  const TUniversalObject* owner = aSource.ParentObject();
  return owner && owner->ParentList() && owner->ParentList()->ExtendedStreamAssignMode();
}

}  // namespace

template <class Base>
void TStreamValue<Base>::TakeStream(TStreamValue& aSource, bool aMove) {
  if (&aSource == this) return;
  FValue.reset();
  if (!aSource.FValue) return;
  if (aMove || ExtendedStreamAssign(aSource)) FValue = std::move(aSource.FValue);
  else CopyStream(aSource.FValue.get());
}

template class TStreamValue<TPropertyObject>;
template class TStreamValue<TPropertyObject_Short>;

// Moving the stream is the documented effect of Assign in extended stream assign mode: the
// source gives its stream up although it is passed as a constant.
void TPr_Stream::Assign(const TPropertyObject& aSource) {
  TakeStream(const_cast<TPr_Stream&>(CastProperty<TPr_Stream>(aSource)), false);
  TPropertyObject::Assign(aSource);
}

void TPr_Stream::AssignEx(TPr_Stream& aSource) {
  TakeStream(aSource, true);
  TPropertyObject::Assign(aSource);
}

void TPr_Stream_Short::SetStandardValue() {
  if (const auto* def = Definition<TPr_Stream>()) SetValue_Stream(def->Value_Stream());
}

void TPr_Stream_Short::Assign(const TPropertyObject_Short& aSource) {
  TakeStream(const_cast<TPr_Stream_Short&>(CastProperty<TPr_Stream_Short>(aSource)), false);
  TPropertyObject_Short::Assign(aSource);
}

void TPr_Stream_Short::LoadValue(core::TMemoryStream& aStream, int aVersion) {
  TStreamValue::LoadValue(aStream, aVersion);
  if (FValue && FValue->Size() < 1) FValue.reset();
}

// --- graphic link -------------------------------------------------------------------------

template <class Base>
void TGraphicLinkValue<Base>::SaveValue(core::TMemoryStream& aStream, int) const {
  core::WriteLE<std::int32_t>(aStream, FZeichnungsID);
  core::WriteLE<std::int32_t>(aStream, FLinkPropertyPageID);
  core::WriteLE<std::uint8_t>(aStream, FPriority);
  core::WriteLE<std::uint8_t>(aStream, FGraphicTyp);
  core::WriteLE<std::uint8_t>(aStream, FZeichnungsPriority);
  core::WriteLE<std::int32_t>(aStream, FPrefValue1);
  core::WriteLE<std::uint8_t>(aStream, FGraphicStatus);
  FConstructionIDList.SaveTo_MemoryStream(aStream);
}

template <class Base>
void TGraphicLinkValue<Base>::LoadValue(core::TMemoryStream& aStream, int aVersion) {
  TQuietIntegerList quiet(FConstructionIDList);
  FConstructionIDList.Clear();
  if (aVersion >= 11) {
    FZeichnungsID = core::ReadLE<std::int32_t>(aStream);
    FLinkPropertyPageID = core::ReadLE<std::int32_t>(aStream);
    FPriority = core::ReadLE<std::uint8_t>(aStream);
    FGraphicTyp = core::ReadLE<std::uint8_t>(aStream);
    FZeichnungsPriority = core::ReadLE<std::uint8_t>(aStream);
    FPrefValue1 = core::ReadLE<std::int32_t>(aStream);
    FGraphicStatus = core::ReadLE<std::uint8_t>(aStream);
    if (core::ReadLE<std::uint8_t>(aStream) != 21) throw EUniListReadError("Ungültige Konstruktionsliste.");
    FConstructionIDList.LoadFrom_MemoryStream(aStream);
  } else {
    FConstructionIDList.NewItem(core::ReadLE<std::int32_t>(aStream));
    FZeichnungsID = core::ReadLE<std::int32_t>(aStream);
    FLinkPropertyPageID = aVersion >= 9 ? core::ReadLE<std::int32_t>(aStream) : 0;
    FPriority = core::ReadLE<std::uint8_t>(aStream);
    FGraphicTyp = core::ReadLE<std::uint8_t>(aStream);
    FZeichnungsPriority = 0;
    FPrefValue1 = 0;
    FGraphicStatus = 0;
  }
}

template class TGraphicLinkValue<TPropertyObject>;
template class TGraphicLinkValue<TPropertyObject_Short>;

void TPr_GraphicLink::Assign(const TPropertyObject& aSource) {
  CopyLink(CastProperty<TPr_GraphicLink>(aSource));
  TPropertyObject::Assign(aSource);
}

void TPr_GraphicLink_Short::SetStandardValue() {
  if (const auto* def = Definition<TPr_GraphicLink>()) CopyLink(*def);
}

void TPr_GraphicLink_Short::Assign(const TPropertyObject_Short& aSource) {
  CopyLink(CastProperty<TPr_GraphicLink_Short>(aSource));
  TPropertyObject_Short::Assign(aSource);
}

// --- multi-list ---------------------------------------------------------------------------

namespace {

template <class T, class... Args>
T* Prepare(std::unique_ptr<T>& aList, Args... aArgs) {
  if (!aList) aList = std::make_unique<T>(aArgs...);
  return aList.get();
}

}  // namespace

template <class Base>
TMultiListValue<Base>::~TMultiListValue() = default;

template <class Base>
TUniversalList* TMultiListValue<Base>::PrepareUniList() {
  return Prepare(FUniListValue);
}
template <class Base>
TIntegerList* TMultiListValue<Base>::PrepareIntegerList() {
  return Prepare(FIntegerListValue);
}
template <class Base>
TIntegerList2D* TMultiListValue<Base>::PrepareIntegerList2D(int aCountOfCol) {
  return Prepare(FIntegerList2DValue, aCountOfCol);
}
template <class Base>
TDoubleList* TMultiListValue<Base>::PrepareDoubleList() {
  return Prepare(FDoubleListValue);
}
template <class Base>
TDoubleList2D* TMultiListValue<Base>::PrepareDoubleList2D(int aCountOfCol) {
  return Prepare(FDoubleList2DValue, aCountOfCol);
}
template <class Base>
TIntegerDoubleList* TMultiListValue<Base>::PrepareIntegerDoubleList() {
  return Prepare(FIntegerDoubleValue);
}

template <class Base>
void TMultiListValue<Base>::MultiListPropValuesResetStatus() {
  if (FUniListValue)
    for (const auto& o : *FUniListValue) o->ResetStatus(false);
}

template <class Base>
void TMultiListValue<Base>::ResetStatus(bool aReset_Without_TableValues, bool aResetMultiListPropValues) {
  Base::ResetStatus(aReset_Without_TableValues, aResetMultiListPropValues);
  if (aResetMultiListPropValues) MultiListPropValuesResetStatus();
}

template <class Base>
void TMultiListValue<Base>::CopyLists(const TMultiListValue& aSource) {
  if (&aSource == this) return;
  if (FUniListValue) FUniListValue->Clear();
  if (FIntegerListValue) FIntegerListValue->Clear();
  if (FIntegerList2DValue) FIntegerList2DValue->Clear();
  if (FDoubleListValue) FDoubleListValue->Clear();
  if (FDoubleList2DValue) FDoubleList2DValue->Clear();
  if (FIntegerDoubleValue) FIntegerDoubleValue->Clear();
  if (aSource.FUniListValue) PrepareUniList()->Assign(aSource.FUniListValue.get(), false, true, 0, false);
  if (aSource.FIntegerListValue) PrepareIntegerList()->Assign(*aSource.FIntegerListValue);
  if (aSource.FIntegerList2DValue)
    PrepareIntegerList2D(aSource.FIntegerList2DValue->ColCount())->Assign(*aSource.FIntegerList2DValue);
  if (aSource.FDoubleListValue) PrepareDoubleList()->Assign(*aSource.FDoubleListValue);
  if (aSource.FDoubleList2DValue)
    PrepareDoubleList2D(aSource.FDoubleList2DValue->ColCount())->Assign(*aSource.FDoubleList2DValue);
  if (aSource.FIntegerDoubleValue) PrepareIntegerDoubleList()->Assign(*aSource.FIntegerDoubleValue);
}

template <class Base>
int TMultiListValue<Base>::ValueSaveSize() const {
  int size = 0;
  if (FUniListValue) size += TListStreamCodec::ListSaveSize(*FUniListValue);
  if (FIntegerListValue) size += FIntegerListValue->GetSaveSize();
  if (FIntegerList2DValue) size += FIntegerList2DValue->GetSaveSize();
  if (FDoubleListValue) size += FDoubleListValue->GetSaveSize();
  if (FDoubleList2DValue) size += FDoubleList2DValue->GetSaveSize();
  if (FIntegerDoubleValue) size += FIntegerDoubleValue->GetSaveSize();
  return size;
}

constexpr std::uint8_t kTagMultiListEnd = 26;

template <class Base>
void TMultiListValue<Base>::SaveValue(core::TMemoryStream& aStream, int aVersion) const {
  if (FUniListValue) TListStreamCodec::WriteList(aStream, *FUniListValue, aVersion);
  if (FIntegerListValue) FIntegerListValue->SaveTo_MemoryStream(aStream);
  if (FIntegerList2DValue) FIntegerList2DValue->SaveTo_MemoryStream(aStream);
  if (FDoubleListValue) FDoubleListValue->SaveTo_MemoryStream(aStream);
  if (FDoubleList2DValue) FDoubleList2DValue->SaveTo_MemoryStream(aStream);
  if (FIntegerDoubleValue) FIntegerDoubleValue->SaveTo_MemoryStream(aStream);
  core::WriteLE<std::uint8_t>(aStream, kTagMultiListEnd);
}

template <class Base>
void TMultiListValue<Base>::LoadValue(core::TMemoryStream& aStream, int aVersion) {
  std::uint8_t tag = core::ReadLE<std::uint8_t>(aStream);
  if (tag == kTagListStart) {
    TListStreamCodec::ReadListBody(aStream, *PrepareUniList(), aVersion);
    tag = core::ReadLE<std::uint8_t>(aStream);
  }
  if (tag == 21) {
    PrepareIntegerList()->LoadFrom_MemoryStream(aStream);
    tag = core::ReadLE<std::uint8_t>(aStream);
  }
  if (tag == 22) {
    PrepareIntegerList2D(0)->LoadFrom_MemoryStream(aStream);
    tag = core::ReadLE<std::uint8_t>(aStream);
  }
  if (tag == 24) {
    PrepareDoubleList()->LoadFrom_MemoryStream(aStream);
    tag = core::ReadLE<std::uint8_t>(aStream);
  }
  if (tag == 25) {
    PrepareDoubleList2D(0)->LoadFrom_MemoryStream(aStream);
    tag = core::ReadLE<std::uint8_t>(aStream);
  }
  if (tag == 23) {
    PrepareIntegerDoubleList()->LoadFrom_MemoryStream(aStream);
    core::ReadLE<std::uint8_t>(aStream);  // the end tag 26 of a sound stream
  }
}

template class TMultiListValue<TPropertyObject>;
template class TMultiListValue<TPropertyObject_Short>;

TPr_MultiList::TPr_MultiList(std::int32_t aID, const std::string& aName, TUniversalObject* aParentObject)
    : TMultiListValue(aID, aName, aParentObject, TPropertyKind::pkMultilist) {}

TPr_MultiList_Short::TPr_MultiList_Short(TPropertyObject* aSourceProperty, TUniversalObject* aParentObject,
                                         TPropertyKind aKind)
    : TMultiListValue(aSourceProperty, aParentObject, aKind) {}

TUniversalSaveList* TPr_MultiList_Short::PrepareUniSaveList() {
  if (!dynamic_cast<TUniversalSaveList*>(FUniListValue.get())) FUniListValue = std::make_unique<TUniversalSaveList>();
  return static_cast<TUniversalSaveList*>(FUniListValue.get());
}

void TPr_MultiList::Assign(const TPropertyObject& aSource) {
  CopyLists(CastProperty<TPr_MultiList>(aSource));
  TPropertyObject::Assign(aSource);
}

void TPr_MultiList_Short::Assign(const TPropertyObject_Short& aSource) {
  CopyLists(CastProperty<TPr_MultiList_Short>(aSource));
  TPropertyObject_Short::Assign(aSource);
}

// --- error --------------------------------------------------------------------------------

TPr_Error::TPr_Error(TUniversalObject* aParentObject) : TPropertyObject(999, "Fehler", aParentObject, TPropertyKind::pkError) {}

void TPr_Error::Assign(const TPropertyObject& aSource) {
  const auto& s = CastProperty<TPr_Error>(aSource);
  FehlerNummer = s.FehlerNummer;
  Schweregrad = s.Schweregrad;
  Sender = s.Sender;
  FehlerObjektOrt = s.FehlerObjektOrt;
  FehlerObjektIndex = s.FehlerObjektIndex;
  FehlermeldungEinfach = s.FehlermeldungEinfach;
  FehlermeldungErweitert = s.FehlermeldungErweitert;
  TPropertyObject::Assign(aSource);
}

int TPr_Error::ValueSaveSize() const {
  return 22 + UniLength(Sender) + UniLength(FehlermeldungEinfach) + UniLength(FehlermeldungErweitert);
}

void TPr_Error::SaveValue(core::TMemoryStream& aStream, int aVersion) const {
  core::WriteLE<std::int32_t>(aStream, FehlerNummer);
  core::WriteLE<std::uint8_t>(aStream, Schweregrad);
  WriteUniString(aStream, Sender, aVersion);
  core::WriteLE<std::uint8_t>(aStream, FehlerObjektOrt);
  core::WriteLE<std::int32_t>(aStream, FehlerObjektIndex);
  WriteUniString(aStream, FehlermeldungEinfach, aVersion);
  WriteUniString(aStream, FehlermeldungErweitert, aVersion);
}

void TPr_Error::LoadValue(core::TMemoryStream& aStream, int aVersion) {
  FehlerNummer = core::ReadLE<std::int32_t>(aStream);
  Schweregrad = core::ReadLE<std::uint8_t>(aStream);
  Sender = ReadUniString(aStream, aVersion);
  FehlerObjektOrt = core::ReadLE<std::uint8_t>(aStream);
  FehlerObjektIndex = core::ReadLE<std::int32_t>(aStream);
  FehlermeldungEinfach = ReadUniString(aStream, aVersion);
  FehlermeldungErweitert = ReadUniString(aStream, aVersion);
}

}  // namespace cad::object
