// The item combining window (interface 9): an 8 x 4 grid the placed items go into, the recipe they
// make with its rate and zen, the ingredient lines, and the mix button.
#pragma once
#include <cstdint>

#include "ui/classic/unmix_list_boxes.h"
#include "ui/framework/new_ui_3d_render.h"
#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/window_image_set.h"

struct ITEM;
class CNewUIInventoryCtrl;

// The mixing tax in percent, as the tax answer gives it.
extern int g_MixTaxRate;

// C1 0x87: the hero leaves the combining NPC.
void SendRequestMixExit();

class CNewUIMixInventory : public VORN3B::CNewUIEmptyWindow {
public:
    static constexpr int COLUMNS = 8;
    static constexpr int ROWS = 4;
    enum { MIX_READY = 0, MIX_REQUESTED = 1, MIX_FINISHED = 2 };
    // Frames the sparkles over the grid items are drawn after the mix is asked for.
    static constexpr int SPARKLE_FRAMES = 50;
    // A rate request for a server-rated recipe goes out at most this often.
    static constexpr uint32_t RATE_REQUEST_INTERVAL_MS = 500;

    CNewUIMixInventory() = default;
    ~CNewUIMixInventory() override;
    int GetInterfaceId() const override { return 9; }
    float GetLayerDepth() override { return 3.4f; }

    bool Create(VORN3B::CNewUIManager* manager, int x = 0, int y = 0);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    void SetPos(int x, int y) override;
    void OpeningProcess() override;
    bool ClosingProcess() override;
    bool Render() override;
    bool Update() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;

    void SetMixState(int state);
    int GetMixState() const { return m_iMixState; }
    bool InsertItem(int slot, const uint8_t* bytes);
    void RemoveAllItems();
    // The move answers: an item arrived in the grid, one went to the bag, or the move was refused.
    void OnItemMovedIn(int slot, const uint8_t* bytes);
    void OnItemMovedOut();
    void OnItemMoveFailed();
    // The bag's right click: the item under the mouse into the first free grid place.
    void MoveItemFromInventory();
    // A right click on the grid: the item under the mouse into the first free bag place.
    void MoveItemToInventory();
    bool IsMovePending() const;
    CNewUIInventoryCtrl* GetInventoryCtrl() const { return m_pNewInventoryCtrl; }
    // The first item's sockets, listed for the seed mixes (types 12 and 13).
    CUISocketListBox& GetSocketList() { return m_SocketList; }
    int GetPointedSlot() const;
    int GetSparkleCount() const { return m_iSparkleCount; }
    // The mix button: the checks, then the confirmation box.
    void Mix();
    // The rate shown; for a server-rated recipe it asks the server again when the last ask is old.
    int GetMixRate();
    static bool IsServerRated(int mixId);
    static int64_t GetReqZenWithTax(int64_t zen, int rate);

    // The last rate answer.
    int m_iServerRate = 0;
    int m_iServerZen = 0;
    int m_iServerTax = 0;

private:
    void RebuildRecipeTest();
    void ProcessGridDrop();
    void SendMove(int srcWindow, int srcSlot, const ITEM* item, int dstWindow, int dstSlot);
    void RenderTexts();
    void RenderSourceLines(int x0, int y0);
    void RenderMixTypeInfo(int x0);
    void UpdateSocketList();
    // The socket checks of mix types 12 and 13; false after the refusal's chat line.
    bool CheckChosenSocket(int mixType);
    // The sparkles over every cell of every grid item, drawn over the item models.
    static void RenderMixEffect(uintptr_t window, uint32_t, uint32_t);

    CNewUIInventoryCtrl* m_pNewInventoryCtrl = nullptr;
    VORN3B::CNewUIButton m_MixButton;
    CUISocketListBox m_SocketList;
    int m_iMixState = MIX_READY;
    // The grid's landing colours as it was made: a refused drop shows the warning one on free cells.
    float m_fSquareColorNormal[3] = {};
    float m_fSquareColorWarning[3] = {};
    int m_iSparkleCount = 0;
    uint32_t m_dwLastRateRequest = 0;
    bool m_bRateAsked = false;
    VORN3B::CWindowImageSet m_Images;
};

// The combining window of the window system, or null before the game-scene windows are made.
CNewUIMixInventory* GetNewUIMixInventory();
