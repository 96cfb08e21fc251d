#pragma once
// Walks over the plain values of an object graph by its persistence description (the project
// file's mirror above all): give each its own value, and list where two graphs differ.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "persistence/rtti/rtti.h"

namespace app::test {

/// The text of a plain value of aType at aData, for messages and comparisons.
inline std::string PlainValueText(const persistence::TRttiType& aType, const void* aData) {
  if (aType.GetText) return aType.GetText(aData);
  if (aType.GetNumber) return std::to_string(aType.GetNumber(aData));
  if (aType.GetOrdinal) {
    const int ordinal = aType.GetOrdinal(aData);
    return ordinal >= 0 && static_cast<std::size_t>(ordinal) < aType.EnumNames.size()
               ? std::string(aType.EnumNames[static_cast<std::size_t>(ordinal)])
               : std::to_string(ordinal);
  }
  return "?";
}

/// Every plain value below an object, walked by its own persistence description, gets a value
/// of its own: integers and numbers counted up from aSeed, flags turned over, enumerations their
/// next member, texts one letter longer. The fields named in aSkip keep theirs. Fails when a
/// value does not take its new value.
inline void GiveEveryFieldAValue(persistence::TInstance aObject, int& aSeed, const std::set<std::string>& aSkip) {
  using persistence::TTypeKind;
  if (const persistence::TRttiType* list = aObject.Type->ListDeclaringType()) {
    const persistence::TListOps& ops = *list->ListOps;
    const void* items = persistence::Upcast(aObject.Ptr, aObject.Type, list);
    for (std::size_t i = 0; i < ops.Count(items); ++i) GiveEveryFieldAValue(ops.ItemInstance(items, i), aSeed, aSkip);
    return;
  }
  for (const persistence::TRttiMember* member : aObject.Type->GetFields()) {
    if (aSkip.contains(member->Name)) continue;
    void* holder = persistence::Upcast(aObject.Ptr, aObject.Type, member->DeclaringType);
    if (member->IsClassMember()) {
      if (const persistence::TInstance inner = member->GetInstance(holder)) GiveEveryFieldAValue(inner, aSeed, aSkip);
      continue;
    }
    const persistence::TRttiType& type = *member->Type();
    persistence::TValue value = member->ReadValue(holder);
    void* data = value.Data();
    ++aSeed;
    switch (type.Kind) {
      case TTypeKind::tkEnumeration: {
        const int ordinal = type.GetOrdinal(data);
        type.SetOrdinal(data, type.IsBoolean ? !ordinal : (ordinal + 1) % static_cast<int>(type.EnumNames.size()));
        break;
      }
      case TTypeKind::tkInteger:
      case TTypeKind::tkInt64:
        type.SetInteger(data, aSeed);
        break;
      case TTypeKind::tkFloat:
        // A date moves by whole days.
        type.SetFloat(data, type.GetNumber(data) + aSeed + (type.DateKind == persistence::TDateKind::dkNone ? 0.25 : 0.0));
        break;
      case TTypeKind::tkString:
      case TTypeKind::tkLString:
      case TTypeKind::tkUString:
        type.SetText(data, type.GetText(data) + "x");
        break;
      default:
        ADD_FAILURE() << member->Name << ": no value of its own for this kind";
    }
    const persistence::TValue before = member->ReadValue(holder);
    ASSERT_TRUE(member->WriteValue(holder, value)) << member->Name;
    const persistence::TValue after = member->ReadValue(holder);
    EXPECT_NE(PlainValueText(type, after.Data()), PlainValueText(type, before.Data())) << member->Name;
  }
}

/// Where two objects of one class differ, value by value: one line "path: expected -> actual"
/// per plain value (the path names the fields from aPath down, list items by their index).
inline void CollectDifferences(persistence::TInstance aExpected, persistence::TInstance aActual, const std::string& aPath,
                               std::vector<std::string>& aDifferences) {
  if (!aExpected || !aActual) {
    if (static_cast<bool>(aExpected) != static_cast<bool>(aActual)) aDifferences.push_back(aPath + ": object missing");
    return;
  }
  if (aExpected.Type != aActual.Type) {
    aDifferences.push_back(aPath + ": " + aExpected.Type->Name + " -> " + aActual.Type->Name);
    return;
  }
  if (const persistence::TRttiType* list = aExpected.Type->ListDeclaringType()) {
    const persistence::TListOps& ops = *list->ListOps;
    const void* expected = persistence::Upcast(aExpected.Ptr, aExpected.Type, list);
    const void* actual = persistence::Upcast(aActual.Ptr, aActual.Type, list);
    if (ops.Count(expected) != ops.Count(actual)) {
      aDifferences.push_back(aPath + ": " + std::to_string(ops.Count(expected)) + " items -> " +
                             std::to_string(ops.Count(actual)));
      return;
    }
    for (std::size_t i = 0; i < ops.Count(expected); ++i)
      CollectDifferences(ops.ItemInstance(expected, i), ops.ItemInstance(actual, i),
                         aPath + "[" + std::to_string(i) + "]", aDifferences);
    return;
  }
  for (const persistence::TRttiMember* member : aExpected.Type->GetFields()) {
    const void* expected = persistence::Upcast(aExpected.Ptr, aExpected.Type, member->DeclaringType);
    const void* actual = persistence::Upcast(aActual.Ptr, aActual.Type, member->DeclaringType);
    const std::string path = aPath.empty() ? member->Name : aPath + "." + member->Name;
    if (member->IsClassMember()) {
      CollectDifferences(member->GetInstance(expected), member->GetInstance(actual), path, aDifferences);
      continue;
    }
    const persistence::TRttiType& type = *member->Type();
    const std::string before = PlainValueText(type, member->ReadValue(expected).Data());
    const std::string after = PlainValueText(type, member->ReadValue(actual).Data());
    if (before != after) aDifferences.push_back(path + ": " + before + " -> " + after);
  }
}

}  // namespace app::test
