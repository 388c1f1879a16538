// The timer panel of a timed event world: the remaining time, red in the last five minutes, and the
// event's tally of two numbers.
#pragma once
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/window_image_set.h"

class CNewUIEventTimerPanel : public VORN3B::CNewUIEmptyWindow {
public:
    static constexpr int WIDTH = 124, HEIGHT = 81;
    static constexpr int NO_TALLY = 65535;

    ~CNewUIEventTimerPanel() override;
    bool Create(VORN3B::CNewUIManager* manager, int x = 0, int y = 0);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    bool Render() override;
    bool Update() override;
    bool UpdateMouseEvent() override;

    // Minutes and seconds of the time left, then the hundredths left of the current second, counted
    // on the frame clock from when the seconds last changed.
    void SetTime(int seconds);
    void SetKillMonsterStatus(int count, int total);
    const char* GetTimeText() const { return m_szTime; }
    bool IsWarningColour() const { return m_iTimeState == 2; }
    // The tally line as drawn, empty while there is no tally.
    const char* FormatTally(char* out, int size) const;

protected:
    // The world's panel hides itself in its update when this is false.
    virtual bool IsShownHere() const = 0;
    // The panel draws nothing and hides itself when this is false.
    virtual bool IsDrawn() const { return true; }
    // The text number of the tally line.
    virtual int GetTallyText() const = 0;

private:

    char m_szTime[256] = {};
    int m_iSeconds = 0;
    int m_iTimeState = 1;
    int m_iTallyTotal = NO_TALLY;
    int m_iTallyCount = 0;
    float m_fSecondStart = 0.0f;
    VORN3B::CWindowImageSet m_Images;
};
