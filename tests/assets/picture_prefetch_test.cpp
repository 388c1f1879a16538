// Pictures and models decoded ahead on the workers: what a load takes is what it would have read, once.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "asset_fixtures.h"
#include "assets/bmd_model.h"
#include "assets/image_containers.h"
#include "assets/load_data.h"
#include "assets/model_writer.h"
#include "assets/picture_prefetch.h"
#include "assets/texture_registry.h"
#include "core/error_report.h"
#include "core/render_state.h"
#include "platform/paths.h"
#include "support/counted_pictures.h"
#include "support/test_files.h"

namespace {

class PicturePrefetch : public ::testing::Test {
protected:
    void SetUp() override {
        fixtures::UseCountedTextureNames(1);
        ResetRenderStateCache();
        dir_ = fixtures::ScratchDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        auto pix = [](int x, int y) { return std::array<uint8_t, 4>{{uint8_t(x * 40), uint8_t(y * 9), 7, 200}}; };
        fixtures::WriteBytes(dir_ + "/a.OZT", fixtures::MakeOzt(5, 3, 32, pix));
        std::vector<uint8_t> rgb(6 * 4 * 3);
        for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<uint8_t>(i * 13);
        std::vector<uint8_t> jpeg;
        ASSERT_TRUE(EncodeJpeg(6, 4, rgb.data(), 90, jpeg));
        fixtures::WriteBytes(dir_ + "/b.OZJ", fixtures::WrapOzj(jpeg));
        fixtures::WriteBytes(dir_ + "/broken.OZJ", std::vector<uint8_t>(40, 3));
    }
    void TearDown() override {
        StopPicturePrefetch();
        g_GlobalBitmap.UnloadAllImages();
    }
    std::string Path(const char* name) const { return dir_ + "/" + name; }
    std::string dir_;
};

TEST_F(PicturePrefetch, EveryPathReadsAsTheFileHoldsItListedOrNot) {
    const struct {
        const char* name;
        bool tga;
        bool read;
    } cases[] = {
        {"a.tga", true, true},          {"b.jpg", false, true},     {"broken.jpg", false, false},
        {"none.jpg", false, false},     {"unlisted.tga", true, false}, {"b.jpg", true, false},  // b has no .OZT
    };
    StartPicturePrefetch({Path("a.tga"), Path("b.jpg"), Path("broken.jpg"), Path("none.jpg"), Path("c.bmp")});
    // Twice each: the first from the workers (or read here before they reached it), the second from the file.
    for (int round = 0; round < 2; ++round) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (c.tga ? " as tga, round " : " as jpg, round ") + std::to_string(round));
            DecodedPicture got, read;
            ASSERT_EQ(ReadPicture(Path(c.name).c_str(), c.tga, got), c.read);
            ASSERT_EQ(ReadPictureContainer(Path(c.name).c_str(), c.tga, read), c.read);
            if (!c.read) continue;
            EXPECT_EQ(got.Width, read.Width);
            EXPECT_EQ(got.Height, read.Height);
            EXPECT_EQ(got.PaddedWidth, read.PaddedWidth);
            EXPECT_EQ(got.PaddedHeight, read.PaddedHeight);
            EXPECT_EQ(got.Components, read.Components);
            EXPECT_EQ(got.Pixels, read.Pixels);
        }
    }
}

// Through the registry: the texture a prefetched picture makes is the one a plain load makes.
TEST_F(PicturePrefetch, TheRegistryUploadsTheSamePixelsEitherWay) {
    for (const char* name : {"a.tga", "b.jpg"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(g_GlobalBitmap.LoadImage(31500, Path(name).c_str(), GL_NEAREST, GL_REPEAT));
        const BitmapEntry plain = *g_GlobalBitmap.GetTexture(31500);
        const std::vector<uint8_t> plainPixels(plain.Pixels, plain.Pixels + static_cast<size_t>(plain.Width * plain.Height) * plain.Components);
        DeleteBitmap(31500);
        StartPicturePrefetch({Path(name)});
        ASSERT_TRUE(g_GlobalBitmap.LoadImage(31501, Path(name).c_str(), GL_NEAREST, GL_REPEAT));
        const BitmapEntry* ahead = g_GlobalBitmap.GetTexture(31501);
        EXPECT_EQ(ahead->Width, plain.Width);
        EXPECT_EQ(ahead->Height, plain.Height);
        EXPECT_EQ(ahead->Components, plain.Components);
        EXPECT_EQ(std::vector<uint8_t>(ahead->Pixels, ahead->Pixels + plainPixels.size()), plainPixels);
        DeleteBitmap(31501);
        StopPicturePrefetch();
    }
}

// Many pictures, taken in the listed order while the workers decode: each is taken or read, none lost.
TEST_F(PicturePrefetch, LoadsRacingTheWorkersAllSucceed) {
    std::vector<std::string> paths;
    for (int i = 0; i < 60; ++i) {
        const std::string stem = "p" + std::to_string(i);
        fixtures::WriteBytes(dir_ + "/" + stem + ".OZT", fixtures::ReadBytes(dir_ + "/a.OZT"));
        paths.push_back(Path((stem + ".tga").c_str()));
    }
    StartPicturePrefetch(paths);
    for (size_t i = 0; i < paths.size(); ++i)
        ASSERT_TRUE(g_GlobalBitmap.LoadImage(31500 + static_cast<uint32_t>(i), paths[i].c_str(), GL_NEAREST, GL_REPEAT)) << i;
    EXPECT_EQ(g_GlobalBitmap.EntryCount(), paths.size());
}

// The files opened, and whether on the test's own thread.
struct OpenedFiles {
    std::mutex Lock;
    std::thread::id Main = std::this_thread::get_id();
    std::vector<std::string> Names;
    int OnMain = 0;
    size_t Count() {
        std::lock_guard<std::mutex> hold(Lock);
        return Names.size();
    }
    static void Record(const char* name, bool opened, void* user) {
        auto* self = static_cast<OpenedFiles*>(user);
        if (!opened) return;
        std::lock_guard<std::mutex> hold(self->Lock);
        self->Names.push_back(name);
        if (std::this_thread::get_id() == self->Main) ++self->OnMain;
    }
};

// A window's pictures: those not loaded under their ids yet are read by the workers, side by side,
// added after the start as after a stop; the one loaded already is not read again.
TEST_F(PicturePrefetch, AWindowsPicturesAreReadAheadByTheWorkersButThoseLoadedAlready) {
    ASSERT_EQ(mkdir((dir_ + "/Data").c_str(), 0755), 0);
    for (const char* stem : {"w0", "w1", "w2"})
        fixtures::WriteBytes(dir_ + "/Data/" + stem + ".OZT", fixtures::ReadBytes(Path("a.OZT")));
    fixtures::WriteBytes(dir_ + "/Data/w3.OZJ", fixtures::ReadBytes(Path("b.OZJ")));
    test_support::WorkingFolder here;
    ASSERT_TRUE(here.Enter(dir_));
    ASSERT_TRUE(LoadBitmap("w0.tga", 31600, GL_NEAREST, GL_REPEAT, false));
    const struct {
        int id;
        const char* file;
    } rows[] = {{31600, "w0.tga"}, {31601, "w1.tga"}, {31602, "w2.tga"}, {31603, "w3.jpg"}};
    OpenedFiles opened;
    platform::SetFileReadObserver(&OpenedFiles::Record, &opened);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        PrefetchBitmaps(rows, 4);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (opened.Count() < 3u * (round + 1) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_EQ(opened.Count(), 3u * (round + 1));
        for (int k = 1; k < 4; ++k) ASSERT_TRUE(LoadBitmap(rows[k].file, rows[k].id, GL_NEAREST, GL_REPEAT, false));
        // Taken from the workers: no file was opened here, none twice.
        EXPECT_EQ(opened.OnMain, 0);
        EXPECT_EQ(opened.Count(), 3u * (round + 1));
        for (int k = 1; k < 4; ++k) DeleteBitmap(static_cast<uint32_t>(rows[k].id));
        StopPicturePrefetch();
    }
    platform::SetFileReadObserver(nullptr);
    for (const std::string& name : opened.Names) EXPECT_EQ(name.find("w0"), std::string::npos) << name;
    EXPECT_NE(g_GlobalBitmap.FindTexture(31600), nullptr);
}

constexpr int kMeshPictureSlot = MAX_MODELS - 1;

void VisitMeshPictureSlot(AssetLoadVisitor& v) { v.Texture(kMeshPictureSlot, "", GL_REPEAT, GL_NEAREST); }

// A loaded model's mesh pictures: read ahead by the workers only while the start-up's read-ahead runs,
// then taken by the texture opener; the stand-ins and a picture loaded under its name already are not read.
TEST_F(PicturePrefetch, AModelsMeshPicturesAreReadAheadOnlyWhileTheStartupReadAheadRuns) {
    ASSERT_EQ(mkdir((dir_ + "/Data").c_str(), 0755), 0);
    for (const char* stem : {"m0", "m1"})
        fixtures::WriteBytes(dir_ + "/Data/" + stem + ".OZT", fixtures::ReadBytes(Path("a.OZT")));
    fixtures::WriteBytes(dir_ + "/Data/m3.OZJ", fixtures::ReadBytes(Path("b.OZJ")));
    test_support::WorkingFolder here;
    ASSERT_TRUE(here.Enter(dir_));
    ASSERT_NE(g_GlobalBitmap.LoadImageByName("Data\\m0.tga", GL_NEAREST, GL_REPEAT), TEXTURE_NONE);
    const char* names[] = {"m1.tga", "skin_a.jpg", "hair_b.jpg", "m3.jpg", "m0.tga"};
    BmdModel& model = g_ModelTable[kMeshPictureSlot];
    const struct {
        bool readAhead;
        int onMain;  // files the texture opener read itself
    } rounds[] = {{false, 2}, {true, 0}};
    for (const auto& r : rounds) {
        SCOPED_TRACE(r.readAhead ? "read-ahead running" : "no read-ahead");
        model.Release();
        model.MeshCount = 5;
        model.Meshes = new BmdMesh[5]();  // its release gives the pictures back
        model.TextureNames = new char[5][32]();
        model.TextureIds = new int32_t[5]();
        for (int m = 0; m < 5; ++m) std::snprintf(model.TextureNames[m], 32, "%s", names[m]);
        OpenedFiles opened;
        platform::SetFileReadObserver(&OpenedFiles::Record, &opened);
        if (r.readAhead) StartPicturePrefetch({});
        PrefetchVisitedPictures(VisitMeshPictureSlot);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (r.readAhead && opened.Count() < 2u && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        g_LoadData.OpenTexture(kMeshPictureSlot, "", GL_REPEAT, GL_NEAREST);
        platform::SetFileReadObserver(nullptr);
        EXPECT_EQ(opened.Count(), 2u);
        EXPECT_EQ(opened.OnMain, r.onMain);
        for (const std::string& name : opened.Names) EXPECT_EQ(name.find("m0"), std::string::npos) << name;
        EXPECT_EQ(model.TextureIds[1], TEXTURE_SKIN);
        EXPECT_EQ(model.TextureIds[2], TEXTURE_HAIR);
        for (int m : {0, 3, 4}) {
            const BitmapEntry* e = g_GlobalBitmap.FindTexture(static_cast<uint32_t>(model.TextureIds[m]));
            ASSERT_NE(e, nullptr) << names[m];
            EXPECT_EQ(std::string(e->FileName), std::string("Data\\") + names[m]);
        }
        model.Release();
        StopPicturePrefetch();
    }
}

// What a load leaves in a model record, field by field.
std::string RecordOf(const BmdModel& m) {
    std::string out;
    auto put = [&out](const void* p, size_t n) { out.append(static_cast<const char*>(p), n); };
    put(m.Name, sizeof m.Name);
    for (const int v : {int(m.Version), int(m.MeshCount), int(m.BoneCount), int(m.ActionCount), int(m.ScrollMesh),
                        int(m.HeadBone), int(m.Loaded)})
        put(&v, sizeof v);
    for (int i = 0; i < m.MeshCount; ++i) {
        const BmdMesh& mesh = m.Meshes[i];
        for (const int v : {int(mesh.TextureSlot), int(mesh.VertexCount), int(mesh.NormalCount),
                            int(mesh.TexCoordCount), int(mesh.TriangleCount), int(mesh.Flags != nullptr)})
            put(&v, sizeof v);
        for (int k = 0; k < mesh.VertexCount; ++k) put(&mesh.Vertices[k].Node, 2), put(mesh.Vertices[k].Position, 12);
        for (int k = 0; k < mesh.NormalCount; ++k) put(mesh.Normals[k].Normal, 12), put(&mesh.Normals[k].BindVertex, 4);
        for (int k = 0; k < mesh.TexCoordCount; ++k) put(&mesh.TexCoords[k].U, 4), put(&mesh.TexCoords[k].V, 4);
        for (int k = 0; k < mesh.TriangleCount; ++k)
            put(mesh.Triangles[k].VertexIndex, 8), put(mesh.Triangles[k].EdgeTriangleIndex, 6);
        put(m.TextureNames[i], 32);
    }
    for (int a = 0; a < m.ActionCount; ++a) put(&m.Actions[a].KeyCount, 2), put(&m.Actions[a].LockPositions, 1);
    for (int b = 0; b < m.BoneCount; ++b) {
        const BmdBone& bone = m.Bones[b];
        put(&bone.Parent, 2), put(&bone.Dummy, 1);
        for (int a = 0; bone.Keys && a < m.ActionCount; ++a)
            for (int k = 0; k < m.Actions[a].KeyCount; ++k)
                put(bone.Keys[a].Positions[k], 12), put(bone.Keys[a].Rotations[k], 12);
    }
    return out;
}

// The start-up's models parsed ahead: each load leaves the record a load of the file leaves, in the same
// slots; a damaged or missing file is read again where its load stands, so the log says the same, in the
// same order; the armour skeleton takes its own key by its name.
TEST_F(PicturePrefetch, ModelsParsedAheadLoadAsTheFileDoesAndFailuresAreReportedWhereTheLoadStands) {
    ASSERT_EQ(mkdir((dir_ + "/Data").c_str(), 0755), 0);
    const ModelSource source = fixtures::MakeTestModel();
    fixtures::WriteBytes(dir_ + "/Data/Good.bmd", WriteModelFile(source, 12));
    fixtures::WriteBytes(dir_ + "/Data/Plain.bmd", WriteModelFile(source, 10));
    fixtures::WriteBytes(dir_ + "/Data/SFarmor1.bmd", WriteModelFile(source, 12, true));
    std::vector<uint8_t> bad = WriteModelFile(source, 12);
    bad[4] = bad[5] = 0xFF;  // a stated length beyond the file
    fixtures::WriteBytes(dir_ + "/Data/Bad.bmd", bad);
    test_support::WorkingFolder here;
    ASSERT_TRUE(here.Enter(dir_));
    // In load order; Good a second time, into another slot, is read there.
    const char* stems[] = {"Good", "Bad", "Missing", "SFarmor1", "Plain", "Good"};
    constexpr int kFirstSlot = MAX_MODELS - 8;
    std::vector<std::string> records[2];
    std::string logs[2];
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round ? "parsed ahead" : "read in place");
        OpenedFiles opened;
        platform::SetFileReadObserver(&OpenedFiles::Record, &opened);
        if (round) {
            ModelList models;
            for (const char* stem : stems) models.Model(0, "Data\\", stem, -1);
            StartPicturePrefetch({});
            AddModelPrefetch(std::move(models.Files));
            // The workers open the four files there are (once each) before any load runs.
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (opened.Count() < 4u && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            ASSERT_EQ(opened.Count(), 4u);
        }
        const std::string log = dir_ + "/log" + std::to_string(round);
        g_ErrorReport.Create(log.c_str());
        for (int i = 0; i < 6; ++i) g_LoadData.OpenModel(kFirstSlot + i, "Data\\", stems[i], -1);
        g_ErrorReport.Destroy();
        platform::SetFileReadObserver(nullptr);
        const std::vector<uint8_t> text = fixtures::ReadBytes(log);
        logs[round].assign(text.begin(), text.end());
        for (int i = 0; i < 6; ++i) {
            records[round].push_back(RecordOf(g_ModelTable[kFirstSlot + i]));
            g_ModelTable[kFirstSlot + i].Release();
        }
        // Parsed ahead, the main thread opened only the damaged file and the repeated one again.
        if (round) {
            EXPECT_EQ(opened.OnMain, 2);
            StopPicturePrefetch();
        }
    }
    EXPECT_NE(logs[0].find("Bad.bmd - File corrupted.\r\n"), std::string::npos) << logs[0];
    EXPECT_EQ(logs[1], logs[0]);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(records[1][i], records[0][i]) << stems[i];
    // The skeleton decoded with the armour key is the model the other key wrote as Good.
    EXPECT_EQ(records[1][3], records[1][0]);
    EXPECT_EQ(records[1][0].substr(0, 9), std::string("TestModel"));
}

}  // namespace
