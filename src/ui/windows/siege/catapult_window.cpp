// The siege catapult window: its target buttons and fire request, its drawing, the catapult's shots
// and hits, and the aim point the game camera follows.
#include "ui/windows/siege/catapult_window.h"

#include "assets/skill_models.h"
#include "assets/sound_effects.h"
#include "assets/upcalls.h"
#include "characters/character_actions.h"
#include "characters/character_table.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "net/packet_builder.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/npcs/npc_window_frame.h"
#include "ui/windows/table_frame.h"
#include "ui/windows/window_escape.h"

namespace {

// Two jobs share this singleton. As a window, it takes a catapult's key and kind through
// SetCatapultState, builds target buttons for that kind, and sends a fire request once a target is
// chosen. As a service, DoFireCatapult and DoCatapultHit turn shot results into stones, shock
// waves and sound, using only their arguments and the world's characters, so they don't depend on
// the window's stored key or kind. The aim point connects the window to the camera and is cleared
// on opening.
constexpr int kShotSound = 490;
// World units: a tile is 100 wide, so tile 92 begins at 9200. The heights are absolute and ignore
// the ground.
constexpr float kTile = 100.0f, kTargetHeight = 100.0f, kLaunchHeight = 500.0f;

// Zero means no stone; both callers test for it, so an unknown kind skips the stone but still
// plays the sound.
int StoneOfKind(int kind) { return kind == 1 ? MODEL_BIG_STONE1 : kind == 2 ? MODEL_BIG_STONE2 : 0; }

constexpr int TEX_FIRE = 31326, TEX_GATE_TARGET = 31587, TEX_ROUND_TARGET = 31588;
const uint32_t kGreyed = MakeColorRGBA(100, 100, 100, 255);
const WindowImage kImages[] = {{31367, "Interface\\newui_exit_00.tga"},
                               {TEX_FIRE, "Interface\\newui_btn_empty.tga"},
                               {TEX_GATE_TARGET, "Interface\\newui_Btn_gate.tga"},
                               {TEX_ROUND_TARGET, "Interface\\newui_Btn_round.tga"}};

struct Target {
    int caption, picture, dx, dy, width, height;
};
// Row order is part of the fire request: the row's index plus 1 is the target number sent.
// Reordering rows changes what is fired at, and adding one also needs the count in Create changed.
const Target kKind1Targets[] = {{1402, TEX_GATE_TARGET, 22, 135, 46, 36},
                                {1403, TEX_GATE_TARGET, 74, 135, 46, 36},
                                {1404, TEX_GATE_TARGET, 126, 135, 46, 36},
                                {1405, TEX_ROUND_TARGET, 59, 182, 77, 47}};
const Target kKind2Targets[] = {{1406, TEX_ROUND_TARGET, 18, 125, 77, 47},
                                {1407, TEX_ROUND_TARGET, 97, 125, 77, 47},
                                {1408, TEX_ROUND_TARGET, 56, 179, 77, 47}};

}  // namespace

// Drops the previous buttons and selection before building. An unknown kind is remembered but ends
// with no buttons and a count of 0.
void CNewUICatapultWindow::CCatapultGroupButton::Create(int kind, int x, int y) {
    Release();
    m_iKind = kind;
    const Target* targets = kind == 1 ? kKind1Targets : kind == 2 ? kKind2Targets : nullptr;
    m_iCount = kind == 1 ? 4 : kind == 2 ? 3 : 0;
    if (!targets) return;
    m_pButtons.reset(new VORN3B::CNewUIButton[m_iCount]);
    for (int i = 0; i < m_iCount; ++i) {
        const Target& t = targets[i];
        SetNpcCaptionButton(m_pButtons[i], t.picture, x + t.dx, y + t.dy, t.width, t.height,
                            g_TextTable.GetText(t.caption));
    }
}

// The count is zeroed together with the array, since every loop here is bounded by it and would
// otherwise index a null pointer.
void CNewUICatapultWindow::CCatapultGroupButton::Release() {
    m_pButtons.reset();
    m_iCount = 0;
    m_iKind = 0;
    m_iSelected = -1;
}

// Stops at the first button that clicks, so at most one target is chosen per call and later
// buttons aren't polled.
int CNewUICatapultWindow::CCatapultGroupButton::UpdateMouseEvent() {
    for (int i = 0; i < m_iCount; ++i)
        if (m_pButtons[i].UpdateMouseEvent()) {
            SelectButton(i);
            return i;
        }
    return -1;
}

// An index out of range leaves the old choice in place. All buttons are unlocked first, so only
// the new choice ends up locked and greyed.
void CNewUICatapultWindow::CCatapultGroupButton::SelectButton(int index) {
    if (index < 0 || index >= m_iCount) return;
    ResetButtons();
    SetNpcButtonEnabled(m_pButtons[index], false, kGreyed);
    m_iSelected = index;
}

// Changes only the buttons' look and lock; m_iSelected keeps its value.
void CNewUICatapultWindow::CCatapultGroupButton::ResetButtons() {
    for (int i = 0; i < m_iCount; ++i) SetNpcButtonEnabled(m_pButtons[i], true, kGreyed);
}

void CNewUICatapultWindow::CCatapultGroupButton::Render() {
    for (int i = 0; i < m_iCount; ++i) m_pButtons[i].Render();
}

// The window is built on the first call and lives until the program ends, so the pointer is never
// null and must not be deleted.
CNewUICatapultWindow* CNewUICatapultWindow::GetInstance() {
    static CNewUICatapultWindow s_window;
    return &s_window;
}

// The class name is spelled out because a virtual call in a constructor can't reach a derived
// override anyway. The call is possible before Create since the member buttons already exist.
CNewUICatapultWindow::CNewUICatapultWindow() { CNewUICatapultWindow::OpeningProcess(); }

CNewUICatapultWindow::~CNewUICatapultWindow() { CNewUICatapultWindow::Release(); }

// A null manager is refused before the base window is touched. The fire button starts locked and
// the window hidden.
bool CNewUICatapultWindow::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!manager || !CNewUIEmptyWindow::Create(manager, x, y)) return false;
    m_Images.Load(kImages, NPC_FRAME_TOP, true);
    SetPos(x, y);
    SetNpcExitButton(m_ExitButton, x, y);
    m_ExitButton.SetButtonRect(x + 13, y + 392, 36, 29, 36, 29, 0);
    SetNpcCaptionButton(m_FireButton, TEX_FIRE, x + 41, y + 250, 108, 29, g_TextTable.GetText(1499));
    SetNpcButtonEnabled(m_FireButton, false, kGreyed);
    Show(false);
    return true;
}

void CNewUICatapultWindow::Release() {
    m_Images.Unload();
    CNewUIEmptyWindow::Release();
}

void CNewUICatapultWindow::SetPos(int x, int y) {
    CNewUIEmptyWindow::SetPos(x, y);
    m_ExitButton.SetButtonRect(x + 13, y + 392, 36, 29, 36, 29, 0);
    m_FireButton.SetButtonRect(x + 41, y + 250, 108, 29, 108, 29, 0);
}

// Wipes key and kind, so SetCatapultState has to come after opening. Zeroing the camera target
// marks it as unset, which sends GetAimPoint back to the hero.
void CNewUICatapultWindow::OpeningProcess() {
    m_iCatapultKind = 0;
    m_iCatapultKey = 0;
    SetCameraTarget(0, 0, 0);
    SetNpcButtonEnabled(m_FireButton, false, kGreyed);
}

bool CNewUICatapultWindow::ClosingProcess() {
    SendByteRequest(0x31, {});
    return true;
}

// Key and kind are stored whatever the kind. Rebuilding the buttons also clears the selection and
// places them from the window's current position.
void CNewUICatapultWindow::SetCatapultState(int key, int kind) {
    m_iCatapultKey = key;
    m_iCatapultKind = kind;
    if (kind == 1 || kind == 2) m_Targets.Create(kind, GetX(), GetY());
}

bool CNewUICatapultWindow::BtnProcess() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // Closing is tested first, so a click that closes never reaches the targets or the fire
    // button.
    if (IsNpcCloseMarkPressed(GetX(), GetY()) || m_ExitButton.UpdateMouseEvent()) {
        ui->Hide(GetInterfaceId());
        return true;
    }
    if (m_Targets.UpdateMouseEvent() >= 0) {
        SetNpcButtonEnabled(m_FireButton, true, kGreyed);
        return true;
    }
    // Without a selection the fire button isn't even polled. Firing returns false, unlike a close
    // or a choice.
    if (m_Targets.GetSelected() >= 0 && m_FireButton.UpdateMouseEvent()) {
        CStreamPacketEngine request;
        request.Init(0xC1, 0xB7);
        // The key goes out as 16 bits, high byte first, then the target counted from 1. Key 0x1234
        // with index 3 selected gives 01 12 34 04.
        request.AddByte(0x01).AddWordBE(static_cast<uint16_t>(m_iCatapultKey));
        request.AddByte(static_cast<uint8_t>(m_Targets.GetSelected() + 1));
        request.Send(false, false);
        ui->Hide(GetInterfaceId());
    }
    return false;
}

// Only a close or a target choice is taken; the cursor over the window lets the event through.
bool CNewUICatapultWindow::UpdateMouseEvent() { return !BtnProcess(); }

bool CNewUICatapultWindow::UpdateKeyEvent() { return HideWindowOnEscape(GetInterfaceId(), true); }

bool CNewUICatapultWindow::Render() {
    const int x = GetX(), y = GetY();
    RenderNpcWindowFrame(x, y);
    RenderTableBox(x + 12, x + 166, y + 116, y + 223, x + 25, x + 166, y + 229);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontBold);
    text->SetTextColorRGBA(220, 220, 220, 255);
    text->SetBgColor(0);
    // Any other kind, including the 0 set on opening, has no title.
    if (m_iCatapultKind == 1 || m_iCatapultKind == 2)
        text->RenderText(x, y + 13, g_TextTable.GetText(m_iCatapultKind == 1 ? 1400 : 1401), 190, 0, 3);
    for (int i = 0; i < 3; ++i) text->RenderText(x, y + 50 + 15 * i, g_TextTable.GetText(1409 + i), 190, 0, 3);
    m_ExitButton.Render();
    m_FireButton.Render();
    m_Targets.Render();
    DisableAlphaBlend();
    return true;
}

void CNewUICatapultWindow::GetAimPoint(float out[3]) const {
    // All three coordinates at zero count as unset, so a point exactly at the origin can't be
    // stored. In the unset case g_pHero is read directly and must be valid.
    const bool set = m_vAimPoint[0] != 0.0f || m_vAimPoint[1] != 0.0f || m_vAimPoint[2] != 0.0f;
    const float* from = set ? m_vAimPoint : g_pHero->Object.Position;
    for (int i = 0; i < 3; ++i) out[i] = from[i];
}

void CNewUICatapultWindow::DoFireCatapult(int key, int result, int kind, int targetX, int targetY) {
    // A key nobody has falls on the spare record.
    OBJECT& catapult = g_Characters[FindCharacterByKey(key)].Object;
    SetAction(&catapult, 1, true);
    // Only the hero's own shot carries the key in the effect, split into two bytes: 0x1234 gives
    // low 0x34 and high 0x12. Other shots pass zeros and effect variant 0.
    const bool own = result == 1;
    const int low = own ? key & 0xFF : 0, high = own ? (key >> 8) & 0xFF : 0;
    const float start[3] = {catapult.Position[0], catapult.Position[1], kLaunchHeight};
    const float target[3] = {kTile * targetX, kTile * targetY, kTargetHeight};
    if (const int stone = StoneOfKind(kind))
        SpawnEffect(stone, start, target, catapult.Light, own ? 1 : 0, g_pHero ? &g_pHero->Object : nullptr, 1, low,
                    high, 0, 0.0f, -1);
    PlaySoundEffect(kShotSound);
}

void CNewUICatapultWindow::DoCatapultHit(int kind, int targetX, int targetY) {
    // The launch places equal tiles (92, 30) for kind 1 and (94, 190) for kind 2, at the same
    // height as a fired stone.
    static const float kFrom1[3] = {9200.0f, 3000.0f, kLaunchHeight}, kFrom2[3] = {9400.0f, 19000.0f, kLaunchHeight};
    static const float kGlow[3] = {1.0f, 0.3f, 0.1f}, kZero[3] = {0.0f, 0.0f, 0.0f};
    const float target[3] = {kTile * targetX, kTile * targetY, kTargetHeight};
    OBJECT* hero = g_pHero ? &g_pHero->Object : nullptr;
    // Without a hero, the stone takes the fixed glow as its light and the shock wave a zero angle.
    const float* light = hero ? hero->Light : kGlow;
    if (const int stone = StoneOfKind(kind))
        SpawnEffect(stone, kind == 1 ? kFrom1 : kFrom2, target, light, 0, hero, 1, 0, 0, 0, 0.0f, -1);
    // Spawned in the same call as the stone and for any kind, so the shock wave doesn't wait for
    // the stone to arrive.
    SpawnEffect(EFFECT_SHOCK_WAVE, target, hero ? hero->Angle : kZero, kGlow, 6, nullptr, -1, 0, 0, 0, 0.0f, -1);
    PlaySoundEffect(kShotSound);
}

void CNewUICatapultWindow::VisitPictures(AssetLoadVisitor& visitor) {
    // Takes the same table, frame and flag as the Load call in Create; change both together, or
    // the read-ahead fetches a different set.
    CNpcWindowImages::Visit(visitor, kImages, NPC_FRAME_TOP, true);
}
