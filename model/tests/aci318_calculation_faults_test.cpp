// Whether the data of an ACI 318 anchor can be calculated with: each value the calculation
// divides by or takes a root of, and each formula at the data set's own depths, spoilt once on
// an otherwise sound anchor, is named with its data set, field and value.

#include "model/anchors/duebel_aci318_adhesive.h"
#include "model/anchors/duebel_aci318_mechanical.h"
#include "model/anchors/duebel_calc_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace model {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The sound data of a metric set (the sample's 1/2" rod and M12 wedge anchor).
void Sound(TCustomAnchorData_ACI318& aData) {
  aData.Setd(12.7);
  aData.Setd_bit(14.3);
  aData.SetAse(91.5);
  aData.Setc_min("5*d0");
  aData.Sets_min("6*d0");
  aData.Seth_min("hef+31,75");
  aData.Setk_cp("2");
}

std::vector<std::string> Texts(const TCustomDuebel_ACI318& aDuebel) {
  std::vector<std::string> texts;
  for (const TDuebelDataFault& f : CalculationFaults(aDuebel)) texts.push_back(CalculationFaultText(502, f));
  return texts;
}

struct TSpoilt {
  const char* Name;
  std::function<void(TAnchorData_ACI318_Adhesive&)> Spoil;
  std::vector<std::string> Logged;  // empty: the anchor can be calculated
};

TEST(ACI318CalculationFaults, EachValueAndFormulaOfAnAdhesiveSetIsNamed) {
  const std::string a = "Anchor ID 502 cannot be calculated: metric ";
  const TSpoilt cases[] = {
      {"sound", [](TAnchorData_ACI318_Adhesive&) {}, {}},
      {"d 0", [](TAnchorData_ACI318_Adhesive& d) { d.Setd(0.0); }, {a + "d = 0."}},
      {"d_bit negative", [](TAnchorData_ACI318_Adhesive& d) { d.Setd_bit(-8.0); }, {a + "d_bit = -8."}},
      {"Ase -1e308", [](TAnchorData_ACI318_Adhesive& d) { d.SetAse(-1e308); }, {a + "Ase = -1E308."}},
      {"d NaN", [](TAnchorData_ACI318_Adhesive& d) { d.Setd(kNaN); }, {a + "d = NaN."}},
      // Without a depth the formulas are not evaluated: one fault, not one per formula.
      {"h_ef_min 0", [](TAnchorData_ACI318_Adhesive& d) { d.Seth_ef_min(0.0); }, {a + "h_ef_min = 0."}},
      {"h_ef_max +inf", [](TAnchorData_ACI318_Adhesive& d) { d.Seth_ef_max(kInf); }, {a + "h_ef_max = ∞."}},
      {"h_min NaN", [](TAnchorData_ACI318_Adhesive& d) { d.Seth_min("NaN"); }, {a + "h_min = \"NaN\" = NaN."}},
      {"k_cp 0/0", [](TAnchorData_ACI318_Adhesive& d) { d.Setk_cp("0/0"); }, {a + "k_cp = \"0/0\" = NaN."}},
      {"c_min no formula", [](TAnchorData_ACI318_Adhesive& d) { d.Setc_min("5*"); }, {a + "c_min = \"5*\" = NaN."}},
      // 1 / (hef - 60,3) divides by zero at h_ef,min = 60.3 only, giving +∞: the formula is
      // named once.
      {"s_min at the smallest depth", [](TAnchorData_ACI318_Adhesive& d) { d.Sets_min("1/(hef-60,3)"); },
       {a + "s_min = \"1/(hef-60,3)\" = ∞."}},
      {"two faults", [](TAnchorData_ACI318_Adhesive& d) { d.Setd(0.0); d.Setk_cp("0/0"); },
       {a + "d = 0.", a + "k_cp = \"0/0\" = NaN."}},
  };
  for (const TSpoilt& c : cases) {
    SCOPED_TRACE(c.Name);
    TAnchorData_ACI318_Adhesive metric;
    Sound(metric);
    metric.Seth_ef_min(60.3);
    metric.Seth_ef_max(190.5);
    c.Spoil(metric);
    TDuebel_ACI318_Adhesive anchor;
    anchor.SetMetric(&metric);
    EXPECT_EQ(Texts(anchor), c.Logged);
  }
}

TEST(ACI318CalculationFaults, AMechanicalSetIsCheckedAtItsDepthAndEachSetByItsName) {
  TAnchorData_ACI318_Mechanical metric, imperial;
  Sound(metric);
  metric.Seth_ef(70.0);
  metric.Seth_0(90.0);
  Sound(imperial);
  imperial.Seth_ef(2.756);
  imperial.Seth_0(3.543);
  // h0 enters the minimum thickness of a mechanical anchor: 1 / (h0 - 90) is +∞ at h0 = 90.
  metric.Seth_min("1/(h0-90)");
  imperial.Seth_ef(0.0);
  TDuebel_ACI318_Mechanical anchor;
  anchor.SetMetric(&metric);
  anchor.SetImperial(&imperial);
  EXPECT_EQ(Texts(anchor), (std::vector<std::string>{
                               "Anchor ID 502 cannot be calculated: metric h_min = \"1/(h0-90)\" = ∞.",
                               "Anchor ID 502 cannot be calculated: imperial h_ef = 0."}));
  // An anchor without data sets gives nothing to check here.
  EXPECT_TRUE(Texts(TDuebel_ACI318_Mechanical()).empty());
}

}  // namespace
}  // namespace model
