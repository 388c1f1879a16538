// The buff state system's holder and its window-message entry.
#include "data/buff_state_system.h"

std::shared_ptr<BuffStateSystem> g_BuffStateSystem;

bool BuffStateSystem::HandleWindowMessage(uint32_t, uintptr_t, intptr_t, intptr_t*) { return false; }

// The description table and the timers join here when they are built.
void BuffStateSystem::Initialize() {}

std::shared_ptr<BuffStateSystem> MakeBuffStateSystem() {
    auto system = std::make_shared<BuffStateSystem>();
    system->Initialize();
    return system;
}

BuffStateSystem* GetBuffStateSystem() { return g_BuffStateSystem.get(); }
