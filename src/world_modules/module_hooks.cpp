// The world modules' chains for the world passes, each in its hook site's fixed order of asking, and the
// entry points the sites call. The outside handlers (Zivad Ivodov, CGM3rdChangeUp, the holiday objects,
// Durizi Ridazi, the fortress objects) stand in their fixed places; the behaviour registry comes last.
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
#include "world_modules/module_chains.h"
#include "world_modules/upcalls.h"
#include "world_modules/world_modules.h"

namespace {

// N is deduced from the array, so a chain's size follows its list and a link can be added or
// removed without touching a count. The chain keeps only a pointer to the links, not a copy, so
// the array passed in must outlive it; the tables below are static for that reason.
template <class R, class... A, size_t N>
Chain<R, A...> MakeChain(const ChainLink<R, A...> (&links)[N]) {
    // The array decays to a pointer to its first link, and end() is then links + N, one past the
    // last.
    return {links, N};
}

// The links call this each time they are asked, so the instance is fetched at the call and not
// when the table is built. They use the result without a null test.
CursedTemple* Temple() { return CursedTemple::GetInstance(); }
// Used like Temple() above. Several links of different chains share this one object, including two
// neighbouring links of the setup chain.
CGM3rdChangeUp* QuestWorlds() { return CGM3rdChangeUp::GetInstance(); }

// A fortress object's visuals through its getter, asked only in its own worlds: each asks the world-69
// object's first, so one pass a monster (what the first makes and leaves unhandled comes once).
template <class Map, Map* (*Get)(int), int kWorld, int kLastWorld = kWorld>
bool FortressVisuals(CHARACTER* c, OBJECT* o, BmdModel* m) {
    // kLastWorld defaults to kWorld, so <..., 69> serves world 69 alone, while <..., 72, 74>
    // serves 72, 73 and 74.
    const int world = g_MapManager.WorldActive;
    // The range is tested before the getter is called: in world 70 the world-69 link answers false
    // here without looking up its object, and the walk goes on.
    if (world < kWorld || world > kLastWorld) return false;
    // The getter is given the first world of the range, not the active one: in world 73 the 72 to
    // 74 link still asks for 72.
    Map* map = Get(kWorld);
    // No object counts as not handled, so the chain moves on to its next link.
    return map && map->UpdateMonsterVisuals(c, o, m);
}

// The world-71 object's three models have their visuals in every world. Its forward to the world-69 routine
// is asked only in world 71: elsewhere in the fortress another link asks that routine, and outside it the
// routine does nothing. Other worlds look the object up only for its own models.
bool Guardian3Visuals(CHARACTER* c, OBJECT* o, BmdModel* m) {
    // Inside its own world the whole routine runs, forward included, and its answer is final: the
    // own-model path below is not tried as well, which would ask for the same visuals twice.
    if (g_MapManager.IsEmpireGuardian3()) return FortressVisuals<GMEmpireGuardian3, GetEmpireGuardian3Map, 71>(c, o, m);
    // The model test needs no instance, so for most monsters outside world 71 the getter is never
    // reached.
    if (!GMEmpireGuardian3::IsOwnModel(o->Type)) return false;
    // The object is asked for by its own world number, 71, though another world is active here.
    GMEmpireGuardian3* map = GetEmpireGuardian3Map(71);
    return map && map->UpdateOwnMonsterVisuals(c, o, m);
}

// The Korvath hook is asked only in its own worlds, and also hears the attack target.
bool KorvathMonsterTick(CHARACTER* c, OBJECT* o, BmdModel* m) {
    // Tested before the target is looked up, so other worlds pay only for this check and the walk
    // continues.
    if (!CMapManager::IsWorld25Group(g_MapManager.WorldActive)) return false;
    // The index may name nobody. Anything below 0 or from MAX_CHARACTERS up gives a null target
    // instead of reading outside g_Characters.
    const int index = c->TargetIndex;
    CHARACTER* target = index >= 0 && index < MAX_CHARACTERS ? &g_Characters[index] : nullptr;
    // The target's object is taken only when there is a target, so both arrive null together or
    // both set.
    return KorvathWorld::TickMonsterEffects(c, target, o, target ? &target->Object : nullptr, m);
}

}  // namespace

// The first two end the chain; the rest act only in their own worlds and are always asked.
const ObjectChain& SetupWorldObjectChain() {
    // The lambdas drop whatever their module gives and return false, which keeps AskFirst walking
    // to the registry. If KorvathWorld answers true, though, nothing from CastleSiegeWorld on is
    // asked. Lambdas here must stay without captures, since ChainLink::ask is a plain function
    // pointer.
    static const ChainLink<bool, OBJECT*> kLinks[] = {
        {"ChaosCastleWorld", ChaosCastleWorld::SetupWorldObject},
        {"KorvathWorld", KorvathWorld::SetupWorldObject},
        {"CastleSiegeWorld", [](OBJECT* o) { CastleSiegeWorld::SetupWorldObject(o); return false; }},
        {"HuntingGroundWorld", [](OBJECT* o) { HuntingGroundWorld::SetupWorldObject(o); return false; }},
        {"ZozAvuz35", [](OBJECT* o) { ZozAvuz35::SetupWorldObject(o); return false; }},
        {"EdrinWorld", [](OBJECT* o) { EdrinWorld::SetupWorldObject(o); return false; }},
        {"ZozAvuz34", [](OBJECT* o) { ZozAvuz34::SetupWorldObject(o); return false; }},
        {"Zedivez1stWorld", [](OBJECT* o) { Zedivez1stWorld::SetupWorldObject(o); return false; }},
        {"Zedivez2ndWorld", [](OBJECT* o) { Zedivez2ndWorld::SetupWorldObject(o); return false; }},
        {"Zedivez3rdWorld", [](OBJECT* o) { Zedivez3rdWorld::SetupWorldObject(o); return false; }},
        {"CGM3rdChangeUp::SetupWorld41Object", [](OBJECT* o) { QuestWorlds()->SetupWorld41Object(o); return false; }},
        {"CGM3rdChangeUp::SetupWorld42Object", [](OBJECT* o) { QuestWorlds()->SetupWorld42Object(o); return false; }},
        {"CursedTemple", [](OBJECT* o) { Temple()->SetupWorldObject(o); return false; }},
        {"GMNewTown", [](OBJECT* o) { GMNewTown::SetupWorldObject(o); return false; }},
        {"GMSwampOfQuiet", [](OBJECT* o) { GMSwampOfQuiet::SetupWorldObject(o); return false; }},
        {"registry", [](OBJECT* o) { GetMapProcess()->SetupWorldObject(o); return false; }},
    };
    // Points into kLinks, so it has to come after it. Both are built once, on the first call, and
    // live to the end of the program, which keeps the returned reference good for callers.
    static const ObjectChain kChain = MakeChain(kLinks);
    return kChain;
}

// Here each module's own answer counts, unlike in the setup chain: the first true ends the walk,
// and the registry hears only the objects nobody before it took.
const ObjectChain& TickWorldObjectChain() {
    // Free functions with the matching signature go in directly; modules reached through an
    // instance need a lambda to fetch it.
    static const ChainLink<bool, OBJECT*> kLinks[] = {
        {"KorvathWorld", KorvathWorld::TickWorldObject},
        {"CastleSiegeWorld", CastleSiegeWorld::TickWorldObject},
        {"HuntingGroundWorld", HuntingGroundWorld::TickWorldObject},
        {"ZozAvuz35", ZozAvuz35::TickWorldObject},
        {"EdrinWorld", EdrinWorld::TickWorldObject},
        {"ZozAvuz34", ZozAvuz34::TickWorldObject},
        {"Zedivez1stWorld", Zedivez1stWorld::TickWorldObject},
        {"Zedivez2ndWorld", Zedivez2ndWorld::TickWorldObject},
        {"Zedivez3rdWorld", Zedivez3rdWorld::TickWorldObject},
        {"CGM3rdChangeUp", [](OBJECT* o) { return QuestWorlds()->TickWorldObject(o); }},
        {"CursedTemple", [](OBJECT* o) { return Temple()->TickWorldObject(o); }},
        {"GMNewTown", GMNewTown::TickWorldObject},
        {"GMSwampOfQuiet", GMSwampOfQuiet::TickWorldObject},
        {"registry", [](OBJECT* o) { return GetMapProcess()->TickWorldObject(o); }},
    };
    static const ObjectChain kChain = MakeChain(kLinks);
    return kChain;
}

// A true from one link keeps all later ones, the registry included, from drawing their effects for
// this object in this pass. A hook that draws something but wants the rest to run must answer
// false.
const ObjectDrawChain& WorldObjectEffectsChain() {
    static const ChainLink<bool, OBJECT*, BmdModel*> kLinks[] = {
        {"ChaosCastleWorld", ChaosCastleWorld::DrawWorldObjectEffects},
        {"KorvathWorld", KorvathWorld::DrawWorldObjectEffects},
        {"CastleSiegeWorld", CastleSiegeWorld::DrawWorldObjectEffects},
        {"HuntingGroundWorld", HuntingGroundWorld::DrawWorldObjectEffects},
        {"ZozAvuz35", ZozAvuz35::DrawWorldObjectEffects},
        {"EdrinWorld", EdrinWorld::DrawWorldObjectEffects},
        {"ZozAvuz34", ZozAvuz34::DrawWorldObjectEffects},
        {"Zedivez1stWorld", Zedivez1stWorld::DrawWorldObjectEffects},
        {"Zedivez2ndWorld", Zedivez2ndWorld::DrawWorldObjectEffects},
        {"Zedivez3rdWorld", Zedivez3rdWorld::DrawWorldObjectEffects},
        {"CGM3rdChangeUp", [](OBJECT* o, BmdModel* m) { return QuestWorlds()->DrawWorldObjectEffects(o, m); }},
        {"CursedTemple", [](OBJECT* o, BmdModel* m) { return Temple()->DrawWorldObjectEffects(o, m); }},
        {"GMNewTown", GMNewTown::DrawWorldObjectEffects},
        {"GMSwampOfQuiet", GMSwampOfQuiet::DrawWorldObjectEffects},
        {"registry", [](OBJECT* o, BmdModel* m) { return GetMapProcess()->DrawWorldObjectEffects(o, m); }},
    };
    static const ObjectDrawChain kChain = MakeChain(kLinks);
    return kChain;
}

// Some links pass on their module's answer and others return false, which makes no difference
// while the chain is walked by AskEvery. Under AskFirst a true from Zedivez1stWorld would silence
// the overlays after it.
const ObjectDrawChain& WorldObjectOverlayChain() {
    static const ChainLink<bool, OBJECT*, BmdModel*> kLinks[] = {
        {"Zedivez1stWorld", Zedivez1stWorld::DrawWorldObjectOverlay},
        {"Zedivez2ndWorld", Zedivez2ndWorld::DrawWorldObjectOverlay},
        {"Zedivez3rdWorld", Zedivez3rdWorld::DrawWorldObjectOverlay},
        {"CGM3rdChangeUp", [](OBJECT* o, BmdModel* m) { QuestWorlds()->DrawWorldObjectOverlay(o, m); return false; }},
        {"CursedTemple", [](OBJECT* o, BmdModel* m) { return Temple()->DrawWorldObjectOverlay(o, m); }},
        {"GMNewTown", GMNewTown::DrawWorldObjectOverlay},
        {"GMSwampOfQuiet", GMSwampOfQuiet::DrawWorldObjectOverlay},
        // The registry always hears the flag false.
        {"registry", [](OBJECT* o, BmdModel* m) { GetMapProcess()->DrawWorldObjectOverlay(o, m, false); return false; }},
    };
    static const ObjectDrawChain kChain = MakeChain(kLinks);
    return kChain;
}

// The answer is the character itself, and null means the link did not make one. If two links could
// make the same type, the earlier one wins, so moving a link can change which module builds a
// monster.
const MonsterChain& SpawnMonsterChain() {
    // The four ints are type, tile x, tile y and key, in the order SpawnWorldMonster passes them.
    // All are plain ints, so the compiler would not catch two of them swapped.
    static const ChainLink<CHARACTER*, int, int, int, int> kLinks[] = {
        {"CursedTemple", [](int t, int x, int y, int k) { return Temple()->SpawnMonster(t, x, y, k); }},
        {"KorvathWorld", KorvathWorld::SpawnMonster},
        {"CastleSiegeWorld", CastleSiegeWorld::SpawnMonster},
        {"HuntingGroundWorld", HuntingGroundWorld::SpawnMonster},
        {"ZozAvuz35", ZozAvuz35::SpawnMonster},
        {"ZozAvuz34", ZozAvuz34::SpawnMonster},
        {"EdrinWorld", EdrinWorld::SpawnMonster},
        {"Zedivez1stWorld", Zedivez1stWorld::SpawnMonster},
        {"Zedivez2ndWorld", Zedivez2ndWorld::SpawnMonster},
        {"Zedivez3rdWorld", Zedivez3rdWorld::SpawnMonster},
        {"CGM3rdChangeUp", [](int t, int x, int y, int k) { return QuestWorlds()->SpawnMonster(t, x, y, k); }},
        {"CNewYearEvent", [](int t, int x, int y, int k) { return GetNewYearEvent()->CreateMonster(t, x, y, k); }},
        {"GMNewTown", GMNewTown::SpawnMonster},
        {"GMSwampOfQuiet", GMSwampOfQuiet::SpawnMonster},
        {"CUmbrellaEvent", [](int t, int x, int y, int k) { return GetUmbrellaEvent()->CreateMonster(t, x, y, k); }},
        {"registry", [](int t, int x, int y, int k) { return GetMapProcess()->SpawnMonster(t, x, y, k); }},
    };
    static const MonsterChain kChain = MakeChain(kLinks);
    return kChain;
}

// The links share one signature with the character in it. Where a module's hook takes only the
// object and the model, the lambda leaves the character unnamed and drops it.
const CharacterChain& MonsterEffectsChain() {
    using C = CHARACTER*;
    using O = OBJECT*;
    using M = BmdModel*;
    // The fortress links cover separate worlds, except that Guardian3Visuals also answers for its
    // own models elsewhere. In world 73 it stands before the 72 to 74 link, so one of its models
    // that it handles never reaches that link; in world 70 the world-70 link is asked before it.
    static const ChainLink<bool, C, O, M> kLinks[] = {
        {"KorvathWorld", [](C, O o, M m) { return KorvathWorld::DrawMonsterEffects(o, m); }},
        {"CastleSiegeWorld", [](C, O o, M m) { return CastleSiegeWorld::DrawMonsterEffects(o, m); }},
        {"HuntingGroundWorld", [](C, O o, M m) { return HuntingGroundWorld::DrawMonsterEffects(o, m); }},
        {"ZozAvuz35", [](C, O o, M m) { return ZozAvuz35::DrawMonsterEffects(o, m); }},
        {"ZozAvuz34", ZozAvuz34::DrawMonsterEffects},
        {"EdrinWorld", [](C, O o, M m) { return EdrinWorld::DrawMonsterEffects(o, m); }},
        {"Zedivez1stWorld", Zedivez1stWorld::DrawMonsterEffects},
        {"Zedivez2ndWorld", Zedivez2ndWorld::DrawMonsterEffects},
        {"Zedivez3rdWorld", [](C, O o, M m) { return Zedivez3rdWorld::DrawMonsterEffects(o, m); }},
        {"CGM3rdChangeUp", [](C c, O o, M m) { return QuestWorlds()->DrawMonsterEffects(c, o, m); }},
        {"CNewYearEvent", [](C c, O o, M m) { return GetNewYearEvent()->RenderEffects(c, o, m); }},
        {"CursedTemple", [](C, O o, M m) { return Temple()->DrawMonsterEffects(o, m); }},
        {"GMNewTown", GMNewTown::DrawMonsterEffects},
        {"GMSwampOfQuiet", [](C, O o, M m) { return GMSwampOfQuiet::DrawMonsterEffects(o, m); }},
        {"CUmbrellaEvent", [](C c, O o, M m) { return GetUmbrellaEvent()->RenderEffects(c, o, m); }},
        {"GMEmpireGuardian1", FortressVisuals<GMEmpireGuardian1, GetEmpireGuardian1Map, 69>},
        {"GMEmpireGuardian2", FortressVisuals<GMEmpireGuardian2, GetEmpireGuardian2Map, 70>},
        {"GMEmpireGuardian3", Guardian3Visuals},
        {"GMEmpireGuardian4", FortressVisuals<GMEmpireGuardian4, GetEmpireGuardian4Map, 72, 74>},
        {"registry", [](C, O o, M m) { GetMapProcess()->DrawMonsterEffects(o, m); return false; }},
    };
    static const CharacterChain kChain = MakeChain(kLinks);
    return kChain;
}

// Each link returns false, so no module can keep another from drawing its trail, and the chain's
// answer carries no information.
const CharacterChain& WeaponTrailChain() {
    using C = CHARACTER*;
    using O = OBJECT*;
    using M = BmdModel*;
    // KorvathWorld and CastleSiegeWorld have no link here. A module added to this list should
    // follow the same pattern of calling its hook and then returning false.
    static const ChainLink<bool, C, O, M> kLinks[] = {
        {"HuntingGroundWorld", [](C c, O o, M m) { HuntingGroundWorld::DrawWeaponTrail(c, o, m); return false; }},
        {"ZozAvuz35", [](C c, O o, M m) { ZozAvuz35::DrawWeaponTrail(c, o, m); return false; }},
        {"ZozAvuz34", [](C c, O o, M m) { ZozAvuz34::DrawWeaponTrail(c, o, m); return false; }},
        {"EdrinWorld", [](C c, O o, M m) { EdrinWorld::DrawWeaponTrail(c, o, m); return false; }},
        {"Zedivez1stWorld", [](C c, O o, M m) { Zedivez1stWorld::DrawWeaponTrail(c, o, m); return false; }},
        {"Zedivez2ndWorld", [](C c, O o, M m) { Zedivez2ndWorld::DrawWeaponTrail(c, o, m); return false; }},
        {"Zedivez3rdWorld", [](C c, O o, M m) { Zedivez3rdWorld::DrawWeaponTrail(c, o, m); return false; }},
        {"CGM3rdChangeUp", [](C c, O o, M m) { QuestWorlds()->DrawWeaponTrail(c, o, m); return false; }},
        {"CursedTemple", [](C c, O o, M m) { Temple()->DrawWeaponTrail(c, o, m); return false; }},
        {"GMNewTown", [](C c, O o, M m) { GMNewTown::DrawWeaponTrail(c, o, m); return false; }},
        {"GMSwampOfQuiet", [](C c, O o, M m) { GMSwampOfQuiet::DrawWeaponTrail(c, o, m); return false; }},
        {"registry", [](C c, O o, M m) { GetMapProcess()->DrawWeaponTrail(c, o, m); return false; }},
    };
    static const CharacterChain kChain = MakeChain(kLinks);
    return kChain;
}

// The entry point below ignores this chain's answer, but the answers still matter inside the walk:
// the first true stops it, so at most one module handles the skill.
const CharacterChain& MonsterSkillChain() {
    using C = CHARACTER*;
    using O = OBJECT*;
    using M = BmdModel*;
    static const ChainLink<bool, C, O, M> kLinks[] = {
        {"KorvathWorld", KorvathWorld::DrawMonsterSkill},
        {"CastleSiegeWorld", CastleSiegeWorld::DrawMonsterSkill},
        {"HuntingGroundWorld", HuntingGroundWorld::DrawMonsterSkill},
        {"ZozAvuz35", ZozAvuz35::DrawMonsterSkill},
        {"ZozAvuz34", ZozAvuz34::DrawMonsterSkill},
        {"EdrinWorld", EdrinWorld::DrawMonsterSkill},
        {"Zedivez1stWorld", Zedivez1stWorld::DrawMonsterSkill},
        {"Zedivez2ndWorld", Zedivez2ndWorld::DrawMonsterSkill},
        {"Zedivez3rdWorld", Zedivez3rdWorld::DrawMonsterSkill},
        {"CGM3rdChangeUp", [](C c, O o, M m) { return QuestWorlds()->DrawMonsterSkill(c, o, m); }},
        {"CursedTemple", [](C c, O o, M m) { return Temple()->DrawMonsterSkill(c, o, m); }},
        {"GMNewTown", GMNewTown::DrawMonsterSkill},
        {"GMSwampOfQuiet", GMSwampOfQuiet::DrawMonsterSkill},
        {"registry", [](C c, O o, M m) { return GetMapProcess()->DrawMonsterSkill(c, o, m); }},
    };
    static const CharacterChain kChain = MakeChain(kLinks);
    return kChain;
}

// The order is not the same as in the other monster chains: HuntingGroundWorld comes before
// CastleSiegeWorld and EdrinWorld before ZozAvuz35. Copying a list from one chain to another would
// change who is asked first.
const CharacterChain& MonsterTickChain() {
    using C = CHARACTER*;
    using O = OBJECT*;
    using M = BmdModel*;
    // Korvath goes through the wrapper above because its hook takes five arguments, the target and
    // the target's object among them, and this chain passes three.
    static const ChainLink<bool, C, O, M> kLinks[] = {
        {"KorvathWorld", KorvathMonsterTick},
        {"HuntingGroundWorld", HuntingGroundWorld::TickMonsterEffects},
        {"CastleSiegeWorld", CastleSiegeWorld::TickMonsterEffects},
        {"EdrinWorld", EdrinWorld::TickMonsterEffects},
        {"ZozAvuz35", ZozAvuz35::TickMonsterEffects},
        {"Zedivez1stWorld", Zedivez1stWorld::TickMonsterEffects},
        {"Zedivez2ndWorld", Zedivez2ndWorld::TickMonsterEffects},
        {"Zedivez3rdWorld", Zedivez3rdWorld::TickMonsterEffects},
        {"ZozAvuz34", ZozAvuz34::TickMonsterEffects},
        {"CGM3rdChangeUp", [](C c, O o, M m) { return QuestWorlds()->TickMonsterEffects(c, o, m); }},
        {"CursedTemple", [](C c, O o, M m) { return Temple()->TickMonsterEffects(c, o, m); }},
        {"GMNewTown", GMNewTown::TickMonsterEffects},
        {"GMSwampOfQuiet", GMSwampOfQuiet::TickMonsterEffects},
        {"registry", [](C c, O o, M m) { return GetMapProcess()->TickMonsterEffects(c, o, m); }},
    };
    static const CharacterChain kChain = MakeChain(kLinks);
    return kChain;
}

// A true does not stop this walk: the later modules and the registry still run their pick for the
// same monster, so a hook here must expect others to have been asked before it.
const ActionChain& MonsterActionChain() {
    static const ChainLink<bool, CHARACTER*, OBJECT*> kLinks[] = {
        {"KorvathWorld", KorvathWorld::PickMonsterAction},
        {"CastleSiegeWorld", CastleSiegeWorld::PickMonsterAction},
        {"HuntingGroundWorld", HuntingGroundWorld::PickMonsterAction},
        {"EdrinWorld", EdrinWorld::PickMonsterAction},
        {"ZozAvuz34", ZozAvuz34::PickMonsterAction},
        {"Zedivez1stWorld", Zedivez1stWorld::PickMonsterAction},
        {"Zedivez2ndWorld", Zedivez2ndWorld::PickMonsterAction},
        {"Zedivez3rdWorld", Zedivez3rdWorld::PickMonsterAction},
        {"CGM3rdChangeUp", [](CHARACTER* c, OBJECT* o) { return QuestWorlds()->PickMonsterAction(c, o); }},
        {"CursedTemple", [](CHARACTER* c, OBJECT* o) { return Temple()->PickMonsterAction(c, o); }},
        {"GMNewTown", GMNewTown::PickMonsterAction},
        {"GMSwampOfQuiet", GMSwampOfQuiet::PickMonsterAction},
        {"registry", [](CHARACTER* c, OBJECT* o) { return GetMapProcess()->PickMonsterAction(c, o); }},
    };
    static const ActionChain kChain = MakeChain(kLinks);
    return kChain;
}

// World 34 makes mist only in its mist weather; each module fills slots only in its own world.
const ParticleChain& ModuleAmbientParticleChain() {
    // The && tests the weather first, so with any kind but 2 ZozAvuz34 is not called and leaves
    // the particle alone. There is no registry link, so a particle that none of these modules
    // takes stays unhandled.
    static const ChainLink<bool, Particle*> kLinks[] = {
        {"CastleSiegeWorld", CastleSiegeWorld::CreateAmbientParticle},
        {"HuntingGroundWorld", HuntingGroundWorld::CreateAmbientParticle},
        {"EdrinWorld", EdrinWorld::CreateAmbientParticle},
        {"ZozAvuz34", [](Particle* p) { return ZozAvuzWeatherKind() == 2 && ZozAvuz34::CreateAmbientParticle(p); }},
        {"CGM3rdChangeUp", [](Particle* p) { return QuestWorlds()->CreateAmbientParticle(p); }},
    };
    static const ParticleChain kChain = MakeChain(kLinks);
    return kChain;
}

// A module name is set only when a link answered. As the links after the first two return false,
// true here means ChaosCastleWorld or KorvathWorld took the object, not that nobody else set it
// up.
bool SetupWorldObject(OBJECT* o) { return AskFirst(SetupWorldObjectChain(), o).module != nullptr; }

// True when a module or the registry handled the object's tick.
bool TickWorldObject(OBJECT* o) { return AskFirst(TickWorldObjectChain(), o).module != nullptr; }

bool DrawWorldObjectEffects(OBJECT* o, BmdModel* m) {
    // The arguments are passed by value to each link, so all links asked see the same object and
    // model pointers.
    return AskFirst(WorldObjectEffectsChain(), o, m).module != nullptr;
}

// The object mesh passes ask these three on their instances, in their places among the modules.
bool DrawGM3rdChangeUpWorldObjectMesh(OBJECT* o, BmdModel* m, int value) {
    // No chain is walked here: the instance's own answer goes straight back to the pass, and value
    // is handed on unchanged.
    return CGM3rdChangeUp::GetInstance()->DrawWorldObjectMesh(o, m, value);
}
bool DrawCursedTempleWorldObjectMesh(OBJECT* o, BmdModel* m, int extraSet) {
    return CursedTemple::GetInstance()->DrawWorldObjectMesh(o, m, extraSet);
}
// The registry always hears the flag false.
bool DrawMapProcessWorldObjectMesh(OBJECT* o, BmdModel* m, int /*value*/) {
    // The caller's value stops here, so a call with 0 and one with 5 ask the registry the same
    // thing.
    return GetMapProcess()->DrawWorldObjectMesh(o, m, false);
}

// Each overlay link runs, and the answer is dropped.
void DrawWorldObjectOverlay(OBJECT* o, BmdModel* m) { AskEvery(WorldObjectOverlayChain(), o, m); }

bool UpdateAmbientEffect(int& strike, int& counter) {
    // The || stops at the first true, so the order matters. Both ints go by reference: whatever a
    // hook wrote before answering false is what the next one reads, and the caller sees the final
    // values.
    return ChaosCastleWorld::UpdateAmbientEffect(strike, counter) ||
           KorvathWorld::UpdateAmbientEffect(strike, counter) || CastleSiegeWorld::UpdateAmbientEffect(strike, counter);
}

bool ObjectAmbientEffect(OBJECT* o, int& strike, int& counter) {
    // Works as in UpdateAmbientEffect, but for one object and with only these two modules; the
    // second is not called when the first answers true.
    return ChaosCastleWorld::ObjectAmbientEffect(o, strike, counter) ||
           CastleSiegeWorld::ObjectAmbientEffect(o, strike, counter);
}

bool CreateModuleAmbientParticle(Particle* particle) {
    // False means no link took the particle.
    return AskFirst(ModuleAmbientParticleChain(), particle).module != nullptr;
}

CHARACTER* SpawnWorldMonster(int type, int tileX, int tileY, int key) {
    // Reads the result rather than the module name. When no link made a character, AskFirst
    // returns a value-initialised answer, so the caller gets null and must be ready for it.
    return AskFirst(SpawnMonsterChain(), type, tileX, tileY, key).result;
}

bool PickMonsterAction(CHARACTER* character, OBJECT* object) {
    // One answer among many is enough: if EdrinWorld says true and the registry false, this is
    // still true, because AskEvery keeps the first that answered.
    return AskEvery(MonsterActionChain(), character, object).module != nullptr;
}

// One module by world: the new-town and swamp worlds have their own sound hooks, any other the registry.
bool EmitMonsterSound(OBJECT* body) {
    // The split differs from that of the fortress visuals: worlds 73 and 74 take their sounds from
    // GMNewTown, while their visuals come from the 72 to 74 link. World 72 falls to the registry.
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

bool TickMonsterEffects(CHARACTER* character, OBJECT* object, BmdModel* model) {
    // Only whether someone answered is reported, not who; the registry's own true counts here too.
    return AskFirst(MonsterTickChain(), character, object, model).module != nullptr;
}

bool DrawMonsterEffects(CHARACTER* character, OBJECT* object, BmdModel* model) {
    // False does not mean that nothing was drawn: the registry link returns false even after it
    // has run, so true comes only from a link before it.
    return AskFirst(MonsterEffectsChain(), character, object, model).module != nullptr;
}

void DrawMonsterSkill(CHARACTER* character, OBJECT* object, BmdModel* model) {
    // Nothing is returned, so the caller cannot tell whether a module drew the skill.
    AskFirst(MonsterSkillChain(), character, object, model);
}

void DrawWeaponTrail(CHARACTER* character, OBJECT* body, BmdModel* model) {
    // Walks the whole list, and as its links return false there is no answer to pass on.
    AskEvery(WeaponTrailChain(), character, body, model);
}
