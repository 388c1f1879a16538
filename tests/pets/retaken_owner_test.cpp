// Tests that a pet lets go of the character it follows once that record is freed and taken by another
// character between two ticks, through the character table's own delete and create.
#include <gtest/gtest.h>

#include <memory>

#include "characters/character_table.h"
#include "characters/upcalls.h"
#include "data/model_numbers.h"
#include "data/effect_type_numbers.h"
#include "effects/effect_pool.h"
#include "effects/effect_queries.h"
#include "effects/effect_update.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "effects/ribbons/ribbon_update.h"
#include "pets/dark_spirit_pet.h"
#include "pets/pet_action.h"
#include "pets/pet_fixture.h"
#include "pets/pet_object.h"

namespace {

constexpr int kOldKey = 0x0301, kNewKey = 0x0302;

// An action that only notes that it ran.
class Ran : public PetAction {
public:
    explicit Ran(int* count) : m_Count(count) {}
    bool Model(OBJECT*, CHARACTER*, int, uint32_t, bool) override { return ++*m_Count > 0; }

private:
    int* m_Count;
};

class RetakenOwnerTest : public pettest::PetFixture {
protected:
    void TearDown() override {
        DeletePetDarkSpirit(&g_Characters[0]);
        DeleteCharacterByKey(kOldKey);
        DeleteCharacterByKey(kNewKey);
        PetFixture::TearDown();
    }
    // Frees the old character's record and has a new character take it far away.
    static CHARACTER* Retake() {
        DeleteCharacterByKey(kOldKey);
        return CreateCharacter(kNewKey, MODEL_PLAYER, 200, 200, 0.0f);
    }
};

TEST_F(RetakenOwnerTest, AnItemPetEndsWhenItsOwnersRecordIsTakenByAnother) {
    CHARACTER* owner = CreateCharacter(kOldKey, MODEL_PLAYER, 10, 10, 0.0f);
    owner->Object.Kind = 1;
    PetObject pet;
    ASSERT_TRUE(pet.Create(6720, 7857, owner->Object.Position, owner, 0, 0));
    int ran = 0;
    pet.SetAction(0, std::make_shared<Ran>(&ran), 0.25f);
    pet.Update(false);
    ASSERT_EQ(ran, 1);
    CHARACTER* newcomer = Retake();
    ASSERT_EQ(newcomer, owner);
    newcomer->Object.Kind = 1;
    EXPECT_FALSE(pet.IsOwner(&newcomer->Object)) << "the newcomer owns no pet";
    pet.Update(false);
    EXPECT_EQ(pet.Object()->Live, 0) << "the pet ends as with a freed owner";
    EXPECT_EQ(ran, 1) << "and does nothing more";
}

TEST_F(RetakenOwnerTest, TheSpiritLetsGoOfATargetWhoseRecordIsTakenByAnother) {
    g_Characters[0].Pet = new CSPetDarkSpirit(&g_Characters[0]);
    auto* spirit = static_cast<CSPetDarkSpirit*>(g_Characters[0].Pet);
    CHARACTER* foe = CreateCharacter(kOldKey, MODEL_PLAYER, 10, 10, 0.0f);
    g_Characters[0].Object.Buffs.RegisterBuff(61);  // the owner is held: the attack only sets the target
    spirit->SetAttack(kOldKey, 0);
    g_Characters[0].Object.Buffs.UnregisterBuff(61);
    ASSERT_EQ(spirit->Target(), foe);
    CHARACTER* newcomer = Retake();
    ASSERT_EQ(newcomer, foe);
    EXPECT_EQ(spirit->Target(), nullptr);
}

// The pet's own object is freed with it while a smoke line it left still names it: the particles' tick
// must not read the freed object to learn whether its slot was taken again.
TEST_F(RetakenOwnerTest, ParticlesLeftByAReleasedPetTickOnWithoutReadingIt) {
    PetObject pet;
    ASSERT_TRUE(pet.Create(6720, 7857, g_Characters[0].Object.Position, &g_Characters[0], 0, 0));
    const float angle[3] = {0, 0, 0}, light[3] = {1, 1, 1};
    const int slot = SpawnParticle(32384, pet.Object()->Position, angle, light, 4, 0.6f, pet.Object());
    ASSERT_GE(slot, 0);
    Particle& p = g_ParticlePool[slot];
    p.LifeTime = 40;
    pet.Release();
    UpdateParticles();
    EXPECT_EQ(p.Live, 1);
    EXPECT_EQ(p.LifeTime, 39);
    p.Live = 0;
}

// A pet's object, and the dark spirit with its own, are freed while an effect, a particle and a ribbon
// still follow them: each lets go before the free, so no tick or query reads the freed object.
TEST_F(RetakenOwnerTest, WhatFollowsAFreedPetLetsGoBeforeItsObjectIsFreed) {
    const float angle[3] = {0, 0, 0}, light[3] = {1, 1, 1};
    struct Followers {
        int particle = -1, ribbon = -1;
        OBJECT* effect = nullptr;
    };
    const auto follow = [&](OBJECT* o) {
        Followers f;
        f.particle = SpawnParticle(32377, o->Position, angle, light, 0, 1.0f, o);  // the bone glow reads its owner
        for (int i = 0; i < MAX_RIBBONS && f.ribbon < 0; ++i)
            if (!g_RibbonPool[i].Live) f.ribbon = i;
        SpawnRibbon(32224, o->Position, o->Position, o->Angle, 9, o, 20.0f);
        f.effect = SpawnHeldEffect(EFFECT_GUILD_RING, o->Position, angle, light, 0, o, -1, 0, 0, 0, 0.0f, -1);
        return f;
    };
    const auto letGo = [](const Followers& f, const char* what) {
        SCOPED_TRACE(what);
        ASSERT_GE(f.particle, 0);
        ASSERT_GE(f.ribbon, 0);
        ASSERT_NE(f.effect, nullptr);
        EXPECT_EQ(g_ParticlePool[f.particle].Target.Object, nullptr);
        EXPECT_EQ(g_RibbonPool[f.ribbon].Target.Object, nullptr);
        EXPECT_EQ(f.effect->Owner.Object, nullptr);
        // The ticks and an owner query run over them without reading what was freed.
        UpdateParticles();
        UpdateRibbons();
        UpdateEffects();
        EXPECT_FALSE(HasEffect(EFFECT_GUILD_RING, &g_Characters[0].Object, -1));
    };

    auto* pet = new PetObject();
    ASSERT_TRUE(pet->Create(6720, 7857, g_Characters[0].Object.Position, &g_Characters[0], 0, 0));
    const Followers ofPet = follow(pet->Object());
    pet->Release();
    delete pet;
    letGo(ofPet, "an item pet");

    g_Characters[0].Pet = new CSPetDarkSpirit(&g_Characters[0]);
    const Followers ofSpirit = follow(&g_Characters[0].Pet->Character()->Object);
    DeletePetDarkSpirit(&g_Characters[0]);
    letGo(ofSpirit, "the dark spirit");
}

}  // namespace
