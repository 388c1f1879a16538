// The effect creators as the model, world and character code's upward calls meet them in a program that
// does not link the effects.
#pragma once
#include <cstddef>
#include <vector>

struct OBJECT;

namespace fakes {

// One call of a creator with its arguments: 'E' effect, 'P' particle, 'R' ribbon, 'S' sprite.
struct EffectSpawn {
    char kind;
    int type;
    int subType;  // 0 for sprites
    float position[3];
    float target[3];  // a ribbon's target position
    float angle[3];   // zeros for sprites
    float light[3];   // zeros when none is given
    OBJECT* owner;    // a ribbon's target
    float scale;      // a ribbon's width
    int targetKey;    // effects and ribbons
    int skill;        // an effect's skill, a ribbon's skill index
    int hitFlag;      // effects
    int extraByte;    // an effect's byte, a ribbon's serial
    int extraWord;    // an effect's word, a ribbon's last argument
    int link;         // ribbons
    float rotation;   // sprites
    int blendMode;    // sprites
};
// Every creator call since the test began, in order.
std::vector<EffectSpawn>& EffectSpawns();
// The spawns of one kind and type, in order.
std::vector<EffectSpawn> EffectSpawnsOf(char kind, int type);
// The kind as the fixtures name it: "effect", "particle", "ribbon" or "sprite".
const char* EffectSpawnKindName(char kind);
// How often the record was emptied before a test.
int EffectSpawnResets();

// A fixture's own record of the spawns it keeps (Take answers false for the others), taken from the
// fake's record: what was made since the test began or the view was last cleared, in order.
template <typename T, bool (*Take)(const EffectSpawn&, T&)>
std::vector<T>& EffectSpawnView() {
    static std::vector<T> view;
    static size_t taken = 0;
    static int resets = -1;
    const std::vector<EffectSpawn>& made = EffectSpawns();
    // A new test, or a test that emptied the record itself, starts the view again.
    if (resets != EffectSpawnResets() || taken > made.size()) {
        resets = EffectSpawnResets();
        view.clear();
        taken = 0;
    }
    for (; taken < made.size(); ++taken) {
        T kept{};
        if (Take(made[taken], kept)) view.push_back(kept);
    }
    return view;
}

// An effect or ribbon as the queries name it: its type, its owner (a ribbon's target) and sub-type.
struct NamedEffect {
    int type;
    const OBJECT* owner;
    int subType;
};
// What the effect queries find (HasEffect, HasRibbon); empty before each test.
extern std::vector<NamedEffect> g_LiveEffects;
extern std::vector<NamedEffect> g_LiveRibbons;
// When a test sets it, every effect and ribbon made also goes live, as in a pool with room (off before
// each test).
extern bool g_bMadeEffectsGoLive;

}  // namespace fakes
