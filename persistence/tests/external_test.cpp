// A class that cannot include persistence (like the value-with-unit classes of core) is
// described from outside, through its public accessors.

#include <gtest/gtest.h>

#include "persistence/persist.h"
#include "test_classes.h"

namespace outside {

SUITE_ENUM(TLengthUnitLike, lu_mm, lu_cm, lu_m)

class TLengthLike {
 public:
  double GetValue() const { return FValue; }
  TLengthUnitLike GetUnit() const { return FUnit; }
  // The only way to change either member, and it replaces both, so a caller changing one must pass
  // the other's current value.
  void SetValueAndUnit(double aValue, TLengthUnitLike aUnit) {
    FValue = aValue;
    FUnit = aUnit;
  }

 private:
  double FValue = 0;
  TLengthUnitLike FUnit = TLengthUnitLike::lu_mm;
};

class TPlateLike {
 public:
  TLengthLike FThickness;
  // Allocated on construction, so the test can write through the pointer without a null check.
  std::unique_ptr<TLengthLike> FHeight = std::make_unique<TLengthLike>();
};

}  // namespace outside

namespace persistence {

PERSIST_ENUM(outside::TLengthUnitLike, "UnitsLike")

PERSIST_CLASS_NAMED(outside::TLengthLike, "UnitsLike", "TLengthLike", TObject) {
  using T = outside::TLengthLike;
  // Each setter passes the other member's current value through, so neither field undoes the other
  // in either order: from 0 lu_mm, reading FValue gives 12.5 lu_mm, then FUnit gives 12.5 lu_cm.
  d.Field<double>(
      "FValue", &T::GetValue, [](T& o, double v) { o.SetValueAndUnit(v, o.GetUnit()); });
  d.Field<outside::TLengthUnitLike>(
      "FUnit", &T::GetUnit, [](T& o, outside::TLengthUnitLike u) { o.SetValueAndUnit(o.GetValue(), u); });
}

PERSIST_CLASS_NAMED(outside::TPlateLike, "UnitsLike", "TPlateLike", TObject) {
  d.Field("FThickness", &outside::TPlateLike::FThickness);
  d.Field("FHeight", &outside::TPlateLike::FHeight);
}

namespace {

TEST(External, DescribedFromOutsideThroughAccessors) {
  outside::TPlateLike plate;
  plate.FThickness.SetValueAndUnit(12.5, outside::TLengthUnitLike::lu_cm);
  plate.FHeight->SetValueAndUnit(3, outside::TLengthUnitLike::lu_m);
  TPersist p;
  auto* root = testing::Save(p, plate);
  // The keys are expected in the order of the d.Field calls, so swapping those calls fails here.
  EXPECT_EQ(testing::Keys(root->Get_Object("FThickness")), (std::vector<std::string>{"FValue", "FUnit"}));
  // The unit is stored as the enumerator's name, so renaming an enumerator changes the saved data.
  EXPECT_EQ(root->Get_Object("FThickness")->Get_String("FUnit")->Value(), "lu_cm");
  EXPECT_EQ(root->Get_Object("FHeight")->Get_Number("FValue")->Value(), 3);

  // Starts at 0 lu_mm; the values expected below all differ from that, so they must come from the
  // load.
  outside::TPlateLike back;
  testing::Load(root, back);
  EXPECT_EQ(back.FThickness.GetValue(), 12.5);
  EXPECT_EQ(back.FThickness.GetUnit(), outside::TLengthUnitLike::lu_cm);
  EXPECT_EQ(back.FHeight->GetUnit(), outside::TLengthUnitLike::lu_m);
  EXPECT_EQ(FindType("UnitsLike.TLengthLike"), TypeOf<outside::TLengthLike>());
  // The qualified name is the registered module and the bare type name, without the C++ namespace
  // outside.
  EXPECT_EQ(TypeOf<outside::TLengthUnitLike>()->QualifiedName(), "UnitsLike.TLengthUnitLike");
}

}  // namespace
}  // namespace persistence
