// The server's notice box: wrapped text lines and one close button; Enter and Esc leave it open.
#pragma once
#include <cstdint>
#include <vector>

#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_layout.h"

namespace VORN3B {

constexpr int MSGBOX_MSG_DIALOG_CLOSE = 3871;

class CDialogMsgBox : public CNewUIMessageBoxBase {
public:
    CDialogMsgBox() = default;
    ~CDialogMsgBox() override { CDialogMsgBox::Release(); }

    // At (205, 100), 230 x 117, with the close button centred near its bottom.
    bool Create(float depth = 3.0f);
    // Wraps at 180 pixels; past two lines the box grows 15 pixels a line and the close button moves down.
    void AddText(const char* text, uint32_t colour = 0xFFFFFFFFu, bool bold = false);
    void Release() override;
    bool Update() override;
    bool Render() override;

    const std::vector<MsgBoxTextLine*>& GetLines() const { return m_Body.lines; }
    CNewUIMessageBoxButton& GetCloseButton() { return m_Body.ok; }

    // A click on the close button asks for the close; the close plays the answer sound and closes.
    static int ClickClose(CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);
    static int Close(CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);

    using CNewUIMessageBoxBase::Create;

private:
    // The body's OK button serves as the close button; no default answers are bound.
    MsgBoxBody m_Body;
};

class CDialogMsgBoxLayout : public TMsgBoxLayout<CDialogMsgBox> {
public:
    bool SetLayout() override;
};

}  // namespace VORN3B
