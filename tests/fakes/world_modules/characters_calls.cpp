// The world modules' definitions of the character code's upward calls, for programs that do not link them.
#include "fakes/world_modules/characters_calls.h"

#include "assets/bmd_model.h"
#include "characters/character_actions.h"
#include "characters/character_table.h"
#include "characters/upcalls.h"
#include "fakes/character_text.h"
#include "fakes/fake_calls.h"

namespace fakes {

// Answers the character code's calls from plain globals instead of real world rules. A test sets a
// global, runs the character code, then reads the fake call record to see which calls came and for
// whom. Most functions record first and answer afterwards, so a declined call still shows up. Only
// the action pick and the monster spawn act on characters themselves, through the real SetAction
// and CreateCharacter.
bool g_bKorvathSetsEquipment = false;
bool g_bCastleSiegeSetsEquipment = false;
int g_iPickedMonsterAction = -1;
bool g_bCastleSiegeChoosesAction = false;
bool g_bMonsterSoundHandled = false;
bool g_bMonsterEffectsHandled = false;
bool g_bMonsterTickHandled = false;
int g_iZedivezEventState = 0;
int g_iZedivezDetailState = 0;
bool g_bHolyItemHolder = false;
bool g_bZozAvuzWar = false;
int g_iDuelist = -1;
int g_iDuelSide = -1;
int g_iWorldMonsterType = -1;
int g_iWorldMonsterModel = 0;
float g_fWorldMonsterScale = 1.0f;

namespace {
// These values repeat the initialisers above. A global added there needs a line here too, or what
// one test sets would leak into the next.
const ResetHook s_Reset([] {
    g_bKorvathSetsEquipment = g_bCastleSiegeSetsEquipment = false;
    g_iPickedMonsterAction = -1;
    g_bCastleSiegeChoosesAction = g_bMonsterSoundHandled = g_bMonsterEffectsHandled = g_bMonsterTickHandled = false;
    g_iZedivezEventState = g_iZedivezDetailState = 0;
    g_bHolyItemHolder = g_bZozAvuzWar = false;
    g_iDuelist = g_iDuelSide = -1;
    g_iWorldMonsterType = -1;
    g_iWorldMonsterModel = 0;
    g_fWorldMonsterScale = 1.0f;
});
}  // namespace

}  // namespace fakes

using fakes::CharacterText;

bool KorvathWorld::SetMonsterEquipment(CHARACTER* character, int model) {
    fakes::Record("KorvathWorld::SetMonsterEquipment", CharacterText(character) + " " + std::to_string(model));
    return fakes::g_bKorvathSetsEquipment;
}
bool CastleSiegeWorld::SetMonsterEquipment(CHARACTER* character, int model) {
    fakes::Record("CastleSiegeWorld::SetMonsterEquipment", CharacterText(character) + " " + std::to_string(model));
    return fakes::g_bCastleSiegeSetsEquipment;
}
void SetChaosCastleWeapons(CHARACTER* character) { fakes::Record("SetChaosCastleWeapons", CharacterText(character)); }
// Any value from 0 up counts as an action, so action 0 can be picked; a negative one returns
// before SetAction and leaves the object as it was. The call is recorded in both cases.
bool PickMonsterAction(CHARACTER* character, OBJECT* object) {
    fakes::Record("PickMonsterAction", CharacterText(character));
    if (fakes::g_iPickedMonsterAction < 0) return false;
    SetAction(object, fakes::g_iPickedMonsterAction);
    return true;
}
bool CastleSiegeWorld::SetMonsterAttackAction(CHARACTER* character, OBJECT* /*object*/) {
    fakes::Record("CastleSiegeWorld::SetMonsterAttackAction", CharacterText(character));
    return fakes::g_bCastleSiegeChoosesAction;
}
// The record holds the object's Type rather than a character's text, as only the body is passed;
// it is read without a check, so the body must not be null.
bool EmitMonsterSound(OBJECT* body) {
    fakes::Record("EmitMonsterSound", std::to_string(body->Type));
    return fakes::g_bMonsterSoundHandled;
}
void SetZedivez3rdState(uint8_t state) { fakes::Record("SetZedivez3rdState", std::to_string(state)); }
// This getter and the next three answer without recording, so a test can't tell from the call list
// whether they were asked.
int GetZedivezEventState() { return fakes::g_iZedivezEventState; }
int GetZedivezDetailState() { return fakes::g_iZedivezDetailState; }
bool IsHolyItemHolder(CHARACTER* /*character*/) { return fakes::g_bHolyItemHolder; }
bool IsZozAvuzWarState() { return fakes::g_bZozAvuzWar; }
namespace CastleSiegeWorld {
void UpdateMonsterPosition(CHARACTER* character, OBJECT*) {
    fakes::Record("CastleSiegeWorld::UpdateMonsterPosition", CharacterText(character));
}
void DrawCharacterZoneEffect(CHARACTER* character, OBJECT*) {
    fakes::Record("CastleSiegeWorld::DrawCharacterZoneEffect", CharacterText(character));
}
void EndCharacterPass() { fakes::Record("CastleSiegeWorld::EndCharacterPass"); }
// Asked for every character each tick: not recorded, so the per-tick call lists stay as they were.
void QueueLevelGauge(OBJECT*) {}
}  // namespace CastleSiegeWorld
void CastleSiegeWorld::OnTargetHit(OBJECT* object) {
    fakes::Record("CastleSiegeWorld::OnTargetHit", std::to_string(object->Type));
}
void UpdateType696Effect(OBJECT* object) { fakes::Record("UpdateType696Effect", std::to_string(object->Type)); }
// The sign test comes first, so with the default -1 no index is looked up and everyone gets -1.
// With g_iDuelist 3 and g_iDuelSide 1, the character at index 3 gets 1 and the others -1.
int GetDuelistIndex(CHARACTER* character) {
    return fakes::g_iDuelist >= 0 && fakes::CharacterIndex(character) == fakes::g_iDuelist ? fakes::g_iDuelSide : -1;
}
void DrawWeaponTrail(CHARACTER* character, OBJECT* /*body*/, BmdModel* /*model*/) {
    fakes::Record("DrawWeaponTrail", CharacterText(character));
}
// Compares addresses, not contents: "own model" means the caller passed the very table entry of
// the object's Type. Type indexes g_ModelTable here, so it must be within the table.
void DrawMonsterSkill(CHARACTER* character, OBJECT* object, BmdModel* model) {
    fakes::Record("DrawMonsterSkill", CharacterText(character) + " " + std::to_string(object->Type) +
                                          (model == &g_ModelTable[object->Type] ? " own model" : " other model"));
}
// The full int tiles are recorded, but creation gets them cut to a byte: tile 260 is recorded as
// 260 and created at 4. A refused type is recorded too, before the null answer.
CHARACTER* SpawnWorldMonster(int type, int tileX, int tileY, int key) {
    fakes::Record("SpawnWorldMonster", std::to_string(type) + " " + std::to_string(tileX) + " " +
                                           std::to_string(tileY) + " " + std::to_string(key));
    if (type != fakes::g_iWorldMonsterType) return nullptr;
    CHARACTER* c = CreateCharacter(key, fakes::g_iWorldMonsterModel, static_cast<uint8_t>(tileX),
                                   static_cast<uint8_t>(tileY), 0.0f);
    // Set after creation, so this scale replaces whatever CreateCharacter left there.
    c->Object.Scale = fakes::g_fWorldMonsterScale;
    return c;
}
bool DrawMonsterEffects(CHARACTER* character, OBJECT* /*object*/, BmdModel* /*model*/) {
    fakes::Record("DrawMonsterEffects", CharacterText(character));
    return fakes::g_bMonsterEffectsHandled;
}
// Has its own flag, apart from the one for DrawMonsterEffects, so a test can let a module take
// over the tick while declining the drawing, or the reverse.
bool TickMonsterEffects(CHARACTER* character, OBJECT* /*object*/, BmdModel* /*model*/) {
    fakes::Record("TickMonsterEffects", CharacterText(character));
    return fakes::g_bMonsterTickHandled;
}

namespace KorvathWorld {
// The text becomes a std::string, so it must be a non-null, terminated string.
void QueuePortalLabel(const char* text, const float position[3]) {
    fakes::Record("QueuePortalLabel", std::string(text) + " " + fakes::PointText(position));
}
}  // namespace KorvathWorld
