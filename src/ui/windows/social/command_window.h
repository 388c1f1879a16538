// The command window (interface 10): ten commands a player applies to another player near the hero,
// chosen by a click and applied by a right click on the target, and their requests.
#pragma once
#include <cstdint>

#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/window_image_set.h"

struct CHARACTER;

// The guild master whose guild the hero asked to join.
extern int32_t g_iGuildRequestKey;

// The requests of the commands; keys high byte first, names as their 10 stored bytes.
void SendRequestTrade(const CHARACTER& target);                       // C3 0x36 [key]
void SendRequestShopView(const CHARACTER& target);                    // C3 0x3F 05 [key][name]
void SendRequestPurchase(const CHARACTER& seller, int wireSlot);     // C3 0x3F 06 [key][name][slot]
void SendRequestParty(uint16_t key);                                  // C3 0x40 [key]
void SendRequestGuildJoin(const CHARACTER& target);                   // C1 0x50 [key]
void SendRequestAlliance(uint8_t kind, uint8_t action, const CHARACTER& target);  // C1 0xE5 [kind][action][key]
void SendRequestDuelStart(const CHARACTER& target);                   // C3 0xAA 01 [key][name]
void SendRequestDuelEnd();                                            // C3 0xAA 03

// A player character other than the hero, within two tiles on each axis and no event figure.
bool IsCommandTarget(const CHARACTER* c);

class CNewUICommandWindow : public VORN3B::CNewUIEmptyWindow {
public:
    static constexpr int COMMANDS = 10;
    enum { TRADE, SHOP_VIEW, PARTY, WHISPER, GUILD_JOIN, ALLIANCE, HOSTILITY, HOSTILITY_END, FOLLOW, DUEL };
    static constexpr int WIDTH = 190;
    static constexpr int HEIGHT = 429;

    ~CNewUICommandWindow() override { Release(); }
    int GetInterfaceId() const override { return 10; }
    float GetLayerDepth() override { return 4.6f; }

    bool Create(VORN3B::CNewUIManager* manager, int x = 0, int y = 0);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    void SetPos(int x, int y) override;
    bool Render() override;
    bool Update() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;
    void OpeningProcess() override { ResetCommand(); }
    bool ClosingProcess() override {
        ResetCommand();
        return true;
    }

    int GetSelectedCommand() const { return m_iSelectedCommand; }
    // 0 plain, 1 after a press, 9 a chosen command waits for its target.
    int GetCursorMode() const { return m_iCursorState; }
    void SetCursorMode(int mode) { m_iCursorState = mode; }
    void SetButtonHighlight(int index, bool on);
    const VORN3B::CNewUIButton& GetCommandButton(int i) const { return m_Buttons[i]; }

    bool RequestTrade(CHARACTER* c);
    bool RequestShopView(CHARACTER* c);
    bool RequestParty(uint16_t key);
    bool SetWhisperTarget(CHARACTER* c);
    bool RequestGuildJoin(CHARACTER* c);
    bool RequestAlliance(CHARACTER* c);
    bool RequestHostility(CHARACTER* c);
    bool RequestHostilityEnd(CHARACTER* c);
    bool SetFollowTarget(int index);
    // 1 duel request sent, 2 duel end sent, 3 refused.
    int RequestDuel(CHARACTER* c);

    int m_iCursorState = 0;

private:
    void ResetCommand();
    void InitButtons();
    bool BtnProcess();
    void UpdateCommand();
    void RenderFrame();
    void ApplyCommand(CHARACTER* c, int index);

    VORN3B::CNewUIButton m_Buttons[COMMANDS];
    VORN3B::CNewUIButton m_CloseButton;
    int m_iSelectedCommand = -1;
    bool m_bTargetPicked = false;
    bool m_bTargetValid = false;
    VORN3B::CWindowImageSet m_Images;
};

