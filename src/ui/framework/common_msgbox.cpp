// The common message box, and the text lines, frame and buttons it shares with the item-model box.
#include "ui/framework/common_msgbox.h"

#include <algorithm>
#include <cstring>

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

// Top and bottom add up to 67 + 50 = 117, the height of a new box, so a box that has not grown
// needs no middle strip.
constexpr int FRAME_TOP_HEIGHT = 67;
constexpr int FRAME_BOTTOM_HEIGHT = 50;
constexpr int LINE_GAP = 4;
constexpr int BUTTON_WIDTH = 54;
constexpr int BUTTON_HEIGHT = 30;
constexpr int BUTTON_FROM_BOTTOM = 50;

// May be null when that font is not loaded; callers then keep the font already selected.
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

// Size in screen pixels, not virtual units. Without a language helper, a device context or a text
// it stays 0 x 0, so a wrap then sees every text as fitting on one line.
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
    // Plain char may be signed; without the cast, bytes from 0x80 up could be negative and fail
    // the comparisons below.
    const auto b = static_cast<uint8_t>(text[pos]);
    size_t n = 1;
    if (utf8) n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    else if (platform::IsLeadByteEx(codePage, b) && pos + 1 < text.size()) n = 2;
    // A sequence cut off at the end of the text counts only the bytes that are left, so a caller
    // adding this length cannot step past the end.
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
    // Null gives no lines at all, while an empty text passes the width test below and gives one
    // blank line.
    if (!text) return lines;
    ScopedLineFont font(bold);
    std::string rest = text;
    if (WidthNow(rest) <= limit) {
        lines.push_back(rest);
        return lines;
    }
    // Decided once on the whole text, because a piece cut from it could pass for the other
    // encoding.
    const bool utf8 = CLanguageHelper::IsValidUtf8(text);
    const int codePage = GetLanguageHelper() ? GetLanguageHelper()->GetCodePage() : platform::kCodePageKorean;
    while (!rest.empty()) {
        size_t cut = 0;
        while (cut < rest.size()) {
            const size_t n = CharLength(rest, cut, utf8, codePage);
            // Measures the whole prefix each time instead of adding up character widths, so
            // rounding errors do not accumulate. With 40 characters of width 10 and a limit of
            // 180, the pieces hold 18, 18 and 4 characters.
            if (WidthNow(rest.substr(0, cut + n)) > limit) break;
            cut += n;
        }
        // A character wider than the whole line still makes a line of its own.
        if (cut == 0) cut = CharLength(rest, 0, utf8, codePage);
        lines.push_back(rest.substr(0, cut));
        rest.erase(0, cut);
        // A remainder that fits becomes the last line at once, without another scan by character.
        if (!rest.empty() && WidthNow(rest) <= limit) {
            lines.push_back(rest);
            break;
        }
    }
    return lines;
}

// The kind must be stored first, since HasButtons reads it. A kind without buttons leaves before
// any handler is added, so its box has to bring its own.
void MsgBoxBody::BindDefaults(CNewUIMessageBoxBase& box, int boxKind, MsgBoxCallback hitTest, MsgBoxCallback close) {
    kind = boxKind;
    if (!HasButtons()) return;
    box.AddMsgHandler(MSGBOX_MSG_LEFT_CLICK, hitTest);
    box.AddMsgHandler(MSGBOX_MSG_OK, close);
    if (kind == MSGBOX_COMMON_TYPE_OKCANCEL) box.AddMsgHandler(MSGBOX_MSG_CANCEL, close);
}

// Reads the box's position and size, so they must be set before. At (205, 100) with 230 x 117 the
// buttons sit at y 167: a lone OK at x 205 + 115 - 27 = 293, a pair at 235 and 350, each centred
// in its half.
void MsgBoxBody::PlaceButtons(const CNewUIMessageBoxBase& box) {
    const int x = box.GetX(), width = box.GetWidth();
    const float by = static_cast<float>(box.GetY() + box.GetHeight() - BUTTON_FROM_BOTTOM);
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

void MsgBoxBody::AddText(CNewUIMessageBoxBase& box, const char* text, uint32_t colour, bool bold, int limit,
                         size_t freeLines) {
    // The count before the append keeps lines already paid for from growing the box again. With
    // two free lines, going from 1 line to 4 adds 15 x (4 - 2) = 30 pixels; a fifth line then adds
    // 15.
    const size_t before = lines.size();
    for (std::string& piece : WrapMsgBoxText(text, limit, bold)) {
        auto* line = new MsgBoxTextLine;
        line->text = std::move(piece);
        line->colour = colour;
        line->bold = bold;
        lines.push_back(line);
    }
    if (lines.size() <= freeLines) return;
    const int grow = MSGBOX_LINE_GROWTH * static_cast<int>(lines.size() - std::max(before, freeLines));
    box.SetSize(box.GetWidth(), box.GetHeight() + grow);
    // The buttons keep positions of their own and do not follow SetSize, so they move down by the
    // same amount to stay at the bottom edge.
    ok.MoveY(static_cast<float>(grow));
    cancel.MoveY(static_cast<float>(grow));
}

void MsgBoxBody::UpdateButtons() {
    if (HasButtons()) ok.UpdateMouseEvent();
    if (kind == MSGBOX_COMMON_TYPE_OKCANCEL) cancel.UpdateMouseEvent();
}

// The strips are stacked from the top and do not look at height, so middles must match it: a box
// of 147 needs two, as 67 + 2 x 15 + 50 = 147. They are also drawn at the fixed box width; only
// the back picture uses width and height.
void RenderMsgBoxFrame(int left, int y, int width, int height, int middles, int topImage) {
    EnableAlphaBlend(true);
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    const float x = static_cast<float>(left);
    RenderImage(TEXTURE_MSGBOX_BACK, x, static_cast<float>(y + 2), static_cast<float>(width - 8),
                static_cast<float>(height - 10));
    RenderImage(topImage, x, static_cast<float>(y), MSGBOX_WIDTH, FRAME_TOP_HEIGHT);
    int rowY = y + FRAME_TOP_HEIGHT;
    for (int i = 0; i < middles; ++i, rowY += MSGBOX_LINE_GROWTH)
        RenderImage(TEXTURE_MSGBOX_MIDDLE, x, static_cast<float>(rowY), MSGBOX_WIDTH, MSGBOX_LINE_GROWTH);
    RenderImage(TEXTURE_MSGBOX_BOTTOM, x, static_cast<float>(rowY), MSGBOX_WIDTH, FRAME_BOTTOM_HEIGHT);
}

void RenderMsgBoxFrame(const CNewUIMessageBoxBase& box, int middles, int topImage) {
    RenderMsgBoxFrame(box.GetX(), box.GetY(), box.GetWidth(), box.GetHeight(), middles, topImage);
}

void RenderMsgBoxFrame(const CNewUIMessageBoxBase& box, int middles) {
    RenderMsgBoxFrame(box, middles, TEXTURE_MSGBOX_TOP);
}

// Draws back to front: frame, lines, buttons. The frame leaves blending on for the other two, and
// it is turned off only at the end.
void MsgBoxBody::Render(const CNewUIMessageBoxBase& box, int middles, int centreX) {
    RenderMsgBoxFrame(box, middles);
    RenderLines(box, centreX);
    if (HasButtons()) ok.Render();
    if (kind == MSGBOX_COMMON_TYPE_OKCANCEL) cancel.Render();
    DisableAlphaBlend();
}

void MsgBoxBody::RenderLines(const CNewUIMessageBoxBase& box, int centreX, int top) const {
    const int y = box.GetY();

    CUIRenderText* r = CUIRenderText::GetInstance();
    r->SetBgColorRGBA(0, 0, 0, 0);
    int lineY = y + top;
    for (const MsgBoxTextLine* line : lines) {
        r->SetTextColor(line->colour);
        // Select the font before measuring: Extent uses the current font, and the centring and the
        // line step both depend on it.
        if (platform::Font* f = LineFont(line->bold)) r->SetFont(f);
        const platform::TextSize size = Extent(line->text.c_str());
        const int w = static_cast<int>(static_cast<float>(size.cx) / g_fScreenRateX);
        const int h = static_cast<int>(static_cast<float>(size.cy) / g_fScreenRateY);
        r->RenderText(centreX - w / 2, lineY, line->text.c_str(), 0, 0, 1, nullptr);
        // Lines advance by their own text height plus the gap, not by the 15 pixels the box grows
        // for each line.
        lineY += h + LINE_GAP;
    }
}

// Posts the answer to the manager instead of running it here, so a click reaches the same OK and
// Cancel handlers as any other posted answer. A click beside the buttons is passed on to the next
// handler.
int MsgBoxBody::HitTest(CNewUIMessageBoxBase* box) {
    int answer = 0;
    if (HasButtons() && ok.IsMouseIn()) answer = MSGBOX_MSG_OK;
    else if (kind == MSGBOX_COMMON_TYPE_OKCANCEL && cancel.IsMouseIn()) answer = MSGBOX_MSG_CANCEL;
    if (!answer) return MSGBOX_RESULT_NEXT;
    CNewUIMessageBoxMng::GetInstance()->PostMsg(box, answer);
    return MSGBOX_RESULT_STOP;
}

void MsgBoxBody::DeleteLines() {
    for (MsgBoxTextLine* line : lines) delete line;
    // Clearing drops the freed pointers, so a second call, such as the destructor's after an
    // earlier release, deletes nothing twice.
    lines.clear();
}

int CloseMsgBoxWithSound(CNewUIMessageBoxBase* box) {
    PlaySoundEffect(MSGBOX_ANSWER_SOUND);
    CNewUIMessageBoxMng::GetInstance()->PostMsg(box, MSGBOX_MSG_CLOSE);
    return MSGBOX_RESULT_STOP;
}

// Null and boxes of other types give false, so their OK is not held back.
bool IsOkRefused(CNewUIMessageBoxBase* box) {
    auto* common = dynamic_cast<CNewUICommonMessageBox*>(box);
    return common && !common->GetOkButton().IsEnabled();
}

void CNewUICommonMessageBox::SetRequester(int key, const char* name) {
    m_iRequesterKey = key;
    // Keeps at most 10 bytes and ends them with a zero, since strncpy writes none when the name
    // fills the space. A null name is stored as empty.
    std::strncpy(m_szRequesterName, name ? name : "", sizeof m_szRequesterName - 1);
    m_szRequesterName[sizeof m_szRequesterName - 1] = 0;
}

// The order matters: PlaceButtons needs both the kind that BindDefaults stores and the geometry
// that the base Create sets.
bool CNewUICommonMessageBox::CreateEmpty(int kind, float depth) {
    m_Body.BindDefaults(*this, kind, OkCancelHitTest, CloseWithSound);
    CNewUIMessageBoxBase::Create(MSGBOX_X, MSGBOX_Y, MSGBOX_WIDTH, MSGBOX_COMMON_HEIGHT, depth);
    m_Body.PlaceButtons(*this);
    return true;
}

// The text comes after CreateEmpty, which sets the starting height; lines added earlier would lose
// their growth.
bool CNewUICommonMessageBox::Create(int kind, const char* text, uint32_t colour, bool bold, float depth) {
    CreateEmpty(kind, depth);
    AddText(text, colour, bold);
    return true;
}

void CNewUICommonMessageBox::AddText(const char* text, uint32_t colour, bool bold) {
    m_Body.AddText(*this, text, colour, bold, MSGBOX_WRAP_WIDTH, MSGBOX_FREE_LINES);
}

void CNewUICommonMessageBox::SetPos(int x, int y) {
    CNewUIMessageBoxBase::SetPos(x, y);
    // The same formula as the two-button case of PlaceButtons; change both together.
    const float half = static_cast<float>((GetWidth() / 2 - BUTTON_WIDTH) / 2);
    const float by = static_cast<float>(y + GetHeight() - BUTTON_FROM_BOTTOM);
    m_Body.ok.SetPos(static_cast<float>(x) + half, by);
    m_Body.cancel.SetPos(static_cast<float>(x + GetWidth() / 2) + half, by);
}

bool CNewUICommonMessageBox::Update() {
    m_Body.UpdateButtons();
    return true;
}

bool CNewUICommonMessageBox::Render() {
    const int lines = static_cast<int>(m_Body.lines.size());
    // The casts to int matter: in size_t, one line minus two would wrap to a huge count instead of
    // -1, which becomes 0 strips.
    m_Body.Render(*this, std::max(0, lines - static_cast<int>(MSGBOX_FREE_LINES)), GetX() + MSGBOX_WIDTH / 2);
    return true;
}

// Handlers are static, so the box comes in as the base type; one that is not a common box is left
// to the next handler.
int CNewUICommonMessageBox::OkCancelHitTest(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    auto* b = dynamic_cast<CNewUICommonMessageBox*>(box);
    return b ? b->m_Body.HitTest(b) : MSGBOX_RESULT_NEXT;
}

int CNewUICommonMessageBox::CloseWithSound(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    return dynamic_cast<CNewUICommonMessageBox*>(box) ? CloseMsgBoxWithSound(box) : MSGBOX_RESULT_NEXT;
}

// The box gets its text only after the manager has taken it; on false the notice is not shown, and
// the caller has to deal with that.
bool CreateOkMessageBox(const char* text, uint32_t colour) {
    CNewUIMessageBoxFactory::TContainer<CNewUICommonMessageBox> container;
    CNewUICommonMessageBox* box = CNewUIMessageBoxMng::GetInstance()->AddMsgBox(&container);
    if (!box) return false;
    box->Create(MSGBOX_COMMON_TYPE_OK, text, colour, false, 3.0f);
    return true;
}

}  // namespace VORN3B
