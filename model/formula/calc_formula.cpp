#include "model/formula/calc_formula.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>

namespace model {

namespace {
// A new parser separates its arguments by semicolons already; setting the separator again
// would build its whole vocabulary a second time (every candidate pays for it).
void UseSemicolons(TExpressionParser& aParser) {
  if (aParser.ArgSeparator() != ';') aParser.SetArgSeparator(';');
}
}  // namespace

TCalcFormulaClass::TCalcFormulaClass() {
  FFormula_hef = [this](std::string_view aFormula, double hef) { return EvaluateHefFormula(aFormula, hef); };
  FFormula_hef_AnnularGap = [this](std::string_view aFormula, bool aAnnularGap, double hef) {
    return EvaluateHefGapFormula(aFormula, aAnnularGap, hef);
  };
}

TCalcFormulaClass::~TCalcFormulaClass() {
  FFormula_hef = nullptr;
  FFormula_hef_AnnularGap = nullptr;
  FOperations.clear();
}

TCalcFormulaClass::TOperation& TCalcFormulaClass::OperationOf(std::span<const TSymbol> aSymbols,
                                                              TNotation aNotation) {
  if (aSymbols.size() > kMaxSymbols) throw std::logic_error("too many formula symbols");
  FSignature.clear();
  // The two notations read the same names differently: they never share a parser.
  FSignature += aNotation == TNotation::noApproval ? 'a' : 'c';
  for (const TSymbol& s : aSymbols) {
    // The names are the operations' own literals: their spelling is fixed.
    for (std::string_view n : s.Names) {
      FSignature += n;
      FSignature += ',';
    }
    FSignature += ';';
  }
  auto it = FOperations.find(FSignature);
  if (it != FOperations.end()) return *it->second;

  auto operation = std::make_unique<TOperation>();
  operation->Parser = std::make_unique<TExpressionParser>(false);
  if (aNotation == TNotation::noApproval) {
    // The database writes decimals with a point; arguments are separated by semicolons.
    core::TFormatSettings fs = core::GetFormatSettings();
    fs.DecimalSeparator = u'.';
    fs.ThousandSeparator = u',';
    operation->Parser->SetFormatSettings(fs);
    UseSemicolons(*operation->Parser);
    operation->Parser->SetGenerateVariables(false);
  } else {
    SetupDataSetParser(*operation->Parser);
  }
  std::size_t k = 0;
  for (const TSymbol& s : aSymbols) {
    for (std::string_view n : s.Names)
      if (!n.empty()) operation->Parser->DefineVariable(n, &operation->Cells[k]);
    ++k;
  }
  return *FOperations.emplace(FSignature, std::move(operation)).first->second;
}

bool TCalcFormulaClass::DropGenerated(TOperation& aOperation) {
  TExpressionParser& parser = *aOperation.Parser;
  std::vector<TExprWord*> generated;
  parser.GetGeneratedVars(generated);
  if (generated.empty()) return false;
  std::vector<std::string> names;
  for (TExprWord* w : generated) names.push_back(w->Name());
  parser.ClearExpressions();
  aOperation.Compiled.clear();
  for (const std::string& n : names) parser.ReplaceFunction(n, nullptr);
  return true;
}

double TCalcFormulaClass::EvaluateFormula(std::string_view aFormula, TEmptyFormula aEmpty,
                                          std::span<const TSymbol> aSymbols, TNotation aNotation) {
  if (aEmpty != TEmptyFormula::efEvaluate) {
    if (aFormula.empty()) return 0.0;
    if (aEmpty == TEmptyFormula::efZeroWhenBlank &&
        std::all_of(aFormula.begin(), aFormula.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; }))
      return 0.0;
  }
  TOperation& operation = OperationOf(aSymbols, aNotation);
  std::size_t k = 0;
  for (const TSymbol& s : aSymbols) operation.Cells[k++] = s.Value;

  FText.assign(aFormula);
  if (aNotation == TNotation::noApproval)
    std::replace(FText.begin(), FText.end(), ',', '.');
  else
    std::replace(FText.begin(), FText.end(), '.', ',');
  if (auto it = operation.Compiled.find(FText); it != operation.Compiled.end())
    return operation.Parser->GetResults(it->second);

  TExpressionParser& parser = *operation.Parser;
  if (operation.Compiled.size() >= kMaxCompiled) {
    parser.ClearExpressions();
    operation.Compiled.clear();
  }
  int index = -1;
  double result = 0.0;
  try {
    index = parser.AddExpression(FText);
    result = parser.GetResults(index);
  } catch (...) {
    // Names a failed text made must not become known to the next formula.
    DropGenerated(operation);
    throw;
  }
  // A formula that made variables of its own would carry them into the next evaluation: it is
  // compiled afresh every time, as are all texts while it is in the parser.
  if (!DropGenerated(operation) && index >= 0) operation.Compiled.emplace(FText, index);
  return result;
}

double TCalcFormulaClass::DataSetACI318(std::string_view aFormula, std::initializer_list<TVariable> aVariables) {
  if (aVariables.size() > kMaxSymbols) throw std::logic_error("too many formula symbols");
  std::array<TSymbol, kMaxSymbols> symbols{};
  std::size_t k = 0;
  for (const TVariable& v : aVariables) symbols[k++] = {{v.Name}, v.Value};
  return EvaluateFormula(aFormula, TEmptyFormula::efEvaluate, std::span<const TSymbol>(symbols.data(), k),
                         TNotation::noDataSetACI318);
}

void TCalcFormulaClass::SetupDataSetParser(TExpressionParser& aParser) {
  core::TFormatSettings settings = core::GetFormatSettings();
  settings.DecimalSeparator = u',';
  settings.ThousandSeparator = u'.';
  aParser.SetFormatSettings(settings);
  UseSemicolons(aParser);
}

using E = TCalcFormulaClass;

// An empty or blank text is no value, like the other splitting quantities.
double E::Asp(std::string_view f, double Nrksp_0) {
  return EvaluateFormula(f, TEmptyFormula::efZeroWhenBlank, {{{"Nrksp_0"}, Nrksp_0}});
}
double E::ccrsp(std::string_view f, double hef, double h, double dnom, double hsp, double Asp, double hmin) {
  return EvaluateFormula(f, TEmptyFormula::efZeroWhenEmpty,
                         {{{"hef"}, hef}, {{"h"}, h}, {{"d", "dnom"}, dnom}, {{"hsp"}, hsp}, {{"Asp"}, Asp}, {{"hmin"}, hmin}});
}
double E::cmin_fi(std::string_view f, double cmin, double hef) {
  return EvaluateFormula(f, TEmptyFormula::efEvaluate, {{{"cmin"}, cmin}, {{"hef"}, hef}});
}
double E::d0(std::string_view f, double dnom) {
  return EvaluateFormula(f, TEmptyFormula::efEvaluate, {{{"d", "dnom"}, dnom}});
}
double E::deltaN0(std::string_view f, double aN_Rk) {
  return EvaluateFormula(f, TEmptyFormula::efEvaluate, {{{"N_Rk"}, aN_Rk}});
}
double E::deltaNinf(std::string_view f, double aDeltaN0) {
  return EvaluateFormula(f, TEmptyFormula::efEvaluate, {{{"DeltaN0"}, aDeltaN0}});
}
double E::deltaV0(std::string_view f, double aV_Rk) {
  return EvaluateFormula(f, TEmptyFormula::efEvaluate, {{{"V_Rk"}, aV_Rk}});
}
double E::deltaVinf(std::string_view f, double aDeltaV0) {
  return EvaluateFormula(f, TEmptyFormula::efEvaluate, {{{"DeltaV0"}, aDeltaV0}});
}
double E::h0(std::string_view f, double hef, double hnom, double tfix) {
  return EvaluateFormula(f, TEmptyFormula::efEvaluate, {{{"hef", "lv"}, hef}, {{"hnom"}, hnom}, {{"tfix"}, tfix}});
}
double E::hmin(std::string_view f, double hef, double h0, double d0) {
  return EvaluateFormula(f, TEmptyFormula::efEvaluate,
                         {{{"hef", "lv"}, hef}, {{"h0", "h1"}, h0}, {{"d0", "do", "d"}, d0}});
}
double E::hsp(std::string_view f, double hef, double c, double h) {
  return EvaluateFormula(f, TEmptyFormula::efEvaluate, {{{"hef"}, hef}, {{"c"}, c}, {{"h"}, h}});
}
double E::lf(std::string_view f, double hef, double hnom, double dnom) {
  return EvaluateFormula(f, TEmptyFormula::efEvaluate, {{{"hef"}, hef}, {{"hnom"}, hnom}, {{"d", "dnom"}, dnom}});
}
double E::N_displacement(std::string_view f, double aDeltaN0) {
  return EvaluateFormula(f, TEmptyFormula::efEvaluate, {{{"deltaN0"}, aDeltaN0}});
}
double E::Psic(std::string_view f, double fck) {
  return EvaluateFormula(f, TEmptyFormula::efEvaluate, {{{"fck"}, fck}});
}
double E::scrn(std::string_view f, double ccrn, double hef) {
  return EvaluateFormula(f, TEmptyFormula::efEvaluate, {{{"ccrn"}, ccrn}, {{"hef"}, hef}});
}
double E::scrsp(std::string_view f, double ccrsp, double hef) {
  return EvaluateFormula(f, TEmptyFormula::efZeroWhenBlank, {{{"ccrsp"}, ccrsp}, {{"hef"}, hef}});
}
double E::smin_fi(std::string_view f, double smin) {
  return EvaluateFormula(f, TEmptyFormula::efEvaluate, {{{"smin"}, smin}});
}
double E::VRks(std::string_view f, bool aAnnularGap) {
  return EvaluateFormula(f, TEmptyFormula::efZeroWhenBlank, {{{"gap"}, aAnnularGap ? 1.0 : 0.0}});
}
double E::V_displacement(std::string_view f, double aDeltaV0) {
  return EvaluateFormula(f, TEmptyFormula::efEvaluate, {{{"deltaV0"}, aDeltaV0}});
}
double E::EvaluateHefFormula(std::string_view f, double hef) {
  return EvaluateFormula(f, TEmptyFormula::efZeroWhenBlank, {{{"hef"}, hef}});
}
double E::EvaluateHefGapFormula(std::string_view f, bool aAnnularGap, double hef) {
  return EvaluateFormula(f, TEmptyFormula::efZeroWhenBlank, {{{"gap"}, aAnnularGap ? 1.0 : 0.0}, {{"hef"}, hef}});
}

// --- one instance per thread ---

namespace {

// The instances are owned by this module, not by thread-local smart pointers: a thread-local
// object with a destructor inside a library is destroyed by the C library at its thread's exit,
// which keeps the library mapped until every such thread has ended (for the main thread's
// instance, made when the library is loaded: for good) and runs library code on threads after
// the program has let go of the library. Here a thread holds a plain pointer that needs nothing
// at its exit; the calculations free their thread's instance when they end, and what is left
// ends with the module (the library's unload, the program's exit).
//
// A freed instance is kept for the next thread that needs one, with its compiled formulas: the
// calculation objects free their thread's instance after every candidate, and a design case runs
// on a thread of its own, so a fresh instance each time would parse every formula text again for
// every candidate. What an instance computes depends on the formula text and the values of the
// call alone (each compiled formula reads the cells that the call fills first), so a kept one
// answers as a new one does. At most kSpares are kept; more are destroyed.
class TInstances {
 public:
  TInstances() = default;
  TInstances(const TInstances&) = delete;
  TInstances& operator=(const TInstances&) = delete;
  ~TInstances() { gEnded.store(true); }
  // Whether the module's instances have ended: a static object destroyed later that frees its
  // thread's instance finds nothing to free.
  static inline std::atomic<bool> gEnded{false};

  TCalcFormulaClass* Add() {
    std::unique_ptr<TCalcFormulaClass> instance;
    {
      std::lock_guard<std::mutex> lock(FLock);
      if (!FSpare.empty()) {
        instance = std::move(FSpare.back());
        FSpare.pop_back();
      }
    }
    if (!instance) instance = std::make_unique<TCalcFormulaClass>();
    std::lock_guard<std::mutex> lock(FLock);
    FOwned.push_back(std::move(instance));
    return FOwned.back().get();
  }
  void Free(TCalcFormulaClass* aInstance) {
    std::unique_ptr<TCalcFormulaClass> freed;
    {
      std::lock_guard<std::mutex> lock(FLock);
      auto it = std::find_if(FOwned.begin(), FOwned.end(), [&](const auto& p) { return p.get() == aInstance; });
      if (it == FOwned.end()) return;
      freed = std::move(*it);
      FOwned.erase(it);
      if (FSpare.size() < kSpares) {
        FSpare.push_back(std::move(freed));
        return;
      }
    }  // destroyed outside the lock
  }
  /// The instances that threads hold now.
  std::size_t Count() {
    std::lock_guard<std::mutex> lock(FLock);
    return FOwned.size();
  }

 private:
  static constexpr std::size_t kSpares = 8;
  std::mutex FLock;
  std::vector<std::unique_ptr<TCalcFormulaClass>> FOwned;
  std::vector<std::unique_ptr<TCalcFormulaClass>> FSpare;
};

TInstances& Instances() {
  static TInstances instances;
  return instances;
}

thread_local TCalcFormulaClass* tCalcFormula = nullptr;

// The main thread has its instance from the start, as the other threads have theirs on first use.
const bool kMainThreadFormula = (InitCalcFormula(), true);

}  // namespace

TCalcFormulaClass& GetCalcFormula() {
  InitCalcFormula();
  return *tCalcFormula;
}

void InitCalcFormula() {
  if (!tCalcFormula) tCalcFormula = Instances().Add();
}

void FreeCalcFormula() {
  TCalcFormulaClass* instance = tCalcFormula;
  tCalcFormula = nullptr;
  if (instance && !TInstances::gEnded.load()) Instances().Free(instance);
}

std::size_t CalcFormulaInstanceCount() { return Instances().Count(); }

}  // namespace model
