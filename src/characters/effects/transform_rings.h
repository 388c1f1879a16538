// Transformation rings: which item types turn the wearer into a figure, which skins are
// transformation skins, and the ring models and textures.
#pragma once

class CChangeRingManager {
public:
    virtual ~CChangeRingManager() = default;

    // Opens the eight ring models (with the item models).
    void LoadModels();
    // Opens the ring textures (with the item textures).
    void LoadTextures();
    bool IsTransformSkin(int skin) const;
    // Only for class step 3.
    bool IsClassTransformSkin(int classByte, int skin) const;
    bool IsChangeRing(int itemType) const;
    bool IsChangeRingItem(int itemType) const;
    // "/MOVE" is refused while either ring slot holds any transformation ring.
    bool IsMoveBlockedByRing(int ringA, int ringB) const;
    // The move window greys its entries for the shorter list of rings.
    bool IsMoveWindowBlockedByRing(int ringA, int ringB) const;
};

CChangeRingManager* GetChangeRingManager();
