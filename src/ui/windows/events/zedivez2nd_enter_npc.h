// The Zedivez tower's entry NPC window (interface 29): the battle's state as the server last gave it,
// refreshed every two seconds while it shows, the hero's equipment checked before the entry, the NPC's
// gesture that carries the entry request, and the entry answer's box.
#pragma once
#include <cstdint>

#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"

struct OBJECT;

class CNewUIZedivez2ndEnterNpc : public VORN3B::CNewUIEmptyWindow {
public:
    static constexpr int WIDTH = 230, HEIGHT = 267;
    static constexpr int LINE_BYTES = 300;

    CNewUIZedivez2ndEnterNpc() { ClearTexts(); }
    bool Create(VORN3B::CNewUIManager* manager, int x, int y);
    int GetInterfaceId() const override { return 29; }
    float GetLayerDepth() override { return 10.1f; }
    void SetPos(int x, int y) override;
    bool Render() override;
    bool Update() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;

    // A D1 00 report: dropped while a box is open or the NPC plays its gesture; otherwise the title
    // and detail lines by state, the enter button by the flag, and the window shown.
    void SetEnterInfo(uint8_t state, uint8_t detail, uint8_t enterFlag, uint8_t players, uint32_t seconds);
    // The D1 01 answer: its box, the gesture ended, the NPC's ribbons gone, the window hidden.
    void ReceiveEnterResult(uint8_t result);
    // C1 D1 00, stamping the refresh time.
    void SendRefreshRequest();
    // C1 D1 01 during the NPC's gesture; the request counts as sent.
    void SendEnterRequest();
    void SetNpcObject(OBJECT* npc) { m_pNpcObject = npc; }
    OBJECT* GetNpcObject() const { return m_pNpcObject; }
    bool IsGesturePending() const { return m_byGesturePending != 0; }
    void SetGesturePending(uint8_t pending) { m_byGesturePending = pending; }
    bool IsRequestSent() const { return m_byRequestSent != 0; }
    void SetRequestSent(uint8_t sent) { m_byRequestSent = sent; }
    // An OK box with the text of an entry message.
    static void ShowMessage(int message);
    static int MessageText(int message);
    // What the hero's equipment says before the entry: 0 the gesture may start, else a message.
    static int CheckEquipment();

    const char* GetTitle() const { return m_szTexts[0]; }
    const char* GetLine(int n) const { return m_szTexts[1 + n]; }
    int GetLineCount() const { return m_iLineCount; }
    uint8_t GetState() const { return m_byState; }
    VORN3B::CNewUIButton& GetEnterButton() { return m_EnterButton; }
    VORN3B::CNewUIButton& GetRefreshButton() { return m_RefreshButton; }
    VORN3B::CNewUIButton& GetCloseButton() { return m_CloseButton; }

private:
    void ClearTexts();
    void SetTexts(int title, int lines, const int* texts, const int64_t* values);
    void OnEnter();
    void RenderTexts(int x, int y) const;

    uint8_t m_byState = 0;
    uint8_t m_byGesturePending = 0;
    OBJECT* m_pNpcObject = nullptr;
    uint8_t m_byRequestSent = 0;
    uint32_t m_dwLastRefresh = 0;
    uint32_t m_dwRefreshLockTime = 0;
    char m_szTexts[4][LINE_BYTES] = {};
    int m_iLineCount = 0;
    VORN3B::CNewUIButton m_EnterButton;
    VORN3B::CNewUIButton m_RefreshButton;
    VORN3B::CNewUIButton m_CloseButton;
};
