#include "cad/object/pr_text.h"

namespace cad::object {

namespace {

/// The first aCount characters; a character pair is never split.
std::string CutText(const std::string& aValue, std::int32_t aCount) {
  std::u16string chars = UniChars(aValue);
  if (aCount < 0 || chars.size() <= static_cast<std::size_t>(aCount)) return aValue;
  chars.resize(static_cast<std::size_t>(aCount));
  if (!chars.empty() && chars.back() >= 0xD800 && chars.back() < 0xDC00) chars.pop_back();
  return UniText(chars);
}

/// The text of any text kind, full or short.
bool TextOf(const TCustomPropertyObject* aSource, std::string& aText) {
  if (const auto* full = dynamic_cast<const TPr_Text*>(aSource)) {
    aText = full->Value_Text();
    return true;
  }
  if (const auto* shortForm = dynamic_cast<const TPr_Text_Short*>(aSource)) {
    aText = shortForm->Value_Text();
    return true;
  }
  return false;
}

void SaveTextPart(core::TMemoryStream& aStream, const std::string& aValue, std::int16_t aViewHeight, int aVersion) {
  WriteUniString(aStream, aValue, aVersion);
  core::WriteLE<std::int16_t>(aStream, aViewHeight);
}

void LoadTextPart(core::TMemoryStream& aStream, std::string& aValue, std::int16_t& aViewHeight, int aVersion) {
  aValue = ReadUniString(aStream, aVersion);
  aViewHeight = aVersion >= 11 ? core::ReadLE<std::int16_t>(aStream) : std::int16_t{-1};
}

/// The character count is stored only above version 15; older streams keep the class's count.
void SaveCharCount(core::TMemoryStream& aStream, std::int32_t aCount, int aVersion) {
  if (aVersion > 15) core::WriteLE<std::int32_t>(aStream, aCount);
}

void LoadCharCount(core::TMemoryStream& aStream, std::int32_t& aCount, int aVersion) {
  if (aVersion > 15) aCount = core::ReadLE<std::int32_t>(aStream);
}

struct TLinkFields {
  std::uint8_t LinkTyp = 1;
  std::int32_t DocumentID = 0, DocumentID2 = 0;
};

void SaveLinkPart(core::TMemoryStream& aStream, const TLinkFields& aFields) {
  core::WriteLE<std::uint8_t>(aStream, aFields.LinkTyp);
  core::WriteLE<std::int32_t>(aStream, aFields.DocumentID);
  core::WriteLE<std::int32_t>(aStream, aFields.DocumentID2);
}

TLinkFields LoadLinkPart(core::TMemoryStream& aStream, int aVersion) {
  TLinkFields f;
  if (aVersion >= 6) {
    f.LinkTyp = core::ReadLE<std::uint8_t>(aStream);
    f.DocumentID = core::ReadLE<std::int32_t>(aStream);
  }
  if (aVersion >= 7) f.DocumentID2 = core::ReadLE<std::int32_t>(aStream);
  return f;
}

int TextSaveSize(const std::string& aValue) { return 6 + UniLength(aValue); }

}  // namespace

// --- full forms ---------------------------------------------------------------------------

void TPr_Text::SetValue_Text(const std::string& aValue) {
  FValue = aValue;
  SetStatus_Changed(true);
}

void TPr_Text::SetViewHeight(std::int16_t aValue) {
  FViewHeight = aValue;
  SetStatus_Changed(true);
}

bool TPr_Text::AssignValue(const TCustomPropertyObject* aSource) {
  std::string text;
  if (!TextOf(aSource, text)) return false;
  TakeText(text);
  return true;
}

void TPr_Text::Assign(const TPropertyObject& aSource) {
  const auto& source = CastProperty<TPr_Text>(aSource);
  FValue = source.FValue;
  FViewHeight = source.FViewHeight;
  TPropertyObject::Assign(aSource);
}

int TPr_Text::ValueSaveSize() const { return TextSaveSize(FValue); }

void TPr_Text::SaveValue(core::TMemoryStream& aStream, int aVersion) const {
  SaveTextPart(aStream, FValue, FViewHeight, aVersion);
}

void TPr_Text::LoadValue(core::TMemoryStream& aStream, int aVersion) {
  LoadTextPart(aStream, FValue, FViewHeight, aVersion);
}

void TPr_CharN::SetValue_CharN(const std::string& aValue) { SetValue_Text(CutText(aValue, FCharCount)); }

void TPr_CharN::SetMaxCharCount(std::int32_t aValue) {
  if (aValue <= 0) return;
  FCharCount = aValue;
  SetStatus_Changed(true);
  SetValue_CharN(FValue);
}

void TPr_CharN::Assign(const TPropertyObject& aSource) {
  FCharCount = CastProperty<TPr_CharN>(aSource).FCharCount;
  TPr_Text::Assign(aSource);
}

void TPr_CharN::SaveValue(core::TMemoryStream& aStream, int aVersion) const {
  TPr_Text::SaveValue(aStream, aVersion);
  SaveCharCount(aStream, FCharCount, aVersion);
}

void TPr_CharN::LoadValue(core::TMemoryStream& aStream, int aVersion) {
  TPr_Text::LoadValue(aStream, aVersion);
  LoadCharCount(aStream, FCharCount, aVersion);
}

void TPr_Link::SetLinkTyp(std::uint8_t aValue) {
  FLinkTyp = aValue;
  SetStatus_Changed(true);
}

void TPr_Link::SetDocumentID(std::int32_t aValue) {
  FDocumentID = aValue;
  SetStatus_Changed(true);
}

void TPr_Link::SetDocumentID2(std::int32_t aValue) {
  FDocumentID2 = aValue;
  SetStatus_Changed(true);
}

bool TPr_Link::AssignValue(const TCustomPropertyObject* aSource) {
  if (const auto* full = dynamic_cast<const TPr_Link*>(aSource)) {
    FLinkTyp = full->FLinkTyp;
    FDocumentID = full->FDocumentID;
    FDocumentID2 = full->FDocumentID2;
    FValue = full->FValue;
    return true;
  }
  if (const auto* shortForm = dynamic_cast<const TPr_Link_Short*>(aSource)) {
    FLinkTyp = shortForm->FLinkTyp;
    FDocumentID = shortForm->FDocumentID;
    FDocumentID2 = shortForm->FDocumentID2;
    FValue = shortForm->Value_Text();
    return true;
  }
  return false;
}

void TPr_Link::Assign(const TPropertyObject& aSource) {
  const auto& source = CastProperty<TPr_Link>(aSource);
  FLinkTyp = source.FLinkTyp;
  FDocumentID = source.FDocumentID;
  FDocumentID2 = source.FDocumentID2;
  TPr_Text::Assign(aSource);
}

void TPr_Link::SaveValue(core::TMemoryStream& aStream, int aVersion) const {
  TPr_Text::SaveValue(aStream, aVersion);
  SaveLinkPart(aStream, {FLinkTyp, FDocumentID, FDocumentID2});
}

void TPr_Link::LoadValue(core::TMemoryStream& aStream, int aVersion) {
  TPr_Text::LoadValue(aStream, aVersion);
  const TLinkFields f = LoadLinkPart(aStream, aVersion);
  FLinkTyp = f.LinkTyp;
  FDocumentID = f.DocumentID;
  FDocumentID2 = f.DocumentID2;
}

// --- short forms --------------------------------------------------------------------------

void TPr_Text_Short::SetValue_Text(const std::string& aValue) {
  FValue = aValue;
  SetStatus_Changed(true);
}

void TPr_Text_Short::SetViewHeight(std::int16_t aValue) {
  FViewHeight = aValue;
  SetStatus_Changed(true);
}

void TPr_Text_Short::SetStandardValue() {
  if (const auto* def = Definition<TPr_Text>()) {
    FValue = def->Value_Text();
    FViewHeight = def->ViewHeight();
  }
}

int TPr_Text_Short::CompareValue(const TCustomPropertyObject* aValueToCompare) const {
  const auto* other = dynamic_cast<const TPr_Text_Short*>(aValueToCompare);
  return other ? CompareUniText(FValue, other->FValue) : -2;
}

bool TPr_Text_Short::AssignValue(const TCustomPropertyObject* aSource) {
  std::string text;
  if (!TextOf(aSource, text)) return false;
  TakeText(text);
  return true;
}

void TPr_Text_Short::Assign(const TPropertyObject_Short& aSource) {
  const auto& source = CastProperty<TPr_Text_Short>(aSource);
  FValue = source.FValue;
  FViewHeight = source.FViewHeight;
  TPropertyObject_Short::Assign(aSource);
}

int TPr_Text_Short::ValueSaveSize() const { return TextSaveSize(FValue); }

void TPr_Text_Short::SaveValue(core::TMemoryStream& aStream, int aVersion) const {
  SaveTextPart(aStream, FValue, FViewHeight, aVersion);
}

void TPr_Text_Short::LoadValue(core::TMemoryStream& aStream, int aVersion) {
  LoadTextPart(aStream, FValue, FViewHeight, aVersion);
}

void TPr_CharN_Short::SetValue_CharN(const std::string& aValue) { SetValue_Text(CutText(aValue, FCharCount)); }

void TPr_CharN_Short::SetMaxCharCount(std::int32_t aValue) {
  if (aValue <= 0) return;
  FCharCount = aValue;
  SetStatus_Changed(true);
  SetValue_CharN(FValue);
}

void TPr_CharN_Short::Assign(const TPropertyObject_Short& aSource) {
  FCharCount = CastProperty<TPr_CharN_Short>(aSource).FCharCount;
  TPr_Text_Short::Assign(aSource);
}

void TPr_CharN_Short::SaveValue(core::TMemoryStream& aStream, int aVersion) const {
  TPr_Text_Short::SaveValue(aStream, aVersion);
  SaveCharCount(aStream, FCharCount, aVersion);
}

void TPr_CharN_Short::LoadValue(core::TMemoryStream& aStream, int aVersion) {
  TPr_Text_Short::LoadValue(aStream, aVersion);
  LoadCharCount(aStream, FCharCount, aVersion);
}

void TPr_Link_Short::SetLinkTyp(std::uint8_t aValue) {
  FLinkTyp = aValue;
  SetStatus_Changed(true);
}

void TPr_Link_Short::SetDocumentID(std::int32_t aValue) {
  FDocumentID = aValue;
  SetStatus_Changed(true);
}

void TPr_Link_Short::SetDocumentID2(std::int32_t aValue) {
  FDocumentID2 = aValue;
  SetStatus_Changed(true);
}

void TPr_Link_Short::SetStandardValue() {
  if (const auto* def = Definition<TPr_Link>()) {
    FValue = def->Value_Text();
    FViewHeight = def->ViewHeight();
    FLinkTyp = def->LinkTyp();
    FDocumentID = def->DocumentID();
    FDocumentID2 = def->DocumentID2();
  }
}

int TPr_Link_Short::CompareValue(const TCustomPropertyObject* aValueToCompare) const {
  const auto* other = dynamic_cast<const TPr_Link_Short*>(aValueToCompare);
  if (!other || FLinkTyp == 1 || FLinkTyp == 5) return TPr_Text_Short::CompareValue(aValueToCompare);
  return FDocumentID == other->FDocumentID && FDocumentID2 == other->FDocumentID2 ? 0 : -1;
}

bool TPr_Link_Short::AssignValue(const TCustomPropertyObject* aSource) {
  if (const auto* full = dynamic_cast<const TPr_Link*>(aSource)) {
    FLinkTyp = full->LinkTyp();
    FDocumentID = full->DocumentID();
    FDocumentID2 = full->DocumentID2();
    FValue = full->Value_Text();
    return true;
  }
  if (const auto* shortForm = dynamic_cast<const TPr_Link_Short*>(aSource)) {
    FLinkTyp = shortForm->FLinkTyp;
    FDocumentID = shortForm->FDocumentID;
    FDocumentID2 = shortForm->FDocumentID2;
    FValue = shortForm->FValue;
    return true;
  }
  return false;
}

void TPr_Link_Short::Assign(const TPropertyObject_Short& aSource) {
  const auto& source = CastProperty<TPr_Link_Short>(aSource);
  FLinkTyp = source.FLinkTyp;
  FDocumentID = source.FDocumentID;
  FDocumentID2 = source.FDocumentID2;
  TPr_Text_Short::Assign(aSource);
}

void TPr_Link_Short::SaveValue(core::TMemoryStream& aStream, int aVersion) const {
  TPr_Text_Short::SaveValue(aStream, aVersion);
  SaveLinkPart(aStream, {FLinkTyp, FDocumentID, FDocumentID2});
}

void TPr_Link_Short::LoadValue(core::TMemoryStream& aStream, int aVersion) {
  TPr_Text_Short::LoadValue(aStream, aVersion);
  const TLinkFields f = LoadLinkPart(aStream, aVersion);
  FLinkTyp = f.LinkTyp;
  FDocumentID = f.DocumentID;
  FDocumentID2 = f.DocumentID2;
}

}  // namespace cad::object
