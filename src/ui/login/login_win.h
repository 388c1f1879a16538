// The login window and its request (least form of the window: its frame; the account and password
// boxes, OK and Cancel come with the login itself).
#pragma once
#include "ui/login/win.h"

class CLoginWin : public CWin {
public:
    // A 329 x 245 window over its background picture.
    void Create();
    // Never dragged.
    bool CursorInWin(int area) const override;
};

// C1 F1 01, encrypted: account (10 bytes) and password (20 bytes) each through Xor3ByteKey, the tick
// count, the five version bytes and the client serial. Writes g_LoginAccount, login state 1, step 19.
void SendRequestLogIn(const char* account, const char* password);
