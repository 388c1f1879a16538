// The chat log window (least form: the ten message lists it keeps and the filter words).
#pragma once
#include "ui/framework/new_ui_empty_window.h"
#include <deque>
#include <string>
#include <vector>

constexpr int CHAT_LOG_TYPES = 10;
constexpr int CHAT_LOG_MAX_LINES = 200;
constexpr size_t CHAT_LOG_MAX_FILTER_WORDS = 6;
// The empty lines of type 2 that the character and game scenes start their log with.
constexpr int CHAT_LOG_SCENE_START_LINES = 120;

class CNewUIChatLogWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 41; }
    float GetLayerDepth() override { return 6.1f; }
    float GetKeyEventOrder() override { return 8.0f; }
    struct Line {
        std::string name;
        std::string text;
    };
    // Adds a line to the list of a message type 0 to 9 (at most 200 each, the oldest dropped).
    void AddText(const char* name, const char* text, int type, int flag);
    // Empty lines of a type: a scene starts its log scrolled past them.
    void AddEmptyLines(int count, int type);
    void ClearAll();
    int GetLineCount(int type) const;
    // The message type (0 to 9) whose lines the window shows, and its background alpha.
    void SetShownMessageType(int type) { m_iShownType = type < 0 || type >= CHAT_LOG_TYPES ? 0 : type; }
    int GetShownMessageType() const { return m_iShownType; }
    void SetBackgroundAlpha(float alpha) { m_fBackgroundAlpha = alpha < 0.0f ? 0.0f : alpha > 1.0f ? 1.0f : alpha; }
    float GetBackgroundAlpha() const { return m_fBackgroundAlpha; }
    const Line* GetLine(int type, int n) const;
    // At most six filter words, none twice; a name that contains one of them is filtered.
    void AddFilterWord(const char* word);
    void ResetFilter();
    bool IsFilteredName(const char* text) const;

private:
    std::deque<Line> m_Lines[CHAT_LOG_TYPES];
    std::vector<std::string> m_FilterWords;
    int m_iShownType = 0;
    float m_fBackgroundAlpha = 0.6f;
};
