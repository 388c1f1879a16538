// The hero's talk with an NPC: the rules by world and NPC, then the tail every talk shares.
#include "hero/npc_talk.h"

#include "characters/character_actions.h"
#include "core/mouse_state.h"
#include "core/one_of.h"
#include "data/class_change_quests.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "hero/altar_contract_layout.h"
#include "hero/hero_control.h"
#include "net/packet_builder.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/npc_talk_request.h"
#include "ui/framework/siege_altar_msgbox_layouts.h"
#include "ui/windows/events/cursed_temple_system.h"
#include "ui/windows/shops/npc_shop.h"
#include "ui/windows/hud/system_log_window.h"
#include "ui/windows/events/zedivez2nd_enter_npc.h"
#include "world_behaviours/world_hooks.h"
#include "world_modules/event_world_state.h"
#include "world_modules/world_modules.h"

namespace {

// TalkToPendingNpc stops the hero, checks the NPC in g_TalkNpc and prepares the windows;
// TalkByRule then sends the request, opens a box, does both or does nothing. The pet requests and
// the reset of g_TalkNpc follow whatever the rule did.
constexpr int kFirstTalkType = 205;
constexpr int kSystemLogKind = 3;
constexpr int kQuestInfoWindow = 4, kNpcShopWindow = 12, kZedivezEntryWindow = 29;
constexpr int kWerwolfEntryModel = 1084;
constexpr int kPetTrainer = 226;
constexpr int kDarkHorseItem = 6660, kDarkSpiritItem = 6661;

void LogLine(int text, int number) {
    if (CNewUISystemLogWindow* log = GetNewUISystemLogWindow())
        log->AddText(FormatTextNumber(g_TextTable.GetText(text), number).c_str(), kSystemLogKind);
}

template <class L>
void Open() {
    CLayoutHolder<L> holder;
    OpenMsgBox(&holder);
}

void SendPetInfoRequest(uint8_t kind, uint8_t slot) { SendByteRequest(0xA9, {kind, 0, slot}); }

// The altar boxes of a hero of class code 2 in the battle.
void OpenAltarBox(const CHARACTER& npc) {
    // The caller has checked that the model lies in the altar range, which keeps this index valid
    // for the altar table.
    const int altar = npc.Object.Type - ZOZAVUZ_FIRST_ALTAR_MODEL;
    if (ZozAvuz34::IsAltarContracted(altar))
        Open<VORN3B::CCry_Wolf_Ing_Set_Temple>();
    else if ((g_byZozAvuzAltar[altar] & 0x0F) > 0)
        Open<VORN3B::CCry_Wolf_Get_Temple>();
    else
        Open<VORN3B::CCry_Wolf_Destroy_Set_Temple>();
}

// A missing window, or one of another type, counts as not animating, so the talk request still
// goes out.
bool ZedivezEntryAnimates() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    auto* entry = ui ? dynamic_cast<CNewUIZedivez2ndEnterNpc*>(ui->GetNewUIWindow(kZedivezEntryWindow)) : nullptr;
    return entry && entry->IsGesturePending();
}

// The rule of the world and the NPC: the talk request, a box, both or nothing.
void TalkByRule(const CHARACTER& hero, const CHARACTER& npc) {
    const int type = npc.MonsterType;
    const int model = npc.Object.Type;
    const uint16_t key = static_cast<uint16_t>(npc.Key);
    const bool altar = InRange(model, ZOZAVUZ_FIRST_ALTAR_MODEL, ZOZAVUZ_FIRST_ALTAR_MODEL + ZOZAVUZ_ALTARS - 1);
    // The first rule that fits ends the talk, so order matters: the ZozAvuz and World41 rules come
    // before the tests on the NPC type, and the plain request at the end is for what no rule took.
    if (IsZozAvuzWorld() && ZozAvuz34::IsWarState()) {
        if (altar && (hero.Class & 7) == 2) OpenAltarBox(npc);
        else SendRequestTalk(key);
        return;
    }
    if (IsZozAvuzWorld()) {
        // Outside the battle the altars do not answer: neither a box nor a request.
        if (altar) return;
        if (model == kWerwolfEntryModel) Open<VORN3B::CMapEnterWerwolfMsgBoxLayout>();
        SendRequestTalk(key);
        return;
    }
    if (CGM3rdChangeUp::GetInstance()->IsWorld41()) {
        SendRequestTalk(key);
        Open<VORN3B::CMapEnterGateKeeperMsgBoxLayout>();
        return;
    }
    // Every type from 468 to 475 sends the request; only 470 and 471 also write a log line.
    if (InRange(type, 468, 475)) {
        SendRequestTalk(key);
        if (type == 470) LogLine(2596, 100);
        if (type == 471) LogLine(2597, 100);
        return;
    }
    if (type == 478 || type == 540 || type == 547 || type == 579) {
        SendRequestTalk(key);
        return;
    }
    if (IsZedivez2ndWorld()) {
        // While the entry window's gesture is pending, further talks send nothing, so repeated
        // clicks do not repeat the request.
        if (!ZedivezEntryAnimates()) SendRequestTalk(key);
        return;
    }
    if (g_MapManager.IsCursedTemple()) {
        CursedTemple* temple = CursedTemple::GetInstance();
        // A talk in progress blocks the next one. The state becomes 1 before TalkToNpc for type
        // 380, and for 383 and 384 only when the hero holds the holy item; other talks leave it at
        // 0.
        if (temple->GetPendingState() != 0) return;
        if (type == 380 || ((type == 383 || type == 384) && CNewUICursedTempleSystem::IsHolyItemHolder(&hero)))
            temple->SetPendingState(1);
        CNewUICursedTempleSystem::TalkToNpc(type, key);
        return;
    }
    SendRequestTalk(key);
}

}  // namespace

// The click delay is set and the hero stopped before the NPC is checked, so both happen even when
// no talk follows.
void TalkToPendingNpc(CHARACTER& hero) {
    g_iHeroClickDelay = TALK_CLICK_DELAY;
    // In the ZozAvuz battle the hero keeps moving while he talks.
    if (!(IsZozAvuzWorld() && ZozAvuz34::IsWarState())) {
        SetCharacterStandAction(&hero);
        hero.Moving = 0;
    }
    if (g_TalkNpc < 0 || g_TalkNpc >= MAX_CHARACTERS) return;
    const CHARACTER& npc = g_Characters[g_TalkNpc];
    const int type = npc.MonsterType;
    if (type < kFirstTalkType) {
        g_TalkNpc = -1;
        return;
    }
    // Missing hero attributes count as a level that is too low. This return comes before the
    // request and leaves g_TalkNpc set.
    if (type == 238 && (!g_HeroAttributes || g_HeroAttributes->level < 10)) {
        LogLine(663, 10);
        return;
    }
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (ui) {
        // Set at each talk that gets this far, for other NPCs as well, so that the repair mode of
        // an earlier NPC does not carry over. It has to precede the request.
        if (auto* shop = dynamic_cast<CNewUINPCShop*>(ui->GetNewUIWindow(kNpcShopWindow)))
            shop->SetRepairShop(type == 243 || type == 246 || type == 251 || type == 416);
        if (ui->IsVisible(kQuestInfoWindow)) ui->Hide(kQuestInfoWindow);
    }
    if (g_csQuest.HasNoQuestNpc()) SendByteRequest(0xA0, {}, true);
    TalkByRule(hero, npc);

    g_TalkedToNpc229 = type == 229 ? 1 : 0;
    if (type == kPetTrainer && g_HeroAttributes) {
        // Each request goes out only if its item is worn: kind 1 for the item in slot 8, kind 0
        // for the one in slot 1. With both worn, both are sent.
        if (g_HeroAttributes->equipment[8].type == kDarkHorseItem) SendPetInfoRequest(1, 8);
        if (g_HeroAttributes->equipment[1].type == kDarkSpiritItem) SendPetInfoRequest(0, 1);
    }
    g_TalkNpc = -1;
}
