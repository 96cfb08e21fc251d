#pragma once
// The one application object of the GL benchmarks (a widget application, which the view's
// exports need), made on first use after the GL set-up. Never freed: Qt's thread data is
// gone before the static destructors run.

#include "cad/document/gl_offscreen.h"

#include <QApplication>

namespace cad::document::bench {

inline QApplication& Application() {
  static int argc = 1;
  static char name[] = "cad_document_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    PrepareOpenGL();
    return new QApplication(argc, argv);
  }();
  return *app;
}

}  // namespace cad::document::bench
