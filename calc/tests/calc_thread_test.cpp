// The calculation thread against the stand-in libraries of tests/testlibs, loaded with dlopen:
// binding, the order of the calls, progress, abandonment, failures and the snapshot.

#include "calc/calc_thread.h"
#include "calc/tests/test_queue.h"

#include "app/project/anchor_position.h"
#include "calc/calc_libraries.h"
#include "calc/calc_parameter_aci318.h"
#include "calc/calc_parameter_forces.h"
#include "calc/calc_parameter_tr029.h"
#include "core/units/unit_catalogue.h"
#include "model/anchors/duebel_aci318_adhesive.h"
#include "model/anchors/duebel_aci318_mechanical.h"
#include "model/anchors/bohrverfahren_reinigungstyp.h"
#include "model/anchors/duebel_tr029.h"
#include "platform/wide_string.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace calc {
namespace {

using model::TCalcType;
namespace fs = std::filesystem;

const std::string kTestLibDir = SUITE_BINARY_DIR "/testlibs";

// A gate the checks of a run can wait at.
class TGate {
 public:
  void Open() {
    std::lock_guard<std::mutex> lock(FLock);
    FOpen = true;
    FChanged.notify_all();
  }
  void Wait() {
    std::unique_lock<std::mutex> lock(FLock);
    FReached = true;
    FChanged.notify_all();
    FChanged.wait(lock, [this] { return FOpen; });
  }
  void WaitReached() {
    std::unique_lock<std::mutex> lock(FLock);
    FChanged.wait(lock, [this] { return FReached; });
  }

 private:
  std::mutex FLock;
  std::condition_variable FChanged;
  bool FOpen = false;
  bool FReached = false;
};

// The real conversion; checks that note where they ran and can wait or raise.
class TStubServices : public ICalcServices {
 public:
  class TChecks : public ICalcLocalChecks {
   public:
    TChecks(TStubServices& aOwner, const TCustomCalcParameter& aParameter) : FOwner(aOwner), FParameter(aParameter) {}
    void CheckBeforeCalc(TDuebelResult& aResult) override {
      if (FOwner.Gate) FOwner.Gate->Wait();
      if (FOwner.RaiseBefore) throw std::runtime_error("check failed");
      aResult.PlausibilityList()->AddNote("before", model::TDuebelPlausibilityType::ptNone);
      if (FOwner.BeforeCalc) FOwner.BeforeCalc(FParameter, aResult);
    }
    void CheckAfterCalcForces(TDuebelResult& aResult) override {
      aResult.PlausibilityList()->AddNote("afterForces", model::TDuebelPlausibilityType::ptNone);
    }
    void CheckAfterCalc(TDuebelResult& aResult) override {
      aResult.PlausibilityList()->AddNote("after", model::TDuebelPlausibilityType::ptNone);
      if (FOwner.AfterCalc) FOwner.AfterCalc(aResult);
    }

   private:
    TStubServices& FOwner;
    const TCustomCalcParameter& FParameter;  // the run's, as the candidate's checks see it
  };

  void Convert_Forces(const app::TAnchorPosition& aCase, TCalcParameterForces& aParameter) override {
    DefaultCalcServices()->Convert_Forces(aCase, aParameter);
  }
  void Convert_TR029(const app::TAnchorPosition& aCase, TCalcParameterTR029& aParameter) override {
    DefaultCalcServices()->Convert_TR029(aCase, aParameter);
  }
  void Convert_ACI318(const app::TAnchorPosition& aCase, TCustomCalcParameterACI318& aParameter) override {
    DefaultCalcServices()->Convert_ACI318(aCase, aParameter);
  }
  std::unique_ptr<ICalcLocalChecks> NewChecks(const app::TAnchorPosition&, const TCustomCalcParameter& aParameter,
                                              const core::TUnitSettings&) override {
    return std::make_unique<TChecks>(*this, aParameter);
  }

  TGate* Gate = nullptr;
  bool RaiseBefore = false;
  std::function<void(TDuebelResult&)> AfterCalc;  // runs after the checks after the calculation
  std::function<void(const TCustomCalcParameter&, TDuebelResult&)> BeforeCalc;  // after the note "before"
};

// What a run delivered to the main thread.
struct TDelivery {
  std::vector<std::int32_t> Init;
  std::vector<std::int32_t> Updates;
  int Ends = 0;
  bool HasResult = false;
  bool Failed = false;
  std::string FailureMessage;
  std::vector<std::vector<std::string>> Notes;  // texts of each candidate's messages
  std::vector<bool> Calculated;
  std::vector<double> Utilisation;               // MaxEta of the governing load case, -1 none
  std::vector<double> LoadN;                     // N of the design load case
  std::vector<std::string> GlobalErrors;
};

void Watch(TCalcThread& aThread, TDelivery& aDelivery) {
  aThread.SetOnInitProgress([&aDelivery](std::int32_t n) { aDelivery.Init.push_back(n); });
  aThread.SetOnUpdateProgress([&aDelivery](std::int32_t n) { aDelivery.Updates.push_back(n); });
  aThread.SetOnTerminate([&aDelivery](TCalcThread& t) {
    ++aDelivery.Ends;
    aDelivery.HasResult = t.HasResult();
    aDelivery.Failed = t.Failed();
    aDelivery.FailureMessage = t.FailureMessage();
    for (const TDuebelResult* r : *t.CalcResult()->DuebelResultList()) {
      std::vector<std::string> notes;
      for (const TDuebelPlausibilityItem* item : *r->PlausibilityList()) notes.push_back(item->Text());
      aDelivery.Notes.push_back(notes);
      aDelivery.Calculated.push_back(r->IsCalculated());
      const TLastKombination* governing = r->LastKombinationen()->GetLastKombinationMaxEta();
      const TLastfallResult* loadCase = governing ? governing->LastfallResult() : nullptr;
      aDelivery.Utilisation.push_back(loadCase && !loadCase->FNachweise->IsEmpty() ? loadCase->FNachweise->MaxEta()
                                                                                   : -1.0);
      const TLastKombination* first = r->LastKombinationen()->IsEmpty() ? nullptr : (*r->LastKombinationen())[0];
      aDelivery.LoadN.push_back(first && !first->FLastfallItemList->IsEmpty() ? (*first->FLastfallItemList)[0]->N()
                                                                              : 0.0);
    }
    for (const TPlausibilityItem* item : *t.CalcResult()->PlausibilityGlobalList())
      aDelivery.GlobalErrors.push_back(item->Text());
  });
}

class CalcThreadTest : public ::testing::Test {
 protected:
  CalcThreadTest() {
    core::TUnitCatalogue::RestoreStartState();
    core::TUnitCatalogue::SwitchToMetric();
    FCase.Init();
    FCase.SetDesignMethod(model::TVerfahrenSelect::veTR029);
    FCase.SetUnitSystem(model::TUnitSystem::usMetric, false);
    SetN(5.0);
    for (double core : {8.0, 10.0, 12.0}) {
      auto anchor = std::make_unique<model::TDuebel_TR029>();
      anchor->SetKerndurchmesser(core);
      FAnchors.push_back(std::move(anchor));
    }
    Load(kTestLibDir);
  }
  ~CalcThreadTest() override {
    FreeCalculationLibraries();
    core::TUnitCatalogue::RestoreStartState();
    std::error_code ec;
    if (!FTempDir.empty()) fs::remove_all(FTempDir, ec);
  }

  void SetN(double aKN) { FCase.Loads().N_u().SetValueAndUnit(aKN, core::TForceUnit::fu_kN, true); }

  // One whole run of the case over aAnchors, delivered into aDelivery.
  void RunToTheEnd(const std::vector<model::TCustomDuebel*>& aAnchors, TDelivery& aDelivery) {
    TCalcThread thread(TCalcType::ctAll, TCalcSnapshot::Take(FCase, TCalcType::ctAll, nullptr, {}, aAnchors),
                       FQueue, std::make_shared<TStubServices>());
    Watch(thread, aDelivery);
    thread.Start();
    FQueue.DrainUntil([&] { return aDelivery.Ends > 0; });
    thread.WaitFor();
  }

  std::vector<model::TCustomDuebel*> AnchorList() const {
    std::vector<model::TCustomDuebel*> list;
    for (const auto& a : FAnchors) list.push_back(a.get());
    return list;
  }

  void Load(const std::string& aDirectory) {
    FMessages.clear();
    LoadCalculationLibraries(TCalcLibraryDirectories::In(aDirectory),
                             [this](const std::string& aMessage) { FMessages.push_back(aMessage); });
  }

  // A folder with links to some of the stand-in libraries only.
  std::string FolderWith(std::initializer_list<const char*> aLibraries) {
    FTempDir = fs::temp_directory_path() /
               ("calc_thread_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(FTempDir);
    fs::create_directories(FTempDir);
    for (const char* name : aLibraries) fs::create_symlink(fs::path(kTestLibDir) / name, FTempDir / name);
    return FTempDir.string();
  }

  std::unique_ptr<TCalcThread> NewThread(TCalcType aCalcType, std::shared_ptr<ICalcServices> aServices,
                                         model::TCustomDuebel* aCurrent = nullptr) {
    return std::make_unique<TCalcThread>(aCalcType, TCalcSnapshot::Take(FCase, aCalcType, aCurrent, AnchorList(), {}),
                                         FQueue, std::move(aServices));
  }

  // Starts a run of every candidate whose worker waits at aGate in its first check.
  std::unique_ptr<TCalcThread> StartBlocked(TGate& aGate, TDelivery& aDelivery) {
    auto services = std::make_shared<TStubServices>();
    services->Gate = &aGate;
    auto thread = NewThread(TCalcType::ctAll, services);
    Watch(*thread, aDelivery);
    thread->Start();
    aGate.WaitReached();
    return thread;
  }

  // Starts a run, drains the queue until it ended and joins it.
  TDelivery Run(TCalcType aCalcType, std::shared_ptr<ICalcServices> aServices = std::make_shared<TStubServices>(),
                model::TCustomDuebel* aCurrent = nullptr) {
    TDelivery delivery;
    auto thread = NewThread(aCalcType, std::move(aServices), aCurrent);
    Watch(*thread, delivery);
    thread->Start();
    FQueue.DrainUntil([&] { return delivery.Ends > 0; });
    thread->WaitFor();
    FQueue.Drain();
    return delivery;
  }

  app::TAnchorPosition FCase;
  std::vector<std::unique_ptr<model::TDuebel_TR029>> FAnchors;
  TTestQueue FQueue;
  std::vector<std::string> FMessages;
  fs::path FTempDir;
};

using TNotes = std::vector<std::string>;

TEST_F(CalcThreadTest, BindingReportsEachMissingFileInOrderAndGoesOn) {
  EXPECT_TRUE(FMessages.empty());
  EXPECT_TRUE(IsCalculationLibraryLoaded(TR029LibraryName));

  Load(FolderWith({}));
  EXPECT_EQ(FMessages, (TNotes{"AnchorEngine.ResultingForces.so not found!", "AnchorEngine.ACI318.so not found!",
                               "AnchorEngine.TR029.so not found!"}));

  // Without the ACI 318 library a TR 029 run still calculates.
  Load(FolderWith({ResultingForcesLibraryName, TR029LibraryName}));
  EXPECT_EQ(FMessages, TNotes{"AnchorEngine.ACI318.so not found!"});
  const TDelivery d = Run(TCalcType::ctAll);
  EXPECT_EQ(d.Calculated, (std::vector<bool>{true, true, true}));
}

TEST_F(CalcThreadTest, RunCallsForcesThenMethodPerCandidateWithProgress) {
  FAnchors[1]->SetKerndurchmesser(0.0);  // the forces library refuses it with code 1
  const TDelivery d = Run(TCalcType::ctAll);
  EXPECT_EQ(d.Ends, 1);
  EXPECT_TRUE(d.HasResult);
  EXPECT_FALSE(d.Failed);
  EXPECT_EQ(d.Init, std::vector<std::int32_t>{3});
  EXPECT_EQ(d.Updates, (std::vector<std::int32_t>{1, 2, 3}));
  ASSERT_EQ(d.Notes.size(), 3u);
  EXPECT_EQ(d.Notes[0], (TNotes{"before", "CalcJson", "afterForces", "Calc", "after"}));
  // Code 1 of the forces library: the checks after the forces run, the method library does not.
  EXPECT_EQ(d.Notes[1], (TNotes{"before", "CalcJson", "", "afterForces"}));
  EXPECT_EQ(d.Notes[2], d.Notes[0]);
  EXPECT_EQ(d.Calculated, (std::vector<bool>{true, false, true}));
  // The stand-in gives 10 % per kN of design tension: N = 5 kN, 50 %.
  EXPECT_DOUBLE_EQ(d.Utilisation[0], 50.0);
  EXPECT_DOUBLE_EQ(d.LoadN[0], 5.0);
}

TEST_F(CalcThreadTest, ImperialCaseCarriesPoundForce) {
  FCase.SetUnitSystem(model::TUnitSystem::usImperial, false);
  SetN(1.0);  // 1 kN = 1000 / 4.4482216152605 lbf = 224.809 lbf
  const TDelivery d = Run(TCalcType::ctSingle, std::make_shared<TStubServices>(), FAnchors[0].get());
  ASSERT_EQ(d.LoadN.size(), 1u);
  EXPECT_NEAR(d.LoadN[0], 224.8089, 1e-3);
}

TEST_F(CalcThreadTest, FirstPossibleStopsAtAnAdequateCandidateWithoutCountingIt) {
  SetN(10.0);  // exactly 100 %
  const TDelivery d = Run(TCalcType::ctFirstPossible);
  EXPECT_EQ(d.Init, std::vector<std::int32_t>{3});
  EXPECT_TRUE(d.Updates.empty());
  ASSERT_EQ(d.Notes.size(), 3u);
  EXPECT_EQ(d.Notes[0].back(), "after");
  EXPECT_EQ(d.Notes[1], TNotes{"before"});

  SetN(11.0);  // 110 %: every candidate is calculated
  const TDelivery all = Run(TCalcType::ctFirstPossible);
  EXPECT_EQ(all.Updates, (std::vector<std::int32_t>{1, 2, 3}));
}

TEST_F(CalcThreadTest, FirstPossibleGoesOnAfterACandidateWithAFatal) {
  SetN(10.0);  // 100 %: the first candidate would end the run
  auto services = std::make_shared<TStubServices>();
  model::TCustomDuebel* first = FAnchors[0].get();
  services->AfterCalc = [first](TDuebelResult& aResult) {
    if (aResult.CustomDuebel() == first)
      aResult.PlausibilityList()->AddItem(TSeverityType::Fatal, "stop", model::TDuebelPlausibilityType::ptNone);
  };
  const TDelivery d = Run(TCalcType::ctFirstPossible, services);
  ASSERT_EQ(d.Notes.size(), 3u);
  EXPECT_EQ(d.Notes[0].back(), "stop");
  EXPECT_EQ(d.Notes[1].back(), "after");  // calculated, and the run ends here
  EXPECT_EQ(d.Notes[2], TNotes{"before"});
  EXPECT_EQ(d.Updates, std::vector<std::int32_t>{1});
}

TEST_F(CalcThreadTest, SingleWithoutCurrentAnchorOrOtherMethodGivesAnEmptyResult) {
  const TDelivery single = Run(TCalcType::ctSingle);
  EXPECT_EQ(single.Init, std::vector<std::int32_t>{0});
  EXPECT_TRUE(single.Updates.empty());
  EXPECT_EQ(single.Ends, 1);
  EXPECT_TRUE(single.Notes.empty());

  FCase.SetDesignMethod(model::TVerfahrenSelect::veACI318);  // no edition
  const TDelivery none = Run(TCalcType::ctAll);
  EXPECT_TRUE(none.Init.empty());
  EXPECT_EQ(none.Ends, 1);
  EXPECT_TRUE(none.Notes.empty());
}

TEST_F(CalcThreadTest, UnboundLibraryMarksTheCandidateNotCalculatedWithItsName) {
  struct TCase {
    std::initializer_list<const char*> Present;
    TNotes Notes;
  };
  const TCase cases[] = {
      {{TR029LibraryName}, {"before", "AnchorEngine.ResultingForces.so not found!", "afterForces"}},
      {{ResultingForcesLibraryName},
       {"before", "CalcJson", "afterForces", "AnchorEngine.TR029.so not found!", "after"}},
  };
  for (const TCase& c : cases) {
    Load(FolderWith(c.Present));
    const TDelivery d = Run(TCalcType::ctAll);
    ASSERT_EQ(d.Notes.size(), 3u);
    EXPECT_EQ(d.Notes[0], c.Notes);
    EXPECT_EQ(d.Calculated, (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(d.Failed);
  }
}

TEST_F(CalcThreadTest, AnAnswerThatIsNoResultStopsOnlyItsCandidate) {
  // The forces library hands back text that is no result for the second candidate.
  FAnchors[1]->SetKerndurchmesser(-1.0);
  const TDelivery d = Run(TCalcType::ctAll);
  EXPECT_EQ(d.Ends, 1);
  EXPECT_FALSE(d.Failed) << d.FailureMessage;
  EXPECT_TRUE(d.GlobalErrors.empty());
  EXPECT_EQ(d.Updates, (std::vector<std::int32_t>{1, 2, 3}));
  ASSERT_EQ(d.Notes.size(), 3u);
  // The method library is not called for it; the checks after the forces still run.
  EXPECT_EQ(d.Notes[1], (TNotes{"before", "AnchorEngine.ResultingForces.so returned a result that is no calculation "
                                          "result.",
                                "afterForces"}));
  EXPECT_EQ(d.Calculated, (std::vector<bool>{true, false, true}));
  EXPECT_DOUBLE_EQ(d.Utilisation[0], 50.0);
  EXPECT_DOUBLE_EQ(d.Utilisation[2], 50.0);
}

// A library result is judged again on the host: the stand-in hands back a steel verification
// whose utilisation is no number, without a word (N = 99 kN). Each candidate's verification is
// then not possible, with the error that says why, and no candidate is valid.
TEST_F(CalcThreadTest, AResultWithoutANumberIsJudgedAgainOnTheHost) {
  SetN(99.0);
  auto services = std::make_shared<TStubServices>();
  std::vector<bool> valid;
  std::vector<double> etas;
  services->AfterCalc = [&](TDuebelResult& r) {
    valid.push_back(r.IsValid());
    etas.push_back((*r.LastKombinationen()->First()->LastfallResult()->FNachweise)[0]->eta());
  };
  const TDelivery d = Run(TCalcType::ctAll, services);
  ASSERT_EQ(d.Notes.size(), 3u);
  EXPECT_EQ(valid, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(etas, (std::vector<double>{-1.0, -1.0, -1.0}));
  for (const TNotes& notes : d.Notes) {
    const auto error = std::find_if(notes.begin(), notes.end(), [](const std::string& n) {
      return n.rfind("Verification not possible: ", 0) == 0 && n.ends_with(", the utilisation is NaN.");
    });
    EXPECT_NE(error, notes.end()) << ::testing::PrintToString(notes);
  }
}

TEST_F(CalcThreadTest, ExceptionOnTheWorkerMarksTheResultFailed) {
  auto raising = std::make_shared<TStubServices>();
  raising->RaiseBefore = true;
  const TDelivery checks = Run(TCalcType::ctAll, raising);
  EXPECT_TRUE(checks.Failed);
  EXPECT_EQ(checks.FailureMessage, "check failed");
  EXPECT_EQ(checks.GlobalErrors, TNotes{checks.FailureMessage});
  EXPECT_TRUE(checks.Init.empty());
}

TEST_F(CalcThreadTest, ExceptionInsideALibraryIsReportedNotPropagated) {
  SetN(-2.0);  // the TR 029 stand-in raises inside for compression
  const TDelivery d = Run(TCalcType::ctAll);
  EXPECT_FALSE(d.Failed);
  ASSERT_EQ(d.Notes.size(), 3u);
  EXPECT_EQ(d.Notes[0], (TNotes{"before", "CalcJson", "afterForces", "Calc", "compression is not supported", "after"}));
  EXPECT_EQ(d.Calculated, (std::vector<bool>{false, false, false}));
}

TEST_F(CalcThreadTest, WorkerReadsTheSnapshotNotTheLiveCase) {
  TDelivery d;
  TGate gate;
  auto thread = StartBlocked(gate, d);
  // The user edits the case and switches the display units while the run is under way.
  SetN(9.0);
  FCase.SetUnitSystem(model::TUnitSystem::usImperial, false);
  core::TUnitCatalogue::SwitchToImperial();
  gate.Open();
  FQueue.DrainUntil([&] { return d.Ends > 0; });
  thread->WaitFor();
  EXPECT_DOUBLE_EQ(d.LoadN[0], 5.0);  // kN, as when the run started
  EXPECT_DOUBLE_EQ(d.Utilisation[0], 50.0);

  const TCalcSnapshot snapshot = TCalcSnapshot::Take(FCase, TCalcType::ctAll, nullptr, AnchorList(), {});
  EXPECT_EQ(snapshot.FUnitSettings.LengthUnit, core::TLengthUnit::lu_in);
  EXPECT_EQ(snapshot.FCandidates.size(), 3u);
  EXPECT_NE(snapshot.FPosition.get(), &FCase);
}

TEST_F(CalcThreadTest, AbandonedRunDeliversNothingAndTheNewOneItsResult) {
  TGate gate;
  TDelivery old;
  auto first = StartBlocked(gate, old);
  first->Abandon();
  EXPECT_FALSE(first->HasResult());
  SetN(7.0);
  TDelivery fresh;
  auto second = NewThread(TCalcType::ctAll, std::make_shared<TStubServices>());
  Watch(*second, fresh);
  second->Start();
  FQueue.DrainUntil([&] { return fresh.Ends > 0; });

  gate.Open();
  first.reset();  // freed while its worker still runs; joined below
  JoinCalcThreads();
  FQueue.Drain();
  EXPECT_TRUE(old.Init.empty());
  EXPECT_TRUE(old.Updates.empty());
  EXPECT_EQ(old.Ends, 0);
  EXPECT_EQ(fresh.Ends, 1);
  EXPECT_EQ(fresh.Updates, (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_DOUBLE_EQ(fresh.Utilisation[0], 70.0);
}

TEST_F(CalcThreadTest, AbandonedRunStaysSilentWhileItsThreadObjectLives) {
  // The worker posts its progress and its end after Abandon; the thread object still exists,
  // so only the abandonment keeps them from the handlers.
  TGate gate;
  TDelivery d;
  auto thread = StartBlocked(gate, d);
  thread->Abandon();
  gate.Open();
  thread->WaitFor();
  FQueue.Drain();
  EXPECT_TRUE(d.Init.empty());
  EXPECT_TRUE(d.Updates.empty());
  EXPECT_EQ(d.Ends, 0);
  EXPECT_FALSE(thread->HasResult());
}

TEST_F(CalcThreadTest, OverlappingRunsEachDeliverTheirOwnResult) {
  TDelivery a, b;
  auto first = NewThread(TCalcType::ctAll, std::make_shared<TStubServices>());
  SetN(3.0);
  auto second = NewThread(TCalcType::ctAll, std::make_shared<TStubServices>());
  Watch(*first, a);
  Watch(*second, b);
  first->Start();
  second->Start();
  FQueue.DrainUntil([&] { return a.Ends > 0 && b.Ends > 0; });
  JoinCalcThreads();
  EXPECT_EQ(a.Utilisation, (std::vector<double>{50.0, 50.0, 50.0}));
  EXPECT_EQ(b.Utilisation, (std::vector<double>{30.0, 30.0, 30.0}));
}

TEST_F(CalcThreadTest, ACI318RunChoosesTheEntryPointOfEditionAndAnchorKind) {
  FCase.SetDesignMethod(model::TVerfahrenSelect::veACI318);
  FCase.SetDesignMethodACI318(model::TDesignMethodACI318Type::dmACI318_11);
  model::TDuebel_ACI318_Mechanical mechanical;
  mechanical.CreateAnchorData();
  mechanical.SetUnitSystem(model::TUnitSystem::usMetric);
  mechanical.Current()->SetKerndurchmesser(10.0);
  mechanical.Current()->Seth_min("2*hef");
  model::TDuebel_ACI318_Adhesive adhesive;
  adhesive.CreateAnchorData();
  adhesive.SetUnitSystem(model::TUnitSystem::usMetric);
  adhesive.Current()->SetKerndurchmesser(10.0);
  adhesive.Current()->Seth_min("hef+30");
  std::vector<model::TCustomDuebel*> aci{&mechanical, FAnchors[0].get(), &adhesive};
  TDelivery d;
  RunToTheEnd(aci, d);
  EXPECT_FALSE(d.Failed) << d.FailureMessage;
  ASSERT_EQ(d.Notes.size(), 3u);
  // The library got the filled anchor of its kind.
  EXPECT_EQ(d.Notes[0], (TNotes{"before", "CalcJson", "afterForces", "CalcACI318_11_Mech", "h_min 2*hef", "after"}));
  // Not an ACI 318 anchor: no method call.
  EXPECT_EQ(d.Notes[1], (TNotes{"before", "CalcJson", "afterForces", "after"}));
  EXPECT_EQ(d.Notes[2], (TNotes{"before", "CalcJson", "afterForces", "CalcACI318_11_Chem", "h_min hef+30", "after"}));
}

// The parameter texts a loaded stand-in library received, one per call of its JSON entry
// points, from the start (the texts it had are forgotten).
using TReceived = const char16_t* (*)(std::int32_t);
TReceived Received(const char* aLibrary) {
  void* handle = dlopen((kTestLibDir + "/" + aLibrary).c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (!handle) throw std::runtime_error(std::string(aLibrary) + " is not loaded");
  auto proc = reinterpret_cast<TReceived>(dlsym(handle, "ReceivedParameterText"));
  dlclose(handle);  // the binding keeps it loaded
  if (!proc) throw std::runtime_error(std::string(aLibrary) + " does not hand back its texts");
  proc(-1);
  return proc;
}

std::size_t Calls(TReceived aLibrary) {
  std::size_t calls = 0;
  while (aLibrary(static_cast<std::int32_t>(calls))) ++calls;
  return calls;
}

// The parameter texts of a run go to the libraries as the host writes them for one candidate,
// code unit for code unit, in every call however many candidates there are.
TEST_F(CalcThreadTest, EveryCandidateGetsTheParameterTextsOfTheCase) {
  const TReceived forces = Received("AnchorEngine.ResultingForces.so");
  const TReceived aci318 = Received("AnchorEngine.ACI318.so");

  FCase.SetDesignMethod(model::TVerfahrenSelect::veACI318);
  FCase.SetDesignMethodACI318(model::TDesignMethodACI318Type::dmACI318_14);
  std::vector<std::unique_ptr<model::TDuebel_ACI318_Mechanical>> anchors;
  std::vector<model::TCustomDuebel*> aci;
  for (double core : {8.0, 10.0, 12.0, 16.0}) {
    anchors.push_back(std::make_unique<model::TDuebel_ACI318_Mechanical>());
    anchors.back()->CreateAnchorData();
    anchors.back()->SetUnitSystem(model::TUnitSystem::usMetric);
    anchors.back()->Current()->SetKerndurchmesser(core);
    aci.push_back(anchors.back().get());
  }
  TDelivery d;
  RunToTheEnd(aci, d);
  ASSERT_FALSE(d.Failed) << d.FailureMessage;

  // What one candidate's call was given: the texts of the converted case.
  TCalcParameterForces forcesParameter;
  DefaultCalcServices()->Convert_Forces(FCase, forcesParameter);
  TCalcParameterACI318_14 methodParameter;
  DefaultCalcServices()->Convert_ACI318(FCase, methodParameter);
  // The anchors differ in their core diameters alone: each is a call of the forces library.
  // The ACI 318 anchor text does not hold the core diameter, and the stand-in's forces do not
  // depend on it, so all four give the ACI 318 library the same texts: one call.
  const struct {
    TReceived Library;
    std::u16string Text;
    std::size_t Calls;
  } expected[] = {{forces, platform::Utf8ToUtf16(forcesParameter.ToJson()), aci.size()},
                  {aci318, platform::Utf8ToUtf16(methodParameter.ToJson()), 1}};
  for (const auto& e : expected) {
    std::size_t calls = 0;
    for (; e.Library(static_cast<std::int32_t>(calls)); ++calls)
      EXPECT_EQ(std::u16string_view(e.Library(static_cast<std::int32_t>(calls))), e.Text) << "call " << calls;
    EXPECT_EQ(calls, e.Calls);
  }
}

// A library's answer depends on its texts alone: candidates that give the same texts share one
// call and get its answer; any difference in what a call is given (the anchor, a message the
// checks put into the result) is a call of its own.
TEST_F(CalcThreadTest, CandidatesWithTheSameTextsShareOneCall) {
  const TReceived forces = Received("AnchorEngine.ResultingForces.so");
  for (double core : {10.0, 8.0, 8.0}) {
    FAnchors.push_back(std::make_unique<model::TDuebel_TR029>());
    FAnchors.back()->SetKerndurchmesser(core);
  }
  FAnchors[1]->SetKerndurchmesser(0.0);  // refused by the forces library with code 1
  FAnchors[3]->SetKerndurchmesser(0.0);  // the same again
  // Cores 8, 0, 12, 0, 8, 8; the last one's checks leave a note of their own.
  const model::TCustomDuebel* own = FAnchors[5].get();
  auto services = std::make_shared<TStubServices>();
  services->BeforeCalc = [own](const TCustomCalcParameter&, TDuebelResult& aResult) {
    if (aResult.CustomDuebel() == own) aResult.PlausibilityList()->AddNote("own", model::TDuebelPlausibilityType::ptNone);
  };
  const TDelivery d = Run(TCalcType::ctAll, services);
  ASSERT_FALSE(d.Failed) << d.FailureMessage;
  EXPECT_EQ(Calls(forces), 4u);  // 8, 0, 12 and the one with the note
  ASSERT_EQ(d.Notes.size(), 6u);
  const TNotes calculated{"before", "CalcJson", "afterForces", "Calc", "after"};
  EXPECT_EQ(d.Notes[0], calculated);
  EXPECT_EQ(d.Notes[1], (TNotes{"before", "CalcJson", "", "afterForces"}));
  EXPECT_EQ(d.Notes[3], d.Notes[1]);  // the refusal with its code
  EXPECT_EQ(d.Notes[4], calculated);
  EXPECT_EQ(d.Notes[5], (TNotes{"before", "own", "CalcJson", "afterForces", "Calc", "after"}));
  EXPECT_EQ(d.Calculated, (std::vector<bool>{true, false, true, false, true, true}));
  for (std::size_t i : {0u, 2u, 4u, 5u}) EXPECT_DOUBLE_EQ(d.Utilisation[i], 50.0) << "candidate " << i;
}

// The drilling kind of a TR 029 run is the candidate's own: the first of the first eight kinds
// (hammer, diamond, rotary, hollow, compressed-air, percussion, hammer with aerated-concrete
// tool, suction) that its drilling-and-cleaning combinations offer, or, without combinations,
// its set (the database leaves the set empty when there are combinations); suction drilling
// when it offers none. The program's drilling check then accepts the kind.
TEST_F(CalcThreadTest, TR029DrillingKindIsTheFirstTheCandidateOffers) {
  using model::TBohrverfahrenType;
  auto combinations = std::make_shared<model::TBohrverfahren_ReinigungstypList>();
  model::TBohrverfahren_Reinigungstyp airBlown, diamond;
  airBlown.SetBohrverfahrenTyp(TBohrverfahrenType::bvtPressluftbohren);
  diamond.SetBohrverfahrenTyp(TBohrverfahrenType::bvtDiamantbohren);
  diamond.SetReinigungsTyp(model::TReinigungsType::rtPremium);
  combinations->Add(&airBlown);
  combinations->Add(&diamond);
  FAnchors[0]->SetBohrverfahren_Reinigungstyp(combinations);  // combinations only
  FAnchors[1]->SetBohrverfahrenTypeSet({TBohrverfahrenType::bvtSchlagbohren, TBohrverfahrenType::bvtHohlbohren});
  // FAnchors[2] offers nothing.

  std::vector<TBohrverfahrenType> kinds;
  std::vector<bool> refused;  // by the program's drilling check
  auto services = std::make_shared<TStubServices>();
  services->BeforeCalc = [&](const TCustomCalcParameter& aParameter, TDuebelResult& aResult) {
    const auto& tr029 = dynamic_cast<const TCalcParameterTR029&>(aParameter);
    kinds.push_back(tr029.FInst->FDrillingKind);
    DefaultCalcServices()->NewChecks(FCase, aParameter, core::TUnitSettings::Make())->CheckBeforeCalc(aResult);
    bool found = false;
    for (const TDuebelPlausibilityItem* item : *aResult.PlausibilityList())
      found = found || item->Typ() == model::TDuebelPlausibilityType::ptAnchorBohrverfahrenNichtGeeignet;
    refused.push_back(found);
  };
  Run(TCalcType::ctAll, services);
  EXPECT_EQ(kinds, (std::vector<TBohrverfahrenType>{TBohrverfahrenType::bvtDiamantbohren,
                                                     TBohrverfahrenType::bvtHohlbohren,
                                                     TBohrverfahrenType::bvtSaugbohren}));
  EXPECT_EQ(refused, (std::vector<bool>{false, false, true}));
}

TEST_F(CalcThreadTest, ProgramChecksAndConversionRunOnTheWorker) {
  // The real checks on bare anchors: whatever they find, the run ends and delivers.
  const TDelivery d = Run(TCalcType::ctAll, DefaultCalcServices());
  EXPECT_EQ(d.Ends, 1);
  EXPECT_FALSE(d.Failed) << d.FailureMessage;
  EXPECT_EQ(d.Notes.size(), 3u);
  EXPECT_EQ(d.Updates, (std::vector<std::int32_t>{1, 2, 3}));
}

TEST(CalcServices, EveryDesignMethodGetsItsLocalChecks) {
  app::TAnchorPosition aCase;
  const core::TUnitSettings units = core::TUnitSettings::Make();
  const auto services = DefaultCalcServices();
  EXPECT_NE(services->NewChecks(aCase, TCalcParameterTR029(), units), nullptr);
  EXPECT_NE(services->NewChecks(aCase, TCalcParameterACI318_08(), units), nullptr);
  EXPECT_NE(services->NewChecks(aCase, TCalcParameterACI318_11(), units), nullptr);
  EXPECT_NE(services->NewChecks(aCase, TCalcParameterACI318_14(), units), nullptr);
  // The forces parameters belong to no design method.
  EXPECT_EQ(services->NewChecks(aCase, TCalcParameterForces(), units), nullptr);
}

}  // namespace
}  // namespace calc
