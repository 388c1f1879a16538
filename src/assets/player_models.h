// The player models: skeleton, default body parts, armour item models, player-only variants, shadow.
#pragma once

class AssetLoadVisitor;

constexpr int PLAYER_SKELETON_ACTIONS = 284;
// The pants model whose mesh 2 holds the cape cloth's grid from start-up on.
constexpr int PLAYER_CLOTH_MODEL = 5763;
constexpr int PLAYER_CLOTH_MESH = 2;
constexpr int PLAYER_CLOTH_COLUMNS = 5;
constexpr int PLAYER_CLOTH_ROWS = 8;

// Loads every player model slot, writes the cape grid, and sets the skeleton's head bone, marker
// bones and action speeds. A skeleton with meshes closes the client after the loading.
void OpenPlayerModels();

// Every model load of OpenPlayerModels, in its order.
void VisitPlayerModels(AssetLoadVisitor& visitor);
