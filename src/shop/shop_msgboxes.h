// The shop's notice box: a title and a wrapped text with one OK button, opened through its layout.
#pragma once
#include <string>

#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_layout.h"

class CMsgBoxIGSCommon : public VORN3B::CNewUICommonMessageBox {
public:
    // The title line in bold over the text; OK closes the box.
    void Initialize(const char* title, const char* text);
    const std::string& GetTitle() const { return m_strTitle; }
    const std::string& GetText() const { return m_strText; }

private:
    std::string m_strTitle;
    std::string m_strText;
};

class CMsgBoxIGSCommonLayout : public VORN3B::TMsgBoxLayout<CMsgBoxIGSCommon> {
public:
    bool SetLayout() override { return GetMsgBox() != nullptr; }
};
