// The key-pad box: a PIN typed with the mouse on ten shuffled digit keys and a delete key, shown
// only as stars, over OK and Cancel.
#pragma once
#include <vector>

#include "ui/framework/common_msgbox.h"

namespace VORN3B {

constexpr int MSGBOX_MSG_KEYPAD_DIGIT = 3843;   // parameter: the digit, a 32-bit int
constexpr int MSGBOX_MSG_KEYPAD_DELETE = 3844;
constexpr int MSGBOX_KEY_PAD_HEIGHT = 252;
constexpr int MSGBOX_KEY_PAD_KEYS = 10;

// A digit key: its own picture by the mouse state, dimmed while the mouse is elsewhere.
class CNewUIKeyPadButton : public CNewUIMessageBoxButton {
public:
    void Render() override;
};

class CNewUIDeleteKeyPadButton : public CNewUIMessageBoxButton {
public:
    void Render() override;
};

class CNewUIKeyPadMsgBox : public CNewUIMessageBoxBase {
public:
    CNewUIKeyPadMsgBox() = default;
    ~CNewUIKeyPadMsgBox() override { CNewUIKeyPadMsgBox::Release(); }

    // At (205, 100), 230 x 252; the digits are dealt to the keys anew from the game's random source.
    bool Create(int pinLength);
    // One line, unwrapped; the box does not grow.
    void AddText(const char* text, uint32_t colour = 0xFFFFFFFFu, bool bold = false);

    int GetPinLength() const { return m_iPinLength; }
    int GetInputLength() const;
    const char* GetInput() const { return m_szInput; }
    // The decimal value of the digits entered.
    int GetInputValue() const;
    void ClearInput();
    void SetPinToConfirm(const char* pin);
    bool IsPinConfirmed() const;
    bool IsAllSameDigits() const;
    int GetDigit(int key) const { return key >= 0 && key < MSGBOX_KEY_PAD_KEYS ? m_iDigits[key] : -1; }
    CNewUIMessageBoxButton& GetKey(int key) { return m_Keys[key]; }
    CNewUIMessageBoxButton& GetDeleteKey() { return m_DeleteKey; }
    CNewUIMessageBoxButton& GetOkButton() { return m_Ok; }
    CNewUIMessageBoxButton& GetCancelButton() { return m_Cancel; }
    const std::vector<MsgBoxTextLine*>& GetLines() const { return m_Body.lines; }

    void Release() override;
    bool Update() override;
    bool Render() override;

    static int KeyHitTest(CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);
    static int DigitHandler(CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);
    static int DeleteHandler(CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);

    using CNewUIMessageBoxBase::Create;

private:
    int m_iPinLength = 0;
    int m_iDigits[MSGBOX_KEY_PAD_KEYS] = {};
    char m_szInput[21] = {};
    char m_szPinToConfirm[11] = {};
    MsgBoxBody m_Body;  // the text lines only; the pad places and answers its own buttons
    CNewUIKeyPadButton m_Keys[MSGBOX_KEY_PAD_KEYS];
    CNewUIDeleteKeyPadButton m_DeleteKey;
    CNewUIMessageBoxButton m_Ok;
    CNewUIMessageBoxButton m_Cancel;
};

}  // namespace VORN3B
