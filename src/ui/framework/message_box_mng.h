// The message-box manager of the game scene (least form: boxes are modal platform boxes, and the
// manager knows whether one is open).
#pragma once

class CNewUIMessageBoxMng {
public:
    static CNewUIMessageBoxMng* GetInstance();
    // True when no box is open.
    bool IsEmpty() const { return m_iOpenBoxes == 0; }
    // Shows a modal box, counted as open while it waits for its answer; returns the button pressed.
    int ShowModalBox(const char* text, const char* caption, unsigned type);

private:
    int m_iOpenBoxes = 0;
};
