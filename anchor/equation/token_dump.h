#pragma once
// A text form of a token tree for tests and diagnostics: one token a line, indented by depth,
// with its class, text, end-token text, optional flag, scripts and children.

#include <string>

namespace anchor::equation {

class TCustomToken;

std::string DumpTokenTree(const TCustomToken& aToken);

}  // namespace anchor::equation
