// The skill bar: hot keys, choosing the current skill, the pop-up list, the pet commands and the icons.
#include "ui/windows/hud/skill_list_window.h"

#include "assets/option_save.h"
#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "characters/dualweapon/monk_system.h"
#include "characters/upcalls.h"
#include "core/draw_2d.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "data/class_rules.h"
#include "data/hero_attributes.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "data/party_list.h"
#include "data/items/set_item_options.h"
#include "data/skill_manager.h"
#include "data/skill_table.h"
#include "data/upcalls.h"
#include "data/world_number.h"
#include "items/skill_tooltip.h"
#include "platform/gl_api.h"
#include "platform/window.h"
#include "ui/classic/interface_drawing.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_3d_render.h"
#include "ui/framework/new_ui_scroll_bar.h"
#include "ui/windows/hud/option_window.h"
#include "ui/windows/upcalls.h"
#include "ui/windows/window_images.h"
#include "world/world_predicates.h"

namespace {
// Runs the hero's skill bar around one shared value, g_pHero->SkillSlot, which holds a slot of the
// hero's skill list; hot keys hold such slots too, and SkillAt turns a slot into a skill number.
// UpdateMouseEvent walks a small state machine in m_iMouseState and leaves a tooltip request that
// Render passes on, while UpdateKeyEvent reads that same state to bind the hovered entry. Render
// draws the pop-up, and the bar itself waits for a separate call to RenderCurrentSkillAndHotKeys.
// Drawing and mouse tests use the same places, so a place has to change in both.
constexpr int TEX_SKILL_BOX = 31312;
constexpr int TEX_SKILL_BOX_CURRENT = 31313;
constexpr float kTooltipDepth = 5.5f;
constexpr int kBarX = 222;
constexpr int kBarY = 431;
constexpr int kSlotW = 32;
constexpr int kSlotH = 38;
// The five bar slots end at 222 + 5 * 32 = 382, so the current skill's box at 385 does not overlap
// them and each point belongs to one box at most.
constexpr int kCurrentX = 385;

// Each unusable picture is numbered 6 above its normal one (31308 and 31314, for instance), and
// GetSkillAtlasTexture counts on that distance.
const WindowImage kImages[] = {
    {31308, "Interface\\newui_skill.jpg"},       {31309, "Interface\\newui_skill2.jpg"},
    {31310, "Interface\\newui_command.jpg"},     {31311, "Interface\\newui_skill3.jpg"},
    {31312, "Interface\\newui_skillbox.jpg"},    {31313, "Interface\\newui_skillbox2.jpg"},
    {31314, "Interface\\newui_non_skill.jpg"},   {31315, "Interface\\newui_non_skill2.jpg"},
    {31316, "Interface\\newui_non_command.jpg"}, {31317, "Interface\\newui_non_skill3.jpg"},
};

bool In(int v, int lo, int hi) { return v >= lo && v <= hi; }
// Takes a slot, not a skill number. The command slots begin at 150, just past the
// SKILL_POPUP_SLOTS that PopupEntries scans, so they need their own drawing and mouse loops.
bool IsPetCommand(int slot) { return In(slot, SKILL_PET_COMMAND_FIRST, SKILL_PET_COMMAND_LAST); }
bool HasDarkSpirit() { return g_pHero && g_pHero->Pet; }
bool HeroHasBuff(int buff) { return g_pHero && g_pHero->Object.Buffs.IsBuffed(buff); }
int CurrentSlot() { return g_pHero ? g_pHero->SkillSlot : 0; }

// The skill number in a slot of the hero's list, 0 for an empty or unknown slot.
int SkillAt(int slot) {
    if (!g_HeroAttributes || slot < 0 || slot >= MAX_HERO_SKILLS) return 0;
    return g_HeroAttributes->skills[slot];
}
int SkillKind(int skill) {
    return skill > 0 ? SkillInfoOf(skill).useKind : 0;
}
// Used for the mouse on the bar only; PopupEntries has its own filter, which also leaves out kind
// 1.
bool IsHiddenSkill(int skill) { return skill == 0 || In(skill, 67, 72) || SkillKind(skill) == 3; }
bool In(int x, int y, int w, int h) { return IsMouseInRect(x, y, w, h); }
// A press also ends over the place where the button went up: a slow tick may see the release
// together with the move away that followed it.
bool InWhereReleased(int x, int y, int w, int h) {
    if (In(x, y, w, h)) return true;
    // The release point counts only while the button is up, and the right and bottom edges lie
    // outside, so neighbouring boxes never both claim it.
    return !g_bMouseLeftHeld && g_iLeftReleaseX >= x && g_iLeftReleaseX < x + w && g_iLeftReleaseY >= y &&
           g_iLeftReleaseY < y + h;
}

bool IsStaffOrBook(int type) { return type >= 2560 && type <= 3071; }  // group 5

// Hand slot 0 empty or holding a group-5 item, or hand slot 1 holding one.
bool HandRule() {
    // Reads g_HeroAttributes without a check, so callers must have ruled out null first, as
    // IsSkillIconUnusable does.
    const int right = g_HeroAttributes->equipment[0].type, left = g_HeroAttributes->equipment[1].type;
    return right == -1 || IsStaffOrBook(right) || IsStaffOrBook(left);
}

bool IsMounted() { return g_pHero && IsNonPetMountModel(g_pHero->Helper.Type); }

}  // namespace

// Takes a skill number and stops at the first rule that forbids it; a skill that passes them all
// is usable. The first three rules do not read the hero's attributes here, so they apply even
// while those are absent.
bool IsSkillIconUnusable(int s) {
    if (!CSkillManager::IsSkillRequirementMet(s)) return true;
    if (!IsSkillAllowedOnMap(s)) return true;
    if (HeroHasBuff(19) && SkillKind(s) == 2) return true;
    if (!g_HeroAttributes) return false;
    const HeroAttributes& h = *g_HeroAttributes;
    const CSItemOption* options = CSItemOption::GetInstance();
    const StatTotals stats = GetStatTotals(h);
    const bool mounted = IsMounted();
    const int pet = g_pHero ? g_pHero->Helper.Type : -1;
    const int world = g_MapManager.WorldActive;
    const bool chaosCastle = CMapManager::IsChaosCastle(world);
    // Skill 47 needs both a mount and, in either hand, an item of type 1536 to 2047. With 512
    // types to a group, that range is group 3.
    if (s == 47) {
        if (!mounted) return true;
        const bool lance = In(h.equipment[0].type, 1536, 2047) || In(h.equipment[1].type, 1536, 2047);
        if (!lance) return true;
    }
    if ((In(s, 18, 23) || s == 56 || s == 482) && mounted) return true;
    if (options->IsSkillEnergyLacking(s, stats.energy, 0)) return true;
    if (s == 63 && (g_iPartyCount <= 0 || IsDoppelGanger1World() || IsDoppelGanger2World() ||
                    IsDoppelGanger3World() || IsDoppelGanger4World()))
        return true;
    // The three pet skills need the item in equipment slot 8 to have durability left and the
    // helper to be exactly this model; either one failing is enough to forbid them.
    const bool petSkill = s == 62 || s == 512 || s == 516;
    if (petSkill && (h.equipment[8].durability == 0 || pet != MODEL_MOUNT_7797)) return true;
    // Any one of these five buffs on the hero blocks the whole set of skills.
    if (s == 77 || s == 233 || s == 380 || s == 383 || s == 441) {
        for (int buff : {6, 82, 138, 139, 143})
            if (HeroHasBuff(buff)) return true;
    }
    // The limits are inclusive: strength 596 passes and 595 does not. Even with enough strength,
    // HandRule can still forbid the skill.
    if ((s == 55 || s == 490 || s == 493) && (stats.strength < 596 || HandRule())) return true;
    if ((s == 51 || s == 424) && stats.agility < 646) return true;
    if ((s == 41 || s == 330 || s == 332 || s == 481) && HandRule()) return true;
    // Zivad Ivodov takes the pet and its commands away, and skill 49 with them.
    if (chaosCastle && (s == 49 || petSkill || In(s, 150, 153))) return true;
    if (options->IsSkillEnergyLacking(s, stats.energy, stats.command)) return true;
    if (!g_MonkSystem.HasSkillWeapon(s)) return true;
    if (g_MonkSystem.IsSkillBlockedWhileRiding(static_cast<uint32_t>(s), static_cast<int16_t>(pet))) return true;
    const ITEM* e = h.equipment;
    if (CCharacterManager::GetBaseClass(h.classCode) == 6 &&
        g_MonkSystem.IsTransformRingWorn(e[11].type, e[10].type, static_cast<int32_t>(e[11].levelOption),
                                         static_cast<int32_t>(e[10].levelOption)))
        return true;
    if ((s == 56 || s == 482) && !options->FindHandItemOption(0)) return true;
    if ((s == 24 || s == 414 || s == 418) && !options->FindHandItemOption(1)) return true;
    if (s == 235 && CCharacterManager::GetHeroAmmoHand() == 0) return true;
    if (s == 236 && HandRule()) return true;
    return false;
}

// The order of the tests matters: single skills are picked out before the general ranges that
// would swallow them. Skill 5540 also satisfies s >= 260 and would land in row 440 of atlas 4 if
// that test came first. Skill 0 must not get here, as it would give column -1.
SkillIconCell GetSkillIconCell(int s) {
    if (SkillKind(s) == 4) {
        // Kind 4 takes its place from the skill table, 25 icons to a row: index 53 gives column 3,
        // row 2. At 20 units an icon, a row fills 500 of the atlas's 512.
        const int icon = SkillInfoOf(s).iconIndex;
        return {5, icon % 25, icon / 25};
    }
    if (In(s, 150, 154)) return {1, (s - 150) % 8, (s - 150) / 8};
    if (s == 76) return {1, 4, 0};
    if (In(s, 214, 217)) return {3, s - 214, 3};
    if (s == 219 || s == 220) return {3, s - 215, 3};
    if (s == 218) return {3, 10, 3};
    if (s == 221 || s == 222) return {3, s - 213, 3};
    if (s == 223 || s == 224) return {3, s - 217, 3};
    if (s == 225) return {3, 11, 3};
    if (s == 232) return {3, 7, 2};
    if (s == 238) return {3, 3, 8};
    if (s == 234) return {3, 9, 2};
    if (s == 237) return {3, 2, 8};
    if (s == 230) return {3, 2, 3};
    if (In(s, 5540, 5544)) return {3, 6, 8};
    if (s == 233) return {3, 8, 2};
    // Twelve icons to a row here, eight in the two ranges below. Skill 275 gives 15, so column 3,
    // row 1; skill 57 starts atlas 3 at column 0, row 0.
    if (s >= 260) return {4, (s - 260) % 12, (s - 260) / 12};
    if (s < 57) return {2, (s - 1) % 8, (s - 1) / 8};
    return {3, (s - 57) % 8, (s - 57) / 8};
}

// Atlas numbers start at 1 and do not follow texture order: atlas 1 is 31310 and atlas 2 is 31308.
// Atlas 5 has its two looks side by side, so it skips the step of 6. Any other atlas gives 0.
int GetSkillAtlasTexture(int atlas, bool unusable) {
    static const int kNormal[] = {31310, 31308, 31309, 31311, 31545};
    if (atlas < 1 || atlas > 5) return 0;
    if (atlas == 5) return unusable ? 31546 : 31545;
    return kNormal[atlas - 1] + (unusable ? 6 : 0);
}

bool CNewUISkillList::Create(VORN3B::CNewUIManager* manager, VORN3B::CNewUI3DRenderMng* renderMng) {
    if (!manager) return false;
    if (!CNewUIEmptyWindow::Create(manager, renderMng)) return false;
    // May be null: Render then leaves the tooltip undrawn, and Release has no effect to delete.
    m_pRenderMng = renderMng;
    LoadImages();
    Show(true);
    return true;
}

void CNewUISkillList::Release() {
    // The tooltip callback receives this window as a plain integer, so its effect is deleted
    // before the window goes. Clearing the pointer lets the destructor call Release again without
    // repeating this step.
    if (m_pRenderMng) {
        m_pRenderMng->DeleteUI2DEffect(RenderTooltip);
        m_pRenderMng = nullptr;
    }
    UnloadImages();
    CNewUIEmptyWindow::Release();
}

void CNewUISkillList::LoadImages() {
    m_Images.Load(kImages);
}

void CNewUISkillList::UnloadImages() {
    m_Images.Unload();
}

void CNewUISkillList::Reset() {
    m_bPopupOpen = false;
    m_bSecondRow = false;
    m_bTooltipPending = false;
    m_iTooltipSlot = m_iTooltipX = m_iTooltipY = 0;
    // A free key must be -1, because 0 is a real slot; the zeroes from the member's initialiser
    // would bind all ten keys to slot 0.
    for (int& key : m_iHotKeys) key = -1;
    m_iMouseState = 0;
}

// Keeps a slot on one key at most, which lets the searches elsewhere stop at the first match. With
// slot 12 on key 3, binding it to key 5 frees key 3. A key outside 0 to 9 changes nothing.
void CNewUISkillList::SetHotKey(int key, int skillSlot) {
    if (key < 0 || key >= SKILL_HOT_KEYS) return;
    for (int& held : m_iHotKeys)
        if (held == skillSlot) {
            held = -1;
            break;
        }
    m_iHotKeys[key] = skillSlot;
}

void CNewUISkillList::BindHotKey(int key, int skillSlot) {
    SetHotKey(key, skillSlot);
    SaveOption();
}

// The first row shows keys 1 to 5, the second 6 to 9 and then 0: its last place is (6 + 4) % 10 =
// 0.
int CNewUISkillList::BarKey(int i) const { return ((m_bSecondRow ? 6 : 1) + i) % 10; }

void CNewUISkillList::UseHotKey(int key) {
    const int slot = GetHotKey(key);
    if (slot < 0 || !g_pHero || (IsPetCommand(slot) && !HasDarkSpirit()) || SkillAt(slot) == 0) return;
    // The prior skill has to be read before SkillSlot changes, or it would be the new skill.
    m_wPriorSkill = static_cast<uint16_t>(SkillAt(CurrentSlot()));
    g_pHero->SkillSlot = static_cast<uint8_t>(slot);
    const int skill = SkillAt(slot);
    if (GetNewUIOptionWindow()->IsAutoAttack() && !CMapManager::IsChaosCastle(g_MapManager.WorldActive) &&
        (skill == 6 || skill == 15))
        DropHeroAttackTarget();
}

// The mouse's way to change skill; unlike UseHotKey it plays a sound and does not check the slot,
// so callers pass only slots they have already filtered.
void CNewUISkillList::Select(int skillSlot) {
    if (!g_pHero) return;
    m_wPriorSkill = static_cast<uint16_t>(SkillAt(CurrentSlot()));
    g_pHero->SkillSlot = static_cast<uint8_t>(skillSlot);
    PlaySoundEffect(25);
}

// Turns the bar to the row that holds the current skill's key; if no key holds it, the row stays
// as it was. A pet command left current after the Dark Spirit is gone falls back to slot 0.
bool CNewUISkillList::Update() {
    const int current = CurrentSlot();
    for (int key = 0; key < SKILL_HOT_KEYS; ++key)
        if (m_iHotKeys[key] == current) {
            m_bSecondRow = key == 0 || key >= 6;
            break;
        }
    if (g_pHero && !HasDarkSpirit() && IsPetCommand(current)) g_pHero->SkillSlot = 0;
    return true;
}

bool CNewUISkillList::UpdateKeyEvent() {
    for (int d = 1; d <= 9; ++d)
        if (IsKeyPressed('0' + d)) UseHotKey(d);
    if (IsKeyPressed('0')) UseHotKey(0);
    // State 5 means the pointer rests on a pop-up entry, and m_iTooltipSlot is the slot last
    // hovered there, so Ctrl with a digit binds that skill.
    if (m_iMouseState == 5 && IsKeyHeld(platform::VK_CONTROL)) {
        for (int d = 1; d <= 9; ++d)
            if (IsKeyPressed('0' + d)) {
                BindHotKey(d, m_iTooltipSlot);
                return false;
            }
        if (IsKeyPressed('0')) {
            BindHotKey(0, m_iTooltipSlot);
            return false;
        }
    }
    if (IsKeyHeld(platform::VK_SHIFT))
        for (int d = 1; d <= 4; ++d)
            if (IsKeyPressed('0' + d)) {
                // Shift with 1 to 4 picks slots 150 to 153, so 3 gives 152. The Dark Spirit is not
                // checked here; Update undoes the choice if there is none. The prior skill stays
                // unchanged.
                if (g_pHero) g_pHero->SkillSlot = static_cast<uint8_t>(SKILL_PET_COMMAND_FIRST + d - 1);
                return false;
            }
    return true;
}

// Serves both Render and UpdateMouseEvent, so boxes and click areas agree. Each array needs room
// for SKILL_POPUP_SLOTS values, since every slot may pass the filter.
int CNewUISkillList::PopupEntries(int* slots, int* xs, int* ys) const {
    int n = 0;
    for (int j = 0; j < SKILL_POPUP_SLOTS; ++j) {
        const int skill = SkillAt(j);
        if (skill == 0 || In(skill, 67, 72) || SkillKind(skill) == 1 || SkillKind(skill) == 3) continue;
        slots[n] = j;
        ys[n] = n < 18 ? 390 : 352;
        // The first 14 entries alternate around the current skill: 385, 353, 417, 321 and so on.
        // Entries 14 to 17 continue left from 129 to 33, and from 18 on an upper row runs right
        // from 33.
        if (n < 14)
            xs[n] = n % 2 == 0 ? kCurrentX + kSlotW * (n / 2) : kCurrentX - kSlotW * (n / 2 + 1);
        else if (n < 18)
            xs[n] = 129 - kSlotW * (n - 14);
        else
            xs[n] = 1 + kSlotW * (n - 17);
        ++n;
    }
    return n;
}

// States: 0 idle, 1 over the current skill, 2 pressed on it, 3 over the bar row, 4 pressed on the
// row, 5 over a pop-up entry, 6 pressed on an entry. Hover states are entered only with the button
// up, so dragging a held button onto a box does not press it.
bool CNewUISkillList::UpdateMouseEvent() {
    const bool P = g_bMouseLeftPressed;
    const bool D = g_bMouseLeftDoubleClick;
    int& state = m_iMouseState;
    if (HeroHasBuff(98)) {
        m_bPopupOpen = false;
        return true;
    }
    // The request lasts one pass: it is dropped here and made again below while the pointer still
    // rests on a skill.
    m_bTooltipPending = false;
    if (!g_HeroAttributes || g_HeroAttributes->skillCount == 0) return true;
    const bool inCurrent = In(kCurrentX, kBarY, kSlotW, kSlotH);
    if (state == 0 && !P && inCurrent) return state = 1, true;
    if (state == 1 && !P && !inCurrent) return state = 0, true;
    if (state == 1 && (P || D) && inCurrent) return state = 2, false;
    if (state == 2 && !P && !D) {
        state = 0;
        // The pop-up toggles on release, and only if the button went up over the icon; dragging
        // away cancels the click.
        if (!InWhereReleased(kCurrentX, kBarY, kSlotW, kSlotH)) return true;
        m_bPopupOpen = !m_bPopupOpen;
        PlaySoundEffect(25);
        return false;
    }
    if (state == 1) {
        m_bTooltipPending = true;
        m_iTooltipSlot = CurrentSlot();
        m_iTooltipX = 380;
        m_iTooltipY = kBarY;
        return false;
    }
    if (state == 2) return false;

    const bool inRow = In(kBarX, kBarY, kSlotW * 5, kSlotH);
    if (state == 0 && !P && inRow) return state = 3, true;
    if (state == 3 && !P && !inRow) return state = 0, true;
    if (state == 3 && P && inRow) return state = 4, false;
    for (int i = 0; i < 5; ++i) {
        const int x = kBarX + kSlotW * i;
        if (!In(x, kBarY, kSlotW, kSlotH)) continue;
        const int slot = m_iHotKeys[BarKey(i)];
        if (slot == -1) {
            // The -1 keeps a press begun on an empty place from choosing a skill: if it is
            // released over a filled slot, the comparison below fails.
            if (state == 3) m_bTooltipPending = false, m_iTooltipSlot = -1;
            if (state == 4 && !P) state = 0;
            continue;
        }
        if (IsHiddenSkill(SkillAt(slot))) continue;
        if (state == 3) {
            m_bTooltipPending = true;
            m_iTooltipSlot = slot;
            m_iTooltipX = x - 5;
            m_iTooltipY = kBarY;
            return true;
        }
        if (state == 4 && !P) {
            state = 0;
            if (m_iTooltipSlot == slot) {
                Select(slot);
                return false;
            }
        }
    }
    if (state == 4) {
        if (!P && !inRow) return state = 0, true;
        return false;
    }
    if (!m_bPopupOpen) return true;

    bool inside = false;
    const bool releasing = state == 6 && !P;
    // True means the event is settled and result holds what to return; false lets the loops try
    // the next entry. A skill is chosen only if the release falls on the entry last hovered in
    // state 5.
    auto entry = [&](int slot, int x, int y, int* result) {
        if (!(releasing ? InWhereReleased(x, y, kSlotW, kSlotH) : In(x, y, kSlotW, kSlotH))) return false;
        inside = true;
        if (state == 0 && !P) return state = 5, *result = 1, true;
        if (state == 5 && P) return state = 6, *result = 0, true;
        if (state == 5) {
            m_bTooltipPending = true;
            m_iTooltipSlot = slot;
            m_iTooltipX = x;
            m_iTooltipY = y;
        } else if (state == 6 && !P && m_iTooltipSlot == slot) {
            state = 0;
            Select(slot);
            m_bPopupOpen = false;
            return *result = 0, true;
        }
        return false;
    };
    int slots[SKILL_POPUP_SLOTS], xs[SKILL_POPUP_SLOTS], ys[SKILL_POPUP_SLOTS];
    const int entries = PopupEntries(slots, xs, ys);
    int result = 1;
    for (int n = 0; n < entries; ++n)
        if (entry(slots[n], xs[n], ys[n], &result)) return result != 0;
    if (HasDarkSpirit())
        for (int l = SKILL_PET_COMMAND_FIRST; l <= SKILL_PET_COMMAND_LAST; ++l)
            if (entry(l, 353 + kSlotW * (l - SKILL_PET_COMMAND_FIRST), 352, &result)) return result != 0;
    if (!inside && state == 5) return state = 0, true;
    if (!inside && !P && state == 6) return state = 0, false;
    // A release on a different entry from the pressed one ends here: nothing is chosen and the
    // pop-up stays open.
    if (state == 6) {
        if (!P) return state = 0, true;
        return false;
    }
    return true;
}

bool CNewUISkillList::Render() {
    if (g_HeroAttributes && g_HeroAttributes->skillCount > 0 && m_bPopupOpen) {
        int slots[SKILL_POPUP_SLOTS], xs[SKILL_POPUP_SLOTS], ys[SKILL_POPUP_SLOTS];
        const int entries = PopupEntries(slots, xs, ys);
        for (int n = 0; n < entries; ++n) {
            RenderImage(slots[n] == CurrentSlot() ? TEX_SKILL_BOX_CURRENT : TEX_SKILL_BOX, xs[n], ys[n], kSlotW, kSlotH);
            RenderSkillIcon(slots[n], xs[n] + 6, ys[n] + 6, 20, 28);
        }
        RenderPetCommands();
    }
    if (m_bTooltipPending && m_pRenderMng) {
        // The callback is static, so the window travels as an integer and RenderTooltip casts it
        // back. Depth 5.5 differs from the window's own 5.2, giving the tooltip its own place in
        // the order.
        m_pRenderMng->RenderUI2DEffect(kTooltipDepth, RenderTooltip, reinterpret_cast<uintptr_t>(this), 0, 0);
        m_bTooltipPending = false;
    }
    return true;
}

void CNewUISkillList::RenderPetCommands() {
    if (!HasDarkSpirit()) return;
    for (int l = SKILL_PET_COMMAND_FIRST; l <= SKILL_PET_COMMAND_LAST; ++l) {
        // These places, x 353 to 449 in steps of 32 at y 352, repeat those tested in
        // UpdateMouseEvent.
        const int x = 353 + kSlotW * (l - SKILL_PET_COMMAND_FIRST);
        RenderImage(l == CurrentSlot() ? TEX_SKILL_BOX_CURRENT : TEX_SKILL_BOX, x, 352, kSlotW, kSlotH);
        RenderSkillIcon(l, x + 6, 358, 20, 28);
    }
}

void CNewUISkillList::RenderTooltip(uintptr_t window, uint32_t, uint32_t) {
    const auto* self = reinterpret_cast<const CNewUISkillList*>(window);
    RenderSkillTooltip(self->m_iTooltipX + 15, self->m_iTooltipY - 10, self->m_iTooltipSlot, 0, 0);
}

void CNewUISkillList::RenderCurrentSkillAndHotKeys() {
    if (!g_HeroAttributes || g_HeroAttributes->skillCount == 0) return;
    for (int i = 0; i < 5; ++i) {
        const int x = kBarX + kSlotW * i;
        const int slot = m_iHotKeys[BarKey(i)];
        if (slot == -1 || (IsPetCommand(slot) && !HasDarkSpirit())) continue;
        if (slot == CurrentSlot()) RenderImage(TEX_SKILL_BOX_CURRENT, x, kBarY, kSlotW, kSlotH);
        RenderSkillIcon(slot, x + 6, 437, 20, 28);
    }
    RenderSkillIcon(CurrentSlot(), 392, 437, 20, 28);
}

void CNewUISkillList::RenderSkillIcon(int skillSlot, float x, float y, float w, float h) {
    const int s = SkillAt(skillSlot);
    if (s == 0) return;
    const bool unusable = IsSkillIconUnusable(s);
    const SkillIconCell cell = GetSkillIconCell(s);
    const float size = cell.atlas == 5 ? 512.0f : 256.0f;
    // Width and height also serve as the cell size in the atlas, so callers must pass 20 by 28;
    // another size would cut out the wrong part. Column 3 of a 256 atlas starts at 3 * 20 / 256.
    RenderBitmap(GetSkillAtlasTexture(cell.atlas, unusable), x, y, w, h, cell.column * w / size, cell.row * h / size,
                 w / size, h / size, true, true, 0.0f);
    for (int k = 0; k < SKILL_HOT_KEYS; ++k)
        if (m_iHotKeys[k] == skillSlot) {
            gl.Color3f(1.0f, 0.9f, 0.8f);
            RenderUINumber(x + 20, y + 20, k, 1.0f);
            gl.Color3f(1.0f, 1.0f, 1.0f);
            break;
        }
    // The first five skills never show a cool-down layer; the other six lose it only while
    // unusable.
    const bool noOverlay = s == 77 || s == 233 || s == 380 || s == 383 || s == 441 ||
                           (unusable && (s == 262 || s == 264 || s == 265 || s == 558 || s == 560 || s == 561));
    if (!noOverlay) RenderSkillDelay(skillSlot, x, y, w, h);
}

void CNewUISkillList::RenderSkillDelay(int skillSlot, float x, float y, float w, float h) {
    if (!g_HeroAttributes || skillSlot < 0 || skillSlot >= MAX_HERO_SKILLS) return;
    const int32_t left = g_HeroAttributes->coolDowns[skillSlot];
    const int s = SkillAt(skillSlot);
    if (left <= 0 || (s == 76 && !CanAttackCharacter())) return;
    const int32_t full = SkillInfoOf(s).coolDown;
    // A cool-down left over a full one of 0 (or below what is left) covers the whole icon.
    const float part = full > left ? static_cast<float>(left) / static_cast<float>(full) : 1.0f;
    EnableAlphaBlend(true);
    gl.Color4f(1.0f, 0.5f, 0.5f, 0.5f);
    // The layer is anchored to the icon's bottom and sinks as time runs out: with 1000 left of
    // 4000 and a height of 28, it covers the lowest 7 units.
    RenderColorRect(x, y + h - h * part, w, h * part);
    EndRenderColor();
}

CNewUISkillList* GetNewUISkillList() {
    static CNewUISkillList s_Window;
    return &s_Window;
}

void CNewUISkillList::VisitPictures(AssetLoadVisitor& visitor) {
    // Reads the same table as LoadImages, so a picture added there is covered by both.
    VisitWindowImages(visitor, kImages);
}
