// Speech balloon metrics and colours, and the input method helpers of the chat line.
#include "hero/requests/balloon_metrics.h"

#include <cstdint>
#include <cstring>

#include "core/language_helper.h"
#include "core/screen_size.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "hero/chat/speech_balloons.h"
#include "platform/ime.h"
#include "ui/classic/ime_control.h"
#include "ui/windows/upcalls.h"
#include "ui/classic/ui_render_text.h"

// Sizes speech balloons, sets their text colour and handles the input method's window and modes.
// Text is measured in the font currently selected in the shared renderer, so the sizing selects
// bold for staff names and shop titles and puts the normal font back after each.
// QueryImeConversion and RestoreImeConversion work as a pair through two saved mode globals, and
// both do nothing while the variable below is 1.
int g_bUseTextInputBoxes = 1;

namespace {

constexpr int BUFF_STAFF_MARK = 28;

struct Measured {
    int width = 0, height = 0, ok = 0;
};

// Without a helper, or when measuring fails, everything stays 0. ok is a number so that the caller
// can add the results up as a count of rows. text must not be null.
Measured Measure(const char* text) {
    Measured m;
    platform::TextSize size{0, 0};
    const CLanguageHelper* helper = GetLanguageHelper();
    if (helper && helper->GetTextExtent(CUIRenderText::GetInstance()->GetFontDC(), text,
                                        static_cast<int>(std::strlen(text)), &size)) {
        m.ok = 1;
        m.width = size.cx;
        m.height = size.cy;
    }
    return m;
}

int Largest(std::initializer_list<int> widths) {
    int largest = 0;
    for (int w : widths)
        if (w > largest) largest = w;
    return largest;
}

}  // namespace

bool IsBalloonStaff(const CHARACTER* owner) {
    return owner && (owner->Object.Buffs.IsBuffed(BUFF_STAFF_MARK) || owner->ControlFlags == 32 || owner->ControlFlags == 8);
}

void MeasureSpeechBalloon(SpeechBalloon* balloon) {
    if (!balloon) return;
    CUIRenderText* text = CUIRenderText::GetInstance();
    Measured name;
    if (IsBalloonStaff(balloon->owner)) {
        text->SetFont(g_hFontBold);
        name = Measure(balloon->name);
        text->SetFont(g_hFontNormal);
    } else {
        name = Measure(balloon->name);
    }
    const Measured line1 = Measure(balloon->lines[0]);
    const Measured line2 = Measure(balloon->lines[1]);
    const Measured label1 = Measure(balloon->labels[0]);
    const Measured label2 = Measure(balloon->labels[1]);
    // Added before the comparison, so only the name gets the 3 pixels of margin.
    name.width += 3;
    int width = Largest({name.width, label1.width, label2.width});
    // A living second line brings both lines into the width; otherwise the first counts only while
    // it lives itself.
    if (balloon->lineLife[1] > 0)
        width = Largest({width, line1.width, line2.width});
    else if (balloon->lineLife[0] > 0)
        width = Largest({width, line1.width});
    // Each measured text is one row of the base font size: three of them at size 12 make 36
    // pixels.
    int height = (name.ok + line1.ok + line2.ok + label1.ok + label2.ok) * g_iFontBaseSize;
    if (balloon->shopTitle[0]) {
        text->SetFont(g_hFontBold);
        const Measured title = Measure(balloon->shopTitle);
        if (title.ok) {
            const Measured word = Measure(g_TextTable.GetText(1104));
            if (word.ok) {
                // Title and word share one row, so their widths add up while the taller one sets
                // the height: 80 and 30 pixels wide need 110.
                width = Largest({width, title.width + word.width});
                height += Largest({title.height, word.height});
            }
        }
        text->SetFont(g_hFontNormal);
    }
    // From pixels to interface units, cut to whole numbers: 100 pixels at a rate of 1.25 become
    // 80. A rate of 0 or less keeps the pixels instead of dividing.
    balloon->width = g_fScreenRateX > 0 ? static_cast<int>(static_cast<float>(width) / g_fScreenRateX) : width;
    balloon->height = g_fScreenRateY > 0 ? static_cast<int>(static_cast<float>(height) / g_fScreenRateY) : height;
}

void SetBalloonTextColor(int type) {
    static const uint8_t kColours[6][3] = {{150, 255, 240}, {100, 120, 255}, {140, 180, 255},
                                           {200, 220, 255}, {255, 150, 60},  {255, 80, 30}};
    const int t = type & 0xFF;
    CUIRenderText* text = CUIRenderText::GetInstance();
    if (t < 6)
        text->SetTextColorRGBA(kColours[t][0], kColours[t][1], kColours[t][2], 255);
    else
        text->SetTextColorRGBA(255, 0, 0, 255);
}

void SetImeCompositionWindow(float x, float y) {
    const float w = static_cast<float>(g_iWindowWidth), h = static_cast<float>(g_iWindowHeight);
    // Scales from the 640 x 480 interface: x 320 in a window 1280 wide becomes 640.
    platform::SetImeCompositionWindow(static_cast<int>(w * (x / 640.0f)), static_cast<int>(h * (y / 480.0f)));
}

bool QueryImeConversion(bool setToZero, int saveMask) {
    if (g_bUseTextInputBoxes == 1) return false;
    uint32_t conversion = 0, sentence = 0;
    platform::GetImeConversionStatus(&conversion, &sentence);
    // Saved before the switch-off below, which would otherwise leave only zeros to save. The
    // answer also tells of the modes as they were read.
    if (saveMask & 1) g_dwSavedIMEConversion = conversion;
    if (saveMask & 2) g_dwSavedIMESentence = sentence;
    if (setToZero) platform::SetImeConversionStatus(0, 0);
    return conversion != 0 || sentence != 0;
}

// Sets both modes at once, so if the last query saved only one of them, the other comes from an
// earlier save.
void RestoreImeConversion(bool toZero) {
    if (g_bUseTextInputBoxes == 1) return;
    if (toZero)
        platform::SetImeConversionStatus(0, 0);
    else
        platform::SetImeConversionStatus(g_dwSavedIMEConversion, g_dwSavedIMESentence);
}
