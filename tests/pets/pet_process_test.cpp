// The item pets: making and deleting them in the registry, a pet's end, and the money collectors'
// own state and pick-up request.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "effects/effect_queries.h"
#include "fakes/fake_calls.h"
#include "pets/pet_file.h"
#include "pets/pet_process.h"
#include "pets/pet_fixture.h"

namespace {

using pettest::PetFixture;

// Notes what each Release receives, and whether the object it gets is still a live pet object.
class ReleaseRecorder : public PetAction {
public:
    bool Release(OBJECT* object, CHARACTER*) override {
        sawObject = object;
        sawLive = object && object->Live;
        return true;
    }
    OBJECT* sawObject = nullptr;
    bool sawLive = false;
};

class PetProcessTest : public PetFixture {
protected:
    void SetUp() override {
        PetFixture::SetUp();
        pets.CreateActions();
        // 6720 collector (id 4), 6721 stand (id 1), 6722 names no registered action.
        pets.AddPetInfos({{64, -1, 0.6f, {4}, {0.4f}}, {65, 3, 0.5f, {1}, {0.3f}}, {66, -1, 1.0f, {9}, {1.0f}}});
    }
    bool Make(int type, int owner) {
        return pets.CreatePet(type, 7000 + type, g_Characters[owner].Object.Position, &g_Characters[owner]);
    }
    PetProcess pets;
};

TEST_F(PetProcessTest, APetNeedsAnOwnerWithoutOneAndARecord) {
    EXPECT_FALSE(pets.CreatePet(6720, 7857, g_Characters[0].Object.Position, nullptr));
    EXPECT_FALSE(Make(6999, 0));
    EXPECT_EQ(g_Characters[0].PetCreated, 0);
    EXPECT_TRUE(pets.Pets().empty());
    ASSERT_TRUE(Make(6721, 0));
    EXPECT_EQ(g_Characters[0].PetCreated, 1);
    const OBJECT* o = pets.Pets().front()->Object();
    EXPECT_FLOAT_EQ(o->Scale, 0.5f);
    EXPECT_EQ(o->BlendMesh, 3);
    EXPECT_EQ(o->Owner, &g_Characters[0].Object);
    // Another type too waits for the first pet to be deleted.
    EXPECT_FALSE(Make(6720, 0));
    EXPECT_EQ(pets.Pets().size(), 1u);
}

TEST_F(PetProcessTest, DeletingWithoutATypeTakesTheOwnersFirstPetOnly) {
    ASSERT_TRUE(Make(6720, 0));
    g_Characters[0].PetCreated = 0;
    ASSERT_TRUE(Make(6721, 0));
    ASSERT_TRUE(Make(6721, 1));
    pets.DeletePet(&g_Characters[0]);
    ASSERT_EQ(pets.Pets().size(), 2u);
    EXPECT_EQ(pets.Pets().front()->PetType(), 6721);
    EXPECT_EQ(g_Characters[0].PetCreated, 0);
    // An owner without a pet still has its flag cleared.
    g_Characters[0].PetCreated = 1;
    pets.DeletePet(&g_Characters[0], 6720);
    EXPECT_EQ(g_Characters[0].PetCreated, 0);
    EXPECT_EQ(pets.Pets().size(), 2u);
}

TEST_F(PetProcessTest, AnActionLetsGoOfThePetWhileItsObjectStands) {
    auto recorder = std::make_shared<ReleaseRecorder>();
    PetObject pet;
    ASSERT_TRUE(pet.Create(6720, 7857, g_Characters[0].Object.Position, &g_Characters[0], 0, 0));
    OBJECT* object = pet.Object();
    pet.SetAction(0, recorder, 0.5f);
    pet.Release();
    EXPECT_EQ(recorder->sawObject, object);
    EXPECT_TRUE(recorder->sawLive);
    EXPECT_EQ(pet.Object(), nullptr);
    // A second release finds nothing to release.
    recorder->sawObject = nullptr;
    pet.Release();
    EXPECT_EQ(recorder->sawObject, nullptr);
}

TEST_F(PetProcessTest, APetsEndTakesItsOwnEffectsAndLeavesTheOthers) {
    ASSERT_TRUE(Make(6720, 0));
    ASSERT_TRUE(Make(6720, 1));
    OBJECT* first = pets.Pets().front()->Object();
    OBJECT* second = pets.Pets().back()->Object();
    const float light[3] = {1, 1, 1};
    SpawnEffect(211, first->Position, first->Angle, light, 0, first);
    SpawnEffect(211, second->Position, second->Angle, light, 0, second);
    const float nowhere[3] = {0, 0, 0};
    SpawnEffect(211, nowhere, nowhere, light, 0, nullptr);
    ASSERT_TRUE(HasEffectOf(211, first));
    pets.DeletePet(&g_Characters[0]);
    EXPECT_TRUE(HasEffectOf(211, second));
    EXPECT_TRUE(HasEffectOf(211, nullptr));
    int owned = 0;
    for (const OBJECT& e : g_EffectPool) owned += e.Live && e.Type == 211 && e.Owner == first ? 1 : 0;
    EXPECT_EQ(owned, 0);
}

TEST_F(PetProcessTest, TwoCollectorsOfOneIdKeepTheirOwnState) {
    ASSERT_TRUE(Make(6720, 0));
    ASSERT_TRUE(Make(6720, 1));
    DropMoney(7, 10100.0f, 10000.0f);  // beside the first owner only
    pets.UpdatePets();
    auto collector = std::static_pointer_cast<PetActionCollecter>(pets.FindAction(4));
    const PetCollectorState* near = collector->StateOf(pets.Pets().front()->Object());
    const PetCollectorState* far = collector->StateOf(pets.Pets().back()->Object());
    EXPECT_EQ(near->found, 1);
    EXPECT_EQ(near->itemIndex, 7);
    EXPECT_EQ(near->state, PetActionCollecter::kGoing);
    EXPECT_EQ(far->found, 0);
    EXPECT_EQ(far->state, PetActionCollecter::kIdle);
}

TEST_F(PetProcessTest, OnlyTheHerosCollectorAsksForTheMoneyOnceASecond) {
    for (bool hero : {false, true}) {
        SCOPED_TRACE(hero ? "hero" : "other player");
        fakes::g_pPetHeroObject = hero ? &g_Characters[0].Object : nullptr;
        fakes::g_iPickupRequest = -1;
        pets.DeletePet(&g_Characters[0]);
        ASSERT_TRUE(Make(6720, 0));
        DropMoney(12, 10150.0f, 10050.0f);
        DropMoney(3, 10250.0f, 10000.0f);  // a lower index, also within 300: chosen
        const int before = fakes::Count("SendPickupRequest");
        pets.UpdatePets();  // finds the money and sets out
        platform::ManualClockAdvance(100001);
        pets.UpdatePets();  // the way there times out: at the item
        const auto* s = std::static_pointer_cast<PetActionCollecter>(pets.FindAction(4))
                            ->StateOf(pets.Pets().front()->Object());
        EXPECT_EQ(s->state, PetActionCollecter::kAtItem);
        pets.UpdatePets();
        EXPECT_EQ(fakes::Count("SendPickupRequest"), before);  // not within the first second
        platform::ManualClockAdvance(1001);
        pets.UpdatePets();
        platform::ManualClockAdvance(1001);
        pets.UpdatePets();  // the first request still waits for its answer
        EXPECT_EQ(fakes::Count("SendPickupRequest") - before, hero ? 1 : 0);
        if (hero) { EXPECT_EQ(fakes::Calls().back(), "SendPickupRequest 3"); }
        platform::ManualClockAdvance(1001);
        pets.UpdatePets();  // three seconds at the item: back to the owner
        EXPECT_EQ(s->state, PetActionCollecter::kReturning);
        EXPECT_EQ(s->found, 0);
    }
}

}  // namespace
