// Mesh rendering from the transformed buffers: texture and blend choice, environment coordinates,
// flat shadows, waves, and effects spawned at a mesh's vertices.
#include "assets/mesh_render.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "core/array_draw.h"
#include "core/render_switches.h"
#include "core/upcalls.h"
#include "core/random.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "assets/bone_animation.h"
#include "assets/mesh_layout.h"
#include "assets/upcalls.h"
#include "assets/texture_registry.h"
#include "data/object_records.h"
#include "platform/gl_api.h"
#include "data/world_number.h"

float g_EnvTexCoords[MAX_VERTICES][2];

void PushModelMatrix() { gl.PushMatrix(); }
void PopModelMatrix() { gl.PopMatrix(); }

namespace {

enum DrawMode { DRAW_FLAT, DRAW_BARE, DRAW_TEXTURED, DRAW_ENV, DRAW_ENV_SCROLLED, DRAW_ENV_MODULATED };

constexpr float TRANSLUCENT = 0.99f;

// The flags that make an environment pass additive (its light dimmed by the alpha when translucent).
constexpr int ENV_ADDITIVE = MESH_ENV_LIGHT | MESH_ENV_SWIRL | MESH_ENV_SWIRL_STRONG | MESH_ENV_DRIFT | MESH_ADDITIVE;

// The arrays of the mesh pass being drawn. They only ever grow, so that a pass of fewer corners
// than the last neither frees nor clears storage.
struct PassArrays {
    std::vector<float> positions, texCoords, colours;
    static float* Room(std::vector<float>& v, size_t floats) {
        if (v.size() < floats) v.resize(floats);
        return v.data();
    }
};

PassArrays& MeshPassArrays() {
    static PassArrays arrays;
    return arrays;
}

void ComputeEnvCoords(const BmdMesh& mesh, const float (*normals)[3], int flags) {
    const float t = g_fWorldTime;
    const int ms = WorldTimeInt();
    const float w = static_cast<float>(ms % 5000) * 0.00024f - 0.4f;
    const float f = static_cast<float>(ms % 10000) * 0.0001f;
    // Only the swirls turn with time; the other rules need no sine or cosine.
    const bool swirl = (flags & (MESH_ENV_SWIRL | MESH_ENV_SWIRL_STRONG)) != 0;
    const float c = swirl ? std::cos(t * 0.001f) : 0.0f;
    const float s = swirl ? std::sin(t * 0.002f) : 0.0f;
    const int count = mesh.NormalCount < MAX_VERTICES ? mesh.NormalCount : MAX_VERTICES;
    // The rule is chosen once for the mesh, not per normal. Each pair is stored whole: the corners
    // read it as one 8-byte copy, which waits for both halves when they are stored apart.
    auto fill = [&](auto rule) {
        for (int j = 0; j < count; ++j) {
            float uv[2];
            rule(normals[j], uv[0], uv[1]);
            std::memcpy(g_EnvTexCoords[j], uv, sizeof(uv));
        }
    };
    using N = const float*;
    if (flags & MESH_ENV_RIPPLE) {
        fill([&](N n, float& u, float& v) {
            u = (n[2] + n[0]) * 0.8f + 2.0f * w;
            v = (n[1] + n[0]) + 3.0f * w;
        });
    } else if (flags & MESH_ENV_LIGHT) {
        fill([](N n, float& u, float& v) {
            u = n[0] * 0.0f + n[1] * -0.1f + n[2] * -0.8f;
            v = 1.0f - u;
        });
    } else if (flags & MESH_ENV_SWIRL) {
        fill([&](N n, float& u, float& v) {
            const float d = n[0] * c + n[1] * s + n[2];
            u = d + n[1] * 0.5f + 3.0f * s;
            v = 1.0f - d - (n[2] * 0.5f + 3.0f * f);
        });
    } else if (flags & MESH_ENV_SWIRL_STRONG) {
        fill([&](N n, float& u, float& v) {
            const float d = n[0] * c + n[1] * s + n[2];
            u = d + n[1] * 3.0f + 5.0f * s;
            v = 1.0f - d - (n[2] * 2.5f + f);
        });
    } else if (flags & MESH_ENV_PULSE) {
        fill([&](N n, float& u, float& v) { u = v = (n[2] + n[0]) * 0.8f + 2.0f * w; });
    } else if (flags & MESH_ENV_DRIFT) {
        fill([&](N n, float& u, float& v) { u = v = (n[2] + n[0]) * 0.8f + t * 0.00006f; });
    } else if (flags & MESH_ENV_MODULATE) {
        fill([](N n, float& u, float& v) {
            u = n[0];
            v = n[1];
        });
    } else if (flags & MESH_ENV_CHROME01) {
        fill([&](N n, float& u, float& v) {
            u = n[2] * 0.5f + f;
            v = n[1] * 0.5f + 2.0f * f;
        });
    } else {
        fill([](N n, float& u, float& v) {
            u = n[2] * 0.5f + 0.2f;
            v = n[1] * 0.5f + 0.5f;
        });
    }
}

// out gets rows[index[i]] for each of the `count` corners, three floats a corner. The rows are read
// 12 bytes at a time: the skinning has just written each with one 16-byte store, and a read inside
// one store is served from it while a wider read that spans the next has to wait for both.
void GatherRows(const float (*rows)[3], const int16_t* index, int count, float* out) {
    int i = 0;
    // Four rows a turn: the loop's own steps were a fifth of the copy.
    for (; i + 4 <= count; i += 4, out += 12) {
        std::memcpy(out, rows[index[i]], 3 * sizeof(float));
        std::memcpy(out + 3, rows[index[i + 1]], 3 * sizeof(float));
        std::memcpy(out + 6, rows[index[i + 2]], 3 * sizeof(float));
        std::memcpy(out + 9, rows[index[i + 3]], 3 * sizeof(float));
    }
    for (; i < count; ++i, out += 3) std::memcpy(out, rows[index[i]], 3 * sizeof(float));
}

// Four floats side by side.
typedef float Lanes __attribute__((vector_size(16)));

// The colour of each normal of the mesh being lit, with the pass's alpha in the last lane: a
// corner's colour is then one 16-byte copy of its normal's.
Lanes g_NormalShades[MAX_VERTICES];

// A mesh slot's corner positions as its last pass gathered them: the passes of one transform (a
// part's body, glow and shine passes) gather them once.
struct GatheredCorners {
    const BmdMeshLayout* layout = nullptr;
    unsigned generation = 0;
    std::vector<float> positions;  // 3 floats a corner and one spare
};

const float* CornerPositions(int meshSlot, const BmdMeshLayout& layout) {
    static GatheredCorners gathered[MAX_MESHES];
    GatheredCorners& g = gathered[meshSlot];
    const unsigned now = TransformedPositionsGeneration();
    if (g.layout != &layout || g.generation != now) {
        g.layout = &layout;
        g.generation = now;
        if (g.positions.size() < static_cast<size_t>(layout.CornerCount) * 3 + 1)
            g.positions.resize(static_cast<size_t>(layout.CornerCount) * 3 + 1);
        GatherRows(g_TransformedVertices[meshSlot], layout.Vertex.data(), layout.CornerCount, g.positions.data());
    }
    return g.positions.data();
}

// Vertices flattened onto the plane just above the origin, slanted along x as by a light `reach`
// away. The origin is taken into locals once: read through a pointer, it was read again after every
// store to the output.
struct GroundProjection {
    float o0, o1, o2, reach, height;
    GroundProjection(const float origin[3], float r)
        : o0(origin[0]), o1(origin[1]), o2(origin[2]), reach(r), height(5.0f + origin[2]) {}
    void operator()(const float vertex[3], float out[3]) const {
        const float p0 = vertex[0] - o0, p1 = vertex[1] - o1, p2 = vertex[2] - o2;
        out[0] = p0 + (p0 + reach) * p2 / (p2 - 4000.0f) + o0;
        out[1] = p1 + o1;
        out[2] = height;
    }
};

void ColourWithAlpha(const float light[3], float alpha) {
    if (alpha < TRANSLUCENT)
        gl.Color4f(light[0], light[1], light[2], alpha);
    else
        gl.Color3f(light[0], light[1], light[2]);
}

}  // namespace

namespace {

// Which of the state choices a pass makes before its draw.
enum PassState { STATE_FLAT, STATE_ENV, STATE_BRIGHT, STATE_TEXTURED, STATE_BARE, STATE_NONE };

// Everything a pass's state and array layout follow from. Two passes with equal keys make the same
// calls before their draws, so the later one adds its corners to the earlier one's draw.
struct PassKey {
    int flags = 0, id = 0, bind = 0, state = STATE_NONE;
    bool fourChannels = false, lighting = false, scrolls = false, scrollColour = false;
    float alpha = 1.0f, blendLight = 1.0f, scrollU = 0.0f, scrollV = 0.0f;
    float light[3] = {0.0f, 0.0f, 0.0f};
    bool operator==(const PassKey& o) const {
        return flags == o.flags && id == o.id && bind == o.bind && state == o.state &&
               fourChannels == o.fourChannels && lighting == o.lighting && scrolls == o.scrolls &&
               scrollColour == o.scrollColour && alpha == o.alpha && blendLight == o.blendLight &&
               scrollU == o.scrollU && scrollV == o.scrollV && light[0] == o.light[0] &&
               light[1] == o.light[1] && light[2] == o.light[2];
    }
};

struct MeshPass {
    PassKey key;
    DrawMode mode = DRAW_TEXTURED;
    int count = 0;          // corners (or vertices, for a pass drawn by vertex)
    bool byVertex = false;  // nothing per corner but its position: the mesh's vertices are drawn
    bool dims = false;      // the environment light is dimmed by the alpha before it is sent
    const BmdMeshLayout* layout = nullptr;
    int picture = 0;        // the id whose channels were looked up
};

enum PassChoice { PASS_SKIPPED, PASS_SKIPPED_AFTER_COLOUR, PASS_DRAWN };

// `open` is the pass of the batch this one may join, if any: a picture it looked up has the same
// channels now (nothing loads or frees a picture while a body is drawn).
PassChoice ChoosePass(const BmdModel& model, int mesh, int flags, float alpha, int blendMesh, float blendLight,
                      float scrollU, float scrollV, int texture, const MeshPass* open, MeshPass& p) {
    if (mesh < 0 || mesh >= model.MeshCount || !model.Meshes) return PASS_SKIPPED;
    BmdMesh& m = model.Meshes[mesh];
    if (m.TriangleCount <= 0) return PASS_SKIPPED;
    int id = model.TextureIds[m.TextureSlot];
    if (id == TEXTURE_HIDDEN) return PASS_SKIPPED;
    if (id == TEXTURE_SKIN) {
        if (model.HideSkin) return PASS_SKIPPED;
        id = TEXTURE_SKIN + model.SkinIndex;
    } else if (id == TEXTURE_HAIR) {
        if (model.HideSkin) return PASS_SKIPPED;
        id = TEXTURE_HAIR_BASE + model.SkinIndex;
    } else if (id == TEXTURE_WATER) {
        id = TEXTURE_WATER + g_iAnimationCycle32;
    }
    if (texture != -1) id = texture;
    PassKey& k = p.key;
    k.flags = flags, k.id = id, k.bind = id;
    k.alpha = alpha, k.blendLight = blendLight, k.scrollU = scrollU, k.scrollV = scrollV;
    k.light[0] = model.Light[0], k.light[1] = model.Light[1], k.light[2] = model.Light[2];
    p.picture = id;
    k.fourChannels = open && open->picture == id ? open->key.fourChannels
                                                 : g_GlobalBitmap.TextureComponents(static_cast<uint32_t>(id)) == 4;
    const int scrollMesh = (m.Flags && m.Flags->Scroll) ? mesh : model.ScrollMesh;
    k.scrolls = (mesh == blendMesh || mesh == scrollMesh) && (scrollU != 0.0f || scrollV != 0.0f);
    k.lighting = model.VertexLighting != 0;
    k.scrollColour = mesh == model.ScrollMesh;
    if (k.scrollColour) k.lighting = false;
    const PassChoice skip = k.scrollColour ? PASS_SKIPPED_AFTER_COLOUR : PASS_SKIPPED;

    if (flags & MESH_FLAT_COLOR) {
        p.mode = DRAW_FLAT;
        k.state = STATE_FLAT;
    } else if (flags & MESH_ENV_FAMILY) {
        if ((m.Flags && m.Flags->NoEnv) || m.SkipEnvPass) return skip;
        p.mode = DRAW_ENV;
        if (flags & MESH_ENV_SWIRL) p.mode = DRAW_ENV_SCROLLED;
        if (flags & MESH_ENV_MODULATE) p.mode = DRAW_ENV_MODULATED;
        k.state = STATE_ENV;
        p.dims = (flags & ENV_ADDITIVE) && alpha < TRANSLUCENT;
        if (texture == -1) {
            if (flags & (MESH_ENV_RIPPLE | MESH_ENV_LIGHT | MESH_ENV_SWIRL))
                k.bind = TEXTURE_ENV_CHROME02;
            else if (flags & MESH_ENV_PULSE)
                k.bind = TEXTURE_ENV_CHROME06;
            else if (flags & MESH_ENV_CHROME01)
                k.bind = TEXTURE_ENV_CHROME01;
            else if (flags & MESH_ENV_SHINY01)
                k.bind = TEXTURE_ENV_SHINY01;
        }
    } else if (blendMesh <= -2 || blendMesh == m.TextureSlot) {
        p.mode = DRAW_TEXTURED;
        k.state = STATE_BRIGHT;
        k.lighting = false;
    } else if (flags & MESH_TEXTURED) {
        p.mode = DRAW_TEXTURED;
        k.state = STATE_TEXTURED;
    } else if (flags & MESH_ADDITIVE) {
        if (k.fourChannels) return skip;
        p.mode = DRAW_BARE;
        k.state = STATE_BARE;
    } else {
        p.mode = DRAW_TEXTURED;
        k.state = STATE_NONE;
    }
    // Only the textured passes bind the mesh's own picture: the others may join meshes of other pictures.
    if (k.state == STATE_ENV) k.id = k.bind;
    if (k.state == STATE_FLAT || k.state == STATE_BARE || k.state == STATE_NONE) k.id = k.bind = 0;
    const bool textured = p.mode != DRAW_FLAT && p.mode != DRAW_BARE;
    const bool wave = !(flags & MESH_FLAT_SHADOW) && (flags & MESH_WAVE);
    p.byVertex = !textured && !wave;
    p.layout = &MeshLayoutOf(m);
    p.count = p.byVertex ? m.VertexCount : p.layout->CornerCount;
    return PASS_DRAWN;
}

// The switches and binds a pass makes before its draw.
void ApplyPassSwitches(const MeshPass& p) {
    const PassKey& k = p.key;
    const int flags = k.flags;
    const float alpha = k.alpha;
    switch (k.state) {
        case STATE_FLAT:
            if (flags & MESH_ADDITIVE)
                EnableAdditiveBlend();
            else if (flags & MESH_SUBTRACT)
                EnableSubtractBlend();
            else
                DisableAlphaBlend();
            if (flags & MESH_NO_DEPTH_TEST) DisableDepthTest();
            EnableAlphaTest(false);
            if (alpha < TRANSLUCENT) EnableAlphaBlend(true);
            break;
        case STATE_ENV:
            if (flags & ENV_ADDITIVE)
                EnableAdditiveBlend();
            else if (flags & MESH_SUBTRACT)
                EnableSubtractBlend();
            else if (flags & MESH_TINT)
                EnableAlphaBlendMultiply();
            else if (alpha >= TRANSLUCENT)
                DisableAlphaBlend();
            else
                EnableAlphaBlend(true);
            if (flags & MESH_NO_DEPTH_TEST) DisableDepthTest();
            BindTexture(k.bind);
            break;
        case STATE_BRIGHT:
            BindTexture(k.id);
            if (flags & MESH_SUBTRACT)
                EnableSubtractBlend();
            else
                EnableAdditiveBlend();
            if (flags & MESH_NO_DEPTH_TEST) DisableDepthTest();
            break;
        case STATE_TEXTURED:
            BindTexture(k.id);
            if (flags & MESH_ADDITIVE)
                EnableAdditiveBlend();
            else if (flags & MESH_SUBTRACT)
                EnableSubtractBlend();
            else if (alpha < TRANSLUCENT || k.fourChannels)
                EnableAlphaBlend(true);
            else
                DisableAlphaBlend();
            if (flags & MESH_NO_DEPTH_TEST) DisableDepthTest();
            break;
        case STATE_BARE:
            EnableAdditiveBlend();
            EnableAlphaTest(false);
            DisableDepthMask();
            if (flags & MESH_NO_DEPTH_TEST) DisableDepthTest();
            break;
        default:
            break;
    }
    if ((flags & MESH_CULL) && !k.fourChannels) {
        EnableCullFace();
        EnableDepthMask();
    }
}

// The current colour a pass sets before its draw (with the model's light as the pass leaves it).
void ApplyPassColour(const MeshPass& p, const float light[3]) {
    const PassKey& k = p.key;
    if (k.scrollColour) gl.Color3f(k.light[0], k.light[1], k.light[2]);
    if (k.state == STATE_FLAT) {
        if (k.alpha < TRANSLUCENT)
            gl.Color4f(light[0], light[1], light[2], k.alpha);
        else
            gl.Color3f(light[0], light[1], light[2]);
    } else if (k.state == STATE_BRIGHT) {
        gl.Color3f(light[0] * k.blendLight, light[1] * k.blendLight, light[2] * k.blendLight);
    } else if (k.state == STATE_ENV && p.count > 0) {
        // The environment passes light every corner alike.
        ColourWithAlpha(light, k.alpha);
    }
}

void ApplyPassState(const MeshPass& p, const float light[3]) {
    ApplyPassSwitches(p);
    ApplyPassColour(p, light);
}

// An additive pass over corners the depth test keeps where they are: the sum it adds to does not depend
// on the order of its terms, so it may be drawn after later bodies, with other passes of its picture.
// Not one that writes depth (a culled pass), draws without the test, or moves its corners off the
// body's (a wave), whose place in the order decides what covers it.
bool OrderFree(const MeshPass& p) {
    const PassKey& k = p.key;
    const int flags = k.flags;
    if (flags & (MESH_NO_DEPTH_TEST | MESH_WAVE | MESH_FLAT_SHADOW)) return false;
    if ((flags & MESH_CULL) && !k.fourChannels) return false;
    switch (k.state) {
        case STATE_BRIGHT:
            return !(flags & MESH_SUBTRACT);
        case STATE_ENV:
            return (flags & ENV_ADDITIVE) != 0;
        case STATE_TEXTURED:
            return (flags & MESH_ADDITIVE) != 0;
        default:
            return false;
    }
}

// The corners of the passes waiting for their draw: the passes of a body's meshes that set the same
// state share one. The first mesh's own arrays are drawn from as they are while it is alone.
struct MeshBatch {
    bool collecting = false;  // a later pass may join the open one
    bool open = false;
    bool held = false;        // its corners go to the held passes instead of a draw
    MeshPass pass;
    int meshes = 0;
    int corners = 0;
    int indexCount = 0;
    const float* ownPositions = nullptr;
    const float* ownTexCoords = nullptr;
    const uint32_t* ownIndices = nullptr;
    std::vector<uint32_t> indices;
};

MeshBatch& Batch() {
    static MeshBatch batch;
    return batch;
}

// The additive passes held back while the character pass draws, drawn at its end one draw a picture:
// their sum does not depend on the order of its terms, and in a crowd every pass between two bodies
// changed the picture and the blend, which the software driver pays for at every draw. Each pass's
// corners are copied whole (the transformed buffers are the next body's), with its colour.
struct HeldGroup {
    int bind = 0;
    std::vector<uint32_t> indices;
};

struct HeldPasses {
    bool open = false;
    int corners = 0;
    float modelView[16] = {};
    std::vector<float> positions, texCoords, colours;  // 3, 2 and 4 floats a corner
    std::vector<HeldGroup> groups;
    // A held pass leaves the blend and the picture as they were; a later pass that draws with
    // whatever is set (STATE_NONE) is given them first.
    bool owed = false;
    MeshPass owedPass;
};

HeldPasses& Held() {
    static HeldPasses held;
    return held;
}

void ReadModelView(float m[16]) {
    std::memset(m, 0, 16 * sizeof(float));
    gl.GetFloatv(GL_MODELVIEW_MATRIX, m);
}

void DrawHeld() {
    HeldPasses& h = Held();
    if (h.corners == 0) return;
    const RenderSwitches switches = SaveRenderSwitches();
    const int bound = g_iBoundTexture;
    float colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    gl.GetFloatv(GL_CURRENT_COLOR, colour);
    float now[16];
    ReadModelView(now);
    const bool moved = std::memcmp(now, h.modelView, sizeof now) != 0;
    if (moved) {
        gl.PushMatrix();
        gl.LoadMatrixf(h.modelView);
    }
    EnableDepthTest();
    EnableAdditiveBlend();
    IndexedArrays arrays;
    arrays.positions = h.positions.data();
    arrays.texCoords = h.texCoords.data();
    arrays.colours = h.colours.data();
    arrays.colourSize = 4;
    for (HeldGroup& g : h.groups) {
        if (g.indices.empty()) continue;
        BindTexture(g.bind);
        DrawIndexedArrays(GL_TRIANGLES, arrays, g.indices.data(), static_cast<int>(g.indices.size()));
        g.indices.clear();
    }
    h.corners = 0;
    if (moved) gl.PopMatrix();
    RestoreRenderSwitches(switches);
    if (bound != BOUND_TEXTURE_UNKNOWN) BindTexture(bound);
    gl.Color4fv(colour);
}

// The batch's corners, picked by its indices, added to the held passes of its picture.
void HoldBatch(const MeshBatch& b, const IndexedArrays& arrays, const uint32_t* indices) {
    HeldPasses& h = Held();
    float m[16];
    ReadModelView(m);
    if (h.corners > 0 && std::memcmp(m, h.modelView, sizeof m) != 0) DrawHeld();
    std::memcpy(h.modelView, m, sizeof m);
    const size_t base = static_cast<size_t>(h.corners), corners = static_cast<size_t>(b.corners);
    if (h.positions.size() < (base + corners) * 3) {
        const size_t room = (base + corners) * 2;
        h.positions.resize(room * 3);
        h.texCoords.resize(room * 2);
        h.colours.resize(room * 4);
    }
    std::memcpy(&h.positions[base * 3], arrays.positions, corners * 3 * sizeof(float));
    std::memcpy(&h.texCoords[base * 2], arrays.texCoords, corners * 2 * sizeof(float));
    float* col = &h.colours[base * 4];
    if (!arrays.colours) {
        // Every corner takes the current colour, which the pass leaves as it is.
        float colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        gl.GetFloatv(GL_CURRENT_COLOR, colour);
        for (size_t i = 0; i < corners; ++i, col += 4) std::memcpy(col, colour, sizeof colour);
    } else if (arrays.colourSize == 4) {
        std::memcpy(col, arrays.colours, corners * 4 * sizeof(float));
    } else {
        for (size_t i = 0; i < corners; ++i, col += 4) {
            std::memcpy(col, arrays.colours + i * 3, 3 * sizeof(float));
            col[3] = 1.0f;
        }
    }
    HeldGroup* group = nullptr;
    for (HeldGroup& g : h.groups)
        if (g.bind == b.pass.key.bind) group = &g;
    if (!group) {
        h.groups.emplace_back();
        group = &h.groups.back();
        group->bind = b.pass.key.bind;
    }
    const size_t first = group->indices.size();
    group->indices.resize(first + static_cast<size_t>(b.indexCount));
    uint32_t* to = group->indices.data() + first;
    const uint32_t offset = static_cast<uint32_t>(base);
    for (int i = 0; i < b.indexCount; ++i) to[i] = indices[i] + offset;
    h.corners += b.corners;
    if (!arrays.colours) return;
    // As the draw would have left it: the last picked corner's colour is the current one.
    const float* last = arrays.colours + static_cast<size_t>(indices[b.indexCount - 1]) * arrays.colourSize;
    if (arrays.colourSize == 4)
        gl.Color4fv(last);
    else
        gl.Color3fv(last);
}

void FlushMeshBatch() {
    MeshBatch& b = Batch();
    if (!b.open) return;
    PassArrays& out = MeshPassArrays();
    const MeshPass& p = b.pass;
    IndexedArrays arrays;
    arrays.positions = b.ownPositions ? b.ownPositions : out.positions.data();
    if (p.mode != DRAW_FLAT && p.mode != DRAW_BARE)
        arrays.texCoords = b.ownTexCoords ? b.ownTexCoords : out.texCoords.data();
    if (p.mode == DRAW_TEXTURED && p.key.lighting) {
        arrays.colours = out.colours.data();
        arrays.colourSize = p.key.alpha < TRANSLUCENT ? 4 : 3;
    } else if (b.corners > 0 && !b.held) {
        // Lit and unlit passes take turns: the colour array stays on.
        arrays.colours = CurrentColourArray(b.corners);
        arrays.colourSize = 4;
    }
    const uint32_t* indices = b.ownIndices ? b.ownIndices : b.indices.data();
    if (b.corners > 0 && b.indexCount > 0 && b.held)
        HoldBatch(b, arrays, indices);
    else if (b.corners > 0)
        DrawIndexedArrays(GL_TRIANGLES, arrays, indices, b.indexCount);
    b.open = b.held = false;
    b.meshes = b.corners = b.indexCount = 0;
    b.ownPositions = b.ownTexCoords = nullptr;
    b.ownIndices = nullptr;
}

// A second mesh joins: the first one's own arrays are copied to the front of the shared ones.
void CopyOwnArrays(MeshBatch& b) {
    PassArrays& out = MeshPassArrays();
    const size_t corners = static_cast<size_t>(b.corners);
    if (b.ownPositions)
        std::memcpy(PassArrays::Room(out.positions, corners * 3 + 1), b.ownPositions, corners * 3 * sizeof(float));
    if (b.ownTexCoords)
        std::memcpy(PassArrays::Room(out.texCoords, corners * 2), b.ownTexCoords, corners * 2 * sizeof(float));
    if (b.ownIndices) {
        if (b.indices.size() < static_cast<size_t>(b.indexCount)) b.indices.resize(b.indexCount);
        std::memcpy(b.indices.data(), b.ownIndices, static_cast<size_t>(b.indexCount) * sizeof(uint32_t));
    }
    b.ownPositions = b.ownTexCoords = nullptr;
    b.ownIndices = nullptr;
}

// Fills the pass's arrays for the mesh's corners after those already in the batch.
void AddCorners(BmdModel& model, int mesh, const MeshPass& p, MeshBatch& b) {
    const BmdMesh& m = model.Meshes[mesh];
    const PassKey& k = p.key;
    const int flags = k.flags;
    const float alpha = k.alpha;
    const int meshSlot = mesh < MAX_MESHES ? mesh : MAX_MESHES - 1;
    const float(*verts)[3] = g_TransformedVertices[meshSlot];
    const float(*normals)[3] = g_TransformedNormals[meshSlot];
    const bool translucent = alpha < TRANSLUCENT;
    const int waveMs = WorldTimeInt();
    const BmdMeshLayout& layout = *p.layout;
    const bool shadow = (flags & MESH_FLAT_SHADOW) != 0;
    const bool wave = !shadow && (flags & MESH_WAVE);
    const DrawMode mode = p.mode;
    const bool perCornerColour = mode == DRAW_TEXTURED && k.lighting;
    const bool textured = mode != DRAW_FLAT && mode != DRAW_BARE;
    const bool byVertex = p.byVertex;
    const int count = p.count;
    const bool ownTexCoords = mode == DRAW_TEXTURED && !k.scrolls;
    const bool alone = b.meshes == 0;
    if (b.meshes == 1) CopyOwnArrays(b);
    const size_t base = static_cast<size_t>(b.corners);
    const size_t corners = base + static_cast<size_t>(count);
    PassArrays& out = MeshPassArrays();
    const int16_t* vertexOf = layout.Vertex.data();
    const int16_t* normalOf = layout.Normal.data();
    if (mode == DRAW_ENV || mode == DRAW_ENV_SCROLLED || mode == DRAW_ENV_MODULATED)
        ComputeEnvCoords(m, normals, flags);

    float* pos = PassArrays::Room(out.positions, corners * 3 + 1) + base * 3;
    if (shadow) {
        const GroundProjection project(model.Origin, 2000.0f);
        for (int i = 0; i < count; ++i) {
            project(verts[byVertex ? i : vertexOf[i]], pos);
            pos += 3;
        }
    } else if (wave) {
        for (int i = 0; i < count; ++i) {
            const int v = vertexOf[i];
            const int j = normalOf[i];
            const float a = static_cast<float>(waveMs + v * 931) * 0.007f;
            const float d = std::sin(a) * 28.0f;
            *pos++ = verts[v][0] + normals[j][0] * d;
            *pos++ = verts[v][1] + normals[j][1] * d;
            *pos++ = verts[v][2] + normals[j][2] * d;
        }
    } else if (byVertex) {
        if (alone)
            b.ownPositions = verts[0];
        else
            std::memcpy(pos, verts[0], static_cast<size_t>(count) * 3 * sizeof(float));
    } else {
        const float* corners = CornerPositions(meshSlot, layout);
        if (alone)
            b.ownPositions = corners;
        else
            std::memcpy(pos, corners, static_cast<size_t>(count) * 3 * sizeof(float));
    }
    const float* uv = layout.TexCoords.data();
    float* tex = nullptr;
    if (textured && !(ownTexCoords && alone)) tex = PassArrays::Room(out.texCoords, corners * 2) + base * 2;
    switch (mode) {
        case DRAW_FLAT:
        case DRAW_BARE:
            break;
        case DRAW_TEXTURED: {
            if (ownTexCoords && alone)
                b.ownTexCoords = uv;
            else if (ownTexCoords)
                std::memcpy(tex, uv, static_cast<size_t>(count) * 2 * sizeof(float));
            else
                for (int i = 0; i < count; ++i) {
                    *tex++ = uv[2 * i] + k.scrollU;
                    *tex++ = uv[2 * i + 1] + k.scrollV;
                }
            if (!perCornerColour) break;
            // The vertex colours are worked out only for the passes that send them, each normal's
            // once; its corners copy it from the shades, whole 16-byte lanes.
            const float* intensity = g_VertexIntensity[meshSlot];
            const int normalCount = m.NormalCount < MAX_VERTICES ? m.NormalCount : MAX_VERTICES;
            const Lanes light = {k.light[0], k.light[1], k.light[2], 0.0f};
            Lanes* shades = g_NormalShades;
            for (int j = 0; j < normalCount; ++j) shades[j] = intensity[j] * light;
            if (translucent)
                for (int j = 0; j < normalCount; ++j) shades[j][3] = alpha;
            // Each corner is written 16 bytes wide too: an opaque one's spare lane lands on the next
            // corner's first float, written after it, and the last one's on the arrays' spare float.
            const size_t colourSize = translucent ? 4 : 3;
            float* col = PassArrays::Room(out.colours, corners * colourSize + 1) + base * colourSize;
            int i = 0;
            for (; i + 4 <= count; i += 4, col += 4 * colourSize) {
                std::memcpy(col, &shades[normalOf[i]], sizeof(Lanes));
                std::memcpy(col + colourSize, &shades[normalOf[i + 1]], sizeof(Lanes));
                std::memcpy(col + 2 * colourSize, &shades[normalOf[i + 2]], sizeof(Lanes));
                std::memcpy(col + 3 * colourSize, &shades[normalOf[i + 3]], sizeof(Lanes));
            }
            for (; i < count; ++i, col += colourSize) std::memcpy(col, &shades[normalOf[i]], sizeof(Lanes));
            break;
        }
        case DRAW_ENV:
        case DRAW_ENV_SCROLLED: {
            if (mode == DRAW_ENV) {
                // Four corners a turn, as the position gathers.
                int i = 0;
                for (; i + 4 <= count; i += 4, tex += 8) {
                    std::memcpy(tex, g_EnvTexCoords[normalOf[i]], 2 * sizeof(float));
                    std::memcpy(tex + 2, g_EnvTexCoords[normalOf[i + 1]], 2 * sizeof(float));
                    std::memcpy(tex + 4, g_EnvTexCoords[normalOf[i + 2]], 2 * sizeof(float));
                    std::memcpy(tex + 6, g_EnvTexCoords[normalOf[i + 3]], 2 * sizeof(float));
                }
                for (; i < count; ++i, tex += 2) std::memcpy(tex, g_EnvTexCoords[normalOf[i]], 2 * sizeof(float));
                break;
            }
            for (int i = 0; i < count; ++i) {
                const float* e = g_EnvTexCoords[normalOf[i]];
                *tex++ = e[0] + k.scrollU;
                *tex++ = e[1] + k.scrollV;
            }
            break;
        }
        case DRAW_ENV_MODULATED:
            // Looked up by the corner's vertex index (always inside the 15000 entries).
            for (int i = 0; i < count; ++i) {
                const float* e = g_EnvTexCoords[vertexOf[i]];
                *tex++ = e[0] * uv[2 * i] + k.scrollU;
                *tex++ = e[1] * uv[2 * i + 1] + k.scrollV;
            }
            break;
    }
    const std::vector<uint32_t>& indices = byVertex ? layout.VertexIndices : layout.Indices;
    const int n = static_cast<int>(indices.size());
    if (alone) {
        b.ownIndices = indices.data();
    } else {
        const size_t total = static_cast<size_t>(b.indexCount) + indices.size();
        if (b.indices.size() < total) b.indices.resize(total);
        uint32_t* to = b.indices.data() + b.indexCount;
        const uint32_t offset = static_cast<uint32_t>(base);
        for (int i = 0; i < n; ++i) to[i] = indices[i] + offset;
    }
    b.indexCount += n;
    b.corners = static_cast<int>(corners);
    ++b.meshes;
}

}  // namespace

void BeginHeldMeshPasses() {
    FlushMeshBatch();
    Held().open = true;
}

void EndHeldMeshPasses() {
    FlushMeshBatch();
    DrawHeld();
    HeldPasses& h = Held();
    h.open = h.owed = false;
}

void DrawHeldMeshPasses() {
    if (Held().corners > 0) DrawHeld();
}

void BmdModel::RenderMesh(int mesh, int flags, float alpha, int blendMesh, float blendLight, float scrollU,
                          float scrollV, int texture) {
    MeshPass p;
    MeshBatch& b = Batch();
    const PassChoice choice = ChoosePass(*this, mesh, flags, alpha, blendMesh, blendLight, scrollU, scrollV, texture,
                                         b.open && b.collecting ? &b.pass : nullptr, p);
    if (choice == PASS_SKIPPED) return;
    if (choice == PASS_SKIPPED_AFTER_COLOUR) {
        FlushMeshBatch();
        gl.Color3f(Light[0], Light[1], Light[2]);
        return;
    }
    if (p.dims) {
        Light[0] *= alpha;
        Light[1] *= alpha;
        Light[2] *= alpha;
    }
    const bool joins = b.open && b.collecting && p.count > 0 && p.key == b.pass.key;
    if (!joins) {
        FlushMeshBatch();
        HeldPasses& h = Held();
        const bool hold = h.open && p.count > 0 && g_bDepthTestEnabled && OrderFree(p);
        if (hold) {
            // Its switches are made when the held passes are drawn.
            ApplyPassColour(p, Light);
            h.owedPass = p;
            h.owed = true;
        } else {
            // A translucent pass shows what lies under it: the held ones are drawn first.
            if (h.corners > 0 && p.key.alpha < TRANSLUCENT && !OrderFree(p)) DrawHeld();
            if (h.owed && p.key.state == STATE_NONE) ApplyPassSwitches(h.owedPass);
            h.owed = false;
            ApplyPassState(p, Light);
        }
        if (p.count <= 0) return;
        b.pass = p;
        b.open = true;
        b.held = hold;
    }
    AddCorners(*this, mesh, p, b);
    if (!b.collecting) FlushMeshBatch();
}

void BmdModel::RenderBody(int flags, float alpha, int blendMesh, float blendLight, float scrollU, float scrollV,
                          int hiddenMesh, int texture) {
    if (MeshCount <= 0) return;
    PushModelMatrix();
    if (!VertexLighting) ColourWithAlpha(Light, alpha);
    MeshBatch& batch = Batch();
    batch.collecting = true;
    for (int i = 0; i < MeshCount; ++i) {
        const BmdMesh& m = Meshes[i];
        if (i == hiddenMesh) continue;
        int blend = blendMesh;
        if (m.Flags) {
            if (m.Flags->Hidden) continue;
            if (m.Flags->Bright) blend = i;
        }
        RenderMesh(i, flags, alpha, blend, blendLight, scrollU, scrollV, texture);
        if (m.Flags && (m.Flags->OutlineMode == 1 || m.Flags->OutlineMode == 2)) {
            FlushMeshBatch();
            DisableAlphaBlend();
            const float black[3] = {0.0f, 0.0f, 0.0f};
            ColourWithAlpha(black, alpha);
            RenderMesh(i, m.Flags->OutlineMode == 1 ? 0x21 : 0x22, alpha, blend, blendLight, scrollU, scrollV, -1);
            FlushMeshBatch();
            gl.Color3f(1.0f, 1.0f, 1.0f);
        }
    }
    batch.collecting = false;
    FlushMeshBatch();
    PopModelMatrix();
}

void BmdModel::RenderShadow(int skipSlot, int skipMesh, int firstMesh, int endMesh) {
    if (MeshCount <= 0) return;
    if (g_MapManager.WorldActive != 7) EnableGroundShadowBlend();
    gl.Color4f(0.0f, 0.0f, 0.0f, 0.6f);
    EnableAlphaTest(false);
    DisableDepthMask();
    PushModelMatrix();
    gl.Enable(GL_STENCIL_TEST);
    gl.StencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    const float reach = CMapManager::IsSiegeWarfareWorld(g_MapManager.WorldActive) ? 2500.0f : 2000.0f;
    const int first = firstMesh == -1 ? 0 : firstMesh;
    const int end = endMesh == -1 ? MeshCount : endMesh;
    for (int i = first < 0 ? 0 : first; i < end && i < MeshCount; ++i) {
        const BmdMesh& m = Meshes[i];
        if (i == skipMesh || m.TextureSlot == skipSlot || m.TriangleCount <= 0) continue;
        // Each vertex projected once, the triangles drawn by their vertex indices.
        const float(*verts)[3] = g_TransformedVertices[i];
        const BmdMeshLayout& layout = MeshLayoutOf(Meshes[i]);
        float* pos = PassArrays::Room(MeshPassArrays().positions, static_cast<size_t>(m.VertexCount) * 3);
        const float* projected = pos;
        const GroundProjection project(Origin, reach);
        for (int v = 0; v < m.VertexCount; ++v, pos += 3) project(verts[v], pos);
        IndexedArrays arrays;
        arrays.positions = projected;
        arrays.colours = CurrentColourArray(m.VertexCount);
        arrays.colourSize = 4;
        DrawIndexedArrays(GL_TRIANGLES, arrays, layout.VertexIndices.data(),
                          static_cast<int>(layout.VertexIndices.size()));
    }
    PopModelMatrix();
    EnableDepthMask();
    gl.Disable(GL_STENCIL_TEST);
}

namespace {

// What a mesh spawns takes the creator's defaults for owner, target and the rest.
void SpawnMeshEffect(int type, const float position[3], const float angle[3], const float light[3], int subType) {
    SpawnEffect(type, position, angle, light, subType, nullptr, -1, 0, 0, 0, 0.0f, -1);
}

}  // namespace

void BmdModel::CreateMeshEffects(int mesh, int kind, int subType, const float angle[3], OBJECT* owner) {
    if (mesh < 0 || mesh >= MeshCount || !Meshes) return;
    const BmdMesh& m = Meshes[mesh];
    if (m.TriangleCount <= 0) return;
    float spawnAngle[3] = {0.0f, 0.0f, 0.0f};
    float light[3] = {1.0f, 1.0f, 1.0f};
    int hits = 0;
    const float(*verts)[3] = g_TransformedVertices[mesh < MAX_MESHES ? mesh : 0];
    auto setLight = [&](float r, float g, float b) {
        light[0] = r;
        light[1] = g;
        light[2] = b;
    };
    for (int i = 0; i < m.TriangleCount; ++i) {
        for (int k = 0; k < 3; ++k) {
            const float* p = verts[m.Triangles[i].VertexIndex[k]];
            switch (kind) {
                case 317:
                    if (subType == 0) {
                        if (Random() % 2 == 0) SpawnMeshEffect(318, p, spawnAngle, light, 0);
                        if (Random() % 10 == 0) SpawnMeshEffect(317, p, spawnAngle, light, 0);
                    } else if (subType == 1) {
                        SpawnMeshEffect(318, p, spawnAngle, light, 2);
                    } else if (subType == 2) {
                        SpawnMeshEffect(318, p, spawnAngle, light, 3);
                    } else if (subType == 3) {
                        SpawnMeshEffect(317 + Random() % 2, p, spawnAngle, light, 4);
                    }
                    break;
                case 319:
                    setLight(0.2f, 0.2f, 0.2f);
                    if (subType == 1) {
                        if (Random() % 5 == 0) SpawnMeshEffect(320, p, spawnAngle, light, 2);
                        if (Random() % 10 == 0) SpawnMeshEffect(319, p, spawnAngle, light, 2);
                    } else if (subType == 0) {
                        if (Random() % 12 == 0) SpawnMeshEffect(320, p, spawnAngle, light, 0);
                        if (Random() % 50 == 0) SpawnMeshEffect(319, p, spawnAngle, light, 0);
                    }
                    break;
                case 352:
                case 353:
                case 354: {
                    const int r = Random();
                    if (r % 3 == 0) {
                        const int base = kind == 354 ? 354 : 352;
                        SpawnMeshEffect(base + r % 2, p, spawnAngle, light, kind == 352 ? 1 : 0);
                    }
                    break;
                }
                case 356:
                    setLight(0.2f, 0.2f, 0.2f);
                    if (Random() % 12 == 0) SpawnMeshEffect(357, p, spawnAngle, light, 0);
                    if (Random() % 40 == 0) SpawnMeshEffect(356, p, spawnAngle, light, 0);
                    if (Random() % 40 == 0) SpawnMeshEffect(358, p, spawnAngle, light, 0);
                    break;
                case 362:
                    if (Random() % 8 == 0) SpawnMeshEffect(362, p, spawnAngle, light, subType);
                    break;
                case 367:
                    if (Random() % 45 == 0 && hits < 20) {
                        ++hits;
                        if (subType == 0) {
                            SpawnMeshEffect(367, p, spawnAngle, light, 0);
                        } else if (subType == 1) {
                            SpawnMeshEffect(352, p, spawnAngle, light, 2);
                            SpawnMeshEffect(353, p, spawnAngle, light, 2);
                        }
                    }
                    break;
                case 32002:
                    setLight(0.08f, 0.08f, 0.08f);
                    if (subType == 0) {
                        CreateBillboardSprite(32002, p, Scale, light, nullptr, 0.0f, 0);
                    } else if (subType == 1) {
                        setLight(1.0f, 0.8f, 0.2f);
                        if (i % 22 == 0 && owner) {
                            spawnAngle[0] = -static_cast<float>(Random() % 90);
                            spawnAngle[1] = 0.0f;
                            spawnAngle[2] = static_cast<float>(Random() % 120) - 60.0f + (angle ? angle[2] : 0.0f);
                            SpawnRibbon(32220, p, owner->Position, spawnAngle, 13, owner,
                                                            20.0f, -1, 0, 0, -1, nullptr, -1);
                        }
                    }
                    break;
                case 32214:
                    setLight(1.0f, 1.0f, 1.0f);
                    if (Random() % 30 == 0)
                        SpawnParticle(32214, p, spawnAngle, light, 2, 1.0f, nullptr);
                    break;
                default:
                    return;
            }
        }
    }
}
