// The static scenery of a world: objects kept in 16 x 16 blocks, their file, passes and operate list.
#include "data/effect_type_numbers.h"
#include "world/world_objects.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "core/one_of.h"
#include "core/camera.h"
#include "core/error_report.h"
#include "core/math_3d.h"
#include "core/scene_state.h"
#include "assets/bmd_model.h"
#include "world/object_lights.h"
#include "assets/upcalls.h"
#include "data/class_rules.h"
#include "data/hero_attributes.h"
#include "core/packet_reader.h"
#include "world/view_frustum.h"
#include "world/upcalls.h"
#include "world/world_fatal.h"
#include "data/world_number.h"
#include "world/world_object_behaviour.h"

// Keeps the scenery objects of the active world in a grid of doubly linked lists, one per block,
// and loads, draws, animates and frees them. Loading runs from OpenWorldObjects through
// DecodeWorldObjects to CreateWorldObject, which links an object into a block by position and then
// applies the rules of its scene and world. RenderWorldObjects draws, and in some worlds
// RenderWorldObjectsAfter adds a second pass; both store visibility in the blocks and objects.
// MoveWorldObjects reads those stored flags, so it animates what the latest drawing pass found in
// view. The lists own their objects.
OBJECT_BLOCK g_ObjectBlocks[OBJECT_BLOCK_COUNT * OBJECT_BLOCK_COUNT];
OPERATE g_OperateObjects[MAX_OPERATE_OBJECTS];
int g_WorldObjectRenderCounter = 0;
// MoveWorldObjects lowers this by one per call, after the last block, so every UpdateGateSwing
// call of one pass starts from the same step count unless the callee changes it.
int g_iGateSwingSteps = -1;

// Read afresh on each call, so the active world must be set before objects are created: the setup
// rules pick their case by it, not by the map number in the file.
static int World() { return g_MapManager.WorldActive; }

void RegisterOperateObject(OBJECT* object) {
    // Takes the first slot that is not live. With every slot taken the object is simply left out,
    // and registering the same object twice uses two slots.
    for (OPERATE& o : g_OperateObjects)
        if (!o.Live) {
            o.Live = true;
            o.Owner = object;
            return;
        }
}

// The login and character scenes' own scenery.
static void SetupSceneryObject(OBJECT* o) {
    // Runs on top of the defaults from CreateWorldObject, so a type without a case keeps those,
    // and a case names only what differs.
    switch (o->Type) {
        case 60:
            o->Scale = 0.8f;
            SetVector(o->Light, 0.2f, 0.2f, 0.2f);
            o->TerrainLit = 1;
            break;
        case 160:
            o->BlendMesh = 1;
            o->BlendMeshLight = 1.0f;
            o->Scale = 0.044f;
            SetVector(o->Light, 1, 1, 1);
            o->TerrainLit = 0;
            break;
        case 161:
            o->Scale = 0.8f;
            o->BlendMesh = 0;
            o->BlendMeshLight = 1.0f;
            SetVector(o->Light, 1, 1, 1);
            break;
        case 162:
            o->Scale = 2.2f;
            o->BlendMesh = 1;
            o->TerrainLit = 0;
            break;
        case 163:
            o->Scale = 3.0f;
            o->BlendMesh = 0;
            SetVector(o->Light, 0.5f, 0.5f, 0.5f);
            break;
        case 164:
            o->BlendMesh = 10;
            SetVector(o->Light, 1, 1, 1);
            break;
        case 182:
            // A HiddenMesh of -2 also makes DrawWorldObjectOverlays return at once. The effect is
            // handed the object as well as its position, angle and light.
            o->HiddenMesh = -2;
            SetVector(o->Light, 1, 1, 1);
            SpawnEffect(EFFECT_DRAGON, o->Position, o->Angle, o->Light, 0, o, -1, 0, 0, 0, 1.6f, -1);
            break;
        default:
            break;
    }
}

void SpawnWarpEffects(OBJECT* o, const float (*offsets)[3], const int* types, int count, int subType) {
    for (int i = 0; i < count; ++i) {
        vec3_t p;
        // The offset is added in world axes and is not turned by the object's angle. Both arrays
        // must hold at least count entries.
        VectorAdd(o->Position, offsets[i], p);
        SpawnEffect(types[i], p, o->Angle, o->Light, subType, nullptr, -1, 0, 0, 0, 0.0f, -1);
        // The turning portals take the object's light for their own: the object goes dark, and the
        // portals made after them are handed that dark light.
        const int t = types[i];
        if (t == 373 || t == 374 || t == 376 || t == 377) SetVector(o->Light, 0, 0, 0);
    }
}

static void OperateWithBox(OBJECT* o, bool box) {
    // With box set, only the height of the default bounding box changes, from 80 to 160; the 40 by
    // 40 upper corner and the minimum stay as CreateWorldObject left them.
    RegisterOperateObject(o);
    if (box) SetVector(o->BoundingBoxMax, 40, 40, 160);
    o->HiddenMesh = -2;
}

// The worlds whose objects are set up here; true when the world is one of them.
static bool SetupByWorld(OBJECT* o) {
    // The same type number has different rules in different worlds, so the world is chosen first.
    // A world listed here returns true even when no rule matched the type, which keeps
    // SetupWorldObject from running for its objects.
    const int t = o->Type;
    switch (World()) {
        case 0:
            if (t == 0 || t == 1) {
                SetVector(o->BoundingBoxMin, -150, -150, 0);
                SetVector(o->BoundingBoxMax, 150, 150, 500);
                // Larger copies play more slowly: scale 1 gives 0.4, scale 2 gives 0.2. This
                // relies on Scale being assigned before the setup rules run.
                ObjectAnimationSpeed(o) = 0.4f / o->Scale;
            } else if (t == 6 || t == 145 || t == 146) {
                RegisterOperateObject(o);
            } else if (t == 52) {
                o->BlendMesh = 1;
            } else if (t == 59) {
                ObjectAnimationSpeed(o) = 0.0f;
            } else if (t == 80) {
                ObjectViewMargin(o) = -50.0f;
            } else if (t == 90 || t == 150) {
                o->BlendMesh = 1;
                ObjectAnimationSpeed(o) = 0.3f;
            } else if (t == 96 || t == 97) {
                ObjectAnimationSpeed(o) = 0.3f;
            } else if (t == 98 || t == 119) {
                o->BlendMesh = 2;
            } else if (t == 105) {
                o->BlendMesh = 3;
            } else if (t == 117 || t == 122) {
                o->BlendMesh = 4;
            } else if (t == 118) {
                o->BlendMesh = 8;
            } else if (t == 133) {
                OperateWithBox(o, true);
            }
            return true;
        case 1:
            if (t == 59) RegisterOperateObject(o);
            if (t == 60) OperateWithBox(o, true);
            return true;
        case 2:
            if (t == 19 || t == 92 || t == 93) {
                o->BlendMesh = 0;
            } else if (t == 20 || t == 65 || t == 86 || t == 88) {
                // Drops the fraction and whole turns while keeping the sign: 450.7 becomes 90, and
                // -90 stays -90. It has to come before the copy below, so that the stored initial
                // angle matches the one in use.
                o->Angle[2] = static_cast<float>(static_cast<int>(o->Angle[2]) % 360);
                VectorCopy(o->Angle, ObjectInitialAngle(o));
                VectorCopy(o->Position, ObjectInitialPosition(o));
            } else if (t == 22 || t == 25 || t == 40 || t == 45 || t == 55 || t == 73) {
                RegisterOperateObject(o);
            } else if (t == 54 || t == 56) {
                o->BlendMesh = 1;
            } else if (t == 78) {
                o->BlendMesh = 3;
            } else if (t == 91) {
                OperateWithBox(o, true);
            } else if (t == 100) {
                o->HiddenMesh = -2;
            } else if (t == 373) {
                // The offsets lift the effects 360 above the object and set them slightly apart
                // along y. An object at height 100 gets all three at height 460, at y distances 0,
                // 4 and 20.
                static const float offsets[3][3] = {{0, 0, 360}, {0, 4, 360}, {0, 20, 360}};
                static const int types[3] = {373, 374, 375};
                SpawnWarpEffects(o, offsets, types, 3, 1);
            }
            return true;
        case 3:
            if (t == 1) {
                o->BlendMesh = 1;
            } else if (t == 8) {
                RegisterOperateObject(o);
            } else if (t == 9) {
                o->BlendMesh = 3;
            } else if (t == 17 || t == 19 || t == 37) {
                o->BlendMesh = 0;
            } else if (t == 18) {
                o->BlendMesh = 2;
            } else if (t == 38) {
                OperateWithBox(o, false);
            } else if (t == 373) {
                static const float offsets[5][3] = {{0, 0, 350}, {0, 4, 350}, {0, 8, 350}, {0, 12, 350}, {0, 20, 350}};
                static const int types[5] = {373, 374, 373, 374, 375};
                SpawnWarpEffects(o, offsets, types, 5, 0);
            }
            return true;
        case 7:
            if (t == 39) OperateWithBox(o, false);
            return true;
        case 8:
            if (t == 78) RegisterOperateObject(o);
            return true;
        case 55:
            if (t == 86 || t == 90) {
                // Replaces the position from the file after the object was linked, so it stays in
                // the block of its file position, and ObjectStartPosition keeps that position too.
                // Visibility of the object itself is tested at the new place.
                SetVector(o->Position, 8600, 25000, 5000);
                o->Scale = t == 86 ? 60.0f : 110.0f;
                SetVector(o->Angle, 0, 0, 0);
            }
            return true;
        default:
            return false;
    }
}


// Block column or row of a world coordinate; the division truncates toward zero, so -1 is block 0.
static int BlockOf(float v) {
    const float b = v / OBJECT_BLOCK_SIZE;
    // Checked before the cast because converting a float outside the int range is undefined.
    // Written as a negated range so that a value that is not a number also gives -1. Quotients
    // just outside the grid pass through, such as 16.5 giving 16 or -1.5 giving -1, and the
    // caller's bounds check rejects them.
    if (!(b > -2.0f && b < 17.0f)) return -1;
    return static_cast<int>(b);
}

OBJECT* CreateWorldObject(int type, const float position[3], const float angle[3], float scale) {
    const int bx = BlockOf(position[0]), by = BlockOf(position[1]);
    // Outside the grid nothing is allocated and the caller gets null.
    if (bx < 0 || bx >= OBJECT_BLOCK_COUNT || by < 0 || by >= OBJECT_BLOCK_COUNT) return nullptr;
    OBJECT_BLOCK& block = g_ObjectBlocks[bx * OBJECT_BLOCK_COUNT + by];

    OBJECT* o = new OBJECT;
    o->Reset();
    // Appended at the tail, so a block's list keeps creation order, which is also the order in
    // which its objects are drawn and moved.
    o->Prev = block.Tail;
    o->Next = nullptr;
    if (block.Tail)
        block.Tail->Next = o;
    else
        block.Head = o;
    block.Tail = o;

    o->Live = 1;
    RenewSlot(o);
    o->Visible = 0;
    o->TerrainLit = 1;
    // Cleared here, so RenderWorldObjectsAfter passes the object over in its general loop unless
    // something sets the flag later.
    ObjectAfterPass(o) = 0;
    o->Type = type;
    o->Scale = scale;
    o->Alpha = 1.0f;
    o->AlphaTarget = 1.0f;
    ObjectAnimationSpeed(o) = 0.16f;
    o->UserFloat2 = 50.0f;  // used by the character code
    o->HiddenMesh = -1;
    o->BlendMesh = -1;
    o->BlendMeshLight = 1.0f;
    o->CurrentAction = 0;
    o->PriorAction = 0;
    o->AnimationFrame = 0.0f;
    o->PriorAnimationFrame = 0.0f;
    // The same index as the block's place in g_ObjectBlocks: column 2, row 5 gives 37 with 16 rows
    // to a column.
    ObjectBlockNumber(o) = static_cast<uint8_t>(bx * OBJECT_BLOCK_COUNT + by);
    ObjectViewMargin(o) = -30.0f;
    VectorCopy(position, o->Position);
    VectorCopy(position, ObjectStartPosition(o));
    VectorCopy(angle, o->Angle);
    SetVector(o->Light, 0, 0, 0);
    SetVector(o->BoundingBoxMin, -40, -40, 0);
    SetVector(o->BoundingBoxMax, 40, 40, 80);

    // Setup comes last because it overrides the defaults above and reads the scale and position.
    // Scene rules go first, so the world rules have the final word where both set a field.
    // SetupWorldObject is only for worlds that SetupByWorld does not handle.
    if (g_iSceneState == 2 || g_iSceneState == 4) SetupSceneryObject(o);
    if (!SetupByWorld(o)) SetupWorldObject(o);
    return o;
}

bool IsWorldObjectType(int type) { return type >= 0 && type < MAX_MODELS; }

// Returns the map number from the header, or -2 when the data is too short for the four header
// bytes. Objects are added to whatever the blocks already hold; nothing is cleared first.
int DecodeWorldObjects(const uint8_t* data, size_t size, int* unread) {
    if (size < 4) return -2;
    PacketReader r(data, size);
    r.Byte();  // version
    const int mapNumber = r.Byte();
    const int declared = r.Short();
    // Records the body does not hold are not read.
    const size_t count = declared > 0 ? r.ClampCount(static_cast<size_t>(declared), OBJECT_RECORD_SIZE, 65536) : 0;
    // If 100 records are declared and the count is clamped to 80, unread becomes 20. A declared
    // count of zero or less reads no records and reports none missing.
    if (unread) *unread = declared > 0 ? declared - static_cast<int>(count) : 0;
    int unknownTypes = 0, firstUnknown = 0;
    for (size_t i = 0; i < count; ++i) {
        // The whole record is read before any check, so a skipped record still leaves the reader
        // at the start of the next one.
        const int type = r.Short();
        vec3_t position, angle;
        for (float& v : position) v = r.Float();
        for (float& v : angle) v = r.Float();
        const float scale = r.Float();
        // A position, angle or scale that is not a number, or too large for an int, would reach
        // integer conversions in the placement rules; such a record is skipped.
        auto sane = [](float v) { return std::isfinite(v) && std::fabs(v) < 1.0e9f; };
        bool ok = sane(scale);
        for (int k = 0; k < 3; ++k) ok = ok && sane(position[k]) && sane(angle[k]);
        if (!ok) continue;
        // The type indexes the model table wherever the object is moved or drawn.
        if (!IsWorldObjectType(type)) {
            // Only the first unknown type is remembered; the others are counted, which gives one
            // line in the report instead of one per record.
            if (unknownTypes++ == 0) firstUnknown = type;
            continue;
        }
        // The result is not needed: a record placed outside the grid creates no object, and
        // loading goes on.
        CreateWorldObject(type, position, angle, scale);
    }
    if (unknownTypes)
        g_ErrorReport.Write("World objects: %d records of a type without a model skipped (first type %d).\r\n",
                            unknownTypes, firstUnknown);
    return mapNumber;
}

// Both failures, an unreadable file and one too short for its header, are reported and become -1.
// A file that ends in the middle of its records is not a failure: the objects read are kept and
// the map number is returned.
int OpenWorldObjects(const char* path) {
    std::vector<uint8_t> decoded;
    if (!ReadEncodedWorldFile(path, decoded)) {
        ReportWorldFileFailure("%s file not found.", path);
        return -1;
    }
    int unread = 0;
    const int result = DecodeWorldObjects(decoded.data(), decoded.size(), &unread);
    if (result == -2) {
        ReportWorldFileFailure("%s file corrupted.", path);
        return -1;
    }
    if (unread > 0)
        g_ErrorReport.Write("%s is cut short: %d object records missing, those read are kept.\r\n", path, unread);
    return result;
}

// The block must be the one whose list holds the object, because Head and Tail are corrected only
// there. The four cases are an object in the middle, at the head, at the tail, and alone in the
// list. The object is freed, so its pointer is dead afterwards.
void DeleteWorldObject(OBJECT* object, OBJECT_BLOCK* block) {
    if (!object) return;
    OBJECT* p = object->Prev;
    OBJECT* n = object->Next;
    if (p && n) {
        p->Next = n;
        n->Prev = p;
    } else if (n) {
        n->Prev = nullptr;
        block->Head = n;
    } else if (p) {
        p->Next = nullptr;
        block->Tail = p;
    } else {
        block->Head = nullptr;
        block->Tail = nullptr;
    }
    delete object;
}

void DeleteAllWorldObjects() {
    for (OBJECT_BLOCK& block : g_ObjectBlocks) {
        // Each link is read before its object is deleted.
        OBJECT* o = block.Tail;
        while (o) {
            OBJECT* prev = o->Prev;
            DeleteWorldObject(o, &block);
            o = prev;
        }
        block.Head = nullptr;
        block.Tail = nullptr;
    }
    ClearObjectLights();
}

int CountWorldObjects() {
    int n = 0;
    for (const OBJECT_BLOCK& b : g_ObjectBlocks)
        for (const OBJECT* o = b.Head; o; o = o->Next) ++n;
    return n;
}

void RenderWorldObject(OBJECT* object, bool option, int a, int b) {
    // Nothing is drawn when PrepareObjectModel returns false. RenderWorldObjectEffects starts with
    // the same preparation but draws the overlays instead of the meshes.
    if (PrepareObjectModel(object, option, a, b)) RenderObjectMeshes(object, option, a, b);
}

void RenderWorldObjectEffects(OBJECT* object, bool option, int a, int b) {
    if (PrepareObjectModel(object, option, a, b)) DrawWorldObjectOverlays(object);
}

void DrawWorldObjectOverlays(OBJECT* object) {
    if (object->HiddenMesh == -2) return;
    BmdModel* model = &g_ModelTable[object->Type];
    DrawWorldObjectOverlay(object, model);
}

static void DrawObject(OBJECT* o) {
    RenderWorldObject(o, false, 0, 0);
    RenderWorldObjectByType(o);
}

static bool InsideGround(const OBJECT* o, float margin) {
    // Divides world units by 100 to get the tile units the frustum test works in, the same units
    // BlockVisible uses: 1250 becomes 12.5.
    return IsInViewFrustum2D(o->Position[0] / 100.0f, o->Position[1] / 100.0f, margin);
}

static bool IsRezedaz(int world) { return world == 57 || world == 58 || world == 65; }
static bool IsPKOr66() { return g_MapManager.IsPKFieldWorld() || World() == 66; }

static bool ZedivezEarly() { return IsZedivezEarlyState(); }

static void AdvanceRenderCounter() {
    // After the first call the value runs from 1 to 41 and then starts again at 1. Both drawing
    // passes advance it, so it moves twice as fast in worlds that run the second pass.
    if (g_WorldObjectRenderCounter > 40) g_WorldObjectRenderCounter = 0;
    ++g_WorldObjectRenderCounter;
}

static void RaiseTo1(float& v) {
    // A fade from 0 takes 34 calls: 33 steps reach about 0.99 and the next is clamped to 1.
    v += 0.03f;
    if (v >= 1.0f) v = 1.0f;
}

// The objects some worlds draw whatever their block's visibility.
static void DrawAlwaysDrawn(OBJECT_BLOCK& block) {
    const int world = World();
    for (OBJECT* o = block.Head; o; o = o->Next) {
        const int t = o->Type;
        if (ZedivezEarly() && (t == 0 || t == 404)) {
            DrawObject(o);
        } else if (world == 73) {
            const float dx = g_vCameraPosition[0] - o->Position[0], dy = g_vCameraPosition[1] - o->Position[1];
            // Distance on the ground only; height is ignored.
            const float d = std::sqrt(dx * dx + dy * dy);
            // The listed types show from up to 4000 units away, others with a type up to 160 only
            // within 2000. An object is faded in again after it has been reset below, which
            // happens once it is beyond 2000 and not drawn by either rule. One that merely leaves
            // the view nearby keeps its fade. RenderWorldObjects leaves all objects of this world
            // to this function, so what is not drawn here is not drawn by that pass.
            if (IsOneOf(t, {122, 123, 124, 126, 127, 129, 159}) && InsideGround(o, -500) && d < 4000.0f) {
                RaiseTo1(o->BlendMeshLight);
                RaiseTo1(o->AlphaTarget);
                DrawObject(o);
            } else if (InsideGround(o, -500) && d < 2000.0f && t <= 160) {
                RaiseTo1(o->AlphaTarget);
                DrawObject(o);
            } else if (o->AlphaTarget != 0.0f && d > 2000.0f) {
                o->BlendMeshLight = o->Alpha = o->AlphaTarget = 0.0f;
            }
        } else if (world == 51 && ((t >= 4 && t <= 14) || t == 87 || t == 88 || t == 129)) {
            if (InsideGround(o, -400)) DrawObject(o);
        } else if (world == 74 && (t == 98 || t == 129)) {
            DrawObject(o);
        } else if ((world == 57 || world == 58) && (t == 30 || t == 31)) {
            if (InsideGround(o, -600)) DrawObject(o);
        } else if (IsPKOr66() && (t == 16 || t == 67 || t == 68)) {
            if (InsideGround(o, -600)) DrawObject(o);
        }
    }
}

static bool BelongsToAlwaysDrawn(const OBJECT* o) {
    // Must agree with the rules of DrawAlwaysDrawn: an object missing here would be drawn twice,
    // and one listed only here would not be drawn in the first pass.
    const int world = World(), t = o->Type;
    // Drawn by the early rule already: a second drawing would run its hooks twice a frame.
    if (ZedivezEarly() && (t == 0 || t == 404)) return true;
    if (world == 51) return (t >= 4 && t <= 14) || t == 87 || t == 88 || t == 129;
    // Type 76 is held back from the first pass without being drawn by DrawAlwaysDrawn;
    // RenderWorldObjectsAfter handles it in these two worlds.
    if (world == 57 || world == 58) return t == 30 || t == 31 || t == 76;
    if (IsPKOr66()) return t == 16 || t == 67 || t == 68;
    if (world == 73) return true;
    if (world == 74) return t == 98 || t == 129;
    return false;
}

static bool HeroSeesWorld2Type100() {
    const int baseClass = CCharacterManager::GetBaseClass(g_pHero->Class);
    // Base classes 3, 4 and 6 see the object from level 33, the others from level 50.
    const int needed = (baseClass == 3 || baseClass == 4 || baseClass == 6) ? 33 : 50;
    return g_HeroAttributes->level >= needed;
}

static bool BlockVisible(int bx, int by) {
    // Tests the centre of a block 16 tiles wide, so column 2 is tested at 40. The single margin
    // stands for the whole block.
    return IsInViewFrustum2D(bx * 16 + 8.0f, by * 16 + 8.0f, -180.0f);
}

void RenderWorldObjects() {
    const int world = World();
    // Added to each object's own margin: the default of -30 becomes -40 in world 10.
    const float extra = world == 10 ? -10.0f : 0.0f;
    AdvanceRenderCounter();
    const bool alwaysDrawn =
        ZedivezEarly() || world == 51 || world == 73 || world == 74 || IsRezedaz(world) || IsPKOr66();
    for (int bx = 0; bx < OBJECT_BLOCK_COUNT; ++bx)
        for (int by = 0; by < OBJECT_BLOCK_COUNT; ++by) {
            OBJECT_BLOCK& block = g_ObjectBlocks[bx * OBJECT_BLOCK_COUNT + by];
            block.Visible = BlockVisible(bx, by);
            // Comes before the block check, so these objects can be drawn even when their block is
            // out of view.
            if (alwaysDrawn) DrawAlwaysDrawn(block);
            if (!block.Visible) continue;
            for (OBJECT* o = block.Head; o; o = o->Next) {
                if (!o->Live) continue;
                // Stored before the objects drawn elsewhere are skipped, because MoveWorldObjects
                // needs the flag for them too.
                o->Visible = InsideGround(o, ObjectViewMargin(o) + extra);
                if (BelongsToAlwaysDrawn(o)) continue;
                if (!o->Visible) continue;
                // The world and type are compared first, so the hero's data is read only for this
                // one kind of object.
                if (world == 2 && o->Type == 100 && !HeroSeesWorld2Type100()) continue;
                DrawObject(o);
            }
        }
}

// The fortress worlds 69 to 74 leave some objects' meshes to this pass.
static bool RunsAfterPass(int world) {
    return (world >= 37 && world <= 42) || (world >= 45 && world <= 51) || world == 56 || IsRezedaz(world) ||
           world == 63 || (world >= 65 && world <= 74) || world == 79;
}

void RenderWorldObjectsAfter() {
    const int world = World();
    if (!RunsAfterPass(world)) return;
    const float extra = world == 10 ? -10.0f : 0.0f;
    AdvanceRenderCounter();
    const bool examineAll = world == 51 || IsRezedaz(world) || IsPKOr66();
    for (int bx = 0; bx < OBJECT_BLOCK_COUNT; ++bx)
        for (int by = 0; by < OBJECT_BLOCK_COUNT; ++by) {
            OBJECT_BLOCK& block = g_ObjectBlocks[bx * OBJECT_BLOCK_COUNT + by];
            block.Visible = BlockVisible(bx, by);
            if (ZedivezEarly())
                for (OBJECT* o = block.Head; o; o = o->Next)
                    if (o->Type == 406) RenderWorldObjectEffects(o, false, 0, 0);
            // These objects are looked for in every block, visible or not, and tested against the
            // wider area themselves, as DrawAlwaysDrawn does for the first pass.
            if (examineAll)
                for (OBJECT* o = block.Head; o; o = o->Next) {
                    const int t = o->Type;
                    if ((world == 51 && t == 89 && InsideGround(o, -400)) ||
                        ((world == 57 || world == 58) && t == 76 && InsideGround(o, -600)) ||
                        (IsPKOr66() && (t == 16 || t == 67 || t == 68) && InsideGround(o, -600)))
                        RenderWorldObjectEffects(o, false, 0, 0);
                }
            if (!block.Visible) continue;
            for (OBJECT* o = block.Head; o; o = o->Next) {
                // Needs the flag that CreateWorldObject clears, so this loop draws only objects
                // marked for the second pass.
                if (!o->Live || !ObjectAfterPass(o)) continue;
                o->Visible = InsideGround(o, ObjectViewMargin(o) + extra);
                const int t = o->Type;
                // In worlds 51, 57 and 58 and those of IsPKOr66, these types were already examined
                // by the loop above; drawing them here would put their overlays down twice.
                if ((world == 51 && t == 89) || (IsRezedaz(world) && t == 76) ||
                    (IsPKOr66() && (t == 16 || t == 67 || t == 68)))
                    continue;
                if (o->Visible) RenderWorldObjectEffects(o, false, 0, 0);
            }
        }
}

void MoveWorldObjects() {
    int strike = 0;
    UpdateWorldAmbience(strike);
    // Reset after UpdateWorldAmbience, which can still see the count of the previous pass, and
    // before the objects, which share one count across all blocks.
    g_WorldAmbienceCounter = 0;
    for (int bx = 0; bx < OBJECT_BLOCK_COUNT; ++bx)
        for (int by = 0; by < OBJECT_BLOCK_COUNT; ++by) {
            OBJECT_BLOCK& block = g_ObjectBlocks[bx * OBJECT_BLOCK_COUNT + by];
            // The next link is read after the calls in the body, so none of them may delete the
            // object they are given.
            for (OBJECT* o = block.Head; o; o = o->Next) {
                if (block.Visible) {
                    if (!o->Live || !o->Visible) continue;
                    MoveWorldObjectByType(o);
                    UpdateObjectAmbience(o, strike, g_WorldAmbienceCounter);
                    UpdateGateSwing(o);
                } else {
                    // In a block out of view, ordinary movement and ambience stop, but gates go on
                    // swinging. Clearing the flag keeps an old result from counting as visible
                    // when the block's own flag is set again.
                    if (o->Live) UpdateGateSwing(o);
                    o->Visible = false;
                }
            }
        }
    --g_iGateSwingSteps;
}
