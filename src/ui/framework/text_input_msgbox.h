// The message box in which the player types one value (least form: text lines, one field, OK and Cancel).
#pragma once
#include "ui/classic/text_input_box.h"
#include "ui/framework/common_msgbox.h"

namespace VORN3B {

// STAND-IN (message boxes): a common OK-and-Cancel box with one entry field under its lines, for the
// layouts that need a typed value; the box's own frame, options and field placement come with it.
class CNewUITextInputMsgBox : public CNewUICommonMessageBox {
public:
    bool Create(int width, int height, int maxLength, bool password);
    // The field's text, terminated, at most size - 1 bytes.
    void GetInputText(char* buffer, int size);
    CUITextInputBox& GetInputBox() { return m_InputBox; }
    bool Update() override;
    bool Render() override;

private:
    CUITextInputBox m_InputBox;
};

}  // namespace VORN3B
