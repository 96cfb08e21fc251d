#pragma once
// The screen's pixel density, set by the user interface when it starts (96 until then).

namespace platform {

int ScreenPixelsPerInch();
void SetScreenPixelsPerInch(int pixelsPerInch);

}  // namespace platform
