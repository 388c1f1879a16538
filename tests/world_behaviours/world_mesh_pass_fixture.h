// A world behaviour test that draws the mesh pass fixture's boxes in a registry world.
#pragma once
#include "support/mesh_pass_fixture.h"
#include "world_behaviours/world_registry_fixture.h"

using WorldMeshPassTest = MeshPassTest<WorldRegistryTest>;
