// The combining boxes: the chaos-mix menu that picks one of three mix types, and the confirmation
// box whose OK asks the server to combine.
#pragma once
#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_base.h"
#include "ui/framework/msgbox_button.h"
#include "ui/framework/msgbox_layout.h"

namespace VORN3B {

constexpr int MSGBOX_MSG_CHAOSMIX_TYPE0 = 3861;
constexpr int MSGBOX_MSG_CHAOSMIX_TYPE1 = 3862;
constexpr int MSGBOX_MSG_CHAOSMIX_TYPE2 = 3863;

// C1 0x86 [mix id][socket index]: the combining request, each one byte.
void SendRequestMix(int mixId, int subType);

class CChaosMixMenuMsgBox : public CNewUIMessageBoxBase {
public:
    bool Create(float depth);
    using CNewUIMessageBoxBase::Create;
    bool Update() override;
    bool Render() override;
    CNewUIMessageBoxButton& GetChoiceButton(int i) { return m_Choices[i]; }
    CNewUIMessageBoxButton& GetCloseButton() { return m_CloseButton; }

    static int OnLeftClick(CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);
    static int OnClose(CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);

private:
    CNewUIMessageBoxButton m_Choices[3];
    CNewUIMessageBoxButton m_CloseButton;
};

class CChaosMixMenuMsgBoxLayout : public TMsgBoxLayout<CChaosMixMenuMsgBox> {
public:
    bool SetLayout() override;
};

class CMixCheckMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
public:
    bool SetLayout() override;
};

}  // namespace VORN3B
