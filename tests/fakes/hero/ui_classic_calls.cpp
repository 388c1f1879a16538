// The hero code's definitions of the classic controls' upward calls, for programs that do not link it.
#include <string>

#include "core/upcalls.h"
#include "fakes/fake_calls.h"
#include "ui/classic/upcalls.h"

// Also the windows' call: every program that links them links the classic controls too.
void RenderFramedText(int x, int y, const char* text) {
    fakes::Record("RenderFramedText", std::to_string(x) + "," + std::to_string(y) + " " + (text ? text : ""));
}

void OpenMaskedCodeInput(int maxLength) { fakes::Record("OpenMaskedCodeInput", std::to_string(maxLength)); }

namespace {
bool s_KeyReported[256];
const fakes::ResetHook s_ResetKeys([] {
    for (bool& k : s_KeyReported) k = false;
});
}  // namespace

// The key table's press of this tick stands for the key being down.
bool IsKeyPressedOnce(int virtualKey) {
    if (virtualKey < 0 || virtualKey > 255) return false;
    if (!IsKeyPressed(virtualKey)) return s_KeyReported[virtualKey] = false;
    if (s_KeyReported[virtualKey]) return false;
    return s_KeyReported[virtualKey] = true;
}

void MarkKeyPressedOnce(int virtualKey) {
    if (virtualKey >= 0 && virtualKey <= 255) s_KeyReported[virtualKey] = true;
}
