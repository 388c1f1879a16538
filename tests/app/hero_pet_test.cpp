// A pet item worn in the hero's helper slot: the registry read from the sample pet.bmd makes its pet,
// which hovers beside the hero as it walks, and taking the item off ends it.
#include "hero_arrival_fixture.h"

#include <cmath>

#include "pets/pet_process.h"

namespace {

class HeroPetTest : public arrival_test::HeroArrivalTest {
protected:
    void SetUp() override {
        arrival_test::HeroArrivalTest::SetUp();
        m_SavedPets = g_PetProcess;
        g_PetProcess = MakePetProcess();
        Hero().Object.Kind = 1;
    }
    void TearDown() override {
        g_PetProcess = m_SavedPets;
        Hero().PetCreated = 0;
        arrival_test::HeroArrivalTest::TearDown();
    }
    static float GroundDistance(const OBJECT& a, const OBJECT& b) {
        return std::hypot(a.Position[0] - b.Position[0], a.Position[1] - b.Position[1]);
    }
    std::shared_ptr<PetProcess> m_SavedPets;
};

TEST_F(HeroPetTest, TheWornPetHoversBesideTheHeroAndGoesWithTheItem) {
    PetProcess* pets = GetPetProcess();
    ASSERT_TRUE(pets && pets->IsPetItem(6720)) << "the sample pet.bmd names the imp";
    ITEM& worn = m_Attributes->equipment[8];
    worn.type = 6720;
    CNewUIMyInventory::OnEquipItem(&worn);
    ASSERT_EQ(pets->Pets().size(), 1u);
    const OBJECT* pet = pets->Pets().front()->Object();
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->Type, MODEL_ITEM + 6720);
    EXPECT_EQ(pet->Owner, &Hero().Object);
    // The hero walks off; the imp follows and keeps above its head.
    Hero().Object.Position[0] += 600.0f;
    for (int tick = 0; tick < 200; ++tick) pets->UpdatePets();
    EXPECT_TRUE(pet->Live);
    EXPECT_LT(GroundDistance(*pet, Hero().Object), 150.0f);
    EXPECT_FLOAT_EQ(pet->Position[2], Hero().Object.Position[2] + 230.0f * Hero().Object.Scale);
    EXPECT_GT(pet->Alpha, 0.9f) << "faded in";
    CNewUIMyInventory::OnUnequipItem(&worn);
    EXPECT_TRUE(pets->Pets().empty());
    EXPECT_EQ(Hero().PetCreated, 0);
}

}  // namespace
