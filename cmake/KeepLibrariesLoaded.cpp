// Linked into every program of the sanitizer build only. Mesa's OpenGL driver is unloaded
// when the display closes at exit; what it leaves is then reported by LeakSanitizer with
// stacks into a library no longer there, which no suppression can name. Keeping every
// library loaded until the process ends lets tests/lsan.supp match them as usual.
#include <dlfcn.h>

extern "C" int dlclose(void* /*handle*/) noexcept {
    return 0;
}
