// Leaks in the system libraries under Qt that the leak checker cannot tell from ours: the font
// library's process-wide caches and the desktop bus connection of the X platform, the gesture
// recognisers that the PDF view registers with the application (freed only with the application
// object, which the test program keeps), and the PDF engine's process-wide state.

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libdbus\nleak:QScroller::grabGesture\nleak:libQt6Pdf.so\n"; }
