// The window system owner: the opening and closing rules by id over recording windows, with the
// windows' part in them seen through their fake.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fakes/fake_calls.h"
#include "fakes/ui_windows/ui_framework_calls.h"
#include "framework_fixture.h"
#include "net/request_wire.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/new_ui_manager.h"
#include "ui/framework/new_ui_system.h"

namespace {

using framework_test::FrameworkTest;
using VORN3B::CNewUIEmptyWindow;
using VORN3B::CNewUIObj;

// A window that writes its opening and closing steps to the fakes' record, among the windows' calls,
// and may refuse to close.
std::set<int> g_Refusing;
class RecordingWindow : public CNewUIEmptyWindow {
public:
    // The id is fixed at construction because GetInterfaceId must already answer when Create
    // registers the window with the manager.
    explicit RecordingWindow(int id) : m_iId(id) {}
    int GetInterfaceId() const override { return m_iId; }
    float GetLayerDepth() override { return 1.0f; }
    void OpeningProcess() override { fakes::Record("open", std::to_string(m_iId)); }
    // The step is recorded before the refusal is looked up, so a refused close still leaves its
    // "close" entry. With 8 in g_Refusing, Hide(13) logs "close 8" although window 8 stays open.
    bool ClosingProcess() override {
        fakes::Record("close", std::to_string(m_iId));
        return !g_Refusing.count(m_iId);
    }
    // The base class moves the window first. Only x goes into the record, so a wrong y would not
    // show up in the expected logs.
    void SetPos(int x, int y) override {
        CNewUIEmptyWindow::SetPos(x, y);
        fakes::Record("pos", std::to_string(m_iId) + " " + std::to_string(x));
    }

private:
    int m_iId;
};

// Fills the manager with recording windows so that the rules of CNewUISystem run over real
// visibility flags. Tests set a starting state through Open, call the system, then compare Visible
// and StepsSince with the expected flags and steps.
class WindowRulesTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        if (HasFatalFailure()) return;
        // An id that already has a window in the manager keeps it, so no second window is made for
        // the same id. Visible uses the same 1 to 85 range, and the two must grow together.
        for (int id = 1; id <= 85; ++id) {
            // Ids that no window uses stay empty.
            if (ui()->GetNewUIManager()->FindUIObj(id) || id == 17 || id == 18 || id == 27 || id == 28 ||
                (id >= 77 && id <= 79))
                continue;
            m_Windows.emplace_back(new RecordingWindow(id));
            // The manager is handed a plain pointer while m_Windows keeps ownership, so the vector
            // must hold the window for as long as it is registered.
            ASSERT_TRUE(m_Windows.back()->Create(ui()->GetNewUIManager()));
        }
        // The set is global and outlives a test, so refusals left by an earlier one are dropped
        // here.
        g_Refusing.clear();
        // Remembers which windows were visible before the test body, for TearDown to put back.
        m_Shown = Visible();
    }
    void TearDown() override {
        // The cases hide the message-box manager too, which outlives the window system.
        ui()->GetNewUIManager()->ShowAll(false);
        // The flags are restored before m_Windows is cleared, while the remembered ids still have
        // their windows.
        for (int id : m_Shown) ui()->GetNewUIManager()->Show(id, true);
        // The recording windows are destroyed before the base fixture takes the rest down, while
        // the manager they were created in can still be reached.
        m_Windows.clear();
        FrameworkTest::TearDown();
    }
    // The steps and the windows' calls recorded since the given count, without the HUD's re-placing and
    // the question for a beside window, which every Show and Hide asks.
    static std::vector<std::string> StepsSince(size_t from) {
        // The record is never cleared here, so callers take its size before the operation and pass
        // it as the start.
        std::vector<std::string> steps;
        for (size_t i = from; i < fakes::Calls().size(); ++i) {
            const std::string& call = fakes::Calls()[i];
            // PlaceHudWindows is recorded with a width behind its name, so it is matched by
            // prefix: rfind at position 0 finds it only at the start. The beside question has no
            // argument and is compared whole.
            if (call.rfind("PlaceHudWindows", 0) != 0 && call != "IsBesideWindowOpen") steps.push_back(call);
        }
        return steps;
    }
    static CNewUISystem* ui() { return CNewUISystem::GetInstance(); }
    // Works on the manager and not on CNewUISystem::Show, so the flags change without the system's
    // opening and closing rules. This lets a case start from a mix of windows that the rules
    // themselves would not allow.
    static void Open(std::initializer_list<int> ids) {
        ui()->GetNewUIManager()->ShowAll(false);
        for (int id : ids) ui()->GetNewUIManager()->Show(id, true);
    }
    // Asks for the ids 1 to 85 only; a window with a higher id would not appear in the set.
    static std::set<int> Visible() {
        std::set<int> open;
        for (int id = 1; id <= 85; ++id)
            if (ui()->IsVisible(id)) open.insert(id);
        return open;
    }
    std::vector<std::unique_ptr<RecordingWindow>> m_Windows;
    std::set<int> m_Shown;
};

// One row: the flags set beforehand, the windows that refuse to close, the call under test, the
// complete set of visible ids afterwards and the exact steps in order. The operation is a plain
// function pointer, so the lambdas can capture nothing and reach the system through the static
// ui().
struct RuleCase {
    const char* name;
    std::vector<int> before;
    std::vector<int> refusing;
    void (*operation)();
    std::set<int> after;
    std::vector<std::string> log;
};

TEST_F(WindowRulesTest, ShowHideAndTheHideListsFollowTheirRules) {
    // In the logs, 13 is the inventory and the number after it its new x. Side windows are 190
    // wide on a 640 wide screen, so alone it stands at 640 - 190 = 450, and with character info
    // beside it at 640 - 380 = 260. Ids 43 and 48 appear in many results without being open
    // before, because a Hide that goes through shows them again.
    const RuleCase cases[] = {
        {"character info beside the inventory moves it left", {13}, {}, [] { ui()->Show(16); },
         {13, 16}, {"close 80", "SetMenuButtonState 1 1", "pos 13 260", "open 16"}},
        {"closing character info moves the inventory back", {13, 16}, {}, [] { ui()->Hide(16); },
         {13, 43, 48}, {"SetMenuButtonState 1 0", "pos 13 450"}},
        {"quest info closes character info, inventory and pet info", {16, 13, 11}, {}, [] { ui()->Show(4); },
         {4, 43, 48},
         {"close 80", "SetMenuButtonState 1 0", "pos 13 450", "close 11", "SetMenuButtonState 2 0", "pos 13 450", "close 13", "open 4"}},
        {"an NPC shop closes the inventory fully, the NPC windows by flag, then opens with the inventory",
         {13, 9, 5, 22}, {}, [] { ui()->Show(12); }, {12, 13, 43, 48},
         {"SetMenuButtonState 2 0", "close 9", "pos 13 450", "close 13", "SetMenuButtonState 1 0", "close 80", "open 12", "SetMenuButtonState 2 1"}},
        {"closing the inventory cancels an open trade", {13, 7}, {}, [] { ui()->Hide(13); }, {43, 48},
         {"SetMenuButtonState 2 0", "SendTradeCancel", "pos 13 450", "close 13"}},
        {"a storage that refuses keeps itself and the inventory open", {13, 8}, {8}, [] { ui()->Hide(13); },
         {8, 13}, {"SetMenuButtonState 2 0", "close 8"}},
        {"a refusing mixing window stays open on its own Hide", {9, 13}, {9}, [] { ui()->Hide(9); }, {9, 13},
         {"close 9"}},
        {"HideAll keeps the HUD, the logs, the boxes and the timers", {54, 41, 42, 49, 57, 72, 13, 5, 85, 31}, {},
         [] { ui()->HideAll(); }, {31, 41, 42, 43, 48, 49, 54, 57, 72, 85},
         {"close 5", "SetMenuButtonState 2 0", "pos 13 450", "close 13"}},
        {"nothing opens while the in-game shop is open", {66}, {}, [] { ui()->Show(13); }, {66}, {}},
        {"the in-game shop closes everything else first", {13, 5, 54}, {}, [] { ui()->Show(66); },
         {43, 48, 54, 66}, {"close 5", "SetMenuButtonState 2 0", "pos 13 450", "close 13", "open 66"}},
        {"the NPC hide list runs the auto-play window's close step only", {80, 81, 3}, {},
         [] { ui()->HideNpcWindows(); }, {43, 48},
         {"SetMenuButtonState 2 0", "pos 13 450", "close 13", "SetMenuButtonState 1 0", "close 80"}},
        {"the info hide list clears flags, running only the auto-play window's close step",
         {3, 10, 6, 13, 75}, {}, [] { ui()->HideInfoWindows(); }, {13}, {"close 80"}},
        {"the NPC and friend list closes the friend window first", {1, 30, 29}, {},
         [] { ui()->HideNpcWindowsAndFriend(); }, {43, 48},
         {"SetMenuButtonState 3 0", "CloseFriendWindows", "SetMenuButtonState 2 0", "pos 13 450", "close 13", "SetMenuButtonState 1 0"}},
        {"toggle opens a closed inventory with its rules", {}, {}, [] { ui()->Toggle(13); }, {13},
         {"close 80", "SetMenuButtonState 2 1", "open 13"}},
        {"toggle closes an open inventory with its rules", {13}, {}, [] { ui()->Toggle(13); }, {43, 48},
         {"SetMenuButtonState 2 0", "pos 13 450", "close 13"}},
        {"the help window closes the move list and the explanations", {2, 37}, {}, [] { ui()->Show(36); },
         {36, 43, 48}, {"close 10", "close 37", "close 38", "open 36"}},
        {"the friend window lights its menu button and opens its list", {}, {}, [] { ui()->Show(1); }, {1},
         {"SetMenuButtonState 3 1", "OpenFriendList"}},
        {"the expansion panel opens the inventory when it has no window beside it", {}, {}, [] { ui()->Show(84); },
         {13, 43, 48, 84},
         {"ArrangeBesideInventory 0", "SetMenuButtonState 2 0", "pos 13 450", "close 13", "SetMenuButtonState 1 0", "close 80", "SetMenuButtonState 2 1", "pos 13 450",
          "open 84"}},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open({});
        // The ids come in a vector, which Open's initializer list cannot take, so the flags are
        // set one by one after clearing them all.
        for (int id : c.before) ui()->GetNewUIManager()->Show(id, true);
        // Replaced for each row, so a refusal in one row cannot hold a window open in the next.
        g_Refusing = std::set<int>(c.refusing.begin(), c.refusing.end());
        // Taken after the preparation, so the compared log holds only what the operation did.
        const size_t from = fakes::Calls().size();
        c.operation();
        EXPECT_EQ(Visible(), c.after);
        // The vectors are compared in order: a rule that runs the right steps in another sequence
        // fails too.
        EXPECT_EQ(StepsSince(from), c.log);
    }
}

TEST_F(WindowRulesTest, ABesideWindowHidesHeroPositionAndPartyListAfterShowAndHideShowsThemAgain) {
    Open({48, 43});
    // Set before Show, because Show asks the fake for a beside window while it runs. Here 48 is
    // the hero position and 43 the party list.
    fakes::g_bBesideWindowOpen = true;
    ui()->Show(3);
    EXPECT_FALSE(ui()->IsVisible(48) || ui()->IsVisible(43));
    fakes::g_bBesideWindowOpen = false;
    ui()->Hide(3);
    EXPECT_TRUE(ui()->IsVisible(48) && ui()->IsVisible(43));
    // An id without a window changes no flag but still re-places the HUD.
    Open({});
    // Counted after Open so that the final check sees just the two calls below, one placement for
    // Show and one for Hide.
    const int placed = fakes::Count("PlaceHudWindows");
    ui()->Show(18);
    EXPECT_FALSE(ui()->IsVisible(18));
    EXPECT_EQ(Visible(), std::set<int>{});
    ui()->Hide(18);
    // Hide brings 43 and 48 back even though id 18 has no window to close.
    EXPECT_EQ(Visible(), (std::set<int>{43, 48}));
    EXPECT_EQ(fakes::Count("PlaceHudWindows"), placed + 2);
    // After the flag, with the width the open side windows leave.
    const std::vector<std::string>& calls = fakes::Calls();
    // Keeps the unsigned size() - 2 below from wrapping round when fewer than two calls were
    // recorded.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2], "PlaceHudWindows " + std::to_string(GetFreeScreenWidth()));
}

TEST_F(WindowRulesTest, TheMoveListHidesThePositionStripItLiesOverUntilItCloses) {
    Open({48, 43});
    // Id 2 is the move list and 48 the position strip; the party list, 43, is not covered and
    // stays.
    ui()->Show(2);
    EXPECT_FALSE(ui()->IsVisible(48));
    EXPECT_TRUE(ui()->IsVisible(43));
    // Another window closing while the list is open leaves the strip hidden.
    ui()->Show(36);  // the help window closes the move list itself
    EXPECT_TRUE(ui()->IsVisible(48));
    ui()->Show(2);
    // Window 16 is not even open, but its Hide runs the step that normally shows 48 again. The
    // open move list has to hold that back.
    ui()->Hide(16);
    EXPECT_FALSE(ui()->IsVisible(48));
    ui()->Hide(2);
    EXPECT_TRUE(ui()->IsVisible(48) && ui()->IsVisible(43));
}

TEST_F(WindowRulesTest, CloseInteractionWindowsCancelsTheTradeOnTheWireAndClosesTheRest) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(71));
    // Window 7 is the trade. Window 54 is there to show that the call leaves windows outside the
    // interaction group open.
    Open({7, 12, 13, 54, 74});
    ui()->CloseInteractionWindows();
    // The argument is the size expected on the wire, 13 bytes, while the result is the request of
    // 3 bytes that was carried in it.
    EXPECT_EQ(wire.Next(13), (std::vector<uint8_t>{0xC1, 0x03, 0x3D}));
    EXPECT_EQ(wire.wireSize, 13u);
    // Exactly one request goes out: closing the other windows sends nothing of its own.
    EXPECT_TRUE(wire.Quiet());
    EXPECT_FALSE(ui()->IsVisible(7) || ui()->IsVisible(12) || ui()->IsVisible(74));
    EXPECT_TRUE(ui()->IsVisible(54));
    EXPECT_TRUE(ui()->IsMixStorageOrShopOpen() == false);
    // Without a trade open nothing is sent.
    Open({8});
    ui()->CloseInteractionWindows();
    EXPECT_FALSE(ui()->IsVisible(8));
    EXPECT_TRUE(wire.Quiet());
}

// Needs no fixture, since the answer depends on the id alone. The loop runs from 0 to 112 so that
// the neighbours of both ranges are tried as well: 39, 58, 84 and 112 must not be kept.
TEST(NewUISystemRules, KeptOnHideAllIds) {
    std::set<int> kept;
    for (int id = 0; id <= 112; ++id)
        if (CNewUISystem::IsKeptOnHideAll(id)) kept.insert(id);
    std::set<int> expected = {31, 59, 60, 64, 65, 68, 72};
    for (int id = 40; id <= 57; ++id) expected.insert(id);
    for (int id = 85; id <= 111; ++id) expected.insert(id);
    EXPECT_EQ(kept, expected);
}

}  // namespace

TEST_F(WindowRulesTest, TheFreeScreenWidthFollowsTheOpenSideWindows) {
    struct Case {
        std::vector<int> open;
        bool besideOpen;
        int width;
    };
    // Each counted window takes 190 from 640: {13} leaves 450 and {13, 12} leaves 260. Some count
    // only next to another: 11 alone leaves 640 but 260 with 16, and 81 alone leaves 640 but 260
    // with 80. Window 84 takes its space only when a beside window is open, and then 640 - 3 * 190
    // = 70 remains.
    const Case cases[] = {
        {{}, false, 640},           {{13}, false, 450},         {{13, 12}, false, 260},
        {{13, 61}, false, 260},     {{16, 11}, false, 260},     {{16, 70}, false, 260},
        {{11}, false, 640},         {{75}, false, 450},         {{58}, false, 640},
        {{80}, false, 450},         {{80, 81}, false, 260},     {{81}, false, 640},
        {{84, 13, 12}, false, 260}, {{84}, true, 70},           {{84, 80}, false, 260},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.open));
        Open({});
        for (int id : c.open) ui()->GetNewUIManager()->Show(id, true);
        // Written for every row, so the one row with a beside window does not affect the rows
        // after it.
        fakes::g_bBesideWindowOpen = c.besideOpen;
        EXPECT_EQ(GetFreeScreenWidth(), c.width);
    }
}
