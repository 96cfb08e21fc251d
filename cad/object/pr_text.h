#pragma once
// The text kinds: free text, text of a fixed maximum length (pkChar5 .. pkChar100) and links
// (a text plus a link type and two document IDs), full and short.

#include <cstdint>
#include <string>

#include "cad/object/property_object.h"

namespace cad::object {

class TPr_Text : public TPropertyObject {
 public:
  TPr_Text(std::int32_t aID, const std::string& aName, TUniversalObject* aParentObject)
      : TPr_Text(aID, aName, aParentObject, TPropertyKind::pkText) {}

  const std::string& Value_Text() const { return FValue; }
  /// Sets Status_Changed, also when unchanged.
  void SetValue_Text(const std::string& aValue);
  std::int16_t ViewHeight() const { return FViewHeight; }
  void SetViewHeight(std::int16_t aValue);

  /// From any text kind (full or short).
  bool AssignValue(const TCustomPropertyObject* aSource) override;
  void Assign(const TPropertyObject& aSource) override;
  std::string GetValueAsString() const override { return DoGetValueAsString(FValue); }

 protected:
  TPr_Text(std::int32_t aID, const std::string& aName, TUniversalObject* aParentObject, TPropertyKind aKind)
      : TPropertyObject(aID, aName, aParentObject, aKind) {}
  /// Where AssignValue puts a text: CharN cuts it to its length.
  virtual void TakeText(const std::string& aValue) { SetValue_Text(aValue); }
  int ValueSaveSize() const override;
  void SaveValue(core::TMemoryStream& aStream, int aVersion) const override;
  void LoadValue(core::TMemoryStream& aStream, int aVersion) override;

  std::string FValue;
  std::int16_t FViewHeight = -1;
};

class TPr_CharN : public TPr_Text {
 public:
  TPr_CharN(std::int32_t aID, const std::string& aName, TUniversalObject* aParentObject, std::int32_t aCharCount)
      : TPr_CharN(aID, aName, aParentObject, aCharCount, TPropertyKind::pkText) {}

  const std::string& Value_CharN() const { return FValue; }
  /// The first MaxCharCount characters, then as Value_Text.
  void SetValue_CharN(const std::string& aValue);
  std::int32_t MaxCharCount() const { return FCharCount; }
  /// Ignored for n <= 0; otherwise the text is cut to n characters and Status_Changed set.
  void SetMaxCharCount(std::int32_t aValue);
  void Assign(const TPropertyObject& aSource) override;

 protected:
  TPr_CharN(std::int32_t aID, const std::string& aName, TUniversalObject* aParentObject, std::int32_t aCharCount,
            TPropertyKind aKind)
      : TPr_Text(aID, aName, aParentObject, aKind), FCharCount(aCharCount) {}
  void TakeText(const std::string& aValue) override { SetValue_CharN(aValue); }
  int ValueSaveSize() const override { return TPr_Text::ValueSaveSize() + 4; }
  void SaveValue(core::TMemoryStream& aStream, int aVersion) const override;
  void LoadValue(core::TMemoryStream& aStream, int aVersion) override;

  std::int32_t FCharCount = 0;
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

class TPr_Link final : public TPr_Text {
 public:
  TPr_Link(std::int32_t aID, const std::string& aName, TUniversalObject* aParentObject)
      : TPr_Text(aID, aName, aParentObject, TPropertyKind::pkLink) {}

  const std::string& Value_Link() const { return FValue; }
  void SetValue_Link(const std::string& aValue) { SetValue_Text(aValue); }
  std::uint8_t LinkTyp() const { return FLinkTyp; }
  void SetLinkTyp(std::uint8_t aValue);
  std::int32_t DocumentID() const { return FDocumentID; }
  void SetDocumentID(std::int32_t aValue);
  std::int32_t DocumentID2() const { return FDocumentID2; }
  void SetDocumentID2(std::int32_t aValue);

  /// Only from a link (full or short); the fields are copied without a status change.
  bool AssignValue(const TCustomPropertyObject* aSource) override;
  void Assign(const TPropertyObject& aSource) override;

 protected:
  int ValueSaveSize() const override { return TPr_Text::ValueSaveSize() + 9; }
  void SaveValue(core::TMemoryStream& aStream, int aVersion) const override;
  void LoadValue(core::TMemoryStream& aStream, int aVersion) override;

 private:
  std::uint8_t FLinkTyp = 1;
  std::int32_t FDocumentID = 0;
  std::int32_t FDocumentID2 = 0;
};

class TPr_Text_Short : public TPropertyObject_Short {
 public:
  TPr_Text_Short(TPropertyObject* aSourceProperty, TUniversalObject* aParentObject, TPropertyKind aKind)
      : TPropertyObject_Short(aSourceProperty, aParentObject, aKind) {}

  const std::string& Value_Text() const { return FValue; }
  void SetValue_Text(const std::string& aValue);
  std::int16_t ViewHeight() const { return FViewHeight; }
  void SetViewHeight(std::int16_t aValue);

  /// The definition's text and view height, without cutting and without status change.
  void SetStandardValue() override;
  /// Against any text kind: the object model's text comparison; -2 for other kinds.
  int CompareValue(const TCustomPropertyObject* aValueToCompare) const override;
  bool AssignValue(const TCustomPropertyObject* aSource) override;
  void Assign(const TPropertyObject_Short& aSource) override;
  std::string GetValueAsString() const override { return DoGetValueAsString(FValue); }

 protected:
  virtual void TakeText(const std::string& aValue) { SetValue_Text(aValue); }
  int ValueSaveSize() const override;
  void SaveValue(core::TMemoryStream& aStream, int aVersion) const override;
  void LoadValue(core::TMemoryStream& aStream, int aVersion) override;

  std::string FValue;
  std::int16_t FViewHeight = -1;
};

/// The short form of every CharN kind; its length comes from its kind byte.
class TPr_CharN_Short final : public TPr_Text_Short {
 public:
  TPr_CharN_Short(TPropertyObject* aSourceProperty, TUniversalObject* aParentObject, TPropertyKind aKind)
      : TPr_Text_Short(aSourceProperty, aParentObject, aKind), FCharCount(CharNMaxLength(static_cast<int>(aKind))) {}

  const std::string& Value_CharN() const { return FValue; }
  void SetValue_CharN(const std::string& aValue);
  std::int32_t MaxCharCount() const { return FCharCount; }
  void SetMaxCharCount(std::int32_t aValue);
  void Assign(const TPropertyObject_Short& aSource) override;

 protected:
  void TakeText(const std::string& aValue) override { SetValue_CharN(aValue); }
  int ValueSaveSize() const override { return TPr_Text_Short::ValueSaveSize() + 4; }
  void SaveValue(core::TMemoryStream& aStream, int aVersion) const override;
  void LoadValue(core::TMemoryStream& aStream, int aVersion) override;

 private:
  std::int32_t FCharCount = 0;
};

class TPr_Link_Short final : public TPr_Text_Short {
 public:
  TPr_Link_Short(TPropertyObject* aSourceProperty, TUniversalObject* aParentObject, TPropertyKind aKind)
      : TPr_Text_Short(aSourceProperty, aParentObject, aKind) {}

  const std::string& Value_Link() const { return FValue; }
  void SetValue_Link(const std::string& aValue) { SetValue_Text(aValue); }
  std::uint8_t LinkTyp() const { return FLinkTyp; }
  void SetLinkTyp(std::uint8_t aValue);
  std::int32_t DocumentID() const { return FDocumentID; }
  void SetDocumentID(std::int32_t aValue);
  std::int32_t DocumentID2() const { return FDocumentID2; }
  void SetDocumentID2(std::int32_t aValue);

  void SetStandardValue() override;
  /// Link types 1 and 5 compare by text, the others by their two document IDs (0 or -1).
  int CompareValue(const TCustomPropertyObject* aValueToCompare) const override;
  bool AssignValue(const TCustomPropertyObject* aSource) override;
  void Assign(const TPropertyObject_Short& aSource) override;

 protected:
  int ValueSaveSize() const override { return TPr_Text_Short::ValueSaveSize() + 9; }
  void SaveValue(core::TMemoryStream& aStream, int aVersion) const override;
  void LoadValue(core::TMemoryStream& aStream, int aVersion) override;

 private:
  friend class TPr_Link;
  std::uint8_t FLinkTyp = 1;
  std::int32_t FDocumentID = 0;
  std::int32_t FDocumentID2 = 0;
};

}  // namespace cad::object
