#pragma once
// Property objects: the typed values of universal objects. A full property (TPropertyObject)
// is a definition with its own value; a short property (TPropertyObject_Short) carries only a
// value and points at its definition. Both share TCustomPropertyObject: ID, kind, status bits,
// server state, last update, update number, a flag word and the PS table of per-context source
// values, and the common part of their stream records.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "cad/object/number_lists.h"
#include "core/base/enums.h"
#include "core/base/memory_stream.h"

namespace cad::object {

class TUniversalObject;
class TPropertyList;
class TPropertyList_Short;

SUITE_ENUM(TPropertyKind, pkText, pkChar5, pkChar10, pkChar20, pkChar35, pkChar50, pkChar75, pkChar100, pkDate,
           pkTime, pkByte, pkSmallInt, pkLongInt, pkSingle, pkDouble, pkMoney, pkBoolean, pkLink, pkImage, pkTable,
           pkChoose, pkStream, pkError, pkGraphicLink, pkKWELUser, pkMultiBit, pkTableFormel, pkDateTime,
           pkCondition, pkCardinal, pkMultilist, pkWideString)

SUITE_ENUM(TServerInfo, siNone, siOverWriteNewerVersion, siPrivateNew, siPrivateDeleted, siDeletedSuccess,
           siPrivateChanged, siNameAlreadyExists, siFalseSaveOrder, siNewerObjectExists, siObjectNotExists,
           siAccessDenied, siError, siWarning, siInfo, siLocalReplace, siInvalidPassword, siIDError, siValueNotExist,
           siInhaltError, siInvalidIdentity, siListLockError, siLocalAlreadyExisting)
using TServerInfos = core::EnumSet<TServerInfo>;

SUITE_ENUM(TSearchTyp, stAllChanging, stObjectNew, stObjectTypNew, stObjectChanged, stObjectToDelete,
           stObjectAllChanging, stPropertyNew, stPropertyChanged, stPropertyToDelete, stPropertyAllChanging,
           stProperty_ShortNew, stProperty_ShortChanged, stProperty_ShortToDelete, stProperty_ShortAllChanging,
           stSecurityNew, stSecurityChanged, stSecurityToDelete, stSecurityAllChanging, stRefNew, stRefChanged,
           stRefToDelete, stRefAllChanging, stToDoNew, stToDoChanged, stToDoToDelete, stToDoAllChanging, stTimeNew,
           stTimeChanged, stTimeToDelete, stTimeAllChanging, stTableRowNew, stTableRowChanged, stTableRowToDelete,
           stAll)

/// The kind's identifier; pkMultilist is "pkMultiList" and pkTableFormel the empty text.
std::string PropertyKindToString(TPropertyKind aKind);

/// 2000-01-01 00:00, the last update of a property that the server has not stored.
inline constexpr double kUniDefaultLastUpdate = 36526.0;

/// Stream tags of the property records.
inline constexpr std::uint8_t kTagPropertyStart = 7, kTagPropertyEnd = 8, kTagShortPropertyStart = 11,
                              kTagObsoleteSection = 20, kTagIntegerList2D = 22;

/// The status bits of a property and of a table row: 0 Changed, 1 Deleted, 2 Empty, 3 New.
class TPropStatusBits {
 public:
  std::uint8_t StatusDef() const { return FStatusDef; }
  /// All status bits at once, as another property carries them.
  void SetStatusDef(std::uint8_t aValue) { FStatusDef = aValue; }
  bool Status_Changed() const { return IsBitSet(FStatusDef, 0); }
  void SetStatus_Changed(bool aValue) { SetBit(FStatusDef, 0, aValue); }
  bool Status_Deleted() const { return IsBitSet(FStatusDef, 1); }
  /// True also sets Status_Changed.
  void SetStatus_Deleted(bool aValue) {
    SetBit(FStatusDef, 1, aValue);
    if (aValue) SetStatus_Changed(true);
  }
  bool Empty() const { return IsBitSet(FStatusDef, 2); }
  /// Always sets Status_Changed.
  void SetEmpty(bool aValue) {
    SetBit(FStatusDef, 2, aValue);
    SetStatus_Changed(true);
  }
  bool Status_New() const { return IsBitSet(FStatusDef, 3); }
  void SetStatus_New(bool aValue) { SetBit(FStatusDef, 3, aValue); }

 protected:
  /// Clears Changed, Deleted and New.
  void ClearStatusBits() { FStatusDef &= static_cast<std::uint8_t>(~0x0Bu); }

  std::uint8_t FStatusDef = 0;
};

class TCustomPropertyObject : public TPropStatusBits {
 public:
  using TGetValueAsStringEvent = std::function<void(const TCustomPropertyObject* aSender, std::string& aValue)>;

  virtual ~TCustomPropertyObject() = default;
  TCustomPropertyObject(const TCustomPropertyObject&) = delete;
  TCustomPropertyObject& operator=(const TCustomPropertyObject&) = delete;

  // Virtual slots of every kind, in this order.
  virtual int GetSaveSize() const;
  /// The whole record: start tag, kind byte, common part, the form's fields, the value.
  virtual void SaveToStream(core::TMemoryStream& aStream, int aVersion) const = 0;
  /// The record after its start tag and kind byte (the list reader consumes those).
  virtual void LoadFromStream(core::TMemoryStream& aStream, int aVersion) = 0;
  /// -1, 0 or 1; -2 when the two values cannot be compared.
  virtual int CompareValue(const TCustomPropertyObject* aValueToCompare) const { return -2; }
  /// Copies a value across kinds and forms; False when the source's kind does not fit.
  virtual bool AssignValue(const TCustomPropertyObject* aSource) { return false; }
  virtual std::string GetValueAsString() const { return DoGetValueAsString({}); }

  TUniversalObject* ParentObject() const { return FParentObject; }
  void SetParentObject(TUniversalObject* aValue) { FParentObject = aValue; }
  TCustomPropertyObject* SourceProperty() const { return FSourceProperty; }
  void SetSourceProperty(TCustomPropertyObject* aValue) { FSourceProperty = aValue; }

  std::int32_t ID() const { return FID; }
  void SetID(std::int32_t aValue) { FID = aValue; }
  TPropertyKind PropertyKind() const { return FPropertyKind; }
  TServerInfo PropServerInfo() const { return FPropServerInfo; }
  void SetPropServerInfo(TServerInfo aValue) { FPropServerInfo = aValue; }
  double LastUpdate() const { return FLastUpdate; }
  void SetLastUpdate(double aValue) { FLastUpdate = aValue; }
  std::int16_t UpdateNr() const { return FUpdateNr; }
  void SetUpdateNr(std::int16_t aValue) { FUpdateNr = aValue; }
  std::uint32_t PropStatus() const { return FPropStatus; }
  void SetPropStatus(std::uint32_t aValue) { FPropStatus = aValue; }
  TGetValueAsStringEvent OnGetValueAsString;

  /// Clears Changed, Deleted and New (tables and multi-lists also reset their values).
  virtual void ResetStatus(bool aReset_Without_TableValues = false, bool aResetMultiListPropValues = false);
  virtual bool HasPropertyServerInfo(const TServerInfos& aServerInfos) const {
    return aServerInfos.Contains(FPropServerInfo);
  }
  /// Removes the PS table row of that context.
  void DeletePropSourceValues(std::int32_t aDataDef);
  bool GetPropStatusBit(int aIndex) const { return IsBitSet(FPropStatus, aIndex); }
  /// Also sets Status_Changed.
  void SetPropStatusBit(int aIndex, bool aNewValue);

  /// The PS table, nil until the first non-zero write.
  const TIntegerList2D* InternPSList() const { return FInternPSList.get(); }

 protected:
  TCustomPropertyObject(TCustomPropertyObject* aSourceProperty, TUniversalObject* aParentObject, TPropertyKind aKind);

  /// Columns of the PS table: 5 for a full property, 2 for a short one.
  virtual int PSColCount() const = 0;
  /// 0 for a missing table, context or column.
  std::int32_t GetPSValue(std::int32_t aDataDef, int aColumn) const;
  void SetPSValue(std::int32_t aDataDef, int aColumn, std::int32_t aValue);

  /// The text passed through OnGetValueAsString.
  std::string DoGetValueAsString(std::string aValue) const;

  void SaveCommon(core::TMemoryStream& aStream) const;
  void LoadCommon(core::TMemoryStream& aStream, int aVersion);
  /// Copies ID, server info, update number, last update, PropStatus, status bits and PS table.
  void AssignCommon(const TCustomPropertyObject& aSource);

  /// The value part of the kind: its save size share and its bytes.
  virtual int ValueSaveSize() const { return 0; }
  virtual void SaveValue(core::TMemoryStream& aStream, int aVersion) const {}
  virtual void LoadValue(core::TMemoryStream& aStream, int aVersion) {}

 public:
  /// The value, limits and numbers of the numeric and calendar kinds as doubles.
  enum class TNumberPart : std::uint8_t { Value, Min, Max };
  /// False for a kind without a number of that part.
  virtual bool GetNumber(TNumberPart aPart, double& aNumber) const { return false; }
  /// The Boolean and condition kinds: their value; others answer no success.
  virtual bool GetBoolean(bool& aValue) const { return false; }

 private:
  TUniversalObject* FParentObject = nullptr;
  TCustomPropertyObject* FSourceProperty = nullptr;
  std::int32_t FID = 0;
  TPropertyKind FPropertyKind = TPropertyKind::pkText;
  TServerInfo FPropServerInfo = TServerInfo::siNone;
  double FLastUpdate = kUniDefaultLastUpdate;
  std::int16_t FUpdateNr = 0;
  std::uint32_t FPropStatus = 0;
  std::unique_ptr<TIntegerList2D> FInternPSList;

  friend class TPropertyObject;
  friend class TPropertyObject_Short;
};

class TPropertyObject : public TCustomPropertyObject {
 public:
  TPropertyObject(std::int32_t aID, const std::string& aName, TUniversalObject* aParentObject, TPropertyKind aKind);

  int GetSaveSize() const override;
  void SaveToStream(core::TMemoryStream& aStream, int aVersion) const override;
  void LoadFromStream(core::TMemoryStream& aStream, int aVersion) override;
  /// The full copy of definition and value; kinds raise EInvalidCast for another class.
  virtual void Assign(const TPropertyObject& aSource);

  const std::string& Name() const { return FName; }
  void SetName(const std::string& aValue);
  std::int32_t ExternFormatID() const { return FExternFormatID; }
  void SetExternFormatID(std::int32_t aValue);
  std::int32_t PropSecurityValue() const { return FPropSecurityValue; }
  void SetPropSecurityValue(std::int32_t aValue);
  std::int16_t PropSortOrder() const { return FPropSortOrder; }
  /// Sets Status_Changed only when the value differs.
  void SetPropSortOrder(std::int16_t aValue);
  std::int32_t SourceConditionPropID() const { return FSourceConditionPropID; }
  void SetSourceConditionPropID(std::int32_t aValue);
  std::uint32_t PropertyStatus_AsInteger() const { return FPropertyStatus; }
  void SetPropertyStatus_AsInteger(std::uint32_t aValue) { FPropertyStatus = aValue; }
  bool GetPropertyStatusBit(std::uint8_t aIndex) const { return IsBitSet(FPropertyStatus, aIndex); }
  void SetPropertyStatusBit(std::uint8_t aIndex, bool aNewValue) { SetBit(FPropertyStatus, aIndex, aNewValue); }

  virtual bool HasPropertyChanges(TSearchTyp aSearchTyp) const;
  /// True for a numeric property whose UnitDefID is negative.
  virtual bool HasProperty_NegativeUnitID() const { return false; }
  /// False for the stream, error and graphic link kinds.
  bool IsPropertyToView() const;
  virtual void SetSourcePropertyNil() { SetSourceProperty(nullptr); }

  /// A copy appended to aDestination by its CopyItem (nil when that list creates nothing).
  /// Its parent is this property's with aSetParentObject, else none.
  TPropertyObject* DuplicateProperty(TPropertyList& aDestination, bool aSetParentObject) const;
  /// The form without a destination list: the caller owns the copy.
  std::unique_ptr<TPropertyObject> DuplicateProperty(bool aSetParentObject) const;

  /// Integer, real and calendar kinds: their number; every other kind answers no success.
  double GetValueAsDouble(bool& aSuccess) const;
  double GetMinValueAsDouble(bool& aSuccess) const;
  double GetMaxValueAsDouble(bool& aSuccess) const;

  std::int32_t GetPropSourceIDex(std::int32_t aDataDef) const { return GetPSValue(aDataDef, 1); }
  void SetPropSourceIDex(std::int32_t aDataDef, std::int32_t aNewValue) { SetPSValue(aDataDef, 1, aNewValue); }
  std::uint8_t GetPropSourceID2ex(std::int32_t aDataDef) const;
  void SetPropSourceID2ex(std::int32_t aDataDef, std::int32_t aNewValue) { SetPSValue(aDataDef, 2, aNewValue & 0xFF); }
  std::uint8_t GetPropSourceObjectArtex(std::int32_t aDataDef) const;
  void SetPropSourceObjectArtex(std::int32_t aDataDef, std::int32_t aNewValue) {
    SetPSValue(aDataDef, 3, aNewValue & 0xFF);
  }
  std::int32_t GetQueryCommandex(std::int32_t aDataDef) const { return GetPSValue(aDataDef, 4); }
  void SetQueryCommandex(std::int32_t aDataDef, std::int32_t aNewValue) { SetPSValue(aDataDef, 4, aNewValue); }

 protected:
  int PSColCount() const override { return 5; }

 private:
  std::string FName;
  std::int32_t FExternFormatID = 0;
  std::int32_t FPropSecurityValue = 0;
  std::int16_t FPropSortOrder = 0;
  std::int32_t FSourceConditionPropID = 0;
  std::uint32_t FPropertyStatus = 0;
};

class TPropertyObject_Short : public TCustomPropertyObject {
 public:
  /// The ID is the definition's (0 without one).
  TPropertyObject_Short(TPropertyObject* aSourceProperty, TUniversalObject* aParentObject, TPropertyKind aKind);

  int GetSaveSize() const override;
  void SaveToStream(core::TMemoryStream& aStream, int aVersion) const override;
  void LoadFromStream(core::TMemoryStream& aStream, int aVersion) override;
  /// The value of the definition; no status change.
  virtual void SetStandardValue() {}
  virtual void Assign(const TPropertyObject_Short& aSource);
  /// Binds the value's own parts (a table's cells) to aDefinition; False when that fails.
  virtual bool ReferenzUpdate(TPropertyObject* aDefinition) { return true; }

  virtual bool HasPropertyChanges(TSearchTyp aSearchTyp) const;
  virtual void SetSourcePropertyNil() { SetSourceProperty(nullptr); }
  /// As the full form, with a short list.
  TPropertyObject_Short* DuplicateProperty(TPropertyList_Short& aDestination, bool aSetParentObject) const;
  std::unique_ptr<TPropertyObject_Short> DuplicateProperty(bool aSetParentObject) const;
  /// Integer, real, cardinal and calendar kinds: their number; others answer no success.
  double GetValueAsDouble(bool& aSuccess) const;

  std::int32_t GetQueryResultex(std::int32_t aDataDef) const { return GetPSValue(aDataDef, 1); }
  void SetQueryResultex(std::int32_t aDataDef, std::int32_t aNewValue) { SetPSValue(aDataDef, 1, aNewValue); }

  /// The definition when it is a full property of class T, else nil.
  template <class T>
  const T* Definition() const {
    return dynamic_cast<const T*>(SourceProperty());
  }

 protected:
  int PSColCount() const override { return 2; }
};

[[noreturn]] void ThrowInvalidPropertyCast();

/// aSource as a T, or EInvalidCast (Assign of a kind takes only its own class).
template <class T, class From>
const T& CastProperty(const From& aSource) {
  const T* p = dynamic_cast<const T*>(&aSource);
  if (!p) ThrowInvalidPropertyCast();
  return *p;
}

}  // namespace cad::object
