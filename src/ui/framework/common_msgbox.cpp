// The common message box, and the text lines, frame and buttons it shares with the item-model box.
#include "ui/framework/common_msgbox.h"

#include <algorithm>

#include "assets/sound_effects.h"
#include "core/language_helper.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "platform/codepage.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/msgbox_mng.h"

namespace VORN3B {

namespace {

constexpr int COMMON_WRAP_WIDTH = 180;
constexpr int COMMON_FREE_LINES = 2;
constexpr int FRAME_TOP_HEIGHT = 67;
constexpr int FRAME_BOTTOM_HEIGHT = 50;
constexpr int TEXT_TOP = 35;
constexpr int LINE_GAP = 4;
constexpr int BUTTON_WIDTH = 54;
constexpr int BUTTON_HEIGHT = 30;
constexpr int BUTTON_FROM_BOTTOM = 50;

platform::Font* LineFont(bool bold) { return bold ? g_hFontBold : g_hFontNormal; }

// The text renderer with the line's font selected for as long as it lives, then the old one again.
class ScopedLineFont {
public:
    explicit ScopedLineFont(bool bold) {
        if (platform::Font* f = LineFont(bold)) {
            m_pOld = CUIRenderText::GetInstance()->SetFont(f);
            m_bSet = true;
        }
    }
    ~ScopedLineFont() {
        if (m_bSet && m_pOld) CUIRenderText::GetInstance()->SetFont(m_pOld);
    }
    ScopedLineFont(const ScopedLineFont&) = delete;
    ScopedLineFont& operator=(const ScopedLineFont&) = delete;

private:
    platform::Font* m_pOld = nullptr;
    bool m_bSet = false;
};

platform::TextSize Extent(const char* text) {
    platform::TextSize size{0, 0};
    const CLanguageHelper* helper = GetLanguageHelper();
    platform::TextDC* dc = CUIRenderText::GetInstance()->GetFontDC();
    if (helper && dc && text) helper->GetTextExtent(dc, text, static_cast<int>(std::char_traits<char>::length(text)), &size);
    return size;
}

// Bytes of the character at pos: a UTF-8 text steps by its sequences, any other by the lead bytes of
// the code page its texts are read in.
size_t CharLength(const std::string& text, size_t pos, bool utf8, int codePage) {
    const auto b = static_cast<uint8_t>(text[pos]);
    size_t n = 1;
    if (utf8) n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    else if (platform::IsLeadByteEx(codePage, b) && pos + 1 < text.size()) n = 2;
    return std::min(n, text.size() - pos);
}

int WidthNow(const std::string& text) {
    return static_cast<int>(static_cast<float>(Extent(text.c_str()).cx) / g_fScreenRateX);
}

}  // namespace

int MeasureMsgBoxText(const char* text, bool bold) {
    ScopedLineFont font(bold);
    return WidthNow(text ? text : "");
}

// Measured in the font the line is drawn in, so the wrap does not depend on what was drawn last.
std::vector<std::string> WrapMsgBoxText(const char* text, int limit, bool bold) {
    std::vector<std::string> lines;
    if (!text) return lines;
    ScopedLineFont font(bold);
    std::string rest = text;
    if (WidthNow(rest) <= limit) {
        lines.push_back(rest);
        return lines;
    }
    const bool utf8 = CLanguageHelper::IsValidUtf8(text);
    const int codePage = GetLanguageHelper() ? GetLanguageHelper()->GetCodePage() : platform::kCodePageKorean;
    while (!rest.empty()) {
        size_t cut = 0;
        while (cut < rest.size()) {
            const size_t n = CharLength(rest, cut, utf8, codePage);
            if (WidthNow(rest.substr(0, cut + n)) > limit) break;
            cut += n;
        }
        // A character wider than the whole line still makes a line of its own.
        if (cut == 0) cut = CharLength(rest, 0, utf8, codePage);
        lines.push_back(rest.substr(0, cut));
        rest.erase(0, cut);
        if (!rest.empty() && WidthNow(rest) <= limit) {
            lines.push_back(rest);
            break;
        }
    }
    return lines;
}

namespace msgbox_parts {

size_t AddLines(std::vector<MsgBoxTextLine*>& lines, const char* text, uint32_t colour, bool bold, int limit) {
    const size_t before = lines.size();
    for (std::string& piece : WrapMsgBoxText(text, limit, bold)) {
        auto* line = new MsgBoxTextLine;
        line->text = std::move(piece);
        line->colour = colour;
        line->bold = bold;
        lines.push_back(line);
    }
    return before;
}

int Growth(size_t before, size_t after, size_t free) {
    if (after <= free) return 0;
    return MSGBOX_LINE_GROWTH * static_cast<int>(after - std::max(before, free));
}

void PlaceButtons(CNewUIMessageBoxButton& ok, CNewUIMessageBoxButton& cancel, int kind, int x, int y, int width,
                  int height) {
    const float by = static_cast<float>(y + height - BUTTON_FROM_BOTTOM);
    if (kind == MSGBOX_COMMON_TYPE_OK) {
        ok.SetInfo(TEXTURE_MSGBOX_BUTTON_OK, static_cast<float>(x + width / 2 - BUTTON_WIDTH / 2), by, BUTTON_WIDTH,
                   BUTTON_HEIGHT, MSGBOX_BUTTON_KIND_SMALL, 0);
    } else if (kind == MSGBOX_COMMON_TYPE_OKCANCEL) {
        const int half = (width / 2 - BUTTON_WIDTH) / 2;
        ok.SetInfo(TEXTURE_MSGBOX_BUTTON_OK, static_cast<float>(x + half), by, BUTTON_WIDTH, BUTTON_HEIGHT,
                   MSGBOX_BUTTON_KIND_SMALL, 0);
        cancel.SetInfo(TEXTURE_MSGBOX_BUTTON_CANCEL, static_cast<float>(x + width / 2 + half), by, BUTTON_WIDTH,
                       BUTTON_HEIGHT, MSGBOX_BUTTON_KIND_SMALL, 0);
    }
}

void RenderFrame(int x, int y, int width, int height, int middles) {
    const float fx = static_cast<float>(x);
    RenderImage(TEXTURE_MSGBOX_BACK, fx, static_cast<float>(y + 2), static_cast<float>(width - 8),
                static_cast<float>(height - 10));
    RenderImage(TEXTURE_MSGBOX_TOP, fx, static_cast<float>(y), MSGBOX_WIDTH, FRAME_TOP_HEIGHT);
    int rowY = y + FRAME_TOP_HEIGHT;
    for (int i = 0; i < middles; ++i, rowY += MSGBOX_LINE_GROWTH)
        RenderImage(TEXTURE_MSGBOX_MIDDLE, fx, static_cast<float>(rowY), MSGBOX_WIDTH, MSGBOX_LINE_GROWTH);
    RenderImage(TEXTURE_MSGBOX_BOTTOM, fx, static_cast<float>(rowY), MSGBOX_WIDTH, FRAME_BOTTOM_HEIGHT);
}

void RenderLines(const std::vector<MsgBoxTextLine*>& lines, int centreX, int y) {
    CUIRenderText* r = CUIRenderText::GetInstance();
    r->SetBgColorRGBA(0, 0, 0, 0);
    for (const MsgBoxTextLine* line : lines) {
        r->SetTextColor(line->colour);
        if (platform::Font* f = LineFont(line->bold)) r->SetFont(f);
        const platform::TextSize size = Extent(line->text.c_str());
        const int w = static_cast<int>(static_cast<float>(size.cx) / g_fScreenRateX);
        const int h = static_cast<int>(static_cast<float>(size.cy) / g_fScreenRateY);
        r->RenderText(centreX - w / 2, y, line->text.c_str(), 0, 0, 1, nullptr);
        y += h + LINE_GAP;
    }
}

}  // namespace msgbox_parts

bool CNewUICommonMessageBox::CreateEmpty(int kind, float depth) {
    m_iKind = kind;
    if (kind == MSGBOX_COMMON_TYPE_OK || kind == MSGBOX_COMMON_TYPE_OKCANCEL) {
        AddMsgHandler(MSGBOX_MSG_LEFT_CLICK, OkCancelHitTest);
        AddMsgHandler(MSGBOX_MSG_OK, CloseWithSound);
        if (kind == MSGBOX_COMMON_TYPE_OKCANCEL) AddMsgHandler(MSGBOX_MSG_CANCEL, CloseWithSound);
    }
    CNewUIMessageBoxBase::Create(MSGBOX_X, MSGBOX_Y, MSGBOX_WIDTH, MSGBOX_COMMON_HEIGHT, depth);
    msgbox_parts::PlaceButtons(m_OkButton, m_CancelButton, kind, GetX(), GetY(), GetWidth(), GetHeight());
    return true;
}

bool CNewUICommonMessageBox::Create(int kind, const char* text, uint32_t colour, bool bold, float depth) {
    CreateEmpty(kind, depth);
    AddText(text, colour, bold);
    return true;
}

void CNewUICommonMessageBox::AddText(const char* text, uint32_t colour, bool bold) {
    const size_t before = msgbox_parts::AddLines(m_Lines, text, colour, bold, COMMON_WRAP_WIDTH);
    const int grow = msgbox_parts::Growth(before, m_Lines.size(), COMMON_FREE_LINES);
    if (grow == 0) return;
    SetSize(GetWidth(), GetHeight() + grow);
    m_OkButton.MoveY(static_cast<float>(grow));
    m_CancelButton.MoveY(static_cast<float>(grow));
}

void CNewUICommonMessageBox::SetPos(int x, int y) {
    CNewUIMessageBoxBase::SetPos(x, y);
    const float half = static_cast<float>((GetWidth() / 2 - BUTTON_WIDTH) / 2);
    const float by = static_cast<float>(y + GetHeight() - BUTTON_FROM_BOTTOM);
    m_OkButton.SetPos(static_cast<float>(x) + half, by);
    m_CancelButton.SetPos(static_cast<float>(x + GetWidth() / 2) + half, by);
}

bool CNewUICommonMessageBox::Update() {
    m_OkButton.UpdateMouseEvent();
    if (m_iKind == MSGBOX_COMMON_TYPE_OKCANCEL) m_CancelButton.UpdateMouseEvent();
    return true;
}

bool CNewUICommonMessageBox::Render() {
    EnableAlphaBlend(true);
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    const int lines = static_cast<int>(m_Lines.size());
    msgbox_parts::RenderFrame(GetX(), GetY(), GetWidth(), GetHeight(), std::max(0, lines - COMMON_FREE_LINES));
    msgbox_parts::RenderLines(m_Lines, GetX() + MSGBOX_WIDTH / 2, GetY() + TEXT_TOP);
    if (m_iKind == MSGBOX_COMMON_TYPE_OK || m_iKind == MSGBOX_COMMON_TYPE_OKCANCEL) m_OkButton.Render();
    if (m_iKind == MSGBOX_COMMON_TYPE_OKCANCEL) m_CancelButton.Render();
    DisableAlphaBlend();
    return true;
}

void CNewUICommonMessageBox::DeleteLines() {
    for (MsgBoxTextLine* line : m_Lines) delete line;
    m_Lines.clear();
}

int CNewUICommonMessageBox::OkCancelHitTest(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    return msgbox_parts::HitTestButtons<CNewUICommonMessageBox>(box);
}

int CNewUICommonMessageBox::CloseWithSound(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    return msgbox_parts::CloseWithSound<CNewUICommonMessageBox>(box);
}

bool CreateOkMessageBox(const char* text, uint32_t colour) {
    CNewUIMessageBoxFactory::TContainer<CNewUICommonMessageBox> container;
    CNewUICommonMessageBox* box = CNewUIMessageBoxMng::GetInstance()->AddMsgBox(&container);
    if (!box) return false;
    box->Create(MSGBOX_COMMON_TYPE_OK, text, colour, false, 3.0f);
    return true;
}

namespace msgbox_parts {

void PostAnswer(CNewUIMessageBoxBase* box, int msg) { CNewUIMessageBoxMng::GetInstance()->PostMsg(box, msg); }

int CloseBox(CNewUIMessageBoxBase* box) {
    PlaySoundEffect(MSGBOX_ANSWER_SOUND);
    CNewUIMessageBoxMng::GetInstance()->PostMsg(box, MSGBOX_MSG_CLOSE);
    return MSGBOX_RESULT_STOP;
}

}  // namespace msgbox_parts

}  // namespace VORN3B
