/*
 * Holds, cuts, compares and streams text-like property values: plain text, length-limited text and
 * links. Each value part is a template over its base, and a derived part's save and load run the
 * base's first, so a record carries the text and view height before the count or the link fields.
 * Text handed over by AssignValue passes through the virtual TakeText, where the limited kinds cut
 * it. Assign instead copies the fields as they stand and leaves the remaining state to the
 * property base class.
 */
#include "cad/object/pr_text.h"

namespace cad::object {

namespace {

/// The first aCount characters; a character pair is never split.
std::string CutText(const std::string& aValue, std::int32_t aCount) {
  std::u16string chars = UniChars(aValue);
  // A negative count means no limit. A text that already fits is returned as passed, without
  // conversion.
  if (aCount < 0 || chars.size() <= static_cast<std::size_t>(aCount)) return aValue;
  chars.resize(static_cast<std::size_t>(aCount));
  // A first half of a pair left at the end goes too: "a" plus one paired character is three units,
  // and a cut to 2 yields just "a".
  if (!chars.empty() && chars.back() >= 0xD800 && chars.back() < 0xDC00) chars.pop_back();
  return UniText(chars);
}

/// The text of any text kind, full or short.
bool TextOf(const TCustomPropertyObject* aSource, std::string& aText) {
  // The full and the short text class share no base that offers Value_Text, so each form needs its
  // own cast.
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

}  // namespace

// --- value parts --------------------------------------------------------------------------

template <class Base>
bool TTextValue<Base>::AssignValue(const TCustomPropertyObject* aSource) {
  std::string text;
  if (!TextOf(aSource, text)) return false;
  TakeText(text);
  return true;
}

template <class Base>
int TTextValue<Base>::ValueSaveSize() const {
  return 6 + UniLength(FValue);
}

template <class Base>
void TTextValue<Base>::SaveValue(core::TMemoryStream& aStream, int aVersion) const {
  WriteUniString(aStream, FValue, aVersion);
  core::WriteLE<std::int16_t>(aStream, FViewHeight);
}

template <class Base>
void TTextValue<Base>::LoadValue(core::TMemoryStream& aStream, int aVersion) {
  FValue = ReadUniString(aStream, aVersion);
  // Below version 11 nothing is read and the height becomes -1, so a height set before the load
  // does not survive it.
  FViewHeight = aVersion >= 11 ? core::ReadLE<std::int16_t>(aStream) : std::int16_t{-1};
}

template <class Base>
void TCharNValue<Base>::SetValue_CharN(const std::string& aValue) {
  this->SetValue_Text(CutText(aValue, FCharCount));
}

template <class Base>
void TCharNValue<Base>::SetMaxCharCount(std::int32_t aValue) {
  if (aValue <= 0) return;
  FCharCount = aValue;
  this->SetStatus_Changed(true);
  // Runs after FCharCount is set because the cut uses the new limit. Raising the limit brings
  // nothing back: "abcdef" limited to 4 and then to 6 stays "abcd".
  SetValue_CharN(this->FValue);
}

template <class Base>
void TCharNValue<Base>::SaveValue(core::TMemoryStream& aStream, int aVersion) const {
  Base::SaveValue(aStream, aVersion);
  if (aVersion > 15) core::WriteLE<std::int32_t>(aStream, FCharCount);
}

template <class Base>
void TCharNValue<Base>::LoadValue(core::TMemoryStream& aStream, int aVersion) {
  Base::LoadValue(aStream, aVersion);
  if (aVersion > 15) FCharCount = core::ReadLE<std::int32_t>(aStream);
}

template <class Base>
bool TLinkValue<Base>::AssignValue(const TCustomPropertyObject* aSource) {
  if (const auto* full = dynamic_cast<const TPr_Link*>(aSource)) CopyLink(*full);
  else if (const auto* shortForm = dynamic_cast<const TPr_Link_Short*>(aSource)) CopyLink(*shortForm);
  else return false;
  return true;
}

template <class Base>
void TLinkValue<Base>::SaveValue(core::TMemoryStream& aStream, int aVersion) const {
  Base::SaveValue(aStream, aVersion);
  core::WriteLE<std::uint8_t>(aStream, FLinkTyp);
  core::WriteLE<std::int32_t>(aStream, FDocumentID);
  core::WriteLE<std::int32_t>(aStream, FDocumentID2);
}

template <class Base>
void TLinkValue<Base>::LoadValue(core::TMemoryStream& aStream, int aVersion) {
  Base::LoadValue(aStream, aVersion);
  // Absent fields get defaults instead of keeping earlier values: a version 5 stream gives type 1
  // and both IDs 0, a link that compares by its text.
  FLinkTyp = aVersion >= 6 ? core::ReadLE<std::uint8_t>(aStream) : std::uint8_t{1};
  FDocumentID = aVersion >= 6 ? core::ReadLE<std::int32_t>(aStream) : 0;
  FDocumentID2 = aVersion >= 7 ? core::ReadLE<std::int32_t>(aStream) : 0;
}

// The member templates are defined in this file, so other files link against these instantiations;
// a value part over another base needs its own line here.
template class TTextValue<TPropertyObject>;
template class TTextValue<TPropertyObject_Short>;
template class TCharNValue<TPr_Text>;
template class TCharNValue<TPr_Text_Short>;
template class TLinkValue<TPr_Text>;
template class TLinkValue<TPr_Text_Short>;

// --- the classes --------------------------------------------------------------------------

void TPr_Text::Assign(const TPropertyObject& aSource) {
  CopyText(CastProperty<TPr_Text>(aSource));
  TPropertyObject::Assign(aSource);
}

void TPr_Text_Short::SetStandardValue() {
  if (const auto* def = Definition<TPr_Text>()) {
    FValue = def->Value_Text();
    FViewHeight = def->ViewHeight();
  }
}

int TPr_Text_Short::CompareValue(const TCustomPropertyObject* aValueToCompare) const {
  const auto* other = dynamic_cast<const TPr_Text_Short*>(aValueToCompare);
  return other ? CompareUniText(FValue, other->Value_Text()) : -2;
}

void TPr_Text_Short::Assign(const TPropertyObject_Short& aSource) {
  CopyText(CastProperty<TPr_Text_Short>(aSource));
  TPropertyObject_Short::Assign(aSource);
}

void TPr_CharN::Assign(const TPropertyObject& aSource) {
  // The source's limit comes along with its text, which is therefore copied uncut.
  FCharCount = CastProperty<TPr_CharN>(aSource).MaxCharCount();
  TPr_Text::Assign(aSource);
}

void TPr_CharN_Short::Assign(const TPropertyObject_Short& aSource) {
  FCharCount = CastProperty<TPr_CharN_Short>(aSource).MaxCharCount();
  TPr_Text_Short::Assign(aSource);
}

void TPr_Link::Assign(const TPropertyObject& aSource) {
  // CopyLink already brings text and view height, so the call below goes straight to
  // TPropertyObject::Assign and passes over TPr_Text::Assign.
  CopyLink(CastProperty<TPr_Link>(aSource));
  TPropertyObject::Assign(aSource);
}

void TPr_Link_Short::SetStandardValue() {
  if (const auto* def = Definition<TPr_Link>()) CopyLink(*def);
}

int TPr_Link_Short::CompareValue(const TCustomPropertyObject* aValueToCompare) const {
  const auto* other = dynamic_cast<const TPr_Link_Short*>(aValueToCompare);
  // Only this link's own type picks the method. A value that is no link is compared by text,
  // whatever the type.
  if (!other || FLinkTyp == 1 || FLinkTyp == 5) return TPr_Text_Short::CompareValue(aValueToCompare);
  // Document IDs have no order here: unequal gives -1 from both sides, so the result tells
  // equality and cannot sort.
  return FDocumentID == other->DocumentID() && FDocumentID2 == other->DocumentID2() ? 0 : -1;
}

void TPr_Link_Short::Assign(const TPropertyObject_Short& aSource) {
  CopyLink(CastProperty<TPr_Link_Short>(aSource));
  TPropertyObject_Short::Assign(aSource);
}

}  // namespace cad::object
