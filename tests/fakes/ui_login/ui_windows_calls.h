// The classic switchboard as the windows' upward calls meet it in a program that does not link it.
#pragma once
#include <string>

namespace fakes {

// The classic window types answered as open (by type & 31), all closed before each test.
extern bool g_bClassicWindowOpen[32];
// The server group the windows see as chosen, -1 before each test.
extern int g_iSelectedServerGroup;
// What GetChosenServerFlag answers; 0 after each reset.
extern int g_iChosenServerFlag;
// What GetServerInUseLine answers; "Server 1" after each reset.
extern std::string g_sServerInUseLine;

}  // namespace fakes
