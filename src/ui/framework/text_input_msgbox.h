// The message box in which the player types one value: text lines over one entry field and the OK
// (and Cancel) button, the field keeping the keyboard while the box's Enter and Esc still answer.
#pragma once
#include <cstdint>
#include <memory>

#include "ui/classic/text_input_box.h"
#include "ui/framework/common_msgbox.h"

namespace VORN3B {

constexpr int MSGBOX_TEXT_INPUT_HEIGHT = 132;

// What an amount box's OK does with the typed amount, which is never 0; answers as a box handler does.
using AmountAction = int (*)(CNewUIMessageBoxBase* box, int amount);

class CNewUITextInputMsgBox : public CNewUIMessageBoxBase {
public:
    CNewUITextInputMsgBox() = default;
    ~CNewUITextInputMsgBox() override { CNewUITextInputMsgBox::Release(); }

    // At (205, 100), 230 x 132, with the buttons of its kind and a field of width x height that takes
    // at most maxLength characters, masked when password is set; the field gets the keyboard.
    bool Create(int kind, int width, int height, int maxLength, bool password);
    // Wraps at 180 units; past the first line the box grows 15 units a line, the field and the buttons
    // moving down with it.
    void AddText(const char* text, uint32_t colour = 0xFFFFFFFFu, bool bold = false);
    // The field's option bits (digits only, the dark backdrop).
    void SetOption(int bits);
    // The field's text, terminated, at most min(size, 256) - 1 bytes; empty without a field.
    void GetInputText(char* buffer, int size);
    // The decimal value the field's text starts with; 0 for an empty field.
    int GetInputAmount();
    int GetKind() const { return m_Body.kind; }
    void SetPin(uint16_t pin) { m_wPin = pin; }
    uint16_t GetPin() const { return m_wPin; }
    void SetAmountAction(AmountAction action) { m_pAmountAction = action; }
    AmountAction GetAmountAction() const { return m_pAmountAction; }

    void Release() override;
    bool Update() override;
    bool Render() override;

    static int OkCancelHitTest(CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);

    CUITextInputBox* GetInputBox() { return m_pField.get(); }
    const std::vector<MsgBoxTextLine*>& GetLines() const { return m_Body.lines; }
    CNewUIMessageBoxButton& GetOkButton() { return m_Body.ok; }
    CNewUIMessageBoxButton& GetCancelButton() { return m_Body.cancel; }

    using CNewUIMessageBoxBase::Create;

private:
    MsgBoxBody m_Body;
    std::unique_ptr<CUITextInputBox> m_pField;
    uint16_t m_wPin = 0;
    AmountAction m_pAmountAction = nullptr;
};

}  // namespace VORN3B
