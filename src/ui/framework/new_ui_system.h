// The one owner of the game scene's windows (least form: the mini-map and the slide window).
#pragma once

class CNewUIMiniMap;
class CNewUISlideWindow;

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

private:
    CNewUISystem();
    CNewUIMiniMap* m_pMiniMap;
    CNewUISlideWindow* m_pSlideWindow = nullptr;
};

// The width of the 640-wide interface space that the open side windows leave free.
int GetFreeScreenWidth();
