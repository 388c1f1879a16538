// The item models: every item kind's model at 1137 + group x 512 + index, the extra item looks and
// the item models below 1137.
#pragma once

class AssetLoadVisitor;

// Loads the table (the ring changer, the Christmas event and the monk system load their own rows
// among them), marks the meshes kept out of the environment pass and loads the six cape and wing textures.
void OpenItemModels();

// The loads of the table and the six textures, in order (the owners' rows are theirs).
void VisitItemModels(AssetLoadVisitor& visitor);
