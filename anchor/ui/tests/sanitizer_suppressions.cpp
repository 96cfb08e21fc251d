// Reports about the system libraries under Qt that the sanitizers cannot tell from ours: the
// font library's process-wide caches and the desktop bus connection of the X platform (leaks),
// the gesture recognisers that the PDF view registers with the application (freed only with
// the application object, which the test program keeps), the PDF engine's process-wide state,
// and Qt's own pooled threads, whose atomics the thread checker does not see in the
// uninstrumented Qt libraries (races inside Qt only).

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libdbus\nleak:QScroller::grabGesture\nleak:libQt6Pdf.so\n"; }

extern "C" const char* __tsan_default_suppressions() {
  return "race:libQt6Core.so\nrace:libQt6Gui.so\nrace:libfontconfig\n";
}
