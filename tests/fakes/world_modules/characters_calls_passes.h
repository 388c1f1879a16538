// The world modules as the character code's model and skill passes meet them in a program that does not link them.
#pragma once
#include <vector>

namespace fakes {

struct PulsingLight {
    int texture, mode;
    float x, y, width, height;
    float light[3];  // as it was passed, before the pulse scaled it
};
// Every CastleSiegeWorld::RenderPulsingLight call, in order.
extern std::vector<PulsingLight> g_PulsingLights;
// What the pulse scales the light by in place in mode 64 (0.5 before each test).
extern float g_fPulse;
// The world hook of the object mesh passes that answers it drew the object, by its place in the
// order of asking (0 the Korvath worlds .. 13 the behaviour registry); -1 before each test, none.
// Each hook asked is recorded as "DrawWorldObjectMesh" with its place and the value it was given.
extern int g_iMeshHookThatDraws;

}  // namespace fakes
