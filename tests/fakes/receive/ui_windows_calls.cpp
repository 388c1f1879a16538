// The receive handlers' answers to the windows' upward calls: the challenger of a guild war.
#include "fakes/fake_calls.h"
#include "ui/windows/upcalls.h"

const char* GetGuildWarEnemyName() { return "Rivals"; }
void ClearGuildWarState() { fakes::Record("ClearGuildWarState"); }
