// One live pet's logic step: which slot's action runs, the speed applied when the slot changes, the fall
// back to slot 0, and the owner's end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "pets/pet_action.h"
#include "pets/pet_fixture.h"
#include "pets/pet_object.h"

namespace {

using pettest::PetFixture;

// Notes each call as "<what><name>:<command>" and, for the moves, the speed the object had.
class CallRecorder : public PetAction {
public:
    CallRecorder(std::vector<std::string>* calls, char name) : m_Calls(calls), m_Name(name) {}
    bool Model(OBJECT*, CHARACTER*, int command, uint32_t, bool) override { return Note('M', command, ""); }
    bool Move(OBJECT* o, CHARACTER*, int command, uint32_t, bool) override {
        return Note('V', command, " " + std::to_string(o->AnimationSpeed).substr(0, 4));
    }
    bool Sound(OBJECT*, CHARACTER*, int command, uint32_t, bool) override { return Note('S', command, ""); }

private:
    bool Note(char what, int command, const std::string& more) {
        m_Calls->push_back(std::string{what, m_Name} + ":" + std::to_string(command) + more);
        return true;
    }
    std::vector<std::string>* m_Calls;
    char m_Name;
};

class PetObjectStep : public PetFixture {
protected:
    void SetUp() override {
        PetFixture::SetUp();
        ASSERT_TRUE(pet.Create(6720, 7857, g_Characters[0].Object.Position, &g_Characters[0], 0, 0));
        pet.SetAction(0, std::make_shared<CallRecorder>(&calls, 'a'), 0.25f);
        pet.SetAction(2, std::make_shared<CallRecorder>(&calls, 'b'), 0.75f);
    }
    // One tick's calls.
    std::vector<std::string> Tick() {
        calls.clear();
        pet.Update(false);
        return calls;
    }
    std::vector<std::string> calls;
    PetObject pet;
};

TEST_F(PetObjectStep, TheSlotsActionRunsWithItsSpeedAppliedOnChangeAndAnEmptySlotFallsBackToZero) {
    using Calls = std::vector<std::string>;
    EXPECT_EQ(Tick(), (Calls{"Ma:-1", "Va:-1 0.25", "Sa:-1"})) << "the first step applies slot 0's speed";
    pet.Object()->AnimationSpeed = 0.5f;
    EXPECT_EQ(Tick(), (Calls{"Ma:-1", "Va:-1 0.50", "Sa:-1"})) << "the same slot: the speed is left alone";
    pet.SetCommand(7, 2);
    EXPECT_EQ(Tick(), (Calls{"Mb:7", "Vb:7 0.75", "Sb:7"}));
    // A slot without a binding: the move stops at the missing speed, then the slot falls back to 0,
    // whose sound runs at once; the step after applies slot 0's speed again.
    pet.SetCommand(8, 4);
    EXPECT_EQ(Tick(), Calls{});
    EXPECT_EQ(Tick(), (Calls{"Sa:8"}));
    EXPECT_EQ(Tick(), (Calls{"Ma:8", "Va:8 0.25", "Sa:8"}));
    EXPECT_GT(pet.Object()->Alpha, 0.0f) << "the pet fades in";
}

TEST_F(PetObjectStep, InTheGameSceneThePetEndsWithItsOwnerOrWithAnOwnerNoPlayer) {
    const struct {
        const char* what;
        int scene;
        uint8_t ownerLive, ownerKind;
        bool lives;
    } cases[] = {
        {"owner standing", 5, 1, 1, true},
        {"owner gone", 5, 0, 1, false},
        {"owner a monster", 5, 1, 2, false},
        {"owner gone in the character scene", 4, 0, 1, true},
        {"owner a monster on the login scene", 2, 1, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pet.Object()->Live = 1;
        g_iSceneState = c.scene;
        g_Characters[0].Object.Live = c.ownerLive;
        g_Characters[0].Object.Kind = c.ownerKind;
        const std::vector<std::string> seen = Tick();
        EXPECT_EQ(pet.Object()->Live != 0, c.lives);
        EXPECT_EQ(seen.empty(), !c.lives) << "a pet that ended this tick does nothing";
        EXPECT_TRUE(Tick().empty() != c.lives) << "nor on the next";
    }
}

}  // namespace
