// How the modules make their own monsters: the model opened, the character made, sized and unarmed.
#include "world_modules/module_monster_making.h"

#include <cstdint>

#include "assets/monster_models.h"
#include "characters/bone_registry.h"
#include "characters/character_table.h"
#include "data/object_records.h"

CHARACTER* MakeModuleMonster(int number, int tileX, int tileY, int key, float scale,
                             std::initializer_list<ModuleBone> bones, float angle) {
    OpenMonsterModel(number);
    CHARACTER* c = CreateCharacter(key, 610 + number, static_cast<uint8_t>(tileX), static_cast<uint8_t>(tileY), angle);
    if (!c) return nullptr;
    c->Object.Scale = scale;
    c->Weapon[0].Type = -1;
    c->Weapon[1].Type = -1;
    for (const ModuleBone& b : bones) RegisterBone(c, b.name, b.bone);
    return c;
}
