// The system log window: the six newest system messages in the upper left, one line each.
#pragma once
#include "ui/framework/new_ui_empty_window.h"
#include "ui/windows/social/chat_log_line.h"
#include <vector>

constexpr int SYSTEM_LOG_MAX_LINES = 6;

class CNewUISystemLogWindow : public VORN3B::CNewUIEmptyWindow {
public:
    ~CNewUISystemLogWindow() override { Release(); }
    int GetInterfaceId() const override { return 42; }
    float GetLayerDepth() override { return 6.05f; }
    float GetKeyEventOrder() override { return 8.0f; }
    void Release() override;
    // Appends a line; the oldest goes once six are kept. An empty text is ignored.
    void AddText(const char* text, int type);
    int GetLineCount() const { return static_cast<int>(m_Lines.size()); }
    const CChatLogLine* GetLine(int n) const;
    // One of the kept lines says exactly this.
    bool FindText(const char* text) const;
    int GetCurrentLine() const { return m_iCurrentLine; }
    void ClearAllLines();
    void ShowLog() { m_bShowMessages = true; }
    void HideLog() { m_bShowMessages = false; }
    bool IsLogShown() const { return m_bShowMessages; }
    // Information lines in light blue, every other type in red.
    bool Render() override;

private:
    std::vector<CChatLogLine> m_Lines;
    int m_iCurrentLine = -1;
    bool m_bShowMessages = true;
};

CNewUISystemLogWindow* GetNewUISystemLogWindow();
