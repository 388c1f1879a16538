// Hero control as the pets' upward calls meet it in a program that does not link it.
#pragma once
#include <cstdint>

struct OBJECT;

namespace fakes {

// What the calls answer, reset before each test: no hero object, no waiting pick-up, tile (0, 0),
// in range, the right button up.
extern OBJECT* g_pPetHeroObject;
extern int32_t g_iPickupRequest;
extern int g_iHeroTargetX;
extern int g_iHeroTargetY;
extern bool g_bHeroInSkillRange;
extern bool g_bRightButtonPushed;

}  // namespace fakes
