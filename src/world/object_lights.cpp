// The world objects that cast light on the ground around them.
#include "world/object_lights.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<const OBJECT*>& Casters() {
    static std::vector<const OBJECT*> casters;
    return casters;
}

}  // namespace

void RegisterObjectLight(OBJECT* object) {
    if (object && !IsObjectLight(object)) Casters().push_back(object);
}

bool IsObjectLight(const OBJECT* object) {
    const auto& c = Casters();
    return std::find(c.begin(), c.end(), object) != c.end();
}

size_t ObjectLightCount() { return Casters().size(); }

void ClearObjectLights() { Casters().clear(); }
