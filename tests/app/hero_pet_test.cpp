// A pet item worn in the hero's helper slot: the registry read from the sample pet.bmd makes its pet,
// which hovers beside the hero as it walks, and taking the item off ends it.
#include "hero_arrival_fixture.h"

#include <cmath>

#include "data/ribbon_type_numbers.h"
#include "effects/ribbons/ribbon_pool.h"
#include "pets/pet_process.h"
#include "receive/pet_handlers.h"
#include "world/followers.h"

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

// The server's answer about the worn horse (A9, companion slot 8) marks the hero for a burst; the mount's
// next tick shows it around itself, once: the small one for answer 0xFE, the large one for 0xFF.
TEST_F(HeroPetTest, TheHorseAnswerShowsItsBurstAroundTheMountOnce) {
    ITEM& worn = m_Attributes->equipment[8];
    worn.type = 6660;
    CNewUIMyInventory::OnEquipItem(&worn);
    OBJECT* mount = nullptr;
    for (OBJECT& f : g_Followers)
        if (f.Live && f.Type == 226 && f.Owner == &Hero().Object) mount = &f;
    ASSERT_NE(mount, nullptr) << "the horse comes with the item";
    auto bursts = [mount] {
        int n = 0;
        for (const RibbonTrail& r : g_RibbonPool) {
            if (!r.Live || r.Type != RIBBON_FLARE || r.Target != mount) continue;
            ++n;
            EXPECT_NEAR(std::hypot(r.Position[0] - mount->Position[0], r.Position[1] - mount->Position[1]), 50.0f, 0.5f);
        }
        return n;
    };
    struct Case {
        uint8_t window;
        int ribbons;
    };
    for (const Case c : {Case{0x00, 0}, Case{0xFE, 12}, Case{0xFF, 36}}) {
        SCOPED_TRACE(static_cast<int>(c.window));
        RemoveRibbons(RIBBON_FLARE, mount, 0);
        // C1 size A9: horse, window code, slot 8, level 3, experience 500, life 200
        const uint8_t answer[] = {0xC1, 13, 0xA9, 1, c.window, 8, 3, 0, 0xF4, 0x01, 0, 0, 200};
        ReceivePetInfo(answer);
        EXPECT_EQ(Hero().PetItemInfo[1].level, 3);
        MoveFollowers();
        EXPECT_EQ(bursts(), c.ribbons);
        EXPECT_EQ(Hero().Object.BurstFlag, 0);
        MoveFollowers();
        EXPECT_EQ(bursts(), c.ribbons) << "shown once";
    }
    RemoveRibbons(RIBBON_FLARE, mount, 0);
    CNewUIMyInventory::OnUnequipItem(&worn);
    RemoveFollowers(&Hero().Object);
    Hero().ClearPetInfo(1);
}

}  // namespace
