// The expansions of a field list (core/base/field_list.h): X alone serves a list of X and
// X_FIELD rows, the four kinds any list. The expansions that must not build are in
// compile_fail/field_list_fallback.cpp, whose four-kind spelling is run here.

#include "core/base/field_list.h"
#include "core/tests/compile_fail/field_list_fallback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace core::fields {
namespace {

// A list of the two kinds that X alone takes.
#define GENERAL_FIELDS(X, X_FIELD, ...) X(F, int, Count, 3) X_FIELD(f, std::string, Text, "a")

struct TGeneral {
  SUITE_FIELDS(GENERAL_FIELDS, SUITE_FIELD_DECL)
};

#define GENERAL_NAME_(Prefix, Type, Name, ...) names.emplace_back(SUITE_FIELD_NAME(Prefix, Name));

TEST(FieldList, XAloneTakesTheGeneralAndTheFieldRows) {
  std::vector<std::string> names;
  SUITE_FIELDS(GENERAL_FIELDS, GENERAL_NAME_)
  EXPECT_EQ(names, (std::vector<std::string>{"FCount", "fText"}));
  const TGeneral object;
  EXPECT_EQ(object.FCount, 3);
  EXPECT_EQ(object.fText, "a");
}

TEST(FieldList, TheFourKindsTreatEachRowByItsKind) {
  using namespace fallback;
  // A stored form holds every row but the reference.
  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"FCount", "FLength"}));
  // A copy takes the general, field and reference rows and leaves the class's own.
  const int origin = 0;
  TByClass byClassSource;
  byClassSource.SetCount(4);
  byClassSource.FLength = 2.5;
  byClassSource.FOwn = 7;
  TByClass byClassTarget;
  CopyByClass(byClassTarget, byClassSource);
  EXPECT_EQ(byClassTarget.Count(), 4);
  EXPECT_EQ(byClassTarget.FLength, 2.5);
  EXPECT_EQ(byClassTarget.FOwn, 0);
  TShared sharedSource;
  sharedSource.SetOrigin(&origin);
  TShared sharedTarget;
  CopyShared(sharedTarget, sharedSource);
  EXPECT_EQ(sharedTarget.Origin(), &origin);
}

}  // namespace
}  // namespace core::fields
