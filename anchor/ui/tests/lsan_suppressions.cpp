// Leaks of the system libraries under Qt that the leak checker cannot tell from ours: the font
// library's process-wide caches and the desktop bus connection of the X platform.

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libdbus\n"; }
