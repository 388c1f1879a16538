// The program as the login and character scene windows' upward calls meet it in a program that does not link it.
#pragma once

namespace fakes {

// What GetSavedLoginAccount answers ("" before each test).
extern const char* g_szSavedLoginAccount;
// What NameIsForbidden answers (false before each test).
extern bool g_bNameForbidden;
// The game scene's option switches and levels that the Get and Set calls read and write (all off and
// 0 before each test).
extern bool g_bCharSceneOptions[3];
extern int g_iCharSceneLevels[2];

}  // namespace fakes
