// The program's answers to the windows' own upward calls, for programs that do not link it.
#include <string>

#include "fakes/fake_calls.h"
#include "ui/windows/upcalls.h"

void SetSoundVolume(int level) { fakes::Record("SetSoundVolume", std::to_string(level)); }

void ApplyResolutionChange() { fakes::Record("ApplyResolutionChange"); }

void RenderEventMatchOverlay() { fakes::Record("RenderEventMatchOverlay"); }
