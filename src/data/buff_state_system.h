// The buff state system that owns the buff descriptions and timers and sees every window message (least form).
#pragma once
#include <cstdint>
#include <memory>

namespace util {
// Receives the window messages that reach the end of the window procedure.
class WindowMessageHandler {
public:
    virtual ~WindowMessageHandler() = default;
    virtual bool HandleWindowMessage(uint32_t message, uintptr_t wParam, intptr_t lParam, intptr_t* result) = 0;
};
}  // namespace util

class BuffStateSystem : public util::WindowMessageHandler {
public:
    // Answers whether the message was one of the buff timers (ids 1006 and up); none runs before the
    // buff timers are built.
    bool HandleWindowMessage(uint32_t message, uintptr_t wParam, intptr_t lParam, intptr_t* result) override;
    void Initialize();
};

extern std::shared_ptr<BuffStateSystem> g_BuffStateSystem;

std::shared_ptr<BuffStateSystem> MakeBuffStateSystem();
BuffStateSystem* GetBuffStateSystem();
