/*
 * Answers for an absent user by writing questions and warnings to std::clog; the shared host is
 * built on first use.
 */
#include "cad/document/cad_host.h"

#include <iostream>

namespace cad::document {

TCAD_ConfirmAnswer TCAD_NullHost::confirm(const std::string& aText) {
  std::clog << aText << " -> no\n";
  return TCAD_ConfirmAnswer::caNo;
}

void TCAD_NullHost::warn(const std::string& aText) { std::clog << aText << '\n'; }

TCAD_NullHost& TCAD_NullHost::Instance() {
  static TCAD_NullHost host;
  return host;
}

}  // namespace cad::document
