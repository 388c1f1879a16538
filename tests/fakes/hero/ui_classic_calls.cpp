// The hero code's definitions of the classic controls' upward calls, for programs that do not link it.
#include <string>

#include "fakes/fake_calls.h"
#include "ui/classic/upcalls.h"

// Also the windows' call: every program that links them links the classic controls too.
void RenderFramedText(int x, int y, const char* text) {
    fakes::Record("RenderFramedText", std::to_string(x) + "," + std::to_string(y) + " " + (text ? text : ""));
}

void OpenMaskedCodeInput(int maxLength) { fakes::Record("OpenMaskedCodeInput", std::to_string(maxLength)); }
