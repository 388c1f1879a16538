// The buff state system's holder, its parts and its window-message entry.
#include "data/buffs/buff_state_system.h"

#include "data/buffs/buff_script_loader.h"
#include "data/buffs/buff_time_control.h"
#include "data/buffs/buff_value_control.h"

// Holds the shared system and hands out raw pointers to its parts. MakeBuffStateSystem builds a
// system without storing it in g_BuffStateSystem, so the getters do not see it until a caller
// assigns it there. Window messages go on to the time control, which finds the descriptions
// through the same global.
std::shared_ptr<BuffStateSystem> g_BuffStateSystem;

BuffStateSystem::~BuffStateSystem() {
    // The reverse of the order in which Initialize fills the holders.
    m_pValueControl.reset();
    m_pTimeControl.reset();
    m_pScriptLoader.reset();
}

bool BuffStateSystem::HandleWindowMessage(uint32_t message, uintptr_t wParam, intptr_t lParam, intptr_t* extra) {
    // Before Initialize there is no time control, and no message is claimed.
    return m_pTimeControl && m_pTimeControl->HandleTimer(message, wParam, lParam, extra);
}

void BuffStateSystem::Initialize() {
    m_pScriptLoader = MakeBuffScriptLoader();
    m_pTimeControl = MakeBuffTimeControl();
    m_pValueControl = MakeBuffStateValueControl();
}

std::shared_ptr<BuffStateSystem> MakeBuffStateSystem() {
    auto system = std::make_shared<BuffStateSystem>();
    system->Initialize();
    return system;
}

BuffStateSystem* GetBuffStateSystem() { return g_BuffStateSystem.get(); }

BuffScriptLoader* GetBuffScriptLoader() {
    BuffStateSystem* s = GetBuffStateSystem();
    return s ? s->GetScriptLoader() : nullptr;
}
BuffTimeControl* GetBuffTimeControl() {
    BuffStateSystem* s = GetBuffStateSystem();
    return s ? s->GetTimeControl() : nullptr;
}
BuffStateValueControl* GetBuffStateValueControl() {
    BuffStateSystem* s = GetBuffStateSystem();
    return s ? s->GetValueControl() : nullptr;
}
