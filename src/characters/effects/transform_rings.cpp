// Transformation rings: which item types turn the wearer into a figure, which skins are
// transformation skins, and the ring models and textures.
#include "characters/effects/transform_rings.h"

#include "assets/load_data.h"
#include "assets/upcalls.h"
#include "data/class_rules.h"
#include "platform/gl_api.h"

namespace {

// Answers questions about transformation rings and skins from fixed tables, and opens the ring
// models and textures from another. The tests all go through Holds, so a ring or skin is added by
// extending each table that should know it. The loaders walk kRings, where one row drives both the
// model and its textures.
struct RingModel {
    int model;
    const char* folder;
    const char* name;
    int number;  // -1: no number in the file name
    const char* textures;  // null: no textures opened here
};

constexpr RingModel kRings[] = {
    {7803, "Data\\Item\\", "Ring", 1, nullptr},
    {7832, "Data\\Item\\", "Ring", 1, "Item\\"},
    {7833, "Data\\Item\\", "Ring", 1, "Item\\"},
    {7834, "Data\\Item\\", "Ring", 1, "Item\\"},
    {7835, "Data\\Item\\", "Ring", 1, "Item\\"},
    {7861, "Data\\Item\\xmas\\", "xmasring", -1, "Item\\xmas\\"},
    {7869, "Data\\Item\\", "PandaPetRing", -1, "Item\\"},
    {7915, "Data\\Item\\", "SkeletonRing", -1, "Item\\"},
};

constexpr int kRingTypes[] = {6666, 6695, 6696, 6697, 6698, 6724, 6732, 6778};
// Leaves out 6732 and 6778 from the full list: these two block the move command but not the move
// window.
constexpr int kMoveWindowRingTypes[] = {6666, 6695, 6696, 6697, 6698, 6724};
constexpr int kTransformSkins[] = {194, 198, 244, 245, 246, 247, 248, 256, 257, 537, 555, 1107};
// A subset of kTransformSkins; IsClassTransformSkin accepts these only together with class step 3.
constexpr int kClassTransformSkins[] = {194, 198, 248, 537, 555, 1107};

template <typename List>
bool Holds(const List& list, int value) {
    for (int v : list)
        if (v == value) return true;
    return false;
}

}  // namespace

// The one manager is built on the first call and lives until the program ends. Callers must not
// delete it.
CChangeRingManager* GetChangeRingManager() {
    static CChangeRingManager manager;
    return &manager;
}

void CChangeRingManager::LoadModels() {
    for (const RingModel& r : kRings) g_LoadData.OpenModel(r.model, r.folder, r.name, r.number);
}

void CChangeRingManager::LoadTextures() {
    // Ring 7803 has a null folder and is passed over.
    for (const RingModel& r : kRings)
        if (r.textures) g_LoadData.OpenTexture(r.model, r.textures, GL_REPEAT, GL_NEAREST);
}

bool CChangeRingManager::IsTransformSkin(int skin) const { return Holds(kTransformSkins, skin); }

bool CChangeRingManager::IsClassTransformSkin(int classByte, int skin) const {
    return CCharacterManager::GetClassStep(static_cast<uint8_t>(classByte)) == 3 && Holds(kClassTransformSkins, skin);
}

// Only the low 16 bits count here: 72202 becomes 6666 and matches, while IsChangeRingItem compares
// the whole number and says no.
bool CChangeRingManager::IsChangeRing(int itemType) const { return Holds(kRingTypes, static_cast<int16_t>(itemType)); }

bool CChangeRingManager::IsChangeRingItem(int itemType) const { return Holds(kRingTypes, itemType); }

bool CChangeRingManager::IsMoveBlockedByRing(int ringA, int ringB) const {
    return IsChangeRingItem(ringA) || IsChangeRingItem(ringB);
}

bool CChangeRingManager::IsMoveWindowBlockedByRing(int ringA, int ringB) const {
    return Holds(kMoveWindowRingTypes, ringA) || Holds(kMoveWindowRingTypes, ringB);
}

void LoadChangeRingModels() { GetChangeRingManager()->LoadModels(); }
void LoadChangeRingTextures() { GetChangeRingManager()->LoadTextures(); }
