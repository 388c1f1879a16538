// The frame every game-scene window stands on: its id, layer depth and key order, its registration
// with the window manager, its position and its opening and closing steps (empty until it has its own).
#pragma once
#include "ui/framework/new_ui_base.h"

namespace VORN3B {

class CNewUIManager;
class CNewUI3DRenderMng;

class CNewUIEmptyWindow : public CNewUIObj {
public:
    CNewUIEmptyWindow() = default;
    ~CNewUIEmptyWindow() override { Release(); }

    // Registers under the window's id and takes the position; false for a null manager. A window
    // starts hidden unless it belongs to the game scene's HUD.
    bool Create(CNewUIManager* manager, int x = 0, int y = 0);
    bool Create(CNewUIManager* manager, CNewUI3DRenderMng* renderMng, int x = 0, int y = 0);
    // Unregisters; the destructor runs it. A window that holds more (textures, a thread, a place with
    // the 3D render manager) lets it go in its own, which the window system runs for the singletons.
    virtual void Release();

    // The interface id the window registers under.
    virtual int GetInterfaceId() const = 0;
    CNewUIManager* GetManager() const { return m_pNewUIMng; }
    virtual void SetPos(int x, int y) {
        m_iX = x;
        m_iY = y;
    }
    int GetX() const { return m_iX; }
    int GetY() const { return m_iY; }

    // The window's own steps when the window system opens and closes it; a close step that answers
    // false keeps the window open.
    virtual void OpeningProcess() {}
    virtual bool ClosingProcess() { return true; }

    bool Render() override { return true; }
    bool Update() override { return true; }
    bool UpdateMouseEvent() override { return true; }
    bool UpdateKeyEvent() override { return true; }

private:
    CNewUIManager* m_pNewUIMng = nullptr;
    CNewUI3DRenderMng* m_pNewUI3DRenderMng = nullptr;
    int m_iX = 0;
    int m_iY = 0;
};

// A new window into its slot; on a failed Create it is deleted and the slot cleared.
template <class T, class... A>
CNewUIEmptyWindow* MakeNewUIWindow(T*& slot, A... args) {
    slot = new T;
    if (slot->Create(args...)) return slot;
    delete slot;
    slot = nullptr;
    return nullptr;
}

template <class T, class... A>
CNewUIEmptyWindow* MakeNewUIWindow(A... args) {
    T* window = nullptr;
    return MakeNewUIWindow(window, args...);
}

// A window that outlives the window system (a singleton of the run): registered only.
template <class T, class... A>
CNewUIEmptyWindow* TakeNewUIWindow(T* window, A... args) {
    return window && window->Create(args...) ? window : nullptr;
}

}  // namespace VORN3B
