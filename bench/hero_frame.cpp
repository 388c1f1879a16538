// Benchmarks: one whole game frame (logic tick and render pass) with the hero walking and 50
// monsters and NPCs in view on the sample world, on the null GL table: the CPU cost against the
// 40 ms tick; the crowded scene (20 players more, full effect pools) counted and on a context; and
// the crowd in a fight, the server's blows, damage, deaths and removals coming in every tick.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/main_scene.h"
#include "app/subsystem_hooks.h"
#include "characters/character_table.h"
#include "characters/path_finder.h"
#include "core/mouse_state.h"
#include "core/scene_state.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "hero/requests/hero_walk.h"
#include "net/game_session.h"
#include "receive/combat_handlers.h"
#include "receive/map_server.h"
#include "receive/viewport_handlers.h"
#include "receive/world_handlers.h"
#include "platform/gl_api.h"
#include "bench_world_entry.h"
#include "core/random.h"
#include "core/render_state.h"
#include "effect_pools.h"
#include "platform/gl_context.h"
#include "world/world_loading.h"

namespace {

constexpr int kInView = 50;
constexpr int kPlayerModel = 1129;

int g_Draws = 0;
// A draw is an immediate Begin, an array draw or an indexed draw.
void CountingBegin(GLenum) { ++g_Draws; }
void CountingDrawArrays(GLenum, GLint, GLsizei) { ++g_Draws; }
void CountingDrawElements(GLenum, GLsizei, GLenum, const GLvoid*) { ++g_Draws; }

// A C1 frame of the opcode with the body bytes, as the game server sends it.
std::vector<uint8_t> Frame(uint8_t opcode, std::initializer_list<uint8_t> body) {
    std::vector<uint8_t> f = {0xC1, static_cast<uint8_t>(3 + body.size()), opcode};
    f.insert(f.end(), body.begin(), body.end());
    return f;
}
uint8_t High(int key) { return static_cast<uint8_t>(key >> 8); }
uint8_t Low(int key) { return static_cast<uint8_t>(key); }

// A tick of the fight as the server tells it: a blow with its damage on a monster every tick and on the
// hero every fifth, a player's attack every other tick, a monster's death every twentieth tick, and its
// body taken from the view 5 s (125 ticks) later, the monster standing again at once.
void FeedFightTick(int tick, int players) {
    const int monster = 0x2000 + (tick * 7) % kInView;
    if (monster % 5 != 0) {  // not an NPC
        const auto damage = Frame(0x11, {High(monster), Low(monster), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                         static_cast<uint8_t>(10 + tick % 90), 0, 0, 0, 0, 0, 0, 0});
        ReceiveAttackDamage(damage.data());
    }
    if (tick % 5 == 0) {
        const auto onHero = Frame(0x11, {High(g_HeroKey), Low(g_HeroKey), 0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0,
                                         0, 7, 0, 0, 0, 0, 0, 0, 0});
        ReceiveAttackDamage(onHero.data());
    }
    if (players > 0 && tick % 2 == 0) {
        const int player = 0x3000 + (tick / 2) % players;
        const auto attack = Frame(0x18, {High(player), Low(player), static_cast<uint8_t>(1 + tick % 8), 120,
                                         High(monster), Low(monster)});
        ReceiveAction(attack.data(), static_cast<int>(attack.size()));
    }
    const int round = tick / 20;
    const int dying = 0x2001 + (round * 5) % kInView;  // never an NPC (those are every fifth from 0x2000)
    if (tick % 20 == 0) {
        const auto die = Frame(0x17, {High(dying), Low(dying), 0, 0, High(g_HeroKey), Low(g_HeroKey)});
        ReceiveDie(die.data(), static_cast<int>(die.size()));
    }
    if (tick % 20 == 5 && round >= 6) {
        const int gone = 0x2001 + ((round - 6) * 5) % kInView;
        const auto remove = Frame(0x14, {1, High(gone), Low(gone)});
        ReceiveDeleteCharacterViewport(remove.data());
        const int i = gone - 0x2000;
        CHARACTER* c = CreateCharacter(gone, kPlayerModel, static_cast<uint8_t>(118 + (i % 10) * 2),
                                       static_cast<uint8_t>(118 + (i / 10) * 3), static_cast<float>(i * 37 % 360));
        if (c) c->Object.Kind = 2;
    }
}

// The frames of the hero's walk among 50 monsters and NPCs, with `players` players of every class and,
// when asked, full effect pools; on the null table with its draws counted, or on a real context. In a
// fight the hero stands among them while the server's blows and deaths come in.
void RunHeroFrames(benchmark::State& state, int players, bool fullPools, bool onContext, bool fight = false) {
    if (!EnterBenchGame(state, "vask_bench_hero_frame")) return;
    std::unique_ptr<platform::ScopedGlWindow> window;
    if (onContext) {
        window = std::make_unique<platform::ScopedGlWindow>(640, 480);
        if (!window->Ok()) {
            state.SkipWithError(("no OpenGL context: " + window->Error()).c_str());
            return;
        }
    } else {
        gl.Begin = CountingBegin;
        gl.DrawArrays = CountingDrawArrays;
        gl.DrawElements = CountingDrawElements;
    }
    ResetRenderStateCache();
    g_iSceneState = 5;
    g_iSceneStep = 60;
    g_bMainSceneInit = true;
    g_bSceneReady = false;
    g_MapManager.WorldActive = -1;
    const std::vector<uint8_t> answer = BenchJoinAnswer();
    ReceiveJoinMapServer(answer.data(), false);
    InitPathFinder();
    g_WarpWaitTicks = 0;
    // Monsters and NPCs around the hero, every fifth an NPC; half of them walk about.
    for (int i = 0; i < kInView; ++i) {
        const uint8_t x = static_cast<uint8_t>(118 + (i % 10) * 2), y = static_cast<uint8_t>(118 + (i / 10) * 3);
        CHARACTER* c = CreateCharacter(0x2000 + i, kPlayerModel, x, y, static_cast<float>(i * 37 % 360));
        if (!c) continue;
        c->Object.Kind = i % 5 == 0 ? 4 : 2;
        c->MoveSpeed = 10;
        if (i % 2) {
            c->TargetX = static_cast<uint8_t>(x + 3);
            c->TargetY = y;
        }
    }
    for (int i = 0; i < players; ++i) {
        const uint8_t x = static_cast<uint8_t>(119 + (i % 10) * 2), y = static_cast<uint8_t>(121 + (i / 10) * 3);
        CHARACTER* c = CreateCharacter(0x3000 + i, kPlayerModel, x, y, static_cast<float>(i * 53 % 360));
        if (!c) continue;
        c->Object.Kind = 1;
        c->Class = static_cast<uint8_t>(i % 7);
        c->MoveSpeed = 10;
    }
    BmdAction actions[1] = {};
    actions[0].KeyCount = 30;
    SeedRandom(7);
    // Around the hero, in view.
    if (fullPools && g_pHero)
        FillEffectPools(actions, g_pHero->Object.Position[0] - 400.0f, g_pHero->Object.Position[1] + 300.0f, 20);
    // The cursor over the crowd, so that picking tests every box.
    g_iMouseX = 320;
    g_iMouseY = 200;
    bool drawn = true;
    int tick = 0;
    g_Draws = 0;
    for (auto _ : state) {
        // The hero keeps walking back and forth along the row.
        CHARACTER* h = g_pHero;
        if (fight) {
            FeedFightTick(tick++, players);
        } else if (h && !h->Moving) {
            const int goal = h->PositionX >= 130 ? 125 : 131;
            if (FindPathTo(h->PositionX, h->PositionY, goal, 125, &h->Path, 0.0f, 2)) {
                BeginHeroWalk(h, &h->Object);
                ++tick;
            }
        }
        UpdateMainScene();
        drawn = drawn && RenderMainScene();
        if (onContext) gl.Finish();
    }
    if (!drawn) state.SkipWithError("a frame was not drawn");
    // What the frames held: characters drawn in view and walks the hero started.
    int visible = 0;
    for (int i = 0; i < MAX_CHARACTERS; ++i) visible += g_Characters[i].Object.Live && g_Characters[i].Object.Visible;
    state.counters["visible"] = visible;
    int effects = 0;
    for (int i = 0; i < MAX_EFFECTS; ++i) effects += g_EffectPool[i].Live;
    state.counters["effects"] = effects;
    state.counters[fight ? "fight_ticks" : "walks"] = tick;
    if (!onContext) state.counters["draws_per_frame"] = benchmark::Counter(g_Draws, benchmark::Counter::kAvgIterations);
    UnloadWorld();
    if (fullPools) ReleaseEffectPoolModels();
    g_HeroAttributes = nullptr;
    platform::LoadNullGlApi();
}

void BM_HeroFrame(benchmark::State& state) { RunHeroFrames(state, 0, false, false); }
BENCHMARK(BM_HeroFrame)->Unit(benchmark::kMillisecond);

// 50 monsters and NPCs, 20 players and full effect pools: 0 on the null table, 1 on llvmpipe.
void BM_CrowdedSceneFrame(benchmark::State& state) { RunHeroFrames(state, 20, true, state.range(0) == 1); }
BENCHMARK(BM_CrowdedSceneFrame)->Arg(0)->Arg(1)->ArgName("context")->Unit(benchmark::kMillisecond);

// The same crowd in a fight: 0 on the null table, 1 on llvmpipe.
void BM_FightSceneFrame(benchmark::State& state) { RunHeroFrames(state, 20, true, state.range(0) == 1, true); }
BENCHMARK(BM_FightSceneFrame)->Arg(0)->Arg(1)->ArgName("context")->Unit(benchmark::kMillisecond);

}  // namespace
