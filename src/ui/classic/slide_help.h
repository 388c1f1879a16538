// The slide window's two tickers (help hints and server notices), the hint tables by hero level and
// their file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>

#include "ui/classic/ui_slide_help.h"

constexpr unsigned SLIDE_HELP_TIMER_ID = 1003;
constexpr uint32_t SLIDE_HELP_DEFAULT_INTERVAL_S = 10;
constexpr const char* SLIDE_HELP_FILE = "Data\\Local\\Slide.bmd";
// The file: interval, speed, then 5 brackets of threshold, count and 32 texts of 256 bytes.
constexpr int SLIDE_BRACKETS = 5;
constexpr int SLIDE_HINTS_PER_BRACKET = 32;
constexpr size_t SLIDE_HINT_TEXT_SIZE = 256;
constexpr size_t SLIDE_BRACKET_SIZE = 8 + SLIDE_HINTS_PER_BRACKET * SLIDE_HINT_TEXT_SIZE;
constexpr size_t SLIDE_FILE_SIZE = 8 + SLIDE_BRACKETS * SLIDE_BRACKET_SIZE;

class CSlideHelpMgr {
public:
    CSlideHelpMgr() = default;
    virtual ~CSlideHelpMgr();
    CSlideHelpMgr(const CSlideHelpMgr&) = delete;
    CSlideHelpMgr& operator=(const CSlideHelpMgr&) = delete;

    // A missing or damaged file is reported and ends the client; the tables stay empty.
    void LoadSlideHelp(const char* path);
    // The descrambled block in place of the hints held; false (nothing read) when it is not exactly one
    // block long.
    bool ReadSlideHelp(const uint8_t* data, size_t size);
    // Sets up both tickers, starts window timer 1003 with the hint interval and offers the first hint.
    void Init();
    // The timer step: in the game scene, with the option on and the help band gone, the next hint.
    void OnTimer();
    void Render();
    void Update();
    // Queues a text: types 0 to 2 on the help ticker, 3 to 5 on the notice ticker; nothing outside the
    // game scene, for an empty text, a count above 30 or a type above 5.
    void AddSlideText(int count, int interval, const char* text, int type, float speed, uint32_t colour);
    // A random hint of the first bracket whose threshold reaches the level; null when none.
    const char* GetHelpText(int level) const;
    void Clear();
    int IsIdle() const { return m_HelpTicker.IsIdle() && m_NoticeTicker.IsIdle() ? 1 : 0; }

    void SetHintInterval(uint32_t seconds) { m_dwHintInterval = seconds; }
    uint32_t GetHintInterval() const { return m_dwHintInterval; }
    float GetHelpSpeed() const { return m_fHelpSpeed; }
    int GetThreshold(int bracket) const { return m_iThresholds[bracket]; }
    int GetHintCount(int bracket) const { return m_iHintCounts[bracket]; }
    const std::list<std::string>& GetHints(int bracket) const { return m_Hints[bracket]; }
    CUISlideHelp& GetHelpTicker() { return m_HelpTicker; }
    CUISlideHelp& GetNoticeTicker() { return m_NoticeTicker; }

private:
    CUISlideHelp m_HelpTicker;
    CUISlideHelp m_NoticeTicker;
    uint32_t m_dwHintInterval = SLIDE_HELP_DEFAULT_INTERVAL_S;
    int m_iThresholds[SLIDE_BRACKETS] = {};
    int m_iHintCounts[SLIDE_BRACKETS] = {};
    std::list<std::string> m_Hints[SLIDE_BRACKETS];
    float m_fHelpSpeed = SLIDE_DEFAULT_SPEED;
};
