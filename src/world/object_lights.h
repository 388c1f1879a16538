// The world objects that cast light on the ground around them.
#pragma once
#include <cstddef>

struct OBJECT;

// STAND-IN (terrain lighting): the casters are kept for the light pass, which does not read them yet.
void RegisterObjectLight(OBJECT* object);
bool IsObjectLight(const OBJECT* object);
size_t ObjectLightCount();
// The world's objects are gone: so are their casters.
void ClearObjectLights();
