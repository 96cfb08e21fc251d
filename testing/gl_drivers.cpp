#include "testing/gl_drivers.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>

namespace suite::testing {

void PinGLDrivers() {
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
