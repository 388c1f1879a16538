// The window system owner: the creation order with ids, depths and key orders, and the opening and
// closing rules by id over recording windows.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework_fixture.h"
#include "net/request_wire.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/new_ui_manager.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/main_frame_window.h"
#include "ui/windows/my_inventory.h"
#include "ui/windows/new_ui_windows.h"

namespace {

using framework_test::FrameworkTest;
using VORN3B::CNewUIEmptyWindow;
using VORN3B::CNewUIObj;

struct Entry {
    int id;
    float depth;
    float keyOrder;
};

// Start-up's windows, then the game scene's in their creation order.
const Entry kCreationOrder[] = {
    {41, 6.1f, 8.0f},   {42, 6.05f, 8.0f},  {35, 10.5f, 10.0f}, {47, 1.91f, 3.0f},  {49, 10.7f, 10.0f},
    {33, 6.2f, 9.0f},   {85, 1.0f, 1.0f},   {54, 10.6f, 2.9f},  {55, 5.2f, 3.0f},   {1, 6.0f, 3.0f},
    {13, 4.2f, 3.0f},   {12, 4.55f, 3.0f},  {11, 2.3f, 3.0f},   {9, 3.4f, 3.0f},    {23, 5.0f, 3.0f},
    {22, 5.0f, 3.0f},   {24, 5.0f, 3.0f},   {25, 5.0f, 3.0f},   {8, 2.2f, 3.0f},    {6, 4.5f, 3.0f},
    {21, 4.3f, 3.0f},   {14, 3.2f, 3.0f},   {15, 3.2f, 3.0f},   {16, 5.1f, 3.0f},   {4, 3.3f, 3.0f},
    {3, 2.4f, 3.0f},    {43, 5.4f, 3.0f},   {5, 3.1f, 3.0f},    {20, 4.1f, 3.0f},   {19, 4.0f, 3.0f},
    {44, 1.2f, 3.0f},   {7, 2.1f, 3.0f},    {29, 10.1f, 3.0f},  {40, 1.92f, 9.1f},  {45, 1.3f, 3.0f},
    {46, 1.8f, 3.0f},   {10, 4.6f, 3.0f},   {26, 5.0f, 3.0f},   {34, 10.4f, 10.0f}, {48, 4.3f, 3.0f},
    {36, 8.3f, 10.0f},  {37, 6.5f, 10.0f},  {38, 6.6f, 10.0f},  {39, 2.0f, 10.0f},  {2, 8.3f, 3.0f},
    {50, 1.1f, 3.0f},   {52, 1.0f, 3.0f},   {53, 1.6f, 3.0f},   {56, 3.5f, 3.0f},   {57, 0.95f, 3.0f},
    {30, 10.3f, 3.0f},  {31, 1.5f, 3.0f},   {32, 10.2f, 3.0f},  {51, 1.4f, 3.0f},   {58, 8.1f, 3.0f},
    {73, 8.1f, 3.0f},   {59, 3.4f, 3.0f},   {60, 3.4f, 3.0f},   {61, 4.2f, 3.0f},   {62, 4.2f, 3.0f},
    {63, 5.0f, 3.0f},   {64, 5.0f, 3.0f},   {65, 5.0f, 3.0f},   {66, 10.08f, 3.0f}, {67, 5.0f, 3.0f},
    {68, 1.2f, 3.0f},   {74, 3.1f, 3.0f},   {69, 3.1f, 3.0f},   {70, 3.1f, 3.0f},   {71, 1.2f, 3.0f},
    {72, 1.2f, 3.0f},   {75, 4.2f, 3.0f},   {76, 5.0f, 3.0f},   {80, 3.4f, 3.4f},   {81, 2.3f, 3.0f},
    {82, 1.3f, 3.0f},   {83, 1.3f, 3.0f},   {84, 4.2f, 3.0f},
};

int IdOf(CNewUIObj* w) {
    if (auto* frame = dynamic_cast<CNewUIEmptyWindow*>(w)) return frame->GetInterfaceId();
    return w == VORN3B::CNewUIMessageBoxMng::GetInstance() ? 49 : -1;
}

TEST_F(FrameworkTest, CreatesEveryGameSceneWindowInItsOrderWithItsDepthAndKeyOrder) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    EXPECT_EQ(ui->GetNewUIWindow(13), nullptr);
    ASSERT_TRUE(ui->CreateMainSceneWindows());
    const std::vector<CNewUIObj*> order = ui->GetNewUIManager()->GetWindows();
    ASSERT_EQ(order.size(), std::size(kCreationOrder));
    for (size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE("place " + std::to_string(i));
        EXPECT_EQ(IdOf(order[i]), kCreationOrder[i].id);
        EXPECT_FLOAT_EQ(order[i]->GetLayerDepth(), kCreationOrder[i].depth);
        EXPECT_FLOAT_EQ(order[i]->GetKeyEventOrder(), kCreationOrder[i].keyOrder);
        EXPECT_EQ(ui->GetNewUIManager()->FindUIObj(kCreationOrder[i].id), order[i]);
    }
    // After a tick the update pass has left the windows by depth: the buff row lowest, then the name
    // window and the key shortcuts; the bottom frame and the message-box manager on top.
    ui->Update();
    const std::vector<CNewUIObj*>& byDepth = ui->GetNewUIManager()->GetWindows();
    EXPECT_EQ(IdOf(byDepth[0]), 57);
    EXPECT_EQ((std::set<int>{IdOf(byDepth[1]), IdOf(byDepth[2])}), (std::set<int>{52, 85}));
    EXPECT_EQ(IdOf(byDepth[byDepth.size() - 2]), 54);
    EXPECT_EQ(IdOf(byDepth.back()), 49);
    // Released: every window has left the manager; the start-up windows stay.
    ui->ReleaseMainSceneWindows();
    EXPECT_EQ(ui->GetNewUIManager()->GetWindows().size(), 5u);
    EXPECT_EQ(ui->GetNewUIWindow(13), nullptr);
}

TEST_F(FrameworkTest, TheClientsWindowsLightTheMenuButtonsMoveTheInventoryAndCancelTheTrade) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(72));
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ASSERT_TRUE(ui->CreateMainSceneWindows());
    CNewUIMainFrameWindow* frame = GetNewUIMainFrameWindow();
    ui->Show(13);
    EXPECT_EQ(frame->GetMenuButtonState(2), 1);
    ui->Show(16);
    EXPECT_EQ(frame->GetMenuButtonState(1), 1);
    EXPECT_EQ(ui->GetNewUIMyInventory()->GetX(), 260);
    ui->Hide(16);
    EXPECT_EQ(frame->GetMenuButtonState(1), 0);
    EXPECT_EQ(ui->GetNewUIMyInventory()->GetX(), 450);
    // A trade open beside the inventory: closing the inventory cancels it with the server.
    ui->Show(7);
    EXPECT_TRUE(ui->IsVisible(13));
    ui->Hide(13);
    EXPECT_EQ(wire.Next(13), (std::vector<uint8_t>{0xC1, 0x03, 0x3D}));
    EXPECT_FALSE(ui->IsVisible(7) || ui->IsVisible(13));
    EXPECT_EQ(frame->GetMenuButtonState(2), 0);
    EXPECT_TRUE(wire.Quiet());
}

// A window that writes its opening and closing steps to the log and may refuse to close.
std::vector<std::string> g_Log;
std::set<int> g_Refusing;
class RecordingWindow : public CNewUIEmptyWindow {
public:
    explicit RecordingWindow(int id) : m_iId(id) {}
    int GetInterfaceId() const override { return m_iId; }
    float GetLayerDepth() override { return 1.0f; }
    void OpeningProcess() override { g_Log.push_back("open " + std::to_string(m_iId)); }
    bool ClosingProcess() override {
        g_Log.push_back("close " + std::to_string(m_iId));
        return !g_Refusing.count(m_iId);
    }
    void SetPos(int x, int y) override {
        CNewUIEmptyWindow::SetPos(x, y);
        g_Log.push_back("pos " + std::to_string(m_iId) + " " + std::to_string(x));
    }

private:
    int m_iId;
};

bool g_bBeside = false;

class WindowRulesTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        if (HasFatalFailure()) return;
        for (int id = 1; id <= 85; ++id) {
            // Ids that no window uses stay empty.
            if (ui()->GetNewUIManager()->FindUIObj(id) || id == 17 || id == 18 || id == 27 || id == 28 ||
                (id >= 77 && id <= 79))
                continue;
            m_Windows.emplace_back(new RecordingWindow(id));
            ASSERT_TRUE(m_Windows.back()->Create(ui()->GetNewUIManager()));
        }
        NewUIWindowHooks hooks;
        hooks.setMenuButtonState = [](int b, int s) { g_Log.push_back("menu " + std::to_string(b) + " " + std::to_string(s)); };
        hooks.sendTradeCancel = [] { g_Log.push_back("trade cancel"); };
        hooks.isBesideWindowOpen = [] { return g_bBeside; };
        hooks.openFriendList = [] { g_Log.push_back("friend list"); };
        hooks.arrangeBesideInventory = [](int id) {
            g_Log.push_back("beside " + std::to_string(id));
            return false;
        };
        RegisterNewUIWindowHooks(hooks);
        g_Log.clear();
        g_Refusing.clear();
        g_bBeside = false;
    }
    void TearDown() override {
        m_Windows.clear();
        RegisterNewUIWindowHooks(NewUIWindowHooks{});
        RegisterNewUIWindows();  // the client's own hooks again
        FrameworkTest::TearDown();
    }
    static CNewUISystem* ui() { return CNewUISystem::GetInstance(); }
    static void Open(std::initializer_list<int> ids) {
        ui()->GetNewUIManager()->ShowAll(false);
        for (int id : ids) ui()->GetNewUIManager()->Show(id, true);
    }
    static std::set<int> Visible() {
        std::set<int> open;
        for (int id = 1; id <= 85; ++id)
            if (ui()->IsVisible(id)) open.insert(id);
        return open;
    }
    std::vector<std::unique_ptr<RecordingWindow>> m_Windows;
};

struct RuleCase {
    const char* name;
    std::vector<int> before;
    std::vector<int> refusing;
    void (*operation)();
    std::set<int> after;
    std::vector<std::string> log;
};

TEST_F(WindowRulesTest, ShowHideAndTheHideListsFollowTheirRules) {
    const RuleCase cases[] = {
        {"character info beside the inventory moves it left", {13}, {}, [] { ui()->Show(16); },
         {13, 16}, {"close 80", "menu 1 1", "pos 13 260", "open 16"}},
        {"closing character info moves the inventory back", {13, 16}, {}, [] { ui()->Hide(16); },
         {13, 43, 48}, {"menu 1 0", "pos 13 450"}},
        {"quest info closes character info, inventory and pet info", {16, 13, 11}, {}, [] { ui()->Show(4); },
         {4, 43, 48},
         {"close 80", "menu 1 0", "pos 13 450", "close 11", "menu 2 0", "pos 13 450", "close 13", "open 4"}},
        {"an NPC shop closes the inventory fully, the NPC windows by flag, then opens with the inventory",
         {13, 9, 5, 22}, {}, [] { ui()->Show(12); }, {12, 13, 43, 48},
         {"menu 2 0", "close 9", "pos 13 450", "close 13", "menu 1 0", "close 80", "open 12", "menu 2 1"}},
        {"closing the inventory cancels an open trade", {13, 7}, {}, [] { ui()->Hide(13); }, {43, 48},
         {"menu 2 0", "trade cancel", "pos 13 450", "close 13"}},
        {"a storage that refuses keeps itself and the inventory open", {13, 8}, {8}, [] { ui()->Hide(13); },
         {8, 13}, {"menu 2 0", "close 8"}},
        {"a refusing mixing window stays open on its own Hide", {9, 13}, {9}, [] { ui()->Hide(9); }, {9, 13},
         {"close 9"}},
        {"HideAll keeps the HUD, the logs, the boxes and the timers", {54, 41, 42, 49, 57, 72, 13, 5, 85, 31}, {},
         [] { ui()->HideAll(); }, {31, 41, 42, 43, 48, 49, 54, 57, 72, 85},
         {"close 5", "menu 2 0", "pos 13 450", "close 13"}},
        {"nothing opens while the in-game shop is open", {66}, {}, [] { ui()->Show(13); }, {66}, {}},
        {"the in-game shop closes everything else first", {13, 5, 54}, {}, [] { ui()->Show(66); },
         {43, 48, 54, 66}, {"close 5", "menu 2 0", "pos 13 450", "close 13", "open 66"}},
        {"the NPC hide list runs the auto-play window's close step only", {80, 81, 3}, {},
         [] { ui()->HideNpcWindows(); }, {43, 48},
         {"menu 2 0", "pos 13 450", "close 13", "menu 1 0", "close 80"}},
        {"the info hide list clears flags, running only the auto-play window's close step",
         {3, 10, 6, 13, 75}, {}, [] { ui()->HideInfoWindows(); }, {13}, {"close 80"}},
        {"the NPC and friend list closes the friend window first", {1, 30, 29}, {},
         [] { ui()->HideNpcWindowsAndFriend(); }, {43, 48},
         {"menu 3 0", "menu 2 0", "pos 13 450", "close 13", "menu 1 0"}},
        {"toggle opens a closed inventory with its rules", {}, {}, [] { ui()->Toggle(13); }, {13},
         {"close 80", "menu 2 1", "open 13"}},
        {"toggle closes an open inventory with its rules", {13}, {}, [] { ui()->Toggle(13); }, {43, 48},
         {"menu 2 0", "pos 13 450", "close 13"}},
        {"the help window closes the move list and the explanations", {2, 37}, {}, [] { ui()->Show(36); },
         {36, 43, 48}, {"close 10", "close 37", "close 38", "open 36"}},
        {"the friend window lights its menu button and opens its list", {}, {}, [] { ui()->Show(1); }, {1},
         {"menu 3 1", "friend list"}},
        {"the expansion panel opens the inventory when it has no window beside it", {}, {}, [] { ui()->Show(84); },
         {13, 43, 48, 84},
         {"beside 0", "menu 2 0", "pos 13 450", "close 13", "menu 1 0", "close 80", "menu 2 1", "pos 13 450",
          "open 84"}},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open({});
        for (int id : c.before) ui()->GetNewUIManager()->Show(id, true);
        g_Refusing = std::set<int>(c.refusing.begin(), c.refusing.end());
        g_Log.clear();
        c.operation();
        EXPECT_EQ(Visible(), c.after);
        EXPECT_EQ(g_Log, c.log);
    }
}

TEST_F(WindowRulesTest, ABesideWindowHidesHeroPositionAndPartyListAfterShowAndHideShowsThemAgain) {
    Open({48, 43});
    g_bBeside = true;
    ui()->Show(3);
    EXPECT_FALSE(ui()->IsVisible(48) || ui()->IsVisible(43));
    g_bBeside = false;
    ui()->Hide(3);
    EXPECT_TRUE(ui()->IsVisible(48) && ui()->IsVisible(43));
    // An id without a window changes no flag but still re-places the HUD.
    Open({});
    ui()->Show(18);
    EXPECT_FALSE(ui()->IsVisible(18));
    EXPECT_EQ(Visible(), std::set<int>{});
    ui()->Hide(18);
    EXPECT_EQ(Visible(), (std::set<int>{43, 48}));
}

TEST_F(WindowRulesTest, CloseInteractionWindowsCancelsTheTradeOnTheWireAndClosesTheRest) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(71));
    Open({7, 12, 13, 54, 74});
    ui()->CloseInteractionWindows();
    EXPECT_EQ(wire.Next(13), (std::vector<uint8_t>{0xC1, 0x03, 0x3D}));
    EXPECT_EQ(wire.wireSize, 13u);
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
