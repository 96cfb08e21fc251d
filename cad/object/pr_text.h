#pragma once
// The text kinds: free text, text of a fixed maximum length (pkChar5 .. pkChar100) and links
// (a text plus a link type and two document IDs), full and short. Each value part is one
// template over the form it is added to, so the full and the short class share it.

#include <cstdint>
#include <string>

#include "cad/object/property_object.h"

namespace cad::object {

/// The text and its view height (-1: the editor's default).
template <class Base>
class TTextValue : public Base {
 public:
  const std::string& Value_Text() const { return FValue; }
  /// Sets Status_Changed, also when unchanged.
  void SetValue_Text(const std::string& aValue) {
    FValue = aValue;
    this->SetStatus_Changed(true);
  }
  std::int16_t ViewHeight() const { return FViewHeight; }
  void SetViewHeight(std::int16_t aValue) {
    FViewHeight = aValue;
    this->SetStatus_Changed(true);
  }

  /// From any text kind (full or short).
  bool AssignValue(const TCustomPropertyObject* aSource) override;
  std::string GetValueAsString() const override { return this->DoGetValueAsString(FValue); }

 protected:
  using Base::Base;
  /// Where AssignValue puts a text: CharN cuts it to its length.
  virtual void TakeText(const std::string& aValue) { SetValue_Text(aValue); }
  int ValueSaveSize() const override;
  void SaveValue(core::TMemoryStream& aStream, int aVersion) const override;
  void LoadValue(core::TMemoryStream& aStream, int aVersion) override;
  void CopyText(const TTextValue& aSource) {
    FValue = aSource.FValue;
    FViewHeight = aSource.FViewHeight;
  }

  std::string FValue;
  std::int16_t FViewHeight = -1;
};

class TPr_Text : public TTextValue<TPropertyObject> {
 public:
  TPr_Text(std::int32_t aID, const std::string& aName, TUniversalObject* aParentObject)
      : TPr_Text(aID, aName, aParentObject, TPropertyKind::pkText) {}
  void Assign(const TPropertyObject& aSource) override;

 protected:
  TPr_Text(std::int32_t aID, const std::string& aName, TUniversalObject* aParentObject, TPropertyKind aKind)
      : TTextValue(aID, aName, aParentObject, aKind) {}
};

class TPr_Text_Short : public TTextValue<TPropertyObject_Short> {
 public:
  TPr_Text_Short(TPropertyObject* aSourceProperty, TUniversalObject* aParentObject, TPropertyKind aKind)
      : TTextValue(aSourceProperty, aParentObject, aKind) {}
  /// The definition's text and view height, without cutting and without status change.
  void SetStandardValue() override;
  /// Against any short text kind: the object model's text comparison; -2 for other kinds.
  int CompareValue(const TCustomPropertyObject* aValueToCompare) const override;
  void Assign(const TPropertyObject_Short& aSource) override;
};

/// The maximum character count of the CharN kinds (characters are UTF-16 code units).
template <class Base>
class TCharNValue : public Base {
 public:
  const std::string& Value_CharN() const { return this->FValue; }
  /// The first MaxCharCount characters, then as Value_Text.
  void SetValue_CharN(const std::string& aValue);
  std::int32_t MaxCharCount() const { return FCharCount; }
  /// Ignored for n <= 0; otherwise the text is cut to n characters and Status_Changed set.
  void SetMaxCharCount(std::int32_t aValue);

 protected:
  template <class... Args>
  explicit TCharNValue(std::int32_t aCharCount, Args&&... aArgs) : Base(aArgs...), FCharCount(aCharCount) {}
  void TakeText(const std::string& aValue) override { SetValue_CharN(aValue); }
  int ValueSaveSize() const override { return Base::ValueSaveSize() + 4; }
  /// The count is stored only above version 15; older streams keep the class's count.
  void SaveValue(core::TMemoryStream& aStream, int aVersion) const override;
  void LoadValue(core::TMemoryStream& aStream, int aVersion) override;

  std::int32_t FCharCount = 0;
};

class TPr_CharN : public TCharNValue<TPr_Text> {
 public:
  TPr_CharN(std::int32_t aID, const std::string& aName, TUniversalObject* aParentObject, std::int32_t aCharCount)
      : TCharNValue(aCharCount, aID, aName, aParentObject, TPropertyKind::pkText) {}
  void Assign(const TPropertyObject& aSource) override;

 protected:
  TPr_CharN(std::int32_t aID, const std::string& aName, TUniversalObject* aParentObject, std::int32_t aCharCount,
            TPropertyKind aKind)
      : TCharNValue(aCharCount, aID, aName, aParentObject, aKind) {}
};

/// The seven fixed lengths.
template <TPropertyKind Kind>
class TPr_CharFixed final : public TPr_CharN {
 public:
  TPr_CharFixed(std::int32_t aID, const std::string& aName, TUniversalObject* aParentObject)
      : TPr_CharN(aID, aName, aParentObject, CharNMaxLength(static_cast<int>(Kind)), Kind) {}
};
using TPr_Char5 = TPr_CharFixed<TPropertyKind::pkChar5>;
using TPr_Char10 = TPr_CharFixed<TPropertyKind::pkChar10>;
using TPr_Char20 = TPr_CharFixed<TPropertyKind::pkChar20>;
using TPr_Char35 = TPr_CharFixed<TPropertyKind::pkChar35>;
using TPr_Char50 = TPr_CharFixed<TPropertyKind::pkChar50>;
using TPr_Char75 = TPr_CharFixed<TPropertyKind::pkChar75>;
using TPr_Char100 = TPr_CharFixed<TPropertyKind::pkChar100>;

/// The short form of every CharN kind; its length comes from its kind byte.
class TPr_CharN_Short final : public TCharNValue<TPr_Text_Short> {
 public:
  TPr_CharN_Short(TPropertyObject* aSourceProperty, TUniversalObject* aParentObject, TPropertyKind aKind)
      : TCharNValue(CharNMaxLength(static_cast<int>(aKind)), aSourceProperty, aParentObject, aKind) {}
  void Assign(const TPropertyObject_Short& aSource) override;
};

/// Link type (1 and 5: identified by the text, others by the document IDs) and document IDs.
template <class Base>
class TLinkValue : public Base {
 public:
  const std::string& Value_Link() const { return this->FValue; }
  void SetValue_Link(const std::string& aValue) { this->SetValue_Text(aValue); }
  std::uint8_t LinkTyp() const { return FLinkTyp; }
  void SetLinkTyp(std::uint8_t aValue) {
    FLinkTyp = aValue;
    this->SetStatus_Changed(true);
  }
  std::int32_t DocumentID() const { return FDocumentID; }
  void SetDocumentID(std::int32_t aValue) {
    FDocumentID = aValue;
    this->SetStatus_Changed(true);
  }
  std::int32_t DocumentID2() const { return FDocumentID2; }
  void SetDocumentID2(std::int32_t aValue) {
    FDocumentID2 = aValue;
    this->SetStatus_Changed(true);
  }

  /// Only from a link (full or short); the fields are copied without a status change.
  bool AssignValue(const TCustomPropertyObject* aSource) override;

 protected:
  using Base::Base;
  /// Text, view height, link type and document IDs of a link of either form.
  template <class Other>
  void CopyLink(const Other& aSource) {
    this->FValue = aSource.Value_Text();
    this->FViewHeight = aSource.ViewHeight();
    FLinkTyp = aSource.LinkTyp();
    FDocumentID = aSource.DocumentID();
    FDocumentID2 = aSource.DocumentID2();
  }
  int ValueSaveSize() const override { return Base::ValueSaveSize() + 9; }
  /// Type and DocumentID are read from version 6, DocumentID2 from version 7.
  void SaveValue(core::TMemoryStream& aStream, int aVersion) const override;
  void LoadValue(core::TMemoryStream& aStream, int aVersion) override;

  std::uint8_t FLinkTyp = 1;
  std::int32_t FDocumentID = 0;
  std::int32_t FDocumentID2 = 0;
};

class TPr_Link final : public TLinkValue<TPr_Text> {
 public:
  TPr_Link(std::int32_t aID, const std::string& aName, TUniversalObject* aParentObject)
      : TLinkValue(aID, aName, aParentObject, TPropertyKind::pkLink) {}
  void Assign(const TPropertyObject& aSource) override;
};

class TPr_Link_Short final : public TLinkValue<TPr_Text_Short> {
 public:
  TPr_Link_Short(TPropertyObject* aSourceProperty, TUniversalObject* aParentObject, TPropertyKind aKind)
      : TLinkValue(aSourceProperty, aParentObject, aKind) {}
  void SetStandardValue() override;
  /// Link types 1 and 5 compare by text, the others by their two document IDs (0 or -1).
  int CompareValue(const TCustomPropertyObject* aValueToCompare) const override;
  void Assign(const TPropertyObject_Short& aSource) override;
};

}  // namespace cad::object
