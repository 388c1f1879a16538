// The one owner of the game scene's windows (least form: the window and 3D render managers, the
// message-box manager, the mini-map and the slide window).
#pragma once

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

// The windows the system holds for its whole life.
struct NewUIResidentWindows {
    CNewUIMiniMap* miniMap = nullptr;
    CNewUIItemMng* itemMng = nullptr;
    CNewUIMyInventory* myInventory = nullptr;
    CNewUIQuestProgress* questProgress = nullptr;
    CNewUIQuestProgressByEtc* questProgressByEtc = nullptr;
    CNewUIChatLogWindow* chatLog = nullptr;
};

// The windows of the game scene, made once at start-up by CreateMainSceneWindows.
struct NewUIMainSceneWindows {
    CNewUIChatInputBox* chatInputBox = nullptr;           // 33
    CNewUIPurchaseShopInventory* purchaseShop = nullptr;  // 15
    CNewUIGuildMakeWindow* guildMake = nullptr;           // 21
    CNewUIPartyInfoWindow* partyInfo = nullptr;           // 3
    CNewUIMacro* macro = nullptr;                         // 80
    CNewUIMacroSub* macroSub = nullptr;                   // 81
};

// The windows stand above the system, so their folder makes and deletes them: it registers these
// at start-up. Without them the system holds no windows.
struct NewUIWindowMakers {
    void (*createResident)(NewUIResidentWindows& windows);
    void (*deleteResident)(NewUIResidentWindows& windows);
    CNewUISlideWindow* (*createSlideWindow)();
    void (*deleteSlideWindow)(CNewUISlideWindow* window);
    void (*createMainScene)(NewUIMainSceneWindows& windows);
    void (*deleteMainScene)(NewUIMainSceneWindows& windows);
};
void RegisterNewUIWindowMakers(const NewUIWindowMakers& makers);
// The auto-play helper's windows come from the helper's folder, which stands higher still.
void RegisterNewUIHelperWindowMakers(void (*create)(NewUIMainSceneWindows&), void (*destroy)(NewUIMainSceneWindows&));

class CNewUISystem {
public:
    virtual ~CNewUISystem();
    // The resident windows are made on the first call after the makers are registered.
    static CNewUISystem* GetInstance();
    // Makes the window manager, the 3D render manager, the slide window (47) and the message-box
    // manager (49), whose creation is the result.
    bool Create();
    // Deletes what Create made; the message-box manager is released before the managers it uses go.
    void Release();
    // Makes the windows of the game scene (once; a second call keeps the first ones); false when
    // their makers are not registered.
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
    // Interface id 73; always present.
    CNewUIMiniMap* GetNewUIMiniMap();
    // Always present (least forms of their windows).
    CNewUIItemMng* GetNewUIItemMng() { return m_Resident.itemMng; }
    CNewUIMyInventory* GetNewUIMyInventory() { return m_Resident.myInventory; }
    CNewUIQuestProgress* GetNewUIQuestProgress() { return m_Resident.questProgress; }
    CNewUIQuestProgressByEtc* GetNewUIQuestProgressByEtc() { return m_Resident.questProgressByEtc; }
    CNewUIChatLogWindow* GetNewUIChatLogWindow() { return m_Resident.chatLog; }
    // Null before CreateMainSceneWindows.
    CNewUIChatInputBox* GetNewUIChatInputBox() { return m_MainScene.chatInputBox; }
    CNewUIPurchaseShopInventory* GetNewUIPurchaseShopInventory() { return m_MainScene.purchaseShop; }
    CNewUIGuildMakeWindow* GetNewUIGuildMakeWindow() { return m_MainScene.guildMake; }
    CNewUIPartyInfoWindow* GetNewUIPartyInfoWindow() { return m_MainScene.partyInfo; }
    CNewUIMacro* GetNewUIMacro() { return m_MainScene.macro; }
    CNewUIMacroSub* GetNewUIMacroSub() { return m_MainScene.macroSub; }
    // Open and closed state by interface id (least form: the flag alone).
    void Show(int id);
    void Hide(int id);
    bool IsVisible(int id) const;
    // Closes every open window with an id from 1 to 111.
    void HideAll();

private:
    CNewUISystem() = default;
    void CreateResidentWindows();
    NewUIResidentWindows m_Resident;
    bool m_bResidentMade = false;
    NewUIMainSceneWindows m_MainScene;
    bool m_bMainSceneMade = false;
    bool m_bVisible[MAX_INTERFACE_ID] = {};
    CNewUISlideWindow* m_pSlideWindow = nullptr;
    VORN3B::CNewUIManager* m_pNewUIMng = nullptr;
    VORN3B::CNewUI3DRenderMng* m_pNewUI3DRenderMng = nullptr;
};

// 1 while the hero's own personal-shop window (14) is open, 2 while another player's (15) is, else -1.
int GetPersonalShopWindowKind();

// The width of the 640-wide interface space that the open side windows leave free.
int GetFreeScreenWidth();
