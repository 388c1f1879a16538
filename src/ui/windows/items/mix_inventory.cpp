// The item combining window: its grid and the moves in and out, the recipe test every tick, the rate
// requests, the mix button's checks and the texts it draws.
#include "ui/windows/items/mix_inventory.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "assets/sound_effects.h"
#include "core/debug_console.h"
#include "core/mouse_state.h"
#include "core/random.h"
#include "core/draw_2d.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "core/screen_size.h"
#include "data/hero_attributes.h"
#include "data/items/item_record.h"
#include "data/items/mix_recipes.h"
#include "data/items/socket_items.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "items/number_format.h"
#include "net/packet_builder.h"
#include "platform/clock.h"
#include "platform/gl_api.h"
#include "platform/window.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/classic/ui_text_helpers.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/upcalls.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/items/mix_msgbox_layouts.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/window_escape.h"

// Runs the combining window between its own grid, which holds the items, and the shared recipe
// manager, which judges them. While the window is visible each update copies the grid into the
// manager, and the button and the texts read the resulting recipe back. Moves are only requested
// here; the grid follows when the OnItemMoved handlers are called with the outcome. m_iMixState
// steers the rest: items from outside go in only when ready, a requested mix locks grid, bag and
// button, and a finished one takes the button away. The manager's mix type has to be set before
// opening, since most branches depend on it.
int g_MixTaxRate = 0;

namespace {
// The flare and the two shiny textures are missing from kMixImages: the window draws with them but
// neither loads nor unloads them.
enum : int {
    TEX_BACK = 31322,
    TEX_TOP = 31351,
    TEX_LEFT = 31352,
    TEX_RIGHT = 31353,
    TEX_BOTTOM = 31354,
    TEX_MIX_BUTTON = 31430,
    TEX_FLARE01 = 32002,
    TEX_SHINY01 = 32113,
    TEX_SHINY02 = 32114,
};
const WindowImage kMixImages[] = {
    {TEX_BACK, "Interface\\newui_msgbox_back.jpg"},       {TEX_TOP, "Interface\\newui_item_back04.tga"},
    {TEX_LEFT, "Interface\\newui_item_back02-L.tga"},     {TEX_RIGHT, "Interface\\newui_item_back02-R.tga"},
    {TEX_BOTTOM, "Interface\\newui_item_back03.tga"},     {TEX_MIX_BUTTON, "Interface\\newui_bt_mix.tga"},
};
constexpr int kMixWindow = 9;
constexpr int kWidth = 190, kHeight = 429;
constexpr int kBagWireWindow = 0;
constexpr int kMixTypeTrainer = 4;
constexpr int kMixTypeSeedSphere = 12, kMixTypeSocketSeed = 13;

CNewUIMyInventory* Inventory() { return CNewUISystem::GetInstance()->GetNewUIMyInventory(); }
VORN3A::CMixRecipeMgr& Mgr() { return g_MixRecipeMgr; }

int TitleText(int mixType) {
    // Indexed by mix type, so it needs an entry for every type below MIX_TYPE_COUNT.
    static const int kTitles[] = {735, 736, 2193, 1640, 1205, 2061, 2062, 2063, 2265, 2563, 2660, 2661, 2662, 2663};
    return mixType >= 0 && mixType < VORN3A::MIX_TYPE_COUNT ? kTitles[mixType] : 583;
}

// The mix type's own name in the rate line, 0 where the type has no rate line.
int RateLineName(int mixType) {
    switch (mixType) {
        case 0: case 1: case 2: case 10: case 11: return 591;
        case 4: return 1212;
        case 5: return 2061;
        case 7: return 2063;
        default: return 0;
    }
}

// Independent of the rate line: types 3, 6, 12 and 13 show a cost without a rate, 5 and 7 a rate
// without a cost, 8 and 9 neither.
bool HasZenLine(int mixType) { return (mixType >= 0 && mixType <= 4) || mixType == 6 || (mixType >= 10 && mixType <= 13); }

int ButtonTooltip(int mixType) {
    switch (mixType) {
        case 4: return 1212;
        case 5: return 2061;
        case 6: return 2062;
        case 7: return 2063;
        // These four names are consecutive texts: type 12 gives 2662.
        case 10: case 11: case 12: case 13: return 2660 + (mixType - 10);
        default: return 591;
    }
}

// Without hero attributes the money counts as 0, so a mix that costs anything is refused.
int64_t HeroMoney() { return g_HeroAttributes ? g_HeroAttributes->money : 0; }
int HeroLevel() { return g_HeroAttributes ? g_HeroAttributes->level : 0; }

}  // namespace

void SendRequestMixExit() {
    SendByteRequest(0x87, {});
    CvaskConsoleDebug::GetInstance()->Write(1, "0x87 [SendRequestMixExit]");
}

// Null without a UI system or when the window under this number is of another class; callers have
// to allow for it.
CNewUIMixInventory* GetNewUIMixInventory() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    return ui ? dynamic_cast<CNewUIMixInventory*>(ui->GetNewUIWindow(kMixWindow)) : nullptr;
}

CNewUIMixInventory::~CNewUIMixInventory() { Release(); }

bool CNewUIMixInventory::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!manager || !CNewUIItemMng::GetInstance()) return false;
    if (!CNewUIEmptyWindow::Create(manager, x, y)) return false;
    m_pNewInventoryCtrl = MakeInventoryCtrl(this, x + 15, y + 110, COLUMNS, ROWS);
    if (!m_pNewInventoryCtrl) return false;
    m_Images.Load(kMixImages);
    m_MixButton.SetImageStates(true, TEX_MIX_BUTTON, false, false, false);
    m_MixButton.SetToolTipText(Text(591), true);
    // Also places the button and the socket list, so it has to follow the creation of the grid.
    SetPos(x, y);
    // Both original colours are kept because ProcessGridDrop overwrites the grid's normal colour
    // while an item is held.
    m_pNewInventoryCtrl->GetSquareColorNormal(m_fSquareColorNormal);
    m_pNewInventoryCtrl->GetSquareColorWarning(m_fSquareColorWarning);
    m_iMixState = MIX_READY;
    Show(false);
    return true;
}

// The effect goes first: it was handed to the 3D manager with this window's raw address and reads
// the grid, which is released further down.
void CNewUIMixInventory::Release() {
    if (VORN3B::CNewUI3DRenderMng* mng = CNewUISystem::GetInstance()->GetNewUI3DRenderMng())
        mng->DeleteUI2DEffect(RenderMixEffect);
    m_Images.Unload();
    ReleaseInventoryCtrl(m_pNewInventoryCtrl);
    CNewUIEmptyWindow::Release();
}

void CNewUIMixInventory::SetPos(int x, int y) {
    CNewUIEmptyWindow::SetPos(x, y);
    // Guarded because the position may be set while there is no grid. Create comes through here
    // too, so its offsets and these have to agree.
    if (m_pNewInventoryCtrl) m_pNewInventoryCtrl->SetPos(x + 15, y + 110);
    m_MixButton.SetButtonRect(x + 73, y + 380, 44, 35, 44, 35, 0);
    m_SocketList.SetPosition(x + 15, 375);
}

void CNewUIMixInventory::OpeningProcess() {
    // Clears what an earlier session may have left in the shared manager, before anything is drawn
    // from it.
    Mgr().SetPlusChaosRate(0);
    SendByteRequest(0xBD, {0x09});
    SetMixState(MIX_READY);
    if (m_pNewInventoryCtrl) m_pNewInventoryCtrl->CancelAutoMove();
    // Makes the first rate request go out at once instead of waiting for the interval to pass.
    m_bRateAsked = false;
    // Type 0 covers several mixes, so a menu box is opened on top of the window for it.
    if (Mgr().GetMixType() == 0) {
        CLayoutHolder<VORN3B::CChaosMixMenuMsgBoxLayout> box;
        OpenMsgBox(&box);
    }
}

// Returning false refuses the close. That happens while items lie in the grid or one hangs on the
// cursor, so no item is left behind in a hidden window.
bool CNewUIMixInventory::ClosingProcess() {
    if ((m_pNewInventoryCtrl && m_pNewInventoryCtrl->GetNumberOfItems() > 0) || CNewUIInventoryCtrl::GetPickedItem()) {
        AddChatLogText(Text(593));
        return false;
    }
    const int type = Mgr().GetMixType();
    if (type == kMixTypeSeedSphere || type == kMixTypeSocketSeed) m_SocketList.Clear();
    // The trainer type is left with another request than the rest, and a type outside the known
    // range sends none.
    if (type == kMixTypeTrainer) SendByteRequest(0x31, {});
    else if (type >= 0 && type < VORN3A::MIX_TYPE_COUNT) SendRequestMixExit();
    RemoveAllItems();
    // The recipe manager outlives the window, so its current recipe has to be dropped here.
    Mgr().ResetCurRecipe();
    if (m_pNewInventoryCtrl) m_pNewInventoryCtrl->CancelAutoMove();
    return true;
}

// Only the requested state locks; ready and finished both unlock, which lets the result be taken
// out after a finished mix. Grid, bag and button are always switched together, so the state should
// be changed through this method alone.
void CNewUIMixInventory::SetMixState(int state) {
    m_iMixState = state;
    CNewUIMyInventory* bag = Inventory();
    const bool lock = state == MIX_REQUESTED;
    // Loads the effect's frame counter once for each request; RenderMixEffect counts it down.
    if (lock) m_iSparkleCount = SPARKLE_FRAMES;
    if (m_pNewInventoryCtrl) {
        if (lock) m_pNewInventoryCtrl->LockInventory();
        else m_pNewInventoryCtrl->UnlockInventory();
    }
    if (bag) {
        if (lock) bag->LockInventory(5);
        else bag->UnlockInventory(5);
    }
    if (lock) m_MixButton.Lock();
    else m_MixButton.Unlock();
}

bool CNewUIMixInventory::InsertItem(int slot, const uint8_t* bytes) {
    return m_pNewInventoryCtrl && m_pNewInventoryCtrl->AddItem(slot, bytes);
}

void CNewUIMixInventory::RemoveAllItems() {
    if (m_pNewInventoryCtrl) m_pNewInventoryCtrl->RemoveAllItems();
}

int CNewUIMixInventory::GetPointedSlot() const {
    return m_pNewInventoryCtrl ? m_pNewInventoryCtrl->GetPointedSquareIndex() : -1;
}

void CNewUIMixInventory::OnItemMovedIn(int slot, const uint8_t* bytes) {
    // The cursor copy goes even when the slot is out of range or there is no grid, since the item
    // is no longer in the player's hand.
    CNewUIInventoryCtrl::DeletePickedItem();
    if (slot < 0 || slot >= COLUMNS * ROWS || !m_pNewInventoryCtrl) return;
    // The bag's copy of an automatic move is removed before the item is added here, so it does not
    // stand in both places.
    m_pNewInventoryCtrl->RemoveAutoMovedBagItem();
    InsertItem(slot, bytes);
}

void CNewUIMixInventory::OnItemMovedOut() {
    if (CNewUIObj::IsVisible() && m_pNewInventoryCtrl) m_pNewInventoryCtrl->RemoveAutoMovedItem();
}

void CNewUIMixInventory::OnItemMoveFailed() {
    // A failed move leaves the items where they are and only ends the wait, so that another
    // automatic move can start.
    if (CNewUIObj::IsVisible() && m_pNewInventoryCtrl) m_pNewInventoryCtrl->CancelAutoMove();
}

bool CNewUIMixInventory::IsMovePending() const { return m_pNewInventoryCtrl && m_pNewInventoryCtrl->IsAutoMoving(); }

void CNewUIMixInventory::SendMove(int srcWindow, int srcSlot, const ITEM* item, int dstWindow, int dstSlot) {
    SendRequestEquipmentItem(srcWindow, srcSlot, item, dstWindow, dstSlot);
}

void CNewUIMixInventory::MoveItemFromInventory() {
    if (!m_pNewInventoryCtrl) return;
    // The first function decides which item may go, the second sends the request once a place is
    // found. The state is tested inside the first, so nothing leaves the bag while a mix is
    // requested or finished.
    m_pNewInventoryCtrl->AutoMoveFromBag(
        [this](const ITEM* item) { return m_iMixState == MIX_READY && Mgr().IsMixSource(item); },
        [this](const ITEM* item, int from, int to) {
            SendMove(kBagWireWindow, from, item, Mgr().GetMixInventoryType(), to);
        });
}

void CNewUIMixInventory::MoveItemToInventory() {
    if (!m_pNewInventoryCtrl) return;
    m_pNewInventoryCtrl->AutoMoveToBag([this](const ITEM* item, int from, int to) {
        // Taking an item out after a finished mix makes the window ready again, which brings back
        // the button and the recipe texts.
        if (m_iMixState == MIX_FINISHED) SetMixState(MIX_READY);
        SendMove(Mgr().GetMixInventoryType(), from, item, kBagWireWindow, to);
    });
}

void CNewUIMixInventory::ProcessGridDrop() {
    if (!m_pNewInventoryCtrl) return;
    using Drop = CNewUIInventoryCtrl::PickedItemDrop;
    const Drop drop = m_pNewInventoryCtrl->GetPickedItemDrop();
    if (!drop.item) return;
    const bool placeable = m_iMixState == MIX_READY && Mgr().IsMixSource(drop.item);
    // An item from this grid may be moved around whatever the recipes say; one from the bag or the
    // equipment needs the ready state and has to be a mix source. Any other origin is refused.
    const bool accepted =
        drop.source == Drop::OWN || ((drop.source == Drop::BAG || drop.source == Drop::EQUIPMENT) && placeable);
    // A refused item shows even the free cells in the warning colour.
    const float* colour = accepted ? m_fSquareColorNormal : m_fSquareColorWarning;
    m_pNewInventoryCtrl->SetSquareColorNormal(colour[0], colour[1], colour[2]);
    // The colour above follows the cursor on every call, while a move is sent only on a press over
    // a fitting place.
    if (!accepted || !drop.fits || !IsKeyPressed(platform::VK_LBUTTON)) return;
    const int code = Mgr().GetMixInventoryType();
    // A move within the grid names the same window code twice; any other accepted item comes from
    // wire window 0.
    SendMove(drop.source == Drop::OWN ? code : kBagWireWindow, drop.from, drop.item, code, drop.target);
}

void CNewUIMixInventory::RebuildRecipeTest() {
    // Rebuilt from nothing each time, so an item taken out cannot linger in the test. The check
    // has to come last, when all items are known; without a grid it runs on an empty set.
    Mgr().ClearMixItemInventory();
    for (int i = 0; m_pNewInventoryCtrl && i < m_pNewInventoryCtrl->GetNumberOfItems(); ++i)
        Mgr().AddItemToMixItemInventory(m_pNewInventoryCtrl->GetItem(i));
    Mgr().CheckMixInventory();
}

void CNewUIMixInventory::UpdateSocketList() {
    VORN3A::CMixRecipeMgr& mgr = Mgr();
    const int count = mgr.GetFirstItemSocketCount();
    // The rows are built only while the list is empty, which keeps the player's selection from
    // being reset on every tick. Once the item has no sockets the list is emptied, and a later
    // item fills it anew.
    if (m_SocketList.GetRowCount() == 0) {
        for (int i = 0; i < count; ++i) {
            const int seed = mgr.GetFirstItemSocketSeed(i);
            std::string option = Text(2652);
            // Seed 255 marks an empty socket, which keeps the default text.
            if (seed != 255) g_SocketItemMgr.GetOptionText(option, seed, mgr.GetFirstItemSocketLevel(i));
            char row[128];
            std::snprintf(row, sizeof row, "%d: %s", i + 1, option.c_str());
            m_SocketList.AddText(i, row);
        }
        m_SocketList.SetSelectLine(0);
    } else if (count == 0) {
        m_SocketList.Clear();
    }
    m_SocketList.Update();
}

bool CNewUIMixInventory::Update() {
    if (m_pNewInventoryCtrl && !m_pNewInventoryCtrl->Update()) return false;
    // The grid is updated even while the window is hidden; the recipe test and the socket list are
    // not.
    if (!CNewUIObj::IsVisible()) return true;
    RebuildRecipeTest();
    const int type = Mgr().GetMixType();
    if (type == kMixTypeSeedSphere || type == kMixTypeSocketSeed) UpdateSocketList();
    return true;
}

bool CNewUIMixInventory::CheckChosenSocket(int mixType) {
    VORN3A::CMixRecipeMgr& mgr = Mgr();
    const int rows = m_SocketList.GetRowCount(), selected = m_SocketList.GetSelectLine();
    const int chosen = rows - selected;
    if (mixType == kMixTypeSeedSphere) {
        const int grade = mgr.GetGemGradeOfItem(0);
        for (int i = 0; i < rows; ++i) {
            // A seed sphere is refused when any filled socket already has the grade of the first
            // gem, whichever socket was chosen.
            const int seed = mgr.GetFirstItemSocketSeed(i);
            if (seed != 255 && seed == grade) {
                AddChatLogText(Text(2683));
                return false;
            }
        }
    }
    const bool seedMix = mixType == kMixTypeSeedSphere;
    if (selected == 0) {
        AddChatLogText(Text(seedMix ? 2676 : 2678));
        return false;
    }
    const bool empty = mgr.GetFirstItemSocketSeed(chosen) == 255;
    // The two mixes need opposite sockets: a seed sphere goes into an empty one, the other type
    // works on a filled one.
    if (mgr.GetFirstItemSocketCount() < chosen || (seedMix ? !empty : empty)) {
        AddChatLogText(Text(seedMix ? 2677 : 2679));
        return false;
    }
    // Stored as a socket index counted from 0, although the list shows the rows counted from 1.
    mgr.SetMixSubType(chosen);
    return true;
}

// Decides whose rate is shown. Every id from 58 up and the listed ones wait for the server's; the
// others, such as 29 or 35, use the recipe manager's own.
bool CNewUIMixInventory::IsServerRated(int mixId) {
    if (mixId >= 58) return true;
    static const int kRated[] = {1,  2,  3,  4,  5,  6,  7,  8,  11, 13, 14, 22, 23, 24, 25, 26, 27, 28,
                                 30, 31, 32, 33, 34, 36, 37, 38, 39, 42, 43, 49, 50, 52};
    for (int id : kRated)
        if (id == mixId) return true;
    return false;
}

// Called from the drawing code, so it never waits: it asks at most once per interval and returns
// the last stored server rate until an answer replaces it.
int CNewUIMixInventory::GetMixRate() {
    const int id = Mgr().GetCurRecipeNumber();
    if (!IsServerRated(id)) {
        m_iServerRate = 0;
        return Mgr().GetSuccessRate();
    }
    const uint32_t now = platform::GetTickCount();
    // The unsigned difference stays right when the tick counter wraps: a last request at
    // 0xFFFFFFFB and a now of 5 give 10.
    if (!m_bRateAsked || now - m_dwLastRateRequest > RATE_REQUEST_INTERVAL_MS) {
        CStreamPacketEngine e;
        e.Init(0xC1, 0x88);
        e.AddByte(0x00);
        e.AddDword(static_cast<uint32_t>(id));
        e.Send(false, false);
        m_dwLastRateRequest = now;
        m_bRateAsked = true;
    }
    return m_iServerRate;
}

int64_t CNewUIMixInventory::GetReqZenWithTax(int64_t zen, int rate) {
    // Whole numbers only, with the fraction dropped: 50 at 3 percent adds 1 and gives 51.
    // Computing in 64 bits keeps the product from overflowing for large prices.
    return rate != 0 ? zen + zen * rate / 100 : zen;
}

// Nothing is sent from here: when all checks pass, a confirmation box opens. Each failed check
// ends the attempt, nearly all with a chat line, so the order decides which reason the player
// sees.
void CNewUIMixInventory::Mix() {
    PlaySoundEffect(25);
    VORN3A::CMixRecipeMgr& mgr = Mgr();
    if (HeroMoney() < GetReqZenWithTax(mgr.GetReqZen(), g_MixTaxRate)) {
        AddChatLogText(Text(596));
        return;
    }
    const VORN3A::MIX_RECIPE* recipe = mgr.GetCurRecipe();
    if (!recipe) {
        AddChatLogText(FormatTextName(Text(580), Text(591)).c_str());
        return;
    }
    if (HeroLevel() < recipe->MinLevel) {
        char name[256] = "";
        mgr.GetCurRecipeName(name, sizeof name, 1);
        AddChatLogText(FormatTextNameNumber(Text(2347), name, recipe->MinLevel).c_str());
        return;
    }
    // A width of -1 marks a recipe whose result needs no room in the bag. For the others a missing
    // bag counts as a full one.
    if (recipe->ResultWidth != -1) {
        CNewUIMyInventory* bag = Inventory();
        if (!bag || bag->FindEmptySlot(recipe->ResultWidth, recipe->ResultHeight) == -1) {
            AddChatLogText(Text(581));
            return;
        }
    }
    const int type = mgr.GetMixType();
    // Also stores the chosen socket in the manager, so it has to pass before the confirmation box
    // opens.
    if ((type == kMixTypeSeedSphere || type == kMixTypeSocketSeed) && !CheckChosenSocket(type)) return;
    // An item held on the cursor stops the mix without a message.
    if (CNewUIInventoryCtrl::GetPickedItem()) return;
    CLayoutHolder<VORN3B::CMixCheckMsgBoxLayout> box;
    OpenMsgBox(&box);
}

// False means the event was used up here and goes no further. The grid is asked first, then a held
// item or a right click, the close corner, the button, and last the window's own area.
bool CNewUIMixInventory::UpdateMouseEvent() {
    if (m_pNewInventoryCtrl && !m_pNewInventoryCtrl->UpdateMouseEvent()) return false;
    if (CNewUIInventoryCtrl::GetPickedItem()) {
        const bool pressed = IsKeyPressed(platform::VK_LBUTTON);
        ProcessGridDrop();
        // A press over the grid with an item in hand is used up even when the drop was refused.
        if (pressed && m_pNewInventoryCtrl && m_pNewInventoryCtrl->CheckPtInRect(g_iMouseX, g_iMouseY)) return false;
    } else if (IsKeyPressed(platform::VK_RBUTTON) && m_pNewInventoryCtrl &&
               m_pNewInventoryCtrl->CheckPtInRect(g_iMouseX, g_iMouseY)) {
        MoveItemToInventory();
        return false;
    }
    if (IsKeyPressed(platform::VK_LBUTTON) && IsMouseInRect(GetX() + 169, GetY() + 7, 13, 12)) {
        CNewUISystem::GetInstance()->Hide(kMixWindow);
        return false;
    }
    // A finished mix has no button to press. While one is requested the button stays visible, and
    // its lock holds it back.
    if (m_iMixState != MIX_FINISHED && m_MixButton.UpdateMouseEvent()) {
        Mix();
        return false;
    }
    return CNewUIMyInventory::FinishWindowMouseEvent(GetX(), GetY(), kWidth, kHeight);
}

bool CNewUIMixInventory::UpdateKeyEvent() {
    return HideWindowOnEscape(kMixWindow, true);
}


void CNewUIMixInventory::RenderSourceLines(int x0, int y0) {
    VORN3A::CMixRecipeMgr& mgr = Mgr();
    CUIRenderText* text = CUIRenderText::GetInstance();
    char line[256];
    char wrapped[2][256];
    int n = 0;
    auto drawWrapped = [&](const char* s, int width) {
        // At most two pieces are drawn, which keeps the index inside the buffer, and n moves on
        // only by the rows really drawn.
        const int lines = WrapTextByWidth(s, &wrapped[0][0], width, 2, 256, 0);
        for (int i = 0; i < lines && i < 2; ++i) text->RenderText(x0, y0 + 13 * n++, wrapped[i], 0, 0, 1);
    };
    if (mgr.GetMostSimilarRecipe()) {
        text->SetTextColorRGBA(220, 220, 220, 255);
        text->SetBgColorRGBA(40, 40, 40, 128);
        // The name of a similar recipe is a hint, shown only while the items match no recipe
        // exactly.
        if (!mgr.GetCurRecipe() && mgr.GetMostSimilarRecipeName(line, sizeof line, 1))
            drawWrapped(FormatTextName(Text(2334), line).c_str(), 150);
        if (mgr.GetMixType() == 2) text->RenderText(x0, y0 + 13 * n++, "All Excellent item are allowed", 0, 0, 1);
        for (int i = 0; i < VORN3A::MAX_MIX_SOURCES; ++i) {
            const int colour = mgr.GetSourceName(i, line, sizeof line);
            // 0 marks the end of the source list; the other values pick the line's colour.
            if (!colour) break;
            if (colour == 1) text->SetTextColorRGBA(255, 50, 20, 255);
            else if (colour == 2) text->SetTextColorRGBA(210, 230, 255, 255);
            else text->SetTextColorRGBA(255, 255, 48, 255);
            drawWrapped(line, 156);
        }
    } else {
        text->SetTextColorRGBA(255, 50, 20, 255);
        text->SetBgColorRGBA(40, 40, 40, 128);
        if (mgr.IsMixInventoryEmpty()) {
            text->RenderText(x0, y0, Text(2346), 0, 0, 1);
        } else {
            text->RenderText(x0, y0, FormatTextName(Text(2334), " ").c_str(), 0, 0, 1);
            text->RenderText(x0, y0 + 15, Text(601), 0, 0, 1);
        }
        // The row counter is set by hand because these lines were drawn without it.
        n = 1;
    }
    ++n;
    text->SetTextColorRGBA(255, 50, 20, 255);
    for (int l = 1; l <= 3; ++l) {
        // With a matching recipe its description is shown, otherwise advice on what is lacking.
        const int wrote = mgr.GetCurRecipe() ? mgr.GetCurRecipeDesc(line, sizeof line, l)
                                             : mgr.GetRecipeAdvice(line, sizeof line, l);
        if (!wrote) continue;
        ++n;
        // These rows are 15 apart, the source rows 13. After two source rows n is 2, the blank row
        // makes it 3, and the first text lands at 4 * 15 = 60 below y0. An empty text takes no
        // row.
        text->RenderText(x0, y0 + 15 * n, line, 0, 0, 1);
    }
}

void CNewUIMixInventory::RenderTexts() {
    VORN3A::CMixRecipeMgr& mgr = Mgr();
    const int x = GetX(), y = GetY(), x0 = x + 15, type = mgr.GetMixType();
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontBold);
    text->SetBgColor(0);
    text->SetTextColorRGBA(220, 220, 220, 255);
    text->RenderText(x0, y + 11, Text(TitleText(type)), 160, 0, 3);
    if (type == 0 || type == 1 || type == 2 || type == 4)
        text->RenderText(x0, y + 28, FormatTextNumber(Text(1623), g_MixTaxRate).c_str(), 160, 0, 3);
    // After a finished mix only the title and the tax line remain.
    if (m_iMixState == MIX_FINISHED) return;
    char line[256];
    // Running offset of the lines below. Both name rows are counted even when empty, so the rate
    // stays at 69; the cost line follows at 89, or takes 69 itself when the type has no rate.
    int L = 49;
    if (mgr.GetCurRecipe()) text->SetTextColorRGBA(255, 255, 48, 255);
    else text->SetTextColorRGBA(255, 48, 48, 255);
    text->SetBgColorRGBA(40, 40, 40, 128);
    if (mgr.GetCurRecipeName(line, sizeof line, 1)) text->RenderText(x0, y + L, line, 0, 0, 1);
    L += 10;
    if (mgr.GetCurRecipeName(line, sizeof line, 2)) text->RenderText(x0, y + L, line, 0, 0, 1);
    L += 10;
    text->SetBgColor(0);
    if (const int name = RateLineName(type)) {
        const int rate = GetMixRate();
        const VORN3A::MIX_RECIPE* cur = mgr.GetCurRecipe();
        std::string s;
        // The extra rate is shown beside the base rate, not added to it: 70 and 5 appear as two
        // numbers.
        if (cur && cur->Kind == 'F' && mgr.GetPlusChaosRate() > 0) {
            text->SetTextColorRGBA(255, 255, 48, 255);
            s = FormatTextNameNumber(Text(584), Text(591), rate);
            std::snprintf(line, sizeof line, "%s + %d%%", s.c_str(), mgr.GetPlusChaosRate());
        } else {
            text->SetTextColorRGBA(210, 230, 255, 255);
            std::snprintf(line, sizeof line, "%s", FormatTextNameNumber(Text(584), Text(name), rate).c_str());
        }
        text->RenderText(x0, y + L, line, 0, 0, 1);
        L += 20;
    }
    if (HasZenLine(type)) {
        char zen[64], zenTax[64];
        // Both amounts come from the stored server values, the second with the tax added; Mix
        // makes its own check with the manager's price and g_MixTaxRate.
        FormatNumber(static_cast<uint32_t>(m_iServerZen), zen, sizeof zen);
        FormatNumber(static_cast<uint32_t>(m_iServerZen + m_iServerTax), zenTax, sizeof zenTax);
        const VORN3A::MIX_RECIPE* cur = mgr.GetCurRecipe();
        const int format = cur && cur->ZenRule == 'C' ? 1636 : 1622;
        // Both amounts go in as names: the format holds two strings.
        std::string s = FormatTextName(Text(format), zen);
        s = FormatTextName(s.c_str(), zenTax);
        text->SetTextColorRGBA(220, 220, 220, 255);
        text->RenderText(x0, y + L, s.c_str(), 0, 0, 1);
    }
    RenderSourceLines(x0, y + 203);
    text->SetBgColor(0);
    RenderMixTypeInfo(x0);
}

// Draws the fixed notes of a mix type in the lower part of the window; types 0, 1, 2, 4, 10 and 11
// have none.
void CNewUIMixInventory::RenderMixTypeInfo(int x0) {
    CUIRenderText* text = CUIRenderText::GetInstance();
    const int y = GetY();
    text->SetBgColor(0);
    auto centre = [&](int dy, const char* s) { text->RenderText(x0, y + dy, s, 160, 0, 3); };
    auto left = [&](int dy, int width, const char* s) { text->RenderText(x0 - 10, y + dy, s, width, 0, 1); };
    switch (Mgr().GetMixType()) {
        case 3:
            text->SetTextColorRGBA(200, 200, 200, 255);
            for (int i = 0; i < 6; ++i) centre(270 + 13 * i, Text(1644 + i));
            break;
        case 5:
            text->SetTextColorRGBA(255, 255, 255, 255);
            centre(250, Text(2220));
            centre(263, Text(2221));
            // The inner result serves as the format of the outer call, so text 2084 has to hold
            // two places for names.
            centre(276, FormatTextName(FormatTextName(Text(2084), Text(2061)).c_str(), Text(2082)).c_str());
            centre(289, Text(2098));
            text->SetTextColorRGBA(255, 0, 0, 255);
            centre(302, Text(2222));
            break;
        case 6: {
            text->SetTextColorRGBA(255, 255, 255, 255);
            const int lines[] = {2102, 2103, 2104, 2088, 2100, 2101};
            for (int i = 0; i < 6; ++i) centre(250 + 13 * i, Text(lines[i]));
            break;
        }
        case 7:
            text->SetTextColorRGBA(255, 255, 255, 255);
            centre(250, Text(2071));
            centre(263, Text(2095));
            centre(276, Text(2096));
            break;
        case 8:
            text->SetTextColorRGBA(255, 40, 20, 255);
            centre(302, Text(2223));
            text->SetTextColorRGBA(255, 255, 255, 255);
            left(328, 200, Text(2262));
            left(341, 200, Text(2306));
            left(354, 200, Text(2261));
            break;
        case 9:
            text->SetTextColorRGBA(255, 40, 20, 255);
            centre(250, Text(2223));
            text->SetTextColorRGBA(255, 255, 255, 255);
            left(276, 160, Text(2565));
            left(289, 180, Text(2540));
            left(302, 200, Text(2306));
            break;
        case kMixTypeSeedSphere:
        case kMixTypeSocketSeed:
            text->SetTextColorRGBA(200, 200, 200, 255);
            if (Mgr().GetMixType() == kMixTypeSeedSphere) centre(297, Text(2674));
            else centre(280, Text(2675));
            // The list is filled by UpdateSocketList, which runs for these same two types.
            m_SocketList.Render();
            break;
        default: break;
    }
}

bool CNewUIMixInventory::Render() {
    const float fx = static_cast<float>(GetX()), fy = static_cast<float>(GetY());
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    // The background goes first and the frame pieces over it: 64, 320 and 45 add up to the full
    // height of 429.
    RenderImage(TEX_BACK, fx, fy, kWidth, kHeight);
    RenderImage(TEX_TOP, fx, fy, kWidth, 64);
    RenderImage(TEX_LEFT, fx, fy + 64, 21, 320);
    RenderImage(TEX_RIGHT, fx + 169, fy + 64, 21, 320);
    RenderImage(TEX_BOTTOM, fx, fy + 384, kWidth, 45);
    RenderTexts();
    if (m_pNewInventoryCtrl) m_pNewInventoryCtrl->Render(true);
    VORN3B::CNewUI3DRenderMng* mng = CNewUISystem::GetInstance()->GetNewUI3DRenderMng();
    // Queued with the 3D manager instead of drawn here, and passed this window's address as a
    // number, which holds only as long as the window lives.
    if ((m_iMixState == MIX_REQUESTED || m_iMixState == MIX_FINISHED) && mng)
        mng->RenderUI2DEffect(VORN3B::UI3D_DEPTH_SIDE_WINDOWS, RenderMixEffect, reinterpret_cast<uintptr_t>(this), 0, 0);
    if (m_iMixState != MIX_FINISHED) {
        // Set on every frame because the mix type can change while the window exists.
        m_MixButton.SetToolTipText(Text(ButtonTooltip(Mgr().GetMixType())), true);
        m_MixButton.Render();
    }
    DisableAlphaBlend();
    return true;
}

void CNewUIMixInventory::RenderMixEffect(uintptr_t window, uint32_t, uint32_t) {
    auto* mix = reinterpret_cast<CNewUIMixInventory*>(window);
    const CNewUIInventoryCtrl* grid = mix ? mix->m_pNewInventoryCtrl : nullptr;
    if (!grid || mix->m_iSparkleCount <= 0) return;
    // Counts drawn frames, not time, and carries on from the requested into the finished state; at
    // 0 the effect stays off until the next request.
    --mix->m_iSparkleCount;
    EnableAdditiveBlend();
    // Worked out from left to right: a time ending in 37 gives 37 * 20 = 740. All sparkles of a
    // frame share this angle.
    const float angle = static_cast<float>(WorldTimeInt() % 100 * 20);
    for (int i = 0; i < grid->GetNumberOfItems(); ++i) {
        const ITEM* item = grid->GetItem(i);
        if (!item) continue;
        int width = 1, height = 1;
        ItemCells(item, &width, &height);
        // One burst for each cell the item covers, so an item 2 wide and 3 high gets six, each at
        // a random point inside its 20 pixel cell.
        for (int cy = 0; cy < height; ++cy)
            for (int cx = 0; cx < width; ++cx) {
                const float x = static_cast<float>(grid->GetX() + 20 * (item->posX + cx) + Random() % 20);
                const float y = static_cast<float>(grid->GetY() + 20 * (item->posY + cy) + Random() % 20);
                // Red falls between 0.6 and 1.1 and green between 0.4 and 0.7, which keeps the
                // sparkles in warm colours.
                const float red = 0.1f * static_cast<float>(Random() % 6 + 6);
                const float green = 0.1f * static_cast<float>(Random() % 4 + 4);
                gl.Color3f(red, green, 0.2f);
                const float m = static_cast<float>(Random() % 10 + 5);
                RenderBitmapLocalRotate(TEX_SHINY01, x, y, m, m, 0.0f);
                RenderBitmapLocalRotate(TEX_SHINY01, x, y, m, m, angle);
                RenderBitmapLocalRotate(TEX_SHINY02, x, y, 3 * m, 3 * m, angle);
                RenderBitmapLocalRotate(TEX_FLARE01, x, y, 6 * m, 6 * m, 0.0f);
            }
    }
    // Colour and blending are put back, or whatever is drawn next would be tinted and added to the
    // picture.
    gl.Color3f(1, 1, 1);
    EnableAlphaBlend(true);
}

void CNewUIMixInventory::VisitPictures(AssetLoadVisitor& visitor) {
    CNewUIInventoryCtrl::VisitPictures(visitor);
    // Goes through the same list that Create loads, so an image added to kMixImages is visited as
    // well.
    VisitWindowImages(visitor, kMixImages);
}
