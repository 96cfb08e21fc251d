/*
 * Maps each property kind to the functions that construct its full and its short object. The two
 * creation functions look up the descriptor by ordinal, throw if it carries a refusal message for
 * the requested form, and otherwise call the stored function pointer, or return nullptr where
 * there is none. The table is constant and indexed by position, so its rows must stay in ordinal
 * order.
 */
#include "cad/object/property_kinds.h"

#include <array>

#include "cad/object/pr_date_time.h"
#include "cad/object/pr_misc.h"
#include "cad/object/pr_numeric.h"
#include "cad/object/pr_table.h"
#include "cad/object/pr_text.h"

namespace cad::object {

namespace {

// Gives the constructors one common signature so that they fit a plain function pointer. T must be
// constructible from ID, name and parent; classes with other constructors need an adapter such as
// the two below.
template <class T>
std::unique_ptr<TPropertyObject> Full(std::int32_t aID, const std::string& aName, TUniversalObject* aParentObject) {
  return std::make_unique<T>(aID, aName, aParentObject);
}

// The kind is passed on because one class can serve several kinds: TPr_CharN_Short appears in
// seven rows and takes its maximum length from it.
template <class T>
std::unique_ptr<TPropertyObject_Short> Short(TPropertyObject* aSourceProperty, TUniversalObject* aParentObject,
                                             TPropertyKind aKind) {
  return std::make_unique<T>(aSourceProperty, aParentObject, aKind);
}

/// The error record has one ID and name of its own.
std::unique_ptr<TPropertyObject> FullError(std::int32_t, const std::string&, TUniversalObject* aParentObject) {
  return std::make_unique<TPr_Error>(aParentObject);
}

/// The graphic link has no name of its own.
std::unique_ptr<TPropertyObject> FullGraphicLink(std::int32_t aID, const std::string&, TUniversalObject* aParentObject) {
  return std::make_unique<TPr_GraphicLink>(aID, aParentObject);
}

constexpr const char* kUnicodeRefused = "Die Programmseitige Unterstützung für Unicode ist nicht aktiviert!";
constexpr const char* kKindRefused = "Die angeforderte Eigenschaftsart wird nicht unterstützt.";

using K = TPropertyKind;

// By ordinal. Kinds 24 to 26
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
    {K::pkBoolean, Full<TPr_Boolean>, Short<TPr_Boolean_Short>},
    {K::pkLink, Full<TPr_Link>, Short<TPr_Link_Short>},
    {K::pkImage, Full<TPr_Image>, Short<TPr_Image_Short>},
    {K::pkTable, Full<TPr_Table>, Short<TPr_Table_Short>},
    {K::pkChoose, Full<TPr_Choose>, Short<TPr_Choose_Short>},
    {K::pkStream, Full<TPr_Stream>, Short<TPr_Stream_Short>},
    {K::pkError, FullError, nullptr, nullptr, kKindRefused},
    {K::pkGraphicLink, FullGraphicLink, Short<TPr_GraphicLink_Short>},
    {K::pkKWELUser, nullptr, nullptr},
    {K::pkMultiBit, nullptr, nullptr},
    {K::pkTableFormel, nullptr, nullptr},
    {K::pkDateTime, Full<TPr_DateTime>, Short<TPr_DateTime_Short>},
    {K::pkCondition, Full<TPr_Condition>, Short<TPr_Condition_Short>},
    {K::pkCardinal, Full<TPr_Cardinal>, Short<TPr_Cardinal_Short>},
    {K::pkMultilist, Full<TPr_MultiList>, Short<TPr_MultiList_Short>},
    {K::pkWideString, nullptr, nullptr, kUnicodeRefused, kUnicodeRefused},
}};

}  // namespace

const TPropertyKindInfo* PropertyKindInfo(int aKindOrdinal) {
  // The table has 32 rows, so 31 is the last valid ordinal and 32 gives nullptr. Callers may
  // therefore pass an unchecked byte from a stream.
  if (aKindOrdinal < 0 || aKindOrdinal >= static_cast<int>(kKinds.size())) return nullptr;
  // The position alone selects the row; its Kind field is not compared. The pointer refers to the
  // static table, so the caller must not delete it.
  return &kKinds[static_cast<std::size_t>(aKindOrdinal)];
}

std::unique_ptr<TPropertyObject> CreatePropertyObject(TPropertyKind aKind, std::int32_t aID, const std::string& aName,
                                                      TUniversalObject* aParentObject) {
  const TPropertyKindInfo* info = PropertyKindInfo(static_cast<int>(aKind));
  if (!info) return nullptr;
  // Tested before the function pointer: pkWideString has neither, and in the other order it would
  // return nullptr without its message.
  if (info->RefusedFull) throw EUniListError(info->RefusedFull);
  return info->CreateFull ? info->CreateFull(aID, aName, aParentObject) : nullptr;
}

std::unique_ptr<TPropertyObject_Short> CreatePropertyObject_Short(TPropertyKind aKind, TPropertyObject* aSourceProperty,
                                                                  TUniversalObject* aParentObject) {
  const TPropertyKindInfo* info = PropertyKindInfo(static_cast<int>(aKind));
  if (!info) return nullptr;
  // The two forms are refused separately: pkError can be created as a full property, but asking
  // for its short form throws here. Kinds 24 to 26 carry no message and fall through to nullptr.
  if (info->RefusedShort) throw EUniListError(info->RefusedShort);
  return info->CreateShort ? info->CreateShort(aSourceProperty, aParentObject, aKind) : nullptr;
}

}  // namespace cad::object
