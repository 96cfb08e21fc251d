#pragma once
// The one application object of the graphics benchmarks: the CAD kit's GL benchmark
// application, offscreen unless the run names a platform.
#include "cad/document/bench/bench_application.h"

namespace anchor::graphics::bench {

inline QApplication& App() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  return cad::document::bench::Application();
}

}  // namespace anchor::graphics::bench
