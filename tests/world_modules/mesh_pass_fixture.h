// A module world test that draws the mesh pass fixture's boxes: made with the mesh count, the world and
// the first key.
#pragma once
#include "support/mesh_pass_fixture.h"
#include "world_modules/module_world_fixture.h"

using ModuleMeshPassTest = MeshPassTest<ModuleWorldTest>;
