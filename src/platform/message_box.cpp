// Message boxes through SDL_ShowMessageBox, else in a window of the client's own; logged and answered by
// default when headless.
#include "platform/message_box.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/message_window.h"
#include "platform/upcalls.h"
#include "platform/window.h"

namespace platform {
namespace {

int DefaultAnswer(uint32_t type) {
    switch (type & 0x0F) {
    case MB_YESNO: return ID_YES;
    default: return ID_OK;
    }
}

// The box's text to standard error and the log.
void SayElsewhere(const char* caption, const char* text) {
    std::fprintf(stderr, "[message box] %s: %s\n", caption, text);
    LogMessageBox(caption, text);
}

// A box nobody can see: its text goes to standard error and the log, and it takes its default answer.
int SayUnseen(const char* caption, const char* text, uint32_t type) {
    SayElsewhere(caption, text);
    return DefaultAnswer(type);
}

}  // namespace

bool IsHeadless() {
    const char* v = std::getenv("VASK_HEADLESS");
    return v && std::strcmp(v, "1") == 0;
}

int ShowMessageBox(const char* text, const char* caption, uint32_t type) {
    const char* t = text ? text : "";
    const char* c = caption ? caption : "";
    if (IsHeadless()) return SayUnseen(c, t, type);
    // Before the window (a data file missing at start-up) the box stands alone, and the terminal and
    // the log get its text too: a box SDL cannot show must not be the only place it was said.
    SDL_Window* owner = SDL_WasInit(SDL_INIT_VIDEO) ? static_cast<SDL_Window*>(NativeMainWindow()) : nullptr;
    if (!owner) SayElsewhere(c, t);
    SDL_MessageBoxButtonData buttons[2];
    int count = 0;
    switch (type & 0x0F) {
    case MB_OKCANCEL:
        buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, ID_OK, "OK"};
        buttons[1] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, ID_CANCEL, "Cancel"};
        count = 2;
        break;
    case MB_YESNO:
        buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, ID_YES, "Yes"};
        buttons[1] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, ID_NO, "No"};
        count = 2;
        break;
    default:
        buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, ID_OK,
                      "OK"};
        count = 1;
        break;
    }
    Uint32 flags = SDL_MESSAGEBOX_INFORMATION;
    if ((type & 0xF0) == MB_ICONERROR) flags = SDL_MESSAGEBOX_ERROR;
    else if ((type & 0xF0) == MB_ICONWARNING) flags = SDL_MESSAGEBOX_WARNING;
    SDL_MessageBoxData data = {};
    data.flags = flags;
    data.window = owner;
    data.title = c;
    data.message = t;
    data.numbuttons = count;
    data.buttons = buttons;
    int pressed = 0;
    if (SDL_ShowMessageBox(&data, &pressed) != 0) {
        // SDL's box on X11 needs the display's core fonts, which a display may lack: the client draws the
        // box in a window of its own. With no window system at all the text is still said.
        if (owner) SayElsewhere(c, t);
        BoxButton own[2];
        for (int i = 0; i < count; ++i) own[i] = {buttons[i].buttonid, buttons[i].text};
        int answer = 0;
        return ShowMessageInOwnWindow(c, t, own, count, &answer) ? answer : DefaultAnswer(type);
    }
    // A box closed without a button counts as its escape answer.
    if (pressed <= 0) return count == 2 ? buttons[1].buttonid : ID_OK;
    return pressed;
}

}  // namespace platform
