// The trade (interface 7): the partner's offer and the hero's in two 8 x 4 grids, both zen amounts,
// the accept states with the wait after a change, the watch on valuables the partner swaps for worse,
// and the request, alert and zen boxes.
#pragma once
#include <cstdint>

#include "data/items/item_record.h"
#include "ui/framework/amount_msgbox_layout.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_layout.h"
#include "ui/framework/new_ui_3d_render.h"
#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/text_input_msgbox.h"
#include "ui/framework/window_image_set.h"

class CNewUIInventoryCtrl;
class CUIRenderText;

// C1 0x37 [accept]: the hero's answer to another player's trade request.
void SendRequestTradeAnswer(bool accept);

// C1 0x3C [state], encrypted: the hero's accept on (1) or off (0).
void SendRequestTradeAccept(int state);
// C1 0x3D, encrypted: the hero calls the trade off.
void SendRequestTradeExit();
// C1 0x3A 0 [amount, 32-bit LE]: the zen the hero offers.
void SendRequestTradeZen(uint32_t amount);

class CNewUITrade : public VORN3B::CNewUIEmptyWindow {
public:
    static constexpr int COLUMNS = 8;
    static constexpr int ROWS = 4;
    static constexpr int REMEMBERED_ITEMS = 32;
    // Mouse passes (one a 40 ms tick) the own accept stays inert after the offer changed.
    static constexpr int ACCEPT_WAIT_PASSES = 150;
    static constexpr uint8_t MARKED_COLOR_STATE = 5;

    CNewUITrade() = default;
    ~CNewUITrade() override;
    int GetInterfaceId() const override { return 7; }
    float GetLayerDepth() override { return 2.1f; }
    bool Create(VORN3B::CNewUIManager* manager, int x = 0, int y = 0);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    void SetPos(int x, int y) override;
    bool ClosingProcess() override;
    bool Render() override;
    bool Update() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;

    // The partner's offer changed: an item left a slot (remembered when valuable) or came into one.
    void RemovePartnerItem(int slot);
    void AddPartnerItem(int slot, const uint8_t* bytes);
    // The answer to the hero's zen offer: not 0 takes the amount asked for, 0 none.
    void ProcessMyZenResult(int result);
    // From the zen box: more than the hero has (carried plus offered) shows 423, else the offer goes.
    void SetMyZen(int amount);
    void ToggleAccept();
    // Nothing while an item is on the cursor; the server's end closes the window.
    void SendRequestTradeCancel();
    bool UpdateButtons();

    // Moves into and out of the own grid: an untradeable item stays (text 494); putting one in turns
    // the own accept off, taking one back also starts the wait.
    void SendRequestItemToTrade(const ITEM* item, int wireSlot, int slot);
    void ReturnItemToInventory(const ITEM* item, int slot, int wireSlot);
    // Right-clicks: a bag item under the cursor into the first free own cell, an own item into the
    // first free bag place; one such move at a time.
    void AutoMoveFromInventory();
    void AutoMoveToInventory();
    bool IsAutoMoving() const;
    // The move answers: the item reached the own grid, it left the own grid for the bag, or refused.
    void InsertMovedItem(int slot, const uint8_t* bytes);
    void RemoveAutoMovedItem();
    void CancelAutoMove();
    // The own or partner cell under the cursor, or -1.
    int GetPointedMySlot() const;
    int GetPointedPartnerSlot() const;
    // The band a partner's level is shown as (400, 300, 200, 100, 50 or 10) and its colour.
    static int GetPartnerLevelBand(int level, uint32_t* color);

    // Another player asks to trade: refused at once while a mix, warehouse or shop window is open,
    // else his name is kept and the request box opens.
    void OnTradeRequest(const char* name);
    // The answer to a trade request: 1 opens the window for that partner, 0 and 2 are refusals.
    void ProcessTradeResult(int result, const char* name, int level, uint32_t guildKey);
    // The trade ended with that result.
    void ProcessTradeEnd(int result);
    void SetPartnerZen(uint32_t zen) { m_dwPartnerZen = zen; }
    // 0 and 1 the partner's accept; 2 the offer changed: both accepts off and the wait begins.
    void SetPartnerAccept(int state);

    const char* GetPartnerName() const { return m_szPartnerName; }
    int GetPartnerLevel() const { return m_iPartnerLevel; }
    uint32_t GetPartnerGuildKey() const { return m_dwPartnerGuildKey; }
    uint32_t GetPartnerZen() const { return m_dwPartnerZen; }
    int GetPartnerAccept() const { return m_iPartnerAccept; }
    int GetMyAccept() const { return m_iMyAccept; }
    uint32_t GetMyZen() const { return m_dwMyZen; }
    int GetAcceptWait() const { return m_iAcceptWait; }
    bool IsAlert() const { return m_bAlert; }
    CNewUIInventoryCtrl* GetPartnerInventoryCtrl() const { return m_pPartnerCtrl; }
    CNewUIInventoryCtrl* GetMyInventoryCtrl() const { return m_pMyCtrl; }
    const ITEM& GetRememberedItem(int index) const { return m_Remembered[index]; }

private:
    void SetPartnerName(const char* name);
    void InitTradeState();
    void ClearRememberedItems();
    void RememberPartnerItem(const ITEM& item);
    void CheckChangedPartnerItems();
    void SetMyAcceptOff();
    void RenderTexts();
    void RenderGuildMark(CUIRenderText* text, int x, int y) const;
    void ProcessMyGridDrop();
    static void RenderChangedItemMarks(uintptr_t window, uint32_t, uint32_t);

    CNewUIInventoryCtrl* m_pPartnerCtrl = nullptr;
    CNewUIInventoryCtrl* m_pMyCtrl = nullptr;
    VORN3B::CNewUIButton m_Buttons[2];
    ITEM m_Remembered[REMEMBERED_ITEMS] = {};
    uint32_t m_dwMyZen = 0;
    uint32_t m_dwRequestedZen = 0;
    int m_iMyAccept = 0;
    int m_iAcceptWait = 0;
    bool m_bAlert = false;
    VORN3B::CWindowImageSet m_Images;

    char m_szPartnerName[11] = {};
    int m_iPartnerLevel = 0;
    uint32_t m_dwPartnerGuildKey = 0xFFFFFFFFu;
    uint32_t m_dwPartnerZen = 0;
    int m_iPartnerAccept = 0;
};

// The trade of the window system, or null before the game-scene windows are made.
CNewUITrade* GetNewUITrade();

// The requester's name and text 419 over OK and Cancel; the answer goes back as C1 37.
class CTradeMsgBoxLayout : public VORN3B::TMsgBoxLayout<VORN3B::CNewUICommonMessageBox> {
public:
    bool SetLayout() override;
};

// Texts 371-374: the partner swapped a valuable for a worse one, or the accept was toggled; OK accepts.
class CTradeAlertMsgBoxLayout : public VORN3B::TMsgBoxLayout<VORN3B::CNewUICommonMessageBox> {
public:
    bool SetLayout() override;
};

// Text 422 over a digits-only field of nine: OK offers the amount.
class CTradeZenMsgBoxLayout : public VORN3B::CAmountMsgBoxLayout {
public:
    bool SetLayout() override;
};
