#pragma once
// A host that answers from a script and records what the kit asked and said.

#include "cad/document/cad_host.h"

#include <deque>
#include <string>
#include <vector>

namespace cad::document::testing {

class TScriptedHost : public TCAD_Host {
 public:
  struct TKitMessage {
    int ID;
    std::uintptr_t wParam;
    std::intptr_t lParam;
    /// The index record of a bad-index message, copied while it is valid.
    TCAD_KitIndexError Record;
  };

  /// Answers in order; "no" once the script is used up.
  std::deque<TCAD_ConfirmAnswer> Answers;
  std::vector<std::string> Questions;
  std::vector<std::string> Warnings;
  std::vector<TKitMessage> Messages;

  TCAD_ConfirmAnswer confirm(const std::string& aText) override {
    Questions.push_back(aText);
    if (Answers.empty()) return TCAD_ConfirmAnswer::caNo;
    const TCAD_ConfirmAnswer answer = Answers.front();
    Answers.pop_front();
    return answer;
  }
  void warn(const std::string& aText) override { Warnings.push_back(aText); }
  void kitMessage(int aID, std::uintptr_t wParam, std::intptr_t lParam) override {
    TKitMessage message{aID, wParam, lParam, {}};
    if (wParam == kKitErrorBadIndex && lParam != 0) message.Record = *reinterpret_cast<const TCAD_KitIndexError*>(lParam);
    Messages.push_back(message);
  }
};

}  // namespace cad::document::testing
