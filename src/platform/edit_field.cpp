// The edit field model: editing commands, layout in the field's font, painting and the focus.
#include "platform/edit_field.h"

#include <algorithm>
#include <vector>

#include "platform/codepage.h"
#include "platform/ime.h"
#include "platform/messages.h"
#include "platform/text_dc.h"
#include "platform/window.h"

namespace platform {

struct EditField {
    uint32_t style = 0;
    int x = 0, y = 0, width = 0, height = 0;
    bool visible = true;
    EditFieldProc proc = DefEditFieldProc;
    void* userData = nullptr;
    TextDC* measure = nullptr;  // no bitmap: measures in the field's font
    Font* font = nullptr;
    std::u16string text;
    size_t anchor = 0;  // the selection runs from anchor to caret
    size_t caret = 0;
    size_t limit = kEditMaxLimit;
    int scrollX = 0;
    int firstLine = 0;
    int scrollBarPos = 0;
    std::u16string composition;
};

namespace {

std::vector<EditField*> s_Fields;
EditField* s_pFocus = nullptr;

struct Line {
    size_t start;
    size_t length;
};

bool Multiline(const EditField* f) { return (f->style & kEditMultiline) != 0; }
bool Password(const EditField* f) { return (f->style & kEditPassword) != 0; }
bool IsHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

size_t SelMin(const EditField* f) { return std::min(f->anchor, f->caret); }
size_t SelMax(const EditField* f) { return std::max(f->anchor, f->caret); }

int Width(const EditField* f, const char16_t* s, size_t n) {
    TextSize size{0, 0};
    GetTextExtentPoint32W(f->measure, s, static_cast<int>(n), &size);
    return size.cx;
}

int LineHeight(const EditField* f) {
    TextSize size{0, 0};
    GetTextExtentPoint32W(f->measure, u"", 0, &size);
    return size.cy;
}

// What the field shows: the text (or its mask) with the composition at the caret.
struct View {
    std::u16string shown;
    size_t caret = 0;
    size_t selStart = 0, selEnd = 0;
    size_t compStart = 0, compLength = 0;
    std::vector<Line> lines;
};

void WrapLines(const EditField* f, View& v) {
    const std::u16string& s = v.shown;
    if (!Multiline(f)) {
        v.lines.push_back({0, s.size()});
        return;
    }
    size_t start = 0;
    for (;;) {
        size_t end = start;
        while (end < s.size() && s[end] != u'\r' && s[end] != u'\n') ++end;
        // One paragraph, wrapped at the field's width after the last blank that still fits.
        size_t p = start;
        do {
            size_t n = 0;
            while (p + n < end && Width(f, &s[p], n + 1) <= f->width) ++n;
            if (p + n < end) {
                if (n == 0) n = 1;
                for (size_t b = p + n; b > p; --b) {
                    if (s[b] == u' ') {
                        n = b + 1 - p;  // the blank stays at the end of its line
                        break;
                    }
                }
                if (n > 1 && IsLow(s[p + n])) --n;
            }
            v.lines.push_back({p, n});
            p += n;
        } while (p < end);
        if (end >= s.size()) break;
        start = end + ((s[end] == u'\r' && end + 1 < s.size() && s[end + 1] == u'\n') ? 2 : 1);
        if (start >= s.size()) {
            v.lines.push_back({start, 0});
            break;
        }
    }
}

View MakeView(const EditField* f) {
    View v;
    v.shown = Password(f) ? std::u16string(f->text.size(), u'*') : f->text;
    v.caret = f->caret;
    v.selStart = SelMin(f);
    v.selEnd = SelMax(f);
    if (!f->composition.empty()) {
        v.shown.insert(f->caret, f->composition);
        v.compStart = f->caret;
        v.compLength = f->composition.size();
        v.caret += v.compLength;
        if (v.selStart >= f->caret) v.selStart += v.compLength;
        if (v.selEnd >= f->caret) v.selEnd += v.compLength;
    }
    WrapLines(f, v);
    return v;
}

// The line that holds a position: the last one starting at or before it.
size_t LineOf(const View& v, size_t pos) {
    size_t i = 0;
    for (size_t k = 0; k < v.lines.size(); ++k)
        if (v.lines[k].start <= pos) i = k;
    return i;
}

int VisibleLines(const EditField* f) {
    int lh = LineHeight(f);
    return lh > 0 ? std::max(1, f->height / lh) : 1;
}

int MaxFirstLine(const EditField* f, const View& v) {
    return std::max(0, static_cast<int>(v.lines.size()) - VisibleLines(f));
}

void SetFirstLine(EditField* f, const View& v, int line) {
    f->firstLine = std::max(0, std::min(line, MaxFirstLine(f, v)));
    f->scrollBarPos = f->firstLine;
}

// Scrolls so that the caret shows, after an edit or a caret move.
void KeepCaretVisible(EditField* f) {
    View v = MakeView(f);
    if (Multiline(f)) {
        int line = static_cast<int>(LineOf(v, v.caret));
        int first = f->firstLine;
        if (line < first) first = line;
        if (line >= first + VisibleLines(f)) first = line - VisibleLines(f) + 1;
        SetFirstLine(f, v, first);
        return;
    }
    int total = Width(f, v.shown.data(), v.shown.size());
    int cx = Width(f, v.shown.data(), v.caret);
    if (total + 1 <= f->width) {
        f->scrollX = 0;
        return;
    }
    if (cx - f->scrollX > f->width - 1) f->scrollX = cx - (f->width - 1);
    if (cx < f->scrollX) f->scrollX = cx;
    f->scrollX = std::max(0, std::min(f->scrollX, total + 1 - f->width));
}

// Positions step over whole characters: a surrogate pair, and a line break of two units.
size_t PrevPos(const EditField* f, size_t pos) {
    if (pos == 0) return 0;
    const std::u16string& t = f->text;
    size_t p = pos - 1;
    if (p > 0 && ((IsLow(t[p]) && IsHigh(t[p - 1])) || (t[p] == u'\n' && t[p - 1] == u'\r'))) --p;
    return p;
}

size_t NextPos(const EditField* f, size_t pos) {
    const std::u16string& t = f->text;
    if (pos >= t.size()) return t.size();
    size_t p = pos + 1;
    if (p < t.size() && ((IsHigh(t[pos]) && IsLow(t[p])) || (t[pos] == u'\r' && t[p] == u'\n'))) ++p;
    return p;
}

void SetCaret(EditField* f, size_t pos, bool extend) {
    f->caret = std::min(pos, f->text.size());
    if (!extend) f->anchor = f->caret;
    KeepCaretVisible(f);
}

void DeleteSelection(EditField* f) {
    size_t a = SelMin(f), b = SelMax(f);
    if (a == b) return;
    f->text.erase(a, b - a);
    f->anchor = f->caret = a;
}

// Puts text in place of the selection, as much of it as the limit lets in, never part of a character.
// Answers the units inserted.
size_t ReplaceSelection(EditField* f, std::u16string s) {
    if (!Multiline(f)) {
        size_t br = s.find_first_of(u"\r\n");
        if (br != std::u16string::npos) s.resize(br);
    }
    size_t kept = f->text.size() - (SelMax(f) - SelMin(f));
    size_t room = f->limit > kept ? f->limit - kept : 0;
    if (s.size() > room) {
        s.resize(room);
        if (!s.empty() && (IsHigh(s.back()) || (s.back() == u'\r'))) s.pop_back();
    }
    DeleteSelection(f);
    f->text.insert(f->caret, s);
    f->caret += s.size();
    f->anchor = f->caret;
    KeepCaretVisible(f);
    return s.size();
}

void Copy(const EditField* f) {
    if (Password(f) || SelMin(f) == SelMax(f)) return;
    SetClipboardText(f->text.substr(SelMin(f), SelMax(f) - SelMin(f)));
}

void Paste(EditField* f) {
    std::u16string clip;
    if (!GetClipboardText(&clip) || clip.empty()) return;
    // Control characters other than line breaks and tabs never enter a field.
    std::u16string clean;
    for (char16_t c : clip)
        if (c >= 0x20 || c == u'\r' || c == u'\n' || (c == u'\t' && Multiline(f))) clean += c;
    ReplaceSelection(f, clean);
}

void OnChar(EditField* f, uintptr_t code) {
    if (code > 0xFFFF) return;
    const char16_t c = static_cast<char16_t>(code);
    switch (c) {
    case 1:  // select all
        f->anchor = 0;
        SetCaret(f, f->text.size(), true);
        return;
    case 3: Copy(f); return;
    case 22: Paste(f); return;
    case 24:
        if (Password(f)) return;
        Copy(f);
        DeleteSelection(f);
        KeepCaretVisible(f);
        return;
    case 8:
        if (SelMin(f) == SelMax(f)) f->anchor = PrevPos(f, f->caret);
        DeleteSelection(f);
        KeepCaretVisible(f);
        return;
    case 10:
    case 13:
        if (Multiline(f)) ReplaceSelection(f, u"\r\n");
        return;
    case 9:
        if (Multiline(f)) ReplaceSelection(f, u"\t");
        return;
    default: break;
    }
    if (c < 0x20 || c == 0x7F) return;
    // A high surrogate goes in only with room for its pair.
    size_t kept = f->text.size() - (SelMax(f) - SelMin(f));
    size_t need = IsHigh(c) ? 2 : 1;
    if (kept + need > f->limit) return;
    ReplaceSelection(f, std::u16string(1, c));
}

void MoveVertically(EditField* f, int lines, bool extend) {
    View v = MakeView(f);
    size_t line = LineOf(v, f->caret);
    long target = static_cast<long>(line) + lines;
    if (target < 0 || target >= static_cast<long>(v.lines.size())) {
        SetCaret(f, target < 0 ? 0 : f->text.size(), extend);
        return;
    }
    const Line& from = v.lines[line];
    int x = Width(f, &v.shown[from.start], f->caret - from.start);
    const Line& to = v.lines[static_cast<size_t>(target)];
    size_t best = to.start;
    for (size_t n = 1; n <= to.length; ++n) {
        if (Width(f, &v.shown[to.start], n) > x) {
            int before = Width(f, &v.shown[to.start], n - 1), after = Width(f, &v.shown[to.start], n);
            best = to.start + (x - before <= after - x ? n - 1 : n);
            break;
        }
        best = to.start + n;
    }
    SetCaret(f, best, extend);
}

void OnKeyDown(EditField* f, uintptr_t vk) {
    if (!f->composition.empty()) return;
    const bool shift = IsVirtualKeyHeld(VK_SHIFT);
    const bool multi = Multiline(f);
    const bool selected = SelMin(f) != SelMax(f);
    View v;
    switch (static_cast<int>(vk)) {
    case VK_LEFT:
    case VK_UP:
        if (vk == static_cast<uintptr_t>(VK_UP) && multi) return MoveVertically(f, -1, shift);
        return SetCaret(f, selected && !shift ? SelMin(f) : PrevPos(f, f->caret), shift);
    case VK_RIGHT:
    case VK_DOWN:
        if (vk == static_cast<uintptr_t>(VK_DOWN) && multi) return MoveVertically(f, 1, shift);
        return SetCaret(f, selected && !shift ? SelMax(f) : NextPos(f, f->caret), shift);
    case VK_HOME:
        v = MakeView(f);
        return SetCaret(f, multi ? v.lines[LineOf(v, f->caret)].start : 0, shift);
    case VK_END: {
        if (!multi) return SetCaret(f, f->text.size(), shift);
        v = MakeView(f);
        const Line& l = v.lines[LineOf(v, f->caret)];
        size_t end = l.start + l.length;
        // A wrapped line ends before the blank the next line follows.
        return SetCaret(f, end, shift);
    }
    case VK_DELETE:
        if (!selected) f->anchor = NextPos(f, f->caret);
        DeleteSelection(f);
        KeepCaretVisible(f);
        return;
    default: return;
    }
}

int ScrollBy(EditField* f, int lines) {
    if (!Multiline(f)) return 0;
    View v = MakeView(f);
    int before = f->firstLine;
    SetFirstLine(f, v, f->firstLine + lines);
    return f->firstLine - before;
}

// Colours for a paint: what the main window answers, else black on white. Answers the background.
uint32_t PaintColours(EditField* f, TextDC* dc) {
    intptr_t brush = SendMessage(MSG_CTLCOLOREDIT, reinterpret_cast<uintptr_t>(dc), reinterpret_cast<intptr_t>(f));
    if (brush == 0) {
        SetTextDCTextColor(dc, 0x000000);
        SetTextDCBkColor(dc, 0xFFFFFF);
        return 0xFFFFFF;
    }
    return static_cast<uint32_t>(brush) & 0xFFFFFFu;
}

void Paint(EditField* f, TextDC* dc) {
    if (!f->font) return;
    PaintColours(f, dc);
    const uint32_t ink = GetTextDCTextColor(dc), paper = GetTextDCBkColor(dc);
    Font* oldFont = SelectTextFont(dc, f->font);
    int oldMode = SetTextDCBkMode(dc, kBkModeOpaque);
    View v = MakeView(f);
    const int lh = LineHeight(f);
    const bool showSelection = s_pFocus == f && v.selStart != v.selEnd;
    const int first = Multiline(f) ? f->firstLine : 0;
    const int last = Multiline(f) ? std::min<int>(static_cast<int>(v.lines.size()), first + VisibleLines(f) + 1)
                                  : 1;
    for (int i = first; i < last; ++i) {
        const Line& l = v.lines[static_cast<size_t>(i)];
        const int y = (i - first) * lh;
        int x = Multiline(f) ? 0 : -f->scrollX;
        size_t p = l.start, end = l.start + l.length;
        while (p < end) {
            bool inSel = showSelection && p >= v.selStart && p < v.selEnd;
            size_t stop = end;
            for (size_t b : {v.selStart, v.selEnd, v.compStart, v.compStart + v.compLength})
                if (b > p && b < stop) stop = b;
            SetTextDCTextColor(dc, inSel ? kEditHighlightTextColour : ink);
            SetTextDCBkColor(dc, inSel ? kEditHighlightColour : paper);
            TextOutW(dc, x, y, &v.shown[p], static_cast<int>(stop - p));
            int w = Width(f, &v.shown[p], stop - p);
            if (v.compLength && p >= v.compStart && p < v.compStart + v.compLength)
                FillTextDCRect(dc, x, y + lh - 1, w, 1, ink);  // the composition is underlined
            x += w;
            p = stop;
        }
    }
    SetTextDCTextColor(dc, ink);
    SetTextDCBkColor(dc, paper);
    SetTextDCBkMode(dc, oldMode);
    SelectTextFont(dc, oldFont);
}

void Erase(EditField* f, TextDC* dc) {
    uint32_t paper = PaintColours(f, dc);
    FillTextDCRect(dc, 0, 0, std::min(f->width, TextDCWidth(dc)), std::min(f->height, TextDCHeight(dc)), paper);
}

}  // namespace

EditField* CreateEditField(uint32_t style, int x, int y, int width, int height) {
    EditField* f = new EditField();
    f->style = style;
    f->x = x;
    f->y = y;
    f->width = std::max(0, width);
    f->height = std::max(0, height);
    f->measure = CreateTextDC();
    s_Fields.push_back(f);
    return f;
}

void DestroyEditField(EditField* field) {
    auto it = std::find(s_Fields.begin(), s_Fields.end(), field);
    if (it == s_Fields.end()) return;
    s_Fields.erase(it);
    if (s_pFocus == field) s_pFocus = nullptr;
    DeleteTextDC(field->measure);
    delete field;
}

bool IsEditField(const EditField* field) {
    return field && std::find(s_Fields.begin(), s_Fields.end(), field) != s_Fields.end();
}

EditFieldProc SetEditFieldProc(EditField* field, EditFieldProc proc) {
    if (!field) return nullptr;
    EditFieldProc old = field->proc;
    field->proc = proc ? proc : DefEditFieldProc;
    return old;
}

intptr_t CallEditFieldProc(EditFieldProc proc, EditField* field, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    return (proc ? proc : DefEditFieldProc)(field, message, wParam, lParam);
}

intptr_t SendEditFieldMessage(EditField* field, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    if (!field) return 0;
    return field->proc(field, message, wParam, lParam);
}

intptr_t DefEditFieldProc(EditField* f, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    if (!f) return 0;
    switch (message) {
    case MSG_CHAR:
        if (f->composition.empty()) OnChar(f, wParam);
        return 0;
    case MSG_KEYDOWN: OnKeyDown(f, wParam); return 0;
    case MSG_IME_STARTCOMPOSITION:
        DeleteSelection(f);
        f->composition.clear();
        return 0;
    case MSG_IME_COMPOSITION:
        f->composition = GetImeCompositionString();
        KeepCaretVisible(f);
        return 0;
    case MSG_IME_ENDCOMPOSITION:
        f->composition.clear();
        KeepCaretVisible(f);
        return 0;
    case MSG_SETFONT:
        f->font = reinterpret_cast<Font*>(wParam);
        SelectTextFont(f->measure, f->font);
        KeepCaretVisible(f);
        return 0;
    case MSG_ERASEBKGND: Erase(f, reinterpret_cast<TextDC*>(wParam)); return 1;
    case MSG_PAINT: Paint(f, reinterpret_cast<TextDC*>(wParam)); return 0;
    case EM_SETSEL: {
        const size_t len = f->text.size();
        if (wParam == static_cast<uintptr_t>(-1)) {
            f->anchor = f->caret;
        } else {
            f->anchor = std::min<size_t>(wParam, len);
            f->caret = std::min<size_t>(static_cast<uintptr_t>(lParam), len);
        }
        KeepCaretVisible(f);
        return 0;
    }
    case EM_LIMITTEXT: f->limit = wParam == 0 || wParam > kEditMaxLimit ? kEditMaxLimit : wParam; return 0;
    case EM_GETLINECOUNT: return static_cast<intptr_t>(MakeView(f).lines.size());
    case EM_SCROLL: {
        int page = VisibleLines(f);
        int by = wParam == SB_LINEUP ? -1 : wParam == SB_LINEDOWN ? 1 : wParam == SB_PAGEUP ? -page
                 : wParam == SB_PAGEDOWN ? page : 0;
        return ScrollBy(f, by);
    }
    case EM_LINESCROLL: ScrollBy(f, static_cast<int>(lParam)); return Multiline(f) ? 1 : 0;
    default: return 0;
    }
}

void SetEditFieldUserData(EditField* field, void* data) {
    if (field) field->userData = data;
}

void* GetEditFieldUserData(const EditField* field) { return field ? field->userData : nullptr; }

void ShowEditField(EditField* field, bool show) {
    if (field) field->visible = show;
}

bool IsEditFieldVisible(const EditField* field) { return field && field->visible; }

void SetEditFieldSize(EditField* field, int width, int height) {
    if (!field) return;
    field->width = std::max(0, width);
    field->height = std::max(0, height);
    KeepCaretVisible(field);
}

void GetEditFieldRect(const EditField* field, int* x, int* y, int* width, int* height) {
    if (x) *x = field ? field->x : 0;
    if (y) *y = field ? field->y : 0;
    if (width) *width = field ? field->width : 0;
    if (height) *height = field ? field->height : 0;
}

uint32_t GetEditFieldStyle(const EditField* field) { return field ? field->style : 0; }
Font* GetEditFieldFont(const EditField* field) { return field ? field->font : nullptr; }

std::u16string GetEditFieldText(const EditField* field) { return field ? field->text : std::u16string(); }

size_t GetEditFieldTextA(const EditField* field, char* out, size_t size) {
    if (!out || size == 0) return 0;
    out[0] = 0;
    if (!field || field->text.empty()) return 0;
    return Utf16ToMultiByteBounded(kCodePageAnsi, field->text.data(), field->text.size(), out, size);
}

void SetEditFieldText(EditField* field, const std::u16string& text) {
    if (!field) return;
    std::u16string t = text.substr(0, std::min(text.size(), field->limit));
    if (t.size() < text.size() && !t.empty() && IsHigh(t.back())) t.pop_back();
    field->text = t;
    field->composition.clear();
    field->anchor = field->caret = 0;
    field->scrollX = 0;
    View v = MakeView(field);
    SetFirstLine(field, v, 0);
}

size_t GetEditFieldLimit(const EditField* field) { return field ? field->limit : 0; }

void GetEditFieldSelection(const EditField* field, size_t* start, size_t* end) {
    if (start) *start = field ? SelMin(field) : 0;
    if (end) *end = field ? SelMax(field) : 0;
}

bool GetEditFieldCaretPos(const EditField* field, int* x, int* y) {
    if (x) *x = 0;
    if (y) *y = 0;
    if (!field || !field->font) return false;
    View v = MakeView(field);
    if (!Multiline(field)) {
        if (x) *x = Width(field, v.shown.data(), v.caret) - field->scrollX;
        return true;
    }
    size_t line = LineOf(v, v.caret);
    const Line& l = v.lines[line];
    if (x) *x = Width(field, &v.shown[l.start], v.caret - l.start);
    if (y) *y = (static_cast<int>(line) - field->firstLine) * LineHeight(field);
    return true;
}

int GetEditFieldScrollPos(const EditField* field) { return field ? field->scrollBarPos : 0; }

void SetEditFieldScrollPos(EditField* field, int pos) {
    if (field) field->scrollBarPos = std::max(0, pos);
}

int GetEditFieldFirstLine(const EditField* field) { return field ? field->firstLine : 0; }
int GetEditFieldScrollX(const EditField* field) { return field ? field->scrollX : 0; }

EditField* SetFocusEditField(EditField* field) {
    EditField* old = s_pFocus;
    s_pFocus = IsEditField(field) ? field : nullptr;
    return old;
}

EditField* GetFocusEditField() { return s_pFocus; }

}  // namespace platform
