// The party window's password box.
#include "ui/windows/party_info_window.h"

CNewUIPartyInfoWindow::CNewUIPartyInfoWindow() { m_PasswordBox.Init(nullptr, 60, 14, 4, 1); }

void CNewUIPartyInfoWindow::ResizePasswordBox() { m_PasswordBox.SetSize(60, 14); }
