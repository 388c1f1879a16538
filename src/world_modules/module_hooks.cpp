// The world modules' chains for the world passes, each in its hook site's fixed order of asking.
// The outside handlers (Zivad Ivodov, CGM3rdChangeUp, Durizi Ridazi) stand in their fixed places;
// the behaviour registry comes after every chain of an object pass.
#include "characters/upcalls.h"
#include "world/upcalls.h"
#include "characters/events/holiday_events.h"
#include "data/world_number.h"
#include "world_behaviours/behaviour_music.h"
#include "world_behaviours/world_hooks.h"
#include "world_modules/castle_siege_monsters.h"
#include "world_modules/korvath_monsters.h"
#include "world_modules/korvath_water.h"
#include "world_modules/korvath_world.h"
#include "world_modules/upcalls.h"
#include "world_modules/world_modules.h"

struct Particle;

// The first two end the chain; the rest act only in their own worlds and are always called.
bool SetupWorldObject(OBJECT* o) {
    if (ChaosCastleWorld::SetupWorldObject(o)) return true;
    if (KorvathWorld::SetupWorldObject(o)) return true;
    CastleSiegeWorld::SetupWorldObject(o);
    HuntingGroundWorld::SetupWorldObject(o);
    ZozAvuz35::SetupWorldObject(o);
    EdrinWorld::SetupWorldObject(o);
    ZozAvuz34::SetupWorldObject(o);
    Zedivez1stWorld::SetupWorldObject(o);
    Zedivez2ndWorld::SetupWorldObject(o);
    Zedivez3rdWorld::SetupWorldObject(o);
    CGM3rdChangeUp::GetInstance()->SetupWorld41Object(o);
    CGM3rdChangeUp::GetInstance()->SetupWorld42Object(o);
    CursedTemple::GetInstance()->SetupWorldObject(o);
    GMNewTown::SetupWorldObject(o);
    GMSwampOfQuiet::SetupWorldObject(o);
    GetMapProcess()->SetupWorldObject(o);
    return false;
}

bool TickWorldObject(OBJECT* o) {
    return KorvathWorld::TickWorldObject(o) || CastleSiegeWorld::TickWorldObject(o) ||
           HuntingGroundWorld::TickWorldObject(o) || ZozAvuz35::TickWorldObject(o) ||
           EdrinWorld::TickWorldObject(o) || ZozAvuz34::TickWorldObject(o) || Zedivez1stWorld::TickWorldObject(o) ||
           Zedivez2ndWorld::TickWorldObject(o) || Zedivez3rdWorld::TickWorldObject(o) ||
           CGM3rdChangeUp::GetInstance()->TickWorldObject(o) || CursedTemple::GetInstance()->TickWorldObject(o) ||
           GMNewTown::TickWorldObject(o) || GMSwampOfQuiet::TickWorldObject(o) || GetMapProcess()->TickWorldObject(o);
}

bool DrawWorldObjectEffects(OBJECT* o, BmdModel* m) {
    return ChaosCastleWorld::DrawWorldObjectEffects(o, m) || KorvathWorld::DrawWorldObjectEffects(o, m) ||
           CastleSiegeWorld::DrawWorldObjectEffects(o, m) || HuntingGroundWorld::DrawWorldObjectEffects(o, m) ||
           ZozAvuz35::DrawWorldObjectEffects(o, m) || EdrinWorld::DrawWorldObjectEffects(o, m) ||
           ZozAvuz34::DrawWorldObjectEffects(o, m) || Zedivez1stWorld::DrawWorldObjectEffects(o, m) ||
           Zedivez2ndWorld::DrawWorldObjectEffects(o, m) || Zedivez3rdWorld::DrawWorldObjectEffects(o, m) ||
           CGM3rdChangeUp::GetInstance()->DrawWorldObjectEffects(o, m) ||
           CursedTemple::GetInstance()->DrawWorldObjectEffects(o, m) || GMNewTown::DrawWorldObjectEffects(o, m) ||
           GMSwampOfQuiet::DrawWorldObjectEffects(o, m) || GetMapProcess()->DrawWorldObjectEffects(o, m);
}

// The object mesh passes ask these three on their instances, in their places among the modules.
bool DrawGM3rdChangeUpWorldObjectMesh(OBJECT* o, BmdModel* m, int value) {
    return CGM3rdChangeUp::GetInstance()->DrawWorldObjectMesh(o, m, value);
}
bool DrawCursedTempleWorldObjectMesh(OBJECT* o, BmdModel* m, int extraSet) {
    return CursedTemple::GetInstance()->DrawWorldObjectMesh(o, m, extraSet);
}
// The registry always hears the flag false.
bool DrawMapProcessWorldObjectMesh(OBJECT* o, BmdModel* m, int /*value*/) {
    return GetMapProcess()->DrawWorldObjectMesh(o, m, false);
}

void DrawWorldObjectOverlay(OBJECT* o, BmdModel* m) {
    Zedivez1stWorld::DrawWorldObjectOverlay(o, m);
    Zedivez2ndWorld::DrawWorldObjectOverlay(o, m);
    Zedivez3rdWorld::DrawWorldObjectOverlay(o, m);
    CGM3rdChangeUp::GetInstance()->DrawWorldObjectOverlay(o, m);
    CursedTemple::GetInstance()->DrawWorldObjectOverlay(o, m);
    GMNewTown::DrawWorldObjectOverlay(o, m);
    GMSwampOfQuiet::DrawWorldObjectOverlay(o, m);
    GetMapProcess()->DrawWorldObjectOverlay(o, m, false);
}

bool UpdateAmbientEffect(int& strike, int& counter) {
    return ChaosCastleWorld::UpdateAmbientEffect(strike, counter) ||
           KorvathWorld::UpdateAmbientEffect(strike, counter) || CastleSiegeWorld::UpdateAmbientEffect(strike, counter);
}

bool ObjectAmbientEffect(OBJECT* o, int& strike, int& counter) {
    return ChaosCastleWorld::ObjectAmbientEffect(o, strike, counter) ||
           CastleSiegeWorld::ObjectAmbientEffect(o, strike, counter);
}

// World 34 makes mist only in its mist weather; each module fills slots only in its own world.
bool CreateModuleAmbientParticle(Particle* particle) {
    return HuntingGroundWorld::CreateAmbientParticle(particle) ||
           (ZozAvuzWeatherKind() == 2 && ZozAvuz34::CreateAmbientParticle(particle)) ||
           EdrinWorld::CreateAmbientParticle(particle) || CGM3rdChangeUp::GetInstance()->CreateAmbientParticle(particle) ||
           CastleSiegeWorld::CreateAmbientParticle(particle);
}

CHARACTER* SpawnWorldMonster(int type, int tileX, int tileY, int key) {
    using Spawner = CHARACTER* (*)(int, int, int, int);
    static const Spawner kInOrder[] = {
        [](int t, int x, int y, int k) { return CursedTemple::GetInstance()->SpawnMonster(t, x, y, k); },
        KorvathWorld::SpawnMonster,
        CastleSiegeWorld::SpawnMonster,
        HuntingGroundWorld::SpawnMonster,
        ZozAvuz35::SpawnMonster,
        ZozAvuz34::SpawnMonster,
        EdrinWorld::SpawnMonster,
        Zedivez1stWorld::SpawnMonster,
        Zedivez2ndWorld::SpawnMonster,
        Zedivez3rdWorld::SpawnMonster,
        [](int t, int x, int y, int k) { return CGM3rdChangeUp::GetInstance()->SpawnMonster(t, x, y, k); },
        [](int t, int x, int y, int k) { return GetNewYearEvent()->CreateMonster(t, x, y, k); },
        GMNewTown::SpawnMonster,
        GMSwampOfQuiet::SpawnMonster,
        [](int t, int x, int y, int k) { return GetUmbrellaEvent()->CreateMonster(t, x, y, k); },
        [](int t, int x, int y, int k) { return GetMapProcess()->SpawnMonster(t, x, y, k); },
    };
    for (Spawner spawn : kInOrder)
        if (CHARACTER* c = spawn(type, tileX, tileY, key)) return c;
    return nullptr;
}

// Each chain asks the modules that have the hook (the Durizi Ridazi object in its place) and the holiday
// objects and the registry in theirs.
// The attack action asks every handler before it looks at an answer; any true one keeps the default off.
bool PickMonsterAction(CHARACTER* character, OBJECT* object) {
    const bool zozAvuz = ZozAvuz34::PickMonsterAction(character, object);
    const bool siege = CastleSiegeWorld::PickMonsterAction(character, object);
    const bool korvath = KorvathWorld::PickMonsterAction(character, object);
    const bool huntingGround = HuntingGroundWorld::PickMonsterAction(character, object);
    const bool edrin = EdrinWorld::PickMonsterAction(character, object);
    const bool firstZedivez = Zedivez1stWorld::PickMonsterAction(character, object);
    const bool secondZedivez = Zedivez2ndWorld::PickMonsterAction(character, object);
    const bool tower = Zedivez3rdWorld::PickMonsterAction(character, object);
    const bool questWorlds = CGM3rdChangeUp::GetInstance()->PickMonsterAction(character, object);
    const bool temple = CursedTemple::GetInstance()->PickMonsterAction(character, object);
    const bool swamp = GMSwampOfQuiet::PickMonsterAction(character, object);
    const bool registry = GetMapProcess()->PickMonsterAction(character, object);
    return zozAvuz || siege || korvath || huntingGround || edrin || firstZedivez || secondZedivez || tower ||
           questWorlds || temple || swamp || registry;
}

// One module by world: the new-town and swamp worlds have their own sound hooks, any other the registry.
bool EmitMonsterSound(OBJECT* body) {
    switch (g_MapManager.WorldActive) {
        case 51:
        case 73:
        case 74:
            return GMNewTown::EmitMonsterSound(body);
        case 56:
            return GMSwampOfQuiet::EmitMonsterSound(body);
        default:
            return GetMapProcess()->EmitMonsterSound(body);
    }
}

// The Korvath hook also hears the attack target, and only in its own worlds.
bool TickMonsterEffects(CHARACTER* character, OBJECT* object, BmdModel* model) {
    if (CMapManager::IsWorld25Group(g_MapManager.WorldActive)) {
        const int index = character->TargetIndex;
        CHARACTER* target = index >= 0 && index < MAX_CHARACTERS ? &g_Characters[index] : nullptr;
        if (KorvathWorld::TickMonsterEffects(character, target, object, target ? &target->Object : nullptr, model))
            return true;
    }
    if (HuntingGroundWorld::TickMonsterEffects(character, object, model)) return true;
    if (CastleSiegeWorld::TickMonsterEffects(character, object, model)) return true;
    if (EdrinWorld::TickMonsterEffects(character, object, model)) return true;
    if (ZozAvuz35::TickMonsterEffects(character, object, model)) return true;
    if (Zedivez1stWorld::TickMonsterEffects(character, object, model)) return true;
    if (Zedivez2ndWorld::TickMonsterEffects(character, object, model)) return true;
    if (Zedivez3rdWorld::TickMonsterEffects(character, object, model)) return true;
    if (ZozAvuz34::TickMonsterEffects(character, object, model)) return true;
    if (CGM3rdChangeUp::GetInstance()->TickMonsterEffects(character, object, model)) return true;
    if (CursedTemple::GetInstance()->TickMonsterEffects(character, object, model)) return true;
    return GetMapProcess()->TickMonsterEffects(character, object, model);
}

// The fortress world's visuals of the current world (each asks the world-69 object's first, so one pass a
// monster); a handled one ends the chain. The registry is asked last and its answer is not the chain's.
static bool UpdateFortressMonsterVisuals(CHARACTER* character, OBJECT* object, BmdModel* model) {
    switch (g_MapManager.WorldActive) {
        case 69: return GetEmpireGuardian1Map(69)->UpdateMonsterVisuals(character, object, model);
        case 70: return GetEmpireGuardian2Map(70)->UpdateMonsterVisuals(character, object, model);
        case 71: return GetEmpireGuardian3Map(71)->UpdateMonsterVisuals(character, object, model);
        case 72: case 73: case 74: return GetEmpireGuardian4Map(72)->UpdateMonsterVisuals(character, object, model);
        default: return false;
    }
}

bool DrawMonsterEffects(CHARACTER* character, OBJECT* object, BmdModel* model) {
    if (KorvathWorld::DrawMonsterEffects(object, model)) return true;
    if (CastleSiegeWorld::DrawMonsterEffects(object, model)) return true;
    HuntingGroundWorld::DrawMonsterEffects(object, model);
    ZozAvuz35::DrawMonsterEffects(object, model);
    if (ZozAvuz34::DrawMonsterEffects(character, object, model)) return true;
    EdrinWorld::DrawMonsterEffects(object, model);
    Zedivez2ndWorld::DrawMonsterEffects(character, object, model);
    Zedivez3rdWorld::DrawMonsterEffects(object, model);
    CGM3rdChangeUp::GetInstance()->DrawMonsterEffects(character, object, model);
    if (GetNewYearEvent()->RenderEffects(character, object, model)) return true;
    if (CursedTemple::GetInstance()->DrawMonsterEffects(object, model)) return true;
    GMSwampOfQuiet::DrawMonsterEffects(object, model);
    if (GetUmbrellaEvent()->RenderEffects(character, object, model)) return true;
    if (UpdateFortressMonsterVisuals(character, object, model)) return true;
    GetMapProcess()->DrawMonsterEffects(object, model);
    return false;
}

void DrawMonsterSkill(CHARACTER* character, OBJECT* object, BmdModel* model) {
    if (KorvathWorld::DrawMonsterSkill(character, object, model)) return;
    if (CastleSiegeWorld::DrawMonsterSkill(character, object, model)) return;
    HuntingGroundWorld::DrawMonsterSkill(character, object, model);
    if (ZozAvuz34::DrawMonsterSkill(character, object, model)) return;
    EdrinWorld::DrawMonsterSkill(character, object, model);
    if (Zedivez1stWorld::DrawMonsterSkill(character, object, model)) return;
    if (Zedivez2ndWorld::DrawMonsterSkill(character, object, model)) return;
    if (Zedivez3rdWorld::DrawMonsterSkill(character, object, model)) return;
    if (CGM3rdChangeUp::GetInstance()->DrawMonsterSkill(character, object, model)) return;
    if (CursedTemple::GetInstance()->DrawMonsterSkill(character, object, model)) return;
    GMNewTown::DrawMonsterSkill(character, object, model);
    GMSwampOfQuiet::DrawMonsterSkill(character, object, model);
    GetMapProcess()->DrawMonsterSkill(character, object, model);
}

void DrawWeaponTrail(CHARACTER* character, OBJECT* body, BmdModel* model) {
    HuntingGroundWorld::DrawWeaponTrail(character, body, model);
    ZozAvuz35::DrawWeaponTrail(character, body, model);
    ZozAvuz34::DrawWeaponTrail(character, body, model);
    EdrinWorld::DrawWeaponTrail(character, body, model);
    Zedivez1stWorld::DrawWeaponTrail(character, body, model);
    Zedivez2ndWorld::DrawWeaponTrail(character, body, model);
    Zedivez3rdWorld::DrawWeaponTrail(character, body, model);
    CGM3rdChangeUp::GetInstance()->DrawWeaponTrail(character, body, model);
    CursedTemple::GetInstance()->DrawWeaponTrail(character, body, model);
    GMNewTown::DrawWeaponTrail(character, body, model);
    GMSwampOfQuiet::DrawWeaponTrail(character, body, model);
    GetMapProcess()->DrawWeaponTrail(character, body, model);
}
