// The login interface's definitions of the asset loaders' upward calls, for programs that do not link it.
#include <string>

#include "assets/upcalls.h"
#include "fakes/fake_calls.h"

void LoadServerList() { fakes::Record("LoadServerList"); }

void RenderTitleProgress(void* /*dc*/, int step, int steps) {
    fakes::Record("RenderTitleProgress", std::to_string(step) + "/" + std::to_string(steps));
}
