// The trainer's recovery line and request for the two pets, and the castle gate lever's request.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/items/item_record.h"
#include "data/items/item_table.h"
#include "data/pet_info.h"
#include "net/request_wire.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/siege/gate_switch_window.h"
#include "ui/windows/npcs/npc_menu_msgbox.h"
#include "ui/windows/hud_fixture.h"
#include "ui/windows/siege/trainer_gate_switch.h"

namespace {

using nettest::EncryptedSize;

// Checks the trainer's cost line, the recovery requests and the gate lever, first by calling the
// functions directly and then through the dialogs and the lever window. Wear() puts a pet into an
// equipment slot, 8 for the horse and 1 for the spirit, and the cost and send functions work from
// that equipment and the hero's money. The cost function returns -1 without a pet, 0 for a whole
// one and otherwise the price, and writes the matching text. SetUp swaps in an empty item table
// and known texts, and the sent bytes are read back in order from the wire.
class Trainer : public hud_test::HudTest {
protected:
    void SetUp() override {
        hud_test::HudTest::SetUp();
        if (HasFatalFailure()) return;
        m_SavedTable = g_ItemInfo;
        m_Table.reset(new ItemInfo[MAX_ITEM_TYPES]());
        g_ItemInfo = m_Table.get();
        SetText(1229, "no pet");
        SetText(1230, "nothing to recover");
        SetText(1231, "short by %s");
        SetText(1232, "costs %s");
        ASSERT_TRUE(wire.Open(243));
    }
    void TearDown() override {
        // A type of -1 marks an empty slot, so no pet is left in the shared equipment for the next
        // test.
        for (ITEM& e : g_HeroAttributes->equipment) e.type = -1;
        g_ItemInfo = m_SavedTable;
        hud_test::HudTest::TearDown();
    }
    static void Wear(int slot, int type, int durability) {
        ITEM& e = g_HeroAttributes->equipment[slot];
        // The record is emptied first, so nothing from an item worn earlier can affect the price.
        e = ITEM{};
        e.type = static_cast<int16_t>(type);
        // Durability is one byte: these tests use 255 for a whole pet and 0 for a broken one.
        e.durability = static_cast<uint8_t>(durability);
    }
    nettest::RequestWire wire;
    std::unique_ptr<ItemInfo[]> m_Table;
    ItemInfo* m_SavedTable = nullptr;
};

TEST_F(Trainer, NoHorseReadsItsTextAndSendsNothingAWholeOneStillSends) {
    char line[100];
    EXPECT_EQ(ComputeTrainerRecoverCost(TRAINER_PET_HORSE, line, sizeof line), -1);
    EXPECT_STREQ(line, "no pet");
    SendRequestTrainerRecover(TRAINER_PET_HORSE);
    EXPECT_TRUE(wire.Quiet());
    Wear(8, 6660, 255);
    EXPECT_EQ(ComputeTrainerRecoverCost(TRAINER_PET_HORSE, line, sizeof line), 0);
    EXPECT_STREQ(line, "nothing to recover");
    SendRequestTrainerRecover(TRAINER_PET_HORSE);
    // The fourth byte is the equipment slot, 8 here and 1 for the spirit below. Next() is given
    // the encrypted length but compares the plain five bytes.
    EXPECT_EQ(wire.Next(EncryptedSize(5)), (std::vector<uint8_t>{0xC1, 0x05, 0x34, 8, 0}));
    Wear(1, 6661, 255);
    SendRequestTrainerRecover(TRAINER_PET_SPIRIT);
    EXPECT_EQ(wire.Next(EncryptedSize(5)), (std::vector<uint8_t>{0xC1, 0x05, 0x34, 1, 0}));
}

// A recovery sent forgets the last pet answer, so the next look at the pet asks the server again; one
// the hero cannot pay keeps it.
TEST_F(Trainer, ASentRecoveryForgetsTheLastPetAnswer) {
    Wear(8, 6660, 0);
    char line[100];
    g_HeroAttributes->money = 0;
    // The pet answer and its request are filled with values that differ from the cleared ones, so
    // it shows whether the call touched them.
    g_RequestedPetInfo.type = 1;
    g_PetInfoRequest = {0x00050003, 6660, 0};
    SendRequestTrainerRecover(TRAINER_PET_HORSE);
    EXPECT_EQ(g_RequestedPetInfo.type, 1) << "nothing sent, nothing forgotten";
    // The price comes back even when the hero cannot pay, so it can be read with no money. Owning
    // exactly that sum is enough to send.
    g_HeroAttributes->money = ComputeTrainerRecoverCost(TRAINER_PET_HORSE, line, sizeof line);
    SendRequestTrainerRecover(TRAINER_PET_HORSE);
    EXPECT_EQ(wire.Next(EncryptedSize(5)), (std::vector<uint8_t>{0xC1, 0x05, 0x34, 8, 0}));
    EXPECT_EQ(g_RequestedPetInfo.type, -1);
    EXPECT_EQ(g_PetInfoRequest.key, 0u);
    EXPECT_EQ(g_PetInfoRequest.type, 0);
    ClearPetInfoCache();
}

TEST_F(Trainer, AWornPetCostsZenAndTheLineSaysWhatIsMissing) {
    Wear(8, 6660, 0);
    char line[100];
    g_HeroAttributes->money = 0;
    const int cost = ComputeTrainerRecoverCost(TRAINER_PET_HORSE, line, sizeof line);
    ASSERT_GT(cost, 0) << "a broken horse always costs something";
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the amount in the text open.
    EXPECT_EQ(std::string(line).rfind("short by ", 0), 0u);
    SendRequestTrainerRecover(TRAINER_PET_HORSE);
    EXPECT_TRUE(wire.Quiet()) << "the hero cannot pay";
    g_HeroAttributes->money = cost;
    ComputeTrainerRecoverCost(TRAINER_PET_HORSE, line, sizeof line);
    EXPECT_EQ(std::string(line).rfind("costs ", 0), 0u);
}

TEST_F(Trainer, TheLeverOpensAClosedGateAndASecondPullSendsKeyZero) {
    SetGateSwitchTarget(0x1234);
    EXPECT_FALSE(IsGateSwitchTargetOpen()) << "no such gate: taken as closed";
    SendRequestGateSwitch();
    // The 1 asks for the gate to open, because it was taken as closed. The key follows with its
    // high byte first, 0x1234 as 0x12, 0x34.
    EXPECT_EQ(wire.Next(7), (std::vector<uint8_t>{0xC1, 0x07, 0xB2, 0x12, 1, 0x12, 0x34}));
    SendRequestGateSwitch();
    // The first pull uses up the target, so a second without a new SetGateSwitchTarget carries key
    // 0.
    EXPECT_EQ(wire.Next(7), (std::vector<uint8_t>{0xC1, 0x07, 0xB2, 0x12, 1, 0x00, 0x00}));
}

// A pet's button in the recovery box recovers that pet, then ends the trainer's talk and closes the
// box; Esc in either trainer box only ends the talk.
TEST_F(Trainer, TheTrainerBoxesRecoverBeforeEndingTheTalkAndEscOnlyEndsIt) {
    Wear(8, 6660, 255);
    Wear(1, 6661, 255);
    // Not a valid option index, so it can share the option column with the button numbers.
    constexpr int kEsc = -1;
    struct Frame {
        std::vector<uint8_t> bytes;
        bool encrypted;
    };
    const std::vector<uint8_t> endTalk = {0xC1, 0x03, 0x31};
    const struct {
        const char* how;
        bool menu;
        int option;
        std::vector<Frame> sent;
    } cases[] = {
        {"the horse's button", false, 1, {{{0xC1, 0x05, 0x34, 8, 0}, true}, {endTalk, false}}},
        {"the spirit's button", false, 0, {{{0xC1, 0x05, 0x34, 1, 0}, true}, {endTalk, false}}},
        {"Esc in the recovery box", false, kEsc, {{endTalk, false}}},
        {"Esc in the menu", true, kEsc, {{endTalk, false}}},
    };
    VORN3B::CNewUIMessageBoxMng* boxes = VORN3B::CNewUIMessageBoxMng::GetInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        VORN3B::CNpcMenuMsgBox* box = nullptr;
        if (c.menu) box = OpenLayoutMsgBox<VORN3B::CTrainerMenuMsgBoxLayout>();
        else box = OpenLayoutMsgBox<VORN3B::CTrainerRecoverMsgBoxLayout>();
        ASSERT_NE(box, nullptr);
        CKeyStateTable& keys = CKeyStateTable::GetInstance();
        keys.Clear();
        if (c.option == kEsc) {
            keys.StepKey(platform::VK_ESCAPE, true);
            boxes->UpdateKeyEvent();
        } else {
            const VORN3B::CNewUIMessageBoxButton& b = box->GetOption(c.option);
            g_iMouseX = static_cast<int>(b.GetX()) + 5;
            g_iMouseY = static_cast<int>(b.GetY()) + 5;
            // PostMsg only queues the click; the box acts on it in the updates below, so nothing
            // is on the wire yet.
            boxes->PostMsg(box, VORN3B::MSGBOX_MSG_LEFT_CLICK);
        }
        keys.Clear();
        for (int tick = 0; tick < 3; ++tick) boxes->Update();  // the click, its answer, the close
        // The frames are taken in the order they were sent, so a talk that ended before the
        // recovery would fail here. The flag is needed because the recovery goes out encrypted and
        // the end of the talk does not, which gives them different lengths on the wire.
        for (const Frame& f : c.sent)
            EXPECT_EQ(wire.Next(f.encrypted ? EncryptedSize(f.bytes.size()) : f.bytes.size()), f.bytes);
        EXPECT_TRUE(wire.Quiet());
        EXPECT_TRUE(boxes->IsEmpty());
        boxes->DeleteAllMsgBoxes();
    }
}

// The lever asks for the gate, then the window closes and ends the talk; Esc only ends the talk.
TEST_F(Trainer, TheLeverWindowAsksForTheGateBeforeClosingAndEscOnlyCloses) {
    constexpr int kLeverWindow = 25;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    auto* window = Window<CNewUIGateSwitchWindow>(kLeverWindow);
    ASSERT_NE(window, nullptr);
    const std::vector<uint8_t> endTalk = {0xC1, 0x03, 0x31};
    const struct {
        const char* how;
        std::vector<std::vector<uint8_t>> sent;
    } cases[] = {
        {"the lever", {{0xC1, 0x07, 0xB2, 0x12, 1, 0x12, 0x34}, endTalk}},
        {"Esc", {endTalk}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Set again for each case, since a pull clears the target and the next request would carry
        // key 0.
        SetGateSwitchTarget(0x1234);
        ui->Show(kLeverWindow);
        ASSERT_TRUE(ui->IsVisible(kLeverWindow));
        // The lever's case is the one that expects two frames; Esc expects just the end of the
        // talk.
        if (c.sent.size() > 1) {
            VORN3B::CNewUIButton& lever = window->GetLeverButton();
            Click(window, lever.GetX() + 30, lever.GetY() + 10);
        } else {
            PressKeys({platform::VK_ESCAPE});
            // False means the window used the key, so the Escape that closes it does not reach
            // another window.
            EXPECT_FALSE(window->UpdateKeyEvent());
            ReleaseKeys();
        }
        for (const std::vector<uint8_t>& frame : c.sent) EXPECT_EQ(wire.Next(frame.size()), frame);
        EXPECT_TRUE(wire.Quiet());
        EXPECT_FALSE(ui->IsVisible(kLeverWindow));
    }
}

}  // namespace
