// The character scene windows' registered calls above their folder.
#include "ui/login/char_scene_hooks.h"

namespace {
CharSceneHooks s_Hooks = {};
}  // namespace

void RegisterCharSceneHooks(const CharSceneHooks& hooks) { s_Hooks = hooks; }
const CharSceneHooks& GetCharSceneHooks() { return s_Hooks; }
