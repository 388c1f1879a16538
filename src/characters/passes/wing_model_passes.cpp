// The item model passes of wings, capes, seeds and spheres: glow and chrome passes, the flip-book
// wing, sparkle sprites at the bones of the great wings and the colours of seeds and spheres.
#include "characters/passes/wing_model_passes.h"

#include <vector>

#include "assets/effect_textures.h"
#include "assets/mesh_render.h"
#include "assets/upcalls.h"
#include "core/picking.h"

using namespace modelpass;

// Draws wing, cape, seed and sphere models as mesh passes, with flare sprites set on chosen bones.
// RenderWingModelPasses goes by the rule's list and number; the bone lists it hands to Sparkles
// are either built anew for the call by Bones or kept for the whole run. Several looks ask whether
// the light is white and then draw a different form, and that question has to come before White,
// which makes the light white. The counter here is shared by all objects of the flip-book rule and
// moves on with each draw, not with time.
int g_FlipbookCounter = 0;

namespace {

constexpr int TEX_SWORD_GLOW = 32272;

// Six colours, so an index has to stay within 0 to 5. Rule 25 indexes by model - 7341, which fits
// models 7341 to 7346; rule 26 wraps its index with % 6.
const float kSeedColours[6][3] = {{0.9f, 0.1f, 0.2f}, {0.4f, 0.5f, 1.0f}, {1.0f, 1.0f, 1.0f},
                                  {0.4f, 1.0f, 0.6f}, {1.0f, 0.8f, 0.4f}, {1.0f, 0.4f, 1.0f}};

void White(const ModelPassDraw& d) {
    d.Light(1, 1, 1);
    d.ColourFromLight();
}

struct Sparkle {
    int bone;
    float scale;
};

void Sparkles(const ModelPassDraw& d, const std::vector<Sparkle>& list, float r, float g, float b) {
    static const float zero[3] = {0, 0, 0};
    const float light[3] = {r, g, b};
    for (const Sparkle& s : list) d.Sprite(TEXTURE_FLARE01, s.bone, zero, s.scale, light);
}

// Both ends count, so 8 to 17 adds ten entries and a pair of equal numbers adds one. Entries are
// appended; what the list already holds stays.
void Range(std::vector<Sparkle>& out, int first, int last, float scale = 1.0f) {
    for (int b = first; b <= last; ++b) out.push_back({b, scale});
}

std::vector<Sparkle> Bones(std::initializer_list<int> bones) {
    std::vector<Sparkle> out;
    for (int b : bones) out.push_back({b, 1.0f});
    return out;
}

// Built on the first call and kept, so callers share one list by reference. It holds 78 sprites,
// smaller on the long runs: 0.5 for bones 8 to 17 and 98 to 107, 0.4 for 48 to 73 and 138 to 165.
const std::vector<Sparkle>& GoldWingSparkles() {
    static const std::vector<Sparkle> list = [] {
        std::vector<Sparkle> s{{7, 1.0f}};
        Range(s, 8, 17, 0.5f);
        s.push_back({46, 1.0f});
        s.push_back({47, 1.0f});
        Range(s, 48, 73, 0.4f);
        s.push_back({108, 1.0f});
        Range(s, 98, 107, 0.5f);
        Range(s, 138, 165, 0.4f);
        return s;
    }();
    return list;
}

const std::vector<Sparkle>& RedWingSparkles() {
    static const std::vector<Sparkle> list = [] {
        std::vector<Sparkle> s;
        // Inclusive pairs, all at scale 1. The last two each add bone 0, which brings the list to
        // 78 entries.
        const int ranges[][2] = {{6, 9},     {16, 17},   {21, 25},   {29, 38},   {44, 47},   {52, 56},
                                 {59, 62},   {65, 68},   {76, 79},   {86, 87},   {91, 95},   {99, 108},
                                 {114, 118}, {122, 125}, {129, 132}, {135, 138}, {0, 0},     {0, 0}};
        for (const auto& r : ranges) Range(s, r[0], r[1]);
        return s;
    }();
    return list;
}

void CapeForm(const ModelPassDraw& d) {
    // Read before White replaces the light, or the answer would be lost. A white light gets the
    // whole body, another light only mesh 0.
    const bool white = d.LightIsWhite();
    White(d);
    if (white)
        d.Body(MESH_TEXTURED);
    else
        d.Mesh(0, MESH_TEXTURED);
}

}  // namespace

bool RenderWingModelPasses(const ModelPassDraw& d, ItemModelRule rule, int model, float alpha, int flags) {
    if (rule.list == 'A') {
        switch (rule.number) {
            case 3:
                // The tinted layer with TEXTURE_BAB2 goes first, then the plain body in white
                // light.
                d.Light(0.8f, 0.6f, 1.0f);
                d.Body(0x44, d.o->Alpha, d.o->BlendMesh, 0.5f, d.o->HiddenMesh, TEXTURE_BAB2);
                d.Light(1, 1, 1);
                d.Body(MESH_TEXTURED);
                return true;
            case 4: {
                d.Light(1, 0.7f, 0.5f);
                d.ColourFromLight();
                d.Mesh(2, MESH_TEXTURED);
                d.Mesh(0, 0x42);
                // The counter runs from 0 to 15 and the integer division makes four columns of it,
                // each held for four draws: a count of 6 gives 6 / 4 = 1 and u = 0.25.
                if (++g_FlipbookCounter > 15) g_FlipbookCounter = 0;
                const float u = static_cast<float>(g_FlipbookCounter / 4) * 0.25f;
                d.Light(0.9f, 0.6f, 0.3f);
                d.m->RenderMesh(1, 0x42, d.o->Alpha, 1, d.o->BlendMeshLight, u, d.o->BlendMeshScrollV);
                d.Light(1, 1, 1);
                return true;
            }
            case 5: {
                White(d);
                d.Mesh(1, MESH_TEXTURED);
                // Both lights follow the same S(0.001f), so they rise and fall together; the one
                // for mesh 0 never drops below 0.1, while the overlay on mesh 1 has no such floor.
                const float l1 = FloatAbs(S(0.001f)) * 0.3f;
                d.Light(0.1f + l1, 0.1f + l1, 0.1f + l1);
                d.Mesh(0, 0x42, d.o->Alpha, 0, d.o->BlendMeshLight);
                const float l2 = FloatAbs(S(0.001f)) * 0.8f;
                d.Light(l2, l2, l2);
                d.Mesh(1, 0x42, d.o->Alpha, 1, d.o->BlendMeshLight, TEX_SWORD_GLOW);
                return true;
            }
            case 6: CapeForm(d); return true;
            case 7:
            case 8:
                White(d);
                d.Body(MESH_TEXTURED);
                d.Mesh(1, rule.number == 7 ? 0x10042 : 0x44);
                return true;
            case 9: {
                if (d.LightIsWhite()) {
                    White(d);
                    d.Body(MESH_TEXTURED);
                    return true;
                }
                White(d);
                for (int n : {0, 3, 4}) d.Mesh(n, MESH_TEXTURED);
                d.Mesh(3, 0x56, d.o->Alpha, 3, d.o->BlendMeshLight);
                static const float zero[3] = {0, 0, 0};
                static const float white[3] = {1, 1, 1};
                float p[3];
                // The flare is drawn only when the bone lookup succeeds; otherwise it is left out.
                if (d.Bone(36, zero, p)) {
                    p[2] -= 5.0f;
                    CreateBillboardSprite(TEXTURE_FLARE_BLUE, p, 0.5f, white, d.o, 0.0f, 0);
                }
                return true;
            }
            case 10:
                White(d);
                d.Mesh(0, MESH_TEXTURED);
                d.Mesh(0, 0x56, d.o->Alpha, 2, d.o->BlendMeshLight);
                d.Mesh(1, MESH_TEXTURED);
                // One call carries one colour, hence two lists: seven gold flares here and ten
                // white ones below.
                Sparkles(d, Bones({13, 14, 16, 23, 33, 38, 39}), 1, 0.94f, 0.49f);
                Sparkles(d, Bones({15, 21, 22, 6, 9, 29, 32, 34, 44, 45}), 1, 1, 1);
                return true;
            case 11:
                White(d);
                d.Mesh(0, MESH_TEXTURED);
                d.Mesh(0, 0x56, d.o->Alpha, 2, d.o->BlendMeshLight);
                d.Mesh(1, 0x52);
                d.Mesh(2, MESH_TEXTURED);
                d.Mesh(2, 0x56, d.o->Alpha, 2, d.o->BlendMeshLight);
                Sparkles(d, Bones({9, 65}), 1, 0.94f, 0.49f);
                Sparkles(d, Bones({38, 80, 7, 23, 63, 93}), 0.7f, 0.61f, 1);
                return true;
            case 12:
                // White is not called, so the body keeps the incoming light and flags; only the
                // flares have a fixed colour.
                d.Body(flags, alpha, d.o->BlendMesh, d.o->BlendMeshLight, -1);
                Sparkles(d, Bones({72, 79, 9, 17, 25, 33, 41, 49, 57, 65}), 0.85f, 0.82f, 1);
                return true;
            case 13:
                White(d);
                d.Mesh(0, MESH_TEXTURED);
                d.Mesh(2, MESH_TEXTURED);
                d.Mesh(2, 0x56, d.o->Alpha, 2, d.o->BlendMeshLight);
                Sparkles(d, GoldWingSparkles(), 1, 0.95f, 0.49f);
                return true;
            case 14:
                d.Body(flags, alpha, d.o->BlendMesh, d.o->BlendMeshLight, -1);
                Sparkles(d, RedWingSparkles(), 0.96f, 0.3f, 0.35f);
                return true;
            case 15: {
                if (d.LightIsWhite()) {
                    White(d);
                    d.Body(MESH_TEXTURED);
                    return true;
                }
                White(d);
                d.Mesh(1, MESH_TEXTURED);
                d.Mesh(2, MESH_TEXTURED);
                static const std::vector<Sparkle> list = {{18, 0.9f}, {19, 0.9f}, {20, 1.0f}, {21, 0.9f},
                                                          {22, 0.9f}, {23, 0.9f}, {24, 1.0f}, {25, 1.0f},
                                                          {16, 0.9f}, {8, 0.9f},  {17, 1.0f}};
                Sparkles(d, list, 1, 0.95f, 0.5f);
                return true;
            }
            default: return false;
        }
    }
    if (rule.list != 'B') return false;
    switch (rule.number) {
        case 25: {
            const float* c = kSeedColours[model - 7341];
            d.Light(c[0], c[1], c[2]);
            d.Body(MESH_TEXTURED);
            d.Body(0x44);
            return true;
        }
        case 26: {
            // Drawn before the seed colour is set and left out of both body passes below, so mesh
            // 1 keeps the incoming light.
            d.Mesh(1, MESH_TEXTURED);
            // Model 7390 gives 9 % 6 = 3, the fourth colour. Models must not lie below 7381, since
            // a negative remainder would index before the table.
            const float* c = kSeedColours[(model - 7381) % 6];
            d.Light(c[0], c[1], c[2]);
            d.Body(MESH_TEXTURED, d.o->Alpha, d.o->BlendMesh, d.o->BlendMeshLight, 1);
            d.Body(0x44, d.o->Alpha, d.o->BlendMesh, d.o->BlendMeshLight, 1);
            return true;
        }
        case 52:
            // The robe shows only in a white light.
            if (d.LightIsWhite()) {
                White(d);
                d.Body(MESH_TEXTURED);
            }
            // True even when nothing was drawn: the rule is known and dealt with, and false would
            // report it as unmatched.
            return true;
        case 66: d.Body(flags, alpha, d.o->BlendMesh, d.o->BlendMeshLight, -1); return true;
        case 67: CapeForm(d); return true;
        default: return false;
    }
}
