// The cloth sets of characters, monsters and worn parts: which pieces an owner gets, how the armour
// piece follows the armour, stepping and drawing a set, and releasing it.
#include "characters/character_cloth.h"

#include "assets/bmd_model.h"
#include "characters/cloth/physics_cloth_mesh.h"
#include "characters/cloth_batch.h"
#include "data/class_rules.h"
#include "data/object_records.h"

namespace {

// The part capes use this fixed step, while object sets take theirs from the caller, so a step of
// 0 passed to RenderCharacterCape does not hold a pants cape still. With five steps a drawn frame
// advances a cloth by 5 x 0.005 = 0.025.
constexpr float CLOTH_STEP = CLOTH_FRAME_STEP;
constexpr int CLOTH_STEPS = 5;

struct Sphere {
    float x, y, z, radius;
    int bone;
};

// Filled by position in the brace lists below, so a changed field order would silently shift their
// numbers. The first three offsets go with the bone; columns and rows give the grid, width and
// height its size.
struct Piece {
    int bone;
    float x, y, z;
    int columns, rows;
    float width, height;
    int front, back, flags;
};

const Sphere kSpheres1[] = {{-10, -10, -10, 25, 17}, {10, -10, -10, 25, 17}, {-10, -10, 20, 27, 17}, {10, -10, 20, 27, 17}};
const Sphere kSpheres2[] = {{0, -15, -20, 30, 2}, {0, 0, 0, 35, 17}};
const Sphere kSpheres3[] = {{-10, -10, -10, 35, 17}, {10, -10, -10, 35, 17}, {-10, -10, 20, 37, 17}, {10, -10, 20, 37, 17}};
const Sphere kShoulders[] = {{-10, 20, 20, 27, 17}, {10, 20, 20, 27, 17}};
const Sphere kWaist[] = {{0, -15, -20, 30, 2}};

// The sphere table is taken by reference so that N is deduced and the loop covers the whole table.
// Spheres are added after Create; the overload without a table leaves the piece with no spheres.
template <int N>
void Make(CPhysicsCloth& cloth, OBJECT* owner, const Piece& p, const Sphere (&spheres)[N]) {
    cloth.Create(owner, p.bone, p.x, p.y, p.z, p.columns, p.rows, p.width, p.height, p.front, p.back, p.flags);
    for (const Sphere& s : spheres) cloth.AddCollisionSphere(s.x, s.y, s.z, s.radius, s.bone);
}

void Make(CPhysicsCloth& cloth, OBJECT* owner, const Piece& p) {
    cloth.Create(owner, p.bone, p.x, p.y, p.z, p.columns, p.rows, p.width, p.height, p.front, p.back, p.flags);
}

// Allocates the full room whatever the count, because UpdateArmourCloth reaches slot 3 of a set
// that counts three. The count only says how many slots the draw visits. The old pointer is
// overwritten without being deleted, so callers first check that Cloths is null.
CPhysicsCloth* NewClothArray(OBJECT* object, int count) {
    object->Cloths = new CPhysicsCloth[CLOTH_ARRAY_ROOM];
    object->ClothCount = static_cast<uint8_t>(count);
    return object->Cloths;
}

// Looks at the real type of the first element; a null array gives false.
bool IsMeshArray(const OBJECT* object) { return dynamic_cast<CPhysicsClothMesh*>(object->Cloths) != nullptr; }

// Each pointer is nulled through the reference, so a second call on the same part finds nothing to
// delete.
void DeletePartCloth(CharacterPart& part) {
    for (CPhysicsCloth*& cloth : part.Cloths) {
        if (!cloth) continue;
        cloth->Release();
        delete cloth;
        cloth = nullptr;
    }
    part.ClothCount = 0;
}

// Slots are fixed: 0 and 1 shoulders, 2 the back, 3 the armour piece, 4 and 5 the side strips.
// Wing 7321 counts 6 and gets back texture 30552 and strips of 30553; wing 7411 counts 3 and has a
// back of 100 by 100.
void CreateClassFourCape(CHARACTER* c, OBJECT* o) {
    const int wing = c->Wing.Type, armour = c->BodyPart[2].Type;
    const bool long_set = wing == 7321 || wing == 7493;
    CPhysicsCloth* cl = NewClothArray(o, long_set ? 6 : 3);
    // The flags have the top bit set and do not fit a signed int, so without the cast the brace
    // list would be a narrowing error.
    Make(cl[0], o, {20, 0, 0, 20, 6, 5, 30, 70, 30549, 30549, static_cast<int>(0xC0000205u)}, kShoulders);
    cl[0].SetWindRange(10, 50);
    Make(cl[1], o, {20, 0, 5, 18, 5, 5, 30, 70, 30549, 30549, static_cast<int>(0x80002205u)}, kShoulders);
    cl[1].SetWindRange(8, 40);
    Piece back{19, 0, 8, 10, 10, 10, 180, 180, 30550, 30550, 0x1005};
    if (wing == 7321) back.front = back.back = 30552, back.flags = 0x1405;
    if (wing == 7411) back.width = back.height = 100;
    if (wing == 7493) back.front = back.back = 32479;
    Make(cl[2], o, back, kSpheres1);
    // With a count of 3 this piece is made but counted only from the next draw (the armour rule).
    if (armour == 9383 || armour == 9393) {
        const int texture = armour == 9383 ? 32277 : 30559;
        Make(cl[3], o, {18, 0, 10, -5, 5, 5, 50, 90, texture, texture, 0x1406}, kWaist);
    }
    // The strips stay in slots 4 and 5 even when no armour piece was made. Slot 3 then has no
    // owner and the draw passes over it.
    if (long_set) {
        const int texture = wing == 7321 ? 30553 : 32479;
        Make(cl[4], o, {19, 30, 15, 10, 2, 5, 12, 200, texture, texture, 0x1000}, kSpheres2);
        Make(cl[5], o, {19, -30, 20, 10, 2, 5, 12, 200, texture, texture, 0x1000}, kSpheres2);
    }
}

void CreateClassSixCape(CHARACTER* c, OBJECT* o) {
    const int wing = c->Wing.Type;
    CPhysicsCloth* cl = NewClothArray(o, wing == 7331 || wing == 7499 ? 3 : 1);
    Piece cape{19, 0, 15, 5, 10, 10, 180, 170, 32474, 32474, 0x1405};
    if (wing == 7331) cape.front = cape.back = 32476;
    if (wing == 7416 || wing == 7499) cape.width = 150, cape.height = 130;
    if (wing == 7499) cape.front = cape.back = 32481;
    Make(cl[0], o, cape, kSpheres3);
    // With wing 7499 pieces 1 and 2 stay unmade and are skipped.
    if (wing != 7331) return;
    const Sphere left[] = {{0, -15, -20, 35, 2}, {0, 0, 0, 45, 17}};
    const Sphere right[] = {{0, -15, -20, 35, 2}, {0, 0, 0, 50, 17}};
    Make(cl[1], o, {19, 25, 15, 2, 2, 5, 12, 180, 32475, 32475, 0x9000}, left);
    Make(cl[2], o, {19, -25, 15, 2, 2, 5, 12, 180, 32475, 32475, 0xD000}, right);
}

// Monster types are tested before the wing, so a monster of type 55 or 361 gets its own cape
// whatever it wears. The last branch is the fallback for any other owner, and its piece is the one
// here with different front and back textures.
void CreateOtherCape(CHARACTER* c, OBJECT* o) {
    CPhysicsCloth* cl = NewClothArray(o, 1);
    if (c->MonsterType == 55) {
        const Sphere spheres[] = {{-10, -10, -10, 35, 17}, {10, -10, -10, 35, 17}, {0, -10, -40, 50, 19}};
        Make(cl[0], o, {19, 0, 10, 0, 10, 10, 55, 140, 30545, 30545, 0x1001}, spheres);
    } else if (c->MonsterType == 361) {
        Make(cl[0], o, {2, 0, 0, 0, 6, 6, 180, 100, 32249, 32249, 0x1008});
    } else if (c->Wing.Type == 7320) {
        Make(cl[0], o, {19, 0, 15, 0, 10, 10, 120, 120, 30551, 30551, 0x1405});
    } else {
        Make(cl[0], o, {19, 0, 10, 0, 10, 10, 75, 120, 30543, 30544, 0x405});
    }
}

// The offset 8 and flags 0x1407 differ from the 10 and 0x1406 used when the set is first made, so
// a change to the look of this piece has to be made in both places.
void MakeArmourPiece(CPhysicsCloth& piece, OBJECT* o, int armour) {
    const int texture = armour == 9383 ? 32277 : 30559;
    Make(piece, o, {18, 0, 8, -5, 5, 5, 50, 90, texture, texture, 0x1407}, kWaist);
}

}  // namespace

void DeleteCharacterCloth(CHARACTER* character, OBJECT* object, CharacterPart* part) {
    if (object && object->Cloths) {
        // The array must be indexed and deleted through the type it was created with: delete[]
        // through a base pointer is undefined for derived elements, and the element size may
        // differ.
        if (CPhysicsClothMesh* meshes = dynamic_cast<CPhysicsClothMesh*>(object->Cloths)) {
            for (int i = 0; i < object->ClothCount; ++i) meshes[i].Release();
            delete[] meshes;
        } else {
            for (int i = 0; i < object->ClothCount; ++i) object->Cloths[i].Release();
            delete[] object->Cloths;
        }
        // The create functions refuse an object that still has a cloth, so clearing the pointer is
        // what lets a new set be made.
        object->Cloths = nullptr;
        object->ClothCount = 0;
    }
    if (character)
        for (CharacterPart& p : character->BodyPart) DeletePartCloth(p);
    // The part may be one of the body parts handled just above; its pointers are null by then and
    // nothing is deleted twice.
    if (part) DeletePartCloth(*part);
}

// A mesh-bound array holds a single element, hence index 0 alone. A grid array answers for any of
// its six slots, counted or not, so the caller still has to check the piece's owner before using
// it.
CPhysicsCloth* GetObjectCloth(OBJECT* object, int index) {
    if (!object || !object->Cloths || index < 0) return nullptr;
    if (CPhysicsClothMesh* meshes = dynamic_cast<CPhysicsClothMesh*>(object->Cloths))
        return index == 0 ? &meshes[0] : nullptr;
    return index < CLOTH_ARRAY_ROOM ? &object->Cloths[index] : nullptr;
}

// An existing set is left alone, so a changed wing shows only after the old set has been deleted.
void CreateCapeCloth(CHARACTER* character, OBJECT* object) {
    if (!character || !object || object->Cloths) return;
    switch (CCharacterManager::GetBaseClass(character->Class)) {
    case 4: CreateClassFourCape(character, object); break;
    case 6: CreateClassSixCape(character, object); break;
    default: CreateOtherCape(character, object); break;
    }
}

// The count serves as the state. A short set goes from 3 to 4 when armour 9383 or 9393 is put on
// and back to 3 when it comes off. A long set stays at 6, since slots 4 and 5 lie behind the
// armour piece, and uses the owner of slot 3 to tell whether it is made.
void UpdateArmourCloth(CHARACTER* character, OBJECT* object) {
    // The mesh test has to come before slot 3 is touched, as a mesh-bound array has one element.
    if (!character || !object || !object->Cloths || IsMeshArray(object)) return;
    if (CCharacterManager::GetBaseClass(character->Class) != 4) return;
    const int armour = character->BodyPart[2].Type;
    const bool worn = armour == 9383 || armour == 9393;
    CPhysicsCloth& piece = object->Cloths[3];
    switch (object->ClothCount) {
    case 4:
        if (worn) break;
        piece.Release();
        object->ClothCount = 3;
        break;
    case 3:
        if (!worn) break;
        MakeArmourPiece(piece, object, armour);
        object->ClothCount = 4;
        break;
    case 6:
        if (!worn && piece.GetOwner()) piece.Release();
        if (worn && !piece.GetOwner()) MakeArmourPiece(piece, object, armour);
        break;
    default: break;
    }
}

// False also means that a cloth was already there, so it does not by itself prove that the type
// wears none.
bool CreateMonsterCloth(CHARACTER* character, OBJECT* object) {
    if (!character || !object || object->Cloths) return false;
    switch (character->MonsterType) {
    case 89: case 95: case 112: case 118: case 124: case 130: case 143: {
        // Allocated as an array of one so that the delete[] in DeleteCharacterCloth matches.
        CPhysicsClothMesh* meshes = new CPhysicsClothMesh[1];
        object->Cloths = meshes;
        object->ClothCount = 1;
        meshes[0].CreateFromMesh(object, 2, 18, 0x400, object->Type);
        meshes[0].AddCollisionSphere(0, 0, 0, 50, 18);
        meshes[0].AddCollisionSphere(0, -20, 0, 30, 18);
        return true;
    }
    case 71: case 74: case 301: {
        const int texture = character->MonsterType == 71 ? 30546 : 30548;
        Make(NewClothArray(object, 1)[0], object, {19, 0, 10, 0, 5, 15, 30, 300, texture, texture, 0x1100});
        return true;
    }
    case 77: {
        // Made and stepped while the renderer has the object's Type raised by one.
        const Sphere spheres[] = {{0, 0, 40, 30, 10}};
        Make(NewClothArray(object, 1)[0], object, {10, 0, -10, 0, 5, 12, 15, 240, 32227, 32227, 0x1100}, spheres);
        return true;
    }
    default: return false;
    }
}

void CreateSkinCloth(OBJECT* object) {
    if (!object || object->Cloths) return;
    CPhysicsCloth* cl = NewClothArray(object, 2);
    Make(cl[0], object, {20, 0, 5, 10, 6, 5, 30, 70, 32310, 32310, 0x1004}, kShoulders);
    cl[0].SetWindRange(10, 20);
    Make(cl[1], object, {20, 0, 5, 25, 4, 4, 30, 40, 32311, 32311, 0x1004}, kShoulders);
    cl[1].SetWindRange(8, 15);
}

bool RenderObjectCloth(CHARACTER* character, OBJECT* object, const float* colour, unsigned skipPieces,
                       float step) {
    if (!object || !object->Cloths) return false;
    for (int i = 0; i < object->ClothCount; ++i) {
        // Shifting a 32-bit value by 32 or more is undefined, hence the bound. A mask of 5 (binary
        // 101) skips pieces 0 and 2, which are then neither stepped nor drawn.
        if (i < 32 && (skipPieces >> i) & 1u) continue;
        CPhysicsCloth* piece = GetObjectCloth(object, i);
        if (!piece || !piece->GetOwner()) continue;
        // The array is gone after the delete, so the loop must not go on. With a character given,
        // the cloths of its body parts are deleted as well.
        if (!piece->Simulate(step, CLOTH_STEPS)) {
            DeleteCharacterCloth(character, object, nullptr);
            return false;
        }
        piece->Render(colour, 0);
    }
    return true;
}

void RenderCharacterCape(CHARACTER* character, OBJECT* object, const float* colour, bool draw, unsigned skipPieces,
                         float step) {
    if (!character || !object) return;
    if (!object->Cloths)
        CreateCapeCloth(character, object);
    else
        UpdateArmourCloth(character, object);
    // Making and adjusting the set come first, so a call with draw false still keeps the set in
    // line with the armour.
    if (!draw) return;
    if (IsClothBatchOpen())
        QueueObjectCloth(character, object, colour, skipPieces, step);
    else
        RenderObjectCloth(character, object, colour, skipPieces, step);
}

bool IsPantsCapeModel(int model) { return model == 5763 || model == 5764 || model == 5767; }

void RenderPartCloth(OBJECT* object, CharacterPart* part, int model) {
    if (!object || !part) return;
    if (!IsPantsCapeModel(model)) {
        // The record outlives a change of pants, so a cloth left from a caped model is dropped
        // here.
        if (part->Cloths[0]) DeletePartCloth(*part);
        return;
    }
    if (!part->Cloths[0]) {
        CPhysicsClothMesh* cloth = new CPhysicsClothMesh();
        if (model == 5764) {
            cloth->CreateFromMesh(object, 3, 2, 0x20000400, 5764);
            for (int i = 0; i < 5; ++i) {
                // The spheres run down bone 2 and widen by one each: radius 22 at -15, 26 at -69.
                static const float kHeights[5] = {-15, -27, -40, -54, -69};
                cloth->AddCollisionSphere(0, 0, kHeights[i], 22.0f + static_cast<float>(i), 2);
            }
        } else {
            int texture = 32228, columns = 5, rows = 8;
            float width = 45, height = 85;
            if (model == 5767) {
                BmdModel* m = GetModel(5767);
                // Stays -1 unless the model is loaded, has a third mesh and that mesh's slot lies
                // inside the texture table.
                texture = -1;
                if (m && m->Meshes && m->MeshCount > 2 && m->TextureIds) {
                    const int slot = m->Meshes[2].TextureSlot;
                    if (slot >= 0 && slot < m->MeshCount) texture = m->TextureIds[slot];
                }
                columns = 7, rows = 5, width = 50, height = 100;
            }
            cloth->CreateGrid(object, 2, 17, 0, 9, 7, columns, rows, width, height, texture, texture, 0x1406, model);
            cloth->AddCollisionSphere(0, -15, -20, 30, 2);
        }
        // A cloth that could not be made keeps no owner and is skipped, so it is not tried every frame.
        part->Cloths[0] = cloth;
        part->Cloths[1] = nullptr;
        part->ClothCount = 1;
    }
    for (int i = 0; i < part->ClothCount && i < 2; ++i) {
        CPhysicsCloth* cloth = part->Cloths[i];
        if (!cloth || !cloth->GetOwner()) continue;
        if (!cloth->Simulate(CLOTH_STEP, CLOTH_STEPS)) {
            // The null character keeps the other body parts' cloths, but the object's own set is
            // deleted along with this part's.
            DeleteCharacterCloth(nullptr, object, part);
            return;
        }
        cloth->Render(nullptr, 0);
    }
}
