// The event countdown and the two-side event result panel with its close button.
#include "hero/event_result_panel.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "core/draw_2d.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/event_records.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "receive/hero_handlers.h"
#include "platform/gl_api.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/new_ui_system.h"

namespace {

// Draws two independent things for an event: the remaining time from g_iEventTimerSeconds and the
// result box from g_EventResult. RenderEventResultPanel calls both, and each returns at once when
// its data holds nothing to show, so one, both or neither may appear. The code only reads this
// state; it neither counts the timer down nor acts on a click on the button. Both parts write
// through the one shared CUIRenderText, so each puts the normal font back when it is done.
constexpr int TEXTURE_BOX_EDGE = 31045;
constexpr int TEXTURE_BOX_MIDDLE = 31044;
constexpr int TEXTURE_OK = 31034;
constexpr int TEXTURE_OK_HOVER = 31035;

constexpr uint8_t kRed[3] = {255, 10, 10};
constexpr uint8_t kYellow[3] = {255, 255, 10};

void SetTextColour(const uint8_t colour[3]) {
    CUIRenderText::GetInstance()->SetTextColorRGBA(colour[0], colour[1], colour[2], 255);
}

// The text table's entry with its numbers; the data's own specifiers never read more than given.
std::string TextWith(int number, const int64_t* values, int count) {
    return FormatTextNumbers(g_TextTable.GetText(number), values, count);
}

void RenderCountdown() {
    const int t = g_iEventTimerSeconds;
    // Whole minutes are compared, so the countdown appears from 659 seconds down: 660 / 60 is 11
    // and stays hidden, 659 / 60 is 10 and shows.
    if (t == 0 || t / 60 > 10) return;
    const int64_t m = t / 60, s = t % 60;
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontLarge);
    SetTextColour(kRed);
    text->SetBgColor(0);
    std::string line;
    // Kind 3 is yellow throughout and passes one number, s. Other kinds pass minutes and seconds
    // and turn from red to yellow in the last minute.
    if (g_iEventTimerKind == 3) {
        SetTextColour(kYellow);
        line = TextWith(1392, &s, 1);
    } else {
        if (t < 60) SetTextColour(kYellow);
        const int64_t values[2] = {m, s};
        // Seconds below ten use their own text entry: 125 gives 2 and 5 with entry 1390, 130 gives
        // 2 and 10 with entry 1391.
        line = TextWith(s < 10 ? 1390 : 1391, values, 2);
    }
    const int x = GetFreeScreenWidth() / 2, y = 350;
    // The line is drawn twice, first in colour and then in white one unit right and down, so the
    // colour remains as an edge at the upper left.
    text->RenderText(x, y, line.c_str(), 0, 0, 8);
    text->SetTextColorRGBA(255, 255, 255, 255);
    text->RenderText(x + 1, y + 1, line.c_str(), 0, 0, 8);
    text->SetFont(g_hFontNormal);
    text->SetTextColorRGBA(255, 255, 255, 255);
}

// A side's name: its field holds up to 10 characters and need not end in a terminator.
std::string SideName(const char (&name)[10]) { return std::string(name, strnlen(name, sizeof(name))); }

void RenderResult() {
    const EventResultRecord& result = g_EventResult;
    // An empty first name means that there is no result to show.
    if (result.firstName[0] == '\0') return;
    constexpr int x0 = (640 - 300) / 2, y0 = 120;
    // The box is stacked from an upper edge of 5, five middle strips of 40 and a lower edge of 5.
    // That makes 210 units, from y 120 to 330, so a change in the number of strips must also move
    // the lower edge at y0 + 205.
    RenderBitmap(TEXTURE_BOX_EDGE, x0, y0, 300, 5, 0, 0, 300.0f / 512.0f, 0.625f);
    for (int k = 0; k < 5; ++k)
        RenderBitmap(TEXTURE_BOX_MIDDLE, x0, y0 + 5 + 40 * k, 300, 40, 0, 0, 426.0f / 512.0f, 0.625f);
    RenderBitmap(TEXTURE_BOX_EDGE, x0, y0 + 205, 300, 5, 0, 0, 300.0f / 512.0f, 0.625f);

    EnableAdditiveBlend();
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontLarge);
    const auto draw = [&](int x, int y, const std::string& line) { text->RenderText(x, y, line.c_str(), 0, 0, 1); };

    text->SetTextColorRGBA(200, 240, 255, 255);
    draw(x0 + 150 - 50, y0 + 20, TextWith(1393, nullptr, 0));
    SetTextColour(kYellow);
    draw(x0 + 150 - 13, y0 + 50, TextWith(1394, nullptr, 0));

    // A name shorter than the field is pushed right by 5 per missing character.
    text->SetTextColorRGBA(255, 255, 255, 255);
    const std::string first = SideName(result.firstName), second = SideName(result.secondName);
    // SideName returns at most 10 characters, so the shift is never negative. With x0 at 170, a
    // first name of 6 characters moves by 20 and starts at x 200.
    draw(x0 + 10 + (10 - static_cast<int>(first.size())) * 5, y0 + 50, first);
    draw(x0 + 300 - 120 + (10 - static_cast<int>(second.size())) * 5, y0 + 50, second);
    const int64_t firstScore = result.firstScore, secondScore = result.secondScore;
    draw(x0 + 45, y0 + 75, FormatTextNumber("(%d)", firstScore));
    draw(x0 + 300 - 85, y0 + 75, FormatTextNumber("(%d)", secondScore));

    // The left label is yellow and the right one red, whichever side won.
    const int verdictY = y0 + 115;
    if (firstScore == secondScore) {
        SetTextColour(kYellow);
        draw(x0 + 150 - 35, verdictY, TextWith(1395, nullptr, 0));
    } else {
        // The same two entries swap sides: 1396 goes to the higher score and 1397 to the lower. At
        // 3 to 5 the left side gets 1397 and the right side 1396.
        const bool firstWon = firstScore > secondScore;
        SetTextColour(kYellow);
        draw(x0 + 47, verdictY, TextWith(firstWon ? 1396 : 1397, nullptr, 0));
        SetTextColour(kRed);
        draw(x0 + 300 - 82, verdictY, TextWith(firstWon ? 1397 : 1396, nullptr, 0));
    }
    text->SetFont(g_hFontNormal);

    // The button starts at (285, 280), inside the box. The upper bounds are exclusive, so the
    // hover area covers x 285 to 354 and y 280 to 299.
    constexpr int bx = (640 - 70) / 2, by = (480 - 20) / 2 + 50;
    const bool hover = g_iMouseX >= bx && g_iMouseX < bx + 70 && g_iMouseY >= by && g_iMouseY < by + 20;
    // The picture fills only 70 by 20 of a 128 by 32 texture, hence the fractions. Both textures
    // share this layout, so hovering changes only the texture number.
    RenderBitmap(hover ? TEXTURE_OK_HOVER : TEXTURE_OK, bx, by, 70, 20, 0, 0, 70.0f / 128.0f, 20.0f / 32.0f);
    // White colour and blending off keep the state set for this panel from reaching whatever is
    // drawn next.
    gl.Color3f(1.0f, 1.0f, 1.0f);
    DisableAlphaBlend();
}

}  // namespace

void RenderEventResultPanel() {
    RenderCountdown();
    RenderResult();
}
