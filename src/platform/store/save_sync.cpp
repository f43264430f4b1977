#include "platform/store/save_sync.hpp"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace lf {

void saveCommitted() {
#if defined(__EMSCRIPTEN__)
    // The page's own function (web/pre.js): one write at a time, the last commit always last.
    EM_ASM({
        if (Module.lingfuSyncSave) Module.lingfuSyncSave();
    });
#endif
}

}  // namespace lf
