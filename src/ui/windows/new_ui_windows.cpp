// The windows of the window system: made in their fixed order and deleted here, for the system that
// holds them, what the opening and closing rules ask of them, and what the data code asks of them.
#include "ui/windows/new_ui_windows.h"

#include "data/items/item_record.h"
#include "data/quest_manager.h"
#include "data/upcalls.h"
#include "ui/classic/new_ui_friend_window.h"
#include "ui/framework/new_ui_manager.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/upcalls.h"
#include "ui/windows/siege/catapult_window.h"
#include "ui/windows/social/chat_input_window.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/social/guild_info_window.h"
#include "ui/windows/social/guild_make_window.h"
#include "ui/windows/hud/hot_key_window.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/hud/main_frame_window.h"
#include "ui/windows/hud/master_skill_tree.h"
#include "ui/windows/hud/mini_map.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/shops/my_shop_inventory.h"
#include "ui/windows/shops/npc_shop.h"
#include "ui/windows/hud/option_window.h"
#include "ui/windows/social/party_info_window.h"
#include "ui/windows/shops/purchase_shop_inventory.h"
#include "ui/windows/npcs/quest_progress.h"
#include "ui/windows/hud/skill_list_window.h"
#include "ui/windows/hud/slide_window.h"
#include "ui/windows/hud/system_log_window.h"
#include "ui/windows/events/battle_soccer_score.h"
#include "ui/windows/events/blood_castle.h"
#include "ui/windows/hud/buff_window.h"
#include "ui/windows/siege/castle_window.h"
#include "ui/windows/events/chaos_castle_time.h"
#include "ui/windows/hud/character_info_window.h"
#include "ui/windows/social/command_window.h"
#include "ui/windows/events/cursed_temple_enter.h"
#include "ui/windows/events/cursed_temple_result.h"
#include "ui/windows/events/cursed_temple_system.h"
#include "ui/windows/events/doppel_ganger_frame.h"
#include "ui/windows/events/doppel_ganger_window.h"
#include "ui/windows/social/duel_watch_main_frame_window.h"
#include "ui/windows/social/duel_watch_user_list_window.h"
#include "ui/windows/social/duel_watch_window.h"
#include "ui/windows/social/duel_window.h"
#include "ui/windows/events/empire_guardian_npc.h"
#include "ui/windows/events/empire_guardian_timer.h"
#include "ui/windows/events/enter_blood_castle.h"
#include "ui/windows/events/enter_devil_square.h"
#include "ui/windows/events/exchange_lucky_coin.h"
#include "ui/windows/social/friend_window_frame.h"
#include "ui/windows/siege/gate_switch_window.h"
#include "ui/windows/siege/gateman_window.h"
#include "ui/windows/events/gold_bowman_window.h"
#include "ui/windows/siege/guard_window.h"
#include "ui/windows/hud/help_window.h"
#include "ui/windows/hud/hero_position_info.h"
#include "ui/windows/items/inven_expansion.h"
#include "ui/windows/items/item_endurance_info.h"
#include "ui/windows/items/item_explanation_window.h"
#include "ui/windows/items/mix_inventory.h"
#include "ui/windows/hud/move_command_window.h"
#include "ui/windows/npcs/my_quest_info_window.h"
#include "ui/windows/hud/name_window.h"
#include "ui/windows/npcs/npc_dialogue.h"
#include "ui/windows/npcs/npc_quest.h"
#include "ui/windows/social/party_list_window.h"
#include "ui/windows/hud/pet_info_window.h"
#include "ui/windows/social/quick_command_window.h"
#include "ui/windows/events/registration_lucky_coin.h"
#include "ui/windows/items/set_item_explanation.h"
#include "ui/windows/siege/siege_warfare.h"
#include "ui/windows/items/storage_inventory.h"
#include "ui/windows/social/sworn_ranking.h"
#include "ui/windows/shops/trade.h"
#include "ui/windows/shops/united_market_place_window.h"
#include "ui/windows/hud/window_menu.h"
#include "ui/windows/events/zedivez2nd_enter_npc.h"
#include "ui/windows/events/zedivez_info_window.h"
#include "ui/windows/events/zoz_avuz.h"

namespace {

using W = NewUIMainSceneWindows;
using M = VORN3B::CNewUIManager;
using R3D = VORN3B::CNewUI3DRenderMng;

// Takes the pointer by reference so that the holder's own field is cleared along with the object.
// A second call then finds null, and deleting null does nothing.
template <class T>
void DeleteWindow(T*& window) {
    // T has to be a complete type here, which the includes above see to; deleting through a type
    // that is only declared would skip its destructor.
    delete window;
    window = nullptr;
}

// The chat log, the system log and the option window are made at start-up, before the game scene's windows.
bool CreateStartupWindows(NewUIStartupWindows& w, M* m) {
    // The && chain makes the windows in order and stops at the first failure: if the chat log
    // cannot be made, neither singleton's Create runs and the result is false. What was made
    // before the failure stays in place. ReleaseStartupWindows copes with such a partial set,
    // because it asks the manager about each singleton before releasing it.
    return VORN3B::MakeNewUIWindow(w.chatLog, m, 0, 383, 6) && GetNewUISystemLogWindow()->Create(m, 0, 80) &&
           GetNewUIOptionWindow()->Create(m, 225, 70);
}

// Runs in the reverse order of creation: option window, system log, chat log. The manager must
// still be alive, since it is asked about both singletons.
void ReleaseStartupWindows(NewUIStartupWindows& w, M* m) {
    // Singletons that ended before the system (at exit) have left the manager already.
    if (m->IsRegistered(GetNewUIOptionWindow())) GetNewUIOptionWindow()->Release();
    // The logs' own Release also deletes their lines.
    if (m->IsRegistered(GetNewUISystemLogWindow())) GetNewUISystemLogWindow()->Release();
    // The chat log is the one start-up window held by a pointer in the set, so it is deleted here.
    // The other two belong to their accessors and are only released.
    DeleteWindow(w.chatLog);
}

// Ownership passes to the caller, which gives the window back through DeleteSlideWindow. The pair
// keeps new and delete together in the file that knows the full class, so the holder can work with
// the bare pointer.
CNewUISlideWindow* CreateSlideWindow(M* m) {
    auto* window = new CNewUISlideWindow();
    window->Create(m);
    return window;
}

// Gets a copy of the pointer, unlike DeleteWindow, so the holder has to clear its own field
// afterwards. Null is accepted and does nothing.
void DeleteSlideWindow(CNewUISlideWindow* window) { delete window; }

}  // namespace

// The main frame comes from its own accessor, the same one step 3 takes it from, so no lookup by
// interface id is needed.
void SetMenuButtonState(int button, int state) { GetNewUIMainFrameWindow()->SetMenuButtonState(button, state); }

// The trade is cancelled with the server unless an item is held on the cursor.
void SendTradeCancel() {
    // With an item on the cursor nothing is sent and nothing is put off for later, so a caller
    // can't take the return as a sign that the request went out.
    if (!CNewUIInventoryCtrl::GetPickedItem()) SendRequestTradeCancel();
}

// The HUD windows that stand against the free area's right edge follow it after every show or hide.
void PlaceHudWindows(int freeWidth) {
    // Each panel is fetched anew on every call and skipped when it is null, so no pointer kept
    // here can outlive its window. The value handed on is an x position, for instance 450 while
    // the free area ends at a window docked at x 450.
    if (CNewUIBuffWindow* buffs = GetNewUIBuffWindow()) buffs->UpdatePosition(freeWidth);
    if (CNewUIPartyListWindow* party = GetNewUIPartyListWindow()) party->SetRightEdge(freeWidth);
    // This panel is found by number, the same 56 that step 44 registers, so the two must change
    // together. The lookup gives a pointer to a base type; the dynamic_cast turns a null or a
    // window of another class into null, and the move is then skipped.
    if (auto* panel = dynamic_cast<CNewUIItemEnduranceInfo*>(CNewUISystem::GetInstance()->GetNewUIWindow(56)))
        panel->SetIconPos(freeWidth);
}

// Hands over recipes, not windows: no window is built while this runs. The start-up and slide
// makers travel in one struct; after that each step gives its number, its interface id and a
// lambda that builds the window, with an ownership flag and a picture-listing function where
// needed. The lambdas capture nothing and get the window set, the manager and the 3D render
// manager as arguments when they run, so no pointer from registration time is held.
void RegisterNewUIWindows() {
    // The empty braces clear the whole struct, so a member added later and not assigned below
    // starts as null and not as garbage.
    NewUIWindowMakers makers = {};
    makers.createStartupWindows = CreateStartupWindows;
    makers.releaseStartupWindows = ReleaseStartupWindows;
    makers.createSlideWindow = CreateSlideWindow;
    makers.deleteSlideWindow = DeleteSlideWindow;
    RegisterNewUIWindowMakers(makers);
    // The new window goes into w.chatInputBox, a typed field of the window set, so it can be
    // reached without a lookup and a cast. Steps 6, 16, 18, 21, 51, 63 and 64 fill a field in the
    // same way; the other made windows name just their class.
    RegisterNewUIWindowStep(1, 33, [](W& w, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow(w.chatInputBox, m, 0, 382);
    }, true, &CNewUIChatInputBox::VisitPictures);
    // A taken window exists already: its accessor returns it and the step puts it under the
    // manager. The flag false goes with each of the seven taken windows, steps 2, 3, 4, 15, 17, 33
    // and 50, while made windows pass true or leave the flag out. Keep flag and kind in step when
    // a window changes from one to the other.
    RegisterNewUIWindowStep(2, 85, [](W&, M* m, R3D*) {
        return VORN3B::TakeNewUIWindow(GetNewUIHotKey(), m);
    }, false);
    // The main frame also needs the 3D render manager. So do steps 4, 6, 23, 57, 60, 65 and 68;
    // the remaining lambdas leave that parameter unnamed because they don't use it.
    RegisterNewUIWindowStep(3, 54, [](W&, M* m, R3D* r3d) {
        return VORN3B::TakeNewUIWindow(GetNewUIMainFrameWindow(), m, r3d);
    }, false, &CNewUIMainFrameWindow::VisitPictures);
    RegisterNewUIWindowStep(4, 55, [](W&, M* m, R3D* r3d) {
        return VORN3B::TakeNewUIWindow(GetNewUISkillList(), m, r3d);
    }, false, &CNewUISkillList::VisitPictures);
    // Without a flag and a picture function the defaults of RegisterNewUIWindowStep apply, as in
    // steps 28, 36, 37, 38, 42, 43 and 46. A window here that gains pictures needs both arguments,
    // because the flag stands before the function. This step also passes no position.
    RegisterNewUIWindowStep(5, 1, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUIFriendWindowFrame>(m);
    });
    // Windows at x 450 form the right-hand column: one that is 190 wide, like the quest
    // information window, ends at 450 + 190 = 640.
    RegisterNewUIWindowStep(6, 13, [](W& w, M* m, R3D* r3d) {
        return VORN3B::MakeNewUIWindow(w.myInventory, m, r3d, 450, 0);
    }, true, &CNewUIMyInventory::VisitPictures);
    // Windows at x 260 stand one column further left: with a width of 190 they end at 450, just
    // where the right-hand column begins, so a shop and the bag can be seen side by side. The id
    // 12 is also what CNewUINPCShop returns from GetInterfaceId and what IsNPCRepairShop looks up,
    // so all three must agree.
    RegisterNewUIWindowStep(7, 12, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUINPCShop>(m, 260, 0);
    }, true, &CNewUINPCShop::VisitPictures);
    RegisterNewUIWindowStep(8, 11, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUIPetInfoWindow>(m, 260, 0);
    }, true, &CNewUIPetInfoWindow::VisitPictures);
    RegisterNewUIWindowStep(9, 9, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUIMixInventory>(m, 260, 0);
    }, true, &CNewUIMixInventory::VisitPictures);
    // Step numbers and interface ids are separate series. Steps 10 to 13 rise one by one while
    // their ids run 23, 22, 24, 25, so neither number can be worked out from the other.
    RegisterNewUIWindowStep(10, 23, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUICastleWindow>(m, 450, 0);
    }, true, &CNewUICastleWindow::VisitPictures);
    RegisterNewUIWindowStep(11, 22, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUIGuardWindow>(m, 450, 0);
    }, true, &CNewUIGuardWindow::VisitPictures);
    RegisterNewUIWindowStep(12, 24, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUIGatemanWindow>(m, 450, 0);
    }, true, &CNewUIGatemanWindow::VisitPictures);
    RegisterNewUIWindowStep(13, 25, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUIGateSwitchWindow>(m, 450, 0);
    }, true, &CNewUIGateSwitchWindow::VisitPictures);
    RegisterNewUIWindowStep(14, 8, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUIStorageInventory>(m, 260, 0);
    }, true, &CNewUIStorageInventory::VisitPictures);
    RegisterNewUIWindowStep(15, 6, [](W&, M* m, R3D*) {
        return VORN3B::TakeNewUIWindow(GetNewUIGuildInfoWindow(), m, 450, 0);
    }, false, &CNewUIGuildInfoWindow::VisitPictures);
    RegisterNewUIWindowStep(16, 21, [](W& w, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow(w.guildMake, m, 450, 0);
    }, true, &CNewUIGuildMakeWindow::VisitPictures);
    // GetNewUIMyShopInventory returns the address of a function-local static, which lives until
    // the program ends. Such an object must never reach delete, so it is taken, not made, and
    // carries false.
    RegisterNewUIWindowStep(17, 14, [](W&, M* m, R3D*) {
        return VORN3B::TakeNewUIWindow(GetNewUIMyShopInventory(), m, 260, 0);
    }, false, &CNewUIMyShopInventory::VisitPictures);
    RegisterNewUIWindowStep(18, 15, [](W& w, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow(w.purchaseShop, m, 260, 0);
    }, true, &CNewUIPurchaseShopInventory::VisitPictures);
    RegisterNewUIWindowStep(19, 16, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUICharacterInfoWindow>(m, 450, 0);
    }, true, &CNewUICharacterInfoWindow::VisitPictures);
    // The step gives only the place. The window's own Create loads the pictures and leaves it
    // hidden, so being made at 450, 0 does not bring it on screen.
    RegisterNewUIWindowStep(20, 4, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUIMyQuestInfoWindow>(m, 450, 0);
    }, true, &CNewUIMyQuestInfoWindow::VisitPictures);
    RegisterNewUIWindowStep(21, 3, [](W& w, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow(w.partyInfo, m, 450, 0);
    }, true, &CNewUIPartyInfoWindow::VisitPictures);
    // The place 561, 14 is only where the list starts out; PlaceHudWindows hands it a new right
    // edge whenever the free area changes.
    RegisterNewUIWindowStep(22, 43, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUIPartyListWindow>(m, 561, 14);
    }, true, &CNewUIPartyListWindow::VisitPictures);
    RegisterNewUIWindowStep(23, 5, [](W&, M* m, R3D* r3d) {
        return VORN3B::MakeNewUIWindow<CNewUINPCQuest>(m, r3d, 450, 0);
    }, true, &CNewUINPCQuest::VisitPictures);
    RegisterNewUIWindowStep(24, 20, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUIEnterBloodCastle>(m, 450, 0);
    }, true, &CNewUIEnterBloodCastle::VisitPictures);
    RegisterNewUIWindowStep(25, 19, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUIEnterDevilSquare>(m, 450, 0);
    }, true, &CNewUIEnterDevilSquare::VisitPictures);
    // Step 30 uses the same place, 513, 348, and steps 31 and 41 share 509, 359. Windows of such a
    // pair would cover each other if both were shown where they are made.
    RegisterNewUIWindowStep(26, 44, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUIBloodCastle>(m, 513, 348);
    }, true, &CNewUIBloodCastle::VisitPictures);
    RegisterNewUIWindowStep(27, 7, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUITrade>(m, 260, 0);
    }, true, &CNewUITrade::VisitPictures);
    RegisterNewUIWindowStep(28, 29, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUIZedivez2ndEnterNpc>(m, 205, 20);
    });
    RegisterNewUIWindowStep(29, 40, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUIZedivezInfoWindow>(m, 541, 351);
    }, true, &CNewUIZedivezInfoWindow::VisitPictures);
    RegisterNewUIWindowStep(30, 45, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUIChaosCastleTime>(m, 513, 348);
    }, true, &CNewUIChaosCastleTime::VisitPictures);
    RegisterNewUIWindowStep(31, 46, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUIBattleSoccerScore>(m, 509, 359);
    }, true, &CNewUIBattleSoccerScore::VisitPictures);
    RegisterNewUIWindowStep(32, 10, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUICommandWindow>(m, 450, 0);
    }, true, &CNewUICommandWindow::VisitPictures);
    // The accessor here is a static method of the class and not a free function as in the other
    // taken steps; the rule for the flag is the same.
    RegisterNewUIWindowStep(33, 26, [](W&, M* m, R3D*) {
        return VORN3B::TakeNewUIWindow(CNewUICatapultWindow::GetInstance(), m, 450, 0);
    }, false, &CNewUICatapultWindow::VisitPictures);
    RegisterNewUIWindowStep(34, 34, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUIWindowMenu>(m, 528, 309);
    }, true, &CNewUIWindowMenu::VisitPictures);
    RegisterNewUIWindowStep(35, 48, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUIHeroPositionInfo>(m, 0, 0);
    }, true, &CNewUIHeroPositionInfo::VisitPictures);
    RegisterNewUIWindowStep(36, 36, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUIHelpWindow>(m, 0, 0);
    });
    RegisterNewUIWindowStep(37, 37, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUIItemExplanationWindow>(m, 0, 0);
    });
    RegisterNewUIWindowStep(38, 38, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUISetItemExplanation>(m, 0, 0);
    });
    RegisterNewUIWindowStep(39, 39, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUIQuickCommandWindow>(m, 0, 0);
    }, true, &CNewUIQuickCommandWindow::VisitPictures);
    RegisterNewUIWindowStep(40, 2, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUIMoveCommandWindow>(m, 1, 1);
    }, true, &CNewUIMoveCommandWindow::VisitPictures);
    RegisterNewUIWindowStep(41, 50, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUIDuelWindow>(m, 509, 359);
    }, true, &CNewUIDuelWindow::VisitPictures);
    // Item names are drawn by the mouse position and the ground items, not by the window's own
    // place, so 0, 0 has no bearing on where they appear.
    RegisterNewUIWindowStep(42, 52, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUINameWindow>(m, 0, 0);
    });
    RegisterNewUIWindowStep(43, 53, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUISiegeWarfare>(m, 486, 234);
    });
    RegisterNewUIWindowStep(44, 56, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUIItemEnduranceInfo>(m, 2, 26);
    }, true, &CNewUIItemEnduranceInfo::VisitPictures);
    RegisterNewUIWindowStep(45, 57, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUIBuffWindow>(m, 220, 15);
    }, true, &CNewUIBuffWindow::VisitPictures);
    RegisterNewUIWindowStep(46, 30, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUICursedTempleEnter>(m, 205, 80);
    });
    RegisterNewUIWindowStep(47, 31, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUICursedTempleSystem>(m, 0, 0);
    }, true, &CNewUICursedTempleSystem::VisitPictures);
    RegisterNewUIWindowStep(48, 32, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUICursedTempleResult>(m, 205, 120);
    }, true, &CNewUICursedTempleResult::VisitPictures);
    RegisterNewUIWindowStep(49, 51, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUIZozAvuz>(m, 0, 0);
    }, true, &CNewUIZozAvuz::VisitPictures);
    // Like the hot key window of step 2, it is taken with the manager alone, with neither a
    // position nor the 3D render manager.
    RegisterNewUIWindowStep(50, 58, [](W&, M* m, R3D*) {
        return VORN3B::TakeNewUIWindow(GetNewUIMasterSkillTree(), m);
        }, false, &CNewUIMasterSkillTree::VisitPictures);
    RegisterNewUIWindowStep(51, 73, [](W& w, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow(w.miniMap, m, 0, 0);
    }, true, &CNewUIMiniMap::VisitPictures);
    RegisterNewUIWindowStep(52, 59, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUIGoldBowmanWindow>(m, 450, 0);
    }, true, &CNewUIGoldBowmanWindow::VisitPictures);
    RegisterNewUIWindowStep(53, 60, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUIGoldBowmanLena>(m, 450, 0);
    }, true, &CNewUIGoldBowmanLena::VisitPictures);
    RegisterNewUIWindowStep(54, 61, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUIRegistrationLuckyCoin>(m, 260, 0);
    }, true, &CNewUIRegistrationLuckyCoin::VisitPictures);
    RegisterNewUIWindowStep(55, 62, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUIExchangeLuckyCoin>(m, 260, 0);
    }, true, &CNewUIExchangeLuckyCoin::VisitPictures);
    RegisterNewUIWindowStep(56, 63, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUIDuelWatchWindow>(m, 450, 0);
    }, true, &CNewUIDuelWatchWindow::VisitPictures);
    RegisterNewUIWindowStep(57, 64, [](W&, M* m, R3D* r3d) {
        return VORN3B::MakeNewUIWindow<CNewUIDuelWatchMainFrameWindow>(m, r3d);
    }, true, &CNewUIDuelWatchMainFrameWindow::VisitPictures);
    RegisterNewUIWindowStep(58, 65, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUIDuelWatchUserListWindow>(m, 583, 429);
    }, true, &CNewUIDuelWatchUserListWindow::VisitPictures);
    // Step numbers are written by hand and need not be consecutive: 60 follows 58 here, and 73
    // follows 68 below. No number and no interface id occurs twice in this list, and a new step
    // should keep it so.
    RegisterNewUIWindowStep(60, 67, [](W&, M* m, R3D* r3d) {
        return VORN3B::MakeNewUIWindow<CNewUIDoppelGangerWindow>(m, r3d, 450, 0);
    }, true, &CNewUIDoppelGangerWindow::VisitPictures);
    RegisterNewUIWindowStep(61, 68, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUIDoppelGangerFrame>(m, 413, 342);
    }, true, &CNewUIDoppelGangerFrame::VisitPictures);
    RegisterNewUIWindowStep(62, 74, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUINPCDialogue>(m, 450, 0);
    }, true, &CNewUINPCDialogue::VisitPictures);
    // This window and the one of step 64 are separate objects in separate fields.
    // SetQuestProgressWindow chooses between them by interface id, so swapping the two fields
    // would send quests to the wrong window.
    RegisterNewUIWindowStep(63, 69, [](W& w, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow(w.questProgress, m, 450, 0);
    }, true, &CNewUIQuestProgress::VisitPictures);
    RegisterNewUIWindowStep(64, 70, [](W& w, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow(w.questProgressByEtc, m, 450, 0);
    }, true, &CNewUIQuestProgressByEtc::VisitPictures);
    RegisterNewUIWindowStep(65, 71, [](W&, M* m, R3D* r3d) {
        return VORN3B::MakeNewUIWindow<CNewUIEmpireGuardianNPC>(m, r3d, 450, 0);
    }, true, &CNewUIEmpireGuardianNPC::VisitPictures);
    RegisterNewUIWindowStep(66, 72, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUIEmpireGuardianTimer>(m, 507, 342);
    }, true, &CNewUIEmpireGuardianTimer::VisitPictures);
    RegisterNewUIWindowStep(67, 75, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUISwornRanking>(m, 640, 480);
    }, true, &CNewUISwornRanking::VisitPictures);
    RegisterNewUIWindowStep(68, 76, [](W&, M* m, R3D* r3d) {
        return VORN3B::MakeNewUIWindow<CNewUIUnitedMarketPlaceWindow>(m, r3d, 450, 0);
    }, true, &CNewUIUnitedMarketPlaceWindow::VisitPictures);
    RegisterNewUIWindowStep(73, 84, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUIInvenExpansion>(m, 260, 0);
    }, true, &CNewUIInvenExpansion::VisitPictures);
}

// A line that arrives while there is no chat log is dropped, not stored for later. The log is one
// of the start-up windows, so lines can be taken before the game scene's windows exist.
void AddChatLogLine(const char* name, const char* text, int type, int flag) {
    if (CNewUIChatLogWindow* log = CNewUISystem::GetInstance()->GetNewUIChatLogWindow()) log->AddText(name, text, type, flag);
}

// Passes the quest to whichever of the two progress windows the id names. With another id, or
// while the named window is not made, the call ends silently and the quest is not remembered for a
// window made later.
void SetQuestProgressWindow(int id, uint32_t quest) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // The null test shares the condition with the id test. If the id matches but the window is
    // absent, the else branch is tried as well, yet its own id test fails, so the quest can't land
    // in the other window.
    if (id == INTERFACE_QUEST_PROGRESS && ui->GetNewUIQuestProgress())
        ui->GetNewUIQuestProgress()->SetCurrentQuest(quest);
    else if (id == INTERFACE_QUEST_PROGRESS_ETC && ui->GetNewUIQuestProgressByEtc())
        ui->GetNewUIQuestProgressByEtc()->SetCurrentQuest(quest);
}

// Before the game scene's windows are made the bag is empty and nothing is pointed at.
int GetBagItemCount() {
    // A count of 0 without a bag means that a loop over the items simply runs no rounds, so
    // callers need no test of their own.
    const CNewUIMyInventory* bag = CNewUISystem::GetInstance()->GetNewUIMyInventory();
    return bag ? bag->GetTotalItemCount() : 0;
}
// The item is lent for reading only, as the const says, and the caller must not delete it. Test
// for null before use, since that is the answer while no bag exists.
const ITEM* GetBagItem(int n) {
    const CNewUIMyInventory* bag = CNewUISystem::GetInstance()->GetNewUIMyInventory();
    return bag ? bag->GetItemByIndex(n) : nullptr;
}
// The answer without a bag is -1 and not 0, because 0 could be taken for a real slot number.
int PointedInventorySlot() {
    const CNewUIMyInventory* bag = CNewUISystem::GetInstance()->GetNewUIMyInventory();
    return bag ? bag->GetPointedSlot() : -1;
}
