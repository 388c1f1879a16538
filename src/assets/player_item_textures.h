// The pictures of the player and item models and the fixed player and item pictures.
#pragma once

// The fixed player pictures, then the pictures of the class, armour and shadow models.
void OpenPlayerTextures();
// The pictures of the item models (and the few models outside the item range), the ring changer's
// and the monk system's, then the fixed item pictures.
void OpenItemTextures();

class AssetLoadVisitor;
// The loads of each, in order (without the ring changer's and the monk system's).
void VisitPlayerTextures(AssetLoadVisitor& visitor);
void VisitItemTextures(AssetLoadVisitor& visitor);
