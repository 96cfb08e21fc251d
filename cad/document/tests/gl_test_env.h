#pragma once
// The GUI application of the GL tests, made on first use so that the tests without GL run
// without a display.

namespace cad::document::testing {

/// Makes the application object (after PrepareOpenGL) unless it exists.
void EnsureGuiApplication();

}  // namespace cad::document::testing
