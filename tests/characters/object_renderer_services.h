// Test helper: the world's object-drawing services pointed at this folder's real prepare and mesh passes.
#pragma once

#include "characters/object_mesh_passes.h"
#include "characters/part_render.h"
#include "world/world_services.h"

namespace chartest {

// The given services with the real object renderer in place of their prepare and mesh draws.
inline WorldServices WithObjectRenderer(WorldServices services) {
    services.PrepareObjectModel = PrepareObjectModel;
    services.RenderObjectMeshes = RenderObjectMeshes;
    return services;
}

}  // namespace chartest
