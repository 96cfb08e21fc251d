#pragma once
// An ACI 318 design case calculated by the calculation thread against the real libraries: the
// resulting-forces library first, then lib/AnchorEngine.ACI318.so, for candidates of the sample
// product database.

#include "app/project/anchor_position.h"
#include "calc/calc_libraries.h"
#include "calc/calc_thread.h"
#include "calc/tests/test_queue.h"
#include "core/units/unit_catalogue.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engines::aci318::test_support {

inline const std::string kLibraryDir = SUITE_BINARY_DIR "/bin/lib";

/// An ACI 318-14 design case in aUnits, changed by aSetUp, calculated over aCandidates; aEnded
/// sees the thread once it has ended.
inline void RunACI318Thread(model::TUnitSystem aUnits, const std::function<void(app::TAnchorPosition&)>& aSetUp,
                            const std::vector<model::TCustomDuebel*>& aCandidates,
                            const std::function<void(calc::TCalcThread&)>& aEnded) {
  core::TUnitCatalogue::RestoreStartState();
  if (aUnits == model::TUnitSystem::usMetric) core::TUnitCatalogue::SwitchToMetric();
  calc::LoadCalculationLibraries(calc::TCalcLibraryDirectories::In(kLibraryDir),
                                 [](const std::string& aMessage) { ADD_FAILURE() << aMessage; });
  EXPECT_TRUE(calc::IsCalculationLibraryLoaded(calc::ACI318LibraryName));
  EXPECT_TRUE(calc::IsCalculationLibraryLoaded(calc::ResultingForcesLibraryName));
  app::TAnchorPosition designCase;
  designCase.Init();
  designCase.SetDesignMethod(model::TVerfahrenSelect::veACI318);
  designCase.SetDesignMethodACI318(model::TDesignMethodACI318Type::dmACI318_14);
  designCase.SetUnitSystem(aUnits, false);
  aSetUp(designCase);
  const bool ended = calc::RunCalcThread(
      model::TCalcType::ctAll,
      calc::TCalcSnapshot::Take(designCase, model::TCalcType::ctAll, nullptr, {}, aCandidates),
      calc::DefaultCalcServices(), aEnded);
  calc::FreeCalculationLibraries();
  core::TUnitCatalogue::RestoreStartState();
  EXPECT_TRUE(ended);
}

}  // namespace engines::aci318::test_support
