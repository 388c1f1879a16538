// One text ticker across the top edge: its queue of timed texts, the scrolling text and the fading band.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "ui/classic/ui_control.h"

namespace platform {
struct Font;
}

constexpr int SLIDE_TEXT_SIZE = 1024;
constexpr int SLIDE_MAX_REPEAT = 30;
// Showings one ticker holds waiting: a server that keeps sending notices cannot grow the queue past it.
constexpr size_t SLIDE_MAX_QUEUED = 96;
constexpr int SLIDE_FADE_MAX = 205;
constexpr float SLIDE_DEFAULT_SPEED = 2.5f;

// A queued showing of a text: kind -1 is dropped when it comes due late, 1 goes before everything
// scheduled. All showings of one queued text share it.
struct SlideQueueEntry {
    int kind;
    std::shared_ptr<const std::string> text;
    uint32_t colour;
    float speed;
};


class CUISlideHelp : public CUIControl {
public:
    CUISlideHelp();
    ~CUISlideHelp() override = default;
    int UpdateMouse() override { return 0; }

    // Font kind 1 is bold; resets the clock, the text, the scroll and the fade.
    void SetUp(int fontKind, int blink);
    // Queues count showings, interval seconds apart (kind 1: at once); nothing outside the game scene,
    // for an empty text, a count above 30, or when the queue has no room left for every showing.
    void QueueText(int count, int interval, const char* text, int kind, float speed, uint32_t colour);
    // While idle: moves the first due entry into the text.
    void PopQueuedText();
    // forcedFade 1 fades the band out even while the text runs.
    void Draw(int forcedFade);
    int IsIdle() const;
    int GetFade() const { return m_iFade; }
    void SetSpeed(float speed);
    void AppendText(const char* text, uint32_t colour);
    void Tick();
    void UpdateTextWidth();
    void Advance();
    // Sets the prefix length from the first whole characters within byteLimit bytes; answers the
    // width of the whole text in device pixels (0 for an empty one).
    int MeasureText(const char* text, int byteLimit);

    const std::multimap<int, SlideQueueEntry>& GetQueue() const { return m_Queue; }
    const char* GetText() const { return m_szText; }
    float GetTextX() const { return m_fX; }
    float GetSpeed() const { return m_fSpeed; }
    float GetMaxSpeed() const { return m_fMaxSpeed; }
    int GetSeconds() const { return m_iSeconds; }
    int GetLineHeight() const { return m_iLineHeight; }
    int GetTextWidth() const { return m_iTextWidth; }

private:
    uint32_t m_dwLastTick = 0;
    int m_iSeconds = 10;
    std::multimap<int, SlideQueueEntry> m_Queue;
    platform::Font* m_pFont = nullptr;
    char m_szText[SLIDE_TEXT_SIZE] = {};
    float m_fX = 640.0f;
    float m_fAcceleration = 1.0f;
    float m_fSpeed = 0.0f;
    float m_fMaxSpeed = 0.0f;
    int m_iFade = 0;
    int m_iPrefixLength = 0;
    int m_iTextWidth = 0;
    int m_iLineHeight = 0;
    uint32_t m_Colour = 0;
    int m_iBlink = 0;
};
