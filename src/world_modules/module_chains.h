// The chains of world-module hooks that the world passes ask: each a list of links in its site's order,
// each link named after the module it asks, and the two ways a site walks one.
#pragma once

#include <cstddef>

struct CHARACTER;
struct OBJECT;
struct Particle;
class BmdModel;

template <class R, class... A>
struct ChainLink {
    const char* module;
    R (*ask)(A...);
};

template <class R, class... A>
struct Chain {
    const ChainLink<R, A...>* links;
    size_t size;
    const ChainLink<R, A...>* begin() const { return links; }
    const ChainLink<R, A...>* end() const { return links + size; }
};

// The module that answered (handled, or a character made) and its answer; no module when none did.
template <class R>
struct ChainAnswer {
    const char* module = nullptr;
    R result{};
};

// First handled ends: the links after the one that answered are not asked.
template <class R, class... A, class... Args>
ChainAnswer<R> AskFirst(const Chain<R, A...>& chain, Args... args) {
    for (const ChainLink<R, A...>& link : chain)
        if (R result = link.ask(args...)) return {link.module, result};
    return {};
}

// Every link is asked whatever the others answered; the first that answered is the chain's answer.
template <class R, class... A, class... Args>
ChainAnswer<R> AskEvery(const Chain<R, A...>& chain, Args... args) {
    ChainAnswer<R> first;
    for (const ChainLink<R, A...>& link : chain) {
        R result = link.ask(args...);
        if (result && !first.module) first = {link.module, result};
    }
    return first;
}

// A link whose answer its site does not use answers false: the walk goes on past it.
using ObjectChain = Chain<bool, OBJECT*>;
using ObjectDrawChain = Chain<bool, OBJECT*, BmdModel*>;
using MonsterChain = Chain<CHARACTER*, int, int, int, int>;
using CharacterChain = Chain<bool, CHARACTER*, OBJECT*, BmdModel*>;
using ActionChain = Chain<bool, CHARACTER*, OBJECT*>;
using ParticleChain = Chain<bool, Particle*>;

const ObjectChain& SetupWorldObjectChain();         // walked by AskFirst: past its first two, no answer counts
const ObjectChain& TickWorldObjectChain();          // AskFirst
const ObjectDrawChain& WorldObjectEffectsChain();   // AskFirst
const ObjectDrawChain& WorldObjectOverlayChain();   // AskEvery, no answer
const MonsterChain& SpawnMonsterChain();            // AskFirst: the first character made
const CharacterChain& MonsterEffectsChain();        // AskFirst: the registry's answer is not used
const CharacterChain& WeaponTrailChain();           // AskEvery, no answer
const CharacterChain& MonsterSkillChain();          // AskFirst
const CharacterChain& MonsterTickChain();           // AskFirst
const ActionChain& MonsterActionChain();            // AskEvery: any handled one keeps the default off
const ParticleChain& ModuleAmbientParticleChain();  // AskFirst
