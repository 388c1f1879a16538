// The party window's password box and button text.
#include "ui/windows/party_info_window.h"

#include "data/text_table.h"

CNewUIPartyInfoWindow::CNewUIPartyInfoWindow() { m_PasswordBox.Init(nullptr, 60, 14, 4, 1); }

void CNewUIPartyInfoWindow::ResizePasswordBox() { m_PasswordBox.SetSize(60, 14); }

void CNewUIPartyInfoWindow::ResetInputs() {
    m_strButtonText = g_TextTable.Get(3436);
    m_PasswordBox.SetText(g_TextTable.Get(3410).c_str());
}
