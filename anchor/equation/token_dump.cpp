/*
 * Walks a token tree depth first and appends one line per token to a single string, which the
 * recursive calls share by reference and the entry point returns.
 */
#include "anchor/equation/token_dump.h"

#include "anchor/equation/token_classes.h"

namespace anchor::equation {

namespace {

void Dump(const TCustomToken& aToken, const std::string& aIndent, std::string_view aSlot, std::string& aOut) {
  aOut += aIndent;
  aOut += aSlot;
  aOut += aToken.ClassName();
  aOut += " \"" + aToken.Text() + "\"";
  if (!aToken.EndTokenText().empty()) aOut += " end=\"" + aToken.EndTokenText() + "\"";
  if (aToken.IsOptional()) aOut += " optional";
  aOut += '\n';
  const std::string inner = aIndent + "  ";
  // Scripts come before children at the same indent, so the "_ " or "^ " prefix tells them apart.
  if (aToken.SubScriptToken()) Dump(*aToken.SubScriptToken(), inner, "_ ", aOut);
  if (aToken.SuperScriptToken()) Dump(*aToken.SuperScriptToken(), inner, "^ ", aOut);
  aToken.ChildList().ForEach([&](const TCustomToken* child) { Dump(*child, inner, {}, aOut); });
}

}  // namespace

std::string DumpTokenTree(const TCustomToken& aToken) {
  std::string out;
  Dump(aToken, {}, {}, out);
  return out;
}

}  // namespace anchor::equation
