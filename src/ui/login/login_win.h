// The login window's request (least form: the request the reconnection manager's re-login sends too).
#pragma once

// C1 F1 01, encrypted: account (10 bytes) and password (20 bytes) each through Xor3ByteKey, the tick
// count, the five version bytes and the client serial. Writes g_LoginAccount, login state 1, step 19.
void SendRequestLogIn(const char* account, const char* password);
