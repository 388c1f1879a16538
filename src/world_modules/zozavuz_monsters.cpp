// The monsters of the two ZozAvuz worlds as they are made: model, size and the bones their effects use.
#include "assets/monster_models.h"
#include "assets/upcalls.h"
#include "characters/bone_registry.h"
#include "characters/character_table.h"
#include "characters/combat_actions.h"
#include "data/object_records.h"
#include "data/ribbon_type_numbers.h"
#include "data/world_number.h"
#include "world_modules/event_world_state.h"
#include "world_modules/module_monster_making.h"
#include "world_modules/world_modules.h"

namespace {

// Built inline in the switch cases as number, then scale: {95, 1.25f} asks for character model 610
// + 95 = 705 at scale 1.25.
struct ZozAvuzMonster {
    int number;  // the monster model; the character's model is 610 + it
    float scale;
};

// The angle stays 0 unless a case passes one, which only type 348 does. The result can be null, so
// the cases that go on to change the character test it first.
CHARACTER* MakeMonster(const ZozAvuzMonster& kind, int tileX, int tileY, int key, float angle = 0.0f) {
    return MakeModuleMonster(kind.number, tileX, tileY, key, kind.scale, {}, angle);
}

// Shared by both worlds, because model 96 appears in each under a different type: 316 in ZozAvuz35
// and 312 in ZozAvuz34.
void RegisterSplitterBones(CHARACTER* c) {
    RegisterBone(c, "Monster96_Top", 27);
    RegisterBone(c, "Monster96_Center", 28);
    RegisterBone(c, "Monster96_Bottom", 29);
}

}  // namespace

namespace ZozAvuz35 {

// Type numbers are local to a world: 310 gives model 91 here but model 98 in ZozAvuz34, so the two
// switches can't be merged. Null comes back in another world, for an unlisted type, or when no
// character was made.
CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key) {
    if (!IsZozAvuz35World()) return nullptr;
    CHARACTER* c = nullptr;
    switch (type) {
        case 310: c = MakeMonster({91, 1.25f}, tileX, tileY, key); break;
        case 315:
            if ((c = MakeMonster({95, 1.25f}, tileX, tileY, key))) RegisterBone(c, "Monster95_Head", 6);
            break;
        case 316:
            if ((c = MakeMonster({96, 1.2f}, tileX, tileY, key))) RegisterSplitterBones(c);
            break;
        case 317: c = MakeMonster({97, 1.2f}, tileX, tileY, key); break;
        case 318: c = MakeMonster({98, 1.2f}, tileX, tileY, key); break;
        default: break;
    }
    return c;
}

}  // namespace ZozAvuz35

namespace ZozAvuz34 {

// Accepts World9 besides the ZozAvuz world. PickMonsterAction has the same gate, and the two must
// stay in step for these monsters to get their skill actions in both places.
CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key) {
    if (!IsZozAvuzWorld() && !g_MapManager.IsWorld9()) return nullptr;
    CHARACTER* c = nullptr;
    switch (type) {
        case 310: c = MakeMonster({98, 1.2f}, tileX, tileY, key); break;
        case 311: c = MakeMonster({97, 1.2f}, tileX, tileY, key); break;
        case 312:
            if ((c = MakeMonster({96, 1.2f}, tileX, tileY, key))) RegisterSplitterBones(c);
            break;
        case 313: case 315:
            // The sub-type word tells the small one (0) from the large one (1).
            if ((c = MakeMonster({95, type == 313 ? 1.25f : 1.65f}, tileX, tileY, key))) {
                c->Object.Skin = type == 313 ? 0 : 1;
                RegisterBone(c, "Monster95_Head", 6);
            }
            break;
        case 314: c = MakeMonster({98, 1.6f}, tileX, tileY, key); break;
        // 316 and 344 are made alike, as are 317 and 341 below, but PickMonsterAction takes only
        // 344 and 341. The type, not the model, decides that.
        case 316: case 344: c = MakeMonster({91, 1.25f}, tileX, tileY, key); break;
        case 317: case 341: c = MakeMonster({94, 1.3f}, tileX, tileY, key); break;
        case 340: case 440:
            if ((c = MakeMonster({92, 1.5f}, tileX, tileY, key))) RegisterBone(c, "Left_Hand", 17);
            break;
        case 345:
            if ((c = MakeMonster({93, 1.25f}, tileX, tileY, key))) {
                RegisterBone(c, "Monster94_zx", 27);
                RegisterBone(c, "Monster94_zx01", 28);
            }
            break;
        case 348:
            // The catapults at the two side gates face along the wall.
            if ((c = MakeMonster({99, 1.0f}, tileX, tileY, key, 180.0f)) && (tileX == 62 || tileX == 183))
                c->Object.Angle[2] = 90.0f;
            break;
        case 349:
            if ((c = MakeMonster({89, 2.0f}, tileX, tileY, key))) {
                OBJECT& o = c->Object;
                // Two ribbons, differing only in subtype, start with both ends on the monster.
                // Each gets the address of the object inside the character, not a copy.
                for (int subType : {2, 3})
                    SpawnRibbon(RIBBON_LASER_JOINT, o.Position, o.Position, o.Angle, subType, &o, 30.0f, -1, 0, 0, -1,
                                nullptr, -1);
            }
            break;
        default: break;
    }
    return c;
}

// Returns false for a null character, another world or a type outside the list; for listed types
// the answer is whatever SetMonsterSkillAction returns.
bool PickMonsterAction(CHARACTER* character, OBJECT* object) {
    if (!character || (!IsZozAvuzWorld() && !g_MapManager.IsWorld9())) return false;
    switch (character->MonsterType) {
        case 340: case 341: case 344: case 345: case 349: case 440:
            return SetMonsterSkillAction(character, object);
        default:
            return false;
    }
}

}  // namespace ZozAvuz34
