// Every link of the world passes' module chains driven through its site: for an object, monster or
// ambient slot that a link serves, what the site gives (fields set, passes drawn, effects made, trail
// points, lights, the site's answer) is what that link alone gives, and every other link alone gives
// nothing. Each chain's own list is walked, so a link without a row fails. Every slot holds a tone, so a
// link that only plays a sound is heard.
#include <gtest/gtest.h>

#include "world_modules/mesh_pass_fixture.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "assets/sound_effects.h"
#include "characters/character_table.h"
#include "characters/upcalls.h"
#include "core/random.h"
#include "data/object_records.h"
#include "data/particle_record.h"
#include "data/world_number.h"
#include "fakes/effects/assets_calls.h"
#include "fakes/effects/characters_calls.h"
#include "fakes/effects/world_modules_calls.h"
#include "fakes/fake_calls.h"
#include "platform/clock.h"
#include "effects/upcalls.h"
#include "support/mesh_passes.h"
#include "support/test_files.h"
#include "support/test_wave.h"
#include "world/object_lights.h"
#include "world/terrain_grids.h"
#include "world/upcalls.h"
#include "world/world_objects.h"
#include "world_modules/module_chains.h"

namespace {

// Drive compares these by order: the sites from kTrail on, kAmbient aside, take a monster and need
// its model rigged first, so a new object site belongs before kTrail. A failure trace prints the
// number, so "site 6" means kVisuals.
enum Site { kSetup, kObjectTick, kObjectEffects, kOverlay, kSpawn, kTrail, kVisuals, kSkill, kTick, kAction, kAmbient };

// The tables fill this by position and leave the tail to the defaults, so a new field goes at the
// end. For example {"ZozAvuz35", 35, 707, 0, 4, 5.0f, 0, 0, false, 0, "ZozAvuz34"} asks for model
// 707 in world 35, in action 4 at frame 5, with two links expected to serve it.
struct Row {
    const char* module;
    int world, type;  // the object's type or the monster's model
    // The monster sites put the same number into the character's MonsterType, and action into its
    // CurrentAction.
    int monsterType = 0, action = 0;  // the type a spawn asks for
    float frame = 0.0f;
    int attackTime = 0, monsterSkill = 0;
    bool aimed = false;           // the monster's attack target is a character
    int roll = 0;                 // what every Random() answers during the step
    const char* also = nullptr;   // a second module that serves the same input
    bool nothing = false;         // the link changes nothing for any input (the row says why)
    // Left empty, the sounds are still compared between link and site, but no slot number is
    // demanded.
    std::vector<int> heard = {};  // the slots the site must sound, where a row gives them
};

// Spares a row from spelling out every field that stands before heard. It works on its own copy of
// the row, so a braced list can be passed straight in.
Row Heard(Row r, std::vector<int> slots) {
    r.heard = std::move(slots);
    return r;
}

// What a step left behind, compared whole.
struct Look {
    // In call order, and only those logged during the step.
    std::vector<std::string> made;  // the effect calls: spawns, sprites, ribbons, bursts, trail points
    size_t passes = 0, swings = 0, lights = 0;
    float groundLight = 0.0f;
    bool answer = false;  // the site's answer, where the site uses it
    // The layout depends on the site, so two Looks compare sensibly only when they come from the
    // same one.
    std::vector<float> fields;
    std::vector<int> sounds;  // the slots heard
    // Floats are compared exactly, which works because each step starts from the same state and
    // repeats the same arithmetic. A field added to Look must be added here and in PrintTo, or a
    // difference in it goes unnoticed.
    bool operator==(const Look& o) const {
        return made == o.made && passes == o.passes && swings == o.swings && lights == o.lights &&
               groundLight == o.groundLight && answer == o.answer && fields == o.fields && sounds == o.sounds;
    }
    // EXPECT_NE compares with this operator and does not derive it from the one above.
    bool operator!=(const Look& o) const { return !(*this == o); }
};

// gtest finds this by argument lookup when a comparison fails, so it has to stay in the same
// namespace as Look. Without it a mismatch would be shown as raw bytes.
void PrintTo(const Look& l, std::ostream* os) {
    *os << "{made";
    for (const std::string& m : l.made) *os << " [" << m << "]";
    *os << "; passes " << l.passes << ", swings " << l.swings << ", lights " << l.lights << ", ground light "
        << l.groundLight << ", answer " << l.answer << "; fields";
    for (float f : l.fields) *os << " " << f;
    *os << "; sounds";
    for (int s : l.sounds) *os << " " << s;
    *os << "}";
}

// Each step moves the clock past the hunting ground's ambience wait, in whole periods of the clock's
// flickers (1024 ms) and turns (9000 ms), so every step is asked at the same phase.
constexpr uint32_t kClockStart = 1000000, kClockStep = 1152000;

constexpr int kTile = 10;  // the monsters stand on it, the ground light is read around it

// Sums every light component over an 11 by 11 square, tiles 5 to 15 on both axes for kTile 10.
// Light thrown farther than five tiles is neither counted nor cleared. The sum is what was there
// before clearing.
float GroundLightAround(bool clear) {
    float sum = 0.0f;
    for (int y = kTile - 5; y <= kTile + 5; ++y)
        for (int x = kTile - 5; x <= kTile + 5; ++x)
            for (float& c : g_TerrainFrameLight[y * TERRAIN_SIZE + x]) {
                sum += c;
                if (clear) c = 0.0f;
            }
    return sum;
}

// Names come out in chain order, since Drive uses a name's position in this list as the index into
// the chain's links. The template accepts any link signature because it reads nothing but the
// module name.
template <class R, class... A>
std::vector<std::string> NamesOf(const Chain<R, A...>& chain) {
    std::vector<std::string> names;
    for (const auto& link : chain) names.push_back(link.module);
    return names;
}

// Holds what the steps share: the rigged world from the base fixture, a character to aim at, a
// manual clock and the loaded sounds. Step resets what it records before it acts, so the steps of
// a row can be compared with each other.
class ModuleChainSites : public ModuleMeshPassTest {
protected:
    ModuleChainSites() : ModuleMeshPassTest(4, 0, 6010) {}
    void SetUp() override {
        ModuleMeshPassTest::SetUp();
        m_Hero.Object.Position[0] = 10000.0f;  // inside the hunting ground's mist
        m_Hero.Object.Position[1] = 10000.0f;
        // Key(0) and tile 20 keep the target apart from the monsters that the spawn step makes and
        // deletes under Key(1) at tile 10.
        m_pTarget = CreateCharacter(Key(0), 700, 20, 20, 0.0f);
        ASSERT_NE(m_pTarget, nullptr);
        m_pTarget->Object.Live = 1;
        GroundLightAround(true);
        // Slot i is given the number i, so the numbers that come back as heard are the slot
        // numbers the rows write.
        std::vector<int> slots(MAX_SOUND_SLOTS);
        for (int i = 0; i < MAX_SOUND_SLOTS; ++i) slots[static_cast<size_t>(i)] = i;
        platform::UseManualClock(kClockStart);
        ASSERT_TRUE(m_Sounding.Load(test_support::ProcessScratchDir("chain_sites") + "/tone.wav", slots));
    }
    // gtest runs this even when an ASSERT in SetUp has stopped it early, so each line here has to
    // work on something that was not yet loaded or changed. The base fixture goes last, mirroring
    // SetUp.
    void TearDown() override {
        m_Sounding.Release();
        platform::ResetClockHooks();
        SetRandomScript({});
        ClearObjectLights();
        GroundLightAround(true);
        ModuleMeshPassTest::TearDown();
    }

    // Maps a site to the names of its chain. An enumerator without a case yields an empty list,
    // and then every row of that site fails in Drive, because no link counts as its own.
    static std::vector<std::string> Modules(Site site) {
        switch (site) {
            case kSetup: return NamesOf(SetupWorldObjectChain());
            case kObjectTick: return NamesOf(TickWorldObjectChain());
            case kObjectEffects: return NamesOf(WorldObjectEffectsChain());
            case kSpawn: return NamesOf(SpawnMonsterChain());
            case kOverlay: return NamesOf(WorldObjectOverlayChain());
            case kTrail: return NamesOf(WeaponTrailChain());
            case kVisuals: return NamesOf(MonsterEffectsChain());
            case kSkill: return NamesOf(MonsterSkillChain());
            case kTick: return NamesOf(MonsterTickChain());
            case kAction: return NamesOf(MonsterActionChain());
            case kAmbient: return NamesOf(ModuleAmbientParticleChain());
        }
        return {};
    }

    static void Add(std::vector<float>& f, const float* v, int n) { f.insert(f.end(), v, v + n); }
    // Flattens the object into one list of floats so that a single comparison covers it. A link
    // whose only effect is on a member left out here looks as if it did nothing, so a member that
    // links begin to write has to be added. Integers convert exactly up to 16777216.
    static std::vector<float> ObjectFields(OBJECT& o) {
        std::vector<float> f = {static_cast<float>(o.HiddenMesh), static_cast<float>(o.BlendMesh), o.Scale,
                                o.Timer, o.BlendMeshLight, o.BlendMeshScrollU, o.BlendMeshScrollV,
                                static_cast<float>(o.CurrentAction), o.AnimationFrame, o.Alpha,
                                static_cast<float>(o.UserInt1), static_cast<float>(o.UserInt2),
                                static_cast<float>(o.UserInt3), static_cast<float>(o.Skin),
                                static_cast<float>(o.DamageState), static_cast<float>(o.Destructible),
                                static_cast<float>(o.UserByte1), static_cast<float>(o.UserByte2),
                                static_cast<float>(o.UserByte3), static_cast<float>(o.UserByte4),
                                static_cast<float>(o.UserByte5), static_cast<float>(o.UserByte6),
                                static_cast<float>(o.UserByte7), static_cast<float>(o.UserWord1),
                                static_cast<float>(o.UserWord2), static_cast<float>(o.UserWord3),
                                o.UserFloat1, o.UserFloat2, o.UserFloat4};
        Add(f, o.Light, 3);
        Add(f, o.Position, 3);
        Add(f, o.Angle, 3);
        Add(f, o.BoundingBoxMax, 3);
        // These three are asked through functions taking the object, so a link that changes one of
        // them is noticed too.
        f.push_back(ObjectViewMargin(&o));
        f.push_back(ObjectAnimationSpeed(&o));
        f.push_back(static_cast<float>(ObjectStateWord(&o)));
        return f;
    }

    // -1 asks the site, -2 nothing, otherwise the link of that index alone.
    Look Step(Site site, const Row& r, int link) {
        // Refilled for each step, so each link draws from the start of the same script, however
        // many numbers the one before it used.
        SetRandomScript(std::vector<int>(600, r.roll));
        meshpass::Passes().clear();
        fakes::EffectSpawns().clear();
        fakes::g_SwingPoints.clear();
        ClearObjectLights();
        GroundLightAround(true);
        // The result is dropped on purpose: asking here leaves only what this step sounds for the
        // second call near the end.
        m_Sounding.Played();
        // 1152000 is 1125 periods of 1024 ms and also 128 turns of 9000 ms, so the phase is
        // unchanged while any wait shorter than the step has run out.
        platform::ManualClockAdvance(kClockStep);
        // The call log is not cleared, only its length is remembered. An index is kept instead of
        // an iterator because the log may reallocate as calls are added.
        const size_t firstCall = fakes::Calls().size();
        Look look;
        if (site == kSetup || site == kObjectTick || site == kObjectEffects || site == kOverlay) {
            // A new object for each step, so changes made by one link do not reach the next.
            OBJECT o = ChainObject(r.type);
            if (site == kSetup) {
                // With link -2 neither branch runs. The object is recorded as it was built, and
                // that is the baseline the other steps are held against.
                if (link == -1) look.answer = SetupWorldObject(&o);
                else if (link >= 0) look.answer = SetupWorldObjectChain().links[link].ask(&o);
            } else if (site == kObjectTick) {
                if (link == -1) look.answer = TickWorldObject(&o);
                else if (link >= 0) look.answer = TickWorldObjectChain().links[link].ask(&o);
            } else if (site == kObjectEffects) {
                if (link == -1) look.answer = DrawWorldObjectEffects(&o, &m_Model);
                else if (link >= 0) look.answer = WorldObjectEffectsChain().links[link].ask(&o, &m_Model);
            } else {
                // The overlay's answer is left out for site and link alike, so answer stays false
                // in both and cannot tell them apart.
                if (link == -1) DrawWorldObjectOverlay(&o, &m_Model);
                else if (link >= 0) WorldObjectOverlayChain().links[link].ask(&o, &m_Model);
            }
            look.fields = ObjectFields(o);
            // Lights are counted for the object sites alone. The monster sites leave this at 0 and
            // record the light on the ground instead.
            look.lights = ObjectLightCount();
        } else if (site == kSpawn) {
            // Frees the key first, so a character left under it cannot be mistaken for this step's
            // spawn. The second delete further down comes after the fields are copied, since made
            // must not be read once its character is gone.
            DeleteCharacterByKey(Key(1));
            CHARACTER* made = nullptr;
            if (link == -1) made = SpawnWorldMonster(r.monsterType, kTile, kTile, Key(1));
            else if (link >= 0) made = SpawnMonsterChain().links[link].ask(r.monsterType, kTile, kTile, Key(1));
            // A link that refuses the type returns null, which leaves answer false and fields
            // empty, just like the baseline.
            look.answer = made != nullptr;
            if (made) look.fields = {static_cast<float>(made->Object.Type), made->Object.Scale};
            DeleteCharacterByKey(Key(1));
        } else if (site == kAmbient) {
            // Starts zeroed but live and white, so a link that fills in a type, position or colour
            // stands out from the baseline.
            Particle p{};
            p.Live = 1;
            p.Light[0] = p.Light[1] = p.Light[2] = 1.0f;
            if (link == -1) look.answer = CreateModuleAmbientParticle(&p);
            else if (link >= 0) look.answer = ModuleAmbientParticleChain().links[link].ask(&p);
            look.fields = {static_cast<float>(p.Live), static_cast<float>(p.Type), static_cast<float>(p.SubType),
                           p.Scale};
            Add(look.fields, p.Position, 3);
            Add(look.fields, p.Light, 3);
        } else {
            CHARACTER c;
            c.MonsterType = static_cast<int16_t>(r.monsterType);
            c.MonsterSkill = static_cast<int16_t>(r.monsterSkill);
            c.AttackTime = static_cast<decltype(c.AttackTime)>(r.attackTime);
            // The index is the distance from the start of g_Characters, so the target must be an
            // element of that array. -1 stands for no target.
            c.TargetIndex = static_cast<int16_t>(r.aimed ? m_pTarget - g_Characters : -1);
            OBJECT* o = &c.Object;
            o->Type = r.type;
            o->Live = 1;
            o->CurrentAction = static_cast<uint16_t>(r.action);
            o->AnimationFrame = r.frame;
            o->PriorAnimationFrame = r.frame;
            o->Alpha = 1.0f;
            o->Scale = 1.0f;
            o->Angle[2] = 30.0f;
            // Puts the monster on tile kTile, in the middle of the square that GroundLightAround
            // sums.
            o->Position[0] = o->Position[1] = kTile * TERRAIN_SCALE + 50.0f;
            // Drive has called Rig for this type before the first step, so site and link work with
            // the same model.
            BmdModel* m = &g_ModelTable[r.type];
            const bool site_ = link == -1;
            // For -1 and -2 this wraps to a huge number. It is used as an index only where site_
            // is false, and -2 never enters the switch.
            const size_t i = static_cast<size_t>(link);
            bool answer = false;
            // Skipping just the switch for -2 keeps the recording below the same, so the baseline
            // has as many fields as the other steps.
            if (link != -2) switch (site) {
                case kTrail:
                    if (site_) DrawWeaponTrail(&c, o, m);
                    else WeaponTrailChain().links[i].ask(&c, o, m);
                    break;
                case kVisuals:
                    answer = site_ ? DrawMonsterEffects(&c, o, m) : MonsterEffectsChain().links[i].ask(&c, o, m);
                    break;
                case kSkill:
                    if (site_) DrawMonsterSkill(&c, o, m);
                    else MonsterSkillChain().links[i].ask(&c, o, m);
                    break;
                case kTick:
                    answer = site_ ? TickMonsterEffects(&c, o, m) : MonsterTickChain().links[i].ask(&c, o, m);
                    break;
                case kAction:
                    answer = site_ ? PickMonsterAction(&c, o) : MonsterActionChain().links[i].ask(&c, o);
                    break;
                default: break;
            }
            look.answer = answer;
            look.fields = ObjectFields(*o);
            // These belong to the character and not to its object, so ObjectFields cannot see a
            // link that changes the skill or the target.
            look.fields.push_back(static_cast<float>(c.MonsterSkill));
            look.fields.push_back(static_cast<float>(c.TargetIndex));
            look.groundLight = GroundLightAround(true);
        }
        const std::vector<std::string>& calls = fakes::Calls();
        look.made.assign(calls.begin() + static_cast<std::ptrdiff_t>(firstCall), calls.end());
        // Only the number of passes and swing points is kept, so two links that draw the same
        // number of different passes look equal here.
        look.passes = meshpass::Passes().size();
        look.swings = fakes::g_SwingPoints.size();
        look.sounds = m_Sounding.Played();
        SetRandomScript({});
        ClearObjectLights();
        return look;
    }

    // Takes each row through a baseline, the whole site and then every link by itself, which is
    // two steps more than the chain has links. A module may have several rows, but needs at least
    // one.
    void Drive(Site site, const std::vector<Row>& rows) {
        const std::vector<std::string> modules = Modules(site);
        // Every link of the chain has a row.
        for (const std::string& name : modules) {
            // This catches a link without a row. The opposite case, a row naming a module that is
            // not in the chain, is caught by the count of own links below.
            bool found = false;
            for (const Row& r : rows) found = found || name == r.module;
            EXPECT_TRUE(found) << "site " << site << ": no row for " << name;
        }
        for (const Row& r : rows) {
            SCOPED_TRACE(testing::Message() << "site " << site << ", " << r.module << ", world " << r.world
                                            << ", type " << r.type);
            // Has to be set before Rig and the steps, since the links look at the active world to
            // decide whether the input is theirs.
            g_MapManager.WorldActive = r.world;
            fakes::g_iZozAvuzWeatherKind = 2;  // world 34's dark clouds, the weather its ambient link is asked in
            if (site >= kTrail && site != kAmbient) Rig(r.type, 90);
            const Look untouched = Step(site, r, -2);
            const Look atSite = Step(site, r, -1);
            int own = 0;
            Look both;  // what the two links of an input served twice give together, in the chain's order
            for (size_t i = 0; i < modules.size(); ++i) {
                // The left side is a std::string, so the text is compared and not the pointers.
                // The test of also comes first because it may be null.
                const bool isOwn = modules[i] == r.module || (r.also && modules[i] == r.also);
                own += isOwn;
                const Look alone = Step(site, r, static_cast<int>(i));
                // A foreign link must leave everything as the baseline does, its answer included.
                // A row marked nothing asks the same of its own link.
                if (!isOwn || r.nothing) {
                    EXPECT_EQ(alone, untouched) << modules[i];
                } else if (!r.also) {
                    // Equality here shows two things at once: the site does reach this link, and
                    // it adds nothing beyond what the link gives.
                    EXPECT_EQ(alone, atSite) << modules[i];
                } else {
                    // With two links serving the input, neither alone can be expected to match the
                    // site, so each must do something and their lists and counts are added up.
                    // Fields, answer and ground light cannot be added this way and are not held
                    // against the site for such a row.
                    EXPECT_NE(alone, untouched) << modules[i];
                    both.made.insert(both.made.end(), alone.made.begin(), alone.made.end());
                    both.swings += alone.swings;
                    both.passes += alone.passes;
                    both.lights += alone.lights;
                    both.sounds.insert(both.sounds.end(), alone.sounds.begin(), alone.sounds.end());
                }
            }
            // isOwn adds 0 or 1, so a misspelt module gives 0 and a name standing twice in the
            // chain gives 2. Both fail for a row without a second module.
            EXPECT_EQ(own, r.also ? 2 : 1);
            // The effect calls must match in order too, which is why they were joined in chain
            // order.
            if (r.also) {
                EXPECT_EQ(atSite.made, both.made);
                EXPECT_EQ(atSite.swings, both.swings);
                EXPECT_EQ(atSite.passes, both.passes);
                EXPECT_EQ(atSite.lights, both.lights);
                // Both links may sound the same slot, while the site's list is expected in rising
                // order with each slot once. Links giving 5, 3 and 3 would become 3, 5.
                std::sort(both.sounds.begin(), both.sounds.end());
                both.sounds.erase(std::unique(both.sounds.begin(), both.sounds.end()), both.sounds.end());
                EXPECT_EQ(atSite.sounds, both.sounds);
            }
            if (!r.heard.empty()) { EXPECT_EQ(atSite.sounds, r.heard); }
            // Without the second half a row that triggers nothing would pass unnoticed, since its
            // link, its site and the baseline would all be equal.
            if (r.nothing) { EXPECT_EQ(atSite, untouched); }
            else { EXPECT_NE(atSite, untouched); }
        }
    }

    // Points into g_Characters, which the target index in Step depends on.
    CHARACTER* m_pTarget = nullptr;
    testwave::SoundingSlots m_Sounding;
};

// Most rows need only world and type. The Zedivez2ndWorld row at type 3 names the registry as its
// second module, so two own links are expected there.
TEST_F(ModuleChainSites, WorldObjectSetUp) {
    Drive(kSetup, {
        {"ChaosCastleWorld", 18, 20},
        {"KorvathWorld", 24, 150, 0, 0, 0, 0, 0, false, 0, nullptr, true},  // `{ return false; }`
        {"CastleSiegeWorld", 30, 11},
        {"HuntingGroundWorld", 31, 27, 0, 0, 0, 0, 0, false, 500},
        {"ZozAvuz35", 35, 150, 0, 0, 0, 0, 0, false, 0, nullptr, true},  // `{ return IsZozAvuz35World(); }`
        {"EdrinWorld", 33, 150, 0, 0, 0, 0, 0, false, 0, nullptr, true},  // `{ return IsEdrinWorld(); }`
        {"ZozAvuz34", 34, 150, 0, 0, 0, 0, 0, false, 0, nullptr, true},  // `{ return IsZozAvuzWorld(); }`
        {"Zedivez1stWorld", 37, 150, 0, 0, 0, 0, 0, false, 0, nullptr, true},  // `{ return IsZedivez1stWorld(); }`
        // Every registered world behaviour sets up the low types in any world.
        {"Zedivez2ndWorld", 38, 3, 0, 0, 0, 0, 0, false, 0, "registry"},
        {"Zedivez3rdWorld", 39, 47},
        // `{ return IsWorld41(); }` and `{ return IsWorld42(); }`
        {"CGM3rdChangeUp::SetupWorld41Object", 41, 150, 0, 0, 0, 0, 0, false, 0, nullptr, true},
        {"CGM3rdChangeUp::SetupWorld42Object", 42, 150, 0, 0, 0, 0, 0, false, 0, nullptr, true},
        {"CursedTemple", 46, 150, 0, 0, 0, 0, 0, false, 0, nullptr, true},  // `{ return false; }`
        {"GMNewTown", 51, 15},
        {"GMSwampOfQuiet", 56, 150, 0, 0, 0, 0, 0, false, 0, nullptr, true},  // `{ return IsSwampOfQuietWorld(); }`
        {"registry", 0, 0},
    });
}

// The EdrinWorld row must sound slot 582 and no other, on top of matching its link.
TEST_F(ModuleChainSites, WorldObjectTicks) {
    Drive(kObjectTick, {
        {"KorvathWorld", 24, 37},
        {"CastleSiegeWorld", 30, 42},
        {"HuntingGroundWorld", 31, 3},
        {"ZozAvuz35", 35, 2},
        Heard({"EdrinWorld", 33, 41}, {582}),  // every object of the world sounds its ambience
        {"ZozAvuz34", 34, 81},
        {"Zedivez1stWorld", 37, 44},
        {"Zedivez2ndWorld", 38, 44},
        {"Zedivez3rdWorld", 39, 48},
        {"CGM3rdChangeUp", 41, 2},
        {"CursedTemple", 46, 70},
        {"GMNewTown", 51, 89},
        {"GMSwampOfQuiet", 56, 71},
        {"registry", 57, 70},
    });
}

// Both the site and its links are handed the fixture's m_Model here, so the type in a row selects
// the object and not a model of its own.
TEST_F(ModuleChainSites, WorldObjectEffects) {
    Drive(kObjectEffects, {
        {"ChaosCastleWorld", 18, 18},
        {"KorvathWorld", 24, 35},
        {"CastleSiegeWorld", 30, 52},
        {"HuntingGroundWorld", 31, 3},
        {"ZozAvuz35", 35, 2},
        {"EdrinWorld", 33, 57},
        {"ZozAvuz34", 34, 41},
        {"Zedivez1stWorld", 37, 59},
        {"Zedivez2ndWorld", 38, 10},
        {"Zedivez3rdWorld", 39, 5},
        {"CGM3rdChangeUp", 41, 2},
        {"CursedTemple", 46, 54},
        {"GMNewTown", 51, 58},
        {"GMSwampOfQuiet", 56, 71},
        {"registry", 57, 70},
    });
}

// As the answer is not recorded at this site, a link that merely returns a value counts as doing
// nothing.
TEST_F(ModuleChainSites, WorldObjectAfterPass) {
    Drive(kOverlay, {
        {"Zedivez1stWorld", 37, 76},
        {"Zedivez2ndWorld", 38, 8},
        {"Zedivez3rdWorld", 39, 8},
        {"CGM3rdChangeUp", 41, 57},
        {"CursedTemple", 46, 64},
        {"GMNewTown", 51, 2},
        {"GMSwampOfQuiet", 56, 2, 0, 0, 0, 0, 0, false, 0, nullptr, true},  // `{ return IsSwampOfQuietWorld(); }`
        {"registry", 57, 46},
    });
}

// A spawn row's type is the model made, its monster type the type asked for.
TEST_F(ModuleChainSites, MonsterSpawns) {
    // For instance the first row asks for monster type 380 in world 0. Step passes only that type
    // on, while 1089 appears in the trace. What is compared is the type and scale of the character
    // made by the site and by the link.
    Drive(kSpawn, {
        {"CursedTemple", 0, 1089, 380},
        {"KorvathWorld", 0, 673, 144},
        {"CastleSiegeWorld", 30, 687, 220},
        {"HuntingGroundWorld", 0, 691, 290},
        {"ZozAvuz35", 35, 701, 310},
        {"ZozAvuz34", 34, 707, 311},
        {"EdrinWorld", 0, 710, 304},
        {"Zedivez1stWorld", 0, 716, 350},
        {"Zedivez2ndWorld", 0, 724, 358},
        {"Zedivez3rdWorld", 39, 731, 361},
        {"CGM3rdChangeUp", 41, 703, 410},
        {"CNewYearEvent", 0, 732, 365},
        {"GMNewTown", 0, 1092, 415},
        {"GMSwampOfQuiet", 0, 746, 441},
        {"CUmbrellaEvent", 0, 764, 463},
        {"registry", 0, 755, 454},
    });
}

// A trail's return value is not kept, so a row has to make its link leave points, effects or
// another recorded change. Model 707 is served by two links, whose swing points are added
// together.
TEST_F(ModuleChainSites, WeaponTrails) {
    Drive(kTrail, {
        {"HuntingGroundWorld", 0, 695, 0, 3},
        {"ZozAvuz35", 0, 707, 0, 3, 0.0f, 0, 0, false, 0, "ZozAvuz34"},
        {"ZozAvuz34", 0, 699, 0, 3},
        {"EdrinWorld", 0, 712, 0, 3},
        {"Zedivez1stWorld", 0, 716, 0, 3, 3.5f},
        {"Zedivez2ndWorld", 0, 725, 0, 3},
        {"Zedivez3rdWorld", 39, 731, 0, 3},
        {"CGM3rdChangeUp", 0, 736, 0, 3},
        {"CursedTemple", 46, 735, 0, 3},
        {"GMNewTown", 0, 740, 0, 3, 3.0f},
        {"GMSwampOfQuiet", 0, 746, 0, 3, 6.0f},
        {"registry", 57, 757, 0, 3, 4.0f},
    });
}

// Zedivez3rdWorld has two rows because its models show in different ways: one row is compared in
// full, the other must also sound slot 718.
TEST_F(ModuleChainSites, MonsterVisuals) {
    Drive(kVisuals, {
        {"KorvathWorld", 0, 673},
        {"CastleSiegeWorld", 30, 683},
        {"HuntingGroundWorld", 0, 692},
        {"ZozAvuz35", 35, 707, 0, 4, 5.0f, 0, 0, false, 0, "ZozAvuz34"},
        {"ZozAvuz34", 0, 699, 0, 2},
        {"EdrinWorld", 0, 710},
        {"Zedivez1stWorld", 37, 716, 0, 4, 5.0f, 0, 0, true, 0, nullptr, true},  // `{ return false; }`
        {"Zedivez2ndWorld", 0, 725, 0, 4, 6.0f, 0, 0, true},
        {"Zedivez3rdWorld", 39, 1079},
        {"CGM3rdChangeUp", 0, 704, 0, 3, 6.5f, 0, 0, false, 0, "ZozAvuz34"},  // the quest's monsters wear its models
        {"CNewYearEvent", 0, 732},
        {"CursedTemple", 46, 1087},
        {"GMNewTown", 51, 740, 0, 4, 5.0f, 0, 0, true, 0, nullptr, true},  // `{ return false; }`
        {"GMSwampOfQuiet", 56, 752, 0, 4, 7.5f},
        {"CUmbrellaEvent", 0, 764},
        {"GMEmpireGuardian1", 69, 776, 0, 8, 5.0f},
        {"GMEmpireGuardian2", 70, 779, 0, 3, 7.0f},
        {"GMEmpireGuardian3", 71, 786, 0, 4, 0.0f, 1},
        {"GMEmpireGuardian4", 72, 774},
        {"registry", 57, 758, 0, 3, 1.8f},
        Heard({"Zedivez3rdWorld", 39, 731, 0, 2}, {718}),  // only heard: the nightmare's idle call
    });
}

// The rows that are only heard still differ from the baseline, because the sounds are part of the
// Look being compared.
TEST_F(ModuleChainSites, MonsterSkills) {
    Drive(kSkill, {
        {"KorvathWorld", 0, 673},
        {"CastleSiegeWorld", 30, 684},
        {"HuntingGroundWorld", 0, 697, 0, 4},
        {"ZozAvuz35", 35, 706, 0, 4, 0.0f, 0, 0, false, 0, nullptr, true},  // `{ return false; }`
        {"ZozAvuz34", 34, 705, 0, 2},
        {"EdrinWorld", 0, 715, 0, 4, 9.5f},
        {"Zedivez1stWorld", 0, 721, 0, 2},
        {"Zedivez2ndWorld", 0, 724},
        {"Zedivez3rdWorld", 39, 1079},
        {"CGM3rdChangeUp", 41, 736},
        {"CursedTemple", 0, 733},
        {"GMNewTown", 51, 1094},
        {"GMSwampOfQuiet", 56, 746},
        {"registry", 57, 757, 0, 4, 7.5f},
        // Only heard: an idle call (the script's 0 is the one in fifteen), the fire giant's growl, the tank.
        Heard({"CGM3rdChangeUp", 41, 701, 0, 2}, {553}),
        Heard({"EdrinWorld", 33, 710, 0, 2}, {609}),
        Heard({"HuntingGroundWorld", 31, 691, 0, 2}, {501}),
        Heard({"HuntingGroundWorld", 31, 692}, {517}),
        Heard({"Zedivez1stWorld", 37, 716, 0, 2}, {619}),
        Heard({"Zedivez2ndWorld", 38, 726, 0, 2}, {672}),
        Heard({"ZozAvuz34", 34, 699, 0, 2}, {558}),
        Heard({"ZozAvuz34", 34, 709, 0, 4}, {577}),
    });
}

// Read the first row as monster type 144 on model 700 in world 24, at frame 5 of action 0 with an
// attack time of 14. The registry row also sets skill 52. Where only the answer changes, true
// against the baseline's false is enough to tell them apart.
TEST_F(ModuleChainSites, MonsterTicks) {
    Drive(kTick, {
        {"KorvathWorld", 24, 700, 144, 0, 5.0f, 14},
        {"HuntingGroundWorld", 31, 700, 291, 0, 5.0f, 10},  // the answer alone: the step is its own
        {"CastleSiegeWorld", 30, 700, 104, 0, 5.0f, 5},
        {"EdrinWorld", 33, 700, 304, 4, 5.0f, 10},
        {"ZozAvuz35", 35, 701, 0, 0, 5.0f, 14},
        {"Zedivez1stWorld", 37, 716, 350, 0, 5.0f, 10},  // the answer alone: its effects need named bones
        {"Zedivez2ndWorld", 0, 1078, 105, 0, 5.0f, 10, 0, true},
        {"Zedivez3rdWorld", 39, 700, 361, 9, 5.0f, 10},
        {"ZozAvuz34", 34, 709, 0, 0, 5.0f, 15},
        {"CGM3rdChangeUp", 41, 701, 0, 0, 5.0f, 14},
        {"CursedTemple", 46, 700, 388, 3, 5.0f, 10, 0, true},
        {"GMNewTown", 51, 740, 0, 0, 5.0f, 10, 0, true, 0, nullptr, true},  // `{ return false; }`
        {"GMSwampOfQuiet", 56, 746, 0, 0, 5.0f, 10, 0, true, 0, nullptr, true},  // `{ return false; }`
        {"registry", 70, 700, 515, 0, 5.0f, 10, 52},
    });
}

// No model is passed to these links. Changes to the object, its CurrentAction among them, are
// compared together with the answer.
TEST_F(ModuleChainSites, MonsterAttackActions) {
    Drive(kAction, {
        {"KorvathWorld", 0, 700, 145},
        {"CastleSiegeWorld", 0, 687, 220},
        {"HuntingGroundWorld", 31, 700, 291},
        {"EdrinWorld", 33, 700, 304},
        {"ZozAvuz34", 34, 700, 340},
        {"Zedivez1stWorld", 37, 700, 350},
        {"Zedivez2ndWorld", 38, 700, 358},
        {"Zedivez3rdWorld", 39, 700, 361},
        {"CGM3rdChangeUp", 41, 700, 409},
        {"CursedTemple", 46, 700, 388},
        {"GMNewTown", 51, 740, 415, 0, 0.0f, 0, 0, false, 0, nullptr, true},  // `{ return false; }`
        {"GMSwampOfQuiet", 56, 811, 557},
        {"registry", 57, 700, 459},
    });
}

// The ambient step reads neither type nor monster values, so the rows leave them at 0 and the
// world alone sets them apart.
TEST_F(ModuleChainSites, AmbientParticles) {
    Drive(kAmbient, {
        {"CastleSiegeWorld", 55, 0},
        {"HuntingGroundWorld", 31, 0},
        {"EdrinWorld", 33, 0, 0, 0, 0.0f, 0, 0, false, 0, nullptr, true},  // `{ return false; }`
        {"ZozAvuz34", 34, 0},
        {"CGM3rdChangeUp", 42, 0},
    });
}

}  // namespace
