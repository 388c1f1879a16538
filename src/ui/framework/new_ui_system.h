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

class CNewUISystem {
public:
    virtual ~CNewUISystem();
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
    CNewUIItemMng* GetNewUIItemMng() { return m_pItemMng; }
    CNewUIMyInventory* GetNewUIMyInventory() { return m_pMyInventory; }
    CNewUIQuestProgress* GetNewUIQuestProgress() { return m_pQuestProgress; }
    CNewUIQuestProgressByEtc* GetNewUIQuestProgressByEtc() { return m_pQuestProgressByEtc; }
    CNewUIChatLogWindow* GetNewUIChatLogWindow() { return m_pChatLog; }
    // Open and closed state by interface id (least form: the flag alone).
    void Show(int id);
    void Hide(int id);
    bool IsVisible(int id) const;
    // Closes every open window with an id from 1 to 111.
    void HideAll();

private:
    CNewUISystem();
    CNewUIMiniMap* m_pMiniMap;
    CNewUIItemMng* m_pItemMng;
    CNewUIMyInventory* m_pMyInventory;
    CNewUIQuestProgress* m_pQuestProgress;
    CNewUIQuestProgressByEtc* m_pQuestProgressByEtc;
    CNewUIChatLogWindow* m_pChatLog;
    bool m_bVisible[MAX_INTERFACE_ID] = {};
    CNewUISlideWindow* m_pSlideWindow = nullptr;
};

// The width of the 640-wide interface space that the open side windows leave free.
int GetFreeScreenWidth();
