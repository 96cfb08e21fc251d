#include "calc/calc_thread.h"

#include "app/project/anchor_position.h"
#include "app/project/page_values.h"
#include "calc/calc_anchor_fill.h"
#include "calc/calc_libraries.h"
#include "calc/calc_parameter_aci318.h"
#include "calc/calc_parameter_forces.h"
#include "calc/calc_parameter_tr029.h"
#include "model/anchors/custom_duebel.h"
#include "model/anchors/custom_duebel_eu.h"
#include "model/anchors/duebel_aci318_adhesive.h"
#include "model/anchors/duebel_aci318_mechanical.h"
#include "model/anchors/familie.h"
#include "model/formula/calc_formula.h"
#include "platform/wide_string.h"

#include <list>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace calc {

using model::TCalcType;

// ---------------------------------------------------------------- state shared with the worker

struct TCalcThread::TState {
  TState(TCalcType aCalcType, TCalcSnapshot aSnapshot, IMainThreadQueue& aQueue,
         std::shared_ptr<ICalcServices> aServices)
      : FCalcType(aCalcType),
        FSnapshot(std::move(aSnapshot)),
        FQueue(&aQueue),
        FServices(std::move(aServices)),
        FResult(std::make_unique<TResult>()) {}

  // Fixed at creation; the worker only reads them.
  const TCalcType FCalcType;
  const TCalcSnapshot FSnapshot;
  IMainThreadQueue* const FQueue;
  const std::shared_ptr<ICalcServices> FServices;

  std::atomic<bool> FTerminated{false};

  // Worker-owned until it ends; the main thread reads them in the end handler or after WaitFor.
  std::unique_ptr<TResult> FResult;
  bool FFailed = false;
  std::string FFailureMessage;

  // Main thread only.
  TCalcThread* FOwner = nullptr;
  bool FAbandoned = false;
  bool FStarted = false;
  bool FHasResult = true;
  TProgressProc FOnInitProgress;
  TProgressProc FOnUpdateProgress;
  TEndHandler FOnTerminate;
  std::uint64_t FThreadId = 0;
};

namespace {

// ---------------------------------------------------------------- the joinable workers

struct TWorker {
  std::uint64_t Id;
  std::shared_ptr<std::atomic<bool>> Done;
  std::thread Thread;
};

std::mutex& WorkersLock() {
  static std::mutex* lock = new std::mutex;
  return *lock;
}
std::list<TWorker>& Workers() {
  static std::list<TWorker>* workers = new std::list<TWorker>;
  return *workers;
}

// Takes the workers that match out of the list; the caller joins them without the lock.
template <class Pred>
std::list<TWorker> TakeWorkers(Pred aPred) {
  std::lock_guard<std::mutex> lock(WorkersLock());
  std::list<TWorker> taken;
  auto& all = Workers();
  for (auto it = all.begin(); it != all.end();) {
    auto next = std::next(it);
    if (aPred(*it)) taken.splice(taken.end(), all, it);
    it = next;
  }
  return taken;
}

void JoinAll(std::list<TWorker>& aWorkers) {
  for (TWorker& w : aWorkers)
    if (w.Thread.joinable()) w.Thread.join();
}

// ---------------------------------------------------------------- the run on the worker

class TCalcRun {
 public:
  explicit TCalcRun(TCalcThread::TState& aState) : S(aState), FCase(*aState.FSnapshot.FPosition) {}

  void Execute() {
    switch (FCase.DesignMethod()) {
      case model::TVerfahrenSelect::veTR029:
        DoCalcTR029();
        break;
      case model::TVerfahrenSelect::veACI318:
        switch (FCase.DesignMethodACI318()) {
          case model::TDesignMethodACI318Type::dmACI318_08:
            DoCalcACI318<TCalcParameterACI318_08>();
            break;
          case model::TDesignMethodACI318Type::dmACI318_11:
            DoCalcACI318<TCalcParameterACI318_11>();
            break;
          case model::TDesignMethodACI318Type::dmACI318_14:
            DoCalcACI318<TCalcParameterACI318_14>();
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
  }

 private:
  bool IsTR029() const { return FCase.DesignMethod() == model::TVerfahrenSelect::veTR029; }

  void Prepare(TCustomCalcParameter& aMethodParameter) {
    std::unique_ptr<ICalcLocalChecks> checks =
        S.FServices->NewChecks(FCase, aMethodParameter, S.FSnapshot.FUnitSettings);
    auto* tr029 = dynamic_cast<TCalcParameterTR029*>(&aMethodParameter);
    for (model::TCustomDuebel* candidate : S.FSnapshot.FCandidates) {
      TDuebelResult* result = S.FResult->NewDuebelResult();
      result->SetCustomDuebel(candidate);
      if (tr029) tr029->FInst->FDrillingKind = DrillingKindOf(candidate);
      SetDesignLoadCombination(*result);
      if (checks) checks->CheckBeforeCalc(*result);
    }
  }

  // The first of the first eight drilling kinds the anchor offers; suction drilling otherwise.
  // An anchor with drilling-and-cleaning combinations offers their drilling methods (the
  // database leaves its own set empty then).
  static model::TBohrverfahrenType DrillingKindOf(const model::TCustomDuebel* aCandidate) {
    using model::TBohrverfahrenType;
    const auto* eu = dynamic_cast<const model::TCustomDuebelEU*>(aCandidate);
    if (eu) {
      const model::IBohrverfahren_ReinigungstypList& combinations = eu->Bohrverfahren_Reinigungstyp();
      const model::TBohrverfahrenTypeSet offered = combinations && !combinations->IsEmpty()
                                                       ? combinations->GetBohrverfahrenTypeSet()
                                                       : eu->BohrverfahrenTypeSet();
      for (int i = static_cast<int>(TBohrverfahrenType::bvtHammerbohren);
           i <= static_cast<int>(TBohrverfahrenType::bvtSaugbohren); ++i) {
        const auto kind = static_cast<TBohrverfahrenType>(i);
        if (offered.Contains(kind)) return kind;
      }
    }
    return TBohrverfahrenType::bvtSaugbohren;
  }

  void SetDesignLoadCombination(TDuebelResult& aResult) const {
    aResult.LastKombinationen()->Clear();
    AddDesignLoadCombination(*aResult.LastKombinationen());
  }

  void AddDesignLoadCombination(TLastKombinationList& aList) const {
    using model::TACI_SeismicCategory;
    TLastKombination* combination = aList.NewLastkombination();
    bool seismic = false;
    if (FCase.DesignMethod() == model::TVerfahrenSelect::veACI318) {
      const TACI_SeismicCategory category = FCase.Seismic().CategoryACI();
      seismic = category == TACI_SeismicCategory::scC || category == TACI_SeismicCategory::scD ||
                category == TACI_SeismicCategory::scE || category == TACI_SeismicCategory::scF;
    } else if (IsTR029()) {
      seismic = FCase.Seismic().IsSeismicEU();
    }
    const model::TLoadType loadType = seismic ? model::TLoadType::ltSeismic : model::TLoadType::ltNormal;
    combination->SetLoadType(loadType);
    combination->SetGrenzZustand(model::TGrenzZustandType::gzTragfaehigkeit);
    combination->SetLastkombinationsnummer(1);

    // The stored values in the calculation's units, whatever the display units are.
    const bool metric = FCase.GetUnitSystem() == model::TUnitSystem::usMetric;
    const core::TForceUnit force = metric ? core::TForceUnit::fu_kN : core::TForceUnit::fu_lbf;
    const core::TMomentUnit momentUnit = metric ? core::TMomentUnit::mu_kNm : core::TMomentUnit::mu_lbf_in;
    const app::TLoads& loads = FCase.Loads();
    // A component the case does not use (one that cannot act on the layout, a moment without a
    // plate to bring it in) is calculated as 0; the stored value stays.
    const auto load = [this](int aTag, const auto& aValue, auto aUnit) {
      return app::IsPageValueUsed(aTag, FCase) ? aValue.GetValueIn(aUnit) : 0.0;
    };
    combination->Init(load(app::tagLoadN, loads.N_u(), force), load(app::tagLoadVy, loads.V_uy(), force),
                      load(app::tagLoadVz, loads.V_uz(), force), load(app::tagLoadMx, loads.M_ux(), momentUnit),
                      load(app::tagLoadMy, loads.M_uy(), momentUnit), load(app::tagLoadMz, loads.M_uz(), momentUnit),
                      model::TLoadKind::lkNone, loadType, 1, 1.0, false, 1.0, false,
                      1.0, false, 1.0, false);
  }

  void InitProgress() { PostProgress(&TCalcThread::TState::FOnInitProgress, static_cast<std::int32_t>(Count())); }
  void StepProgress() { PostProgress(&TCalcThread::TState::FOnUpdateProgress, ++FProgress); }

  std::size_t Count() const { return S.FResult->DuebelResultList()->Count(); }

  void PostProgress(TCalcThread::TProgressProc TCalcThread::TState::*aProc, std::int32_t aValue) {
    std::weak_ptr<TCalcThread::TState> weak = FSelf;
    S.FQueue->Post([weak, aProc, aValue] {
      std::shared_ptr<TCalcThread::TState> s = weak.lock();
      if (!s || s->FAbandoned || !s->FOwner) return;
      if (const auto& proc = (*s).*aProc) proc(aValue);
    });
  }

  // Whether a successful candidate ends a first-possible run: its governing utilisation is at
  // most 100 %. An Error or a Fatal added by the library or the checks after it means the
  // calculation did not succeed, so the run goes on.
  bool StopsFirstPossible(const TDuebelResult& aResult) const {
    if (S.FCalcType != TCalcType::ctFirstPossible) return false;
    if (aResult.PlausibilityList()->HasErrorOrHigher()) return false;
    const TLastKombination* combination = aResult.LastKombinationen()->GetLastKombinationMaxEta();
    const TLastfallResult* loadCase = combination ? combination->LastfallResult() : nullptr;
    return loadCase && loadCase->FNachweise && loadCase->FNachweise->MaxEta() <= 100.0;
  }

  template <class MethodCall>
  void Loop(const TCalcParameterForces& aForces, TCustomCalcParameter& aMethodParameter, MethodCall aCallMethod) {
    std::unique_ptr<ICalcLocalChecks> checks =
        S.FServices->NewChecks(FCase, aMethodParameter, S.FSnapshot.FUnitSettings);
    // The same parameter goes to the library for every candidate: its text is made once.
    const std::u16string forcesText = ParameterText(aForces);
    FProgress = 0;
    for (TDuebelResult* result : *S.FResult->DuebelResultList()) {
      if (S.FTerminated.load(std::memory_order_acquire)) break;
      if (!result->PlausibilityList()->HasErrorOrHigher()) {
        std::int32_t rc = CallResultingForces(forcesText, *result);
        if (checks) checks->CheckAfterCalcForces(*result);
        if (rc == 0) {
          rc = aCallMethod(*result);
          // Judged again here: the library may be an older one.
          result->CheckVerdicts();
          if (checks) checks->CheckAfterCalc(*result);
          if (rc == 0 && StopsFirstPossible(*result)) break;
        }
      }
      StepProgress();
    }
  }

  void DoCalcTR029() {
    {
      TCalcParameterTR029 prepared;
      S.FServices->Convert_TR029(FCase, prepared);
      Prepare(prepared);
    }
    InitProgress();
    TCalcParameterForces forces;
    TCalcParameterTR029 parameter;
    S.FServices->Convert_Forces(FCase, forces);
    S.FServices->Convert_TR029(FCase, parameter);
    Loop(forces, parameter, [&](TDuebelResult& aResult) { return CallTR029(parameter, aResult); });
  }

  template <class TParameter>
  void DoCalcACI318() {
    {
      TParameter prepared;
      S.FServices->Convert_ACI318(FCase, prepared);
      Prepare(prepared);
    }
    InitProgress();
    TCalcParameterForces forces;
    TParameter parameter;
    S.FServices->Convert_Forces(FCase, forces);
    S.FServices->Convert_ACI318(FCase, parameter);
    const std::u16string parameterText = ParameterText(parameter);
    Loop(forces, parameter,
         [&](TDuebelResult& aResult) { return CallACI318(parameter, parameterText, aResult); });
  }

  // ---------------------------------------------------------------- library calls

  // Not calculated: the message names what is missing.
  static std::int32_t Unbound(TDuebelResult& aResult, const char* aLibrary, const char* aEntryPoint) {
    aResult.PlausibilityList()->AddError(UnboundMessage(aLibrary, aEntryPoint), model::TDuebelPlausibilityType::ptNone);
    return -1;
  }

  // The wide text of a parameter as a library entry point takes it.
  static std::u16string ParameterText(const TCustomCalcParameter& aParameter) {
    return platform::Utf8ToUtf16(aParameter.ToJson());
  }

  // What the JSON libraries answered in this run, by what they were given. An answer depends on
  // the entry point's three texts alone (the libraries keep nothing from one call to the next
  // but what they read of a parameter text), and candidates often give the same texts: the
  // anchor text holds only what the calculation reads of a product, so the sizes of different
  // products with the same core diameter get the same resulting forces. Such a call runs once;
  // the others take its answer.
  class TAnswers {
   public:
    struct TAnswer {
      std::int32_t Code;
      std::string Text;
    };
    // The answers of aEntry to aParameterText, keyed by the anchor's and the result's texts.
    struct TTable {
      TCalcJsonProc Entry;
      std::u16string Parameter;
      std::unordered_map<std::string, TAnswer> Answers;
    };

    TTable& TableOf(TCalcJsonProc aEntry, const std::u16string& aParameterText) {
      for (TTable& t : FTables)
        if (t.Entry == aEntry && platform::SameWideText(t.Parameter, aParameterText)) return t;
      return FTables.emplace_back(TTable{aEntry, aParameterText, {}});
    }
    // A JSON text holds no NUL byte: the two texts cannot run into each other.
    static std::string Key(std::string_view aAnchor, std::string_view aResult) {
      std::string key;
      key.reserve(aAnchor.size() + 1 + aResult.size());
      key.append(aAnchor).append(1, '\0').append(aResult);
      return key;
    }
    const TAnswer* Find(const TTable& aTable, const std::string& aKey) const {
      const auto it = aTable.Answers.find(aKey);
      return it == aTable.Answers.end() ? nullptr : &it->second;
    }
    // Kept while the run's answers take less than kMaxBytes; later calls run as they come. A
    // failure inside the library is not kept: it may have been the machine's (memory), and the
    // next candidate with these texts tries again.
    const TAnswer& Keep(TTable& aTable, std::string aKey, std::int32_t aCode, std::string aText) {
      const std::size_t bytes = aKey.size() + aText.size();
      if (aCode == kCalcJsonFailed || FBytes + bytes > kMaxBytes) {
        FUnkept = TAnswer{aCode, std::move(aText)};
        return FUnkept;
      }
      FBytes += bytes;
      return aTable.Answers.emplace(std::move(aKey), TAnswer{aCode, std::move(aText)}).first->second;
    }

   private:
    static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;
    std::vector<TTable> FTables;
    std::size_t FBytes = 0;
    TAnswer FUnkept;
  };

  // One JSON library call: the result travels as text to aEntry and back into aResult, unless
  // aEntry answered the same texts before in this run. aParameterText is the parameter's text
  // (ParameterText), the same for every candidate.
  std::int32_t CallJson(TCalcJsonProc aEntry, const char* aLibrary, const char* aEntryPoint,
                        const std::u16string& aParameterText, const TCustomCalcAnchor& aAnchor, TDuebelResult& aResult) {
    const std::string anchorText = aAnchor.ToJson();
    const std::string resultText = aResult.ToJson();
    if (detail::LibraryCallProbe) detail::LibraryCallProbe(aLibrary, aEntryPoint, aParameterText, anchorText, resultText);
    TAnswers::TTable& table = FAnswers.TableOf(aEntry, aParameterText);
    std::string key = TAnswers::Key(anchorText, resultText);
    const TAnswers::TAnswer* answer = FAnswers.Find(table, key);
    if (!answer) {
      const std::u16string anchor = platform::Utf8ToUtf16(anchorText);
      char16_t* resultJson = platform::AllocWideStringFromUtf8(resultText);
      if (!resultJson) throw std::bad_alloc();
      const std::int32_t code = aEntry(aParameterText.c_str(), anchor.c_str(), &resultJson);
      std::string text = platform::WideToUtf8(resultJson);
      platform::FreeWideString(resultJson);
      answer = &FAnswers.Keep(table, std::move(key), code, std::move(text));
    }
    const std::int32_t rc = answer->Code;
    if (detail::LibraryAnswerProbe) detail::LibraryAnswerProbe(aLibrary, answer->Text);
    // An answer that does not parse or does not fit stops this candidate only: it is not
    // calculated, with the reason; the other candidates keep their results.
    bool loaded = false;
    try {
      loaded = aResult.FromJson(answer->Text);
    } catch (const std::exception&) {
    }
    if (!loaded) {
      aResult.PlausibilityList()->AddError(std::string(aLibrary) + " returned a result that is no calculation result.",
                                           model::TDuebelPlausibilityType::ptNone);
      return -1;
    }
    // A failure inside the library: the candidate is neither valid nor adequate, and says so
    // (the library's reason, when it could give one, is among the items it handed back).
    if (rc == kCalcJsonFailed)
      aResult.PlausibilityList()->AddError(std::string(aLibrary) + ": the calculation of this anchor failed.",
                                           model::TDuebelPlausibilityType::ptNone);
    return rc;
  }

  std::int32_t CallResultingForces(const std::u16string& aForcesText, TDuebelResult& aResult) {
    std::lock_guard<std::mutex> lock(CalcLibraryLock());
    const TCalcJsonProc entry = CalcEntryPoints().CalcJson;
    if (!entry) return Unbound(aResult, ResultingForcesLibraryName, CalcJsonName);
    TCalcDuebelForces anchor;
    FillCalcAnchorForces(aResult.CustomDuebel(), anchor);
    return CallJson(entry, ResultingForcesLibraryName, CalcJsonName, aForcesText, anchor, aResult);
  }

  static std::int32_t CallTR029(TCalcParameterTR029& aParameter, TDuebelResult& aResult) {
    std::lock_guard<std::mutex> lock(CalcLibraryLock());
    const TCalcTR029Proc entry = CalcEntryPoints().Calc;
    if (!entry) return Unbound(aResult, TR029LibraryName, CalcTR029Name);
    return entry(&aParameter, &aResult);
  }

  template <class TParameter>
  std::int32_t CallACI318(const TParameter& aParameter, const std::u16string& aParameterText,
                          TDuebelResult& aResult) {
    std::lock_guard<std::mutex> lock(CalcLibraryLock());
    const TCalcEntryPoints entries = CalcEntryPoints();
    constexpr bool is08 = std::is_same_v<TParameter, TCalcParameterACI318_08>;
    constexpr bool is11 = std::is_same_v<TParameter, TCalcParameterACI318_11>;
    const model::TCustomDuebel* duebel = aResult.CustomDuebel();
    TCalcJsonProc entry = nullptr;
    const char* name = nullptr;
    if (dynamic_cast<const model::TDuebel_ACI318_Mechanical*>(duebel)) {
      entry = is08 ? entries.CalcACI318_08_Mech : is11 ? entries.CalcACI318_11_Mech : entries.CalcACI318_14_Mech;
      name = is08 ? CalcACI318_08_MechName : is11 ? CalcACI318_11_MechName : CalcACI318_14_MechName;
    } else if (dynamic_cast<const model::TDuebel_ACI318_Adhesive*>(duebel)) {
      entry = is08 ? entries.CalcACI318_08_Chem : is11 ? entries.CalcACI318_11_Chem : entries.CalcACI318_14_Chem;
      name = is08 ? CalcACI318_08_ChemName : is11 ? CalcACI318_11_ChemName : CalcACI318_14_ChemName;
    } else {
      return -1;  // no ACI 318 anchor: the result keeps its forces and gets no verification
    }
    if (!entry) return Unbound(aResult, ACI318LibraryName, name);
    if (const auto* mechanical = dynamic_cast<const model::TDuebel_ACI318_Mechanical*>(duebel)) {
      TCalcDuebelACI318_Mechanic anchor;
      FillCalcAnchorACI318Mechanic(mechanical, anchor);
      return CallJson(entry, ACI318LibraryName, name, aParameterText, anchor, aResult);
    }
    const TCalcParameterMaterial& material = *aParameter.FMaterial;
    TCalcDuebelACI318_Adhesive anchor;
    FillCalcAnchorACI318Adhesive(dynamic_cast<const model::TDuebel_ACI318_Adhesive*>(duebel), anchor,
                                 aParameter.FUnitSystem, material.FInspection, material.FConcreteCondition,
                                 aParameter.FShortTimeTemperature, aParameter.FLongTimeTemperature,
                                 material.FCracked);
    return CallJson(entry, ACI318LibraryName, name, aParameterText, anchor, aResult);
  }

 public:
  std::weak_ptr<TCalcThread::TState> FSelf;

 private:
  TCalcThread::TState& S;
  const app::TAnchorPosition& FCase;
  std::int32_t FProgress = 0;
  TAnswers FAnswers;
};

void RunWorker(const std::shared_ptr<TCalcThread::TState>& aState) {
  TCalcThread::TState& s = *aState;
  try {
    TCalcRun run(s);
    run.FSelf = aState;
    run.Execute();
  } catch (const std::exception& e) {
    s.FFailed = true;
    s.FFailureMessage = e.what();
  } catch (...) {
    s.FFailed = true;
    s.FFailureMessage = "Unknown error in the calculation.";
  }
  if (s.FFailed) {
    try {
      s.FResult->PlausibilityGlobalList()->AddError(s.FFailureMessage);
    } catch (...) {
    }
  }
  std::weak_ptr<TCalcThread::TState> weak = aState;
  try {
    s.FQueue->Post([weak] {
      std::shared_ptr<TCalcThread::TState> state = weak.lock();
      if (!state || state->FAbandoned || !state->FOwner || !state->FOnTerminate) return;
      // Once; the handler may free the thread object (the state stays alive here).
      TCalcThread::TEndHandler handler = std::move(state->FOnTerminate);
      state->FOnTerminate = nullptr;
      handler(*state->FOwner);
    });
  } catch (...) {
  }
}

}  // namespace

// ---------------------------------------------------------------- snapshot

TCalcSnapshot TCalcSnapshot::Take(const app::TAnchorPosition& aCase, TCalcType aCalcType,
                                  model::TCustomDuebel* aCurrentAnchor,
                                  const std::vector<model::TCustomDuebel*>& aAnchorListEU,
                                  const std::vector<model::TCustomDuebel*>& aAnchorListACI) {
  TCalcSnapshot snapshot;
  snapshot.FPosition = std::make_unique<app::TAnchorPosition>();
  if (!snapshot.FPosition->FromJson(aCase.ToJson()))
    throw std::runtime_error("The design case cannot be copied for the calculation.");
  snapshot.FUnitSettings = core::TUnitSettings::Make();
  if (aCalcType == TCalcType::ctSingle) {
    if (aCurrentAnchor) snapshot.FCandidates.push_back(aCurrentAnchor);
  } else if (aCase.DesignMethod() == model::TVerfahrenSelect::veTR029) {
    snapshot.FCandidates = aAnchorListEU;
  } else if (aCase.DesignMethod() == model::TVerfahrenSelect::veACI318) {
    snapshot.FCandidates = aAnchorListACI;
  }
  return snapshot;
}

// ---------------------------------------------------------------- thread

TCalcThread::TCalcThread(TCalcType aCalcType, TCalcSnapshot aSnapshot, IMainThreadQueue& aQueue,
                         std::shared_ptr<ICalcServices> aServices) {
  if (!aSnapshot.FPosition) throw std::invalid_argument("A calculation needs a design case.");
  if (!aServices) throw std::invalid_argument("A calculation needs its services.");
  FState = std::make_shared<TState>(aCalcType, std::move(aSnapshot), aQueue, std::move(aServices));
  FState->FOwner = this;
}

TCalcThread::~TCalcThread() {
  Abandon();
  FState->FOwner = nullptr;
}

void TCalcThread::SetOnInitProgress(TProgressProc aProc) { FState->FOnInitProgress = std::move(aProc); }
void TCalcThread::SetOnUpdateProgress(TProgressProc aProc) { FState->FOnUpdateProgress = std::move(aProc); }
void TCalcThread::SetOnTerminate(TEndHandler aHandler) { FState->FOnTerminate = std::move(aHandler); }

void TCalcThread::Start() {
  if (FState->FStarted) throw std::logic_error("The calculation thread runs already.");
  // Workers that have ended are joined here, so that the list stays short.
  std::list<TWorker> done = TakeWorkers([](const TWorker& w) { return w.Done->load(std::memory_order_acquire); });
  JoinAll(done);

  static std::atomic<std::uint64_t> nextId{1};
  auto doneFlag = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<TState> state = FState;
  std::lock_guard<std::mutex> lock(WorkersLock());
  const std::uint64_t id = nextId.fetch_add(1);
  std::thread thread([state, doneFlag] {
    RunWorker(state);
    // The worker's formula instance is not freed by its thread's end: free it here.
    model::FreeCalcFormula();
    doneFlag->store(true, std::memory_order_release);
  });
  Workers().push_back(TWorker{id, doneFlag, std::move(thread)});
  FState->FThreadId = id;
  FState->FStarted = true;
}

void TCalcThread::Terminate() { FState->FTerminated.store(true, std::memory_order_release); }

void TCalcThread::Abandon() {
  FState->FAbandoned = true;
  FState->FHasResult = false;
  FState->FOnTerminate = nullptr;
  Terminate();
}

void TCalcThread::WaitFor() {
  if (!FState->FStarted) return;
  const std::uint64_t id = FState->FThreadId;
  std::list<TWorker> mine = TakeWorkers([id](const TWorker& w) { return w.Id == id; });
  JoinAll(mine);
}

TCalcType TCalcThread::CalcType() const { return FState->FCalcType; }
TResult* TCalcThread::CalcResult() const { return FState->FResult.get(); }
bool TCalcThread::HasResult() const { return FState->FHasResult; }
void TCalcThread::SetHasResult(bool aValue) { FState->FHasResult = aValue; }
bool TCalcThread::Failed() const { return FState->FFailed; }
const std::string& TCalcThread::FailureMessage() const { return FState->FFailureMessage; }

namespace detail {
std::function<void(const char*, const std::string&)> LibraryAnswerProbe;
std::function<void(const char*, const char*, const std::u16string&, const std::string&, const std::string&)>
    LibraryCallProbe;
}  // namespace detail

void JoinCalcThreads() {
  for (;;) {
    std::list<TWorker> all = TakeWorkers([](const TWorker&) { return true; });
    if (all.empty()) return;
    JoinAll(all);
  }
}

}  // namespace calc
