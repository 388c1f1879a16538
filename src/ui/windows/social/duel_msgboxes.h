// The duel's message boxes: the invitation with its answer, the result, and the two refusals.
#pragma once

#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_button.h"
#include "ui/framework/msgbox_layout.h"

constexpr int MSGBOX_MSG_DUEL_OK = 3874;
constexpr int MSGBOX_MSG_DUEL_REFUSE = 3875;

namespace VORN3B {

// The challenger's name over the duel picture, OK accepts and Cancel refuses; Enter and Esc do nothing.
class CDuelMsgBox : public CNewUIMessageBoxBase {
public:
    ~CDuelMsgBox() override = default;
    bool Create(float depth);
    void Release() override {}
    bool Update() override;
    bool Render() override;
    CNewUIMessageBoxButton& GetOkButton() { return m_OkButton; }
    CNewUIMessageBoxButton& GetCancelButton() { return m_CancelButton; }

    using CNewUIMessageBoxBase::Create;

private:
    CNewUIMessageBoxButton m_OkButton;
    CNewUIMessageBoxButton m_CancelButton;
};

// Who won and who lost over the duel picture, closed by its OK only.
class CDuelResultMsgBox : public CNewUIMessageBoxBase {
public:
    ~CDuelResultMsgBox() override = default;
    bool Create(float depth);
    void Release() override {}
    bool Update() override;
    bool Render() override;
    // At most 10 characters of each.
    void SetNames(const char* first, const char* second);
    const char* GetFirstName() const { return m_szFirstName; }
    const char* GetSecondName() const { return m_szSecondName; }
    CNewUIMessageBoxButton& GetOkButton() { return m_OkButton; }

    using CNewUIMessageBoxBase::Create;

private:
    CNewUIMessageBoxButton m_OkButton;
    char m_szFirstName[11] = {};
    char m_szSecondName[11] = {};
};

class CDuelMsgBoxLayout : public TMsgBoxLayout<CDuelMsgBox> {
public:
    bool SetLayout() override;
};

class CDuelResultMsgBoxLayout : public TMsgBoxLayout<CDuelResultMsgBox> {
public:
    bool SetLayout() override;
};

// The duel could not be made (texts 2692, 2693).
class CDuelCreateErrorMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
public:
    bool SetLayout() override;
};

// The duel may not be watched (texts 2706, 2707).
class CDuelWatchErrorMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
public:
    bool SetLayout() override;
};

}  // namespace VORN3B
