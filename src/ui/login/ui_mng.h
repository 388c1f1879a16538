// The window manager of the title, login and character scenes: the title screen with its loading
// gauge, each scene's window set in z-order, mouse routing, activation and snapping of dragged windows.
#pragma once
#include <memory>
#include <vector>

#include "core/pointer_list.h"
#include "ui/login/char_make_win.h"
#include "ui/login/char_sel_main_win.h"
#include "ui/login/gauge_bar.h"
#include "ui/login/login_main_win.h"
#include "ui/login/login_win.h"
#include "ui/login/msg_win.h"
#include "ui/login/option_win.h"
#include "ui/login/server_msg_win.h"
#include "ui/login/server_sel_win.h"
#include "ui/login/sprite.h"
#include "ui/login/sys_menu_win.h"
#include "ui/login/win.h"

// Scene kinds of the manager.
enum UIMngScene { UIMNG_NONE = 0, UIMNG_TITLE = 1, UIMNG_LOGIN = 2, UIMNG_CHARACTER = 4, UIMNG_MAIN = 5 };

constexpr int TITLE_SPRITES = 13;
constexpr int SNAP_DISTANCE = 10;

class CLoadingScene;

class CUIMng {
public:
    CUIMng() = default;
    virtual ~CUIMng();
    CUIMng(const CUIMng&) = delete;
    CUIMng& operator=(const CUIMng&) = delete;

    // The loading screen's object while the loading frame draws it (not owned).
    void SetLoadingScene(CLoadingScene* scene) { m_pLoadingScene = scene; }
    CLoadingScene* GetLoadingScene() const { return m_pLoadingScene; }

    // Start-up: the cursor flag, the activation flag and the scene kind cleared.
    void ResetState();
    // The title screen: 13 sprites over textures 31117-31121 and 31123-31130, the gauge over 31122.
    void Create();
    // Clears, draws the title sprites and the gauge at step of steps, and presents the frame.
    void RenderTitleProgress(void* dc, int step, int steps);
    void ReleaseTitle();
    void CreateLoginScene();
    void CreateCharacterScene();
    // The game scene has no windows of this manager.
    void CreateMainScene();
    void Release();
    // One logic tick of scenes 2 and 4; dt in milliseconds.
    void Update(double dt);
    // The name balloons, then the windows from the bottom to the top; inside the 2D mode.
    void Render();
    void ShowWin(CWin* win);
    // Hidden windows sink to the bottom; a window not in the list is left alone.
    void HideWin(CWin* win);
    void SetTopWin(CWin* win);
    // In scene states 2 and 4 only.
    void PopUpMsgWin(int kind, const char* text = nullptr);
    // In the character scene only.
    void AddServerMsg(const char* text);
    void SetEscapeToggle(bool toggle) { m_bEscapeToggle = toggle; }
    bool IsEscapeToggled() const { return m_bEscapeToggle; }
    bool IsCursorOnWindow() const { return m_bCursorOnWindow; }
    // Takes every window out of the list and releases it.
    void ReleaseWins();
    // Places a window and puts it at the top of the z-order (how the scene sets are built).
    void AddWin(CWin* win, int x, int y);

    int GetSceneKind() const { return m_iSceneKind; }
    // The windows from the top of the z-order down.
    std::vector<CWin*> GetWindowsTopFirst() const;
    CWin* GetTopWin() const { return static_cast<CWin*>(m_WinList.GetHeadData()); }
    // The message window's kind while it has one, else 0.
    int GetMsgWinKind() const { return m_MsgWin.GetKind() < 0 ? 0 : m_MsgWin.GetKind(); }
    void CloseMsgWin() { m_MsgWin.OnCancel(); }
    bool HasTitle() const { return m_pTitleGauge != nullptr; }
    const CSprite* GetTitleSprite(int i) const { return m_pTitleSprites ? &m_pTitleSprites[i] : nullptr; }
    const CGaugeBar* GetTitleGauge() const { return m_pTitleGauge.get(); }

    CMsgWin m_MsgWin;
    CSysMenuWin m_SysMenuWin;
    COptionWin m_OptionWin;
    CLoginMainWin m_LoginMainWin;
    CServerSelWin m_ServerSelWin;
    CLoginWin m_LoginWin;
    CCharSelMainWin m_CharSelMainWin;
    CCharMakeWin m_CharMakeWin;
    CCharInfoBalloonMng m_CharInfoBalloonMng;
    CServerMsgWin m_ServerMsgWin;

private:
    void DockTopWin();
    bool MoveDockedWin(CWin* win, int x, int y);

    std::unique_ptr<CSprite[]> m_pTitleSprites;
    std::unique_ptr<CGaugeBar> m_pTitleGauge;
    CPointerList m_WinList;  // CWin*, the head is the topmost
    std::vector<CWin*> m_Snapshot;
    bool m_bCursorOnWindow = false;
    int m_iSceneKind = UIMNG_NONE;
    bool m_bActiveTop = false;
    bool m_bEscapeToggle = false;
    CLoadingScene* m_pLoadingScene = nullptr;
};

CUIMng& GetUIMng();
// The server group button chosen in this run, or -1.
int GetSelectedServerGroup();
