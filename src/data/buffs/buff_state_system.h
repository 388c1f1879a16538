// The buff state system: owner of the buff descriptions, timers and values; sees every window message.
#pragma once
#include <cstdint>
#include <memory>

class BuffScriptLoader;
class BuffTimeControl;
class BuffStateValueControl;

namespace util {
// Receives the window messages that reach the end of the window procedure.
class WindowMessageHandler {
public:
    virtual ~WindowMessageHandler() {}
    virtual bool HandleWindowMessage(uint32_t message, uintptr_t wParam, intptr_t lParam, intptr_t* extra) = 0;
};
}  // namespace util

class BuffStateSystem : public util::WindowMessageHandler {
public:
    // Releases the value control, then the time control (which stops its timers), then the loader.
    ~BuffStateSystem() override;
    // Answers whether the message was one of the buff timers (ids 1006 and up).
    bool HandleWindowMessage(uint32_t message, uintptr_t wParam, intptr_t lParam, intptr_t* extra) override;
    // Fills the three holders: the loader (which reads the file), the time control, the value control.
    void Initialize();

    BuffScriptLoader* GetScriptLoader() const { return m_pScriptLoader.get(); }
    BuffTimeControl* GetTimeControl() const { return m_pTimeControl.get(); }
    BuffStateValueControl* GetValueControl() const { return m_pValueControl.get(); }

private:
    std::shared_ptr<BuffScriptLoader> m_pScriptLoader;
    std::shared_ptr<BuffTimeControl> m_pTimeControl;
    std::shared_ptr<BuffStateValueControl> m_pValueControl;
};

extern std::shared_ptr<BuffStateSystem> g_BuffStateSystem;

std::shared_ptr<BuffStateSystem> MakeBuffStateSystem();
BuffStateSystem* GetBuffStateSystem();
// The parts of the system; null while there is no system (before start-up, after shutdown).
BuffScriptLoader* GetBuffScriptLoader();
BuffTimeControl* GetBuffTimeControl();
BuffStateValueControl* GetBuffStateValueControl();
