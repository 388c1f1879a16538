// The slide window's help ticker (least form: its timer with the hint interval, the index of the next
// help text and the queue of texts waiting for the two tickers).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr unsigned SLIDE_HELP_TIMER_ID = 1003;
// The hint interval until the slide file gives its own.
constexpr uint32_t SLIDE_HELP_DEFAULT_INTERVAL_S = 51;

// A text waiting for its ticker: kinds 0 to 2 go to the help ticker, 3 to 5 to the notice ticker.
struct SlideText {
    int priority;
    int repeatCount;
    std::string text;
    int kind;
    float speed;
    uint32_t colour;
};

class CSlideHelpMgr {
public:
    virtual ~CSlideHelpMgr() = default;
    // Starts window timer 1003 with the hint interval and shows the first text.
    void Init();
    // The seconds between two hints.
    void SetHintInterval(uint32_t seconds) { m_dwHintInterval = seconds; }
    uint32_t GetHintInterval() const { return m_dwHintInterval; }
    // The timer step: the next help text comes up.
    void OnTimer();
    int GetHelpIndex() const { return m_iHelpIndex; }
    // Queues a text; nothing outside the game scene, for an empty text, a priority above 30 or a kind
    // above 5.
    void AddSlideText(int priority, int repeatCount, const char* text, int kind, float speed, uint32_t colour);
    const std::vector<SlideText>& GetQueuedTexts() const { return m_Queued; }

private:
    int m_iHelpIndex = 0;
    uint32_t m_dwHintInterval = SLIDE_HELP_DEFAULT_INTERVAL_S;
    std::vector<SlideText> m_Queued;
};
