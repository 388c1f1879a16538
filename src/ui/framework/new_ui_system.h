// The one owner of the game scene's windows (least form: the mini-map window world loading asks for).
#pragma once

class CNewUIMiniMap;

class CNewUISystem {
public:
    virtual ~CNewUISystem();
    static CNewUISystem* GetInstance();
    // Interface id 73; always present.
    CNewUIMiniMap* GetNewUIMiniMap();

private:
    CNewUISystem();
    CNewUIMiniMap* m_pMiniMap;
};

// The width of the 640-wide interface space that the open side windows leave free.
int GetFreeScreenWidth();
