// The actions that keep a pet by its owner: the stand and demon pets' jump after a far owner and their
// height, and the circling pet's place on its circle from its first tick.
#include <gtest/gtest.h>

#include <cmath>

#include "pets/pet_fixture.h"
#include "pets/pet_process.h"

namespace {

class HoverActions : public pettest::PetFixture {
protected:
    void SetUp() override {
        PetFixture::SetUp();
        pets.CreateActions();
        owner().Object.Position[2] = 40.0f;
        owner().Object.Scale = 1.2f;
        owner().Object.Angle[2] = 135.0f;
        pet.Owner = &owner().Object;
        pet.Scale = 0.6f;
    }
    static CHARACTER& owner() { return g_Characters[0]; }
    void Place(float dx, float dy) {
        pet.Position[0] = owner().Object.Position[0] + dx;
        pet.Position[1] = owner().Object.Position[1] + dy;
        pet.Position[2] = 0.0f;
        pet.Angle[2] = 0.0f;
        pet.Motion[0] = pet.Motion[1] = pet.Motion[2] = 0.0f;
    }
    PetProcess pets;
    OBJECT pet;
};

TEST_F(HoverActions, AFarOwnerIsJoinedAtOnceAndANearOneStopsThePet) {
    const struct {
        int id;
        float dx;
        bool jumps;
        float z;      // above the owner's feet after the tick
        float speed;  // the next tick's step
    } cases[] = {
        {1, 2600.0f, true, 200.0f, 1.8f * std::log(2600.0f * 2600.0f)},
        {3, 2600.0f, true, 0.0f, std::log(2600.0f * 2600.0f) + 5.0f},
        {1, 300.0f, false, 230.0f * 1.2f, 1.8f * std::log(300.0f * 300.0f)},
        {3, 300.0f, false, 230.0f * 1.2f, std::log(300.0f * 300.0f) + 5.0f},
        {1, 40.0f, false, 230.0f * 1.2f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << " at " << c.dx);
        Place(c.dx, 0.0f);
        pets.FindAction(c.id)->Move(&pet, &owner(), -1, 0, false);
        const float* o = owner().Object.Position;
        EXPECT_FLOAT_EQ(pet.Position[0], c.jumps ? o[0] : o[0] + c.dx);
        EXPECT_FLOAT_EQ(pet.Position[2], o[2] + c.z);
        EXPECT_FLOAT_EQ(pet.Angle[2], c.jumps ? 135.0f : c.dx > 50.0f ? 350.0f : 0.0f);  // 10 degrees toward it
        EXPECT_FLOAT_EQ(pet.Motion[1], -c.speed);
    }
}

TEST_F(HoverActions, TheCirclingPetIsOnItsCircleFromItsFirstTick) {
    const struct {
        uint32_t elapsed;
        float a, b;
    } cases[] = {{0, 0.0f, 0.0f}, {1250, 1250 * 0.001256f, 250 * 0.00628f}, {7600, 2600 * 0.001256f, 600 * 0.00628f}};
    for (const auto& c : cases) {
        Place(900.0f, -700.0f);  // wherever it was
        pets.FindAction(2)->Move(&pet, &owner(), -1, c.elapsed, false);
        const float* o = owner().Object.Position;
        EXPECT_NEAR(pet.Position[0], o[0] + std::sin(c.a) * 150.0f, 1e-3f) << c.elapsed;
        EXPECT_NEAR(pet.Position[1], o[1] + std::cos(c.a) * 150.0f, 1e-3f) << c.elapsed;
        EXPECT_NEAR(pet.Position[2], o[2] + 100.0f + std::sin(c.b) * 30.0f, 1e-3f) << c.elapsed;
    }
}

}  // namespace
