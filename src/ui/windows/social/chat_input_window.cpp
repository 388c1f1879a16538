// The chat input window: its boxes, keys and histories, and the sending of typed lines and whispers.
#include "ui/windows/social/chat_input_window.h"

#include <cstring>

#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "characters/action_inputs.h"
#include "core/constants/maker_word.h"
#include "core/mouse_state.h"
#include "core/draw_2d.h"
#include "core/language_helper.h"
#include "core/screen_size.h"
#include "core/render_state.h"
#include "core/text_search.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "net/packet_builder.h"
#include "platform/codepage.h"
#include "platform/edit_field.h"
#include "platform/gl_api.h"
#include "platform/window.h"
#include "ui/classic/ime_control.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/classic/ui_text_helpers.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/hud/system_log_window.h"
#include "ui/windows/upcalls.h"

// Turns typed text into chat or whisper requests and runs the strip of switches above the two text
// boxes. The key and mouse handlers change the window's flags and the two logs, and Render draws
// the strip from those flags. Return leads to SendTypedLine, which tries the line as a command,
// filters it, and then sends a whisper itself or passes the line to SendChatMessage, where the
// repeat guard and the hero's state can still stop it. The guard's counter and last line are
// globals, so they outlive the window.
char g_WhisperTargetName[11];
int g_ChatRepeatCounter = 0;
char g_LastChatText[256];

namespace {

constexpr int kWidth = 281;
constexpr int kHeight = 47;
constexpr int kClickSound = 25;
constexpr int kMessageLength = 45;
constexpr int kNameBytes = 10;
// A request's text: 89 bytes at most, cut between characters, and its zero.
constexpr size_t kLineBuffer = 91;
constexpr size_t kWireText = 90;
constexpr int kCodePageUtf8 = 65001;
constexpr int kFirstF = platform::VK_F1;
constexpr int kButton = 27, kButtonHeight = 26;

// The eleven ids from here on are consecutive, and loading, release and the kind highlight all
// count on that.
constexpr int TEXTURE_CHAT_BACK = 31278;
constexpr int TEXTURE_CHAT_KIND_ON = 31279;  // four, by chat kind
constexpr int TEXTURE_CHAT_WHISPER_ON = 31283;
constexpr int TEXTURE_CHAT_SYSTEM_ON = 31284;
constexpr int TEXTURE_CHAT_CHAT_ON = 31285;
constexpr int TEXTURE_CHAT_FRAME_ON = 31286;
constexpr int TEXTURE_CHAT_FRAME_SIZE = 31287;
constexpr int TEXTURE_CHAT_FRAME_ALPHA = 31288;
// In the order of the texture ids: entry i is loaded as TEXTURE_CHAT_BACK + i, so entry 5 becomes
// 31283, the whisper switch. A picture added or moved here needs its id moved too, and the loops
// over 11 pictures kept in step.
const char* const kImageFiles[] = {
    "Interface\\newui_chat_back.jpg",      "Interface\\newui_chat_normal_on.jpg", "Interface\\newui_chat_party_on.jpg",
    "Interface\\newui_chat_guild_on.jpg",  "Interface\\newui_chat_gens_on.jpg",   "Interface\\newui_chat_whisper_on.jpg",
    "Interface\\newui_chat_system_on.jpg", "Interface\\newui_chat_chat_on.jpg",   "Interface\\newui_chat_frame_on.jpg",
    "Interface\\newui_chat_btn_size.jpg",  "Interface\\newui_chat_btn_alpha.jpg",
};

// An empty word matches nothing; without that test strncmp over zero bytes would make it match
// every line.
bool StartsWith(const char* line, const char* word) { return word[0] && std::strncmp(line, word, std::strlen(word)) == 0; }

void AddSystemLog(int number, int type) {
    if (CNewUISystemLogWindow* log = GetNewUISystemLogWindow()) log->AddText(g_TextTable.GetText(number), type);
}

CNewUIChatInputBox* InputBox() { return CNewUISystem::GetInstance()->GetNewUIChatInputBox(); }

// C1 0x02 [target name, 10 bytes][text and its zero].
void SendRequestWhisper(const char* name, const char* text) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x02);
    // Ten bytes are read whatever the name's length, so the caller's buffer must hold that many,
    // with zeros after a short name.
    for (int i = 0; i < kNameBytes; ++i) e.AddByte(static_cast<uint8_t>(name[i]));
    const size_t length = strnlen(text, kWireText - 1);
    for (size_t i = 0; i < length; ++i) e.AddByte(static_cast<uint8_t>(text[i]));
    e.AddByte(0);
    e.Send(false, false);
}

// Compares plain chars, so the high bytes of multi-byte letters count as text and no locale plays
// a part.
bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// The prefixes of the chat kinds; a line beginning with "/" gets none.
const char16_t* KindPrefix(int kind) {
    static const char16_t* const kPrefixes[] = {u"", u"~", u"@", u"$"};
    return kind >= 0 && kind < 4 ? kPrefixes[kind] : u"";
}

// The ten button zones that show a tooltip: the four tabs, then two groups of three a little apart.
int TooltipZoneShift(int zone) { return zone < 4 ? 0 : zone < 7 ? 6 : 12; }
// Indexed by the zone under the mouse. With TooltipZoneShift, zone 4 starts at 27 * 4 + 6 = 114,
// the place of the whisper switch.
constexpr int kTooltipTexts[10] = {1681, 1682, 1683, 3321, 1684, 1685, 750, 1686, 751, 752};

// Without a language helper, code page 949 is used.
int CodePage() {
    const CLanguageHelper* helper = GetLanguageHelper();
    return helper ? helper->GetCodePage() : 949;
}

// The word as an exact run of bytes at any place of the name, double-byte characters or not.
bool HeroHasMakerWord(const char* word) { return g_pHero && NameHasWord(g_pHero->Name, sizeof g_pHero->Name, word); }

}  // namespace

// Lets a line through by the counter: above 50 nothing passes, from 50 down to 1 only a line that
// differs from the last accepted one, at 0 anything. An accepted line is remembered and sets the
// counter to 70, so the next must wait until it has fallen by 20; a refused line changes nothing.
bool PassChatRepeatGuard(const char* line) {
    if (g_ChatRepeatCounter > 50) return false;
    if (g_ChatRepeatCounter > 0 && std::strcmp(line, g_LastChatText) == 0) return false;
    std::strncpy(g_LastChatText, line, sizeof(g_LastChatText) - 1);
    g_LastChatText[sizeof(g_LastChatText) - 1] = 0;
    g_ChatRepeatCounter = 70;
    return true;
}

// Replaces the whole line, not just the offending word. The result is either the caller's own
// pointer or the text table's, so it is not to be freed or written to.
const char* FilterChatLine(const char* line) { return CheckNameCharacters(line, 1) ? g_TextTable.GetText(570) : line; }

void SendGuardedChatLine(const char* line, const char* makerWord) {
    // The guard comes before the other tests, so a line dropped further down has still been
    // remembered and has set the counter.
    if (!line || !PassChatRepeatGuard(line) || !g_pHero) return;
    // A hero with the word in his name gets only lines starting with "/" or "!" past this point.
    if (HeroHasMakerWord(makerWord) && line[0] != '/' && line[0] != '!') return;
    // While the hero is dying, lines starting with text 260 are dropped and the two whisper
    // switches below are not looked at.
    if (g_pHero->Dying != 0) {
        if (StartsWith(line, g_TextTable.GetText(260))) return;
    } else if (line[0] == '/') {
        // Text 264 blocks whispers and text 265 allows them again. Both are settled here with a
        // system log line and a return, so no chat request goes out for them.
        for (const bool block : {true, false}) {
            if (!StartsWith(line, g_TextTable.GetText(block ? 264 : 265))) continue;
            if (CNewUIChatInputBox* box = InputBox()) box->SetWhisperBlocked(block);
            AddSystemLog(block ? 267 : 268, 3);
            return;
        }
    }
    SendRequestChat(line);
}

void SendChatMessage(const char* text) { SendGuardedChatLine(text, MAKER_WORD_LOWER); }

// Refuses a blank line and the command word with nothing but spaces after it: "/post" and "/post
// " fail, "/post hi" passes. The word is compared as a prefix only, so "/poster" passes as well.
bool IsSendableChatLine(const char* line, const char* commandWord) {
    if (!line) return false;
    const size_t n = std::strlen(commandWord);
    if (std::strncmp(line, commandWord, n) == 0) {
        const char* rest = line + n;
        while (*rest == ' ') ++rest;
        if (*rest == 0) return false;
    }
    for (const char* p = line; *p; ++p)
        if (!IsWhiteSpace(*p)) return true;
    return false;
}

CNewUIChatInputBox::CNewUIChatInputBox() = default;

// Starts from Release, so a second Create drops the old pictures and histories and returns the
// switches to their defaults.
bool CNewUIChatInputBox::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    Release();
    // Without the start-up logs (a window system made for the game scene alone) the box still types
    // and sends; only the log rows and switches are left out.
    if (!CNewUIEmptyWindow::Create(manager, x, y)) return false;
    // Both logs are borrowed: Release only forgets the pointers, and each use checks for null.
    m_pChatLog = CNewUISystem::GetInstance()->GetNewUIChatLogWindow();
    m_pSystemLog = GetNewUISystemLogWindow();
    InitBoxes();
    VisitPictures(AssetLoader());
    // Set only after loading, so a Release before that deletes no textures.
    m_bImagesLoaded = true;
    // Run after InitBoxes because this override also places the two text boxes.
    SetPos(x, y);
    m_iChatKind = 0;
    return true;
}

// Sets up both boxes hidden; OpeningProcess shows them. The sizes 176 by 14 and 50 by 14 are the
// ones ResetTextBoxSizes returns to.
void CNewUIChatInputBox::InitBoxes() {
    void* parent = platform::NativeMainWindow();
    m_MessageBox.Init(parent, 176, 14, kMessageLength - 1, 0);
    m_WhisperBox.Init(parent, 50, 14, kNameBytes, 0);
    m_MessageBox.SetTextColor(255, 255, 230, 210);
    m_WhisperBox.SetTextColor(255, 200, 200, 200);
    for (CUITextInputBox* box : {&m_MessageBox, &m_WhisperBox}) {
        box->SetBackColor(0, 0, 0, 25);
        box->SetFont(g_hFontNormal);
        box->SetState(UI_STATE_HIDDEN);
    }
    // Tab leads from either box to the other. Each is given the other's address inside this
    // window, so the window must not be moved in memory afterwards.
    m_MessageBox.SetTabTarget(&m_WhisperBox);
    m_WhisperBox.SetTabTarget(&m_MessageBox);
}

void CNewUIChatInputBox::Release() {
    if (m_bImagesLoaded)
        for (int i = 0; i < 11; ++i) DeleteBitmap(static_cast<uint32_t>(TEXTURE_CHAT_BACK + i));
    m_bImagesLoaded = false;
    m_MessageHistory.clear();
    m_WhisperHistory.clear();
    m_MessageBox.Release();
    m_WhisperBox.Release();
    CNewUIEmptyWindow::Release();
    m_pChatLog = nullptr;
    m_pSystemLog = nullptr;
    m_iMessageCursor = m_iWhisperCursor = 0;
    m_iChatKind = 0;
    m_iHoveredTab = -1;
    m_bWhisperBlocked = 0;
    // The switches come back on, while whisper blocking above comes back off.
    m_bSystemLogToggle = m_bSystemLogShown = m_bChatLogShown = m_bWhisperBoxShown = 1;
}

void CNewUIChatInputBox::SetPos(int x, int y) {
    CNewUIEmptyWindow::SetPos(x, y);
    m_MessageBox.SetPosition(x + 72, y + 32);
    m_WhisperBox.SetPosition(x + 5, y + 32);
}

void CNewUIChatInputBox::ResetTextBoxSizes() {
    m_MessageBox.SetSize(176, 14);
    m_WhisperBox.SetSize(50, 14);
}

// Empties and focuses the message box, but leaves the name in the whisper box, so the next line
// can go to the same person. The whisper box appears only if F3 has not switched it off.
void CNewUIChatInputBox::OpeningProcess() {
    m_MessageBox.GiveFocus(0);
    m_MessageBox.SetState(0);
    m_MessageBox.SetText(nullptr);
    m_WhisperBox.SetState(m_bWhisperBoxShown ? 0 : UI_STATE_HIDDEN);
}

bool CNewUIChatInputBox::ClosingProcess() {
    if (m_pChatLog) m_pChatLog->HideFrame();
    m_MessageBox.SetState(UI_STATE_HIDDEN);
    m_WhisperBox.SetState(UI_STATE_HIDDEN);
    // Takes the focus off the edit fields, so that keys do not go on reaching a hidden box.
    platform::SetFocusEditField(nullptr);
    return true;
}

bool CNewUIChatInputBox::Render() {
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    const float x = static_cast<float>(GetX()), y = static_cast<float>(GetY());
    RenderImage(TEXTURE_CHAT_BACK, x, y, kWidth, kHeight);
    // Picture and position both step with the kind: kind 2 draws picture 31281 at x + 54.
    RenderImage(TEXTURE_CHAT_KIND_ON + m_iChatKind, x + static_cast<float>(kButton * m_iChatKind), y, kButton,
                kButtonHeight);
    if (m_bWhisperBlocked) RenderImage(TEXTURE_CHAT_WHISPER_ON, x + 114, y, kButton, kButtonHeight);
    if (m_bChatLogShown) RenderImage(TEXTURE_CHAT_CHAT_ON, x + 168, y, kButton, kButtonHeight);
    if (m_bSystemLogShown) RenderImage(TEXTURE_CHAT_SYSTEM_ON, x + 141, y, kButton, kButtonHeight);
    // The size and alpha buttons act only while the log's frame is shown, so they are drawn only
    // then.
    if (m_pChatLog && m_pChatLog->IsFrameShown()) {
        RenderImage(TEXTURE_CHAT_FRAME_ON, x + 200, y, kButton, kButtonHeight);
        RenderImageAt(TEXTURE_CHAT_FRAME_SIZE, x + 227, y, kButton, kButtonHeight, 0, 0);
        RenderImageAt(TEXTURE_CHAT_FRAME_ALPHA, x + 254, y, kButton, kButtonHeight, 0, 0);
    }
    RenderTooltip();
    m_MessageBox.Render();
    m_WhisperBox.Render();
    // With the whisper box switched off, its name is still drawn, faintly and under a tinted bar:
    // the name is kept, though lines no longer go to it.
    if (!m_bWhisperBoxShown) {
        char name[33] = {};
        m_WhisperBox.GetText(name, sizeof(name));
        CUIRenderText* text = CUIRenderText::GetInstance();
        text->SetTextColorRGBA(255, 255, 255, 100);
        text->RenderText(m_WhisperBox.GetX(), m_WhisperBox.GetY(), name, 0, 0, 0);
        gl.Color4f(0.5f, 0.2f, 0.2f, 0.2f);
        RenderColorRect(static_cast<float>(GetX() + 2), static_cast<float>(GetY() + 28), 61, 17);
        EndRenderColor();
    }
    DisableAlphaBlend();
    return true;
}

void CNewUIChatInputBox::RenderTooltip() const {
    if (m_iHoveredTab < 0 || m_iHoveredTab >= 10) return;
    const char* text = g_TextTable.GetText(kTooltipTexts[m_iHoveredTab]);
    float width = 0, height = 0;
    VORN3B::GetVirtualTextExtent(g_hFontNormal, text, &width, &height);
    CUIRenderText* renderer = CUIRenderText::GetInstance();
    // Centres the text near the zone: with the window at 0 and a text 40 wide, zone 4 gives 108 +
    // 6 - 20 + 10 = 104. Zone 0 gives -10, which the next test raises to 0.
    float left = static_cast<float>(GetX() + kButton * m_iHoveredTab + TooltipZoneShift(m_iHoveredTab)) - width / 2 + 10;
    // Only the tabs at the left edge are kept on the screen.
    if (m_iHoveredTab < 4 && left < 0) left = 0;
    const float top = static_cast<float>(GetY()) - height - 1;
    renderer->SetTextColorRGBA(255, 255, 255, 255);
    renderer->SetBgColorRGBA(0, 0, 0, 180);
    renderer->RenderText(static_cast<int>(left), static_cast<int>(top), text, static_cast<int>(width) + 6, 0, 3);
    renderer->SetBgColor(0);
}

bool CNewUIChatInputBox::Update() {
    // The window sees keys while its focus handle has the system focus.
    if (m_MessageBox.HaveFocus())
        SetWindowHandle(m_MessageBox.GetHandle());
    else if (m_WhisperBox.HaveFocus())
        SetWindowHandle(m_WhisperBox.GetHandle());
    else
        SetWindowHandle(nullptr);
    // A hidden window still settles its focus handle above, but its boxes take no input.
    if (CNewUISystem::GetInstance()->IsVisible(GetInterfaceId())) {
        if (m_MessageBox.GetState() != UI_STATE_HIDDEN) m_MessageBox.Update();
        if (m_WhisperBox.GetState() != UI_STATE_HIDDEN) m_WhisperBox.Update();
    }
    return true;
}

// Returns false when the mouse is used here and true when it is left to others.
bool CNewUIChatInputBox::UpdateMouseEvent() {
    // Cleared before the visibility test, so a hidden window keeps no tooltip from earlier.
    m_iHoveredTab = -1;
    if (!CNewUISystem::GetInstance()->IsVisible(GetInterfaceId())) return true;
    const int x = GetX(), y = GetY();
    auto over = [&](int left) { return IsMouseInBox(x + left, y, kButton, kButtonHeight, 1) != 0; };
    // Only picks the tooltip; the clicks below test their own boxes.
    for (int zone = 0; zone < 10 && m_iHoveredTab == -1; ++zone)
        if (over(kButton * zone + TooltipZoneShift(zone))) m_iHoveredTab = zone;
    auto click = [&](int left) { return g_bMouseLeftReleased && over(left); };
    int tab = -1;
    for (int k = 0; k < 3; ++k)
        if (over(kButton * k)) tab = k;
    bool clicked = true;
    if (tab != -1 && g_bMouseLeftReleased) {
        m_iChatKind = tab;
    } else if (click(114)) {
        m_bWhisperBlocked = !m_bWhisperBlocked;
    } else if (click(141)) {
        // Here the old flag picks the action and is flipped afterwards, while the chat log switch
        // below flips first and acts on the new value. Keep each pair in its order, or the flag
        // and the log part ways.
        if (m_pSystemLog) m_bSystemLogShown ? m_pSystemLog->HideLog() : m_pSystemLog->ShowLog();
        m_bSystemLogShown = !m_bSystemLogShown;
    } else if (click(168)) {
        m_bChatLogShown = !m_bChatLogShown;
        if (m_pChatLog) m_bChatLogShown ? m_pChatLog->ShowMessages() : m_pChatLog->HideMessages();
    } else if (click(201)) {
        if (m_pChatLog) m_pChatLog->IsFrameShown() ? m_pChatLog->HideFrame() : m_pChatLog->ShowFrame();
    } else if (m_pChatLog && m_pChatLog->IsFrameShown() && click(227)) {
        m_pChatLog->IncreaseRows();
        m_pChatLog->UpdateSize();
        m_pChatLog->UpdateScrollBar();
    } else if (m_pChatLog && m_pChatLog->IsFrameShown() && click(254)) {
        m_pChatLog->ChangeBackAlpha();
    } else {
        clicked = false;
    }
    if (clicked) {
        PlaySoundEffect(kClickSound);
        return false;
    }
    // A click between the buttons does nothing, yet the mouse over the strip is still kept from
    // whatever lies beneath.
    return !IsMouseInBox(x, y, kWidth, kHeight, 1);
}

// Moves through a history and wraps at both ends. With three entries and the cursor at 0, Up gives
// -1, which becomes 2, the newest; Down from 2 gives 3, which becomes 0. The history must not be
// empty, since an entry is read in any case; UpdateKeyEvent checks that first.
void CNewUIChatInputBox::StepHistory(std::vector<std::string>& history, int& cursor, int step, CUITextInputBox& box) {
    const int count = static_cast<int>(history.size());
    cursor += step;
    if (cursor < 0) cursor = count - 1;
    if (cursor >= count) cursor = 0;
    box.SetText(history[static_cast<size_t>(cursor)].c_str());
}

// Keeps the entries unique, with the newest last. With a limit of 2, adding "a" to [a, b] gives
// [b, a] and loses nothing, while adding "c" to [a, b] drops the oldest and gives [b, c].
void CNewUIChatInputBox::AddHistory(std::vector<std::string>& history, const std::string& line, size_t max) {
    bool found = false;
    for (auto it = history.begin(); it != history.end(); ++it) {
        if (*it != line) continue;
        history.erase(it);
        found = true;
        break;
    }
    if (!found && history.size() >= max) history.erase(history.begin());
    history.push_back(line);
}

// Returns false once a key has been used, so the first match ends the search. The function and
// page keys are tested without asking whether the window is visible, so the logs can be worked
// while the chat input is closed.
bool CNewUIChatInputBox::UpdateKeyEvent() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    const bool visible = ui->IsVisible(GetInterfaceId());
    const bool frameShown = m_pChatLog && m_pChatLog->IsFrameShown();
    if (IsKeyPressed(kFirstF + 1)) {  // F2
        m_bChatLogShown = !m_bChatLogShown;
        if (m_pChatLog) m_bChatLogShown ? m_pChatLog->ShowMessages() : m_pChatLog->HideMessages();
        // F2 takes the system log along only while this toggle is set. The flag is then read back
        // from the log, as the log may have been in the other state from the chat log.
        if (m_bSystemLogToggle && m_pSystemLog) {
            m_pSystemLog->IsLogShown() ? m_pSystemLog->HideLog() : m_pSystemLog->ShowLog();
            m_bSystemLogShown = m_pSystemLog->IsLogShown();
        }
        PlaySoundEffect(kClickSound);
        return false;
    }
    if (IsKeyPressed(kFirstF + 2)) {  // F3
        if (m_bWhisperBoxShown) {
            m_bWhisperBoxShown = 0;
            m_WhisperBox.SetState(UI_STATE_HIDDEN);
            // The focus moves on because the box that may have held it has just gone.
            if (visible) m_MessageBox.GiveFocus(0);
        } else {
            m_bWhisperBoxShown = 1;
            m_WhisperBox.SetState(0);
        }
        return false;
    }
    if (frameShown && IsKeyPressed(kFirstF + 3)) {  // F4
        m_pChatLog->IncreaseRows();
        m_pChatLog->UpdateSize();
        m_pChatLog->UpdateScrollBar();
        PlaySoundEffect(kClickSound);
        return false;
    }
    if (IsKeyPressed(platform::VK_F5)) {
        // While the input is closed the frame stays as it is, but F5 still clicks and is used up.
        if (visible && m_pChatLog) frameShown ? m_pChatLog->HideFrame() : m_pChatLog->ShowFrame();
        PlaySoundEffect(kClickSound);
        return false;
    }
    constexpr int kPageUp = 0x21, kPageDown = 0x22;
    if (frameShown && (IsKeyPressed(kPageUp) || IsKeyPressed(kPageDown))) {
        const int step = IsKeyPressed(kPageUp) ? -m_pChatLog->GetRows() : m_pChatLog->GetRows();
        m_pChatLog->SetCurrentLine(m_pChatLog->GetCurrentLine() + step);
        return false;
    }
    if (IsKeyPressed(platform::VK_RETURN)) {
        // Opens the input unless window 58 is up. In Chaos Castle it also stays closed while
        // window 45 is up, though Return is used up all the same.
        if (!visible && !ui->IsVisible(58)) {
            if (!CMapManager::IsChaosCastle(g_MapManager.WorldActive) || !ui->IsVisible(45)) ui->Show(GetInterfaceId());
            RestoreIMEConversion();
            return false;
        }
        if (visible && HasTextFocus()) {
            SendTypedLine();
            return false;
        }
    }
    const bool up = IsKeyPressed(platform::VK_UP);
    // Only the focused box steps, and an empty history lets the key go on to the tests below and
    // then to others.
    if (visible && (up || IsKeyPressed(platform::VK_DOWN))) {
        if (m_MessageBox.HaveFocus() && !m_MessageHistory.empty()) {
            StepHistory(m_MessageHistory, m_iMessageCursor, up ? -1 : 1, m_MessageBox);
            return false;
        }
        if (m_WhisperBox.HaveFocus() && m_WhisperBox.GetState() == 0 && !m_WhisperHistory.empty()) {
            StepHistory(m_WhisperHistory, m_iWhisperCursor, up ? -1 : 1, m_WhisperBox);
            return false;
        }
    }
    if (visible && IsKeyPressed(platform::VK_ESCAPE)) {
        ui->Hide(GetInterfaceId());
        PlaySoundEffect(kClickSound);
        return false;
    }
    return true;
}

// Sends what the boxes hold, then empties the message box and closes the window, even when the
// line was empty, was a command or was refused by the guard.
void CNewUIChatInputBox::SendTypedLine() {
    char16_t typed[kMessageLength + 1] = {};
    m_MessageBox.GetTextW(typed, kMessageLength + 1);
    char name[kNameBytes + 1] = {};
    m_WhisperBox.GetText(name, sizeof(name));
    // A "/" line takes no prefix, so that the slash stays in front, where the command tests look
    // for it.
    std::u16string wide = typed[0] == u'/' ? u"" : KindPrefix(m_iChatKind);
    for (const char16_t* p = typed; *p; ++p) wide += CLanguageHelper::ToHalfWidth(*p);
    char line[kLineBuffer] = {};
    // The text is kept in two encodings: this one, in the client's code page, serves commands, the
    // filter, the emotes and the hero's own log; the UTF-8 one below goes to the server.
    platform::Utf16ToMultiByteBounded(CodePage(), wide.data(), wide.size(), line, sizeof(line));
    if (line[0] && !ExecuteChatCommand(line, false)) {
        // Only the text to be sent is replaced; the local line keeps the typed words for the log
        // and the emotes.
        if (CheckNameCharacters(line, 1)) {
            std::u16string filtered;
            platform::MultiByteToUtf16(CodePage(), g_TextTable.GetText(570), std::string::npos, filtered);
            wide = filtered;
        }
        char wire[kWireText] = {};
        // The limit counts bytes, not letters: 89 bytes hold 89 ASCII letters but only 29 letters
        // of three bytes, 87 bytes in all.
        platform::Utf16ToMultiByteBounded(kCodePageUtf8, wide.data(), wide.size(), wire, sizeof(wire));
        const bool staff = HeroHasMakerWord(MAKER_WORD_LOWER);
        // A name left in a switched-off box is ignored and the line goes out as ordinary chat.
        if (m_WhisperBox.GetState() == 0 && name[0]) {
            // For a hero with the maker word no whisper is sent and the target is not remembered,
            // but the line still enters his log and the name its history.
            if (!staff) {
                SendRequestWhisper(name, wire);
                // Both arrays are 11 bytes and the name was zeroed first, so the copy brings its
                // terminating zero along.
                std::memcpy(g_WhisperTargetName, name, sizeof(g_WhisperTargetName));
            }
            if (m_pChatLog) m_pChatLog->AddText(g_pHero ? g_pHero->Name : "", line, 2);
            // This history holds names, not texts: a whispered line cannot be recalled with Up.
            AddHistory(m_WhisperHistory, name, CHAT_WHISPER_HISTORY_MAX);
        } else {
            // The emote depends only on the words and on not riding, and comes before the sending
            // tests, so it plays even for a line the repeat guard then drops.
            if (!g_pHero || !RidesAnyMount(g_pHero)) PlayChatEmote(line);
            if (IsSendableChatLine(line, "/post")) {
                SendChatMessage(wire);
                // SendChatMessage reports no result, so a line it drops is remembered here too.
                AddHistory(m_MessageHistory, wire, CHAT_MESSAGE_HISTORY_MAX);
            }
        }
    }
    m_MessageBox.SetText(nullptr);
    // From 0 the first Up wraps to the newest entry.
    m_iMessageCursor = m_iWhisperCursor = 0;
    // Kept for the next opening, where the Return key restores it.
    SaveIMEConversion();
    CNewUISystem::GetInstance()->Hide(GetInterfaceId());
}

// Names the same eleven ids that Release deletes.
void CNewUIChatInputBox::VisitPictures(AssetLoadVisitor& visitor) {
    for (int i = 0; i < 11; ++i)
        visitor.Bitmap(static_cast<uint32_t>(TEXTURE_CHAT_BACK + i), kImageFiles[i], GL_LINEAR, GL_CLAMP_TO_EDGE, true);
}
