#pragma once
// The yes/no kinds (Boolean and condition), the picture, the raw stream and the error record.
// Each value part is one template over the form it is added to, so the full and the short
// class share it. None of them has limits; only the yes/no kinds copy values across kinds.

#include <cstdint>
#include <memory>
#include <string>

#include "cad/object/number_lists.h"
#include "cad/object/property_object.h"

namespace cad::object {

/// The yes/no value of the Boolean and condition kinds.
template <class Base>
class TYesNoValue : public Base {
 public:
  /// From a Boolean or condition source of either form; False for any other.
  bool AssignValue(const TCustomPropertyObject* aSource) override {
    bool value = false;
    if (!aSource || !aSource->GetBoolean(value)) return false;
    SetYesNo(value);
    return true;
  }
  bool GetBoolean(bool& aValue) const override {
    aValue = FValue;
    return true;
  }
  std::string GetValueAsString() const override { return this->DoGetValueAsString(BoolToJaNein(FValue)); }

 protected:
  using Base::Base;
  void SetYesNo(bool aValue) {
    FValue = aValue;
    this->SetStatus_Changed(true);
  }
  int ValueSaveSize() const override { return 1; }
  void SaveValue(core::TMemoryStream& aStream, int) const override {
    core::WriteLE<std::uint8_t>(aStream, FValue ? 1 : 0);
  }
  void LoadValue(core::TMemoryStream& aStream, int) override { FValue = core::ReadLE<std::uint8_t>(aStream) != 0; }
  /// 0 equal, +1 this True and the other False, -1 the reverse; -2 for another class.
  template <class Same>
  int CompareSame(const TCustomPropertyObject* aValueToCompare) const {
    const auto* other = dynamic_cast<const Same*>(aValueToCompare);
    if (!other) return -2;
    return FValue == other->FValue ? 0 : (FValue ? 1 : -1);
  }

  bool FValue = false;
};

class TPr_Boolean final : public TYesNoValue<TPropertyObject> {
 public:
  TPr_Boolean(std::int32_t aID, const std::string& aName, TUniversalObject* aParentObject)
      : TYesNoValue(aID, aName, aParentObject, TPropertyKind::pkBoolean) {}
  bool Value_Boolean() const { return FValue; }
  void SetValue_Boolean(bool aValue) { SetYesNo(aValue); }
  void Assign(const TPropertyObject& aSource) override;
};

class TPr_Boolean_Short final : public TYesNoValue<TPropertyObject_Short> {
 public:
  TPr_Boolean_Short(TPropertyObject* aSourceProperty, TUniversalObject* aParentObject, TPropertyKind aKind)
      : TYesNoValue(aSourceProperty, aParentObject, aKind) {}
  bool Value_Boolean() const { return FValue; }
  void SetValue_Boolean(bool aValue) { SetYesNo(aValue); }
  void SetStandardValue() override;
  int CompareValue(const TCustomPropertyObject* aValueToCompare) const override {
    return CompareSame<TPr_Boolean_Short>(aValueToCompare);
  }
  void Assign(const TPropertyObject_Short& aSource) override;
};

/// The kind that other properties name in SourceConditionPropID.
class TPr_Condition final : public TYesNoValue<TPropertyObject> {
 public:
  TPr_Condition(std::int32_t aID, const std::string& aName, TUniversalObject* aParentObject)
      : TYesNoValue(aID, aName, aParentObject, TPropertyKind::pkCondition) {}
  bool Value_Condition() const { return FValue; }
  void SetValue_Condition(bool aValue) { SetYesNo(aValue); }
  std::uint8_t ConditionTyp() const { return FConditionTyp; }
  void SetConditionTyp(std::uint8_t aValue);
  std::int32_t ConditionFormat() const { return FConditionFormat; }
  void SetConditionFormat(std::int32_t aValue);
  void Assign(const TPropertyObject& aSource) override;

 protected:
  int ValueSaveSize() const override { return 6; }
  void SaveValue(core::TMemoryStream& aStream, int aVersion) const override;
  void LoadValue(core::TMemoryStream& aStream, int aVersion) override;

 private:
  std::uint8_t FConditionTyp = 1;
  std::int32_t FConditionFormat = 0;
};

class TPr_Condition_Short final : public TYesNoValue<TPropertyObject_Short> {
 public:
  TPr_Condition_Short(TPropertyObject* aSourceProperty, TUniversalObject* aParentObject, TPropertyKind aKind)
      : TYesNoValue(aSourceProperty, aParentObject, aKind) {}
  bool Value_Condition() const { return FValue; }
  void SetValue_Condition(bool aValue) { SetYesNo(aValue); }
  void SetStandardValue() override;
  int CompareValue(const TCustomPropertyObject* aValueToCompare) const override {
    return CompareSame<TPr_Condition_Short>(aValueToCompare);
  }
  void Assign(const TPropertyObject_Short& aSource) override;
};

/// The picture of the image kinds, kept as it was stored (TUniPicture).
template <class Base>
class TImageValue : public Base {
 public:
  const TUniPicture* Value_Image() const { return FValue.get(); }
  /// A new picture copied from aValue (an empty one for nil); sets Status_Changed.
  void SetValue_Image(const TUniPicture* aValue) {
    CopyPicture(aValue);
    this->SetStatus_Changed(true);
  }
  /// One picture record from the stream's position; False (and no picture) when it cannot
  /// be read. No status change.
  bool SetValue_ImageAsStream(core::TMemoryStream& aNewValueAsStream) {
    try {
      ReadPicture(aNewValueAsStream, FValue);
      return true;
    } catch (const std::exception&) {
      FValue.reset();
      return false;
    }
  }
  /// Empties the stream and writes the value into it as one picture record.
  void GetValue_ImageAsStream(core::TMemoryStream& aStream) const {
    aStream.Clear();
    WritePicture(aStream, FValue.get());
  }
  std::string GetValueAsString() const override { return this->DoGetValueAsString("Image"); }

 protected:
  using Base::Base;
  void CopyPicture(const TUniPicture* aValue) {
    FValue = std::make_unique<TUniPicture>(aValue ? *aValue : TUniPicture{});
  }
  int ValueSaveSize() const override { return 4; }
  void SaveValue(core::TMemoryStream& aStream, int) const override { WritePicture(aStream, FValue.get()); }
  void LoadValue(core::TMemoryStream& aStream, int) override { ReadPicture(aStream, FValue); }

  std::unique_ptr<TUniPicture> FValue;
};

class TPr_Image final : public TImageValue<TPropertyObject> {
 public:
  TPr_Image(std::int32_t aID, const std::string& aName, TUniversalObject* aParentObject)
      : TImageValue(aID, aName, aParentObject, TPropertyKind::pkImage) {}
  std::int32_t FormatDef() const { return FFormatDef; }
  void SetFormatDef(std::int32_t aValue);
  std::uint16_t MaxWidth() const { return FMaxWidth; }
  void SetMaxWidth(std::uint16_t aValue);
  std::uint16_t MaxHeight() const { return FMaxHeight; }
  void SetMaxHeight(std::uint16_t aValue);
  void Assign(const TPropertyObject& aSource) override;

 protected:
  int ValueSaveSize() const override { return 12; }
  void SaveValue(core::TMemoryStream& aStream, int aVersion) const override;
  void LoadValue(core::TMemoryStream& aStream, int aVersion) override;

 private:
  std::int32_t FFormatDef = 0;
  std::uint16_t FMaxWidth = 35;
  std::uint16_t FMaxHeight = 45;
};

class TPr_Image_Short final : public TImageValue<TPropertyObject_Short> {
 public:
  TPr_Image_Short(TPropertyObject* aSourceProperty, TUniversalObject* aParentObject, TPropertyKind aKind)
      : TImageValue(aSourceProperty, aParentObject, aKind) {}
  void SetStandardValue() override;
  void Assign(const TPropertyObject_Short& aSource) override;
};

/// The raw memory stream of the stream kinds.
template <class Base>
class TStreamValue : public Base {
 public:
  const core::TMemoryStream* Value_Stream() const { return FValue.get(); }
  /// A copy of aValue's whole content (none for nil); sets Status_Changed.
  void SetValue_Stream(const core::TMemoryStream* aValue) {
    CopyStream(aValue);
    this->SetStatus_Changed(true);
  }
  core::TMemoryStream* PrepareStream() {
    if (!FValue) FValue = std::make_unique<core::TMemoryStream>();
    return FValue.get();
  }
  std::string GetValueAsString() const override { return this->DoGetValueAsString("Stream"); }

 protected:
  using Base::Base;
  void CopyStream(const core::TMemoryStream* aValue) {
    FValue = aValue ? std::make_unique<core::TMemoryStream>(aValue->Bytes()) : nullptr;
  }
  /// The source's stream: moved when its object's list is in extended stream assign mode (or
  /// aMove), else copied.
  void TakeStream(TStreamValue& aSource, bool aMove);
  int ValueSaveSize() const override { return FValue ? static_cast<int>(FValue->Size()) : 0; }
  void SaveValue(core::TMemoryStream& aStream, int) const override { WriteMemoryBlock(aStream, FValue.get()); }
  void LoadValue(core::TMemoryStream& aStream, int) override {
    FValue.reset();
    ReadMemoryBlock(aStream, FValue);
  }

  std::unique_ptr<core::TMemoryStream> FValue;
};

class TPr_Stream final : public TStreamValue<TPropertyObject> {
 public:
  TPr_Stream(std::int32_t aID, const std::string& aName, TUniversalObject* aParentObject)
      : TStreamValue(aID, aName, aParentObject, TPropertyKind::pkStream) {}
  /// The source gives its stream up when its list is in extended stream assign mode.
  void Assign(const TPropertyObject& aSource) override;
  /// Takes the source's stream in any case; the rest as Assign.
  void AssignEx(TPr_Stream& aSource);
};

class TPr_Stream_Short final : public TStreamValue<TPropertyObject_Short> {
 public:
  TPr_Stream_Short(TPropertyObject* aSourceProperty, TUniversalObject* aParentObject, TPropertyKind aKind)
      : TStreamValue(aSourceProperty, aParentObject, aKind) {}
  void SetStandardValue() override;
  void Assign(const TPropertyObject_Short& aSource) override;

 protected:
  /// A count below 1 leaves no stream.
  void LoadValue(core::TMemoryStream& aStream, int aVersion) override;
};

/// The graphic link: the owning object's constructions in a drawing. Additions, deletions,
/// moves and replacements in the construction list set Status_Changed.
template <class Base>
class TGraphicLinkValue : public Base {
 public:
  /// The first construction, 0 for none.
  std::int32_t ConstructionID() const { return FConstructionIDList.Count() ? FConstructionIDList.Get(0) : 0; }
  /// The list becomes [aValue].
  void SetConstructionID(std::int32_t aValue) {
    FConstructionIDList.Clear();
    FConstructionIDList.NewItem(aValue);
  }
  TIntegerList& ConstructionIDList() { return FConstructionIDList; }
  const TIntegerList& ConstructionIDList() const { return FConstructionIDList; }
  std::int32_t ZeichnungsID() const { return FZeichnungsID; }
  void SetZeichnungsID(std::int32_t aValue) { Changed(FZeichnungsID, aValue); }
  std::int32_t LinkPropertyPageID() const { return FLinkPropertyPageID; }
  void SetLinkPropertyPageID(std::int32_t aValue) { Changed(FLinkPropertyPageID, aValue); }
  std::uint8_t Priority() const { return FPriority; }
  void SetPriority(std::uint8_t aValue) { Changed(FPriority, aValue); }
  std::uint8_t GraphicTyp() const { return FGraphicTyp; }
  void SetGraphicTyp(std::uint8_t aValue) { Changed(FGraphicTyp, aValue); }
  std::uint8_t ZeichnungsPriority() const { return FZeichnungsPriority; }
  void SetZeichnungsPriority(std::uint8_t aValue) { Changed(FZeichnungsPriority, aValue); }
  std::int32_t PrefValue1() const { return FPrefValue1; }
  void SetPrefValue1(std::int32_t aValue) { Changed(FPrefValue1, aValue); }
  std::uint8_t GraphicStatus_AsByte() const { return FGraphicStatus; }
  void SetGraphicStatus_AsByte(std::uint8_t aValue) { FGraphicStatus = aValue; }
  bool GetGraphicStatusBit(std::uint8_t aIndex) const { return IsBitSet(FGraphicStatus, aIndex); }
  /// No status change: the bits are the drawing application's flags.
  void SetGraphicStatusBit(std::uint8_t aIndex, bool aNewValue) { SetBit(FGraphicStatus, aIndex, aNewValue); }
  std::string GetValueAsString() const override { return this->DoGetValueAsString("Grafikverknüpfung"); }

 protected:
  template <class... Args>
  explicit TGraphicLinkValue(Args&&... aArgs) : Base(std::forward<Args>(aArgs)...) {
    FConstructionIDList.OnChange = [this](TIntegerList*) { this->SetStatus_Changed(true); };
  }
  template <class T>
  void Changed(T& aField, T aValue) {
    aField = aValue;
    this->SetStatus_Changed(true);
  }
  /// The list and every field of a link of either form, without status change.
  template <class Other>
  void CopyLink(const Other& aSource) {
    FConstructionIDList.Clear();
    FConstructionIDList.Assign(aSource.ConstructionIDList());
    FZeichnungsID = aSource.ZeichnungsID();
    FLinkPropertyPageID = aSource.LinkPropertyPageID();
    FPriority = aSource.Priority();
    FGraphicTyp = aSource.GraphicTyp();
    FZeichnungsPriority = aSource.ZeichnungsPriority();
    FPrefValue1 = aSource.PrefValue1();
    FGraphicStatus = aSource.GraphicStatus_AsByte();
  }
  int ValueSaveSize() const override { return 16 + FConstructionIDList.GetSaveSize(); }
  void SaveValue(core::TMemoryStream& aStream, int aVersion) const override;
  void LoadValue(core::TMemoryStream& aStream, int aVersion) override;

  TIntegerList FConstructionIDList;
  std::int32_t FZeichnungsID = 0;
  std::int32_t FLinkPropertyPageID = 0;
  std::uint8_t FPriority = 0;
  std::uint8_t FGraphicTyp = 0;
  std::uint8_t FZeichnungsPriority = 0;
  std::int32_t FPrefValue1 = 0;
  std::uint8_t FGraphicStatus = 0;
};

class TPr_GraphicLink final : public TGraphicLinkValue<TPropertyObject> {
 public:
  TPr_GraphicLink(std::int32_t aID, TUniversalObject* aParentObject)
      : TGraphicLinkValue(aID, std::string(), aParentObject, TPropertyKind::pkGraphicLink) {}
  void Assign(const TPropertyObject& aSource) override;
};

class TPr_GraphicLink_Short final : public TGraphicLinkValue<TPropertyObject_Short> {
 public:
  TPr_GraphicLink_Short(TPropertyObject* aSourceProperty, TUniversalObject* aParentObject, TPropertyKind aKind)
      : TGraphicLinkValue(aSourceProperty, aParentObject, aKind) {}
  void SetStandardValue() override;
  void Assign(const TPropertyObject_Short& aSource) override;
};

class TUniversalList;
class TUniversalSaveList;

/// Up to six typed lists in one property, each created on first use.
template <class Base>
class TMultiListValue : public Base {
 public:
  ~TMultiListValue() override;
  TUniversalList* Value_UniList() const { return FUniListValue.get(); }
  TIntegerList* Value_IntegerList() const { return FIntegerListValue.get(); }
  TIntegerList2D* Value_IntegerList2D() const { return FIntegerList2DValue.get(); }
  TDoubleList* Value_DoubleList() const { return FDoubleListValue.get(); }
  TDoubleList2D* Value_DoubleList2D() const { return FDoubleList2DValue.get(); }
  TIntegerDoubleList* Value_IntegerDoubleList() const { return FIntegerDoubleValue.get(); }
  TUniversalList* PrepareUniList();
  TIntegerList* PrepareIntegerList();
  TIntegerList2D* PrepareIntegerList2D(int aCountOfCol);
  TDoubleList* PrepareDoubleList();
  TDoubleList2D* PrepareDoubleList2D(int aCountOfCol);
  TIntegerDoubleList* PrepareIntegerDoubleList();
  /// Resets the status of every object of the universal list.
  void MultiListPropValuesResetStatus();
  void ResetStatus(bool aReset_Without_TableValues = false, bool aResetMultiListPropValues = false) override;
  std::string GetValueAsString() const override { return this->DoGetValueAsString("Multiliste"); }

 protected:
  template <class... Args>
  explicit TMultiListValue(Args&&... aArgs) : Base(std::forward<Args>(aArgs)...) {}
  /// Empties the own lists, then copies every list the source has.
  void CopyLists(const TMultiListValue& aSource);
  int ValueSaveSize() const override;
  void SaveValue(core::TMemoryStream& aStream, int aVersion) const override;
  void LoadValue(core::TMemoryStream& aStream, int aVersion) override;

  std::unique_ptr<TUniversalList> FUniListValue;
  std::unique_ptr<TIntegerList> FIntegerListValue;
  std::unique_ptr<TIntegerList2D> FIntegerList2DValue;
  std::unique_ptr<TDoubleList> FDoubleListValue;
  std::unique_ptr<TDoubleList2D> FDoubleList2DValue;
  std::unique_ptr<TIntegerDoubleList> FIntegerDoubleValue;
};

class TPr_MultiList final : public TMultiListValue<TPropertyObject> {
 public:
  TPr_MultiList(std::int32_t aID, const std::string& aName, TUniversalObject* aParentObject);
  void Assign(const TPropertyObject& aSource) override;
};

class TPr_MultiList_Short final : public TMultiListValue<TPropertyObject_Short> {
 public:
  TPr_MultiList_Short(TPropertyObject* aSourceProperty, TUniversalObject* aParentObject, TPropertyKind aKind);
  /// The universal list as a save list: one of another class is freed and replaced by a new,
  /// empty save list.
  TUniversalSaveList* PrepareUniSaveList();
  void Assign(const TPropertyObject_Short& aSource) override;
};

/// An error found on the property list's object (full form only; fields written directly).
class TPr_Error final : public TPropertyObject {
 public:
  explicit TPr_Error(TUniversalObject* aParentObject);
  void Assign(const TPropertyObject& aSource) override;
  std::string GetValueAsString() const override { return DoGetValueAsString(FehlermeldungEinfach); }

  std::int32_t FehlerNummer = 0;
  std::uint8_t Schweregrad = 0;
  std::string Sender;
  std::uint8_t FehlerObjektOrt = 0;
  std::int32_t FehlerObjektIndex = 0;
  std::string FehlermeldungEinfach;
  std::string FehlermeldungErweitert;

 protected:
  int ValueSaveSize() const override;
  void SaveValue(core::TMemoryStream& aStream, int aVersion) const override;
  void LoadValue(core::TMemoryStream& aStream, int aVersion) override;
};

}  // namespace cad::object
