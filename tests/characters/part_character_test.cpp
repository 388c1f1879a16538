// Worn parts through the character renderer: a highlighted character outlines every worn part, and
// the pants part record carries its cape from the first draw until it shows another model.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "action_fixture.h"
#include "character_draw_fixture.h"
#include "assets/asset_fixtures.h"
#include "assets/model_writer.h"
#include "characters/character_cloth.h"
#include "characters/character_render.h"
#include "characters/passes/part_render.h"
#include "core/render_state.h"
#include "part_fixture.h"

namespace chartest {
namespace {

constexpr int kArmour = MODEL_ITEM + 8 * 512 + 1;
constexpr int kCapePants = 5764;
constexpr int kPlainPants = MODEL_ITEM + 9 * 512 + 1;

class PartCharacter : public CharacterDrawTest {
protected:
    void SetUp() override {
        CharacterDrawTest::SetUp();
        gl.Begin = parttest::OnBegin;
        gl.End = parttest::OnEnd;
        gl.Color3f = parttest::OnColor3f;
        gl.Color4f = parttest::OnColor4f;
        ResetRenderStateCache();
        LoadTestModels({MODEL_PLAYER, MODEL_SHADOW_BODY, kArmour, kCapePants, kPlainPants});
    }
    CHARACTER& Dressed(int index) {
        CHARACTER& c = Make(index, MODEL_PLAYER);
        c.Object.Kind = 1;
        c.Object.Alpha = 1.0f;
        c.Object.Scale = 1.0f;
        c.Object.OutlineScale = 1.1f;
        for (CharacterPart& p : c.BodyPart) p.Type = -1;
        c.BodyPart[2].Type = kArmour;
        c.BodyPart[3].Type = kCapePants;
        c.Weapon[0].Type = c.Weapon[1].Type = -1;
        c.Helper.Type = -1;
        return c;
    }
    // Passes drawn in the player outline's outer colour.
    static int OuterOutlines() {
        int n = 0;
        for (const parttest::Pass& p : parttest::Passes())
            n += std::fabs(p.colour[0] - 0.1) < 1e-6 && std::fabs(p.colour[1] - 0.03) < 1e-6 && p.colour[2] == 0;
        return n;
    }
};

TEST_F(PartCharacter, AHighlightedCharacterOutlinesEachWornPart) {
    CHARACTER& c = Dressed(3);
    for (bool highlight : {false, true}) {
        parttest::Passes().clear();
        ResetRenderStateCache();
        RenderCharacter(&c, &c.Object, highlight);
        // Each outline pass draws the part's two meshes.
        EXPECT_EQ(OuterOutlines(), highlight ? 2 * 2 : 0) << highlight;
    }
    DeleteCharacterCloth(&c, &c.Object, nullptr);
}

TEST_F(PartCharacter, ThePantsRecordKeepsItsCapeUntilItShowsOtherPants) {
    CHARACTER& c = Dressed(4);
    RenderCharacter(&c, &c.Object, false);
    EXPECT_NE(c.BodyPart[3].Cloths[0], nullptr);
    EXPECT_EQ(c.BodyPart[3].ClothCount, 1);
    EXPECT_EQ(c.BodyPart[2].Cloths[0], nullptr);  // the armour has none
    c.BodyPart[3].Type = kPlainPants;
    RenderCharacter(&c, &c.Object, false);
    EXPECT_EQ(c.BodyPart[3].Cloths[0], nullptr);
    DeleteCharacterCloth(&c, &c.Object, nullptr);
}

}  // namespace
}  // namespace chartest
