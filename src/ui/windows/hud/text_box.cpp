// The embedded text area: wrapping, scrolling and drawing its rows.
#include "ui/windows/hud/text_box.h"

#include <cstdio>
#include <cstring>

#include "core/error_report.h"
#include "core/screen_size.h"
#include "items/tooltip_box.h"
#include "platform/gl_api.h"
#include "ui/classic/ui_render_text.h"

namespace VORN3B {

namespace {
// Turns added texts into wrapped rows and draws the ones that fit the box. AddText wraps at the
// width SetPositionSize stored and appends to m_Lines; Render then draws m_iVisibleLines rows
// starting at m_iFirstVisibleLine. The size has to be set before text is added, since rows already
// wrapped keep their breaks when the width changes later.
constexpr int kMaxWrappedLines = 512;
constexpr int kWrappedLineSize = 512;
}  // namespace

bool CNewUITextBox::Create(int x, int y, int width, int height) {
    SetPositionSize(x, y, width, height);
    Show(true);
    return true;
}

void CNewUITextBox::SetPositionSize(int x, int y, int width, int height) {
    m_iX = x;
    m_iY = y;
    m_iWidth = width;
    m_iHeight = height;
    m_iLineHeight = GetTooltipLineHeight();
    // The extra 2 keeps the divisor below above zero even for a line height of 0. A line height of
    // 12 gives a step of 14, so a box 100 high shows 100 / 14 = 7 rows.
    m_iLineStep = m_iLineHeight + 2;
    m_iVisibleLines = m_iHeight / m_iLineStep;
    m_iFirstVisibleLine = 0;
}

void CNewUITextBox::AddText(const char* text) {
    if (!text) return;
    // Windows add their texts every tick: the 256 KB line buffer is made once, and the wrap writes each
    // line it answers whole, so it needs no clearing between calls.
    static std::vector<char> lines(static_cast<size_t>(kMaxWrappedLines) * kWrappedLineSize);
    const int count = WrapTextLines(lines.data(), kMaxWrappedLines, kWrappedLineSize, text, m_iWidth, true, '#');
    for (int i = 0; i < count; ++i) {
        const char* line = &lines[static_cast<size_t>(i) * kWrappedLineSize];
        // The length stops at 511, so a row that fills its slot cannot run on into the next one.
        m_Lines.emplace_back(line, strnlen(line, kWrappedLineSize - 1));
    }
}

void CNewUITextBox::AddTextFormat(const char* text) {
    char buffer[kWrappedLineSize];
    // The text is an argument of "%s", so percent signs in it stay plain characters. Anything past
    // 511 bytes is cut.
    std::snprintf(buffer, sizeof buffer, "%s", text ? text : "");
    AddText(buffer);
}

const char* CNewUITextBox::GetLineText(int index) const {
    // Render asks for rows past the end when the text is short or scrolled far; the empty answer
    // makes it skip them.
    if (index < 0 || index >= GetLineCount()) return "";
    return m_Lines[static_cast<size_t>(index)].c_str();
}

int CNewUITextBox::GetMaxScroll() const {
    // Ten rows with seven visible give 3; a text that fits gives 0.
    const int scroll = GetLineCount() - m_iVisibleLines;
    return scroll > 0 ? scroll : 0;
}

std::string CNewUITextBox::GetFullText() const {
    std::string all;
    for (const std::string& line : m_Lines) all += line;
    return all;
}

bool CNewUITextBox::Render() {
    gl.Color4f(1, 1, 1, 1);
    CUIRenderText* renderer = CUIRenderText::GetInstance();
    for (int i = 0; i < m_iVisibleLines; ++i) {
        const char* line = GetLineText(m_iFirstVisibleLine + i);
        if (!*line) continue;
        renderer->SetFont(g_hFontNormal);
        renderer->SetTextColorRGBA(255, 255, 255, 255);
        renderer->RenderText(m_iX, m_iY + i * m_iLineStep, line, m_iWidth, 0, 1, nullptr);
    }
    return true;
}

}  // namespace VORN3B
