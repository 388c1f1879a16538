// The guild-creation window's name box.
#include "ui/windows/guild_make_window.h"

CNewUIGuildMakeWindow::CNewUIGuildMakeWindow() { m_NameBox.Init(nullptr, 200, 14, 8, 0); }

void CNewUIGuildMakeWindow::ResizeNameBox() { m_NameBox.SetSize(200, 14); }
