// The storage window: the charge by level and lock, the page request and its loading wait with the
// time-out, the page list ending the wait, the exit request when the window closes; its zen and lock
// boxes, the key pad, and what a locked warehouse keeps waiting for its PIN.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/mouse_state.h"
#include "fakes/fake_calls.h"
#include "data/text_table.h"
#include "core/random.h"
#include "net/request_wire.h"
#include "platform/window.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/key_pad_msgbox.h"
#include "ui/framework/text_input_msgbox.h"
#include "ui/windows/hud_fixture.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/items/storage_inventory.h"
#include "ui/windows/items/storage_msgbox_layouts.h"
#include "ui/windows/shops/trade.h"

namespace {

// Drives the storage window as a player would, by placing the mouse, stepping keys and answering
// message boxes, then compares the frames it sends with frames built by hand. The fixture opens a
// recording wire and shows the window on page 0 of 3; its helpers turn clicks, typed text and PIN
// digits into the calls a tick would make. Mouse position, key table, pending-move flag, held item
// and box manager are shared globals, so tests put them back between cases. Server answers are
// played by calling the window's own result methods. The charge table and the key pad are tested
// without the fixture.
constexpr int kPotion = 7169;

// The rows fit 0.04 times the square of both levels added together: 300 + 100 gives 400 * 400 *
// 0.04 = 6400. The lock adds twice the normal level alone, so that row gains 600, not 800. Level 1
// would come to 0.04, yet is charged 1.
TEST(StorageCharge, GrowsWithTheLevelsAndTheLockAndIsRounded) {
    const struct {
        int level, master;
        bool locked;
        int charge;
    } cases[] = {
        {300, 100, false, 6400}, {300, 100, true, 7000}, {10, 0, false, 4}, {1, 0, false, 1},
        {176, 0, false, 1200},  // 1,239 rounded down to hundreds
        {119, 0, false, 560},   // 566 rounded down to tens
        {40, 0, true, 140},     // 64 + 80, rounded to tens
        {99, 0, false, 390},    // 392.04
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComputeStorageCharge(c.level, c.master, c.locked), c.charge)
            << c.level << "+" << c.master << (c.locked ? " locked" : "");
}

// Owns the wire that the window's requests land on and brings the window to a known state: shown,
// unlocked, nothing loading, no move pending. Tests that change the lock or start a move rely on
// TearDown to undo it.
class StorageWindow : public hud_test::HudTest {
protected:
    void SetUp() override {
        hud_test::HudTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so this one has to
        // stop by itself before it uses what the base failed to build.
        if (HasFatalFailure()) return;
        CKeyStateTable::GetInstance().Clear();
        ASSERT_TRUE(wire.Open(244));
        ASSERT_NE(Storage(), nullptr);
        // The flag is a global that outlives the test. It is saved here and cleared, because a
        // pending move would keep the window from closing.
        m_SavedPending = g_bItemMovePending;
        g_bItemMovePending = false;
        CNewUISystem::GetInstance()->Show(8);
        // Page numbers count from 0, so this is the first of three pages and a click on the
        // next-page button has somewhere to go.
        Storage()->SetPageInfo(0, 3);
    }
    void TearDown() override {
        // Boxes go first, so that none is left open over the window while its lock and move state
        // are reset underneath.
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        Storage()->ProcessLockResult(0);
        Storage()->CancelAutoMove();
        // Must come before Hide: the window refuses to close while the flag is set, as when a test
        // stops halfway through a move.
        g_bItemMovePending = m_SavedPending;
        CNewUISystem::GetInstance()->Hide(8);
        Storage()->SetPageInfo(0, 0);
        CKeyStateTable::GetInstance().Clear();
        hud_test::HudTest::TearDown();
    }
    static CNewUIStorageInventory* Storage() { return GetNewUIStorageInventory(); }
    // A click (press and release) on the next-page button.
    static void ClickNextPage() {
        g_iMouseX = Storage()->GetX() + 170;
        g_iMouseY = Storage()->GetY() + 400;
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, true);
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, false);
        Storage()->UpdateMouseEvent();
        CKeyStateTable::GetInstance().Clear();
    }
    // Byte 1 is the frame's length, 8, and byte 4 the wanted page, counted from 0.
    static std::vector<uint8_t> PageRequest(uint8_t page) { return {0xC1, 0x08, 0xFF, 0x00, page, 0, 0, 0}; }
    static void Click(int x, int y) {
        g_iMouseX = x;
        g_iMouseY = y;
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, true);
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, false);
        Storage()->UpdateMouseEvent();
        CKeyStateTable::GetInstance().Clear();
    }
    // The held item let go over the grid's column 3, row 2 (cell 19).
    static void LetGoOverCell19() {
        g_iMouseX = Storage()->GetX() + 15 + 3 * 20 + 10;
        g_iMouseY = Storage()->GetY() + 36 + 2 * 20 + 10;
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, true);
        Storage()->Update();
        Storage()->UpdateMouseEvent();
        CKeyStateTable::GetInstance().Clear();
    }
    // The deposit (0), withdraw (1) and lock (2) buttons.
    static void ClickButton(int button) { Click(Storage()->GetX() + 13 + 37 * button + 18, Storage()->GetY() + 404); }
    static VORN3B::CNewUIMessageBoxBase* CurrentBox() {
        return VORN3B::CNewUIMessageBoxMng::GetInstance()->GetCurrentMsgBox();
    }
    // The answer, then in the next tick the close it posted.
    static void Answer(int message) {
        VORN3B::CNewUIMessageBoxMng::GetInstance()->PostMsg(CurrentBox(), message);
        VORN3B::CNewUIMessageBoxMng::GetInstance()->Update();
        VORN3B::CNewUIMessageBoxMng::GetInstance()->Update();
    }
    // Sets the input's text directly instead of sending key strokes. If the current box takes no
    // text, the assertion leaves only this helper and the test goes on.
    static void Type(const char* text) {
        auto* box = dynamic_cast<VORN3B::CNewUITextInputMsgBox*>(CurrentBox());
        ASSERT_NE(box, nullptr);
        box->GetInputBox()->SetText(text);
    }
    // Clicks the keys that show the digits, on the pad that is open.
    static void TypePin(const char* pin) {
        auto* pad = dynamic_cast<VORN3B::CNewUIKeyPadMsgBox*>(CurrentBox());
        ASSERT_NE(pad, nullptr);
        for (const char* c = pin; *c; ++c)
            for (int key = 0; key < VORN3B::MSGBOX_KEY_PAD_KEYS; ++key) {
                // A digit sits on one key only, so at most one key passes this test for a
                // character and the loop needs no break.
                if (pad->GetDigit(key) != *c - '0') continue;
                const VORN3B::CNewUIMessageBoxButton& b = pad->GetKey(key);
                g_iMouseX = static_cast<int>(b.GetX()) + 16;
                g_iMouseY = static_cast<int>(b.GetY()) + 16;
                VORN3B::CNewUIMessageBoxMng::GetInstance()->PostMsg(pad, VORN3B::MSGBOX_MSG_LEFT_CLICK);
                VORN3B::CNewUIMessageBoxMng::GetInstance()->Update();
                // The second update gives a message posted during the first one its turn, so the
                // digit is in before the next key is clicked.
                VORN3B::CNewUIMessageBoxMng::GetInstance()->Update();
            }
    }
    // Gives a fixed text when the current box is no common message box or does not hold exactly
    // one line, so a comparison then fails readably instead of crashing.
    static std::string OnlyLine() {
        auto* box = dynamic_cast<VORN3B::CNewUICommonMessageBox*>(CurrentBox());
        return box && box->GetLines().size() == 1 ? box->GetLines()[0]->text : std::string("(no notice)");
    }
    // Direction 0 puts zen in and 1 takes it out. The amount goes low byte first: 500 is 0x1F4 and
    // is sent as F4 01 00 00.
    static std::vector<uint8_t> ZenRequest(uint8_t direction, uint32_t amount) {
        return {0xC1, 0x08, 0x81, direction, static_cast<uint8_t>(amount), static_cast<uint8_t>(amount >> 8),
                static_cast<uint8_t>(amount >> 16), static_cast<uint8_t>(amount >> 24)};
    }
    // Mode 1 sets the lock, 2 takes it off and 0 opens it with the PIN. The PIN goes low byte
    // first, so 419 becomes A3 01.
    static std::vector<uint8_t> LockRequest(uint8_t mode, uint16_t pin, const char* password) {
        std::vector<uint8_t> frame = {0xC1, 26, 0x83, mode, static_cast<uint8_t>(pin), static_cast<uint8_t>(pin >> 8)};
        // The frame is 6 bytes of header and PIN plus 20 for the password, padded with zeros. The
        // password must not exceed 20 characters, or the copy below would run past the end.
        frame.resize(26, 0);
        std::memcpy(frame.data() + 6, password, std::strlen(password));
        return frame;
    }
    // Lock requests travel encrypted: the wire is asked for the encrypted length but hands back
    // the plain 26 bytes, which can be compared with LockRequest.
    std::vector<uint8_t> NextLockRequest() { return wire.Next(nettest::EncryptedSize(26)); }
    nettest::RequestWire wire;
    bool m_SavedPending = false;
};

TEST_F(StorageWindow, APageClickWaitsForTheListAndTheListEndsTheWait) {
    ClickNextPage();
    EXPECT_EQ(wire.Next(8), PageRequest(1));
    EXPECT_TRUE(Storage()->IsLoading());
    char title[64];
    Storage()->FormatTitle(title, sizeof title);
    // The title doubles as the sign of loading, so it must change as soon as the request is out.
    EXPECT_STREQ(title, "Loading...");
    // The locked button sends no second request while the page loads.
    ClickNextPage();
    EXPECT_TRUE(wire.Quiet());
    Storage()->OnPageLoaded();
    // The list moves the window to page 1, which is why the next click asks for page 2 and not for
    // page 1 again.
    Storage()->SetPageInfo(1, 3);
    EXPECT_FALSE(Storage()->IsLoading());
    ClickNextPage();
    EXPECT_EQ(wire.Next(8), PageRequest(2));
    Storage()->OnPageLoaded();
    // The last page asks for nothing further.
    Storage()->SetPageInfo(2, 3);
    ClickNextPage();
    EXPECT_TRUE(wire.Quiet());
    EXPECT_FALSE(Storage()->IsLoading());
}

TEST_F(StorageWindow, APageListThatNeverComesStopsTheWaitAfterTheTimeOut) {
    ClickNextPage();
    ASSERT_EQ(wire.Next(8), PageRequest(1));
    // Starting at 1 runs one tick fewer than the time-out, so the wait must still hold here and
    // end on the very next update.
    for (int tick = 1; tick < CNewUIStorageInventory::LOADING_TIMEOUT_TICKS; ++tick) Storage()->Update();
    EXPECT_TRUE(Storage()->IsLoading()) << "still inside the wait";
    Storage()->Update();
    EXPECT_FALSE(Storage()->IsLoading()) << "the bag's mouse would be swallowed for good";
    // The page button works again.
    ClickNextPage();
    // No list arrived, so the window is still on page 0 and the repeated click asks for the same
    // page 1.
    EXPECT_EQ(wire.Next(8), PageRequest(1));
}

TEST_F(StorageWindow, ClosingEmptiesTheGridAndLeavesTheWarehouseUnlessAMoveWaits) {
    ASSERT_TRUE(Storage()->InsertItem(9, hud_test::PotionBytes(kPotion, 0, 1).data()));
    // Stands in for a move the server has not answered yet. Hide must then do nothing: the window
    // stays up and no exit request leaves.
    g_bItemMovePending = true;
    CNewUISystem::GetInstance()->Hide(8);
    EXPECT_TRUE(CNewUISystem::GetInstance()->IsVisible(8)) << "a move waits for its answer";
    EXPECT_TRUE(wire.Quiet());
    g_bItemMovePending = false;
    CNewUISystem::GetInstance()->Hide(8);
    EXPECT_FALSE(CNewUISystem::GetInstance()->IsVisible(8));
    EXPECT_EQ(Storage()->GetInventoryCtrl()->GetNumberOfItems(), 0);
    // The exit request is a bare 3-byte frame, sent only by the close that goes through.
    EXPECT_EQ(wire.Next(3), (std::vector<uint8_t>{0xC1, 0x03, 0x82}));
}

TEST_F(StorageWindow, ARightClickMovesAWarehouseItemIntoTheBagOneMoveAtATime) {
    ASSERT_TRUE(Storage()->InsertItem(9, hud_test::PotionBytes(kPotion, 0, 1).data()));  // column 1, row 1
    const auto rightClick = [] {
        g_iMouseX = Storage()->GetX() + 15 + 1 * 20 + 10;
        g_iMouseY = Storage()->GetY() + 36 + 1 * 20 + 10;
        CKeyStateTable::GetInstance().StepKey(platform::VK_RBUTTON, true);
        Storage()->UpdateMouseEvent();
        CKeyStateTable::GetInstance().Clear();
    };
    rightClick();
    // In a move request, byte 3 is where the item comes from and byte 4 its slot there; bytes 17
    // and 18 say the same for the target. Place 0 is equipment and bag together, 2 the warehouse.
    const std::vector<uint8_t> move = wire.Next(nettest::EncryptedSize(19));
    ASSERT_EQ(move.size(), 19u);
    EXPECT_EQ(move[2], 0x24);
    EXPECT_EQ(move[3], 2) << "from the warehouse";
    EXPECT_EQ(move[4], 9);
    EXPECT_EQ(move[17], 0) << "into the inventory";
    // Slots 0 to 11 are worn equipment, so a bag slot starts at 12.
    EXPECT_GE(move[18], 12) << "a bag slot";
    EXPECT_TRUE(Storage()->IsAutoMoving());
    // With the pending flag out of the way, only the window's own record of the automatic move can
    // stop the second click.
    g_bItemMovePending = false;
    rightClick();
    EXPECT_TRUE(wire.Quiet()) << "the first move is still on its way";
    // The server's answer for the bag slot takes the item out of the warehouse.
    Storage()->RemoveAutoMovedItem();
    EXPECT_EQ(Storage()->GetInventoryCtrl()->GetNumberOfItems(), 0);
    EXPECT_FALSE(Storage()->IsAutoMoving());
}

TEST_F(StorageWindow, AHeldItemLetGoOverTheGridIsSentOnlyWhenItCameFromTheEquipmentBagOrWarehouse) {
    // The trade grid serves as an owner that is neither the bag nor the warehouse.
    CNewUIInventoryCtrl* foreign = GetNewUITrade() ? GetNewUITrade()->GetMyInventoryCtrl() : nullptr;
    ASSERT_NE(foreign, nullptr);
    const struct {
        const char* what;
        bool worn;
    } cases[] = {{"a worn item, slot 2", true}, {"the trade grid's item from its row 1", false}};
    for (const auto& c : cases) {
        ASSERT_TRUE(foreign->AddItem(9, hud_test::PotionBytes(kPotion, 0, 1).data()));
        ITEM* item = foreign->FindItem(9);
        // A held item without an owning grid counts as worn equipment. The trade item keeps its
        // grid as owner, and that must prevent its position from being read as an equipment slot.
        ASSERT_TRUE(CNewUIInventoryCtrl::CreatePickedItem(c.worn ? nullptr : foreign, item));
        foreign->RemoveItem(item);
        if (c.worn) {
            // For a worn item the column holds the slot number, so column 2 must come out as
            // source slot 2 in the request.
            CNewUIInventoryCtrl::GetPickedItem()->GetItem()->posX = 2;
            CNewUIInventoryCtrl::GetPickedItem()->GetItem()->posY = 1;
        }
        LetGoOverCell19();
        if (c.worn) {
            const std::vector<uint8_t> move = wire.Next(nettest::EncryptedSize(19));
            ASSERT_EQ(move.size(), 19u) << c.what;
            EXPECT_EQ((std::vector<int>{move[2], move[3], move[4], move[17], move[18]}),
                      (std::vector<int>{0x24, 0, 2, 2, 19}))
                << "from equipment slot 2 to warehouse cell 19";
        } else {
            EXPECT_TRUE(wire.Quiet()) << c.what << " is no equipment slot";
        }
        // Flag and held item are both shared, so they are cleared here; otherwise the next case
        // would start with this one's move or item.
        g_bItemMovePending = false;
        CNewUIInventoryCtrl::DeletePickedItem();
    }
}

TEST_F(StorageWindow, AnItemTheWarehouseMayNotKeepIsRefusedWithTheShopsNoticeAndNothingIsSent) {
    // An item type is its group times 512 plus its number in the group: 13 * 512 + 19 = 6675.
    constexpr int kBloodScroll = 13 * 512 + 19;  // never kept in a warehouse
    // The refused item goes first. The recorded calls add up over both passes, so a count still at
    // 1 after the potion proves that the potion opened no notice.
    for (const int type : {kBloodScroll, kPotion}) {
        ITEM item;
        std::memset(&item, 0, sizeof item);
        ASSERT_TRUE(CNewUIInventoryCtrl::CreatePickedItem(nullptr, &item));
        ITEM* held = CNewUIInventoryCtrl::GetPickedItem()->GetItem();
        held->type = static_cast<int16_t>(type);
        held->posX = 2;  // worn in slot 2
        held->posY = 1;
        LetGoOverCell19();
        if (type == kBloodScroll) {
            EXPECT_TRUE(wire.Quiet());
            EXPECT_EQ(fakes::Count("OpenShopCommonBox"), 1);
            EXPECT_EQ(fakes::Calls().empty() ? "" : fakes::Calls().back(), "OpenShopCommonBox 3028,667");
        } else {
            EXPECT_EQ(wire.Next(nettest::EncryptedSize(19)).size(), 19u) << "a potion goes in";
            EXPECT_EQ(fakes::Count("OpenShopCommonBox"), 1) << "and opens no notice";
        }
        g_bItemMovePending = false;
        CNewUIInventoryCtrl::DeletePickedItem();
    }
}

TEST_F(StorageWindow, TheLockButtonAsksForAPinTwiceThenAPasswordAndRefusesEasyOrDifferentPins) {
    // Gives the two notices texts of the test's own, so the cases can tell which one was shown.
    SetText(442, "too easy");
    SetText(445, "differ");
    // A null second PIN means the first pad already refuses. 5555 is both too easy and different
    // from 1234, and the expected notice shows that the easy check comes before the comparison.
    const struct {
        const char *first, *second, *notice;
    } cases[] = {
        {"1111", nullptr, "too easy"},
        {"1234", "5555", "too easy"},
        {"1234", "1243", "differ"},
        {"0419", "0419", nullptr},  // the leading zero drops out of the number
    };
    for (const auto& c : cases) {
        ClickButton(2);
        TypePin(c.first);
        Answer(VORN3B::MSGBOX_MSG_OK);
        if (c.second) {
            ASSERT_NE(dynamic_cast<VORN3B::CNewUIKeyPadMsgBox*>(CurrentBox()), nullptr) << c.first;
            TypePin(c.second);
            Answer(VORN3B::MSGBOX_MSG_OK);
        }
        if (c.notice) {
            EXPECT_EQ(OnlyLine(), c.notice) << c.first;
            // The notice must be the only box left: the pad that led to it has closed.
            EXPECT_EQ(VORN3B::CNewUIMessageBoxMng::GetInstance()->GetMsgBoxes().size(), 1u) << c.first;
            EXPECT_TRUE(wire.Quiet()) << c.first;
        } else {
            Answer(VORN3B::MSGBOX_MSG_OK);  // an empty password keeps the box open
            ASSERT_NE(dynamic_cast<VORN3B::CNewUITextInputMsgBox*>(CurrentBox()), nullptr);
            EXPECT_TRUE(wire.Quiet());
            // Exactly 20 characters, the longest password the frame can carry, so the field is
            // filled without a closing zero.
            Type("twentycharacterslong");
            Answer(VORN3B::MSGBOX_MSG_OK);
            EXPECT_EQ(NextLockRequest(), LockRequest(1, 419, "twentycharacterslong"));
            EXPECT_EQ(CurrentBox(), nullptr);
        }
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
    }
    // A locked warehouse's button asks for the password that takes the lock off.
    Storage()->ProcessLockResult(1);
    ClickButton(2);
    Type("pw");
    Answer(VORN3B::MSGBOX_MSG_OK);
    EXPECT_EQ(NextLockRequest(), LockRequest(2, 0, "pw"));
}

TEST_F(StorageWindow, ZenGoesInAndOutWithinWhatIsCarriedAndStored) {
    SetText(423, "not enough");
    // An empty request means that nothing may be sent. Typing 000 gives an amount of zero, which
    // neither sends nor closes the box.
    const struct {
        int button;
        int carried, stored;
        const char* typed;
        std::vector<uint8_t> request;
        const char* notice;  // "" none; nullptr: the box stays open
    } cases[] = {
        {0, 1000, 0, "500", ZenRequest(0, 500), ""},
        {0, 1000, 0, "1001", {}, "not enough"},
        {0, 1000, 0, "000", {}, nullptr},
        {1, 0, 300, "300", ZenRequest(1, 300), ""},
        {1, 0, 300, "301", {}, "not enough"},
        {1, 1999999000, 5000, "1000", ZenRequest(1, 1000), ""},  // exactly the most one may carry
        {1, 1999999000, 5000, "1001", {}, ""},                   // past it: closed without a word
    };
    for (const auto& c : cases) {
        m_Attributes->money = c.carried;
        m_Attributes->storageMoney = c.stored;
        ClickButton(c.button);
        Type(c.typed);
        Answer(VORN3B::MSGBOX_MSG_OK);
        if (!c.request.empty()) EXPECT_EQ(wire.Next(8), c.request) << c.typed;
        else EXPECT_TRUE(wire.Quiet()) << c.typed;
        if (!c.notice) EXPECT_NE(dynamic_cast<VORN3B::CNewUITextInputMsgBox*>(CurrentBox()), nullptr) << c.typed;
        else if (*c.notice) EXPECT_EQ(OnlyLine(), c.notice) << c.typed;
        else EXPECT_EQ(CurrentBox(), nullptr) << c.typed;
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
    }
}

TEST_F(StorageWindow, ALockedWarehouseKeepsAWithdrawalOrAnItemForThePinAndResult12SendsIt) {
    m_Attributes->storageMoney = 300;
    for (bool item : {false, true}) {
        // The first pass ends with the lock opened for the visit, so the second has to lock it
        // again or its item would leave without a PIN.
        Storage()->ProcessLockResult(1);
        if (item) {
            ASSERT_TRUE(Storage()->InsertItem(9, hud_test::PotionBytes(kPotion, 0, 1).data()));
            g_iMouseX = Storage()->GetX() + 15 + 1 * 20 + 10;
            g_iMouseY = Storage()->GetY() + 36 + 1 * 20 + 10;
            CKeyStateTable::GetInstance().StepKey(platform::VK_RBUTTON, true);
            Storage()->UpdateMouseEvent();
            CKeyStateTable::GetInstance().Clear();
        } else {
            ClickButton(1);
            Type("300");
            Answer(VORN3B::MSGBOX_MSG_OK);
        }
        EXPECT_TRUE(wire.Quiet()) << "nothing leaves before the PIN";
        EXPECT_NE(dynamic_cast<VORN3B::CNewUIKeyPadMsgBox*>(CurrentBox()), nullptr) << item;
        TypePin("042");
        Answer(VORN3B::MSGBOX_MSG_OK);
        EXPECT_TRUE(wire.Quiet()) << "three digits open nothing";
        // The pad is still open and still holds 042, so one more digit completes 0427, sent as the
        // number 427.
        TypePin("7");
        Answer(VORN3B::MSGBOX_MSG_OK);
        EXPECT_EQ(NextLockRequest(), LockRequest(0, 427, "")) << item;
        EXPECT_TRUE(wire.Quiet()) << "the action waits for the server's answer";
        // Result 12 reports the PIN as accepted. Only now does the window send the withdrawal or
        // the item move it had kept.
        Storage()->ProcessLockResult(12);
        if (item) {
            const std::vector<uint8_t> move = wire.Next(nettest::EncryptedSize(19));
            ASSERT_EQ(move.size(), 19u);
            EXPECT_EQ(move[2], 0x24);
            EXPECT_EQ(move[3], 2);
            EXPECT_EQ(move[4], 9);
            EXPECT_GE(move[18], 12);
        } else {
            EXPECT_EQ(wire.Next(8), ZenRequest(1, 300));
        }
        EXPECT_TRUE(Storage()->IsLockOpened());
        // Opened for this visit: the next result 12 sends nothing again.
        Storage()->ProcessLockResult(12);
        EXPECT_TRUE(wire.Quiet());
        // No answer for the bag slot came, so the item still lies in the grid and its move is
        // still open. Both are removed to leave nothing behind for what follows.
        Storage()->RemoveAllItems();
        Storage()->CancelAutoMove();
    }
}

TEST(KeyPad, EachPadDealsEveryDigitOnceAnewAndTakesAtMostItsPinLength) {
    // Two pads' worth of draws, from a small generator of the test's own.
    std::vector<int> script;
    // Each value comes from the one before it: 5 gives 5 * 37 + 11 = 196, then 7263 % 1009 = 200,
    // then 348. Fixed draws make the comparison of the two pads repeatable, where real random ones
    // could deal the same order twice.
    for (int i = 0, x = 5; i < 80; ++i) script.push_back(x = (x * 37 + 11) % 1009);
    SetRandomScript(script);
    std::vector<int> orders[2];
    VORN3B::CNewUIKeyPadMsgBox pads[2];
    for (int p = 0; p < 2; ++p) {
        ASSERT_TRUE(pads[p].Create(4));
        std::vector<bool> seen(10, false);
        for (int key = 0; key < VORN3B::MSGBOX_KEY_PAD_KEYS; ++key) {
            const int digit = pads[p].GetDigit(key);
            ASSERT_TRUE(digit >= 0 && digit <= 9);
            EXPECT_FALSE(seen[digit]) << "digit " << digit << " twice";
            seen[digit] = true;
            orders[p].push_back(digit);
        }
    }
    EXPECT_NE(orders[0], orders[1]);
    // The script is shared by the whole program, so it is emptied as soon as the pads are dealt.
    SetRandomScript({});
    VORN3B::CNewUIKeyPadMsgBox& pad = pads[0];
    // Calls the handler directly with the digit packed as a 32-bit value, the way its message
    // would carry it, so no box manager is needed.
    const auto digit = [&](int d) {
        korrim::xstreambuf param;
        const int32_t value = d;
        param.Write(&value, sizeof value);
        VORN3B::CNewUIKeyPadMsgBox::DigitHandler(&pad, param);
    };
    // The second 5 shows that a digit may repeat within a PIN; the 9 comes when the pad's 4 places
    // are full.
    for (int d : {5, 0, 5, 1, 9}) digit(d);
    EXPECT_STREQ(pad.GetInput(), "5051") << "a fifth digit is ignored";
    EXPECT_EQ(pad.GetInputValue(), 5051);
    VORN3B::CNewUIKeyPadMsgBox::DeleteHandler(&pad, korrim::xstreambuf());
    EXPECT_STREQ(pad.GetInput(), "505");
    // The upper row's first gap, and the delete key below the keys.
    const VORN3B::CNewUIMessageBoxButton& first = pad.GetKey(0);
    // Keys repeat every 37 pixels, so 33 to the right of the first key's edge is past that key but
    // short of the second. The hit test must pass the click on instead of picking a neighbour.
    g_iMouseX = static_cast<int>(first.GetX()) + 33;
    g_iMouseY = static_cast<int>(first.GetY()) + 10;
    EXPECT_EQ(VORN3B::CNewUIKeyPadMsgBox::KeyHitTest(&pad, korrim::xstreambuf()), VORN3B::MSGBOX_RESULT_NEXT);
    EXPECT_EQ(pad.GetDeleteKey().GetY(), 100 + 154);
    // Keys stand five to a row, so key 9 is the fifth in the second row: four steps of 37 across,
    // x = 376, and one down, y = 217.
    EXPECT_EQ(pad.GetKey(9).GetX(), 205 + 23 + 4 * 37);
    EXPECT_EQ(pad.GetKey(9).GetY(), 100 + 80 + 37);
}

}  // namespace
