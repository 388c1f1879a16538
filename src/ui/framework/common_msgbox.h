// The common message box: a framed panel with centred text lines and an OK button, or OK and Cancel;
// the text lines and their wrapping, which the item-model box shares.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/msgbox_base.h"
#include "ui/framework/msgbox_button.h"

namespace VORN3B {

// One owned text line of a box.
struct MsgBoxTextLine {
    std::string text;
    uint32_t colour = 0xFFFFFFFFu;
    bool bold = false;
};

// Box kinds; any other kind has no buttons and no default handlers.
constexpr int MSGBOX_COMMON_TYPE_OK = 0;
constexpr int MSGBOX_COMMON_TYPE_OKCANCEL = 1;

constexpr int MSGBOX_WIDTH = 230;
constexpr int MSGBOX_COMMON_HEIGHT = 117;
constexpr int MSGBOX_LINE_GROWTH = 15;
constexpr int MSGBOX_X = 205;
constexpr int MSGBOX_Y = 100;
constexpr int MSGBOX_ANSWER_SOUND = 25;

// The pixel width of a text in the font its line is drawn with, in virtual units.
int MeasureMsgBoxText(const char* text, bool bold);
// Breaks a text between characters (not at blanks) into pieces at most limit pixels wide.
std::vector<std::string> WrapMsgBoxText(const char* text, int limit, bool bold);

class CNewUICommonMessageBox : public CNewUIMessageBoxBase {
public:
    CNewUICommonMessageBox() = default;
    ~CNewUICommonMessageBox() override { DeleteLines(); }

    // At (205, 100), 230 x 117, with the buttons of its kind and their default handlers.
    bool CreateEmpty(int kind, float depth = 3.0f);
    bool Create(int kind, const char* text, uint32_t colour, bool bold, float depth = 3.0f);
    // Wraps at 180 pixels; a box of more than two lines grows 15 pixels a line, its buttons with it.
    void AddText(const char* text, uint32_t colour = 0xFFFFFFFFu, bool bold = false);
    void DisableOkButton() { m_OkButton.SetEnabled(false); }
    int GetKind() const { return m_iKind; }
    // Moves the box with both buttons at their two-button places.
    void SetPos(int x, int y) override;
    bool Update() override;
    bool Render() override;

    const std::vector<MsgBoxTextLine*>& GetLines() const { return m_Lines; }
    CNewUIMessageBoxButton& GetOkButton() { return m_OkButton; }
    CNewUIMessageBoxButton& GetCancelButton() { return m_CancelButton; }

    // The default handlers: a click on a button answers OK or Cancel; either answer closes the box.
    static int OkCancelHitTest(CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);
    static int CloseWithSound(CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);

    using CNewUIMessageBoxBase::Create;

private:
    void DeleteLines();
    int m_iKind = MSGBOX_COMMON_TYPE_OK;
    std::vector<MsgBoxTextLine*> m_Lines;
    CNewUIMessageBoxButton m_OkButton;
    CNewUIMessageBoxButton m_CancelButton;
};

// A common box that carries two numbers for its layout.
class CFenrirRepairMsgBox : public CNewUICommonMessageBox {
public:
    void SetValue1(int value) { m_iValue1 = value; }
    void SetValue2(int value) { m_iValue2 = value; }
    int GetValue1() const { return m_iValue1; }
    int GetValue2() const { return m_iValue2; }

private:
    int m_iValue1 = 0;
    int m_iValue2 = 0;
};

// An OK-only notice; false when the box manager did not take the box.
bool CreateOkMessageBox(const char* text, uint32_t colour = 0xFFFFFFFFu);

// What the common and item-model boxes share: their lines, how lines grow the box, the button places
// and the frame.
namespace msgbox_parts {
// Appends the wrapped lines; returns how many lines the box had before.
size_t AddLines(std::vector<MsgBoxTextLine*>& lines, const char* text, uint32_t colour, bool bold, int limit);
// The growth in pixels when a box with `before` lines now has `after`, the first `free` lines free.
int Growth(size_t before, size_t after, size_t free);
// A lone OK centred, or OK and Cancel side by side, at the bottom of the box.
void PlaceButtons(CNewUIMessageBoxButton& ok, CNewUIMessageBoxButton& cancel, int kind, int x, int y, int width,
                  int height);
// The back, the top, `middles` middle strips and the bottom.
void RenderFrame(int x, int y, int width, int height, int middles);
// Each line centred on centreX, from y down, line height + 4 apart.
void RenderLines(const std::vector<MsgBoxTextLine*>& lines, int centreX, int y);

void PostAnswer(CNewUIMessageBoxBase* box, int msg);
// Sound 25 and the close message to the box.
int CloseBox(CNewUIMessageBoxBase* box);

// A click on OK answers OK; on Cancel (OK-and-Cancel boxes) Cancel; elsewhere dispatch goes on.
template <class Box>
int HitTestButtons(CNewUIMessageBoxBase* base) {
    Box* box = dynamic_cast<Box*>(base);
    if (!box) return MSGBOX_RESULT_NEXT;
    if (box->GetKind() != MSGBOX_COMMON_TYPE_OK && box->GetKind() != MSGBOX_COMMON_TYPE_OKCANCEL)
        return MSGBOX_RESULT_NEXT;
    if (box->GetOkButton().IsMouseIn()) {
        PostAnswer(box, MSGBOX_MSG_OK);
        return MSGBOX_RESULT_STOP;
    }
    if (box->GetKind() == MSGBOX_COMMON_TYPE_OKCANCEL && box->GetCancelButton().IsMouseIn()) {
        PostAnswer(box, MSGBOX_MSG_CANCEL);
        return MSGBOX_RESULT_STOP;
    }
    return MSGBOX_RESULT_NEXT;
}

template <class Box>
int CloseWithSound(CNewUIMessageBoxBase* base) {
    Box* box = dynamic_cast<Box*>(base);
    return box ? CloseBox(box) : MSGBOX_RESULT_NEXT;
}
}  // namespace msgbox_parts

}  // namespace VORN3B
