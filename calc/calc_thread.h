#pragma once
// One calculation run of a design case on a worker thread.
//
// The main window takes a snapshot of what the run reads (a copy of the design case, the
// candidate anchors, the display units) on the main thread, creates a TCalcThread on it, sets
// the two progress callbacks and the end handler and starts it. The worker converts its copy
// of the case into calculation parameters, creates one anchor result per candidate with the
// design load combination, runs the local checks before the calculation, and for every
// candidate without an error calls the resulting-forces library and then the library of the
// design method, each call under the one library lock.
//
// Progress and the end reach the main thread only through the caller's IMainThreadQueue, as
// queued tasks; the worker never waits for the main thread. A run that the main thread
// abandons (or whose TCalcThread it frees) delivers nothing more: its queued tasks see that on
// the main thread and do nothing. An exception on the worker ends the run; the result is then
// marked failed with the exception's text (Failed, FailureMessage, and an error in the global
// messages of CalcResult) and must not be taken as a complete result. Every worker thread is
// joined by JoinCalcThreads, at the latest before the libraries are freed.
//
// The product anchors of the candidates are read, never written; the product data must not be
// reloaded while a run is active (join it first with WaitFor).

#include "calc/result.h"
#include "core/units/unit_settings.h"
#include "model/enums/duebel_types.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace app {
class TAnchorPosition;
}
namespace model {
class TCustomDuebel;
}

namespace calc {

class TCustomCalcParameter;
class TCalcParameterForces;
class TCalcParameterTR029;
class TCustomCalcParameterACI318;

/// Runs tasks on the main thread. The program's main window implements it with its event
/// loop; tests with a queue they drain.
class IMainThreadQueue {
 public:
  virtual ~IMainThreadQueue() = default;
  /// Queues aTask to run later on the main thread, in posting order. Callable from any thread.
  virtual void Post(std::function<void()> aTask) = 0;
};

/// The local checks of one design method, bound to the run's parameters.
class ICalcLocalChecks {
 public:
  virtual ~ICalcLocalChecks() = default;
  virtual void CheckBeforeCalc(TDuebelResult& aResult) = 0;
  virtual void CheckAfterCalcForces(TDuebelResult& aResult) = 0;
  virtual void CheckAfterCalc(TDuebelResult& aResult) = 0;
};

/// What a run uses of the conversion of the design case and of the local checks.
class ICalcServices {
 public:
  virtual ~ICalcServices() = default;
  virtual void Convert_Forces(const app::TAnchorPosition& aCase, TCalcParameterForces& aParameter) = 0;
  virtual void Convert_TR029(const app::TAnchorPosition& aCase, TCalcParameterTR029& aParameter) = 0;
  virtual void Convert_ACI318(const app::TAnchorPosition& aCase, TCustomCalcParameterACI318& aParameter) = 0;
  /// The checks of the case's design method on aMethodParameter; nullptr when there are none.
  /// Texts with lengths use aUnitSettings.
  virtual std::unique_ptr<ICalcLocalChecks> NewChecks(const app::TAnchorPosition& aCase,
                                                      const TCustomCalcParameter& aMethodParameter,
                                                      const core::TUnitSettings& aUnitSettings) = 0;
};

/// The program's own conversion and checks.
std::shared_ptr<ICalcServices> DefaultCalcServices();

/// What a run reads, taken on the main thread before it starts.
struct TCalcSnapshot {
  std::unique_ptr<app::TAnchorPosition> FPosition;  // a copy of the design case
  std::vector<model::TCustomDuebel*> FCandidates;   // product anchors, in list order
  core::TUnitSettings FUnitSettings;

  /// Copies aCase and the display units and chooses the candidates: with ctSingle
  /// aCurrentAnchor alone (none when it is null), otherwise the anchor list of the case's design
  /// method (aAnchorListEU for TR 029, aAnchorListACI for ACI 318) in list order. A case whose
  /// text form does not load back raises std::runtime_error.
  static TCalcSnapshot Take(const app::TAnchorPosition& aCase, model::TCalcType aCalcType,
                            model::TCustomDuebel* aCurrentAnchor,
                            const std::vector<model::TCustomDuebel*>& aAnchorListEU,
                            const std::vector<model::TCustomDuebel*>& aAnchorListACI);
};

class TCalcThread {
 public:
  using TProgressProc = std::function<void(std::int32_t)>;
  using TEndHandler = std::function<void(TCalcThread& aThread)>;

  /// A thread not yet started, with HasResult true and an empty result. aQueue must outlive
  /// the worker (JoinCalcThreads).
  TCalcThread(model::TCalcType aCalcType, TCalcSnapshot aSnapshot, IMainThreadQueue& aQueue,
              std::shared_ptr<ICalcServices> aServices = DefaultCalcServices());
  /// Abandons a run that is still going; does not wait for it.
  ~TCalcThread();
  TCalcThread(const TCalcThread&) = delete;
  TCalcThread& operator=(const TCalcThread&) = delete;

  // Set before Start, on the main thread. The callbacks and the end handler run on the main
  // thread, from the queue.
  void SetOnInitProgress(TProgressProc aProc);
  void SetOnUpdateProgress(TProgressProc aProc);
  /// Runs once after the worker ended (also by an exception), unless the run was abandoned.
  void SetOnTerminate(TEndHandler aHandler);

  void Start();
  /// Asks the worker to stop before its next candidate.
  void Terminate();
  /// HasResult false, no end handler, Terminate: nothing of this run is delivered any more.
  void Abandon();
  /// Joins the worker (returns at once when it was never started).
  void WaitFor();

  model::TCalcType CalcType() const;
  /// The run's results; read it in the end handler or after WaitFor.
  TResult* CalcResult() const;
  /// Whether the end handler is to take CalcResult: true until the run is abandoned.
  bool HasResult() const;
  void SetHasResult(bool aValue);
  /// The run ended by an exception; read it in the end handler or after WaitFor.
  bool Failed() const;
  const std::string& FailureMessage() const;

  struct TState;

 private:
  std::shared_ptr<TState> FState;
};

/// Joins every worker thread started so far. Main thread.
void JoinCalcThreads();

namespace detail {
/// Test hook: when set, sees on the worker every text answer of a calculation library (the
/// library's name and its text), before the result is read from it. Set it while no run is
/// active.
extern std::function<void(const char* aLibrary, const std::string& aText)> LibraryAnswerProbe;
/// Test hook: when set, sees on the worker every call of a JSON entry point as the run makes it
/// (the library's name, the entry point's name and its parameter, anchor and result texts),
/// whether the library is then called or the run's earlier answer taken. Set it while no run is
/// active.
extern std::function<void(const char* aLibrary, const char* aEntryPoint, const std::u16string& aParameter,
                          const std::string& aAnchor, const std::string& aResult)>
    LibraryCallProbe;
}  // namespace detail

}  // namespace calc
