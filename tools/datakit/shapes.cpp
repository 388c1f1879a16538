// The generated model shapes of the sample data.
#include "datakit/shapes.h"

#include <algorithm>
#include <cmath>

#include "datakit/class_looks.h"

namespace datakit {

namespace {

struct SkeletonBone {
    const char* name;
    int parent;
    float offset[3];
    bool dummy;
    float turn = 0.0f;  // its own turn about x at rest, radians
};

// A bone the client hangs nothing on, standing on the hips.
constexpr SkeletonBone kSpare = {"Spare", 0, {0, 0, 0}, false};

const SkeletonBone kSkeleton[SKELETON_BONES] = {
    {"Hips", -1, {0, 0, 95}, false},     {"Spine", 0, {0, 0, 10}, false},     {"Chest", 1, {0, 0, 30}, false},
    {"ShoulderR", 2, {14, 0, 22}, false}, {"ArmR", 3, {10, 0, 0}, false},     {"ForeArmR", 4, {0, 0, -26}, false},
    {"HandR", 5, {0, 0, -24}, false},    {"ThighR", 0, {9, 0, -6}, false},    {"ShinR", 7, {0, 0, -42}, false},
    {"FootR", 8, {0, 0, -40}, false},    {"ShoulderL", 2, {-14, 0, 22}, false}, {"ArmL", 10, {-10, 0, 0}, false},
    {"ForeArmL", 11, {0, 0, -26}, false}, {"HandL", 12, {0, 0, -24}, false},  {"ThighL", 0, {-9, 0, -6}, false},
    {"ShinL", 14, {0, 0, -42}, false},   {"FootL", 15, {0, 0, -40}, false},   {"Back", 2, {0, 8, 20}, false},
    {"Neck", 2, {0, 0, 28}, false},      {"", -1, {0, 0, 0}, true},           {"Head", 18, {0, 0, 8}, false},
    kSpare, kSpare, kSpare, kSpare, kSpare,                                                          // 21 to 25
    // The guild mark's bone: the mark is drawn 21 units down its z and 5 along its x, in a quad whose
    // face looks down that z; turned over, the bone shows the mark face up above the head, where the
    // camera above sees it whichever way the figure faces.
    {"GuildMark", 20, {-5, 0, 24}, false, 3.14159265f},                                              // 26
    kSpare, kSpare, kSpare, kSpare, kSpare, kSpare,                                                  // 27 to 32
    {"GripR", 6, {0, 0, -6}, false},     {"Saddle", 0, {0, 0, 0}, false},                             // 33, 34
    kSpare, kSpare, kSpare, kSpare, kSpare, kSpare, kSpare,                                          // 35 to 41
    {"GripL", 13, {0, 0, -6}, false},                                                                // 42
    kSpare, kSpare, kSpare, kSpare,                                                                  // 43 to 46
    {"BackHold", 17, {0, 6, 0}, false},                                                              // 47
};

// The skeleton's bones by what they do: the left thigh with the right arm, the right thigh with the left arm.
BoneRole RoleOf(int bone) {
    switch (bone) {
        case 0: return BoneRole::ROOT;
        case 1: return BoneRole::SPINE;
        case 14: return BoneRole::FORWARD_LIMB;
        case 7: case 11: return BoneRole::BACK_LIMB;
        case 4: return BoneRole::STRIKING_ARM;
        default: return BoneRole::NONE;
    }
}

// A bone that holds its place through each of the actions' keys.
ModelSource::Bone StillBone(const SkeletonBone& b, int actions, int keys = 1) {
    ModelSource::Bone bone;
    bone.Dummy = b.dummy;
    bone.Name = b.name;
    bone.Parent = static_cast<int16_t>(b.parent);
    if (b.dummy) return bone;
    for (int a = 0; a < actions; ++a) {
        bone.Positions.emplace_back(keys, std::array<float, 3>{b.offset[0], b.offset[1], b.offset[2]});
        bone.Rotations.emplace_back(keys, std::array<float, 3>{b.turn, 0.0f, 0.0f});
    }
    return bone;
}

void AddStillActions(ModelSource& m, int actions, int keys = 1) {
    for (int a = 0; a < actions; ++a) {
        ModelSource::Action still;
        still.KeyCount = static_cast<int16_t>(keys);
        m.Actions.push_back(still);
    }
}

struct FigurePart {
    const char* name;
    int parent;
    float offset[3];  // from the parent bone
    float centre[3];  // of the part's box, in the bone's space
    float half[3];
    int axis;  // the axis its swing turns about: 0 x (limbs swinging fore and aft), 1 y (wings beating)
};

// Each plan has the same seven bones in the same roles (hips, spine, head, left and right fore limbs,
// left and right hind limbs), so one set of motions moves them all; each stands on its origin facing -y.
// A figure about 180 units tall.
const FigurePart kHumanoid[] = {
    {"Hips", -1, {0, 0, 95}, {0, 0, 0}, {18, 10, 10}, 0},
    {"Spine", 0, {0, 0, 10}, {0, 0, 30}, {20, 12, 30}, 0},
    {"Head", 1, {0, 0, 62}, {0, 0, 12}, {11, 11, 12}, 0},
    {"ArmL", 1, {-26, 0, 55}, {0, 0, -28}, {6, 6, 28}, 0},
    {"ArmR", 1, {26, 0, 55}, {0, 0, -28}, {6, 6, 28}, 0},
    {"LegL", 0, {-10, 0, -8}, {0, 0, -44}, {8, 8, 44}, 0},
    {"LegR", 0, {10, 0, -8}, {0, 0, -44}, {8, 8, 44}, 0},
};
// A beast on four legs, its body level, the fore legs on the chest and the hind legs on the hips.
const FigurePart kBeast[] = {
    {"Hips", -1, {0, 0, 48}, {0, 8, 0}, {14, 16, 13}, 0},
    {"Spine", 0, {0, -8, 0}, {0, -24, 2}, {15, 26, 14}, 0},
    {"Head", 1, {0, -50, 14}, {0, -12, 4}, {10, 14, 10}, 0},
    {"ArmL", 1, {-11, -40, -4}, {0, 0, -22}, {5, 5, 22}, 0},
    {"ArmR", 1, {11, -40, -4}, {0, 0, -22}, {5, 5, 22}, 0},
    {"LegL", 0, {-11, 14, -4}, {0, 0, -22}, {6, 6, 22}, 0},
    {"LegR", 0, {11, 14, -4}, {0, 0, -22}, {6, 6, 22}, 0},
};
// A flyer hovering above the ground: a small body with broad wings and short dangling claws.
const FigurePart kFlyer[] = {
    {"Hips", -1, {0, 0, 150}, {0, 6, 0}, {10, 14, 9}, 0},
    {"Spine", 0, {0, -6, 2}, {0, -14, 2}, {12, 16, 11}, 0},
    {"Head", 1, {0, -30, 6}, {0, -8, 2}, {8, 9, 8}, 0},
    {"ArmL", 1, {-12, -12, 6}, {-34, 0, 0}, {34, 14, 2}, 1},
    {"ArmR", 1, {12, -12, 6}, {34, 0, 0}, {34, 14, 2}, 1},
    {"LegL", 0, {-6, 10, -8}, {0, 0, -10}, {3, 3, 10}, 0},
    {"LegR", 0, {6, 10, -8}, {0, 0, -10}, {3, 3, 10}, 0},
};
// A large boss: the humanoid's bones, broad and heavy.
const FigurePart kBoss[] = {
    {"Hips", -1, {0, 0, 95}, {0, 0, 0}, {26, 16, 12}, 0},
    {"Spine", 0, {0, 0, 10}, {0, 0, 32}, {34, 20, 32}, 0},
    {"Head", 1, {0, 0, 66}, {0, -2, 14}, {14, 13, 14}, 0},
    {"ArmL", 1, {-42, 0, 56}, {0, 0, -30}, {11, 11, 30}, 0},
    {"ArmR", 1, {42, 0, 56}, {0, 0, -30}, {11, 11, 30}, 0},
    {"LegL", 0, {-15, 0, -8}, {0, 0, -44}, {12, 12, 44}, 0},
    {"LegR", 0, {15, 0, -8}, {0, 0, -44}, {12, 12, 44}, 0},
};
constexpr int kFigureBones = sizeof(kHumanoid) / sizeof(kHumanoid[0]);

const FigurePart* PlanParts(BodyPlan plan) {
    switch (plan) {
        case BodyPlan::BEAST: return kBeast;
        case BodyPlan::FLYER: return kFlyer;
        case BodyPlan::BOSS: return kBoss;
        default: return kHumanoid;
    }
}

// The figure's bones by what they do in the generated actions.
BoneRole FigureRoleOf(int bone) {
    switch (bone) {
        case 0: return BoneRole::ROOT;
        case 1: return BoneRole::SPINE;
        case 5: return BoneRole::FORWARD_LIMB;
        case 6: case 3: return BoneRole::BACK_LIMB;
        case 4: return BoneRole::STRIKING_ARM;
        default: return BoneRole::NONE;
    }
}

// Part n of the hash, 0..1.
float Share(uint32_t hash, int n) { return static_cast<float>((hash >> (n * 4)) & 15) / 15.0f; }

void Box(ModelSource::Mesh& mesh, float cx, float cy, float cz, float hx, float hy, float hz, int bone) {
    const float c[3] = {cx, cy, cz}, h[3] = {hx, hy, hz};
    AppendBox(mesh, c, h, static_cast<int16_t>(bone));
}

ModelSource::Mesh NewMesh(const std::string& texture, int slot) {
    ModelSource::Mesh mesh;
    mesh.TextureName = texture;
    mesh.TextureSlot = static_cast<int16_t>(slot);
    return mesh;
}

// A flat sheet of columns x rows corners on one bone, two triangles a cell.
ModelSource::Mesh GridMesh(int columns, int rows, int bone, const std::string& texture, int slot) {
    ModelSource::Mesh mesh = NewMesh(texture, slot);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            BmdVertex v{};
            v.Node = static_cast<int16_t>(bone);
            v.Position[0] = -20.0f * r;
            v.Position[1] = -8.0f;
            v.Position[2] = -22.0f + 11.0f * c;
            mesh.Vertices.push_back(v);
            mesh.TexCoords.push_back(BmdTexCoord{static_cast<float>(c) / (columns - 1), static_cast<float>(r) / (rows - 1)});
        }
    BmdNormal n{};
    n.Node = static_cast<int16_t>(bone);
    n.Normal[1] = -1.0f;
    mesh.Normals.push_back(n);
    for (int r = 0; r + 1 < rows; ++r)
        for (int c = 0; c + 1 < columns; ++c) {
            const int a = r * columns + c;
            const int corners[2][3] = {{a, a + 1, a + columns}, {a + 1, a + columns + 1, a + columns}};
            for (const auto& tc : corners) {
                BmdTriangle t{};
                t.Polygon = 3;
                for (int k = 0; k < 3; ++k) {
                    t.VertexIndex[k] = static_cast<int16_t>(tc[k]);
                    t.NormalIndex[k] = 0;
                    t.TexCoordIndex[k] = static_cast<int16_t>(tc[k]);
                }
                mesh.Triangles.push_back(t);
            }
        }
    ComputeTriangleNeighbours(mesh);
    return mesh;
}

}  // namespace

float ActionSwing(int kind, BoneRole role, int k, int n) {
    const float t = n > 1 ? static_cast<float>(k) / static_cast<float>(n - 1) : 0.0f;
    const float wave = std::sin(t * 6.2831853f);
    switch (kind) {
        case 0:  // stand: a slow breath in the spine
            return role == BoneRole::SPINE ? 0.03f * wave : 0.0f;
        case 1:  // walk: legs and arms against each other (the striking arm with the forward leg)
            if (role == BoneRole::FORWARD_LIMB || role == BoneRole::STRIKING_ARM) return 0.5f * wave;
            if (role == BoneRole::BACK_LIMB) return -0.5f * wave;
            return 0.0f;
        case 2:  // attack: the right arm strikes forward
            return role == BoneRole::STRIKING_ARM ? -1.6f * std::sin(t * 3.1415926f) : 0.0f;
        case 3:  // die: the body falls backward
            return role == BoneRole::ROOT ? -1.5f * t : 0.0f;
        case 4:  // flinch: the spine jerks back once and recovers
            return role == BoneRole::SPINE ? 0.45f * std::sin(t * 3.1415926f) : 0.0f;
        default:  // idle: the body shifts its weight, the fore limbs swaying
            if (role == BoneRole::SPINE) return 0.12f * wave;
            return role == BoneRole::STRIKING_ARM || role == BoneRole::BACK_LIMB ? 0.3f * wave : 0.0f;
    }
}

uint32_t NameHash(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

void NameColour(const std::string& name, unsigned char rgb[3]) {
    const uint32_t h = NameHash(name);
    for (int i = 0; i < 3; ++i) rgb[i] = static_cast<unsigned char>(70 + ((h >> (8 * i)) & 0xFF) * 185 / 255);
}

void AppendBox(ModelSource::Mesh& mesh, const float centre[3], const float half[3], int16_t bone) {
    const ModelSource::Mesh box = MakeBoxMesh(centre, half, bone, mesh.TextureName);
    const int16_t v0 = static_cast<int16_t>(mesh.Vertices.size()), n0 = static_cast<int16_t>(mesh.Normals.size()),
                  t0 = static_cast<int16_t>(mesh.TexCoords.size());
    mesh.Vertices.insert(mesh.Vertices.end(), box.Vertices.begin(), box.Vertices.end());
    mesh.Normals.insert(mesh.Normals.end(), box.Normals.begin(), box.Normals.end());
    mesh.TexCoords.insert(mesh.TexCoords.end(), box.TexCoords.begin(), box.TexCoords.end());
    for (BmdTriangle t : box.Triangles) {
        for (int k = 0; k < 3; ++k) {
            t.VertexIndex[k] = static_cast<int16_t>(t.VertexIndex[k] + v0);
            t.NormalIndex[k] = static_cast<int16_t>(t.NormalIndex[k] + n0);
            t.TexCoordIndex[k] = static_cast<int16_t>(t.TexCoordIndex[k] + t0);
        }
        mesh.Triangles.push_back(t);
    }
    ComputeTriangleNeighbours(mesh);
}

int PlayerActionKind(int action) {
    struct Range {
        int first, last, kind;
    };
    // The client's stands (unarmed, armed, flying, mounted, in a safe zone, the dual-weapon class's
    // own), its walks and runs (on foot, mounted, winged) and the death; any other action strikes.
    static const Range kRanges[] = {{0, 14, 0},    {15, 37, 1},   {76, 76, 0},   {77, 77, 1},   {78, 78, 0},
                                    {79, 79, 1},   {110, 121, 1}, {122, 125, 0}, {142, 142, 0}, {143, 144, 1},
                                    {231, 232, 3}, {259, 260, 1}, {261, 261, 0}, {266, 273, 1}, {274, 277, 0},
                                    {283, 283, 0}};
    for (const Range& r : kRanges)
        if (action >= r.first && action <= r.last) return r.kind;
    return 2;
}

ModelSource SkeletonModel(const std::string& name, int actions) {
    ModelSource m;
    m.Name = name;
    static const int kKeys[4] = {2, 6, 4, 4};
    // The monk's giant swing lands its two blows past its 6th and 11th frames.
    constexpr int kGiantSwing = 249, kGiantSwingKeys = 14;
    // The snowman ring's two dances (241 and 242) spark on frames 2 and 9, 10 and 19; the figure ring's
    // two (243 and 244) throw their sweets on frames 4, 8 and 12 and end past 14.
    constexpr int kFirstDance = 241, kLastDance = 244, kDanceKeys = 20;
    // The monk's dragon kick sweeps its wind between frames 4 and 5 and strikes past its 8th.
    constexpr int kDragonKick = 252, kDragonKickKeys = 10;
    // The dark lord's charge on its horse lasts while the horse's own charge passes its 10th frame.
    constexpr int kHorseCharge = 87, kHorseChargeKeys = 12;
    for (int a = 0; a < actions; ++a) {
        ModelSource::Action act;
        const bool dance = a >= kFirstDance && a <= kLastDance;
        act.KeyCount = static_cast<int16_t>(a == kGiantSwing    ? kGiantSwingKeys
                                            : a == kDragonKick  ? kDragonKickKeys
                                            : a == kHorseCharge ? kHorseChargeKeys
                                            : dance             ? kDanceKeys
                                                                : kKeys[PlayerActionKind(a)]);
        // Standing keeps the root over its spot, so a part drawn on the bones can be lifted by the
        // model's root height.
        act.LockPositions = PlayerActionKind(a) == 0;
        if (act.LockPositions)
            for (int k = 0; k < act.KeyCount; ++k)
                act.RootPositions.push_back({{kSkeleton[0].offset[0], kSkeleton[0].offset[1], kSkeleton[0].offset[2]}});
        m.Actions.push_back(act);
    }
    for (const SkeletonBone& b : kSkeleton) {
        ModelSource::Bone bone;
        bone.Dummy = b.dummy;
        bone.Name = b.name;
        bone.Parent = static_cast<int16_t>(b.parent);
        if (!b.dummy)
            for (int a = 0; a < actions; ++a) {
                std::vector<std::array<float, 3>> pos, rot;
                const int n = m.Actions[a].KeyCount;
                const int kind = PlayerActionKind(a);
                for (int k = 0; k < n; ++k) {
                    float z = b.offset[2];
                    if (&b == &kSkeleton[0] && kind == 3) z -= 80.0f * k / (n > 1 ? n - 1 : 1);  // sinking
                    pos.push_back({{b.offset[0], b.offset[1], z}});
                    rot.push_back({{b.turn + ActionSwing(kind, RoleOf(static_cast<int>(&b - kSkeleton)), k, n), 0.0f, 0.0f}});
                }
                bone.Positions.push_back(pos);
                bone.Rotations.push_back(rot);
            }
        m.Bones.push_back(bone);
    }
    return m;
}

ModelSource PlayerPartModel(const std::string& name, int part, const std::string& texture, int capeColumns,
                            int capeRows, int cls) {
    ModelSource m;
    m.Name = name;
    const uint32_t h = NameHash(name);
    // A class's own part has its build; any other file is a little fuller or slimmer by its name.
    const ClassBuild build = ClassBuildOf(cls);
    const float s = cls >= 0 ? build.girth : 0.9f + 0.25f * Share(h, 0);
    const float wide = cls >= 0 ? build.shoulders / build.girth : 1.0f;
    ModelSource::Mesh body = NewMesh(texture, 0), limbs = NewMesh(texture, 1);
    switch (part) {
        case 0:  // helm: a cap over the head and a crest of its own height
            Box(body, 0, 0, 12, 12 * s, 12 * s, 13, 20);
            Box(limbs, 0, 0, 27 + 6 * Share(h, 1), 2, 9 * s, 3 + 6 * Share(h, 2), 20);
            break;
        case 1:  // armour: torso and both upper arms
            Box(body, 0, 0, 15, 21 * s * wide, 13 * s, 22, 2);
            Box(limbs, 0, 0, -13, 6 * s, 6 * s, 14, 4);
            Box(limbs, 0, 0, -13, 6 * s, 6 * s, 14, 11);
            break;
        case 2:  // pants: hips and thighs
            Box(body, 0, 0, -2, 19 * s, 11 * s, 8, 0);
            Box(limbs, 0, 0, -20, 8 * s, 8 * s, 21, 7);
            Box(limbs, 0, 0, -20, 8 * s, 8 * s, 21, 14);
            break;
        case 3:  // gloves: both hands and forearms
            Box(body, 0, 0, -6, 5 * s, 5 * s, 7, 6);
            Box(body, 0, 0, -6, 5 * s, 5 * s, 7, 13);
            Box(limbs, 0, 0, -13, 5.5f * s, 5.5f * s, 9, 5);
            Box(limbs, 0, 0, -13, 5.5f * s, 5.5f * s, 9, 12);
            break;
        case 4:  // boots: feet and shins
            Box(body, 0, -4, -2, 6 * s, 10 * s, 6, 9);
            Box(body, 0, -4, -2, 6 * s, 10 * s, 6, 16);
            Box(limbs, 0, 0, -18, 7 * s, 7 * s, 14, 8);
            Box(limbs, 0, 0, -18, 7 * s, 7 * s, 14, 15);
            break;
        default:  // a plain piece on the hips
            Box(body, 0, 0, 0, 10 * s, 10 * s, 10 * s, 0);
            break;
    }
    // The class's gear rides on the part that covers its place: head gear on the helm, the cloak on
    // the armour, the robe or kilt on the pants, the weapons in the gloves.
    const float headTop[3] = {0, 0, 25}, waist[3] = {0, 0, 0}, back[3] = {0, 13 * s, 37}, grip[3] = {0, 0, -6};
    if (cls >= 0 && part == 0) AppendClassGear(body, cls, GearPiece::HEAD, 20, headTop, 1.0f);
    if (cls >= 0 && part == 1) AppendClassGear(body, cls, GearPiece::CLOAK, 2, back, 1.0f);
    if (cls >= 0 && part == 2) AppendClassGear(body, cls, GearPiece::DRAPE, 0, waist, 1.0f);
    if (cls >= 0 && part == 3) {
        AppendClassGear(body, cls, GearPiece::WEAPON, 6, grip, 1.0f);
        AppendClassGear(body, cls, GearPiece::OFF_HAND, 13, grip, 1.0f);
    }
    m.Meshes.push_back(body);
    if (!limbs.Vertices.empty()) m.Meshes.push_back(limbs);
    if (capeColumns > 1 && capeRows > 1) m.Meshes.push_back(GridMesh(capeColumns, capeRows, 17, texture, 2));
    AddStillActions(m, 1);
    for (const SkeletonBone& b : kSkeleton) m.Bones.push_back(StillBone(b, 1));
    return m;
}

ModelSource ItemModel(const std::string& name, int group, const std::string& texture) {
    ModelSource m;
    m.Name = name;
    const uint32_t h = NameHash(name);
    const float a = Share(h, 0), b = Share(h, 1), c = Share(h, 2);
    ModelSource::Mesh mesh = NewMesh(texture, 0);
    switch (group) {
        // Weapons broad enough to be seen in a hero's hand at the game camera's distance and across
        // the bag's cells.
        case 0:  // a blade over a guard and a grip
            Box(mesh, 0, 0, 14, 3, 4, 8, 0);
            Box(mesh, 0, 0, 23, 9 + 3 * a, 3, 2, 0);
            Box(mesh, 0, 0, 60 + 12 * b, 5, 6 + 2 * c, 36 + 12 * b, 0);
            break;
        case 1:  // a haft with a wide head
            Box(mesh, 0, 0, 35, 3, 3, 35, 0);
            Box(mesh, 0, 7 + 4 * a, 62, 3, 10 + 4 * b, 10 + 4 * c, 0);
            break;
        case 2:  // a short haft with a heavy knob
            Box(mesh, 0, 0, 28, 3, 3, 28, 0);
            Box(mesh, 0, 0, 62, 8 + 3 * a, 8 + 3 * a, 8 + 3 * b, 0);
            break;
        case 3:  // a long pole with a point
            Box(mesh, 0, 0, 60, 2.5f, 2.5f, 60, 0);
            Box(mesh, 0, 0, 128 + 6 * a, 5 + 2 * b, 2, 8 + 4 * c, 0);
            break;
        case 4:  // a bow: a grip and two limbs bent back
            Box(mesh, 0, 0, 40, 3, 3, 8, 0);
            Box(mesh, 0, -5 - 3 * a, 60, 2.5f, 3, 14, 0);
            Box(mesh, 0, -5 - 3 * a, 20, 2.5f, 3, 14, 0);
            break;
        case 5:  // a staff with an orb
            Box(mesh, 0, 0, 45, 2.5f, 2.5f, 45, 0);
            Box(mesh, 0, 0, 95 + 4 * a, 6 + 3 * b, 6 + 3 * b, 6 + 3 * b, 0);
            break;
        case 6:  // a shield: a wide plate with a boss
            Box(mesh, 0, 0, 30, 18 + 6 * a, 3, 24 + 6 * b, 0);
            Box(mesh, 0, -5, 30, 5, 3, 5, 0);
            break;
        case 12:  // wings or jewels: two panels or a stone
            if (name.find("Wing") != std::string::npos || name.find("wing") != std::string::npos) {
                Box(mesh, -28 - 8 * a, 0, 40, 26 + 8 * a, 2, 30 + 8 * b, 0);
                Box(mesh, 28 + 8 * a, 0, 40, 26 + 8 * a, 2, 30 + 8 * b, 0);
            } else {
                Box(mesh, 0, 0, 8, 5 + 3 * a, 5 + 3 * b, 7 + 3 * c, 0);
            }
            break;
        case 13:  // rings and helpers: a small hoop or figure
            Box(mesh, 0, 0, 6, 6 + 3 * a, 1.5f, 1.5f, 0);
            Box(mesh, 0, 0, 12, 1.5f, 1.5f, 6 + 3 * b, 0);
            break;
        case 14:  // potions, jewels and boxes: a bottle, a stone or a chest; zen a low heap of coins
            if (name.rfind("Gold", 0) == 0) {
                Box(mesh, 0, 0, 4, 14, 14, 4, 0);
                Box(mesh, 0, 0, 11, 9, 9, 3, 0);
                break;
            }
            Box(mesh, 0, 0, 8, 6 + 4 * a, 6 + 4 * b, 8 + 4 * c, 0);
            Box(mesh, 0, 0, 19 + 4 * c, 2.5f, 2.5f, 3, 0);
            break;
        default:  // books and scrolls: a flat slab
            Box(mesh, 0, 0, 3, 10 + 3 * a, 14 + 3 * b, 3, 0);
            break;
    }
    m.Meshes.push_back(mesh);
    AddStillActions(m, 1);
    const SkeletonBone root = {"root", -1, {0, 0, 0}, false};
    m.Bones.push_back(StillBone(root, 1));
    // The energy wing (12/39) gives off its sparks from bones up to 63 of its frame.
    constexpr int kEnergyWingBones = 64;
    if (name == "Wing11") AddAnchorBones(m, kEnergyWingBones, 0);
    return m;
}

int MonsterActionKind(int action) {
    switch (action) {
        case 0: return 0;          // the stand
        case 1: return 5;          // the second stand, the idle one
        case 2: return 1;          // walk
        case 5: return 4;          // hit
        case 6: return 3;          // die
        default: return 2;         // the attacks (3, 4 and the special ones after the fall)
    }
}

std::vector<int> MonsterActionKinds(int actions) {
    std::vector<int> kinds;
    for (int a = 0; a < actions; ++a) kinds.push_back(MonsterActionKind(a));
    return kinds;
}

namespace {

ModelSource FigureOfParts(const std::string& name, const std::vector<int>& kinds, const std::string& texture,
                          float scale, BodyPlan plan, const FigurePart* parts, int bones = 0, int keys = 0) {
    ModelSource m;
    m.Name = name;
    for (int b = 0; b < kFigureBones; ++b) {
        float centre[3], half[3];
        for (int i = 0; i < 3; ++i) centre[i] = parts[b].centre[i] * scale, half[i] = parts[b].half[i] * scale;
        ModelSource::Mesh mesh = MakeBoxMesh(centre, half, static_cast<int16_t>(b), texture);
        mesh.TextureSlot = static_cast<int16_t>(b);
        m.Meshes.push_back(mesh);
    }
    static const int kKeys[6] = {2, 8, 6, 4, 4, 8};
    const float hips = parts[0].offset[2] * scale;
    const auto kindOf = [](int k) { return k >= 0 && k <= 5 ? k : 0; };
    for (int k : kinds) {
        const int kind = kindOf(k);
        ModelSource::Action act;
        // A flyer's wings beat through each living action: keys enough for a full beat.
        const bool beating = plan == BodyPlan::FLYER && kind != 3;
        act.KeyCount = static_cast<int16_t>(std::max(beating ? kKeys[1] : kKeys[kind], keys));
        // The dying fall keeps its root over the ground spot.
        act.LockPositions = kind == 3;
        if (act.LockPositions)
            for (int key = 0; key < act.KeyCount; ++key) act.RootPositions.push_back({{0.0f, 0.0f, hips}});
        m.Actions.push_back(act);
    }
    for (int b = 0; b < kFigureBones; ++b) {
        ModelSource::Bone bone;
        bone.Name = parts[b].name;
        bone.Parent = static_cast<int16_t>(parts[b].parent);
        for (size_t a = 0; a < kinds.size(); ++a) {
            std::vector<std::array<float, 3>> pos, rot;
            const int n = m.Actions[a].KeyCount, kind = kindOf(kinds[a]);
            for (int k = 0; k < n; ++k) {
                float z = parts[b].offset[2] * scale;
                // Sinking to the ground from the hips' height.
                if (b == 0 && kind == 3) z -= 0.84f * hips * k / (n > 1 ? n - 1 : 1);
                pos.push_back({{parts[b].offset[0] * scale, parts[b].offset[1] * scale, z}});
                // Wings beat in every living motion, against each other about their own axis.
                const int swingKind = parts[b].axis == 1 && kind != 3 ? 1 : kind;
                const float swing = ActionSwing(swingKind, FigureRoleOf(b), k, n);
                std::array<float, 3> r = {{0.0f, 0.0f, 0.0f}};
                r[parts[b].axis] = swing;
                rot.push_back(r);
            }
            bone.Positions.push_back(pos);
            bone.Rotations.push_back(rot);
        }
        m.Bones.push_back(bone);
    }
    ModelSource::Bone spare;  // a dummy bone, as exported skeletons carry them
    spare.Dummy = true;
    m.Bones.push_back(spare);
    // The points past the figure's bones: still, at the striking limb's tip, so they follow its blows.
    constexpr int16_t kStrikingLimb = 4;
    const float tip = (parts[kStrikingLimb].centre[2] - parts[kStrikingLimb].half[2]) * scale;
    AddAnchorBones(m, bones, kStrikingLimb, {0.0f, 0.0f, tip});
    return m;
}

}  // namespace

ModelSource FigureModel(const std::string& name, const std::vector<int>& kinds, const std::string& texture,
                        float scale, BodyPlan plan, int bones, int keys) {
    return FigureOfParts(name, kinds, texture, scale, plan, PlanParts(plan), bones, keys);
}

void AddAnchorBones(ModelSource& m, int count, int16_t parent, std::array<float, 3> at) {
    std::vector<int16_t> joints;
    if (parent >= 0)
        joints.push_back(parent);
    else
        for (size_t b = 0; b < m.Bones.size(); ++b)
            if (!m.Bones[b].Dummy) joints.push_back(static_cast<int16_t>(b));
    if (joints.empty()) return;
    for (size_t next = 0; static_cast<int>(m.Bones.size()) < count; ++next) {
        ModelSource::Bone bone;
        bone.Name = "Anchor" + std::to_string(m.Bones.size());
        bone.Parent = joints[next % joints.size()];
        for (const ModelSource::Action& a : m.Actions) {
            const size_t keys = static_cast<size_t>(a.KeyCount);
            bone.Positions.push_back(std::vector<std::array<float, 3>>(keys, at));
            bone.Rotations.push_back(std::vector<std::array<float, 3>>(keys, {0.0f, 0.0f, 0.0f}));
        }
        m.Bones.push_back(bone);
    }
}

namespace {

// The humanoid in the build of class cls, with its gear, `scale` times its size.
ModelSource ClassFigureAt(const std::string& name, int cls, const std::vector<int>& kinds, const std::string& texture,
                          float scale) {
    const ClassBuild b = ClassBuildOf(cls);
    FigurePart parts[kFigureBones];
    for (int i = 0; i < kFigureBones; ++i) {
        parts[i] = kHumanoid[i];
        FigurePart& p = parts[i];
        // Taller or shorter along z; the arms spread with the shoulders; torso and limbs thicker or thinner.
        p.offset[2] *= b.height, p.centre[2] *= b.height, p.half[2] *= b.height;
        if (i == 3 || i == 4) p.offset[0] *= b.shoulders;
        const float across = i == 1 ? b.shoulders : b.girth;
        p.half[0] *= across, p.half[1] *= b.girth;
    }
    ModelSource m = FigureOfParts(name, kinds, texture, scale, BodyPlan::HUMANOID, parts);
    const auto top = [&](int bone) { return (parts[bone].centre[2] + parts[bone].half[2]) * scale; };
    const float head[3] = {0, 0, top(2)};
    const float waist[3] = {0, 0, 0};
    const float back[3] = {0, parts[1].half[1] * scale, top(1)};
    const float grip[3] = {0, 0, (parts[4].centre[2] - parts[4].half[2]) * scale};
    const float s = b.height * scale;
    AppendClassGear(m.Meshes[2], cls, GearPiece::HEAD, 2, head, s);
    AppendClassGear(m.Meshes[0], cls, GearPiece::DRAPE, 0, waist, s);
    AppendClassGear(m.Meshes[1], cls, GearPiece::CLOAK, 1, back, s);
    AppendClassGear(m.Meshes[4], cls, GearPiece::WEAPON, 4, grip, s);
    AppendClassGear(m.Meshes[3], cls, GearPiece::OFF_HAND, 3, grip, s);
    return m;
}

// The height of a figure's highest vertex where its bones stand at the first key.
float StandingTop(const ModelSource& m) {
    std::vector<float> z(m.Bones.size(), 0.0f);
    float top = 0.0f;
    for (size_t b = 0; b < m.Bones.size(); ++b) {
        const ModelSource::Bone& bone = m.Bones[b];
        if (bone.Dummy || bone.Positions.empty() || bone.Positions[0].empty()) continue;
        z[b] = bone.Positions[0][0][2] + (bone.Parent >= 0 ? z[static_cast<size_t>(bone.Parent)] : 0.0f);
    }
    for (const ModelSource::Mesh& mesh : m.Meshes)
        for (const BmdVertex& v : mesh.Vertices) top = std::max(top, v.Position[2] + z[static_cast<size_t>(v.Node)]);
    return top;
}

}  // namespace

ModelSource ClassFigureModel(const std::string& name, int cls, const std::vector<int>& kinds,
                             const std::string& texture, float height) {
    const float top = StandingTop(ClassFigureAt(name, cls, kinds, texture, 1.0f));
    return ClassFigureAt(name, cls, kinds, texture, top > 0.0f ? height / top : 1.0f);
}

ModelSource PropModel(const std::string& name, const std::string& texture, int actions, int keys) {
    ModelSource m;
    m.Name = name;
    const uint32_t h = NameHash(name);
    ModelSource::Mesh mesh = NewMesh(texture, 0);
    const float w = 15 + 40 * Share(h, 0), d = 15 + 40 * Share(h, 1), t = 20 + 120 * Share(h, 2);
    Box(mesh, 0, 0, t / 2, w, d, t / 2, 0);
    const int extra = static_cast<int>((h >> 12) % 3);
    for (int i = 0; i < extra; ++i)
        Box(mesh, (i ? -1.0f : 1.0f) * w * 0.8f, 0, t * (0.4f + 0.2f * i), w * 0.35f, d * 0.35f, t * 0.2f, 0);
    m.Meshes.push_back(mesh);
    AddStillActions(m, actions, keys);
    const SkeletonBone root = {"root", -1, {0, 0, 0}, false};
    m.Bones.push_back(StillBone(root, actions, keys));
    return m;
}

}  // namespace datakit
