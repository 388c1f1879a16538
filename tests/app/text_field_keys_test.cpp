// Enter and Esc from the player's keyboard while a window's text field holds the keys: through the
// window system, the message loop, the field's edit procedure, the window procedure and the game
// frame's key pass, each window answers as its own rules say (confirm, close, pass on).
#include "hero_arrival_fixture.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/frame_loop.h"
#include "core/language_helper.h"
#include "data/class_change_quests.h"
#include "helper/new_ui_macro.h"
#include "hero/requests/hero_walk.h"
#include "net/request_frames.h"
#include "platform/edit_field.h"
#include "platform/window.h"
#include "shop/shop_purchase_boxes.h"
#include "support/display.h"
#include "support/player_keyboard.h"
#include "ui/classic/chat_window.h"
#include "ui/classic/new_ui_friend_window.h"
#include "ui/classic/question_windows.h"
#include "ui/classic/ui_window_mgr.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_manager.h"
#include "ui/framework/text_input_msgbox.h"
#include "ui/windows/events/castle_msgbox_layouts.h"
#include "ui/windows/events/gold_bowman_window.h"
#include "ui/windows/hud/hero_position_info.h"
#include "ui/windows/items/storage_msgbox_layouts.h"
#include "ui/windows/shops/my_shop_inventory.h"
#include "ui/windows/shops/trade.h"
#include "ui/windows/social/chat_input_window.h"
#include "ui/windows/social/guild_info_window.h"
#include "ui/windows/social/guild_make_window.h"
#include "ui/windows/social/guild_msgbox_layouts.h"
#include "ui/windows/social/party_info_window.h"
#include "ui/windows/social/party_msgbox_layouts.h"
#include "world/world_loading.h"

namespace {

using test_support::KEY_ENTER;
using test_support::KEY_ESCAPE;
using Frames = std::vector<std::vector<uint8_t>>;

class TextFieldKeys : public arrival_test::HeroArrivalTest {
protected:
    void SetUp() override {
        SKIP_WITHOUT_DISPLAY();
        // The client's window comes first: the windows made next take it as their fields' parent.
        ASSERT_TRUE(keys.Start());
        HeroArrivalTest::SetUp();
        m_bArrived = true;
        if (HasFatalFailure()) return;
        UnloadWorld();
        g_iSceneState = 5;
        g_bMainSceneInit = g_bSceneReady = true;
        g_bExiting = false;
        g_bConnectionWatch = false;
        // Only the windows' requests go out: the hero stands where the server last heard of him, the
        // quest states are known and the position window does not ping.
        g_LastSentTileX = Hero().PositionX;
        g_LastSentTileY = Hero().PositionY;
        GetNewUIHeroPositionInfo()->Show(false);
        const uint8_t states[13] = {};
        g_csQuest.SetQuestStates(states, sizeof states, 50, 1);
        Hero().Object.AlphaTarget = 1.0f;
        m_SavedTurnFrames = g_TurnRequestFrames;
        g_TurnRequestFrames = 0;
        m_iSavedGuildCount = g_GuildMemberCount;
        m_iSavedGuildTarget = g_GuildTargetMemberIndex;
        std::memcpy(&m_SavedMember, &g_GuildMembers[0], sizeof m_SavedMember);
        g_HeroAttributes->money = 5000;
        g_HeroAttributes->storageMoney = 5000;
        // The boxes read and write their text through the language helper that start-up makes.
        if (!GetLanguageHelper()) m_pLanguage.reset(new CLanguageHelper("Eng"));
        g_iMouseX = 10;  // over no window
        g_iMouseY = 10;
        keys.Frame();
    }
    void TearDown() override {
        if (m_bArrived) {
            Boxes()->DeleteAllMsgBoxes();
            g_TurnRequestFrames = m_SavedTurnFrames;
            g_GuildMemberCount = m_iSavedGuildCount;
            g_GuildTargetMemberIndex = m_iSavedGuildTarget;
            std::memcpy(&g_GuildMembers[0], &m_SavedMember, sizeof m_SavedMember);
            g_csQuest.Clear();
            ResetHeroPositionReport();
            g_iSceneState = 1;
            g_bMainSceneInit = g_bSceneReady = false;
            HeroArrivalTest::TearDown();
            m_pLanguage.reset();
        }
        keys.Stop();
    }
    static VORN3B::CNewUIMessageBoxMng* Boxes() { return VORN3B::CNewUIMessageBoxMng::GetInstance(); }
    Frames Requests() { return nettest::ReadRequestFrames(wire, 200); }
    static bool Sent(const Frames& frames, uint8_t opcode, int sub) {
        for (const std::vector<uint8_t>& f : frames)
            if (f.size() > 2 && f[2] == opcode && (sub < 0 || (f.size() > 3 && f[3] == sub))) return true;
        return false;
    }

    test_support::PlayerKeyboard keys;
    bool m_bArrived = false;
    int32_t m_SavedTurnFrames = 0;
    int32_t m_iSavedGuildCount = 0;
    int32_t m_iSavedGuildTarget = 0;
    GuildMemberInfo m_SavedMember{};
    std::unique_ptr<CLanguageHelper> m_pLanguage;
};

// Opens a text-input box of the layout; the field then holds the keys.
template <class L>
bool Open() {
    return OpenLayoutMsgBox<L>() != nullptr;
}

TEST_F(TextFieldKeys, TheTextInputBoxesConfirmOnEnterAndCancelOnEscWhileTheirFieldTypes) {
    g_GuildMemberCount = 1;
    g_GuildTargetMemberIndex = 0;
    std::strcpy(g_GuildMembers[0].Name, "Member");
    const struct {
        const char* box;
        bool (*open)();
        const char* typed;
        uint8_t opcode;  // what its OK sends
        int sub;
    } boxes[] = {
        {"trade zen", Open<CTradeZenMsgBoxLayout>, "100", 0x3A, -1},
        {"storage deposit", Open<CZenReceiptMsgBoxLayout>, "100", 0x81, 0},
        {"storage withdrawal", Open<CZenPaymentMsgBoxLayout>, "100", 0x81, 1},
        {"shop price", Open<CPersonalShopItemValueMsgBoxLayout>, "100", 0x3F, 1},
        {"castle withdrawal", Open<VORN3B::CCastleWithdrawMsgBoxLayout>, "100", 0xB2, 0x10},
        {"storage lock", Open<CStorageLockMsgBoxLayout>, "secret", 0x83, 1},
        {"storage unlock", Open<CStorageUnlockMsgBoxLayout>, "secret", 0x83, 2},
        {"guild password", Open<VORN3B::CGuildBreakPasswordMsgBoxLayout>, "secret", 0x53, -1},
        {"party password", Open<CPartySearchJoinPasswordMsgBoxLayout>, "secret", 0xFF, 5},
    };
    for (const auto& b : boxes) {
        for (int32_t key : {KEY_ENTER, KEY_ESCAPE}) {
            SCOPED_TRACE(std::string(b.box) + (key == KEY_ENTER ? " Enter" : " Esc"));
            ASSERT_TRUE(b.open());
            auto* box = dynamic_cast<VORN3B::CNewUITextInputMsgBox*>(Boxes()->GetCurrentMsgBox());
            ASSERT_NE(box, nullptr);
            ASSERT_NE(box->GetInputBox(), nullptr);
            keys.Frame();  // the box hands the manager its field's keys
            keys.Type(b.typed);
            keys.Frame();
            EXPECT_TRUE(box->GetInputBox()->HaveFocus());
            keys.Tap(key);
            for (int i = 0; i < 3; ++i) keys.Frame();
            EXPECT_TRUE(Boxes()->IsEmpty()) << "the key answers the box";
            const Frames sent = Requests();
            EXPECT_EQ(Sent(sent, b.opcode, b.sub), key == KEY_ENTER) << "OK's request only for Enter";
            Boxes()->DeleteAllMsgBoxes();
        }
    }
    // Enter on an empty field: an amount or a lock password keeps the box open and silent, the guild
    // password goes as it is (the server decides).
    const struct {
        const char* box;
        bool (*open)();
        uint8_t opcode;
        bool answers;
    } empty[] = {
        {"trade zen", Open<CTradeZenMsgBoxLayout>, 0x3A, false},
        {"storage lock", Open<CStorageLockMsgBoxLayout>, 0x83, false},
        {"guild password", Open<VORN3B::CGuildBreakPasswordMsgBoxLayout>, 0x53, true},
    };
    for (const auto& e : empty) {
        SCOPED_TRACE(std::string(e.box) + " empty");
        ASSERT_TRUE(e.open());
        keys.Frame();
        keys.Tap(KEY_ENTER);
        for (int i = 0; i < 3; ++i) keys.Frame();
        EXPECT_EQ(Boxes()->IsEmpty(), e.answers);
        EXPECT_EQ(Sent(Requests(), e.opcode, -1), e.answers);
        Boxes()->DeleteAllMsgBoxes();
    }
}

CNewUISystem* Ui() { return CNewUISystem::GetInstance(); }

// Shows the window; the field it gives the keys to (as its opening or the player's click does).
CUITextInputBox* ChatLine() {
    Ui()->Show(33);
    return &Ui()->GetNewUIChatInputBox()->GetMessageBox();
}
CUITextInputBox* GuildName() {
    Ui()->Show(21);
    CUITextInputBox* field = &Ui()->GetNewUIGuildMakeWindow()->GetNameBox();
    field->SetState(0);
    field->GiveFocus(0);
    return field;
}
CUITextInputBox* ShopTitle() {
    Ui()->Show(14);
    GetNewUIMyShopInventory()->SetTitleBoxState(0);
    return &GetNewUIMyShopInventory()->GetTitleBox();
}
CUITextInputBox* PartyPassword() {
    Ui()->Show(3);
    CUITextInputBox* field = &Ui()->GetNewUIPartyInfoWindow()->GetPasswordBox();
    field->GiveFocus(0);
    return field;
}
CUITextInputBox* Coupon() {
    Ui()->Show(59);
    auto* w = dynamic_cast<CNewUIGoldBowmanWindow*>(Ui()->GetNewUIManager()->FindUIObj(59));
    return w ? w->GetCouponBox() : nullptr;
}
CUITextInputBox* GiftRecipient() {
    CMsgBoxIGSSendGift* box = OpenShopBox<CMsgBoxIGSSendGift>();
    return box ? &box->GetRecipientBox() : nullptr;
}
CUITextInputBox* HelperPickName() {
    Ui()->Show(80);
    CUITextInputBox* field = &Ui()->GetNewUIMacro()->GetNameBox();
    field->SetState(0);
    field->GiveFocus(0);
    return field;
}

TEST_F(TextFieldKeys, EachWindowAnswersEnterAndEscAsItsRulesSayWhileItsFieldTypes) {
    const struct {
        const char* window;
        int id;  // 49, the message-box manager: its box is open
        CUITextInputBox* (*open)();
        const char* typed;
        int32_t key;
        bool stays;      // the window is still open after the key
        uint8_t opcode;  // what the key sends; 0 nothing
    } rows[] = {
        // The chat line sends on Enter and closes on Esc.
        {"chat line", 33, ChatLine, "hi", KEY_ENTER, false, 0x00},
        {"chat line", 33, ChatLine, "hi", KEY_ESCAPE, false, 0},
        // Windows that leave their keys with the game window hear nothing while their field types.
        {"guild name", 21, GuildName, "Ours", KEY_ENTER, true, 0},
        {"guild name", 21, GuildName, "Ours", KEY_ESCAPE, true, 0},
        {"shop title", 14, ShopTitle, "Wares", KEY_ENTER, true, 0},
        {"shop title", 14, ShopTitle, "Wares", KEY_ESCAPE, true, 0},
        {"gift recipient", 49, GiftRecipient, "Anna", KEY_ENTER, true, 0},
        {"gift recipient", 49, GiftRecipient, "Anna", KEY_ESCAPE, true, 0},
        // Those that follow their field close on Esc.
        {"party password", 3, PartyPassword, "1234", KEY_ESCAPE, false, 0},
        {"coupon", 59, Coupon, "AB12", KEY_ESCAPE, false, 0x97},
        {"helper pick name", 80, HelperPickName, "Apple", KEY_ESCAPE, false, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.window) + (r.key == KEY_ENTER ? " Enter" : " Esc"));
        CUITextInputBox* field = r.open();
        ASSERT_NE(field, nullptr);
        const auto open = [&] { return r.id == 49 ? !Boxes()->IsEmpty() : Ui()->IsVisible(r.id); };
        ASSERT_TRUE(open());
        EXPECT_EQ(field->GetParentHWnd(), platform::NativeMainWindow()) << "a child of the client's window";
        keys.Frame();  // the window's update hands it its field's keys
        keys.Type(r.typed);
        keys.Frame();
        EXPECT_TRUE(field->HaveFocus());
        Requests();
        keys.Tap(r.key);
        keys.Frame();
        // The field passes Enter on to the client's window, so the key table holds the press.
        if (r.key == KEY_ENTER) EXPECT_TRUE(IsKeyPressed(platform::VK_RETURN));
        for (int i = 0; i < 2; ++i) keys.Frame();
        EXPECT_EQ(open(), r.stays);
        const Frames sent = Requests();
        if (r.opcode != 0) EXPECT_TRUE(Sent(sent, r.opcode, -1));
        if (r.id == 49) Boxes()->DeleteAllMsgBoxes();
        else Ui()->Hide(r.id);
        platform::SetFocusEditField(nullptr);
        keys.Frame();
        Requests();
    }
}

TEST_F(TextFieldKeys, EnterInTheHelpersPickNameFieldAddsTheName) {
    HelperPickName();
    ASSERT_TRUE(Ui()->IsVisible(80));
    const CMacroPickList& list = Ui()->GetNewUIMacro()->GetPickList();
    const int before = list.GetCount();
    keys.Frame();
    keys.Type("Apple");
    keys.Frame();
    keys.Tap(KEY_ENTER);
    keys.Frame();
    ASSERT_EQ(list.GetCount(), before + 1);
    EXPECT_EQ(list.GetName(before), "Apple");
    EXPECT_TRUE(Ui()->IsVisible(80));
}

CUITextInputBox* NameWindowField(CUIBaseWindow* w) {
    auto* window = dynamic_cast<CUITextInputWindow*>(w);
    return window ? &window->GetInputBox() : nullptr;
}
CUITextInputBox* ChatRoomField(CUIBaseWindow* w) {
    auto* window = dynamic_cast<CUIChatWindow*>(w);
    return window ? &window->GetInputBox() : nullptr;
}

// The friend system's windows hear Enter from their field itself, as a message to the window.
TEST_F(TextFieldKeys, TheFriendSystemsWindowsAnswerEnterFromTheirField) {
    VORN3B::CNewUIFriendWindow* host = GetNewUIFriendWindow();
    ASSERT_NE(host, nullptr);
    const struct {
        const char* window;
        int type;
        CUITextInputBox* (*field)(CUIBaseWindow*);
        bool closes;  // else it stays with its field emptied
    } rows[] = {
        {"name question", WINDOW_TYPE_TEXT_INPUT, NameWindowField, true},
        {"chat room", WINDOW_TYPE_CHAT, ChatRoomField, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.window);
        const int id = host->AddWindow(r.type, 200, 150, "Title");
        CUITextInputBox* field = r.field(host->GetUIWindow(id));
        ASSERT_NE(field, nullptr);
        field->GiveFocus(0);
        EXPECT_EQ(field->GetParentHWnd(), platform::NativeMainWindow());
        keys.Frame();
        keys.Type("Anna");
        keys.Frame();
        char typed[16] = {};
        field->GetText(typed, sizeof typed);
        ASSERT_STREQ(typed, "Anna");
        keys.Tap(KEY_ENTER);
        for (int i = 0; i < 3; ++i) keys.Frame();
        EXPECT_EQ(host->GetUIWindow(id) == nullptr, r.closes);
        if (!r.closes) {
            field->GetText(typed, sizeof typed);
            EXPECT_STREQ(typed, "") << "the line went to the room";
            host->GetWindowMgr()->RemoveWindow(id);
        }
        platform::SetFocusEditField(nullptr);
    }
}

// A map-entry box whose quest is not done has its OK button disabled: Enter, the keyboard's OK, asks
// nothing either, while Esc still closes the box.
TEST_F(TextFieldKeys, EnterAsksForNoMapEntryWhoseOkButtonTheQuestDisabled) {
    constexpr int kNpc = 4;
    const struct {
        const char* box;
        int world, model, quest, questBits;
        int32_t key;
        bool sends, closes;
        uint8_t entry;  // sub-code of the entry request C1 D0
    } rows[] = {
        {"werwolf, quest done", 34, 1084, 5, 1 << 2, KEY_ENTER, true, true, 0x07},
        {"werwolf, quest not taken", 34, 1084, 5, 0, KEY_ENTER, false, false, 0x07},
        {"werwolf, quest not taken", 34, 1084, 5, 0, KEY_ESCAPE, false, true, 0x07},
        {"gatekeeper, quest done", 41, 400, 6, 1 << 4, KEY_ENTER, true, true, 0x08},
        {"gatekeeper, quest not taken", 41, 400, 6, 0, KEY_ENTER, false, false, 0x08},
    };
    g_HeroAttributes->money = 5000000;
    const int savedWorld = g_MapManager.WorldActive;
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.box) + (r.key == KEY_ENTER ? " Enter" : " Esc"));
        g_csQuest.SetQuestState(r.quest, static_cast<uint8_t>(r.questBits));
        CHARACTER& npc = g_Characters[kNpc];
        npc.Reset();
        npc.Object.Live = 1;
        npc.MonsterType = 250;
        npc.Object.Type = static_cast<int16_t>(r.model);
        npc.Key = 0x0321;
        Place(npc, 101, 100);
        // The talk on arrival opens the world's entry box.
        g_MapManager.WorldActive = r.world;
        g_TalkNpc = kNpc;
        Run(2);
        g_MapManager.WorldActive = savedWorld;
        auto* box = dynamic_cast<VORN3B::CNewUICommonMessageBox*>(Boxes()->GetCurrentMsgBox());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetOkButton().IsEnabled(), r.sends);
        Requests();  // the talk request
        keys.Frame();
        keys.Tap(r.key);
        for (int i = 0; i < 3; ++i) keys.Frame();
        EXPECT_EQ(Boxes()->IsEmpty(), r.closes);
        EXPECT_EQ(Sent(Requests(), 0xD0, r.entry), r.sends);
        Boxes()->DeleteAllMsgBoxes();
        npc.Reset();
    }
}

}  // namespace
