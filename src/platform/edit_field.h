// Our edit control in place of the system's hidden EDIT child windows: text, caret and selection, the
// clipboard commands, the length limit, password masking, single- and multi-line layout in a font,
// painting into a text context, the input method's composition, and which field holds the focus.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

struct EditField;
struct TextDC;

// Styles.
constexpr uint32_t kEditMultiline = 0x0004;
constexpr uint32_t kEditPassword = 0x0020;
constexpr uint32_t kEditAutoVScroll = 0x0040;
constexpr uint32_t kEditAutoHScroll = 0x0080;
constexpr uint32_t kEditVScroll = 0x00200000;

// Messages of an edit field besides the keyboard ones (MSG_KEYDOWN, MSG_CHAR, the IME messages),
// MSG_SETFONT (wParam: the Font*), MSG_ERASEBKGND and MSG_PAINT (wParam: the TextDC to paint into,
// whose origin is the field's top-left corner).
// EM_SETSEL: wParam start, lParam end. A start of -1 drops the selection and keeps the caret; any
// other pair is clamped to the text as unsigned values (so -1 or -2 mean the end) and the caret goes
// to the end of the pair.
constexpr uint32_t EM_SETSEL = 0x00B1;
constexpr uint32_t EM_SCROLL = 0x00B5;      // wParam SB_*; multi-line; answers the lines moved
constexpr uint32_t EM_LINESCROLL = 0x00B6;  // lParam lines; multi-line
constexpr uint32_t EM_GETLINECOUNT = 0x00BA;
constexpr uint32_t EM_LIMITTEXT = 0x00C5;   // wParam UTF-16 units; 0 for the largest limit
constexpr uintptr_t SB_LINEUP = 0, SB_LINEDOWN = 1, SB_PAGEUP = 2, SB_PAGEDOWN = 3;

// A field about to paint sends MSG_CTLCOLOREDIT (wParam: the TextDC, lParam: the field) to the main
// window procedure, which sets the context's text and background colours and answers a brush of the
// background colour. Unanswered (0), the field paints black text on white.
constexpr intptr_t EditBrush(uint32_t colour) { return static_cast<intptr_t>(0x1000000u | (colour & 0xFFFFFFu)); }

// The selection of the focused field, colours 0x00BBGGRR. The highlight is neither black nor white in
// any channel that a reader of the picture takes for ink, so selection stays distinguishable.
constexpr uint32_t kEditHighlightColour = 0xD77800;
constexpr uint32_t kEditHighlightTextColour = 0xFFFFFF;

constexpr size_t kEditMaxLimit = 0x7FFFFFFE;

using EditFieldProc = intptr_t (*)(EditField* field, uint32_t message, uintptr_t wParam, intptr_t lParam);

// A visible field of that style and client size (pixels); x and y are kept for whoever asks.
EditField* CreateEditField(uint32_t style, int x, int y, int width, int height);
// Gives the focus back to the main window when the field holds it; messages still queued for it are dropped.
void DestroyEditField(EditField* field);
bool IsEditField(const EditField* field);

// The procedure chain: the field's messages go to its procedure, which may pass them on to the one it
// replaced (CallEditFieldProc); DefEditFieldProc is the field's own behaviour.
EditFieldProc SetEditFieldProc(EditField* field, EditFieldProc proc);
intptr_t CallEditFieldProc(EditFieldProc proc, EditField* field, uint32_t message, uintptr_t wParam, intptr_t lParam);
intptr_t DefEditFieldProc(EditField* field, uint32_t message, uintptr_t wParam, intptr_t lParam);
intptr_t SendEditFieldMessage(EditField* field, uint32_t message, uintptr_t wParam, intptr_t lParam);
void SetEditFieldUserData(EditField* field, void* data);
void* GetEditFieldUserData(const EditField* field);

void ShowEditField(EditField* field, bool show);
bool IsEditFieldVisible(const EditField* field);
void SetEditFieldSize(EditField* field, int width, int height);
void GetEditFieldRect(const EditField* field, int* x, int* y, int* width, int* height);
uint32_t GetEditFieldStyle(const EditField* field);
struct Font;
Font* GetEditFieldFont(const EditField* field);

// The text (UTF-16, without a composition under way).
std::u16string GetEditFieldText(const EditField* field);
// The text in the system code page into a buffer of size bytes: whole characters only, at most size - 1
// bytes and a terminator. Returns the bytes written before the terminator.
size_t GetEditFieldTextA(const EditField* field, char* out, size_t size);
// Replaces the text (caret to the start, nothing selected); a text over the limit is cut at the last
// whole character that fits.
void SetEditFieldText(EditField* field, const std::u16string& text);
size_t GetEditFieldLimit(const EditField* field);
void GetEditFieldSelection(const EditField* field, size_t* start, size_t* end);
// The caret in client pixels of the field, as painted (after scrolling).
bool GetEditFieldCaretPos(const EditField* field, int* x, int* y);
// The vertical scroll bar's position (multi-line); the text follows EM_LINESCROLL and EM_SCROLL, the
// bar follows the text, and setting the bar alone leaves the text where it is.
int GetEditFieldScrollPos(const EditField* field);
void SetEditFieldScrollPos(EditField* field, int pos);
// The first line shown (multi-line) and the pixels scrolled to the left (single-line).
int GetEditFieldFirstLine(const EditField* field);
int GetEditFieldScrollX(const EditField* field);

// The keyboard focus: a field, or null for the main window. Returns the field that had it.
EditField* SetFocusEditField(EditField* field);
EditField* GetFocusEditField();

}  // namespace platform
