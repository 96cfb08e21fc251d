// libFuzzer target: any bytes as a formula through both preprocessors and the parser, in
// strict and in loose syntax. A tree or ESyntaxError are the only outcomes; anything else
// (another exception, a crash, a sanitizer report) is a bug.
// Built only with clang (-DSUITE_FUZZ=ON); not part of the test run.

#include <cstddef>
#include <cstdint>
#include <string>

#include "anchor/equation/preprocessors.h"
#include "anchor/equation/regex.h"
#include "anchor/equation/token_classes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace anchor::equation;
  const std::string formula(reinterpret_cast<const char*>(data), size);
  for (const bool strict : {true, false}) {
    TEquationSettings settings;
    settings.SetStrictSyntax(strict);
    settings.SetFormula(formula);
    try {
      auto root = TRootToken::CreateRootnode(settings);
      root->InitFontSettings();
    } catch (const ESyntaxError&) {
    }
  }
  // The preprocessors on their own refuse only malformed UTF-8 (std::invalid_argument).
  if (FirstInvalidUtf8(formula) == std::string::npos)
    LooseSyntaxPreprocessor().Preprocess(StandardPreprocessor().Preprocess(formula));
  return 0;
}
