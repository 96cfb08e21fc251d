#pragma once
// Mesa's driver keeps one-time allocations in its own globals. Qt unloads the driver with its
// last context, before the leak checker runs at process end, which then takes those for leaks.
// PinGLDrivers keeps every GL driver module loaded now loaded until the process ends, and so
// the X client libraries that came with them (the race detector of scripts/test-tsan ignores
// those by name, and ends the process when one that it ignores is unloaded): call it once a
// context exists (after the application object, or after a GL view was shown). Mesa's GLX
// library and the X libraries it needs are loaded and kept at the first call in any case.

namespace suite::testing {

void PinGLDrivers();

}  // namespace suite::testing
