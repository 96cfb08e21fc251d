// The design case a calculation works on is the snapshot's copy, made through the case's own
// text form. Whatever the project file keeps of a case must reach that copy: a value the file
// keeps but the case's text form leaves out would be shown and saved, yet calculated with its
// default.

#include "calc/calc_thread.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/project/anchor_file_io_utils.h"
#include "app/project/anchor_project.h"
#include "app/tests/mirror_values.h"
#include "app/tests/project_env.h"
#include "model/records/land.h"

namespace calc {
namespace {

using app::TAnchorFileIOUtils;
using app::TAnchorProject;
using app::TSaveParameter1;

class CalcSnapshotTest : public app::test::TProjectTest {
 protected:
  CalcSnapshotTest() {
    FAustria.SetISONumber(40);
    FUSA.SetISONumber(840);
    FLaender.Add(&FAustria);
    FLaender.Add(&FUSA);
    FHost.Laender = &FLaender;
  }

  model::TLand FAustria, FUSA;
  model::TLandList FLaender;
};

// The file's mirror names every value a design case stores, in every class the case is made
// of; walking it covers a class or a value added to the file without touching this test. Each
// value is given one of its own twice over, so that in one of the two runs it differs from
// whatever a copy would start with when its field were missing.
TEST_F(CalcSnapshotTest, EveryValueTheFileKeepsReachesTheCalculation) {
  InitCase(model::TUnitSystem::usMetric);
  TSaveParameter1 mirror;
  TAnchorFileIOUtils(&FProject).CopyToSaveParameter(mirror);
  ASSERT_EQ(mirror.FPositions.Count(), 1u);
  app::TDuebelPosition_IOV1& stored = *mirror.FPositions[0];
  int seed = 0;
  for (const std::int32_t country : {40, 840}) {
    SCOPED_TRACE(country);
    // The country must be one the product list holds.
    app::test::GiveEveryFieldAValue(persistence::InstanceOf(stored), seed, {"FCountryID"});
    stored.FCountryID = country;
    mirror.FCurrentPositionID = 0;
    TAnchorFileIOUtils(&FProject).CopyFromSaveParameter(mirror);
    ASSERT_NE(FProject.CurrentPosition(), nullptr);

    TCalcSnapshot snapshot =
        TCalcSnapshot::Take(*FProject.CurrentPosition(), model::TCalcType::ctAll, nullptr, {}, {});
    ASSERT_NE(snapshot.FPosition, nullptr);
    TAnchorProject copy;
    copy.Positions().Clear();
    copy.SetCurrentPosition(copy.Positions().Add(std::move(snapshot.FPosition)));
    TSaveParameter1 again;
    TAnchorFileIOUtils(&copy).CopyToSaveParameter(again);
    ASSERT_EQ(again.FPositions.Count(), 1u);

    std::vector<std::string> differences;
    app::test::CollectDifferences(persistence::InstanceOf(stored), persistence::InstanceOf(*again.FPositions[0]), "",
                                  differences);
    EXPECT_EQ(differences, std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace calc
