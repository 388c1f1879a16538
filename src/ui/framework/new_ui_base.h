// The interface every game-scene window implements, and its base class with the shared flags.
#pragma once

namespace platform {
struct EditField;
}

namespace VORN3B {

// What the window manager knows of a window. Owners delete windows through CNewUIObj.
class INewUIBase {
public:
    // Drawn once per frame; the result is not used.
    virtual bool Render() = 0;
    // Per-tick logic; false stops the update pass for this tick.
    virtual bool Update() = 0;
    // False: the window took the mouse, windows below it do not see it this tick.
    virtual bool UpdateMouseEvent() = 0;
    // False: the window took the keys, windows of lower key order do not see them.
    virtual bool UpdateKeyEvent() = 0;
    // Higher depths are drawn later and see the mouse first.
    virtual float GetLayerDepth() = 0;
    // Higher orders see the keys first.
    virtual float GetKeyEventOrder() = 0;
    virtual bool IsVisible() = 0;
    virtual bool IsEnabled() = 0;

protected:
    ~INewUIBase() = default;
};

class CNewUIObj : public INewUIBase {
public:
    CNewUIObj() = default;
    CNewUIObj(const CNewUIObj&) = delete;
    CNewUIObj& operator=(const CNewUIObj&) = delete;

    float GetKeyEventOrder() override { return 3.0f; }
    bool IsVisible() override { return m_bVisible; }
    bool IsEnabled() override { return m_bEnabled; }
    virtual ~CNewUIObj() = default;

    // Flags only: the opening and closing steps belong to the window owner.
    void Show(bool visible) { m_bVisible = visible; }
    void Enable(bool enabled) { m_bEnabled = enabled; }
    // The window whose keyboard focus lets this window receive keys: an edit field of its own text
    // box while the player types there, null for the game window.
    platform::EditField* GetFocusWindow() const { return m_pFocusWindow; }
    void SetWindowHandle(platform::EditField* focusWindow) { m_pFocusWindow = focusWindow; }

private:
    platform::EditField* m_pFocusWindow = nullptr;
    bool m_bVisible = true;
    bool m_bEnabled = true;
};

}  // namespace VORN3B
