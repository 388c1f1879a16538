// A read-only text area a window embeds: it wraps its texts to its width and draws the rows that fit.
#pragma once
#include <string>
#include <vector>

#include "ui/framework/new_ui_base.h"

namespace VORN3B {

class CNewUITextBox : public CNewUIObj {
public:
    // Places the box and shows it.
    bool Create(int x, int y, int width, int height);
    // Measures the normal font's line and starts at the top again.
    void SetPositionSize(int x, int y, int width, int height);
    // "#" parts paragraphs; each paragraph begins with a blank and wraps to the box width.
    void AddText(const char* text);
    void AddTextFormat(const char* text);
    void ClearText() { m_Lines.clear(); }
    void SetScrollPos(int line) { m_iFirstVisibleLine = line; }
    const char* GetLineText(int index) const;
    int GetMaxScroll() const;
    std::string GetFullText() const;
    int GetLineCount() const { return static_cast<int>(m_Lines.size()); }
    int GetVisibleLines() const { return m_iVisibleLines; }
    int GetLineStep() const { return m_iLineStep; }

    bool Render() override;
    bool Update() override { return true; }
    bool UpdateMouseEvent() override { return true; }
    bool UpdateKeyEvent() override { return true; }
    float GetLayerDepth() override { return 4.4f; }

private:
    std::vector<std::string> m_Lines;
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iX = 0;
    int m_iY = 0;
    int m_iLineHeight = 0;
    int m_iLineStep = 1;
    int m_iVisibleLines = 0;
    int m_iFirstVisibleLine = 0;
};

}  // namespace VORN3B
