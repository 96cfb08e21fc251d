#include "cad/object/property_kinds.h"

#include <array>

#include "cad/object/pr_date_time.h"
#include "cad/object/pr_numeric.h"
#include "cad/object/pr_text.h"

namespace cad::object {

namespace {

template <class T>
std::unique_ptr<TPropertyObject> Full(std::int32_t aID, const std::string& aName, TUniversalObject* aParentObject) {
  return std::make_unique<T>(aID, aName, aParentObject);
}

template <class T>
std::unique_ptr<TPropertyObject_Short> Short(TPropertyObject* aSourceProperty, TUniversalObject* aParentObject,
                                             TPropertyKind aKind) {
  return std::make_unique<T>(aSourceProperty, aParentObject, aKind);
}

constexpr const char* kUnicodeRefused = "Die Programmseitige Unterstützung für Unicode ist nicht aktiviert!";
constexpr const char* kKindRefused = "Die angeforderte Eigenschaftsart wird nicht unterstützt.";

using K = TPropertyKind;

// By ordinal. Kinds 16, 18 to 23, 28 and 30 get their classes with the list stream; 24 to 26
// are kinds of old files that are no longer supported.
const std::array<TPropertyKindInfo, 32> kKinds = {{
    {K::pkText, Full<TPr_Text>, Short<TPr_Text_Short>},
    {K::pkChar5, Full<TPr_Char5>, Short<TPr_CharN_Short>},
    {K::pkChar10, Full<TPr_Char10>, Short<TPr_CharN_Short>},
    {K::pkChar20, Full<TPr_Char20>, Short<TPr_CharN_Short>},
    {K::pkChar35, Full<TPr_Char35>, Short<TPr_CharN_Short>},
    {K::pkChar50, Full<TPr_Char50>, Short<TPr_CharN_Short>},
    {K::pkChar75, Full<TPr_Char75>, Short<TPr_CharN_Short>},
    {K::pkChar100, Full<TPr_Char100>, Short<TPr_CharN_Short>},
    {K::pkDate, Full<TPr_Date>, Short<TPr_Date_Short>},
    {K::pkTime, Full<TPr_Time>, Short<TPr_Time_Short>},
    {K::pkByte, Full<TPr_Byte>, Short<TPr_Byte_Short>},
    {K::pkSmallInt, Full<TPr_SmallInt>, Short<TPr_SmallInt_Short>},
    {K::pkLongInt, Full<TPr_LongInt>, Short<TPr_LongInt_Short>},
    {K::pkSingle, Full<TPr_Single>, Short<TPr_Single_Short>},
    {K::pkDouble, Full<TPr_Double>, Short<TPr_Double_Short>},
    {K::pkMoney, Full<TPr_Money>, Short<TPr_Money_Short>},
    {K::pkBoolean, nullptr, nullptr},
    {K::pkLink, Full<TPr_Link>, Short<TPr_Link_Short>},
    {K::pkImage, nullptr, nullptr},
    {K::pkTable, nullptr, nullptr},
    {K::pkChoose, nullptr, nullptr},
    {K::pkStream, nullptr, nullptr},
    {K::pkError, nullptr, nullptr, nullptr, kKindRefused},
    {K::pkGraphicLink, nullptr, nullptr},
    {K::pkKWELUser, nullptr, nullptr},
    {K::pkMultiBit, nullptr, nullptr},
    {K::pkTableFormel, nullptr, nullptr},
    {K::pkDateTime, Full<TPr_DateTime>, Short<TPr_DateTime_Short>},
    {K::pkCondition, nullptr, nullptr},
    {K::pkCardinal, Full<TPr_Cardinal>, Short<TPr_Cardinal_Short>},
    {K::pkMultilist, nullptr, nullptr},
    {K::pkWideString, nullptr, nullptr, kUnicodeRefused, kUnicodeRefused},
}};

}  // namespace

const TPropertyKindInfo* PropertyKindInfo(int aKindOrdinal) {
  if (aKindOrdinal < 0 || aKindOrdinal >= static_cast<int>(kKinds.size())) return nullptr;
  return &kKinds[static_cast<std::size_t>(aKindOrdinal)];
}

std::unique_ptr<TPropertyObject> CreatePropertyObject(TPropertyKind aKind, std::int32_t aID, const std::string& aName,
                                                      TUniversalObject* aParentObject) {
  const TPropertyKindInfo* info = PropertyKindInfo(static_cast<int>(aKind));
  if (!info) return nullptr;
  if (info->RefusedFull) throw EUniListError(info->RefusedFull);
  return info->CreateFull ? info->CreateFull(aID, aName, aParentObject) : nullptr;
}

std::unique_ptr<TPropertyObject_Short> CreatePropertyObject_Short(TPropertyKind aKind, TPropertyObject* aSourceProperty,
                                                                  TUniversalObject* aParentObject) {
  const TPropertyKindInfo* info = PropertyKindInfo(static_cast<int>(aKind));
  if (!info) return nullptr;
  if (info->RefusedShort) throw EUniListError(info->RefusedShort);
  return info->CreateShort ? info->CreateShort(aSourceProperty, aParentObject, aKind) : nullptr;
}

}  // namespace cad::object
