// The popup box: opening with its height, closing with or without a result, its keys, update and drawing.
#include "ui/login/ui_popup.h"

#include <cstddef>
#include <cstring>

#include "core/draw_2d.h"
#include "core/language_helper.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/text_table.h"
#include "data/upcalls.h"
#include "platform/clock.h"
#include "platform/gl_api.h"
#include "ui/classic/ime_control.h"
#include "ui/classic/text_input_box.h"
#include "ui/classic/ui_text_helpers.h"
#include "ui/classic/ui_render_text.h"
#include "ui/login/ui_manager.h"
#include "ui/login/upcalls.h"

// Runs one modal-style box that is opened by SetPopup, then driven by Update, PressKey and Render
// until an answer closes it. The open time doubles as the open flag, and the flag bits choose the
// button layout, the time limit and the input line for all three. Buttons, keys and the deadline
// end in Answer, which hands a result code to the callback and hides the box unless the callback
// returns 0. ClosePopup also reports a result, but closes whatever the callback returns. The text
// input box is shared with other code, so Hide empties it and gives it back.
CUIPopup* g_pUIPopup = nullptr;

namespace {

constexpr int kVkReturn = 13, kVkEscape = 27;
// The callback's result when the time limit runs out, distinct from every button, Enter and Escape
// result.
constexpr int kTimeUp = 32;
constexpr int TEXTURE_INPUT_LINE = 31065;
constexpr int TEXTURE_GAUGE_BACK = 31251;
constexpr int TEXTURE_GAUGE = 31252;
// What the chat input line takes once the popup's input line is gone.
constexpr int kChatLineLimit = 10;

platform::TextSize TextSize(const char* text) {
    platform::TextSize size{0, 0};
    // Without a language helper the size stays 0 by 0, so a line adds only its 2 pixels of spacing
    // to the height and is drawn starting at the centre.
    if (CLanguageHelper* helper = GetLanguageHelper())
        helper->GetTextExtent(CUIRenderText::GetInstance()->GetFontDC(), text, 0, &size);
    return size;
}

int LineHeight(const char* text) { return TextSize(text).cy; }

}  // namespace

CUIPopup::CUIPopup() {
    // Buttons 0 and 1 serve the one and two button layouts, 2 and 3 the other pair. The captions
    // are looked up only here, so the text table has to be filled before the popup is constructed.
    const int captions[4] = {228, 229, 1037, 1038};
    for (int i = 0; i < 4; ++i) {
        m_Buttons[i].SetCaptionAndParam(i, g_TextTable.GetText(captions[i]));
        m_Buttons[i].SetParentId(0);
        m_Buttons[i].SetSize(50, 18);
    }
    Reset();
}

void CUIPopup::Reset() {
    m_dwOpenTime = 0;
    m_iLineCount = 0;
    m_iFlags = 0;
    m_pCallback = nullptr;
    m_pUpdateHook = m_pRenderHook = nullptr;
    std::memset(m_szLines, 0, sizeof(m_szLines));
    std::memset(m_szInputText, 0, sizeof(m_szInputText));
}

uint32_t CUIPopup::SetPopup(const char* lines, int count, int stride, int flags, ResultCallback callback,
                            int placement) {
    if (count > MAX_LINES) return 0;
    if (IsOpen()) {
        AddSystemLogLine("SetPopup", 3);
        return 0;
    }
    // This also drops the hooks, so SetHooks has to follow SetPopup. The time limit and the input
    // line's settings survive and may be set beforehand.
    Reset();
    m_iPlacement = placement;
    m_iHeight = 0;
    for (int i = 0; i < count && lines; ++i) {
        const char* text = lines + static_cast<ptrdiff_t>(i) * stride;
        // An empty text adds no height but keeps its index, so Render still leaves a 15 unit row
        // for it.
        if (!text[0]) continue;
        // Reset has zeroed the buffers, so copying at most 255 bytes leaves the terminator in
        // place.
        std::strncpy(m_szLines[i], text, LINE_SIZE - 1);
        m_iHeight += LineHeight(m_szLines[i]) + 2;
    }
    m_iLineCount = count < 0 ? 0 : count;
    m_iFlags = flags;
    m_pCallback = callback;
    m_iWidth = 213;
    // Two lines measuring 12 each, with one button, give 2 * 14 + 43 + 20 = 91.
    m_iHeight += 43;
    // One button row whichever layout, then the gauge and the input line.
    if (flags & (POPUP_ONE_BUTTON | POPUP_TWO_BUTTONS | POPUP_OTHER_TWO_BUTTONS)) m_iHeight += 20;
    if (flags & POPUP_TIME_LIMIT) m_iHeight += 17;
    if (flags & POPUP_INPUT_LINE) m_iHeight += 17;
    m_dwStartTick = m_dwOpenTime = platform::GetTickCount();
    // The deadline is fixed at opening: opened at tick 10000 with the default limit of 5000, it is
    // 15000.
    m_dwDeadline = m_dwStartTick + m_dwTimeLimit;
    return m_dwOpenTime;
}

int CUIPopup::CloseResult() const {
    if (m_iFlags & POPUP_ONE_BUTTON) return 2;
    if (m_iFlags & POPUP_TWO_BUTTONS) return 4;
    if (m_iFlags & POPUP_OTHER_TWO_BUTTONS) return 16;
    return 1;
}

void CUIPopup::ClosePopup() {
    if (!IsOpen()) return;
    if (m_pCallback) {
        ResultCallback callback = m_pCallback;
        // Cleared before the call, so a callback that calls ClosePopup again is not run twice. The
        // popup still counts as open during the call, so a SetPopup from inside it is refused.
        m_pCallback = nullptr;
        callback(CloseResult());
    }
    m_pUpdateHook = m_pRenderHook = nullptr;
    Hide();
}

void CUIPopup::Hide() {
    if (IsOpen() && (m_iFlags & POPUP_INPUT_LINE)) {
        // Answer and ClosePopup run the callback before Hide, so it can still read the typed text
        // that is emptied here.
        if (g_pUITextInputBox) g_pUITextInputBox->SetText(nullptr);
        SaveIMEConversion();
        if (g_pUITextInputBox) g_pUITextInputBox->SetState(UI_STATE_HIDDEN);
        ResetFirstChatInputLine(kChatLineLimit);
    }
    m_dwOpenTime = 0;
}

void CUIPopup::SetHooks(Hook update, Hook render) {
    m_pUpdateHook = update;
    m_pRenderHook = render;
}

void CUIPopup::SetInputLine(int width, int textLimit, int options) {
    m_iInputWidth = width;
    m_iInputTextLimit = textLimit;
    m_iInputOptions = options;
}

bool CUIPopup::IsTimeUp() const {
    return (m_iFlags & POPUP_TIME_LIMIT) && platform::GetTickCount() >= m_dwDeadline;
}

bool CUIPopup::Answer(int result) {
    if (m_pCallback) {
        // A return of 0 keeps both the popup and its callback, for instance to let the player
        // correct the input.
        if (m_pCallback(result) == 0) return true;
        m_pCallback = nullptr;
    }
    Hide();
    return true;
}

bool CUIPopup::PressKey(int virtualKey) {
    if (!IsOpen()) return false;
    // Escape adds 64 to the closing result: 66 for one button, 68 for two, 80 for the other pair
    // and 65 without buttons.
    if (virtualKey == kVkEscape) return Answer(64 + CloseResult());
    if (virtualKey == kVkReturn && (m_iFlags & POPUP_INPUT_LINE)) {
        // Enter stands for the first button of the layout: 2 for button 0, 8 for button 2, or 1
        // when there are no buttons.
        if (m_iFlags & (POPUP_ONE_BUTTON | POPUP_TWO_BUTTONS)) return Answer(2);
        return Answer(m_iFlags & POPUP_OTHER_TWO_BUTTONS ? 8 : 1);
    }
    return false;
}

void CUIPopup::Update() {
    if (!IsOpen()) return;
    // The centred box, whatever the placement, and without the drawing's lowest top.
    if (IsMouseInBox(320 - m_iWidth / 2, 130 - m_iHeight / 2, m_iWidth, m_iHeight, 1)) g_bMouseOverInterface = true;
    // An update hook replaces the deadline and button handling below, so it has to end the popup
    // itself; PressKey keeps working beside it.
    if (m_pUpdateHook) {
        m_pUpdateHook();
        return;
    }
    const bool timeUp = IsTimeUp();
    int result = 0;
    // The deadline goes before the buttons, which are no longer read once it has passed. If the
    // callback answers 0 to it, the same result comes again on the next tick.
    if (timeUp) {
        result = kTimeUp;
    } else if (m_iFlags & POPUP_ONE_BUTTON) {
        if (m_Buttons[0].UpdateMouse() == 1) result = 2;
    } else if (m_iFlags & POPUP_TWO_BUTTONS) {
        if (m_Buttons[0].UpdateMouse() == 1)
            result = 2;
        else if (m_Buttons[1].UpdateMouse() == 1)
            result = 4;
    } else if (m_iFlags & POPUP_OTHER_TWO_BUTTONS) {
        if (m_Buttons[2].UpdateMouse() == 1)
            result = 8;
        else if (m_Buttons[3].UpdateMouse() == 1)
            result = 16;
    }
    if (result) Answer(result);
}

void CUIPopup::Render() {
    if (!IsOpen()) return;
    if (m_pRenderHook) {
        m_pRenderHook();
        return;
    }
    int left = 0, top = 0;
    CUIManager::RenderFrameBox(m_iHeight, m_iPlacement == 0 ? -1 : 10, &left, &top);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontNormal);
    EnableAlphaBlend(true);
    text->SetBgColor(0);
    text->SetTextColorRGBA(255, 255, 255, 255);
    int y = top + 20;
    for (int i = 0; i < m_iLineCount && i < MAX_LINES; ++i, y += 15) {
        // The text is measured in screen pixels but placed in the 640 wide interface space: 200
        // pixels at a rate of 2 become 100 units, starting at x 270.
        const int w = static_cast<int>(static_cast<float>(TextSize(m_szLines[i]).cx) / g_fScreenRateX);
        text->RenderText(320 - w / 2, y, m_szLines[i], 0, 0, 1);
    }
    if (m_iFlags & POPUP_INPUT_LINE) {
        const int x = 320 - m_iInputWidth / 2;
        RenderBitmap(TEXTURE_INPUT_LINE, static_cast<float>(x), static_cast<float>(y),
                     static_cast<float>(m_iInputWidth), 18, 0, 0, 0.8828125f, 0.5625f);
        // The steps of 7 and 10 make up the 17 that SetPopup added for this row; the gauge below
        // does the same. Change them together.
        y += 7;
        if (CUITextInputBox* box = g_pUITextInputBox) {
            // The shared box is set up again on each draw, so new SetInputLine values show in the
            // next frame.
            box->SetState(0);
            box->SetOption(m_iInputOptions);
            box->SetBackColor(0, 0, 0, 0);
            box->SetTextLimit(m_iInputTextLimit);
            box->SetSize(m_iInputWidth, 14);
            box->SetPosition(x + 5, y - 2);
            box->GiveFocus(0);
            box->Render();
        }
        RenderChatInputLine(x + 5, y - 2, 0);
        y += 10;
    }
    if (m_iFlags & POPUP_TIME_LIMIT) {
        y += 7;
        const float share =
            static_cast<float>(platform::GetTickCount() - m_dwStartTick) / static_cast<float>(m_dwTimeLimit ? m_dwTimeLimit : 1);
        const float fy = static_cast<float>(y);
        RenderBitmap(TEXTURE_GAUGE_BACK, 245, fy, 150, 12, 0, 0, 0.78125f, 1.0f);
        EnableAdditiveBlend();
        // The texture width grows with the bar, so the image is uncovered rather than stretched:
        // after 1250 of 5000 ms the bar is 37.5 wide and shows 37.5 / 256 of the texture.
        RenderBitmap(TEXTURE_GAUGE, 241, fy, 150 * share, 12, 0, 0, 150 * share / 256.0f, 1.0f);
        DisableAlphaBlend();
        y += 10;
    }
    y += 9;
    // Buttons get their position only while drawing. At 50 wide, a single one at 295 is centred on
    // 320, and a pair at 260 and 330 leaves a gap of 20 around it.
    auto place = [&](int button, int x) {
        m_Buttons[button].SetPosition(x, y);
        m_Buttons[button].Render();
    };
    if (m_iFlags & POPUP_ONE_BUTTON) {
        place(0, 295);
    } else if (m_iFlags & POPUP_TWO_BUTTONS) {
        place(0, 260);
        place(1, 330);
    } else if (m_iFlags & POPUP_OTHER_TWO_BUTTONS) {
        place(2, 260);
        place(3, 330);
    }
}
