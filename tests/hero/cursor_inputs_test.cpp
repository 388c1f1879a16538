// The cursor drawn in a frame from the client's own state: the classic interface, the command
// window's state, the repair modes of the inventory and the shop, and the repair tooltip.
#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>

#include "core/mouse_state.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "hero/cursor.h"
#include "hero/hero_control.h"
#include "hero/chat/chat_input.h"
#include "support/overlay_fixture.h"
#include "ui/classic/member_command_quest_list_boxes.h"
#include "ui/classic/old_dialog_kind.h"
#include "ui/framework/new_ui_manager.h"
#include "ui/login/ui_manager.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/social/command_window.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/shops/npc_shop.h"

namespace {

// The window of that id as the manager holds it, made here when the system has none.
template <class Window>
Window* Registered(int id, std::unique_ptr<Window>& own) {
    VORN3B::CNewUIManager* manager = CNewUISystem::GetInstance()->GetNewUIManager();
    if (auto* found = dynamic_cast<Window*>(manager->FindUIObj(id))) return found;
    own.reset(new Window);
    return own->Create(manager) ? own.get() : nullptr;
}

class CursorInputsTest : public OverlayDrawing {
protected:
    void SetUp() override {
        // The windows load their pictures before the recorder stands in for the GL.
        ASSERT_EQ(::chdir(VASK_BINARY_DIR "/run"), 0);
        ASSERT_TRUE(CNewUISystem::GetInstance()->Create());
        OverlayDrawing::SetUp();
        // The cursor sprites, each bound as its own GL name.
        for (uint32_t id : {30012u, 30013u, 30017u, 31238u}) {
            LoadPicture(id);
            if (HasFatalFailure()) return;
        }
        command = Registered<CNewUICommandWindow>(10, ownCommand);
        shop = Registered<CNewUINPCShop>(12, ownShop);
        inventory = Registered<CNewUIMyInventory>(13, ownInventory);
        ASSERT_TRUE(command && shop && inventory);
        ClearHeroSelections();
        g_iMouseX = 100;
        g_iMouseY = 50;
        g_bMouseLeftHeld = g_bDontMoveCursor = false;
        g_iOldDialogKind = 0;
        g_iRepairMode = g_RepairCursorState = 0;
    }
    void TearDown() override {
        for (int id : {10, 12, 13}) CNewUISystem::GetInstance()->GetNewUIManager()->Show(id, false);
        command->m_iCursorState = 0;
        shop->SetRepairState(0);
        g_bMouseLeftHeld = false;
        g_iOldDialogKind = 0;
        g_iRepairMode = g_RepairCursorState = 0;
        ClearHeroSelections();
        ownCommand.reset();
        ownShop.reset();
        ownInventory.reset();
        CNewUISystem::GetInstance()->Release();
        EXPECT_EQ(::chdir(VASK_BINARY_DIR), 0);
        OverlayDrawing::TearDown();
    }
    static void Show(int id, bool shown) { CNewUISystem::GetInstance()->GetNewUIManager()->Show(id, shown); }
    // The texture of the sprite drawn, 0 for none; whether it was turned.
    static int Drawn(bool* rotated = nullptr) {
        glrec::Clear();
        ResetRenderStateCache();
        RenderCursor();
        const std::vector<glrec::Call> bound = glrec::Named("BindTexture");
        // A turned square has no two corners above one another.
        const std::vector<glrec::Call> corners = glrec::Named("Vertex2f");
        if (rotated) *rotated = corners.size() >= 2 && corners[0].args[0] != corners[1].args[0];
        return bound.empty() ? 0 : static_cast<int>(bound.back().args[1]);
    }

    CNewUICommandWindow* command = nullptr;
    CNewUINPCShop* shop = nullptr;
    CNewUIMyInventory* inventory = nullptr;
    std::unique_ptr<CNewUICommandWindow> ownCommand;
    std::unique_ptr<CNewUINPCShop> ownShop;
    std::unique_ptr<CNewUIMyInventory> ownInventory;
};

TEST_F(CursorInputsTest, TheWindowsAndTheClassicInterfaceChooseTheSprite) {
    const struct {
        const char* name;
        int classic, commandState, repairMode, shopState, tooltip;
        bool commandShown, inventoryShown, shopShown, leftHeld;
        int texture;
    } cases[] = {
        {"nothing", 0, 0, 0, 0, 0, false, false, false, true, 30013},
        {"the classic interface holds the input", 125, 0, 0, 0, 0, false, false, false, true, 30012},
        {"a command waits for its target", 0, 9, 0, 0, 0, true, false, false, false, 31238},
        {"the command window after a press", 0, 1, 0, 0, 0, true, false, false, false, 30013},
        {"an unknown command state draws nothing", 0, 4, 0, 0, 0, true, false, false, false, 0},
        {"a command state of a hidden window", 0, 9, 0, 0, 0, false, false, false, false, 30012},
        {"the inventory's repair", 0, 0, 1, 0, 0, false, true, false, false, 30017},
        {"repair mode with the inventory closed", 0, 0, 1, 0, 0, false, false, false, false, 30012},
        {"repair mode 2 is no repair", 0, 0, 2, 0, 0, false, true, false, false, 30012},
        {"the shop's repair", 0, 0, 0, 2, 0, false, false, true, false, 30017},
        {"another shop state", 0, 0, 0, 1, 0, false, false, true, false, 30012},
        {"a damaged item's repair tooltip", 0, 0, 0, 0, 2, false, false, false, false, 30017},
        {"a whole item's repair tooltip", 0, 0, 0, 0, 1, false, false, false, false, 30012},
    };
    for (const auto& c : cases) {
        g_iOldDialogKind = c.classic;
        command->m_iCursorState = c.commandState;
        g_iRepairMode = c.repairMode;
        shop->SetRepairState(c.shopState);
        g_RepairCursorState = c.tooltip;
        Show(10, c.commandShown);
        Show(13, c.inventoryShown);
        Show(12, c.shopShown);
        g_bMouseLeftHeld = c.leftHeld;
        EXPECT_EQ(Drawn(), c.texture) << c.name;
    }
}

TEST_F(CursorInputsTest, TheHammerTiltsWhileTheButtonIsDownAndTheClassicInterfaceWins) {
    Show(13, true);
    g_iRepairMode = 1;
    bool rotated = false;
    EXPECT_EQ(Drawn(&rotated), 30017);
    EXPECT_FALSE(rotated);
    g_bMouseLeftHeld = true;
    EXPECT_EQ(Drawn(&rotated), 30017);
    EXPECT_TRUE(rotated);
    // The classic interface wins over repair.
    g_iOldDialogKind = 125;
    EXPECT_EQ(Drawn(), 30012);
}

// The guild box's code prompt holds the input, and the cursor shows it: a press on a leave icon, as the
// box's mouse pass takes it, turns the push sprite of a held button into the arrow.
TEST_F(CursorInputsTest, AGuildBoxsCodePromptTurnsTheCursorToTheArrow) {
    CHARACTER* const savedHero = g_pHero;
    g_pHero = &g_Characters[0];
    const std::string heroName(g_pHero->Name, sizeof g_pHero->Name);
    const ChatInputLines savedLines = g_ChatInputLines;
    const bool savedOldInput = g_bOldWinTextInput;
    std::strncpy(g_pHero->Name, "Hero", sizeof g_pHero->Name);
    CUIGuildListBox box;
    box.AddText("Hero", 0, 0);
    g_iMouseX = box.GetX() + box.GetWidth() - 30;
    g_iMouseY = box.GetLineY(0) + 5;
    g_bMouseLeftHeld = true;
    EXPECT_EQ(Drawn(), 30013);
    g_bMouseLeftPressed = true;
    box.MouseDownHook();
    EXPECT_FALSE(g_bMouseLeftPressed);
    EXPECT_EQ(Drawn(), 30012);
    g_iOldDialogKind = 0;
    EXPECT_EQ(Drawn(), 30013);
    g_ChatInputLines = savedLines;
    g_bOldWinTextInput = savedOldInput;
    std::memcpy(g_pHero->Name, heroName.data(), sizeof g_pHero->Name);
    g_pHero = savedHero;
}

}  // namespace
