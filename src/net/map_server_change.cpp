// What the login and map-server join requests carry: the login account, the version bytes, the client
// serial; and the pending flag of the hero's map moves.
#include "net/map_server_change.h"

#include "net/client_info.h"

char g_LoginAccount[LOGIN_ACCOUNT_SIZE] = {};
uint8_t g_bTeleportPending = 0;

void GetClientVersionBytes(uint8_t out[5]) {
    for (int i = 0; i < 5; ++i)
        out[i] = static_cast<uint8_t>(g_ClientInfo.m_byVersion[CLIENT_INFO_VERSION_POSITIONS[i]] - (i + 1));
}

const uint8_t* GetLoginSerial() {
    return g_LoginAccount[11] == 1 ? g_ClientInfo.m_bySerial2 : g_ClientInfo.m_bySerial1;
}
