// A crowded frame, sixty characters in five worn parts each at every level ladder, some excellent or
// ancient, standing close enough to hide one another: the picture the passes make as arrays drawn
// together is the picture of the same passes replayed corner by corner.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "assets/asset_fixtures.h"
#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/mesh_render.h"
#include "assets/model_writer.h"
#include "assets/texture_registry.h"
#include "characters/passes/part_render.h"
#include "core/camera.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "platform/gl_api.h"
#include "support/corner_by_corner.h"
#include "support/pixel_window.h"

namespace {

constexpr int kCharacters = 60, kPerRow = 10, kParts = 5;
// Helm, armour, pants, gloves and boots of one armour set.
constexpr int kPartModels[kParts] = {MODEL_ITEM + 7 * 512 + 5, MODEL_ITEM + 8 * 512 + 5, MODEL_ITEM + 9 * 512 + 5,
                                     MODEL_ITEM + 10 * 512 + 5, MODEL_ITEM + 11 * 512 + 5};
constexpr uint32_t kPartTexture = 31005;
constexpr uint32_t kTextures[] = {kPartTexture, TEXTURE_ENV_CHROME01, TEXTURE_ENV_SHINY01, TEXTURE_ENV_CHROME02};

struct Dressed {
    OBJECT object;
    CharacterPart parts[kParts];
};

class CrowdPicture : public PixelWindowTest {
protected:
    void SetUp() override {
        PixelWindowTest::SetUp();
        if (IsSkipped()) return;
        ResetRenderStateCache();
        g_MapManager.WorldActive = 0;
        dir = fixtures::ScratchDir("CrowdPicture");
        // A checker of two colours, so a corner's texture coordinates show in the picture.
        auto checker = [](int x, int y) {
            return (x + y) % 2 ? std::array<uint8_t, 4>{{40, 200, 90, 255}} : std::array<uint8_t, 4>{{220, 60, 30, 255}};
        };
        fixtures::WriteBytes(dir + "/checker.OZT", fixtures::MakeOzt(8, 8, 32, checker));
        for (uint32_t id : kTextures)
            ASSERT_TRUE(g_GlobalBitmap.LoadImage(id, (dir + "/checker.tga").c_str(), GL_NEAREST, GL_REPEAT));
        // Each part four overlapping boxes on one bone, turned differently for each part.
        for (int p = 0; p < kParts; ++p) {
            const float centre[3] = {0, 0, 12.0f + 14.0f * p}, half[3] = {7, 5, 8};
            ModelSource source = MakeStillBoxModel("CrowdPart", centre, half, "part.tga");
            const float offsets[3][3] = {{4, -3, 2}, {-4, 2, -2}, {1, 4, 4}};
            for (const auto& o : offsets) {
                const float c[3] = {centre[0] + o[0], centre[1] + o[1], centre[2] + o[2]};
                source.Meshes.push_back(MakeBoxMesh(c, half, 0, "part.tga"));
            }
            const std::vector<uint8_t> bytes = WriteModelFile(source, 10);
            BmdModel& model = g_ModelTable[kPartModels[p]];
            model.Release();
            ASSERT_TRUE(model.LoadFromMemory("crowd.bmd", bytes.data(), bytes.size()));
            for (int k = 0; k < model.MeshCount; ++k) model.TextureIds[k] = kPartTexture;
        }
        crowd.resize(kCharacters);
        for (int i = 0; i < kCharacters; ++i) {
            OBJECT& o = crowd[i].object;
            o.Live = 1;
            o.Type = MODEL_PLAYER;
            o.Kind = 1;
            o.Alpha = 1.0f;
            o.Scale = 1.0f;
            o.BlendMesh = o.HiddenMesh = -1;
            o.BlendMeshLight = 1.0f;
            o.TerrainLit = 1;
            o.Angle[2] = static_cast<float>(i * 37 % 360);
            o.Position[0] = 10000.0f + static_cast<float>(i % kPerRow - kPerRow / 2) * 34.0f;
            o.Position[1] = 10120.0f + static_cast<float>(i / kPerRow) * 36.0f;
            for (int p = 0; p < kParts; ++p) {
                CharacterPart& part = crowd[i].parts[p];
                part = CharacterPart{};
                part.Type = static_cast<int16_t>(kPartModels[p]);
                part.Level = static_cast<uint8_t>((i + p) % 16);
                part.Option1 = i % 5 == 0 ? 1 : 0;
                part.ExtOption = i % 7 == 0 ? 5 : 0;
            }
        }
        g_vCameraPosition[0] = 10000, g_vCameraPosition[1] = 10000, g_vCameraPosition[2] = 230;
        g_vCameraAngle[0] = -60, g_vCameraAngle[1] = 0, g_vCameraAngle[2] = 0;
        g_fCameraFOV = 55.0f;
        g_fCameraViewNear = 20.0f;
        g_fCameraViewFar = 3000.0f;
        g_bFogEnabled = false;
    }
    void TearDown() override {
        for (int m : kPartModels) g_ModelTable[m].Release();
        for (uint32_t id : kTextures) g_GlobalBitmap.UnloadImage(id, true);
        PixelWindowTest::TearDown();
    }
    // The frame at one world time (the level glows scroll with it), read back four bytes a pixel; with
    // `held` the additive passes are held back and drawn together, as the character pass draws them.
    // `veil` draws a translucent pane across the view after that many characters.
    std::vector<uint8_t> Frame(bool held = false, int veil = -1) {
        g_fWorldTime = 4321.0f;
        ResetRenderStateCache();
        gl.Disable(GL_BLEND);  // as the cache now has it: the last frame left its last pass's blend on
        gl.DepthMask(GL_TRUE);  // the additive passes leave depth writes off, and a clear obeys the mask
        gl.ClearColor(0, 0, 0, 1);
        gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SetupCamera3D(0, 0, 640, 480);
        const float head[2] = {0, 0}, light[3] = {0.8f, 0.8f, 0.8f};
        if (held) BeginHeldMeshPasses();
        int drawn = 0;
        for (Dressed& d : crowd) {
            if (drawn++ == veil) DrawVeil();
            for (CharacterPart& part : d.parts) {
                g_ModelTable[part.Type].AnimateBones(g_SharedBoneMatrices, 0, 0, 0, d.object.Angle, head, false, false);
                RenderPartObject(&d.object, part.Type, &part, light, d.object.Alpha, part.Level * 8, part.Option1,
                                 part.ExtOption, true, false, true, 0, 0x2);
            }
        }
        if (held) EndHeldMeshPasses();
        EndCamera3D();
        gl.Finish();
        std::vector<uint8_t> picture(size_t(W) * H * 4);
        gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
        gl.ReadPixels(0, 0, W, H, GL_RGBA, GL_UNSIGNED_BYTE, picture.data());
        return picture;
    }

    // A blue pane at half strength standing across the middle rows, untextured, without depth writes.
    static void DrawVeil() {
        EnableAlphaBlendNoDepth();
        DisableTexture2D();
        gl.Color4f(0.1f, 0.2f, 0.9f, 0.5f);
        gl.Begin(GL_QUADS);
        gl.Vertex3f(9700.0f, 10150.0f, 0.0f);
        gl.Vertex3f(10300.0f, 10150.0f, 0.0f);
        gl.Vertex3f(10300.0f, 10150.0f, 90.0f);
        gl.Vertex3f(9700.0f, 10150.0f, 90.0f);
        gl.End();
    }

    std::string dir;
    std::vector<Dressed> crowd;
};

int g_Binds = 0;
void (*g_Bind)(GLenum, GLuint) = nullptr;
void CountingBind(GLenum target, GLuint name) {
    ++g_Binds;
    g_Bind(target, name);
}

// Counts the pixels whose colour differs between two frames.
int Differ(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int differ = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); i += 4)
        if (std::memcmp(&a[i], &b[i], 3) != 0) ++differ;
    return differ;
}

TEST_F(CrowdPicture, TheCrowdDrawnAsArraysIsTheCrowdDrawnCornerByCorner) {
    const std::vector<uint8_t> arrays = Frame();
    const platform::GlApi saved = gl;
    CornerByCorner::Install();
    const std::vector<uint8_t> corners = Frame();
    gl = saved;
    int lit = 0, differ = 0, glowing = 0;
    for (size_t i = 0; i < arrays.size(); i += 4) {
        const int sum = arrays[i] + arrays[i + 1] + arrays[i + 2];
        if (sum > 60) ++lit;
        if (sum > 600) ++glowing;  // saturated by the level passes
        if (std::memcmp(&arrays[i], &corners[i], 3) != 0) ++differ;
    }
    EXPECT_GT(lit, W * H / 3);  // the crowd fills much of the view
    EXPECT_GT(glowing, W * H / 50);  // and its high levels glow
    EXPECT_EQ(differ, 0);
}

// The additive passes held back and drawn at the end, one draw a picture, make the picture of the passes
// drawn in order: a crowd at full strength, one where every third character fades (its translucent
// passes show what lies under them, so the held ones are drawn before them), and one with a translucent
// pane drawn between two characters.
TEST_F(CrowdPicture, TheCrowdWithItsAdditivePassesHeldIsTheCrowdDrawnInOrder) {
    struct Case {
        const char* name;
        bool fading;
        int veil;
    };
    const Case cases[] = {{"full strength", false, -1}, {"fading", true, -1}, {"veiled", false, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (size_t i = 0; i < crowd.size(); ++i) crowd[i].object.Alpha = c.fading && i % 3 == 1 ? 0.6f : 1.0f;
        const platform::GlApi saved = gl;
        g_Bind = gl.BindTexture;
        gl.BindTexture = CountingBind;
        g_Binds = 0;
        const std::vector<uint8_t> inOrder = Frame(false, c.veil);
        const int bindsInOrder = g_Binds;
        g_Binds = 0;
        const std::vector<uint8_t> held = Frame(true, c.veil);
        const int bindsHeld = g_Binds;
        gl = saved;
        // Held, the passes of a picture are drawn together: far fewer pictures are bound.
        if (!c.fading) EXPECT_LT(bindsHeld * 4, bindsInOrder) << bindsHeld << " against " << bindsInOrder;
        int glowing = 0;
        for (size_t i = 0; i < held.size(); i += 4)
            if (held[i] + held[i + 1] + held[i + 2] > 600) ++glowing;
        EXPECT_GT(glowing, W * H / 50);
        EXPECT_EQ(Differ(inOrder, held), 0);
    }
    // The veil does change the picture, so a pane drawn out of its turn would show.
    EXPECT_GT(Differ(Frame(true, 30), Frame(true, -1)), W * H / 20);
}

}  // namespace
