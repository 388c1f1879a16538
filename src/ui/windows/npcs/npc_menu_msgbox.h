// The NPC menu boxes: the trainer's menu and recovery box, the seed master's, the seed
// investigator's and the guide's, each a title, a few lines and two options over a close button.
#pragma once
#include "ui/framework/msgbox_base.h"
#include "ui/framework/msgbox_button.h"
#include "ui/framework/msgbox_layout.h"

namespace VORN3B {

constexpr int MSGBOX_MSG_TRAINER_RECOVER = 3864;
constexpr int MSGBOX_MSG_TRAINER_MIX = 3865;
constexpr int MSGBOX_MSG_TRAINER_RECOVER_KIND2 = 3866;
constexpr int MSGBOX_MSG_TRAINER_RECOVER_KIND1 = 3867;
constexpr int MSGBOX_MSG_SEEDMASTER_TYPE10 = 3879;
constexpr int MSGBOX_MSG_SEEDMASTER_TYPE11 = 3880;
constexpr int MSGBOX_MSG_SEEDINVESTIGATOR_TYPE12 = 3881;
constexpr int MSGBOX_MSG_SEEDINVESTIGATOR_TYPE13 = 3882;
constexpr int MSGBOX_MSG_DELGARDO_REGISTER = 3885;
constexpr int MSGBOX_MSG_DELGARDO_EXCHANGE = 3886;

// What one menu box shows and posts; its handlers are bound by the box itself.
struct NpcMenuLayout {
    int title;
    int lines[3];
    int lineY[3];
    int optionY[2];
    int optionText[2];
    int optionMessage[2];
};

class CNpcMenuMsgBox : public CNewUIMessageBoxBase {
public:
    static constexpr int MIDDLE_STRIPS = 7;
    bool Create(float depth);
    using CNewUIMessageBoxBase::Create;
    bool Update() override;
    bool Render() override;
    CNewUIMessageBoxButton& GetOption(int i) { return m_Options[i]; }
    CNewUIMessageBoxButton& GetCloseButton() { return m_Close; }

protected:
    virtual const NpcMenuLayout& Layout() const = 0;
    // The handlers of the two options and of the close button.
    virtual void BindHandlers() = 0;
    // The text of a line: the text number itself unless the box builds it.
    virtual std::string LineText(int i) const;
    virtual uint32_t LineColour(int i) const;

private:
    CNewUIMessageBoxButton m_Options[2];
    CNewUIMessageBoxButton m_Close;
};

class CTrainerMenuMsgBox : public CNpcMenuMsgBox {
protected:
    const NpcMenuLayout& Layout() const override;
    void BindHandlers() override;
    std::string LineText(int i) const override;
};

class CTrainerRecoverMsgBox : public CNpcMenuMsgBox {
protected:
    const NpcMenuLayout& Layout() const override;
    void BindHandlers() override;
    std::string LineText(int i) const override;
    uint32_t LineColour(int i) const override;
};

class CSeedMasterMenuMsgBox : public CNpcMenuMsgBox {
protected:
    const NpcMenuLayout& Layout() const override;
    void BindHandlers() override;
};

class CSeedInvestigatorMenuMsgBox : public CNpcMenuMsgBox {
protected:
    const NpcMenuLayout& Layout() const override;
    void BindHandlers() override;
};

class CDelgardoMainMenuMsgBox : public CNpcMenuMsgBox {
protected:
    const NpcMenuLayout& Layout() const override;
    void BindHandlers() override;
};

#define VASK_NPC_MENU_LAYOUT(Name, Box)          \
    class Name : public TMsgBoxLayout<Box> {     \
    public:                                      \
        bool SetLayout() override;               \
    };
VASK_NPC_MENU_LAYOUT(CTrainerMenuMsgBoxLayout, CTrainerMenuMsgBox)
VASK_NPC_MENU_LAYOUT(CTrainerRecoverMsgBoxLayout, CTrainerRecoverMsgBox)
VASK_NPC_MENU_LAYOUT(CSeedMasterMenuMsgBoxLayout, CSeedMasterMenuMsgBox)
VASK_NPC_MENU_LAYOUT(CSeedInvestigatorMenuMsgBoxLayout, CSeedInvestigatorMenuMsgBox)
VASK_NPC_MENU_LAYOUT(CDelgardoMainMenuMsgBoxLayout, CDelgardoMainMenuMsgBox)
#undef VASK_NPC_MENU_LAYOUT

// The menu box a talk function opens (trainer 7, seed master 23, seed investigator 24, guide 32);
// false for the others.
bool OpenTalkMenuBox(int function);

}  // namespace VORN3B
