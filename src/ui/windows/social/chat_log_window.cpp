// The chat log window: the lists of chat rows by message type, their view, filter, drawing and mouse.
#include "ui/windows/social/chat_log_window.h"

#include <algorithm>
#include <cstring>

#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "core/draw_2d.h"
#include "core/language_helper.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "core/text_search.h"
#include "data/text_table.h"
#include "platform/gl_api.h"
#include "platform/window.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/upcalls.h"
#include "ui/windows/social/chat_input_window.h"
#include "ui/windows/hud/option_window.h"

namespace {

// Keeps chat rows in one list per message type, with every stored row also going into list 0, and
// draws a page of the view list with a scroll bar and a resize bar. Text enters through AddText,
// which trims and filters, then AddLine splits it and StoreRow files the rows. One index,
// m_iCurrentLine, names the bottom row of the page; drawing, thumb and mouse zones all derive from
// it, and changes go through SetCurrentLine, apart from the resets to -1. GetY is the bottom edge,
// so the window grows upwards. The mouse pass records the hover and drag states that the next
// drawing shows.
constexpr int GL_LINEAR_FILTER = 0x2601;
constexpr int GL_CLAMP_TO_EDGE_WRAP = 0x812F;
constexpr int SOUND_WHISPER = 38;
// A text this short always fits one row and is stored without measuring.
constexpr size_t CHAT_LOG_UNSPLIT_BYTES = 20;
// In interface units, and shared by the "name : " prefix and the text: a prefix 66 wide leaves 200
// for the first row.
constexpr int CHAT_LOG_TEXT_ROOM = 266;

// Red, green, blue and alpha, in the order SetBgColorRGBA and SetTextColorRGBA take them.
struct RowColours {
    uint8_t back[4];
    uint8_t text[4];
};

// The colours of a message type's rows; false for a type that is not drawn.
bool GetRowColours(int type, bool frameShown, RowColours* c) {
    switch (type) {
    // With the frame shown the panel already darkens the area behind the rows, so these rows use a
    // thinner backing of their own.
    case 1: *c = {{0, 0, 0, static_cast<uint8_t>(frameShown ? 100 : 150)}, {205, 220, 239, 255}}; return true;
    case 2: *c = {{255, 200, 50, 150}, {0, 0, 0, 255}}; return true;
    case 3: *c = {{0, 0, 0, 150}, {100, 150, 255, 255}}; return true;
    case 4: *c = {{0, 0, 0, 150}, {255, 30, 0, 255}}; return true;
    case 5: *c = {{0, 200, 255, 150}, {0, 0, 0, 255}}; return true;
    case 6: *c = {{0, 255, 150, 200}, {0, 0, 0, 255}}; return true;
    case 7: *c = {{200, 200, 0, 200}, {0, 0, 0, 255}}; return true;
    case 8: *c = {{30, 30, 30, 200}, {250, 200, 50, 255}}; return true;
    case 9: *c = {{251, 231, 173, 200}, {0, 0, 0, 255}}; return true;
    default: return false;
    }
}

// Information and warning rows name no one to whisper to.
bool IsSpeakerRow(int type) { return type != 3 && type != 4 && type >= 1 && type <= 9; }

// The width of a wide text's first count characters in interface units.
int MeasureWide(const std::u16string& wide, int count) {
    const CLanguageHelper* language = GetLanguageHelper();
    platform::TextDC* dc = CUIRenderText::GetInstance()->GetFontDC();
    platform::TextSize size{0, 0};
    if (!language || !dc || count <= 0 || !language->GetTextExtentW(dc, wide.c_str(), count, &size)) return 0;
    // The extent comes in screen pixels: 320 pixels at a horizontal rate of 1.6 are 200 interface
    // units.
    return static_cast<int>(static_cast<float>(size.cx) / g_fScreenRateX);
}

// Without a language helper the result is empty, which SplitText treats as a text that cannot be
// measured.
std::u16string ToWide(const std::string& text) {
    std::u16string wide;
    if (const CLanguageHelper* language = GetLanguageHelper()) language->ToWide(wide, text.c_str());
    return wide;
}

// 65001 is the UTF-8 code page, so both halves of a split text go back to UTF-8 bytes.
std::string ToUtf8(const std::u16string& wide) {
    std::string out;
    if (const CLanguageHelper* language = GetLanguageHelper()) language->ToMultiByte(out, wide.c_str(), 65001);
    return out;
}

}  // namespace

// Starts from a released state, so a second call drops the old rows and filter. The base call
// comes before SetRows because the thumb position is worked out from the window position.
bool CNewUIChatLogWindow::Create(VORN3B::CNewUIManager* manager, int x, int y, int rows) {
    Release();
    if (!CNewUIEmptyWindow::Create(manager, x, y)) return false;
    SetRows(rows);
    LoadImages();
    return true;
}

// Puts the state back to its defaults as well as freeing the pictures. The rows are cleared before
// m_iRows and the current line are reset, so no index is left pointing into old rows.
void CNewUIChatLogWindow::Release() {
    UnloadImages();
    ResetFilter();
    ClearAllLines();
    CNewUIEmptyWindow::Release();
    m_iThumbX = m_iThumbY = 0;
    m_iWidth = CHAT_LOG_WIDTH;
    m_iHeight = 0;
    m_iRows = 6;
    m_bShowMessages = true;
    m_iCurrentLine = -1;
    m_iGrabOffset = 0;
    m_fBackAlpha = 0.6f;
    m_iMouseState = 0;
    m_bShowFrame = false;
    m_bHovered = false;
    m_iHoveredIndex = 0;
}

void CNewUIChatLogWindow::LoadImages() {
    LoadBitmap("Interface\\newui_scrollbar_up.tga", TEXTURE_CHAT_SCROLL_TOP, GL_LINEAR_FILTER, GL_CLAMP_TO_EDGE_WRAP);
    LoadBitmap("Interface\\newui_scrollbar_m.tga", TEXTURE_CHAT_SCROLL_MIDDLE, GL_LINEAR_FILTER, GL_CLAMP_TO_EDGE_WRAP);
    LoadBitmap("Interface\\newui_scrollbar_down.tga", TEXTURE_CHAT_SCROLL_BOTTOM, GL_LINEAR_FILTER,
               GL_CLAMP_TO_EDGE_WRAP);
    LoadBitmap("Interface\\newui_scroll_on.tga", TEXTURE_CHAT_SCROLL_THUMB, GL_LINEAR_FILTER, GL_CLAMP_TO_EDGE_WRAP);
    LoadBitmap("Interface\\newui_scroll_off.tga", TEXTURE_CHAT_SCROLL_THUMB_OFF, GL_LINEAR_FILTER,
               GL_CLAMP_TO_EDGE_WRAP);
    LoadBitmap("Interface\\newui_scrollbar_stretch.jpg", TEXTURE_CHAT_RESIZE_BAR, GL_LINEAR_FILTER,
               GL_CLAMP_TO_EDGE_WRAP);
    m_bImagesLoaded = true;
}

// The flag makes repeated calls harmless. The loop relies on the texture ids running without a gap
// from the scroll top to the resize bar, so an added picture needs an id inside that range to be
// freed here.
void CNewUIChatLogWindow::UnloadImages() {
    if (!m_bImagesLoaded) return;
    for (int id = TEXTURE_CHAT_SCROLL_TOP; id <= TEXTURE_CHAT_RESIZE_BAR; ++id) DeleteBitmap(static_cast<uint32_t>(id));
    m_bImagesLoaded = false;
}

// Null for a type outside 0 to 9; callers use that as their range check before indexing m_Lines.
CNewUIChatLogWindow::LineList* CNewUIChatLogWindow::List(int type) {
    return type < 0 || type >= CHAT_LOG_TYPES ? nullptr : &m_Lines[type];
}

const CNewUIChatLogWindow::LineList* CNewUIChatLogWindow::GetLineList(int type) const {
    return type < 0 || type >= CHAT_LOG_TYPES ? nullptr : &m_Lines[type];
}

int CNewUIChatLogWindow::GetLineCount(int type) const {
    const LineList* list = GetLineList(type);
    return list ? static_cast<int>(list->size()) : 0;
}

// The pointer leads into the list itself, so it must not be kept once rows are removed or cleared.
const CChatLogLine* CNewUIChatLogWindow::GetLine(int type, int n) const {
    if (n < 0 || n >= GetLineCount(type)) return nullptr;
    return &m_Lines[type][static_cast<size_t>(n)];
}

// The way in for a message: a null id or text counts as empty, and a message with both empty is
// dropped. Room is made before the filter is asked, so even a message the filter drops can push
// out an old row.
void CNewUIChatLogWindow::AddText(const char* id, const char* text, int type, int copyType) {
    const std::string sender = id ? id : "", line = text ? text : "";
    if (sender.empty() && line.empty()) return;
    LineList* list = List(type);
    if (!list) return;
    // A split message adds two rows, so one removal per message would let the lists grow past the limit.
    while (list->size() >= CHAT_LOG_MAX_LINES) RemoveOldestLine(type);
    while (ViewList().size() >= CHAT_LOG_MAX_LINES) RemoveOldestLine(0);
    // The filter holds back only type 1, and only while it has words. It acts on arrival: a
    // dropped message is not stored at all, and rows already in the lists stay when the filter
    // changes.
    if (m_FilterWords.empty() || type != 1) {
        AddLine(sender, line, type, copyType);
        return;
    }
    // A filter word may match the sender or the text; one match is enough to keep the message and,
    // if the option is on, to play the sound.
    if (!IsFilteredName(sender.c_str()) && !IsFilteredName(line.c_str())) return;
    AddLine(sender, line, type, copyType);
    if (GetNewUIOptionWindow()->IsWhisperSound()) PlaySoundEffect(SOUND_WHISPER);
}

// Files a row under its own type and in list 0. A type 4 row may also go into the list named by
// copyType, where 0 and 4 mean no further copy since it is already in both.
bool CNewUIChatLogWindow::StoreRow(const std::string& id, const std::string& text, int type, int copyType) {
    CChatLogLine row;
    if (!row.Set(id, text, type)) return false;
    m_Lines[type].push_back(row);
    m_Lines[0].push_back(row);
    if (type != 4 || copyType == 0 || copyType == 4) return true;
    LineList* copies = List(copyType);
    if (!copies) return false;
    copies->push_back(row);
    return true;
}

// Stores the message as one or two rows, then decides whether the view follows. The old current
// line is read first because the follow test compares it with the count after the rows are in.
void CNewUIChatLogWindow::AddLine(const std::string& id, const std::string& text, int type, int copyType) {
    if (!List(type)) return;
    const int before = m_iCurrentLine;
    int added = 0;
    if (text.size() < CHAT_LOG_UNSPLIT_BYTES) {
        if (!StoreRow(id, text, type, copyType)) return;
        added = 1;
    } else {
        std::string first, second;
        SplitText(id, text, &first, &second);
        if (!first.empty()) {
            if (!StoreRow(id, first, type, copyType)) return;
            ++added;
        }
        if (!second.empty()) {
            // The second row has no sender, so it is drawn without a name and a right click on it
            // sets no whisper target.
            if (!StoreRow("", second, type, copyType)) return;
            ++added;
        }
    }
    const int newest = ViewCount() - 1;
    const unsigned behind = static_cast<unsigned>(ViewCount() - before - 1 - added);
    // Without the frame there is no scroll bar to return with, so the view then goes to the newest
    // row every time.
    if ((added > 0 && behind < 3) || !m_bShowFrame) SetCurrentLine(newest);
}

// Blank rows go into the given list alone, without a copy in list 0, and the current line is not
// moved.
void CNewUIChatLogWindow::AddEmptyLines(int count, int type) {
    LineList* list = List(type);
    if (!list) return;
    for (int i = 0; i < count; ++i) {
        if (list->size() >= CHAT_LOG_MAX_LINES) RemoveOldestLine(type);
        CChatLogLine row;
        row.Set("", "", type);
        list->push_back(row);
    }
}

// Finds the longest start of the text that fits beside the sender's name. The rest goes to the
// second row whole, without being measured, so a message takes at most two rows.
void CNewUIChatLogWindow::SplitText(const std::string& id, const std::string& text, std::string* first,
                                    std::string* second) {
    first->clear();
    second->clear();
    const int room = CHAT_LOG_TEXT_ROOM - [&] {
        const std::u16string prefix = ToWide(id + " : ");
        return MeasureWide(prefix, static_cast<int>(prefix.size()));
    }();
    const std::u16string wide = ToWide(text);
    if (wide.empty()) {
        *first = text;  // a text that does not convert is kept whole
        return;
    }
    // A text with any blank is cut only at blanks, one without is cut between characters. If
    // "hello big world" is too wide but "hello big" fits, the rows are "hello big" and " world",
    // the blank staying with the second.
    const bool blankMode = wide.find(u' ') != std::u16string::npos;
    int position = static_cast<int>(wide.size());
    while (position >= 0 && MeasureWide(wide, position) > room) {
        if (blankMode) {
            // The search starts one before the last cut, or it would find the same blank again and
            // the loop would not end. Running out of blanks gives -1.
            const size_t blank = position > 0 ? wide.rfind(u' ', static_cast<size_t>(position - 1)) : std::u16string::npos;
            position = blank == std::u16string::npos ? -1 : static_cast<int>(blank);
        } else {
            --position;
        }
    }
    // No cut leaves a fitting start, for instance when the first word alone is too wide, so the
    // text stays whole in one row.
    if (position < 0) {
        *first = text;
        return;
    }
    *first = ToUtf8(wide.substr(0, static_cast<size_t>(position)));
    *second = ToUtf8(wide.substr(static_cast<size_t>(position)));
}

// When the view's list shrinks, the current line is passed through SetCurrentLine again to keep it
// inside the list.
void CNewUIChatLogWindow::RemoveOldestLine(int type) {
    LineList* list = List(type);
    if (!list || list->empty()) return;
    list->erase(list->begin());
    if (type == GetViewType()) SetCurrentLine(m_iCurrentLine);
}

void CNewUIChatLogWindow::ClearLines(int type) {
    LineList* list = List(type);
    if (!list) return;
    list->clear();
    if (type == GetViewType()) m_iCurrentLine = -1;
}

void CNewUIChatLogWindow::ClearAllLines() {
    for (int type = 0; type < CHAT_LOG_TYPES; ++type) ClearLines(type);
    m_iCurrentLine = -1;
}

// Looks through the newest count rows of the view for an exact text. A split message is held as
// two rows, so its full text is not found.
bool CNewUIChatLogWindow::FindText(const char* text, int count) const {
    const LineList& all = ViewList();
    if (all.empty() || !text) return false;
    int seen = 0;
    for (auto it = all.rbegin(); it != all.rend() && seen < count; ++it, ++seen)
        if (it->text == text) return true;
    return false;
}

// Replaces the filter with the words typed after the command. The first word is thrown away
// whatever it is, and up to five more are taken; with none, the filter is switched off.
void CNewUIChatLogWindow::SetFilter(const char* line) {
    ResetFilter();
    char buffer[61] = {};
    // Copies at most 60 bytes into a zeroed buffer of 61, so the last byte stays a terminator;
    // longer input is cut.
    if (line) std::strncpy(buffer, line, 60);
    int words = 0;
    char* save = nullptr;
    char* token = strtok_r(buffer, " ", &save);  // the command word
    while (token && words < 5) {
        token = strtok_r(nullptr, " ", &save);
        if (!token) break;
        AddFilterWord(token);
        ++words;
    }
    if (words > 0) {
        // The notice is type 3, so the filter just set does not hold it back.
        AddText("", g_TextTable.GetText(755), 3, 0);
    } else {
        ResetFilter();
        AddText("", g_TextTable.GetText(756), 3, 0);
    }
}

void CNewUIChatLogWindow::AddFilterWord(const char* word) {
    // Words beyond the limit and repeated words are ignored without notice.
    if (!word || m_FilterWords.size() >= CHAT_LOG_MAX_FILTER_WORDS) return;
    if (std::find(m_FilterWords.begin(), m_FilterWords.end(), word) != m_FilterWords.end()) return;
    m_FilterWords.emplace_back(word);
}

void CNewUIChatLogWindow::ResetFilter() { m_FilterWords.clear(); }

bool CNewUIChatLogWindow::IsFilteredName(const char* text) const {
    if (!text) return false;
    for (const std::string& word : m_FilterWords)
        if (ContainsText(text, word.c_str(), 0)) return true;
    return false;
}

void CNewUIChatLogWindow::ShowMessages() {
    m_bShowMessages = true;
    SetCurrentLine(ViewCount() - 1);
}

void CNewUIChatLogWindow::SetRows(int rows) {
    // Rounds down to a multiple of three, so 7 becomes 6. A result outside 3 to 15 becomes 3, not
    // the nearest end: 18 gives 3.
    m_iRows = rows / 3 * 3;
    if (m_iRows < 3 || m_iRows > 15) m_iRows = 3;
    if (m_iCurrentLine < m_iRows) SetCurrentLine(m_iRows - 1);
    UpdateSize();
    UpdateScrollBar();
}

// Keeps the page full whenever it can be. With 20 rows and a page of 6, the line is held between 5
// and 19; if all rows fit, the newest is always current, and an empty list gives -1.
void CNewUIChatLogWindow::SetCurrentLine(int line) {
    const int count = ViewCount();
    if (count <= m_iRows) {
        m_iCurrentLine = count - 1;
        return;
    }
    m_iCurrentLine = std::min(std::max(line, m_iRows - 1), count - 1);
}

void CNewUIChatLogWindow::ChangeBackAlpha() {
    // From the starting 0.6 the steps run 0.8, 0.2, 0.4 and back to 0.6.
    m_fBackAlpha += 0.2f;
    if (m_fBackAlpha > 0.9f) m_fBackAlpha = 0.2f;
}

void CNewUIChatLogWindow::UpdateSize() {
    m_iWidth = CHAT_LOG_WIDTH;
    m_iHeight = m_iRows * CHAT_LOG_ROW_HEIGHT + 10;
}

void CNewUIChatLogWindow::UpdateScrollBar() {
    const int count = ViewCount();
    float f = 1.0f;
    if (count > m_iRows)
        f = m_iCurrentLine < m_iRows ? 0.0f
                                     : static_cast<float>(m_iCurrentLine - m_iRows + 1) / static_cast<float>(count - m_iRows);
    // During a drag the mouse pass sets the thumb itself; placing it here too would make it jump
    // to the nearest line's position.
    if (m_iMouseState == 2) return;
    m_iThumbX = GetX() + m_iWidth - 15;
    m_iThumbY = static_cast<int>(static_cast<float>(GetY() - m_iHeight + 2) + static_cast<float>(m_iHeight - 34) * f);
}

float CNewUIChatLogWindow::RowTop() const {
    float top = static_cast<float>(GetY() - m_iHeight + 3);
    if (m_iCurrentLine < m_iRows) top += static_cast<float>(4 + (m_iRows - m_iCurrentLine - 1) * CHAT_LOG_ROW_HEIGHT);
    return top;
}

bool CNewUIChatLogWindow::Update() {
    UpdateScrollBar();
    return true;
}

bool CNewUIChatLogWindow::Render() {
    RenderBackground();
    RenderMessages();
    RenderFrame();
    return true;
}

void CNewUIChatLogWindow::RenderBackground() {
    if (!m_bShowFrame) return;
    EnableAlphaTest(true);
    EnableAlphaBlend(true);
    gl.Color4f(0.0f, 0.0f, 0.0f, m_fBackAlpha);
    RenderColorRect(static_cast<float>(GetX()), static_cast<float>(GetY() - m_iHeight), static_cast<float>(m_iWidth),
                    static_cast<float>(m_iHeight));
    // GL keeps the current colour, so it goes back to white or later pictures would be tinted.
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    EnableTexture2D();
    DisableAlphaBlend();
}

void CNewUIChatLogWindow::RenderMessages() {
    if (!m_bShowMessages || m_iCurrentLine < 0) return;
    EnableAlphaBlend(true);
    CUIRenderText* renderer = CUIRenderText::GetInstance();
    const LineList& rows = ViewList();
    const int first = m_iCurrentLine < m_iRows ? 0 : m_iCurrentLine - m_iRows + 1;
    const int top = static_cast<int>(RowTop());
    for (int index = first; index <= m_iCurrentLine && index < static_cast<int>(rows.size()); ++index) {
        const CChatLogLine& row = rows[static_cast<size_t>(index)];
        RowColours colours;
        // The font is set anew for each row because a type 8 row leaves the bold one selected.
        renderer->SetFont(g_hFontNormal);
        // A skipped row still takes up its place, since rows are placed by index.
        if (!GetRowColours(row.type, m_bShowFrame, &colours) || row.text.empty()) continue;
        if (row.type == 8) renderer->SetFont(g_hFontBold);
        std::string shown = row.text;
        if (!row.id.empty()) {
            // The hover state was recorded by the mouse pass and is matched by index. Only rows
            // with a sender change colour, as only they can give a whisper target.
            if (m_bHovered && m_iHoveredIndex == index) colours = {{30, 30, 30, 180}, {255, 128, 255, 255}};
            std::string id = row.id;
            if (const CLanguageHelper* language = GetLanguageHelper()) language->ConvertText(id, row.id.c_str());
            shown = id + " : " + row.text;
        }
        renderer->SetBgColorRGBA(colours.back[0], colours.back[1], colours.back[2], colours.back[3]);
        renderer->SetTextColorRGBA(colours.text[0], colours.text[1], colours.text[2], colours.text[3]);
        renderer->RenderText(GetX() + 4, top + CHAT_LOG_ROW_HEIGHT * (index - first) + 4, shown.c_str(), 0, 0, 1);
    }
    DisableAlphaBlend();
}

void CNewUIChatLogWindow::RenderFrame() {
    if (!m_bShowFrame) return;
    const float x = static_cast<float>(GetX()), y = static_cast<float>(GetY()), h = static_cast<float>(m_iHeight);
    const float trackX = x + static_cast<float>(m_iWidth) - 11.0f;
    EnableAlphaBlend(true);
    const float barTint = m_iMouseState == 4 ? 0.7f : 1.0f;
    gl.Color4f(barTint, barTint, barTint, 1.0f);
    RenderImage(TEXTURE_CHAT_RESIZE_BAR, x, y - h - 10.0f, 281.0f, 10.0f);
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    DisableAlphaBlend();
    RenderImage(TEXTURE_CHAT_SCROLL_TOP, trackX, y - h + 2.0f, 7.0f, 3.0f);
    // One 15-high piece per row. The pieces end exactly where the bottom cap begins only if
    // CHAT_LOG_ROW_HEIGHT is 15, so a change of row height must be carried over here.
    for (int i = 0; i < m_iRows; ++i)
        RenderImage(TEXTURE_CHAT_SCROLL_MIDDLE, trackX, y - h + 5.0f + 15.0f * static_cast<float>(i), 7.0f, 15.0f);
    RenderImage(TEXTURE_CHAT_SCROLL_BOTTOM, trackX, y - 5.0f, 7.0f, 3.0f);
    EnableAlphaBlend(true);
    const float thumbTint = m_iMouseState == 2 ? 0.7f : 1.0f;
    gl.Color4f(thumbTint, thumbTint, thumbTint, 1.0f);
    RenderImage(TEXTURE_CHAT_SCROLL_THUMB, static_cast<float>(m_iThumbX), static_cast<float>(m_iThumbY), 15.0f, 30.0f);
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    DisableAlphaBlend();
}

// Runs on m_iMouseState: 0 idle, 1 over the messages, 2 dragging the thumb, 3 over the resize bar,
// 4 dragging that bar. States 1 and 3 are entered only with the button up, so a press begun
// elsewhere cannot start a drag here.
bool CNewUIChatLogWindow::UpdateMouseEvent() {
    const int x = GetX(), y = GetY();
    const bool held = g_bMouseLeftHeld;
    const bool inMessages = IsMouseInRect(x, y - m_iHeight, m_iWidth, m_iHeight);
    if (m_iMouseState == 0 && !held && inMessages) {
        m_iMouseState = 1;
        return false;
    }
    if (!held && m_iMouseState == 1 && !inMessages) {
        m_iMouseState = 0;
        return true;
    }
    if (m_iMouseState == 1 && g_iMouseWheel != 0) {
        SetCurrentLine(g_iMouseWheel > 0 ? m_iCurrentLine - 1 : m_iCurrentLine + 1);
        // Cleared once used, so the same wheel movement does not scroll again on the next pass.
        g_iMouseWheel = 0;
    }
    // The hover is found afresh, or a row would keep its highlight after the mouse has left it.
    m_bHovered = false;
    if (inMessages && m_iCurrentLine >= 0) {
        const LineList& rows = ViewList();
        const int first = m_iCurrentLine < m_iRows ? 0 : m_iCurrentLine - m_iRows + 1;
        const float top = RowTop();
        for (int index = first; index <= m_iCurrentLine && index < static_cast<int>(rows.size()); ++index) {
            const CChatLogLine& row = rows[static_cast<size_t>(index)];
            if (!IsSpeakerRow(row.type)) continue;
            const int k = index - first;
            if (!IsMouseInRect(x + 4, static_cast<int>(top + 4.0f + static_cast<float>(CHAT_LOG_ROW_HEIGHT * k)),
                               CHAT_LOG_WIDTH, CHAT_LOG_ROW_HEIGHT))
                continue;
            m_bHovered = true;
            m_iHoveredIndex = index;
            if (CKeyStateTable::GetInstance().IsPressed(platform::VK_RBUTTON) && !row.id.empty())
                if (CNewUIChatInputBox* input = CNewUISystem::GetInstance()->GetNewUIChatInputBox())
                    input->SetWhisperId(row.id.c_str());
        }
    }
    // The scroll and resize bars exist only with the frame; hover, right click and wheel above
    // work without it.
    if (!m_bShowFrame) return true;
    if (m_iMouseState == 1 && held && IsMouseInRect(m_iThumbX, m_iThumbY, 15, 30)) {
        m_iMouseState = 2;
        // Remembers where on the thumb it was gripped, so it does not jump to put its top under
        // the mouse.
        m_iGrabOffset = g_iMouseY - m_iThumbY;
        return false;
    }
    const CKeyStateTable& keys = CKeyStateTable::GetInstance();
    // The mouse position is not tested here, so the drag goes on when the mouse slides off the
    // thumb, until the button is released.
    if (m_iMouseState == 2 && keys.IsHeld(platform::VK_LBUTTON)) {
        const int count = ViewCount();
        if (m_iRows >= count) return false;
        const int top = y - m_iHeight + 2;
        const int p = g_iMouseY - m_iGrabOffset;
        // Beyond either end of the track, the view goes to the oldest or newest page and the thumb
        // stops at its end.
        if (p < top) {
            SetCurrentLine(m_iRows - 1);
            m_iThumbY = top;
        } else if (p > y - 32) {
            SetCurrentLine(count - 1);
            m_iThumbY = y - 32;
        } else {
            SetCurrentLine(static_cast<int>(static_cast<float>(m_iRows) + static_cast<float>(p - top) /
                                                                            static_cast<float>(m_iHeight - 34) *
                                                                            static_cast<float>(count - m_iRows)));
            m_iThumbY = p;
        }
        return false;
    }
    if (m_iMouseState == 2 && keys.IsReleased(platform::VK_LBUTTON)) {
        m_iMouseState = 0;
        return true;
    }
    const int barY = y - m_iHeight - 10;
    const bool onBar = IsMouseInRect(x, barY, CHAT_LOG_WIDTH, 10);
    if (m_iMouseState == 0 && !held && onBar) {
        m_iMouseState = 3;
        return false;
    }
    if (!held && m_iMouseState == 3 && !onBar) {
        m_iMouseState = 0;
        return true;
    }
    if (m_iMouseState == 3 && held && onBar) {
        m_iMouseState = 4;
        return false;
    }
    if (m_iMouseState == 4 && held) {
        // Bands across the full 640 width turn the mouse height into a new size, so moving
        // sideways does not matter. From 6 rows there are three steps up, to 9, 12 and 15, and one
        // step down, to 3.
        for (int k = 0; k < (15 - m_iRows) / 3; ++k)
            if (IsMouseInRect(0, barY - 10 - 90 * (k + 1), 640, 55)) {
                SetRows(m_iRows + 3 * (k + 1));
                // Leaves at once because SetRows moves the bar, and barY and the loop bounds
                // belong to the old size.
                return false;
            }
        for (int k = 0; k < (m_iRows - 3) / 3; ++k)
            if (IsMouseInRect(0, barY + 10 + 45 * (k + 1), 640, 55)) {
                SetRows(m_iRows - 3 * (k + 1));
                return false;
            }
        // Above or below the bands, a fast pull goes straight to the largest or smallest size.
        if (IsMouseInRect(0, 0, 640, y - 241))
            SetRows(15);
        else if (IsMouseInRect(0, y - 51, 640, 51))
            SetRows(3);
        return false;
    }
    if (m_iMouseState == 4) {
        m_iMouseState = 0;
        return true;
    }
    return true;
}

// Adds a type 4 row with no sender and no extra copy; without a chat log window the text is
// dropped.
void AddChatLogText(const char* text) {
    if (CNewUIChatLogWindow* log = CNewUISystem::GetInstance()->GetNewUIChatLogWindow()) log->AddText("", text, 4, 0);
}
