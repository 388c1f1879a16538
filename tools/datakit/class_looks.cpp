// The player classes' looks in the sample data: builds and the boxes of their gear.
#include "datakit/class_looks.h"

#include "datakit/shapes.h"

namespace datakit {

namespace {

enum class Head { NONE, POINTED_HAT, HORNS, HOOD, BAND, CROWN, TOPKNOT };
enum class Drape { NONE, ROBE, KILT };
enum class Weapon { NONE, STAFF, SWORD_AND_SHIELD, BOW, GREATSWORD, SCEPTRE, WAND, FISTS };

struct ClassLook {
    ClassBuild build;
    Head head;
    Drape drape;
    bool cloak;
    Weapon weapon;
};

// Drawn afresh for the sample world: a tall robed caster with a staff, a broad horned fighter with a
// sword and shield, a slight hooded archer, a banded swordsman with a great blade, a crowned leader
// with a sceptre, a hooded robed caster with a wand, a stocky fist fighter with a topknot.
ClassLook LookOf(int cls) {
    switch (cls) {
        case 0: return {{1.04f, 0.85f, 0.85f}, Head::POINTED_HAT, Drape::ROBE, false, Weapon::STAFF};
        case 1: return {{1.0f, 1.25f, 1.25f}, Head::HORNS, Drape::NONE, false, Weapon::SWORD_AND_SHIELD};
        case 2: return {{0.94f, 0.9f, 0.8f}, Head::HOOD, Drape::KILT, true, Weapon::BOW};
        case 3: return {{1.02f, 1.15f, 1.05f}, Head::BAND, Drape::NONE, true, Weapon::GREATSWORD};
        case 4: return {{1.0f, 1.05f, 1.1f}, Head::CROWN, Drape::NONE, true, Weapon::SCEPTRE};
        case 5: return {{0.97f, 0.9f, 0.9f}, Head::HOOD, Drape::ROBE, false, Weapon::WAND};
        case 6: return {{0.96f, 1.2f, 1.05f}, Head::TOPKNOT, Drape::KILT, false, Weapon::FISTS};
        default: return {{1.0f, 1.0f, 1.0f}, Head::NONE, Drape::NONE, false, Weapon::NONE};
    }
}

// One box, its centre from the anchor, both scaled.
struct Piece {
    float centre[3], half[3];
};

void Put(ModelSource::Mesh& mesh, const Piece& p, int16_t bone, const float anchor[3], float scale) {
    float c[3], h[3];
    for (int i = 0; i < 3; ++i) c[i] = anchor[i] + p.centre[i] * scale, h[i] = p.half[i] * scale;
    AppendBox(mesh, c, h, bone);
}

template <int N>
void PutAll(ModelSource::Mesh& mesh, const Piece (&pieces)[N], int16_t bone, const float anchor[3], float scale) {
    for (const Piece& p : pieces) Put(mesh, p, bone, anchor, scale);
}

// Head gear from the top of the head; the body faces -y.
void AppendHead(ModelSource::Mesh& mesh, Head head, int16_t bone, const float a[3], float s) {
    static const Piece kHat[] = {{{0, 0, 1}, {18, 18, 1.5f}}, {{0, 0, 9}, {10, 10, 7}},
                                 {{0, 1, 22}, {6, 6, 6}},     {{0, 2, 33}, {2.5f, 2.5f, 5}}};
    static const Piece kHorns[] = {{{0, 0, -4}, {13, 13, 6}}, {{-15, 0, 2}, {3, 3, 7}},  {{15, 0, 2}, {3, 3, 7}},
                                   {{-18, 0, 13}, {2, 2, 6}}, {{18, 0, 13}, {2, 2, 6}}};
    static const Piece kHood[] = {{{0, 2, -10}, {14, 14, 13}}, {{0, 12, 4}, {5, 5, 5}}};
    static const Piece kBand[] = {{{0, 0, -8}, {12.5f, 12.5f, 2}}, {{0, 14, -13}, {2, 2, 9}}};
    static const Piece kCrown[] = {{{0, 0, 2}, {12, 12, 3}},  {{-9, 0, 8}, {2, 2, 3}}, {{9, 0, 8}, {2, 2, 3}},
                                   {{0, -9, 8}, {2, 2, 3}},   {{0, 9, 8}, {2, 2, 3}}};
    static const Piece kTopknot[] = {{{0, 2, 4}, {4, 4, 4}}, {{0, 2, 10}, {2.5f, 2.5f, 2}}};
    switch (head) {
        case Head::POINTED_HAT: PutAll(mesh, kHat, bone, a, s); break;
        case Head::HORNS: PutAll(mesh, kHorns, bone, a, s); break;
        case Head::HOOD: PutAll(mesh, kHood, bone, a, s); break;
        case Head::BAND: PutAll(mesh, kBand, bone, a, s); break;
        case Head::CROWN: PutAll(mesh, kCrown, bone, a, s); break;
        case Head::TOPKNOT: PutAll(mesh, kTopknot, bone, a, s); break;
        case Head::NONE: break;
    }
}

// A robe to the ankles or a kilt to the knees, from the waist.
void AppendDrape(ModelSource::Mesh& mesh, Drape drape, int16_t bone, const float a[3], float s) {
    static const Piece kRobe[] = {{{0, 0, -38}, {22, 14, 40}}, {{0, 0, -80}, {26, 17, 6}}};
    static const Piece kKilt[] = {{{0, 0, -14}, {22, 14, 15}}};
    if (drape == Drape::ROBE) PutAll(mesh, kRobe, bone, a, s);
    if (drape == Drape::KILT) PutAll(mesh, kKilt, bone, a, s);
}

// A cloak from the shoulders' tops down the back to the calves, with a collar.
void AppendCloak(ModelSource::Mesh& mesh, int16_t bone, const float a[3], float s) {
    static const Piece kCloak[] = {{{0, 3, -55}, {21, 2, 55}}, {{0, 0, 1}, {17, 4, 3}}};
    PutAll(mesh, kCloak, bone, a, s);
}

// The weapon stands up from the right hand, a little before it, so the arm hides none of it.
void AppendWeapon(ModelSource::Mesh& mesh, Weapon weapon, int16_t bone, const float a[3], float s) {
    static const Piece kStaff[] = {{{0, -8, 18}, {1.5f, 1.5f, 58}}, {{0, -8, 80}, {5, 5, 5}}};
    static const Piece kSword[] = {{{0, -8, 0}, {1.5f, 1.5f, 5}}, {{0, -8, 6}, {1.5f, 6, 1.5f}},
                                   {{0, -8, 30}, {1, 3, 23}}};
    static const Piece kBow[] = {{{0, -8, 0}, {1.5f, 2, 5}},         {{0, -14, 14}, {1.5f, 3, 10}},
                                 {{0, -20, 32}, {1.5f, 1.5f, 9}},     {{0, -14, -14}, {1.5f, 3, 10}},
                                 {{0, -20, -32}, {1.5f, 1.5f, 9}},    {{0, -4, 0}, {0.5f, 0.5f, 40}}};
    static const Piece kGreatsword[] = {{{0, -9, 0}, {2, 2, 8}}, {{0, -9, 9}, {2, 9, 2}}, {{0, -9, 44}, {1.5f, 5, 34}}};
    static const Piece kSceptre[] = {{{0, -8, 12}, {1.5f, 1.5f, 16}}, {{0, -8, 30}, {5, 5, 4}},
                                     {{0, -8, 37}, {2, 2, 3}}};
    static const Piece kWand[] = {{{0, -10, 4}, {1, 1, 14}}, {{0, -10, 19}, {3, 3, 3}}};
    static const Piece kFist[] = {{{0, -2, -2}, {7, 8, 7}}};
    switch (weapon) {
        case Weapon::STAFF: PutAll(mesh, kStaff, bone, a, s); break;
        case Weapon::SWORD_AND_SHIELD: PutAll(mesh, kSword, bone, a, s); break;
        case Weapon::BOW: PutAll(mesh, kBow, bone, a, s); break;
        case Weapon::GREATSWORD: PutAll(mesh, kGreatsword, bone, a, s); break;
        case Weapon::SCEPTRE: PutAll(mesh, kSceptre, bone, a, s); break;
        case Weapon::WAND: PutAll(mesh, kWand, bone, a, s); break;
        case Weapon::FISTS: PutAll(mesh, kFist, bone, a, s); break;
        case Weapon::NONE: break;
    }
}

// The left hand carries a shield beside the sword, or the other fist.
void AppendOffHand(ModelSource::Mesh& mesh, Weapon weapon, int16_t bone, const float a[3], float s) {
    static const Piece kShield[] = {{{-3, -6, 2}, {2, 13, 17}}, {{-5, -6, 2}, {1, 4, 4}}};
    static const Piece kFist[] = {{{0, -2, -2}, {7, 8, 7}}};
    if (weapon == Weapon::SWORD_AND_SHIELD) PutAll(mesh, kShield, bone, a, s);
    if (weapon == Weapon::FISTS) PutAll(mesh, kFist, bone, a, s);
}

}  // namespace

ClassBuild ClassBuildOf(int cls) { return LookOf(cls).build; }

void AppendClassGear(ModelSource::Mesh& mesh, int cls, GearPiece piece, int16_t bone, const float anchor[3],
                     float scale) {
    const ClassLook look = LookOf(cls);
    switch (piece) {
        case GearPiece::HEAD: AppendHead(mesh, look.head, bone, anchor, scale); break;
        case GearPiece::DRAPE: AppendDrape(mesh, look.drape, bone, anchor, scale); break;
        case GearPiece::CLOAK:
            if (look.cloak) AppendCloak(mesh, bone, anchor, scale);
            break;
        case GearPiece::WEAPON: AppendWeapon(mesh, look.weapon, bone, anchor, scale); break;
        case GearPiece::OFF_HAND: AppendOffHand(mesh, look.weapon, bone, anchor, scale); break;
    }
}

}  // namespace datakit
