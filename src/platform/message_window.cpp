// A message box drawn in a window of the client's own: its text in the client's font, its buttons below.
#include "platform/message_window.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/fonts.h"

namespace platform {
namespace {

// Shows a modal box by painting it once into a window surface and then waiting on SDL events until
// a button is chosen. ShowMessageInOwnWindow checks the arguments and brings video up if needed;
// ShowInWindow does the layout, painting and waiting. Text is converted to UTF-16 first, then
// measured, wrapped and drawn with the same cached glyphs, so widths and pixels agree. Painting
// goes from back to front: edge, face, text, buttons, labels. The font and the window are released
// on each way out that follows their creation.
constexpr int kWidth = 480, kMargin = 20, kButtonWidth = 90, kButtonHeight = 28, kButtonGap = 16;
constexpr int kFontHeight = 15;
// Colours are 0xRRGGBB and are mapped to the surface's own format before use.
constexpr Uint32 kFace = 0x2A2F45, kEdge = 0x9A8A60, kInk = 0xF0F0F0, kButtonFace = 0x4A5070;

std::u16string Wide(const char* text) {
    std::u16string out;
    if (MultiByteToUtf16(949, text, std::strlen(text), out)) return out;
    // When the conversion fails, each byte becomes one character. The cast keeps byte 0xB0 at
    // U+00B0; a signed char would be widened to U+FFB0.
    for (const char* p = text; *p; ++p) out.push_back(static_cast<unsigned char>(*p));
    return out;
}

// A character without a glyph adds nothing, matching DrawText, which skips it without moving on.
int TextWidth(Font* font, const std::u16string& s) {
    int w = 0;
    for (char16_t c : s)
        if (const GlyphBitmap* g = CachedGlyph(font, c)) w += g->advance;
    return w;
}

// The text cut into lines at its breaks and, where a line is wider than the box, before the last
// blank that keeps it inside (a word wider than the box stands alone).
std::vector<std::u16string> WrapLines(Font* font, const std::u16string& text, int width) {
    std::vector<std::u16string> lines;
    size_t start = 0;
    // The <= lets an empty text, or one ending in a line break, still give a final empty line, so
    // the result is never empty.
    while (start <= text.size()) {
        size_t end = text.find(u'\n', start);
        if (end == std::u16string::npos) end = text.size();
        std::u16string rest = text.substr(start, end - start);
        while (TextWidth(font, rest) > width) {
            // The cut ends up just past a blank, and that blank is dropped. If "one two three" is
            // too wide but "one two" fits, cut goes from 13 to 8, "one two" is stored and "three"
            // remains.
            size_t cut = rest.size();
            while (cut > 0 && (rest[cut - 1] != u' ' || TextWidth(font, rest.substr(0, cut - 1)) > width)) --cut;
            // No blank leaves a part that fits; without this exit rest would stay the same and the
            // loop would not end.
            if (cut == 0) break;
            lines.push_back(rest.substr(0, cut - 1));
            rest.erase(0, cut);
        }
        lines.push_back(rest);
        start = end + 1;
    }
    return lines;
}

void DrawText(SDL_Surface* s, Font* font, const std::u16string& line, int x, int baseline) {
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    const Uint32 ink = SDL_MapRGB(s->format, kInk >> 16, (kInk >> 8) & 0xFF, kInk & 0xFF);
    for (char16_t c : line) {
        const GlyphBitmap* g = CachedGlyph(font, c);
        if (!g) continue;
        for (int row = 0; row < g->height; ++row)
            for (int col = 0; col < g->width; ++col) {
                // The glyph's top counts upwards from the baseline: with baseline 32 and top 11,
                // the first row lands at y 21.
                const int px = x + g->left + col, py = baseline - g->top + row;
                // Pixels outside the surface are skipped, since the copy below writes straight to
                // its memory.
                if (!g->ink[static_cast<size_t>(row * g->width + col)] || px < 0 || py < 0 || px >= s->w || py >= s->h)
                    continue;
                auto* at = static_cast<uint8_t*>(s->pixels) + py * s->pitch + px * s->format->BytesPerPixel;
                std::memcpy(at, &ink, s->format->BytesPerPixel);
            }
        x += g->advance;
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
}

void Fill(SDL_Surface* s, const SDL_Rect& r, Uint32 rgb) {
    SDL_FillRect(s, &r, SDL_MapRGB(s->format, rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF));
}

// The row of buttons is centred above the bottom margin. Two buttons take 2 * 90 + 16 = 196
// pixels, so they start at x 142 and 248; a single one starts at 195.
SDL_Rect ButtonRect(int i, int count, int height) {
    const int row = count * kButtonWidth + (count - 1) * kButtonGap;
    return {(kWidth - row) / 2 + i * (kButtonWidth + kButtonGap), height - kMargin - kButtonHeight, kButtonWidth,
            kButtonHeight};
}

// The box on a window system already up.
bool ShowInWindow(const char* caption, const char* text, const BoxButton* buttons, int count, int* answer) {
    // A driver without a screen (dummy, offscreen) would open a window nobody sees, and wait for ever.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0) return false;
    Font* font = CreateFont("Gulim", kFontHeight, false);
    if (!font) return false;
    const std::vector<std::u16string> lines = WrapLines(font, Wide(text ? text : ""), kWidth - 2 * kMargin);
    const int lineHeight = FontLineHeight(font);
    // Three margins: above the text, between text and buttons, and below the buttons. One line of
    // height 18 gives 40 + 18 + 20 + 28 = 106.
    const int height = 2 * kMargin + static_cast<int>(lines.size()) * lineHeight + kMargin + kButtonHeight;
    SDL_Window* window = SDL_CreateWindow(caption ? caption : "", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          kWidth, height, SDL_WINDOW_SHOWN);
    // A failed window also gives a null surface, so one test covers both failures.
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface) {
        if (window) SDL_DestroyWindow(window);
        DeleteFont(font);
        return false;
    }
    Fill(surface, {0, 0, kWidth, height}, kEdge);
    // Inset by 2 pixels on each side, which leaves the edge colour as a frame.
    Fill(surface, {2, 2, kWidth - 4, height - 4}, kFace);
    for (size_t i = 0; i < lines.size(); ++i)
        DrawText(surface, font, lines[i], kMargin, kMargin + static_cast<int>(i) * lineHeight + FontAscent(font));
    for (int i = 0; i < count; ++i) {
        const SDL_Rect r = ButtonRect(i, count, height);
        Fill(surface, r, kEdge);
        Fill(surface, {r.x + 1, r.y + 1, r.w - 2, r.h - 2}, kButtonFace);
        const std::u16string label = Wide(buttons[i].label);
        DrawText(surface, font, label, r.x + (r.w - TextWidth(font, label)) / 2,
                 r.y + (r.h - lineHeight) / 2 + FontAscent(font));
    }
    // Nothing painted so far is on screen until this call.
    SDL_UpdateWindowSurface(window);
    SDL_RaiseWindow(window);
    SDL_SetWindowInputFocus(window);
    const Uint32 id = SDL_GetWindowID(window);
    // The index of the chosen button, not its id; -1 while waiting.
    int chosen = -1;
    while (chosen < 0) {
        SDL_Event e;
        if (!SDL_WaitEventTimeout(&e, 200)) {
            // After 200 ms without an event the finished surface is presented again; nothing is
            // redrawn.
            SDL_UpdateWindowSurface(window);
            continue;
        }
        // The last button stands for refusal; with a single button this is the same as button 0.
        if (e.type == SDL_QUIT) chosen = count - 1;
        if (e.type == SDL_WINDOWEVENT && e.window.windowID == id) {
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) chosen = count - 1;
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) SDL_UpdateWindowSurface(window);
        }
        if (e.type == SDL_KEYDOWN && e.key.windowID == id) {
            const SDL_Keycode k = e.key.keysym.sym;
            if (k == SDLK_RETURN || k == SDLK_KP_ENTER || k == SDLK_SPACE) chosen = 0;
            if (k == SDLK_ESCAPE) chosen = count - 1;
        }
        // The release decides, wherever the press was made. The rectangles come from ButtonRect
        // with the same arguments as the painting, so the clickable area is the one drawn.
        if (e.type == SDL_MOUSEBUTTONUP && e.button.windowID == id && e.button.button == SDL_BUTTON_LEFT) {
            const SDL_Point p = {e.button.x, e.button.y};
            for (int i = 0; i < count; ++i) {
                const SDL_Rect r = ButtonRect(i, count, height);
                if (SDL_PointInRect(&p, &r)) chosen = i;
            }
        }
    }
    SDL_DestroyWindow(window);
    DeleteFont(font);
    *answer = buttons[chosen].id;
    return true;
}

}  // namespace

bool ShowMessageInOwnWindow(const char* caption, const char* text, const BoxButton* buttons, int count, int* answer) {
    // At least one button is required: with none, count - 1 would be -1 and the wait would go on
    // after a close.
    if (count < 1 || !buttons || !answer) return false;
    // A window system started for the box alone ends with it, so the next start finds it down.
    const bool started = SDL_WasInit(SDL_INIT_VIDEO) == 0;
    if (started && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const bool shown = ShowInWindow(caption, text, buttons, count, answer);
    // Runs after ShowInWindow has destroyed its window, and only if this call started video, so a
    // running client keeps its own.
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shown;
}

}  // namespace platform
