// Measuring and painting of a token tree need a drawing surface; until the layout engine is
// linked in, every request fails loudly instead of returning made-up sizes.
#include <stdexcept>

#include "anchor/equation/token_classes.h"

namespace anchor::equation {

namespace {
[[noreturn]] void NoLayout() { throw std::logic_error("Equation layout is not available."); }
}  // namespace

TEquationSize TCustomToken::GetSize(TEquationCanvas&) { NoLayout(); }
TEquationSize TCustomToken::GetBaseSize(TEquationCanvas&) { NoLayout(); }
TEquationPoint TCustomToken::GetAnchorPoint(TEquationCanvas&) { NoLayout(); }
TEquationPoint TCustomToken::GetSubScriptAnchorPoint(TEquationCanvas&) { NoLayout(); }
void TCustomToken::PaintTo(TEquationCanvas&, const TEquationRect&, TEquationPoint&) { NoLayout(); }
void TCustomToken::DoPaintBaseTo(TEquationCanvas&, const TEquationRect&, TEquationPoint&) { NoLayout(); }
void TCustomToken::DoPaintScriptsTo(TEquationCanvas&, const TEquationRect&, TEquationPoint) { NoLayout(); }
void TCustomToken::DoPaintSubScriptTo(TEquationCanvas&, const TEquationRect&, TEquationPoint) { NoLayout(); }
void TCustomToken::DoPaintSuperScriptTo(TEquationCanvas&, const TEquationRect&, TEquationPoint) { NoLayout(); }
TEquationPoint TCustomToken::DoGetAnchorPoint(TEquationCanvas&) { NoLayout(); }
TEquationPoint TCustomToken::DoGetBaseAnchorPoint(TEquationCanvas&) { NoLayout(); }
TEquationSize TCustomToken::DoGetBaseExtents(TEquationCanvas&) { NoLayout(); }
TEquationSize TCustomToken::DoGetExtents(TEquationCanvas&) { NoLayout(); }
TEquationPoint TCustomToken::GetSubScriptOffset(TEquationCanvas&) { NoLayout(); }
TEquationPoint TCustomToken::GetSuperScriptOffset(TEquationCanvas&) { NoLayout(); }
void TCustomToken::DoPaintTo(TEquationCanvas&, const TEquationRect&, TEquationPoint) { NoLayout(); }

}  // namespace anchor::equation
