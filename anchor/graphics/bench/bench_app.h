#pragma once
// The one application object of the graphics benchmarks (offscreen unless the run names a
// platform), made after OpenGL was prepared.
#include "cad/document/gl_offscreen.h"

#include <QApplication>

namespace anchor::graphics::bench {

inline QApplication& App() {
  static int argc = 1;
  static char name[] = "anchor_graphics_bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication* app = [] {
    cad::document::PrepareOpenGL();
    return new QApplication(argc, argv);
  }();
  return *app;
}

}  // namespace anchor::graphics::bench
