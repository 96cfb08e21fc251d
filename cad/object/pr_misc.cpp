#include "cad/object/pr_misc.h"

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
