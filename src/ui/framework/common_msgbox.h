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
// Text lines wrap at this width; the first two lines fit the box as it is made.
constexpr int MSGBOX_WRAP_WIDTH = 180;
constexpr size_t MSGBOX_FREE_LINES = 2;

// The pixel width of a text in the font its line is drawn with, in virtual units.
int MeasureMsgBoxText(const char* text, bool bold);
// Breaks a text between characters (not at blanks) into pieces at most limit pixels wide.
std::vector<std::string> WrapMsgBoxText(const char* text, int limit, bool bold);

// What the common and item-model boxes share: the kind, the owned text lines and the OK and Cancel
// buttons, with how they are laid out, grown, answered and drawn.
class MsgBoxBody {
public:
    MsgBoxBody() = default;
    ~MsgBoxBody() { DeleteLines(); }
    MsgBoxBody(const MsgBoxBody&) = delete;
    MsgBoxBody& operator=(const MsgBoxBody&) = delete;

    // Stores the kind; kinds 0 and 1 get the default answers: a click on a button answers it, an
    // answer closes the box.
    void BindDefaults(CNewUIMessageBoxBase& box, int kind, MsgBoxCallback hitTest, MsgBoxCallback close);
    bool HasButtons() const { return kind == MSGBOX_COMMON_TYPE_OK || kind == MSGBOX_COMMON_TYPE_OKCANCEL; }
    // A lone OK centred, or OK and Cancel side by side, 50 pixels above the box's bottom.
    void PlaceButtons(const CNewUIMessageBoxBase& box);
    // Appends the wrapped lines; past `freeLines` lines the box grows 15 pixels a line, its buttons with it.
    void AddText(CNewUIMessageBoxBase& box, const char* text, uint32_t colour, bool bold, int limit, size_t freeLines);
    void UpdateButtons();
    // The frame with `middles` middle strips, the lines centred on centreX, the buttons.
    void Render(const CNewUIMessageBoxBase& box, int middles, int centreX);
    // The lines alone, from `top` pixels below the box's top, each centred on centreX.
    void RenderLines(const CNewUIMessageBoxBase& box, int centreX, int top = 35) const;
    // The click message: OK under the cursor answers OK, Cancel (of an OK-and-Cancel box) Cancel.
    int HitTest(CNewUIMessageBoxBase* box);
    void DeleteLines();

    int kind = MSGBOX_COMMON_TYPE_OK;
    std::vector<MsgBoxTextLine*> lines;
    CNewUIMessageBoxButton ok;
    CNewUIMessageBoxButton cancel;
};

// Alpha blending on, opaque white, and the frame of a box of that size: back, top, the middle strips,
// bottom. Blending stays on. The menu boxes draw the other top picture.
void RenderMsgBoxFrame(int x, int y, int width, int height, int middles, int topImage);
void RenderMsgBoxFrame(const CNewUIMessageBoxBase& box, int middles, int topImage);
void RenderMsgBoxFrame(const CNewUIMessageBoxBase& box, int middles);

// Sound 25 and the close message to the box; the answer of the default handlers.
int CloseMsgBoxWithSound(CNewUIMessageBoxBase* box);
// True for a common box whose OK button is disabled: Enter, which the manager turns into OK, is refused
// there as a click on the button is.
bool IsOkRefused(CNewUIMessageBoxBase* box);

class CNewUICommonMessageBox : public CNewUIMessageBoxBase {
public:
    CNewUICommonMessageBox() = default;

    // At (205, 100), 230 x 117, with the buttons of its kind and their default handlers.
    bool CreateEmpty(int kind, float depth = 3.0f);
    bool Create(int kind, const char* text, uint32_t colour, bool bold, float depth = 3.0f);
    // Wraps at 180 pixels; a box of more than two lines grows 15 pixels a line, its buttons with it.
    void AddText(const char* text, uint32_t colour = 0xFFFFFFFFu, bool bold = false);
    void DisableOkButton() { m_Body.ok.SetEnabled(false); }
    int GetKind() const { return m_Body.kind; }
    // Moves the box with both buttons at their two-button places.
    void SetPos(int x, int y) override;
    bool Update() override;
    bool Render() override;

    const std::vector<MsgBoxTextLine*>& GetLines() const { return m_Body.lines; }
    CNewUIMessageBoxButton& GetOkButton() { return m_Body.ok; }
    CNewUIMessageBoxButton& GetCancelButton() { return m_Body.cancel; }

    // The default handlers: a click on a button answers OK or Cancel; either answer closes the box.
    static int OkCancelHitTest(CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);
    static int CloseWithSound(CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);

    using CNewUIMessageBoxBase::Create;

    // The player a request box answers: kept in the box, so a later request of the same kind
    // cannot redirect the answer of this one.
    void SetRequester(int key, const char* name);
    int GetRequesterKey() const { return m_iRequesterKey; }
    const char* GetRequesterName() const { return m_szRequesterName; }

private:
    MsgBoxBody m_Body;
    int m_iRequesterKey = 0;
    char m_szRequesterName[11] = {};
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

}  // namespace VORN3B
