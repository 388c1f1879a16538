// The Doppelganger arenas' monsters, made by the world-65 object in any world, and their sounds.
#include <cstdio>

#include "assets/monster_models.h"
#include "assets/sound_effects.h"
#include "core/random.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "world/followers.h"
#include "world/world_predicates.h"
#include "world_behaviours/behaviour_music.h"
#include "world_behaviours/doppel_ganger_maps.h"
#include "world_behaviours/fortress_steps.h"
#include "world_behaviours/upcalls.h"

namespace {

// Builds the arenas' figures from a fixed table and picks the sounds of four monster models.
// SpawnMonster finds the row for a type number, opens the monster's model where the row has one,
// creates the character and then writes the row's values over what creation gave it.
// EmitMonsterSound tests distance and model before MonsterSound turns the current action into a
// sound number. The forwarding class passes sounds, effects and action choice to the world-65
// object, but only while its own world is active.
constexpr int kNoPart = -2;  // a part the roster leaves as character creation made it

// One row for each monster type. In the part fields kNoPart means do not touch, while -1 is a
// value that is really written: type 531 has -1 stored in both weapon slots, type 529 keeps the
// weapons it was created with.
struct Figure {
    int type;
    int monster;  // monster model number; -1 for the player-shaped figures
    const char* name;
    float scale;
    int classByte;      // -1 keeps the created class
    int armour[5];      // helm, armour, pants, gloves, boots
    int weapons[2];
    int helper;
};

// The class-4 figure keeps its stored name bytes as they stand.
const Figure kFigures[] = {
    {529, 190, "\xB5\xB5\xBB\xEC\xC0\xDA", 1.0f, -1, {kNoPart, kNoPart, kNoPart, kNoPart, kNoPart}, {kNoPart, kNoPart}, kNoPart},
    {530, 189, "\xBA\xD0\xB3\xEB\xC7\xD1 \xB5\xB5\xBB\xEC\xC0\xDA", 0.8f, -1,
     {kNoPart, kNoPart, kNoPart, kNoPart, kNoPart}, {kNoPart, kNoPart}, kNoPart},
    {531, 145, "\xBE\xC6\xC0\xCC\xBD\xBA \xBF\xF6\xC4\xBF", 1.2f, -1, {kNoPart, kNoPart, kNoPart, kNoPart, kNoPart},
     {-1, -1}, kNoPart},
    {532, 6, "\xC0\xAF\xC3\xE6", 0.6f, -1, {kNoPart, kNoPart, kNoPart, kNoPart, kNoPart}, {kNoPart, kNoPart}, kNoPart},
    {533, 191, "\xB5\xB5\xC7\xC3\xB0\xBB\xBE\xEE", 1.1f, -1, {kNoPart, kNoPart, kNoPart, kNoPart, kNoPart},
     {kNoPart, kNoPart}, kNoPart},
    {534, -1, "\xB5\xB5\xC7\xC3\xB0\xBB\xBE\xEE\xBF\xE4\xC1\xA4", 1.0f, 2, {4734, 5246, 5758, 6270, 6782}, {3200, 3202},
     kNoPart},
    {535, -1, "\xB5\xB5\xC7\xC3\xB0\xBB\xBE\xEE\xB1\xE2\xBB\xE7", 1.0f, 1, {4722, 5234, 5746, 6258, 6770}, {1150, -1},
     kNoPart},
    {536, -1, "\xB5\xB5\xC7\xC3\xB0\xBB\xBE\xEE\xB8\xB6\xB9\xFD\xBB\xE7", 1.0f, 0, {4739, 5251, 5763, 6275, 6787},
     {3706, 4224}, kNoPart},
    {537, -1, "\xB5\xB5\xC7\xC3\xB0\xBB\xBE\xEE\xB8\xB6\xB0\xCB\xBB\xE7", 1.0f, 3, {9370, 5248, 5760, 6272, 6784},
     {1168, -1}, kNoPart},
    {538, -1, "\xB5\xB5\xC7\xC3\xB0\xBB\xBE\xEE\xB4\xC5\xA9\xB7\xCE\xB5\xE5", 1.0f, 4, {4748, 5260, 5772, 6284, 6796},
     {2171, 4216}, MODEL_MOUNT_7797},
    {539, -1, "\xB5\xB5\xC7\xC3\xB0\xBB\xBE\xEE\xBC\xD2\xC8\xAF\xBC\xFA\xBB\xE7", 1.0f, 5, {4761, 5273, 5785, 6297, 6809},
     {3715, kNoPart}, kNoPart},
};

// Types outside 529 to 539 have no row and give null, which makes SpawnMonster create nothing.
const Figure* FindFigure(int type) {
    for (const Figure& f : kFigures)
        if (f.type == type) return &f;
    return nullptr;
}

void SetPart(CharacterPart& part, int model) {
    if (model != kNoPart) part.Type = static_cast<int16_t>(model);
}

// The sound of a model's action; 0 none. The ice walker's walk sounds now and then.
int MonsterSound(int model, int action) {
    // Actions 3 and 4 share one strike sound in the models that have one; model 801 has none and
    // sounds in actions 6 and 7 instead.
    const bool strike = action == 3 || action == 4;
    switch (model) {
    case 755:
        if (strike) return 811;
        if (action == 2) return Random() % 20 == 0 ? 812 : 0;
        return action == 6 ? 759 : 0;
    case 799: return strike ? 890 : action == 6 ? 891 : 0;
    case 800: return strike ? 892 : action == 6 ? 893 : 0;
    default: return action == 6 ? 889 : action == 7 ? 888 : 0;  // 801
    }
}

}  // namespace

CHARACTER* CGMDoppelGanger1::SpawnMonster(int type, int tileX, int tileY, int key) {
    const Figure* f = FindFigure(type);
    if (!f) return nullptr;
    int model = MODEL_PLAYER;
    // The player-shaped rows skip this step and stay on MODEL_PLAYER.
    if (f->monster >= 0) {
        OpenMonsterModel(f->monster);
        // Monster numbers map to object types by adding 610: 145 gives 755, 189 gives 799, 190
        // gives 800 and 191 gives 801, the types that the sound and drawing code test for.
        model = 610 + f->monster;
    }
    CHARACTER* c = CreateCharacter(key, model, static_cast<uint8_t>(tileX), static_cast<uint8_t>(tileY), 0.0f);
    if (!c) return nullptr;
    // The name goes in as an argument and not as the format, so its bytes are copied as they are
    // and cut to fit the field.
    std::snprintf(c->Name, sizeof c->Name, "%s", f->name);
    OBJECT* o = &c->Object;
    o->Scale = f->scale;
    if (type == 533) o->CastShadow = 0;
    if (f->classByte >= 0) c->Class = static_cast<uint8_t>(f->classByte);
    // The five armour entries go to body parts 1 to 5; part 0 stays as creation left it.
    for (int k = 0; k < 5; ++k) SetPart(c->BodyPart[k + 1], f->armour[k]);
    SetPart(c->Weapon[0], f->weapons[0]);
    SetPart(c->Weapon[1], f->weapons[1]);
    SetPart(c->Helper, f->helper);
    if (type == 538) CreateFollowers(226, o->Position, o, 1);
    return c;
}

// Beyond 500 units of the hero the arenas' monsters are silent, and the call counts as handled.
bool CGMDoppelGanger1::EmitMonsterSound(OBJECT* o) {
    // The distance test stands before the type test, so a far object of any type is answered as
    // handled.
    if (fortress::FarFromHero(o)) return true;
    if (o->Type != 755 && o->Type != 799 && o->Type != 800 && o->Type != 801) return false;
    if (const int sound = MonsterSound(o->Type, o->CurrentAction)) PlaySoundEffect(sound);
    return true;
}

// The later arenas ask the world-65 object in their own world.
bool CGMDoppelGangerForward::EmitMonsterSound(OBJECT* o) {
    // Without a world-65 object, or outside its own world, the answer is false and the caller
    // carries on as if nobody had taken the sound.
    CGMDoppelGanger1* first = GetDoppelGanger1Map(65);
    return InOwnWorld() && first && first->EmitMonsterSound(o);
}
bool CGMDoppelGangerForward::TickMonsterEffects(CHARACTER* c, OBJECT* o, BmdModel* m) {
    CGMDoppelGanger1* first = GetDoppelGanger1Map(65);
    return InOwnWorld() && first && first->TickMonsterEffects(c, o, m);
}
bool CGMDoppelGangerForward::PickMonsterAction(CHARACTER* c, OBJECT* o) {
    CGMDoppelGanger1* first = GetDoppelGanger1Map(65);
    return InOwnWorld() && first && first->PickMonsterAction(c, o);
}

bool CGMDoppelGanger1::InOwnWorld() const { return IsDoppelGanger1World(); }
bool CGMDoppelGanger2::InOwnWorld() const { return IsDoppelGanger2World(); }
bool CGMDoppelGanger3::InOwnWorld() const { return IsDoppelGanger3World(); }
bool CGMDoppelGanger4::InOwnWorld() const { return IsDoppelGanger4World(); }
