// Replacing the loaded world by another: release the old one, then models, terrain files, objects and tiles.
#pragma once

constexpr int MAX_WORLD_OBJECT_MODELS = 160;

// Releases the current world's object models, objects, tile textures and pools; safe with none loaded.
void UnloadWorld();
// The current world's object models into slots 0-159 (before any terrain file is read), with the
// world's extra models, textures, sounds and own objects.
void LoadWorldObjects();
// Log-out: the world, the NPC and monster models, the ground items and every character go.
void ReleaseWorldData();
