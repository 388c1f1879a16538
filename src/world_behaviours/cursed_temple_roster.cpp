// The Durizi Ridazi's NPCs and monsters, types 380 to 405, made whatever the world.
#include <cstdio>

#include "assets/monster_models.h"
#include "assets/npc_models.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "world_behaviours/upcalls.h"
#include "world_behaviours/world_hooks.h"

namespace {

// Makes the event's characters from their monster type. LookOf turns the type into a model, name
// and scale, and SpawnMonster opens that model, creates the character and then applies the
// settings of its type. The order matters, as a type without a look is turned away before anything
// is opened or created. Creating the statue or a relic box also resets the state that keeps its
// effect from showing twice.
constexpr const char* kEventNpc = "EventMap NPC";
constexpr const char* kLightningSpirit =
    "\xC8\xAF\xBF\xB5\xB1\xB3\xB4\xDC\xC0\xC7 \xB8\xC1\xB7\xC9(\xB9\xF8\xB0\xB3)";
constexpr const char* kIceSpirit = "\xC8\xAF\xBF\xB5\xB1\xB3\xB4\xDC\xC0\xC7 \xB8\xC1\xB7\xC9(\xBE\xF3\xC0\xBD)";
constexpr const char* kPoisonSpirit = "\xC8\xAF\xBF\xB5\xB1\xB3\xB4\xDC\xC0\xC7 \xB8\xC1\xB7\xC9(\xB5\xB6)";

struct Look {
    int model;
    const char* name;
    float scale;
};

// The model, name and scale of a type of the event; the spirits repeat in six groups of three.
bool LookOf(int type, Look& look) {
    switch (type) {
    case 380: look = {1089, "\xBC\xAE\xBB\xF3", 1.0f}; return true;
    case 381: look = {1087, kEventNpc, 1.2f}; return true;
    case 382: look = {1088, kEventNpc, 1.2f}; return true;
    case 383: look = {1090, "\xBF\xAC\xC7\xD5\xB1\xBA \xBC\xBA\xB9\xB0\xBA\xB8\xB0\xFC\xC7\xD4", 1.8f}; return true;
    case 384: look = {1091, "\xC8\xAF\xBF\xB5\xB1\xB3\xB4\xDC \xBC\xBA\xB9\xB0\xBA\xB8\xB0\xFC\xC7\xD4", 1.5f}; return true;
    case 385: look = {1086, kEventNpc, 0.95f}; return true;
    case 404: look = {MODEL_PLAYER, "Vask\xBF\xAC\xC7\xD5", 1.0f}; return true;
    case 405: look = {MODEL_PLAYER, "\xC8\xAF\xBF\xB5\xB1\xB3\xB4\xDC", 1.0f}; return true;
    default: break;
    }
    if (type < 386 || type > 403) return false;
    // Only the place within the group counts: 392 gives 6 % 3 = 0, the lightning spirit, and 403
    // gives 17 % 3 = 2, the poison spirit.
    switch ((type - 386) % 3) {
    case 0: look = {733, kLightningSpirit, 1.0f}; break;
    case 1: look = {734, kIceSpirit, 1.0f}; break;
    default: look = {735, kPoisonSpirit, 1.0f}; break;
    }
    return true;
}

}  // namespace

CHARACTER* CursedTemple::SpawnMonster(int type, int tileX, int tileY, int key) {
    Look look{};
    if (!LookOf(type, look)) return nullptr;
    const bool spirit = type >= 386 && type <= 403;
    // Monster models are opened by a number 610 below the model's, so 733 is opened as 123. NPC
    // models use their number unchanged, and the player model isn't opened here.
    if (spirit)
        OpenMonsterModel(look.model - 610);
    else if (look.model != MODEL_PLAYER)
        OpenNpcModel(look.model);
    // The casts keep only the low eight bits, so tiles must lie between 0 and 255.
    CHARACTER* c = CreateCharacter(key, look.model, static_cast<uint8_t>(tileX), static_cast<uint8_t>(tileY), 0.0f);
    if (!c) return nullptr;
    // A name too long for the field is cut and still ends in a null.
    std::snprintf(c->Name, sizeof c->Name, "%s", look.name);
    OBJECT* o = &c->Object;
    o->Scale = look.scale;
    // Both hands are emptied with -1.
    if (spirit) c->Weapon[0].Type = c->Weapon[1].Type = -1;
    switch (type) {
    case 380:
        o->CastShadow = 0;
        o->ShadowPass = 0;
        o->OutlineScale = 1.03f;
        o->UserWord2 = 0;  // the statue bursts once per creation
        break;
    case 383:
        o->OutlineScale = 1.03f;
        // Drops a score raised before this box existed, so RelicBoxScored doesn't show it on the
        // new one.
        m_bAlliedScored = 0;
        break;
    case 384:
        o->OutlineScale = 1.03f;
        m_bCultScored = 0;
        break;
    // This type and the next share the player model and scale; the skin and the name tell them
    // apart.
    case 404: o->Skin = 256; break;
    case 405: o->Skin = 257; break;
    default: break;
    }
    return c;
}
