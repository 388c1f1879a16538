// The one owner of the game scene's windows (least form: the mini-map and the slide window).
#pragma once

class CNewUIMiniMap;
class CNewUISlideWindow;
class CNewUIItemMng;
class CNewUIMyInventory;
class CNewUIQuestProgress;
class CNewUIQuestProgressByEtc;
class CNewUIChatLogWindow;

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

// The windows stand above the system, so their folder makes and deletes them: it registers these
// at start-up. Without them the system holds no windows.
struct NewUIWindowMakers {
    void (*createResident)(NewUIResidentWindows& windows);
    void (*deleteResident)(NewUIResidentWindows& windows);
    CNewUISlideWindow* (*createSlideWindow)();
    void (*deleteSlideWindow)(CNewUISlideWindow* window);
};
void RegisterNewUIWindowMakers(const NewUIWindowMakers& makers);

class CNewUISystem {
public:
    virtual ~CNewUISystem();
    // The resident windows are made on the first call after the makers are registered.
    static CNewUISystem* GetInstance();
    // Makes the windows of every scene (start-up); the slide window (47) is the one built so far.
    bool Create();
    // Deletes what Create made.
    void Release();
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
    bool m_bVisible[MAX_INTERFACE_ID] = {};
    CNewUISlideWindow* m_pSlideWindow = nullptr;
};

// The width of the 640-wide interface space that the open side windows leave free.
int GetFreeScreenWidth();
