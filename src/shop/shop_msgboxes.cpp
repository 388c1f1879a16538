// The shop's notice box and the openers that take its texts from the text table.
#include "shop/shop_msgboxes.h"

#include "data/text_table.h"
#include "shop/in_game_shop_system.h"

void CMsgBoxIGSCommon::Initialize(const char* title, const char* text) {
    m_strTitle = title ? title : "";
    m_strText = text ? text : "";
    CreateEmpty(VORN3B::MSGBOX_COMMON_TYPE_OK);
    AddText(m_strTitle.c_str(), 0xFFFFFFFFu, true);
    AddText(m_strText.c_str());
}

void OpenShopCommonBoxText(int titleText, const char* message) {
    CLayoutHolder<CMsgBoxIGSCommonLayout> holder;
    if (!OpenMsgBox(&holder)) return;
    if (CMsgBoxIGSCommon* box = CMsgBoxIGSCommonLayout::GetMsgBox()) box->Initialize(g_TextTable.GetText(titleText), message);
}

void OpenShopCommonBox(int titleText, int messageText) {
    OpenShopCommonBoxText(titleText, g_TextTable.GetText(messageText));
}
