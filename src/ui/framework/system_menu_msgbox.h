// The game menu box: exit the game, another server, another character, options, close.
#pragma once
#include "ui/framework/msgbox_base.h"
#include "ui/framework/msgbox_button.h"
#include "ui/framework/msgbox_layout.h"

namespace VORN3B {

// Declares the menu box, its layout and the message ids that tie the two halves of a click
// together: the left-click handler posts one of these ids, and the handler registered for it
// carries out the choice. The handlers are static and reach the box through their first parameter.
constexpr int MSGBOX_MSG_MENU_EXIT_GAME = 3857;
constexpr int MSGBOX_MSG_MENU_SERVER_SELECT = 3858;
constexpr int MSGBOX_MSG_MENU_CHARACTER_SELECT = 3859;
constexpr int MSGBOX_MSG_MENU_OPTION = 3860;

constexpr int TEXT_MIX_WINDOW_OPEN = 592;

class CSystemMenuMsgBox : public CNewUIMessageBoxBase {
public:
    // BUTTONS comes last and so equals 5, the size of m_Buttons; a new button goes before it and
    // needs its own table row.
    enum Button { EXIT, SERVER_SELECT, CHARACTER_SELECT, OPTIONS, CLOSE, BUTTONS };
    bool Create(float depth);
    using CNewUIMessageBoxBase::Create;
    bool Update() override;
    bool Render() override;
    // The index is not checked: it must be 0 to 4.
    CNewUIMessageBoxButton& GetButton(int button) { return m_Buttons[button]; }

    static int OnLeftClick(CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);
    static int OnExitGame(CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);
    static int OnServerSelect(CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);
    static int OnCharacterSelect(CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);
    static int OnOption(CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);
    static int OnClose(CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);

private:
    CNewUIMessageBoxButton m_Buttons[BUTTONS];
};

class CSystemMenuMsgBoxLayout : public TMsgBoxLayout<CSystemMenuMsgBox> {
public:
    bool SetLayout() override;
};

}  // namespace VORN3B
