// Enter and Esc from the player's keyboard while a window's text field holds the keys: through the
// window system, the message loop, the field's edit procedure, the window procedure and the game
// frame's key pass, each window answers as its own rules say (confirm, close, pass on).
#include "hero_arrival_fixture.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/frame_loop.h"
#include "data/class_change_quests.h"
#include "hero/requests/hero_walk.h"
#include "net/request_frames.h"
#include "support/display.h"
#include "support/player_keyboard.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/text_input_msgbox.h"
#include "ui/windows/events/castle_msgbox_layouts.h"
#include "ui/windows/hud/hero_position_info.h"
#include "ui/windows/items/storage_msgbox_layouts.h"
#include "ui/windows/shops/my_shop_inventory.h"
#include "ui/windows/shops/trade.h"
#include "ui/windows/social/guild_info_window.h"
#include "ui/windows/social/guild_msgbox_layouts.h"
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
        }
        keys.Stop();
    }
    static VORN3B::CNewUIMessageBoxMng* Boxes() { return VORN3B::CNewUIMessageBoxMng::GetInstance(); }
    Frames Requests() { return nettest::ReadRequestFrames(wire, 200); }
    static bool Sent(const Frames& frames, uint8_t opcode, int sub) {
        for (const std::vector<uint8_t>& f : frames)
            if (f.size() > 3 && f[2] == opcode && (sub < 0 || f[3] == sub)) return true;
        return false;
    }

    test_support::PlayerKeyboard keys;
    bool m_bArrived = false;
    int32_t m_SavedTurnFrames = 0;
    int32_t m_iSavedGuildCount = 0;
    int32_t m_iSavedGuildTarget = 0;
    GuildMemberInfo m_SavedMember{};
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
}

}  // namespace
