// The system log window (least form: the last six lines it keeps, with their kinds).
#pragma once
#include "ui/framework/new_ui_empty_window.h"
#include <deque>
#include <string>

constexpr int SYSTEM_LOG_MAX_LINES = 6;

class CNewUISystemLogWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 42; }
    float GetLayerDepth() override { return 6.05f; }
    float GetKeyEventOrder() override { return 8.0f; }
    struct Line {
        std::string text;
        int kind;
    };
    // Appends a line; the oldest goes once six are kept.
    void AddText(const char* text, int kind);
    int GetLineCount() const { return static_cast<int>(m_Lines.size()); }
    const Line* GetLine(int n) const;
    void Clear() { m_Lines.clear(); }

private:
    std::deque<Line> m_Lines;
};

CNewUISystemLogWindow* GetNewUISystemLogWindow();
