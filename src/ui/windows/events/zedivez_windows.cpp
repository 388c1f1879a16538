// The Zedivez tower's entry NPC and information windows.
#include <cstdio>
#include <cstring>
#include <string>

#include "assets/sound_effects.h"
#include "characters/character_actions.h"
#include "characters/effects/transform_rings.h"
#include "characters/upcalls.h"
#include "core/render_state.h"
#include "data/class_rules.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/ribbon_type_numbers.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "data/text_wrap.h"
#include "net/packet_builder.h"
#include "platform/clock.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_scroll_bar.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/events/event_box_look.h"
#include "ui/windows/npcs/npc_window_frame.h"
#include "ui/windows/upcalls.h"
#include "ui/windows/window_escape.h"
#include "ui/windows/events/zedivez2nd_enter_npc.h"
#include "ui/windows/events/zedivez_info_window.h"
#include "world_behaviours/direction.h"

namespace {
constexpr int kEntryWindow = 29, kInfoWindow = 40;
// The player count SetEnterInfo takes as full; fewer, exactly this many and more each lead to
// different lines.
constexpr int kFullPlayers = 15;
// The first is the gap between the automatic refreshes in Update, the second how long the refresh
// button stays locked after a click.
constexpr uint32_t kRefreshMs = 2000, kRefreshLockMs = 1000;
const uint32_t kGreyed = MakeColorRGBA(100, 100, 100, 255), kTitle = MakeColorRGBA(255, 176, 73, 255),
               kFirstLine = MakeColorRGBA(145, 241, 97, 255), kLine = MakeColorRGBA(255, 238, 193, 255);
// Marks a line with no number to fill in, so a real value of -1 could not be shown; the counts and
// times used here are never negative.
constexpr int kNone = -1;

// Gives -1 while there are no hero attributes, which matches none of the item numbers
// CheckEquipment compares with. The slot is not range-checked, so the caller must pass a valid
// one.
int WornType(int slot) { return g_HeroAttributes ? static_cast<int>(g_HeroAttributes->equipment[slot].type) : -1; }

bool OneOf(int type, std::initializer_list<int> types) {
    for (int t : types)
        if (t == type) return true;
    return false;
}

bool InRange(int value, int lowest, int highest) { return lowest <= value && value <= highest; }

struct Line {
    int text;
    int64_t value = kNone;  // kNone: the text as it stands
};
}  // namespace

bool CNewUIZedivez2ndEnterNpc::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!manager || !CNewUIEmptyWindow::Create(manager, x, y)) return false;
    // SetPos also places and captions the three buttons, so it has to run before the window is
    // first drawn.
    SetPos(x, y);
    Show(false);
    return true;
}

// The buttons hold screen positions of their own, so each move has to set them again from the new
// corner.
void CNewUIZedivez2ndEnterNpc::SetPos(int x, int y) {
    CNewUIEmptyWindow::SetPos(x, y);
    SetEventCaptionButton(m_RefreshButton, x + 17, y + 220, 53, g_TextTable.GetText(2148));
    SetEventCaptionButton(m_EnterButton, x + 87, y + 220, 53, g_TextTable.GetText(2147));
    SetEventCaptionButton(m_CloseButton, x + 157, y + 220, 53, g_TextTable.GetText(1002));
}

// Clears the gesture and sent flags along with the texts, so each report that SetEnterInfo accepts
// resets those too.
void CNewUIZedivez2ndEnterNpc::ClearTexts() {
    std::memset(m_szTexts, 0, sizeof m_szTexts);
    m_byGesturePending = m_byRequestSent = 0;
    m_iLineCount = 0;
}

// Row 0 takes the title and rows 1 to 3 the lines, so lines must not exceed 3. Text longer than
// 299 bytes is cut to fit its row.
void CNewUIZedivez2ndEnterNpc::SetTexts(int title, int lines, const int* texts, const int64_t* values) {
    std::snprintf(m_szTexts[0], LINE_BYTES, "%s", g_TextTable.GetText(title));
    m_iLineCount = lines;
    for (int i = 0; i < lines; ++i) {
        const char* text = g_TextTable.GetText(texts[i]);
        const std::string line = values[i] == kNone ? std::string(text) : FormatTextNumber(text, values[i]);
        std::snprintf(m_szTexts[1 + i], LINE_BYTES, "%s", line.c_str());
    }
}

void CNewUIZedivez2ndEnterNpc::SetEnterInfo(uint8_t state, uint8_t detail, uint8_t enterFlag, uint8_t players,
                                            uint32_t seconds) {
    // Action 1 is the gesture OnEnter starts. A report taken during it would clear the pending
    // flag through ClearTexts and bring the hidden window back.
    if (m_pNpcObject && m_pNpcObject->CurrentAction == 1) return;
    VORN3B::CNewUIMessageBoxMng* boxes = VORN3B::CNewUIMessageBoxMng::GetInstance();
    if (boxes && !boxes->IsEmpty()) return;
    ClearTexts();
    m_byState = state;
    const bool unlocked = enterFlag == 1;
    SetNpcButtonEnabled(m_EnterButton, unlocked, kGreyed);
    const int d = detail, n = players;
    // This title stands, with no lines under it, for a state outside 1 to 4.
    int title = 2170;
    Line lines[3] = {{0}, {0}, {0}};
    int count = 0;
    // Each branch below calls this at most three times, which is the size of lines; a new branch
    // has to keep to that.
    auto add = [&](int text, int64_t value = kNone) { lines[count++] = Line{text, value}; };
    if (state == 1) {
        title = 2158;
        // Whole minutes, rounded down: 150 seconds shows 2.
        if (d == 1) add(2159, seconds / 60);
        else add(2162);
        add(2160), add(2161);
    } else if (state == 2 && (d == 1 || d == 7 || d == 12)) {
        title = 2163;
        // With detail 1, exactly 15 players, or more with the enter flag off, gives 2172;
        // otherwise it is 2164. With detail 7 or 12, 9 players put 9 into the first line and the 6
        // places left into 2167.
        if (d == 1) add(n < kFullPlayers || (n > kFullPlayers && unlocked) ? 2164 : 2172);
        else if (n < kFullPlayers) add(d == 7 ? 2165 : 2166, n), add(2167, kFullPlayers - n);
        else if (n == kFullPlayers) add(2168);
    } else if (state == 2) {
        title = 2152;
        // The detail's range picks the second line: 5 gives 2154, 9 gives 2155 and 14 gives 2156.
        // Details 0, 17 and 18 have the first line alone.
        if (InRange(d, 2, 6)) add(2153, n), add(2154, n);
        else if (InRange(d, 8, 11)) add(2153, n), add(2155, n);
        else if (InRange(d, 13, 16)) add(2153, n), add(2156, n);
        else if (d == 0 || d == 17 || d == 18) add(2153, n);
    } else if (state == 3) {
        title = 2152;
        add(2153, n), add(2157, n);
    } else if (state == 4) {
        // Whole hours, rounded down: 7199 seconds shows 1. Other details take title 2174 and two
        // lines without numbers.
        if (d == 1 || d == 2) title = 2149, add(2150), add(2151, seconds / 3600);
        else title = 2174, add(2160), add(2161);
    }
    int texts[3];
    int64_t values[3];
    // Just the first count entries are filled, which is as far as SetTexts reads.
    for (int i = 0; i < count; ++i) texts[i] = lines[i].text, values[i] = lines[i].value;
    SetTexts(title, count, texts, values);
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (ui && !ui->IsVisible(kEntryWindow)) ui->Show(kEntryWindow);
}

// The codes from CheckEquipment and the results of the entry answer share this table. Unlisted
// codes count up from 2170, so 0 gives 2170 and 2 gives 2172.
int CNewUIZedivez2ndEnterNpc::MessageText(int message) {
    switch (message) {
    case 3: case 4: return 2170;
    case 5: return 569;
    case 6: return 2175;
    case 7: return 2176;
    default: return 2170 + message;
    }
}

void CNewUIZedivez2ndEnterNpc::ShowMessage(int message) {
    VORN3B::CreateOkMessageBox(g_TextTable.GetText(MessageText(message)));
}

// The tests run in order and the first that applies decides the message, so moving one changes
// what a hero with several problems is told.
int CNewUIZedivez2ndEnterNpc::CheckEquipment() {
    constexpr int kWingSlot = 7, kPetSlot = 8, kRingLeft = 10, kRingRight = 11;
    if (WornType(kPetSlot) == 6658) return 5;
    CChangeRingManager* rings = GetChangeRingManager();
    if (rings && (rings->IsChangeRing(WornType(kRingRight)) || rings->IsChangeRing(WornType(kRingLeft)))) return 6;
    // Either a wing in its slot or one of these three items in the pet slot is enough to pass.
    if (!IsWornWingType(WornType(kWingSlot)) && !OneOf(WornType(kPetSlot), {6659, 6660, 6693})) return 7;
    // The one way to 0 is item 6694 in either ring slot; a hero who passes the tests above without
    // it gets 2, shown as text 2172.
    if (WornType(kRingRight) == 6694 || WornType(kRingLeft) == 6694) return 0;
    return 2;
}

// Needs an NPC, which UpdateMouseEvent checks before the call. Nothing is sent here: the gesture
// starts and is marked pending, and the request itself goes out through SendEnterRequest.
void CNewUIZedivez2ndEnterNpc::OnEnter() {
    CNewUISystem::GetInstance()->Hide(kEntryWindow);
    // State 4 skips the equipment check, so the gesture starts whatever the hero wears.
    const int message = m_byState == 4 ? 0 : CheckEquipment();
    if (message != 0) {
        ShowMessage(message);
        return;
    }
    SetAction(m_pNpcObject, 1, true);
    m_byGesturePending = 1;
}

void CNewUIZedivez2ndEnterNpc::SendRefreshRequest() {
    SendByteRequest(0xD1, {0x00});
    // Stamped on sending rather than on the answer, so a click also puts off the next automatic
    // refresh, and a missing answer does not cause a request every frame.
    m_dwLastRefresh = platform::GetTickCount();
}

void CNewUIZedivez2ndEnterNpc::SendEnterRequest() {
    SendByteRequest(0xD1, {0x01});
    m_byRequestSent = 1;
}

void CNewUIZedivez2ndEnterNpc::ReceiveEnterResult(uint8_t result) {
    m_byRequestSent = 0;
    // The box opens for every result, 0 included.
    ShowMessage(result);
    if (m_pNpcObject) {
        // Rewinding and going back to action 0 ends the gesture; while the action stays 1,
        // SetEnterInfo drops every report.
        m_pNpcObject->AnimationFrame = 0;
        SetAction(m_pNpcObject, 0, true);
    }
    m_byGesturePending = 0;
    RemoveRibbons(RIBBON_LASER_JOINT, nullptr, -1);
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (ui && ui->IsVisible(kEntryWindow)) ui->Hide(kEntryWindow);
}

bool CNewUIZedivez2ndEnterNpc::Update() {
    // The unsigned difference stays right when the tick count wraps. A hidden window sends
    // nothing.
    if (IsVisible() && platform::GetTickCount() - m_dwLastRefresh > kRefreshMs) SendRefreshRequest();
    return true;
}

bool CNewUIZedivez2ndEnterNpc::UpdateMouseEvent() {
    if (m_RefreshButton.IsLocked()) {
        // The frame that unlocks the button reads no click from it; clicks count again from the
        // next one.
        if (platform::GetTickCount() - m_dwRefreshLockTime > kRefreshLockMs)
            SetNpcButtonEnabled(m_RefreshButton, true, kGreyed);
    } else if (m_RefreshButton.UpdateMouseEvent()) {
        SendRefreshRequest();
        SetNpcButtonEnabled(m_RefreshButton, false, kGreyed);
        m_dwRefreshLockTime = platform::GetTickCount();
        return false;
    }
    // The button is updated even when no NPC is set, but a click then starts nothing.
    if (m_EnterButton.UpdateMouseEvent() && m_pNpcObject) {
        OnEnter();
        return false;
    }
    if (m_CloseButton.UpdateMouseEvent()) {
        CNewUISystem::GetInstance()->Hide(kEntryWindow);
        return false;
    }
    // An empty spot inside the window returns false just as a button click does; true is left for
    // a pointer outside it.
    return !IsMouseInRect(GetX(), GetY(), WIDTH, HEIGHT);
}

bool CNewUIZedivez2ndEnterNpc::UpdateKeyEvent() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // Read before the Escape helper, which can hide the window, so the sound depends on whether it
    // was up beforehand.
    const bool shown = ui->IsVisible(kEntryWindow);
    if (HideWindowOnEscape(kEntryWindow, false)) return true;
    if (shown) PlaySoundEffect(25);
    return false;
}

// Each text moves the next one down by its own row count. With a one-row title the first line
// starts at y + 62 (30 + 12 + 20), and after a one-row first line the second starts at y + 89.
void CNewUIZedivez2ndEnterNpc::RenderTexts(int x, int y) const {
    constexpr int kWrapBytes = 52;
    int top = y + 30;
    auto wrapped = [&](const char* text, uint32_t colour, bool bold) {
        // The rows lie back to back in one block, so the wrapper can fill them from rows[0]; each
        // has 52 bytes, and a text gets at most three.
        char rows[3][kWrapBytes] = {};
        const int count = WrapTextToBuffer(text, rows[0], 3, kWrapBytes);
        for (int i = 0; i < count; ++i, top += 12) RenderColorText(rows[i], x, top, colour, 0, 3, WIDTH, bold);
    };
    wrapped(m_szTexts[0], kTitle, true);
    top += 20;
    for (int i = 0; i < m_iLineCount; ++i) {
        wrapped(m_szTexts[1 + i], i == 0 ? kFirstLine : kLine, false);
        top += 15;
    }
}

bool CNewUIZedivez2ndEnterNpc::Render() {
    const int x = GetX(), y = GetY();
    RenderEventBoxFrame(x, y, 10);
    RenderTexts(x, y);
    for (VORN3B::CNewUIButton* b : {&m_RefreshButton, &m_EnterButton, &m_CloseButton}) b->Render();
    DisableAlphaBlend();
    return true;
}

// The information window.

namespace {
constexpr int TEX_INFO = 31585;
const WindowImage kInfoImages[] = {{TEX_INFO, "Interface\\newui_Figure_vivoza.tga"}};
const uint32_t kInfoText = MakeColorRGBA(134, 134, 199, 255);

// The colon blinks every half second, one clock for every window that draws it.
bool ColonShown() {
    static bool s_bShown = true;
    static uint32_t s_dwFlipped = platform::GetTickCount();
    const uint32_t now = platform::GetTickCount();
    // One call flips the colon at most once, however long the pause since the last, and the flip
    // time restarts from now.
    if (now - s_dwFlipped > 500) {
        s_bShown = !s_bShown;
        s_dwFlipped = now;
    }
    return s_bShown;
}
}  // namespace

CNewUIZedivezInfoWindow::CNewUIZedivezInfoWindow() : CNewUIPictureWindow(kInfoImages) {}

void CNewUIZedivezInfoWindow::SetRemainTime(uint32_t milliseconds) {
    // The part second is dropped: 65900 ms is kept as 65.
    m_dwSeconds = milliseconds / 1000;
    m_dwArrivalTick = platform::GetTickCount();
}

uint32_t CNewUIZedivezInfoWindow::SecondsLeft(uint32_t now) const {
    const uint32_t gone = (now - m_dwArrivalTick) / 1000;  // wraps with the tick count
    // Compared before subtracting, as the unsigned difference would otherwise wrap to a huge time.
    // With 65 seconds kept, 10500 ms later gone is 10 and 55 are left.
    return gone >= m_dwSeconds ? 0 : m_dwSeconds - gone;
}

bool CNewUIZedivezInfoWindow::Update() {
    // Checked on each update, so leaving the tower closes the window without a message from the
    // server.
    if (IsVisible() && !IsZedivez3rdWorld()) CNewUISystem::GetInstance()->Hide(kInfoWindow);
    return true;
}

bool CNewUIZedivezInfoWindow::Render() {
    const int x = GetX(), y = GetY();
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    RenderImage(TEX_INFO, static_cast<float>(x), static_cast<float>(y), WIDTH, HEIGHT);
    const std::string users = FormatTextNumber(g_TextTable.GetText(2180), Zedivez3rdWorld::GetUserCount());
    RenderColorText(users.c_str(), x + 10, y + 15, kInfoText, 0, 1, 0, true);
    const int detail = CDirection::GetInstance()->m_ZedivezDirection.m_iBossBattleState;
    // In these three battle states a fixed text takes the place of the monster count.
    const std::string monsters = detail == 4 || detail == 9 || detail == 14
                                     ? std::string(g_TextTable.GetText(2182))
                                     : FormatTextNumber(g_TextTable.GetText(2183), Zedivez3rdWorld::GetMonsterCount());
    RenderColorText(monsters.c_str(), x + 10, y + 35, kInfoText, 0, 1, 0, true);
    const uint32_t left = SecondsLeft(platform::GetTickCount());
    if (ColonShown()) RenderColorText(":", x + 48, y + 57, kInfoText, 0, 1, 0, true);
    // The digits take no colour argument, so the current drawing colour is set to match kInfoText
    // and put back to white afterwards.
    gl.Color3f(134 / 255.0f, 134 / 255.0f, 199 / 255.0f);
    VORN3B::CNewUIRenderNumber* digits = VORN3B::CNewUIRenderNumber::GetInstance();
    // Minutes are not capped at an hour: 125 seconds gives 2 and 5, 3700 gives 61 and 40.
    digits->RenderNumber(static_cast<float>(x + 35), static_cast<float>(y + 55), static_cast<int>(left / 60), 1.0f);
    digits->RenderNumber(static_cast<float>(x + 65), static_cast<float>(y + 55), static_cast<int>(left % 60), 1.0f);
    gl.Color4f(1, 1, 1, 1);
    DisableAlphaBlend();
    return true;
}

void CNewUIZedivezInfoWindow::VisitPictures(AssetLoadVisitor& visitor) {
    // Uses the same list the constructor hands to the base class, so a picture added there is read
    // ahead too.
    VisitWindowImages(visitor, kInfoImages);
}
