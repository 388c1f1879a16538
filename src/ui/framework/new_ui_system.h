// The one owner of the game scene's windows: the window and 3D render managers, the windows in their
// fixed creation order, and the rules by which windows open and close by interface id.
#pragma once

class AssetLoadVisitor;
class CNewUIMiniMap;
class CNewUISlideWindow;
class CNewUIItemMng;
class CNewUIMyInventory;
class CNewUIQuestProgress;
class CNewUIQuestProgressByEtc;
class CNewUIChatLogWindow;
class CNewUIChatInputBox;
class CNewUIPurchaseShopInventory;
class CNewUIGuildMakeWindow;
class CNewUIPartyInfoWindow;
class CNewUIMacro;
class CNewUIMacroSub;
namespace VORN3B {
class CNewUIManager;
class CNewUI3DRenderMng;
}  // namespace VORN3B

constexpr int MAX_INTERFACE_ID = 112;

// The windows Create makes at start-up (with the system log, the option window and the slide window).
struct NewUIStartupWindows {
    CNewUIChatLogWindow* chatLog = nullptr;  // 41
};

// The windows of the game scene, made once at start-up by CreateMainSceneWindows.
struct NewUIMainSceneWindows {
    CNewUIItemMng* itemMng = nullptr;  // taken before the first window, dropped after 73
    CNewUIMyInventory* myInventory = nullptr;  // 13
    CNewUIMiniMap* miniMap = nullptr;  // 73
    CNewUIQuestProgress* questProgress = nullptr;  // 69
    CNewUIQuestProgressByEtc* questProgressByEtc = nullptr;  // 70
    CNewUIChatInputBox* chatInputBox = nullptr;           // 33
    CNewUIPurchaseShopInventory* purchaseShop = nullptr;  // 15
    CNewUIGuildMakeWindow* guildMake = nullptr;           // 21
    CNewUIPartyInfoWindow* partyInfo = nullptr;           // 3
    CNewUIMacro* macro = nullptr;                         // 80
    CNewUIMacroSub* macroSub = nullptr;                   // 81
};

namespace VORN3B {
class CNewUIEmptyWindow;
}

// One step of the game scene's creation order: makes (or takes) the window of an id, gives it to its
// Create and answers it, or null when its Create failed. Owned windows are deleted on release; the
// others are the run's singletons and are only unregistered.
struct NewUIWindowStep {
    int id = 0;
    VORN3B::CNewUIEmptyWindow* (*make)(NewUIMainSceneWindows& windows, VORN3B::CNewUIManager* manager,
                                       VORN3B::CNewUI3DRenderMng* renderMng) = nullptr;
    bool owned = true;
    // What the window's Create loads, for the start-up's read-ahead; null when it loads nothing.
    void (*pictures)(AssetLoadVisitor& visitor) = nullptr;
};
constexpr int NEW_UI_WINDOW_STEPS = 73;

// The windows stand above the system, so their folders make and delete them: they register these at
// start-up. Without them the system holds no windows.
struct NewUIWindowMakers {
    // The chat log (41), the system log (42) and the option window (35), made by Create and deleted by
    // Release (the system log and the option window are the run's singletons, only unregistered).
    bool (*createStartupWindows)(NewUIStartupWindows& windows, VORN3B::CNewUIManager* manager);
    void (*releaseStartupWindows)(NewUIStartupWindows& windows, VORN3B::CNewUIManager* manager);
    CNewUISlideWindow* (*createSlideWindow)(VORN3B::CNewUIManager* manager);
    void (*deleteSlideWindow)(CNewUISlideWindow* window);
};
void RegisterNewUIWindowMakers(const NewUIWindowMakers& makers);
// Step 1 to 73 of the creation order.
void RegisterNewUIWindowStep(int step, const NewUIWindowStep& maker);
// The pictures the registered steps' windows load, in the order CreateMainSceneWindows reaches them.
void VisitMainSceneWindowPictures(AssetLoadVisitor& visitor);
inline void RegisterNewUIWindowStep(int step, int id, decltype(NewUIWindowStep::make) make, bool owned = true,
                                    decltype(NewUIWindowStep::pictures) pictures = nullptr) {
    NewUIWindowStep s;
    s.id = id;
    s.make = make;
    s.owned = owned;
    s.pictures = pictures;
    RegisterNewUIWindowStep(step, s);
}

class CNewUISystem {
public:
    virtual ~CNewUISystem();
    // Holds no window until Create and CreateMainSceneWindows make them.
    static CNewUISystem* GetInstance();
    // Makes the window manager, the 3D render manager, the chat log (41), the system log (42), the
    // option window (35), the slide window (47) and the message-box manager (49), whose creation is
    // the result.
    bool Create();
    // Deletes what Create made; the message-box manager is released before the managers it uses go.
    void Release();
    // Makes the game scene's windows in their fixed order (once; a second call keeps the first ones).
    // The first Create that fails ends the sequence with false, keeping the windows made before it.
    bool CreateMainSceneWindows();
    void ReleaseMainSceneWindows();
    // Once per logic tick of the game scene: the window manager's mouse, key and update passes; the
    // update pass's result (false without a window manager).
    bool Update();
    // Once per frame, last before the cursor: the windows in 2D mode.
    bool Render();
    // A window took the mouse in the last mouse pass, so a click there is not a click in the world.
    bool IsMouseUsedByUI() const;
    VORN3B::CNewUIManager* GetNewUIManager() const { return m_pNewUIMng; }
    VORN3B::CNewUI3DRenderMng* GetNewUI3DRenderMng() const { return m_pNewUI3DRenderMng; }
    // Interface 47; null before Create.
    CNewUISlideWindow* GetNewUISlideWindow();
    // Null before Create.
    CNewUIChatLogWindow* GetNewUIChatLogWindow() { return m_Startup.chatLog; }
    // Null before CreateMainSceneWindows.
    CNewUIMiniMap* GetNewUIMiniMap() { return m_MainScene.miniMap; }
    CNewUIItemMng* GetNewUIItemMng() { return m_MainScene.itemMng; }
    CNewUIMyInventory* GetNewUIMyInventory() { return m_MainScene.myInventory; }
    CNewUIQuestProgress* GetNewUIQuestProgress() { return m_MainScene.questProgress; }
    CNewUIQuestProgressByEtc* GetNewUIQuestProgressByEtc() { return m_MainScene.questProgressByEtc; }
    CNewUIChatInputBox* GetNewUIChatInputBox() { return m_MainScene.chatInputBox; }
    CNewUIPurchaseShopInventory* GetNewUIPurchaseShopInventory() { return m_MainScene.purchaseShop; }
    CNewUIGuildMakeWindow* GetNewUIGuildMakeWindow() { return m_MainScene.guildMake; }
    CNewUIPartyInfoWindow* GetNewUIPartyInfoWindow() { return m_MainScene.partyInfo; }
    CNewUIMacro* GetNewUIMacro() { return m_MainScene.macro; }
    CNewUIMacroSub* GetNewUIMacroSub() { return m_MainScene.macroSub; }
    // The window registered under an id, null when none is.
    VORN3B::CNewUIEmptyWindow* GetNewUIWindow(int id) const;

    // Opening and closing by id with the rules of each window; nothing without a window manager.
    // Show does nothing while the in-game shop (66) is open.
    void Show(int id);
    // A close step that refuses (storage, mixing, and the inventory through them) keeps the window open.
    void Hide(int id);
    void Toggle(int id);
    bool IsVisible(int id) const;
    // Closes every open window except the frames, logs, timers and cameras that the game scene keeps.
    void HideAll();
    static bool IsKeptOnHideAll(int id);
    void HideNpcWindows();
    void HideNpcWindowsAndFriend();
    void HideInfoWindows();
    // When the hero starts to walk: the trade is cancelled and the windows of an interaction close.
    void CloseInteractionWindows();
    // Window 9 or 29 open: the hero does not start walking.
    bool IsMixOrZedivezEntryOpen() const;
    // Window 9, 29, 8 or 66 open.
    bool IsMixStorageOrShopOpen() const;
    bool IsMixStorageOrShopVisible() const { return IsMixStorageOrShopOpen(); }

private:
    CNewUISystem() = default;
    void CreateManagers();
    void FlagOn(int id);
    void FlagOff(int id);
    void OpenStep(int id);
    bool CloseStep(int id);
    void Menu(int button, int state);
    void MoveWindow(int id, int x, int y);
    void PlaceHudWindows();
    void ExpansionOff();
    void RunShowSteps(int id);
    bool RunHideSteps(int id);
    void HideIfOpen(int id);
    NewUIStartupWindows m_Startup;
    NewUIMainSceneWindows m_MainScene;
    bool m_bMainSceneMade = false;
    // The windows made by CreateMainSceneWindows by id, and whether the system deletes them.
    VORN3B::CNewUIEmptyWindow* m_pMainSceneWindows[MAX_INTERFACE_ID] = {};
    bool m_bOwned[MAX_INTERFACE_ID] = {};
    CNewUISlideWindow* m_pSlideWindow = nullptr;
    VORN3B::CNewUIManager* m_pNewUIMng = nullptr;
    VORN3B::CNewUI3DRenderMng* m_pNewUI3DRenderMng = nullptr;
};

// 1 while the hero's own personal-shop window (14) is open, 2 while another player's (15) is, else -1.
int GetPersonalShopWindowKind();

// The trade cancel request 0x3D, sent encrypted.
void SendRequestTradeCancel();

// The width of the 640-wide interface space that the open side windows leave free.
int GetFreeScreenWidth();
