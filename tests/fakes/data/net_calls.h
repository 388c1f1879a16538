// The data code as the network code's upward calls meet it in a program that does not link it.
#pragma once
#include "net/keep_alive.h"

namespace fakes {

// What ReadHeroSpeeds answers: false before each test (no hero record), else the speeds.
extern bool g_bHeroRecord;
extern HeroSpeeds g_HeroSpeeds;

}  // namespace fakes
