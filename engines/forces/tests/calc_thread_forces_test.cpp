// The calculation thread with the built lib/AnchorEngine.ResultingForces.so before the design
// library, for a European (TR 029) and an ACI 318 design case. The design libraries are the
// stand-ins of calc's tests (fixed utilisation per kN of design tension).

#include "app/project/anchor_position.h"
#include "calc/calc_libraries.h"
#include "calc/calc_parameter_aci318.h"
#include "calc/calc_parameter_forces.h"
#include "calc/calc_parameter_tr029.h"
#include "calc/calc_thread.h"
#include "calc/tests/test_queue.h"
#include "core/units/unit_catalogue.h"
#include "model/anchors/duebel_aci318_mechanical.h"
#include "model/anchors/duebel_tr029.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace {

using model::TCalcType;

// The program's conversion without its local checks: bare sample anchors would not pass them
// (drilling method, temperature range), and these cases are about the libraries.
class TConvertOnly : public calc::ICalcServices {
 public:
  void Convert_Forces(const app::TAnchorPosition& aCase, calc::TCalcParameterForces& aParameter) override {
    calc::DefaultCalcServices()->Convert_Forces(aCase, aParameter);
  }
  void Convert_TR029(const app::TAnchorPosition& aCase, calc::TCalcParameterTR029& aParameter) override {
    calc::DefaultCalcServices()->Convert_TR029(aCase, aParameter);
  }
  void Convert_ACI318(const app::TAnchorPosition& aCase, calc::TCustomCalcParameterACI318& aParameter) override {
    calc::DefaultCalcServices()->Convert_ACI318(aCase, aParameter);
  }
  std::unique_ptr<calc::ICalcLocalChecks> NewChecks(const app::TAnchorPosition&, const calc::TCustomCalcParameter&,
                                                    const core::TUnitSettings&) override {
    return nullptr;
  }
};

class CalcThreadResultingForces : public ::testing::Test {
 protected:
  CalcThreadResultingForces() {
    core::TUnitCatalogue::RestoreStartState();
    core::TUnitCatalogue::SwitchToMetric();
    FCase.Init();
    FCase.SetUnitSystem(model::TUnitSystem::usMetric, false);
    FCase.Loads().N_u().SetValueAndUnit(20.0, core::TForceUnit::fu_kN, true);
    calc::TCalcLibraryDirectories dirs;
    dirs.ResultingForces = SUITE_BINARY_DIR "/bin/lib";
    dirs.ACI318 = dirs.TR029 = SUITE_BINARY_DIR "/testlibs";
    calc::LoadCalculationLibraries(dirs, [this](const std::string& aMessage) { FMessages.push_back(aMessage); });
  }
  ~CalcThreadResultingForces() override {
    calc::FreeCalculationLibraries();
    core::TUnitCatalogue::RestoreStartState();
  }

  // Runs every candidate and checks what the resulting-forces library left in each result:
  // one load-case result whose default set has a force per anchor carrying the design tension.
  void RunAndCheck(const std::vector<model::TCustomDuebel*>& aAnchors, bool aACI318) {
    ASSERT_TRUE(FMessages.empty());
    calc::TCalcThread thread(TCalcType::ctAll, calc::TCalcSnapshot::Take(FCase, TCalcType::ctAll, nullptr, aACI318 ? std::vector<model::TCustomDuebel*>{} : aAnchors,
                                                       aACI318 ? aAnchors : std::vector<model::TCustomDuebel*>{}),
                             FQueue, std::make_shared<TConvertOnly>());
    int ends = 0;
    thread.SetOnTerminate([&](calc::TCalcThread& t) {
      ++ends;
      EXPECT_FALSE(t.Failed()) << t.FailureMessage();
      ASSERT_EQ(t.CalcResult()->DuebelResultList()->Count(), static_cast<int>(aAnchors.size()));
      for (const calc::TDuebelResult* r : *t.CalcResult()->DuebelResultList()) {
        for (const calc::TDuebelPlausibilityItem* item : *r->PlausibilityList())
          EXPECT_LT(item->Severity(), calc::TSeverityType::Error) << item->Text() << " " << static_cast<int>(item->Typ());
        ASSERT_EQ(r->LastKombinationen()->Count(), 1);
        const calc::TLastKombination& k = *r->LastKombinationen()->First();
        ASSERT_EQ(k.FLastfallResultList->Count(), 1);
        const calc::TSchnittkraefte* set = k.FLastfallResultList->First()->FSchnittkraftList->GetDefaultSchnittkraft();
        ASSERT_NE(set, nullptr);
        EXPECT_GT(set->Count(), 0);
        // No bending: the anchors carry the centric tension (kN) between them.
        EXPECT_NEAR(set->Nsdg(), 20.0, 1e-6);
        // The design library ran after it: the TR 029 stand-in verifies, the ACI 318 one notes its call.
        if (aACI318) {
          bool noted = false;
          for (const calc::TDuebelPlausibilityItem* item : *r->PlausibilityList())
            noted = noted || item->Text() == "CalcACI318_11_Mech";
          EXPECT_TRUE(noted);
        } else {
          EXPECT_TRUE(r->IsCalculated());
        }
      }
    });
    thread.Start();
    FQueue.DrainUntil([&] { return ends > 0; });
    thread.WaitFor();
    FQueue.Drain();
    EXPECT_EQ(ends, 1);
  }

  app::TAnchorPosition FCase;
  calc::TTestQueue FQueue;
  std::vector<std::string> FMessages;
};

TEST_F(CalcThreadResultingForces, EuropeanDesignCase) {
  FCase.SetDesignMethod(model::TVerfahrenSelect::veTR029);
  model::TDuebel_TR029 anchor;
  anchor.SetKerndurchmesser(10.0);
  RunAndCheck({&anchor}, false);
}

TEST_F(CalcThreadResultingForces, ACI318DesignCase) {
  FCase.SetDesignMethod(model::TVerfahrenSelect::veACI318);
  FCase.SetDesignMethodACI318(model::TDesignMethodACI318Type::dmACI318_11);
  model::TDuebel_ACI318_Mechanical anchor;
  anchor.CreateAnchorData();
  anchor.SetUnitSystem(model::TUnitSystem::usMetric);
  anchor.Current()->SetKerndurchmesser(10.0);
  anchor.Current()->Seth_min("2*hef");
  RunAndCheck({&anchor}, true);
}

}  // namespace
