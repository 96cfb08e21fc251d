#include "testing/gl_drivers.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>

namespace suite::testing {

void PinGLDrivers() {
  // Mesa's GLX library comes with the first context and goes with the display, taking the X
  // extension libraries it brought: loaded here for good, whether or not a context exists yet.
  dlopen("libGLX_mesa.so.0", RTLD_NOW | RTLD_NODELETE);
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        const char* name = info->dlpi_name;
        if (name && (std::strstr(name, "_dri.so") || std::strstr(name, "/libX") || std::strstr(name, "/libxcb")))
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

}  // namespace suite::testing
