// The one option window of the game scene: its frame, check boxes, bars, resolution list and save.
#include "ui/windows/hud/option_window.h"

#include <cstdio>

#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "core/draw_2d.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/text_table.h"
#include "platform/gl_api.h"
#include "platform/window.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/upcalls.h"
#include "ui/windows/upcalls.h"

#include "assets/option_save.h"
#include "characters/upcalls.h"
#include "assets/upcalls.h"
#include "data/hero_attributes.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/hud/main_frame_window.h"
#include "ui/windows/hud/skill_list_window.h"

namespace {
// Draws the option window and turns mouse and key input into changes of the client options it
// stores. UpdateMouseEvent offers each event to the three buttons first and then to the check
// boxes and bars, while Render paints frame, contents, controls and, when open, the resolution
// list, which handles its own clicks during drawing. Close and Create both shut that list, so an
// opening starts without it. The save button calls SaveOption, and ReadOptionSettings gathers what
// that message carries from this window, the skill list, the main frame and the chat log.
constexpr int kWindowId = 35;
constexpr int TEX_CLOSE = 31325, TEX_BACK = 31322, TEX_BOTTOM = 31354, TEX_TOP = 31601, TEX_LEFT = 31602,
              TEX_RIGHT = 31603, TEX_LINE = 31604, TEX_POINT = 31605, TEX_CHECK = 31606, TEX_EFFECT = 31607,
              TEX_EFFECT_ON = 31608, TEX_VOLUME = 31609, TEX_VOLUME_ON = 31610;
// None of these ids stands in kPictures, so this window draws them without loading or unloading
// them itself. TEX_TABLE_FIRST begins a run of eight: four corners, then the top, bottom, left and
// right edges.
constexpr int TEX_BUTTON = 31689, TEX_LIST_BUTTON = 31433, TEX_TABLE_FIRST = 31340;
const WindowImage kPictures[] = {{TEX_CLOSE, "Interface\\newui_button_close.tga"},
                               {TEX_BACK, "Interface\\newui_msgbox_back.jpg"},
                               {TEX_BOTTOM, "Interface\\newui_item_back03.tga"},
                               {TEX_TOP, "Interface\\newui_option_top.tga"},
                               {TEX_LEFT, "Interface\\newui_option_back06(L).tga"},
                               {TEX_RIGHT, "Interface\\newui_option_back06(R).tga"},
                               {TEX_LINE, "Interface\\newui_option_line.jpg"},
                               {TEX_POINT, "Interface\\newui_option_point.tga"},
                               {TEX_CHECK, "Interface\\newui_option_check.tga"},
                               {TEX_EFFECT, "Interface\\newui_option_effect03.tga"},
                               {TEX_EFFECT_ON, "Interface\\newui_option_effect04.tga"},
                               {TEX_VOLUME, "Interface\\newui_option_volume01.tga"},
                               {TEX_VOLUME_ON, "Interface\\newui_option_volume02.tga"}};
// The list draws one row of 14 pixels for each: 19 rows take 266 pixels and start 5 below the top,
// which just fits the table of 272. More rows need a taller table.
constexpr int kResolutions = 19;
// Both are the highest level, not a count: the volume has 11 settings with 0 as silence on the
// bar, the render level has five, 0 to 4.
constexpr int kMaxVolume = 10, kMaxRenderLevel = 4;

void LeftText(int x, int y, const char* text) { CUIRenderText::GetInstance()->RenderText(x, y, text, 0, 0, 1); }
}  // namespace

bool CNewUIOptionWindow::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    // The base goes first: when it refuses, no picture has been loaded, and CreateButtons needs
    // the position it is given here.
    if (!CNewUIEmptyWindow::Create(manager, x, y)) return false;
    m_Images.Load(kPictures);
    CreateButtons();
    m_bResolutionListOpen = false;
    Show(false);
    return true;
}

void CNewUIOptionWindow::Release() {
    m_Images.Unload();
    CNewUIEmptyWindow::Release();
}

void CNewUIOptionWindow::CreateButtons() {
    const int x = GetX(), y = GetY();
    struct Spec {
        VORN3B::CNewUIButton* button;
        int picture, dx, dy, w, h;
        const char* caption;
    } const specs[] = {{&m_CloseButton, TEX_BUTTON, 28, 230, 52, 26, "Close"},
                       {&m_SaveButton, TEX_BUTTON, 110, 230, 52, 26, "Save"},
                       {&m_ListButton, TEX_LIST_BUTTON, 140, 209, 15, 13, ""}};
    // The rectangles are screen positions worked out from the window's corner at this moment, so
    // the window must already have its place.
    for (const Spec& b : specs) {
        b.button->SetImageStates(true, b.picture, true, false, true);
        b.button->SetButtonRect(x + b.dx, y + b.dy, b.w, b.h, 0, 0, 0);
        b.button->ChangeText(b.caption);
        // The window outlives the fonts of a session: its captions take the normal font of this one.
        b.button->SetCaptionFont(g_hFontNormal);
    }
}

void CNewUIOptionWindow::Close() {
    CNewUISystem::GetInstance()->Hide(kWindowId);
    // Without this the next opening would show the list again and the window would claim the wider
    // mouse area.
    m_bResolutionListOpen = false;
}

void CNewUIOptionWindow::UpdateControls() {
    const int x = GetX(), y = GetY();
    // The boxes react to the press alone; testing for a held button would flip them again in every
    // tick.
    if (IsKeyPressed(platform::VK_LBUTTON)) {
        if (IsMouseInRect(x + 150, y + 43, 15, 15)) m_bAutoAttack = !m_bAutoAttack;
        if (IsMouseInRect(x + 150, y + 65, 15, 15)) m_bWhisperSound = !m_bWhisperSound;
        if (IsMouseInRect(x + 150, y + 127, 15, 15)) m_bSlideHelp = !m_bSlideHelp;
    }
    // The area begins 8 pixels left of the drawn bar at x + 33. That strip is where a click can
    // choose level 0, since the bar itself starts at 1.
    if (IsMouseInRect(x + 25, y + 104, 132, 16)) {
        int level = m_iVolumeLevel;
        if (g_iMouseWheel > 0 && level < kMaxVolume) ++level;
        if (g_iMouseWheel < 0 && level > 0) --level;
        // The wheel movement is used up here, even at either end of the range, so that code
        // reading it later does not act on it too.
        g_iMouseWheel = 0;
        // A held button sets the level from the cursor, so dragging works, and it overrides a
        // wheel step of the same tick. At 62 pixels into the bar, 62 * 10 / 124 + 1 gives 6; at
        // 123 it gives 10.
        if (IsKeyHeld(platform::VK_LBUTTON))
            level = g_iMouseX < x + 33 ? 0 : (g_iMouseX - x - 33) * kMaxVolume / 124 + 1;
        if (level > kMaxVolume) level = kMaxVolume;
        // Holding the button still runs this in every tick, so the sound volume is set just when
        // the level really differs.
        if (level != m_iVolumeLevel) {
            m_iVolumeLevel = level;
            SetSoundVolume(level);
        }
    }
    if (IsMouseInRect(x + 25, y + 168, 141, 29) && IsKeyHeld(platform::VK_LBUTTON)) {
        // Five equal parts of the 141 pixels: 70 pixels in gives 350 / 141 = 2, and 140 gives 4.
        // The clamp below covers a position at the very edge.
        const int level = (g_iMouseX - x - 25) * 5 / 141;
        m_iRenderLevel = level < 0 ? 0 : level > kMaxRenderLevel ? kMaxRenderLevel : level;
    }
}

bool CNewUIOptionWindow::UpdateMouseEvent() {
    if (!IsVisible()) return true;
    // A false answer means the event was taken. Each button returns at once, so a click on it
    // never reaches the check boxes and bars.
    if (m_CloseButton.UpdateMouseEvent()) {
        Close();
        return false;
    }
    if (m_SaveButton.UpdateMouseEvent()) {
        SaveOption();
        return false;
    }
    if (m_ListButton.UpdateMouseEvent()) {
        m_bResolutionListOpen = !m_bResolutionListOpen;
        return false;
    }
    UpdateControls();
    // Clicks on the window's body are kept from the windows below. The area grows by 70 pixels,
    // the width of the list's table, while the list is open.
    return !IsMouseInRect(GetX(), GetY(), m_bResolutionListOpen ? 260 : 190, 249);
}

bool CNewUIOptionWindow::UpdateKeyEvent() {
    // Escape passes on while the window is hidden; otherwise it would be swallowed here and close
    // nothing.
    if (!CNewUISystem::GetInstance()->IsVisible(kWindowId) || !IsKeyPressed(platform::VK_ESCAPE)) return true;
    Close();
    PlaySoundEffect(25);
    return false;
}

void CNewUIOptionWindow::RenderTableFrame(int x, int y, int width, int height) {
    // The dark background is a plain coloured rectangle, drawn without a texture and before the
    // border pieces so that they lie over its rim. EndRenderColor must come before the pictures
    // follow.
    DisableTexture2D();
    RenderColorRect(static_cast<float>(x + 3), static_cast<float>(y + 2), static_cast<float>(width - 7),
                    static_cast<float>(height - 7), 0.4f, 1);
    EndRenderColor();
    const float fx = static_cast<float>(x), fy = static_cast<float>(y), w = static_cast<float>(width),
                h = static_cast<float>(height);
    RenderImage(TEX_TABLE_FIRST, fx, fy, 14, 14);
    RenderImage(TEX_TABLE_FIRST + 1, fx + w - 14, fy, 14, 14);
    RenderImage(TEX_TABLE_FIRST + 2, fx, fy + h - 14, 14, 14);
    RenderImage(TEX_TABLE_FIRST + 3, fx + w - 14, fy + h - 14, 14, 14);
    // The edges start 6 pixels in and so run under the 14 pixel corners' area, which leaves no gap
    // at any width or height used here.
    RenderImage(TEX_TABLE_FIRST + 4, fx + 6, fy, w - 12, 14);
    RenderImage(TEX_TABLE_FIRST + 5, fx + 6, fy + h - 14, w - 12, 14);
    RenderImage(TEX_TABLE_FIRST + 6, fx, fy + 6, 14, h - 14);
    RenderImage(TEX_TABLE_FIRST + 7, fx + w - 14, fy + 6, 14, h - 14);
}

void CNewUIOptionWindow::RenderFrame() {
    const float x = static_cast<float>(GetX()), y = static_cast<float>(GetY());
    RenderImage(TEX_BACK, x, y, 190, 269);
    RenderImage(TEX_TOP, x, y, 190, 64);
    // Sixteen side pieces of 10 pixels fill the height from 64 to 224, exactly where the bottom
    // picture starts. A change of the row count has to move that picture as well.
    for (int row = 0; row < 16; ++row) {
        RenderImage(TEX_LEFT, x, y + 64 + 10 * row, 21, 10);
        RenderImage(TEX_RIGHT, x + 169, y + 64 + 10 * row, 21, 10);
    }
    RenderImage(TEX_BOTTOM, x, y + 224, 190, 45);
    for (int line : {60, 82, 122, 144, 201}) RenderImage(TEX_LINE, x + 18, y + line, 154, 2);
    RenderTableFrame(GetX() + 85, GetY() + 207, 75, 21);
}

void CNewUIOptionWindow::RenderContents() {
    const int x = GetX(), y = GetY();
    for (int dy : {46, 68, 90, 130, 152, 212}) RenderImage(TEX_POINT, x + 20.0f, static_cast<float>(y + dy), 10, 10);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontNormal);
    text->SetTextColorRGBA(255, 255, 255, 255);
    text->SetBgColor(0);
    // Pairs of a text number and its offset from the window's top; each line stands 2 pixels below
    // its bullet point.
    const int lines[][2] = {{386, 48}, {387, 70}, {389, 92}, {919, 132}, {1840, 154}};
    for (const auto& l : lines) LeftText(x + 40, y + l[1], g_TextTable.GetText(l[0]));
    LeftText(x + 40, y + 213, "Resolution");
    char size[32];
    std::snprintf(size, sizeof size, "%ux%u", g_iWindowWidth, g_iWindowHeight);
    LeftText(x + 97, y + 212, size);
}

void CNewUIOptionWindow::RenderControls() {
    const float x = static_cast<float>(GetX()), y = static_cast<float>(GetY());
    m_CloseButton.Render();
    m_SaveButton.Render();
    m_ListButton.Render();
    const bool checks[3] = {m_bAutoAttack, m_bWhisperSound, m_bSlideHelp};
    const int checkY[3] = {43, 65, 127};
    // The picture holds both states one above the other: the checked box at offset 0, the empty
    // one 15 pixels lower.
    for (int i = 0; i < 3; ++i) RenderImageAt(TEX_CHECK, x + 150, y + checkY[i], 15, 15, 0, checks[i] ? 0 : 15);
    RenderImage(TEX_VOLUME, x + 33, y + 104, 124, 16);
    // Each level adds 12.4 pixels, so level 5 shows 62 and level 10 the full 124. Level 0 draws no
    // lit part.
    if (m_iVolumeLevel > 0) RenderImage(TEX_VOLUME_ON, x + 33, y + 104, m_iVolumeLevel * 12.4f, 16);
    RenderImage(TEX_EFFECT, x + 25, y + 168, 141, 29);
    // Level 0 still lights one part of 28.2 pixels, and level 4 lights all 141. The test leaves
    // the bar dark for a negative level, as SetRenderLevel stores its value unchecked.
    if (m_iRenderLevel >= 0) RenderImage(TEX_EFFECT_ON, x + 25, y + 168, (m_iRenderLevel + 1) * 28.2f, 29);
}

// The list answers its own clicks while it is drawn.
void CNewUIOptionWindow::RenderResolutionList() {
    const int x = GetX(), y = GetY();
    RenderTableFrame(x + 190, y, 70, 272);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontNormal);
    text->SetBgColor(0);
    for (int i = 0; i < kResolutions; ++i) {
        unsigned w = 0, h = 0;
        // The row number is the resolution's index both here and in SaveResolution, so the label
        // and the choice agree as long as both use the same order.
        ResolutionSize(i, &w, &h);
        char label[32];
        std::snprintf(label, sizeof label, "%ux%u", w, h);
        if (IsMouseInRect(x + 198, y + 14 * i + 5, 57, 14)) {
            text->SetTextColorRGBA(0, 255, 0, 255);
            // The release of the button chooses, not the press. The list stays open afterwards,
            // until the list button or Close shuts it.
            if (IsKeyReleased(platform::VK_LBUTTON)) SaveResolution(i);
        } else {
            text->SetTextColorRGBA(255, 255, 255, 255);
        }
        LeftText(x + 205, y + 14 * i + 5, label);
    }
}

bool CNewUIOptionWindow::Render() {
    // The blending and the white colour are set first because the pictures depend on the drawing
    // state left by whoever drew before. The list comes last, and the blending is switched off
    // again for the next window.
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    RenderFrame();
    RenderContents();
    RenderControls();
    if (m_bResolutionListOpen) RenderResolutionList();
    DisableAlphaBlend();
    return true;
}

void CNewUIOptionWindow::Save() { SaveOption(); }

CNewUIOptionWindow* GetNewUIOptionWindow() {
    // Built at the first call and kept until the program ends, so the options can be read or set
    // before Create and survive Release.
    static CNewUIOptionWindow s_Window;
    return &s_Window;
}

int GetRenderLevel() { return GetNewUIOptionWindow()->GetRenderLevel(); }

// What the option-save message carries, read from the windows when it is built.
void ReadOptionSettings(OptionSettings* s) {
    // A hot key holds an index into the hero's skill array, while the message carries the skill's
    // number. An unbound key, an index out of range or missing hero attributes gives -1; the tests
    // run before the array is read.
    for (int k = 0; k < 10; ++k) {
        const int index = GetNewUISkillList()->GetHotKey(k);
        const bool bound = index >= 0 && index < MAX_HERO_SKILLS && g_HeroAttributes;
        s->skillNumbers[k] = bound ? g_HeroAttributes->skills[index] : -1;
    }
    const CNewUIOptionWindow* options = GetNewUIOptionWindow();
    s->autoAttack = options->IsAutoAttack();
    s->whisperSound = options->IsWhisperSound();
    s->slideHelp = options->IsSlideHelp();
    for (int k = 0; k < 4; ++k) {
        s->itemHotKeys[k] = GetNewUIMainFrameWindow()->GetItemHotKey(k);
        s->itemHotKeyLevels[k] = GetNewUIMainFrameWindow()->GetItemHotKeyLevel(k);
    }
    // Without a chat log window the message carries 0 lines and an opacity of 0.6. The line count
    // is that of the view the log shows now.
    const CNewUIChatLogWindow* log = CNewUISystem::GetInstance()->GetNewUIChatLogWindow();
    s->chatLogLines = log ? log->GetLineCount(log->GetViewType()) : 0;
    s->chatLogAlpha = log ? log->GetBackAlpha() : 0.6f;
}
