// Per-world animation settings applied to the loaded object models.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/scene_state.h"
#include "assets/bmd_model.h"
#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "platform/gl_api.h"
#include "platform/paths.h"
#include "support/test_files.h"
#include "world/sample_world.h"
#include "world/world_loading.h"
#include "world/world_object_models.h"
#include "data/world_number.h"
#include "world/world_objects.h"

namespace {

// Points a model slot at caller-owned actions and detaches them afterwards.
struct BorrowedActions {
    int slot;
    BorrowedActions(int s, BmdAction* actions, int count) : slot(s) {
        g_ModelTable[slot].Actions = actions;
        g_ModelTable[slot].ActionCount = static_cast<int16_t>(count);
    }
    ~BorrowedActions() {
        g_ModelTable[slot].Actions = nullptr;
        g_ModelTable[slot].ActionCount = 0;
    }
};

TEST(WorldObjectModels, SpeedsGoToTheNamedActionsOfTheirWorld) {
    BmdAction actions[4] = {};
    for (BmdAction& a : actions) a.PlaySpeed = 0.25f;
    BorrowedActions borrowed(17, actions, 4);

    ApplyWorldAnimationSettings(1);  // another world leaves slot 17 alone
    EXPECT_FLOAT_EQ(actions[0].PlaySpeed, 0.25f);

    ApplyWorldAnimationSettings(57);
    const float expected[4] = {0.8f, 0.8f, 1.0f, 1.0f};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(actions[i].PlaySpeed, expected[i]) << "action " << i;
}

TEST(WorldObjectModels, ModelsWithFewerActionsOrNoMeshesStayWithinBounds) {
    BmdAction one[1] = {};
    one[0].PlaySpeed = 0.25f;
    BorrowedActions borrowed(40, one, 1);  // world 1 sets action 1, which this model lacks
    ApplyWorldAnimationSettings(1);
    EXPECT_FLOAT_EQ(one[0].PlaySpeed, 0.25f);

    BmdAction two[2] = {};
    BorrowedActions shorter(17, two, 2);  // world 57 names actions 0-3 of slot 17
    ApplyWorldAnimationSettings(57);
    EXPECT_FLOAT_EQ(two[1].PlaySpeed, 0.8f);

    g_ModelTable[11].MeshCount = 0;
    g_ModelTable[11].ScrollMesh = -1;
    ApplyWorldAnimationSettings(8);
    EXPECT_EQ(g_ModelTable[11].ScrollMesh, -1);  // an empty slot gets no scroll mesh

    g_ModelTable[12].MeshCount = 1;  // count only: nothing reads the meshes here
    g_ModelTable[12].ScrollMesh = -1;
    ApplyWorldAnimationSettings(8);
    EXPECT_EQ(g_ModelTable[12].ScrollMesh, 0);
    g_ModelTable[12].MeshCount = 0;
}

// Without the model files the slots stay empty, yet the client's own objects are placed. An empty
// working folder: a case before this one in the program may have entered the sample run folder, which
// holds them, and loaded world 2's models from it.
TEST(WorldObjectModels, ExtrasPlaceTheClientsOwnObjectsOnlyInTheirWorld) {
    test_support::ScratchFolder empty;
    ASSERT_TRUE(empty.Create("extras") && empty.Enter());
    g_ModelTable[1069].Release();
    g_iSceneState = 5;
    const struct {
        int world, objects;
    } cases[] = {{2, 3}, {3, 1}, {55, 1}, {9, 0}, {79, 0}};
    for (const auto& c : cases) {
        DeleteAllWorldObjects();
        LoadWorldExtras(c.world);
        EXPECT_EQ(CountWorldObjects(), c.objects) << "world " << c.world;
    }
    EXPECT_EQ(g_ModelTable[1069].MeshCount, 0);
    DeleteAllWorldObjects();
}

// The model files a world's object loader reads, in order.
std::vector<std::string> g_Reads;
void RecordModelRead(const char* name, bool, void*) {
    const std::string n = name;
    if (n.size() > 4 && n.compare(n.size() - 4, 4, ".bmd") == 0) g_Reads.push_back(n);
}

int CountIn(const std::string& folder) {
    int n = 0;
    for (const std::string& r : g_Reads) n += r.rfind(folder, 0) == 0;
    return n;
}

bool Read(const std::string& name) {
    for (const std::string& r : g_Reads)
        if (r == name) return true;
    return false;
}

// Over the sample worlds: each world opens its object models from its own folder, world 0 by its
// named runs, the others by number; the placed ones load and the world's sounds play.
TEST(WorldObjectFiles, EachWorldOpensItsOwnFolder) {
    setenv("VASK_HEADLESS", "1", 1);
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    ASSERT_FALSE(SampleRunDir().empty());
    platform::LoadNullGlApi();
    ASSERT_EQ(InitDirectSound(nullptr), 0);
    g_iSceneState = 5;
    struct Case {
        int world;
        const char* folder;
        int objectModels;  // files named in the folder by the 160 slots
        const char* first;
        std::vector<const char*> extras;
    };
    const Case cases[] = {
        {0, "Data\\Object1\\", 2 + 112, "Data\\Object1\\Tree01.bmd",
         {"Data\\Object1\\Bird01.bmd", "Data\\Object1\\Fish01.bmd"}},
        {1, "Data\\Object2\\", 3 + 160, "Data\\Object2\\Object01.bmd",
         {"Data\\Object2\\DungeonStone01.bmd", "Data\\Object2\\Bat01.bmd", "Data\\Object2\\Rat01.bmd"}},
        {52, "Data\\Object12\\", 1 + 160, "Data\\Object12\\Object01.bmd", {"Data\\Object12\\Crow01.bmd"}},
        {79, "Data\\Object80\\", 160, "Data\\Object80\\Object01.bmd", {}},
    };
    for (const Case& c : cases) {
        UnloadWorld();
        g_Reads.clear();
        g_MapManager.WorldActive = c.world;
        platform::SetFileReadObserver(RecordModelRead);
        LoadWorldObjects();
        platform::SetFileReadObserver(nullptr);
        EXPECT_EQ(CountIn(c.folder), c.objectModels) << c.world;
        EXPECT_TRUE(Read(c.first)) << c.world;
        for (const char* e : c.extras) EXPECT_TRUE(Read(e)) << c.world << " " << e;
        // Only the world's own folder holds its object models.
        for (const std::string& r : g_Reads)
            if (r.find("\\Object") != std::string::npos && r.find("Object1\\") == std::string::npos &&
                r.find("Object2\\") == std::string::npos && r.find("Object12\\") == std::string::npos &&
                r.find("Object80\\") == std::string::npos)
                ADD_FAILURE() << c.world << " read " << r;
        EXPECT_EQ(Read("Data\\Object1\\Tree01.bmd"), c.world == 0);
        EXPECT_EQ(Read("Data\\Object2\\Object160.bmd"), c.world == 1);
        EXPECT_GT(g_ModelTable[0].MeshCount, 0) << c.world;  // the placed object models are there
        EXPECT_GT(g_ModelTable[30].MeshCount, 0) << c.world;
    }
    // World 52's own sound, played through the sound layer; world 0's water frames and light.
    EXPECT_STREQ(GetSoundEffectFile(139), "Data\\Sound\\iBloodCastle.wav");
    EXPECT_EQ(PlaySoundEffect(139), 0);
    EXPECT_NE(g_GlobalBitmap.FindTexture(30356), nullptr);
    EXPECT_NE(g_GlobalBitmap.FindTexture(30318 + 31), nullptr);
    EXPECT_NE(g_GlobalBitmap.FindTexture(32214), nullptr);
    UnloadWorld();
    ShutdownDirectSound();
    g_GlobalBitmap.UnloadAllImages();
}

// Records what a world's object loader would load.
class Recorder : public WorldLoadVisitor {
public:
    struct Load {
        std::string kind;  // model, texture, bitmap, sound, object, npc, rename
        int slot;
        std::string name;
        int buffers;
        bool flag;  // bitmap: checked; sound: 3D
    };
    std::vector<Load> loads;
    void Model(int slot, const char* folder, const char* stem, int number) override {
        loads.push_back({"model", slot, std::string(folder) + stem + (number < 0 ? "" : "#" + std::to_string(number)), 0, false});
    }
    void Texture(int slot, const char* folder, int, int) override { loads.push_back({"texture", slot, folder, 0, false}); }
    void Bitmap(uint32_t id, const char* file, int, int, bool check) override {
        loads.push_back({"bitmap", static_cast<int>(id), file, 0, check});
    }
    void Sound(int slot, const char* path, int buffers, bool is3D) override {
        loads.push_back({"sound", slot, path, buffers, is3D});
    }
    void Object(int type, const float*, const float*) override { loads.push_back({"object", type, "", 0, false}); }
    void EntranceNpcModel() override { loads.push_back({"npc", 1078, "", 0, false}); }
    void RenameWaterFrame(uint32_t id, const char* bare) override {
        loads.push_back({"rename", static_cast<int>(id), bare, 0, false});
    }
    const Load* Find(const std::string& kind, int slot) const {
        for (const Load& l : loads)
            if (l.kind == kind && l.slot == slot) return &l;
        return nullptr;
    }
    int Count(const std::string& kind) const {
        int n = 0;
        for (const Load& l : loads) n += l.kind == kind;
        return n;
    }
};

// Single entries of the worlds' lists that are easy to get wrong.
TEST(WorldObjectFiles, ListEntriesByWorld) {
    struct Case {
        int world;
        const char* kind;
        int slot;
        const char* name;  // nullptr: the world has no such load
        int buffers;
        bool flag;
    };
    const Case cases[] = {
        {39, "sound", 714, "Data\\Sound\\w39\\nightmare_skill-01", 1, false},  // no extension, as written
        {39, "sound", 704, "Data\\Sound\\w39\\nightmare_intro.wav", 1, false},
        {41, "sound", 548, "Data\\Sound\\w35\\soram_idle1.wav", 1, false},  // world 34's file for the slot
        {34, "sound", 548, "Data\\Sound\\w35\\soram_idle1.wav", 1, false},
        {34, "sound", 581, "Data\\Sound\\w35\\CW_lose.wav", 1, false},
        {42, "sound", 548, nullptr, 0, false},
        {30, "sound", 491, "Data\\Sound\\BattleCastle\\oSWHitG.wav", 4, true},
        {30, "sound", 681, "Data\\Sound\\BattleCastle\\sDStunCancel.wav", 4, true},
        {5, "texture", 283, "Object6\\", 0, false},
        {18, "model", 1055, "Data\\Player\\Angel", 0, false},
        {18, "texture", 1055, "Npc\\", 0, false},
        {24, "bitmap", 30256, "Object25\\water1.tga", 0, false},  // unchecked
        {24, "model", 346, "Data\\Monster\\cundun_gone", 0, false},
        {24, "sound", 471, "Data\\Sound\\aKorvathStone.wav", 3, false},
        {7, "bitmap", 30318, nullptr, 0, false},  // world 7 loads them in its own step
        {7, "rename", 30318, "wt00.jpg", 0, false},
        {7, "rename", 30349, "wt31.jpg", 0, false},
        {56, "model", 452, "Data\\Monster\\shadow_pawn_7_ankle_left", 0, false},
        {56, "model", 573, "Data\\Monster\\ex01shadow_rock_7_wrist_right", 0, false},
        {38, "npc", 1078, "", 0, false},
        {79, "model", 265, nullptr, 0, false},  // worlds above 74 have no list entries
        {79, "model", 159, "Data\\Object80\\Object#160", 0, false},
    };
    for (const Case& c : cases) {
        Recorder r;
        VisitWorldObjects(c.world, r);
        const Recorder::Load* l = r.Find(c.kind, c.slot);
        if (c.world == 7 && std::string(c.kind) == "bitmap") {
            // Its water frames come once, with the short names, not again from the general step.
            int frames = 0;
            for (const auto& x : r.loads) frames += x.kind == "bitmap" && x.slot == 30318;
            EXPECT_EQ(frames, 1);
            continue;
        }
        if (!c.name) {
            EXPECT_EQ(l, nullptr) << c.world << " " << c.slot;
            continue;
        }
        ASSERT_NE(l, nullptr) << c.world << " " << c.kind << " " << c.slot;
        EXPECT_EQ(l->name, c.name) << c.world << " " << c.slot;
        if (std::string(c.kind) == "sound") {
            EXPECT_EQ(l->buffers, c.buffers) << c.world << " " << c.slot;
            EXPECT_EQ(l->flag, c.flag) << c.world << " " << c.slot;
        }
        if (std::string(c.kind) == "bitmap") { EXPECT_EQ(l->flag, c.flag) << c.world << " " << c.slot; }
    }
    // World 67 loads the frames twice: short names first, then the full names again.
    Recorder r67;
    VisitWorldObjects(67, r67);
    int frames = 0;
    for (const auto& x : r67.loads) frames += x.kind == "bitmap" && x.slot == 30318;
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(r67.Count("rename"), 32);
}

}  // namespace
