// The slide window's help ticker (least form: its timer and the index of the next help text).
#pragma once

constexpr unsigned SLIDE_HELP_TIMER_ID = 1003;

class CSlideHelpMgr {
public:
    virtual ~CSlideHelpMgr() = default;
    // Starts window timer 1003 with the ticker interval in seconds and shows the first text.
    void Init(int intervalSeconds);
    // The timer step: the next help text comes up.
    void OnTimer();
    int GetHelpIndex() const { return m_iHelpIndex; }

private:
    int m_iHelpIndex = 0;
};
