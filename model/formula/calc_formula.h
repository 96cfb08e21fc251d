#pragma once
// Evaluation of the formula-valued approval data of anchors.
//
// Each operation takes the formula text of one data item and the values of the symbols that
// item's formula may use, binds them as variables and returns the value. Formulas may write
// decimals with a point or a comma; function arguments are separated by semicolons.
//
// A formula may use only the symbols of its own operation: any other name (also a symbol bound
// by an earlier call) raises EParserException naming the name and the formula. Each thread has
// its own instance (GetCalcFormula); nothing is locked. Formulas are compiled once per text and
// operation and kept with the instance.
//
// The formulas of the ACI 318 data sets go through the same instance (DataSetACI318), read as
// their own parser reads them: decimal comma, and a name the formula does not bind is a variable
// of its own rather than an error.

#include "model/formula/parse_expr.h"

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace model {

class TCalcFormulaClass {
 public:
  using TFormula_hef = std::function<double(std::string_view aFormula, double hef)>;
  using TFormula_hef_AnnularGap = std::function<double(std::string_view aFormula, bool aAnnularGap, double hef)>;

  TCalcFormulaClass();
  TCalcFormulaClass(const TCalcFormulaClass&) = delete;
  TCalcFormulaClass& operator=(const TCalcFormulaClass&) = delete;
  ~TCalcFormulaClass();

  double Asp(std::string_view aFormula, double Nrksp_0);
  double ccrsp(std::string_view aFormula, double hef, double h, double dnom, double hsp, double Asp, double hmin);
  double cmin_fi(std::string_view aFormula, double cmin, double hef);
  double d0(std::string_view aFormula, double dnom);
  double deltaN0(std::string_view aFormula, double aN_Rk);
  double deltaNinf(std::string_view aFormula, double aDeltaN0);
  double deltaV0(std::string_view aFormula, double aV_Rk);
  double deltaVinf(std::string_view aFormula, double aDeltaV0);
  double h0(std::string_view aFormula, double hef, double hnom, double tfix);
  double hmin(std::string_view aFormula, double hef, double h0, double d0);
  double hsp(std::string_view aFormula, double hef, double c, double h);
  double lf(std::string_view aFormula, double hef, double hnom, double dnom);
  double N_displacement(std::string_view aFormula, double aDeltaN0);
  double Psic(std::string_view aFormula, double fck);
  double scrn(std::string_view aFormula, double ccrn, double hef);
  double scrsp(std::string_view aFormula, double ccrsp, double hef);
  double smin_fi(std::string_view aFormula, double smin);
  double VRks(std::string_view aFormula, bool aAnnularGap);
  double V_displacement(std::string_view aFormula, double aDeltaV0);
  double EvaluateHefFormula(std::string_view aFormula, double hef);
  double EvaluateHefGapFormula(std::string_view aFormula, bool aAnnularGap, double hef);

  /// One variable of a data-set formula; the name is the caller's literal.
  struct TVariable {
    std::string_view Name;
    double Value;
  };
  /// An ACI 318 data-set formula with its variables (at most six), as a fresh parser prepared by
  /// SetupDataSetParser evaluates it after every point of the text is made a comma.
  double DataSetACI318(std::string_view aFormula, std::initializer_list<TVariable> aVariables);
  /// Decimal comma, thousands point, arguments separated by semicolons (a parser that separates
  /// by semicolons already keeps its vocabulary and what it defined).
  static void SetupDataSetParser(TExpressionParser& aParser);

  const TFormula_hef& ccrN() const { return FFormula_hef; }
  const TFormula_hef& deltaN_seis() const { return FFormula_hef; }
  const TFormula_hef& gamma_MsQm() const { return FFormula_hef; }
  const TFormula_hef& hnom() const { return FFormula_hef; }
  const TFormula_hef& k8() const { return FFormula_hef; }
  const TFormula_hef& MRks() const { return FFormula_hef; }
  const TFormula_hef& NRkc0_fi() const { return FFormula_hef; }
  const TFormula_hef& NRkp0_seis() const { return FFormula_hef; }
  const TFormula_hef& smin() const { return FFormula_hef; }
  const TFormula_hef_AnnularGap& deltaV_seis() const { return FFormula_hef_AnnularGap; }
  const TFormula_hef_AnnularGap& VRks0_seis() const { return FFormula_hef_AnnularGap; }

 private:
  enum class TEmptyFormula { efEvaluate, efZeroWhenEmpty, efZeroWhenBlank };
  /// How a text is read: the approval data with a decimal point and only their own symbols, the
  /// ACI 318 data sets with a decimal comma and names of their own.
  enum class TNotation { noApproval, noDataSetACI318 };
  /// One argument and the variable names bound to it (unused names empty).
  struct TSymbol {
    std::array<std::string_view, 3> Names;
    double Value;
  };
  static constexpr std::size_t kMaxSymbols = 6;
  /// The formulas kept per operation before they are compiled afresh (the database holds a
  /// few hundred texts; the bound only stops a stream of distinct texts from growing memory).
  static constexpr std::size_t kMaxCompiled = 1024;

  /// The formulas of one set of symbols: a parser whose vocabulary is those symbols alone,
  /// bound once to cells of its own, and its compiled formulas by text. Parsing costs
  /// hundreds of evaluations, and the calculations evaluate the same texts for every candidate
  /// anchor and depth step.
  struct TOperation {
    std::unique_ptr<TExpressionParser> Parser;
    std::array<double, kMaxSymbols> Cells{};
    std::unordered_map<std::string, int> Compiled;
  };

  double EvaluateFormula(std::string_view aFormula, TEmptyFormula aEmpty, std::initializer_list<TSymbol> aSymbols) {
    return EvaluateFormula(aFormula, aEmpty, std::span<const TSymbol>(aSymbols.begin(), aSymbols.size()),
                           TNotation::noApproval);
  }
  double EvaluateFormula(std::string_view aFormula, TEmptyFormula aEmpty, std::span<const TSymbol> aSymbols,
                         TNotation aNotation);
  TOperation& OperationOf(std::span<const TSymbol> aSymbols, TNotation aNotation);
  /// Takes every generated variable out of the operation's parser with the compiled formulas;
  /// false when there was none.
  static bool DropGenerated(TOperation& aOperation);

  std::unordered_map<std::string, std::unique_ptr<TOperation>> FOperations;
  TFormula_hef FFormula_hef;
  TFormula_hef_AnnularGap FFormula_hef_AnnularGap;
  // Reused for every call, so that a formula compiled already costs no allocation.
  std::string FSignature, FText;
};

/// The calling thread's instance, created on first use.
TCalcFormulaClass& GetCalcFormula();
/// Creates the calling thread's instance when it has none.
void InitCalcFormula();
/// Frees the calling thread's instance; the next GetCalcFormula gives the thread another one,
/// which answers as a fresh one (it may be a freed one with the formulas it compiled). A thread
/// that ends keeps its instance until this module ends (a library's unload, the program's
/// exit): the calculations free theirs when they end.
void FreeCalcFormula();
/// The instances that threads of this module hold now.
std::size_t CalcFormulaInstanceCount();

}  // namespace model
