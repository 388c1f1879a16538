// Model file: round trips through the writer, fixture bytes from the layout, encoded bodies, damaged
// files, texture-name flags and release.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/constants/model_codec.h"
#include "core/error_report.h"
#include "asset_fixtures.h"
#include "core/math_3d.h"
#include "assets/bmd_model.h"
#include "assets/model_decoder.h"
#include "assets/texture_registry.h"
#include "platform/gl_api.h"

namespace {

// Little-endian builder for fixtures written straight from the file layout.
struct Bytes {
    // Each method appends to b and returns the builder, so a chained call lists fields in exactly
    // their file order. Nothing is aligned on its own: any padding the layout has must be written
    // with Zero.
    std::vector<uint8_t> b;
    Bytes& U8(uint8_t v) {
        b.push_back(v);
        return *this;
    }
    Bytes& I16(int16_t v) {
        // The low byte goes first, and the cast to unsigned keeps the shift well defined for
        // negative values: -1 becomes FF FF.
        b.push_back(uint8_t(v & 0xFF));
        b.push_back(uint8_t((uint16_t(v) >> 8) & 0xFF));
        return *this;
    }
    Bytes& I32(int32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(uint8_t((uint32_t(v) >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes& F(float f) {
        int32_t v;
        // Copies the float's bit pattern rather than converting its value, so I32 writes the same
        // four bytes the loader reads back as a float.
        std::memcpy(&v, &f, 4);
        return I32(v);
    }
    Bytes& Text(const char* s, size_t n) {
        // Fills a fixed field of n bytes: "Hand" in 32 gives 4 letters and 28 zeros. A text of n
        // letters or more is cut at n and gets no terminator.
        for (size_t i = 0; i < n; ++i) b.push_back(i < std::strlen(s) ? uint8_t(s[i]) : 0);
        return *this;
    }
    Bytes& Zero(size_t n) {
        b.insert(b.end(), n, 0);
        return *this;
    }
};

// One triangle mesh, one non-dummy bone after a dummy, one action of two keys (locked).
std::vector<uint8_t> HandMadeBody() {
    Bytes w;
    // The name and the three counts (1 mesh, 2 bones, 1 action) make a 38-byte header. The
    // damaged-file test patches by offset, so a change in the size of any record here moves its
    // targets.
    w.Text("Hand", 32).I16(1).I16(2).I16(1);
    // mesh: 3 vertices, 1 normal, 1 texcoord, 1 triangle, slot 0
    w.I16(3).I16(1).I16(1).I16(1).I16(0);
    // A vertex takes 16 bytes: bone index, 2 bytes of padding and three floats. All three hang on
    // bone 1, the real bone, and vertex i stands at (i, 2i, 3i), so vertex 2 must read back a z of
    // 6.
    for (int i = 0; i < 3; ++i) w.I16(1).Zero(2).F(float(i)).F(float(i * 2)).F(float(i * 3));
    w.I16(1).Zero(2).F(0).F(0).F(1).F(99);
    w.F(0.25f).F(0.75f);
    // The triangle record is 64 bytes long. Its vertex indexes 0, 1, 2 begin 2 bytes in, and the
    // three neighbour indexes, all -1 for none, begin at byte 26.
    w.U8(3).U8(0).I16(0).I16(1).I16(2).I16(0).I16(0).I16(0).I16(0).I16(0).I16(0).I16(0).I16(0).I16(0);
    w.I16(-1).I16(-1).I16(-1).Zero(4).Zero(28);
    w.Text("skin_R.jpg", 32);
    // action: 2 keys, locked root positions
    w.I16(2).U8(1).F(1).F(2).F(3).F(4).F(5).F(6);
    // bone 0 dummy, bone 1 real
    w.U8(1);
    // A real bone goes on with name, parent and keys, while the dummy before it is its flag byte
    // alone. Parent -1 marks a root.
    w.U8(0).Text("Bip01", 32).I16(-1);
    // All positions of an action come before all of its rotations, not key by key. The last
    // rotation, 1.5 radians about z, is the one the quaternion check uses.
    w.F(10).F(20).F(30).F(11).F(21).F(31);  // positions
    w.F(0).F(0).F(0).F(0).F(0).F(1.5f);      // rotations
    return w.b;
}

// Puts the 4-byte head, "BMD" and the version, before an unencoded body. A field at body offset n
// is therefore at file offset n + 4.
std::vector<uint8_t> PlainFile(const std::vector<uint8_t>& body, uint8_t version = 10) {
    std::vector<uint8_t> f(4 + body.size());
    f[0] = 'B', f[1] = 'M', f[2] = 'D', f[3] = version;
    std::copy(body.begin(), body.end(), f.begin() + 4);
    return f;
}

class ModelTest : public ::testing::Test {
protected:
    // The null GL functions let textures be loaded and released without a graphics context. The
    // registry is shared by the whole process, so it is emptied to keep images of earlier tests
    // out of this one.
    void SetUp() override {
        platform::LoadNullGlApi();
        g_GlobalBitmap.UnloadAllImages();
    }
    BmdModel model;
};

TEST_F(ModelTest, HandMadeFileReadsEveryField) {
    std::vector<uint8_t> file = PlainFile(HandMadeBody());
    ASSERT_TRUE(model.LoadFromMemory("hand.bmd", file.data(), file.size()));
    EXPECT_STREQ(model.Name, "Hand");
    EXPECT_EQ(model.Version, 10);
    ASSERT_EQ(model.MeshCount, 1);
    ASSERT_EQ(model.BoneCount, 2);
    ASSERT_EQ(model.ActionCount, 1);
    const BmdMesh& m = model.Meshes[0];
    EXPECT_EQ(m.VertexCount, 3);
    EXPECT_EQ(m.Vertices[2].Node, 1);
    EXPECT_EQ(m.Vertices[2].Position[2], 6.0f);
    EXPECT_EQ(m.Normals[0].Normal[2], 1.0f);
    EXPECT_EQ(m.TexCoords[0].V, 0.75f);
    EXPECT_EQ(m.Triangles[0].VertexIndex[2], 2);
    EXPECT_EQ(m.Triangles[0].EdgeTriangleIndex[1], -1);
    EXPECT_STREQ(model.TextureNames[0], "skin_R.jpg");
    ASSERT_NE(m.Flags, nullptr);
    // The flag comes from the texture name: the R after the underscore in skin_R.jpg means bright.
    EXPECT_EQ(m.Flags->Bright, 1);
    EXPECT_EQ(model.Actions[0].KeyCount, 2);
    ASSERT_NE(model.Actions[0].RootPositions, nullptr);
    EXPECT_EQ(model.Actions[0].RootPositions[1][2], 6.0f);
    EXPECT_EQ(model.Actions[0].PlaySpeed, 0.0f);
    EXPECT_EQ(model.Bones[0].Dummy, 1);
    // A dummy bone has no key array, so code that walks the bones has to check Dummy or Keys
    // before reading keys.
    EXPECT_EQ(model.Bones[0].Keys, nullptr);
    EXPECT_STREQ(model.Bones[1].Name, "Bip01");
    EXPECT_EQ(model.Bones[1].Parent, -1);
    EXPECT_EQ(model.Bones[1].Keys[0].Positions[1][0], 11.0f);
    // The stored quaternion is the one of the key's Euler angles, worked out once the action plays.
    EXPECT_EQ(model.Actions[0].QuaternionsBuilt, 0);
    model.BuildActionQuaternions(0);
    EXPECT_EQ(model.Actions[0].QuaternionsBuilt, 1);
    float q[4];
    const float rot[3] = {0, 0, 1.5f};
    EulerToQuaternion(rot, q);
    for (int c = 0; c < 4; ++c) EXPECT_FLOAT_EQ(model.Bones[1].Keys[0].Quaternions[1][c], q[c]);
    EXPECT_EQ(model.HeadBone, -1);
    EXPECT_EQ(model.ScrollMesh, -1);
    EXPECT_EQ(model.Loaded, 1);
}

// The keys of every bone and action share the model's blocks: each must read back its own values,
// whatever stands between them (a dummy bone, an action without keys).
TEST_F(ModelTest, EveryBoneAndActionKeepsItsOwnKeys) {
    // The action without keys stands between two that have some, so a wrong step through the
    // shared blocks would show up in action 2.
    const int keyCounts[3] = {2, 0, 3};
    // Gives every bone, action, key and axis a number of its own: bone 2, action 2, key 2, axis 1
    // is 2221. A value read from the wrong slot can then not pass by chance.
    auto value = [](int bone, int action, int key, int axis) {
        return float(1000 * bone + 100 * action + 10 * key + axis);
    };
    Bytes w;
    w.Text("Keys", 32).I16(0).I16(3).I16(3);
    for (int count : keyCounts) w.I16(int16_t(count)).U8(0);
    for (int b = 0; b < 3; ++b) {
        if (b == 1) {
            w.U8(1);
            continue;
        }
        w.U8(0).Text("Bone", 32).I16(int16_t(b == 0 ? -1 : 0));
        for (int a = 0; a < 3; ++a) {
            for (int k = 0; k < keyCounts[a]; ++k)
                for (int c = 0; c < 3; ++c) w.F(value(b, a, k, c));
            // Rotations are the negated position number scaled down, at most 2222 / 4000 = 0.56
            // radians in size, so they can't be mistaken for positions.
            for (int k = 0; k < keyCounts[a]; ++k)
                for (int c = 0; c < 3; ++c) w.F(-value(b, a, k, c) / 4000.0f);
        }
    }
    std::vector<uint8_t> file = PlainFile(w.b);
    ASSERT_TRUE(model.LoadFromMemory("keys.bmd", file.data(), file.size()));
    EXPECT_EQ(model.Bones[1].Keys, nullptr);
    // Quaternions are not filled in by the load; each action has to be built before the comparison
    // below, the empty one included.
    for (int a = 0; a < 3; ++a) model.BuildActionQuaternions(a);
    for (int b : {0, 2}) {
        for (int a = 0; a < 3; ++a) {
            const BmdBoneKeys& keys = model.Bones[b].Keys[a];
            // An action without keys still has one slot, at rest.
            for (int c = 0; c < 3; ++c)
                if (keyCounts[a] == 0) EXPECT_EQ(keys.Positions[0][c] + keys.Rotations[0][c], 0.0f);
            for (int k = 0; k < keyCounts[a]; ++k) {
                for (int c = 0; c < 3; ++c) {
                    EXPECT_EQ(keys.Positions[k][c], value(b, a, k, c)) << b << a << k << c;
                    EXPECT_EQ(keys.Rotations[k][c], -value(b, a, k, c) / 4000.0f) << b << a << k << c;
                }
                float q[4];
                EulerToQuaternion(keys.Rotations[k], q);
                for (int c = 0; c < 4; ++c) EXPECT_EQ(keys.Quaternions[k][c], q[c]) << b << a << k << c;
            }
        }
    }
    // A release and a load of the same file give the same keys again.
    model.Release();
    ASSERT_TRUE(model.LoadFromMemory("keys.bmd", file.data(), file.size()));
    EXPECT_EQ(model.Bones[2].Keys[2].Positions[2][1], value(2, 2, 2, 1));
}

TEST_F(ModelTest, WriterRoundTripPlainAndEncoded) {
    const ModelSource src = fixtures::MakeTestModel();
    const std::vector<uint8_t> body = WriteModelBody(src);
    struct Case {
        const char* file;
        uint8_t version;
        // The two armour rows share a name but not a version: an armour file is encoded at version
        // 7 as well, whereas the plain name is encoded only in the version 12 row.
        bool armor;
    } cases[] = {{"plain.bmd", 10, false}, {"enc.bmd", 12, false}, {"SFarmor1.bmd", 12, true}, {"SFarmor1.bmd", 7, true}};
    for (const Case& c : cases) {
        std::vector<uint8_t> file = WriteModelFile(src, c.version, c.armor);
        if (c.version == 12 || c.armor) {
            // Length, then an encoded body that is not the plain one.
            ASSERT_EQ(file.size(), 8 + body.size());
            EXPECT_NE(std::memcmp(file.data() + 8, body.data(), 64), 0);
        }
        BmdModel m;
        ASSERT_TRUE(m.LoadFromMemory(c.file, file.data(), file.size())) << c.file;
        EXPECT_STREQ(m.Name, "TestModel");
        EXPECT_EQ(m.MeshCount, 2);
        EXPECT_EQ(m.BoneCount, 3);
        EXPECT_EQ(m.ActionCount, 2);
        EXPECT_EQ(m.Meshes[1].TriangleCount, 12);
        // Mesh 1 is a box centred at z 20 with half height 20, so its top vertices stand at 40.
        EXPECT_EQ(m.Meshes[1].Vertices[7].Position[2], 40.0f);
        EXPECT_EQ(m.Actions[1].LockPositions, 1);
        EXPECT_EQ(m.Bones[1].Keys[0].Rotations[2][1], 0.1f);
        EXPECT_EQ(m.Bones[2].Dummy, 1);
    }
    // The armour key is not the model key: an armour file under another name does not decode.
    std::vector<uint8_t> armor = WriteModelFile(src, 7, true);
    BmdModel wrong;
    // This name differs from the one accepted above only in letter case, so the armour key is
    // chosen by the exact spelling.
    EXPECT_FALSE(wrong.LoadFromMemory("sfarmor1.bmd", armor.data(), armor.size()));
}

TEST(ModelDecoder, MatchesTheFormulaByteByByte) {
    const uint8_t in[20] = {0, 1, 2, 250, 255, 17, 99, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    uint8_t out[20];
    // Without an output buffer the decoder only reports the size, which lets a caller allocate
    // before the real call.
    EXPECT_EQ(DecodeModelData(nullptr, in, 20), 20);
    ASSERT_EQ(DecodeModelData(out, in, 20), 20);
    uint8_t running = MODEL_CODEC_SEED;
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(out[i], uint8_t((in[i] ^ MODEL_CODEC_KEY[i % 16]) - running)) << i;
        // The running byte follows from the encoded input, not from the decoded output. Twenty
        // bytes are enough to take the 16-byte key past its end and back to its start.
        running = uint8_t(in[i] + MODEL_CODEC_ADDEND);
    }
    uint8_t back[20];
    EncodeModelData(back, out, 20);
    EXPECT_EQ(std::memcmp(back, in, 20), 0);
}

TEST(ModelDecoder, EveryLengthBothKeysAndInPlaceMatchTheRunningByteForm) {
    std::vector<uint8_t> in(2999);
    uint32_t seed = 77;
    // A fixed seed makes the same bytes on every run, and the top byte of each step is used as the
    // data.
    for (uint8_t& b : in) b = static_cast<uint8_t>((seed = seed * 1664525u + 1013904223u) >> 24);
    struct Codec {
        int (*decode)(uint8_t*, const uint8_t*, int);
        const uint8_t* key;
    } codecs[] = {{DecodeModelData, MODEL_CODEC_KEY}, {DecodeArmorModelData, ARMOR_CODEC_KEY}};
    for (const Codec& c : codecs) {
        std::vector<uint8_t> want(in.size());
        uint8_t running = MODEL_CODEC_SEED;
        for (size_t i = 0; i < in.size(); ++i) {
            want[i] = uint8_t((in[i] ^ c.key[i % 16]) - running);
            running = uint8_t(in[i] + MODEL_CODEC_ADDEND);
        }
        // A decoded byte depends only on the input up to its own position, so one expected buffer
        // serves as the answer for every shorter length.
        for (int length = 1; length <= 2999; ++length) {
            std::vector<uint8_t> out(length + 1, 0xAA);
            ASSERT_EQ(c.decode(out.data(), in.data(), length), length);
            ASSERT_EQ(std::memcmp(out.data(), want.data(), length), 0) << "length " << length;
            ASSERT_EQ(out[length], 0xAA) << "length " << length;  // nothing written past the end
        }
        std::vector<uint8_t> same(in);
        // Decoding in place overwrites the input, so the decoder must take what the next step
        // needs from an encoded byte before it stores the decoded one.
        c.decode(same.data(), same.data(), static_cast<int>(same.size()));
        EXPECT_EQ(same, want);
    }
}

TEST_F(ModelTest, EmptyCountsLoadWithOneEntryArrays) {
    Bytes w;
    w.Text("Empty", 32).I16(0).I16(0).I16(0);
    std::vector<uint8_t> file = PlainFile(w.b);
    ASSERT_TRUE(model.LoadFromMemory("e.bmd", file.data(), file.size()));
    EXPECT_EQ(model.MeshCount + model.BoneCount + model.ActionCount, 0);
    // Zero counts still give arrays that are not null, so a null pointer means a released or never
    // loaded record, not an empty model.
    EXPECT_NE(model.Meshes, nullptr);
    EXPECT_NE(model.Bones, nullptr);
    EXPECT_NE(model.Actions, nullptr);
    EXPECT_NE(model.TextureIds, nullptr);
}

TEST_F(ModelTest, DamagedFilesAreRefusedAndLeaveTheRecordEmpty) {
    const std::vector<uint8_t> good = PlainFile(HandMadeBody());
    // Every truncation is refused (the full file loads).
    for (size_t n = 0; n < good.size(); ++n) {
        // A new record for each length keeps one refused load from hiding what another leaves
        // behind.
        BmdModel m;
        EXPECT_FALSE(m.LoadFromMemory("cut.bmd", good.data(), n)) << n;
        EXPECT_EQ(m.MeshCount, 0);
        EXPECT_EQ(m.Loaded, 0);
    }
    // Counts and indexes beyond the data or the limits. Offsets are into the file.
    struct Patch {
        const char* what;
        size_t offset;
        int16_t value;
    } patches[] = {
        {"mesh count", 4 + 32, 51},         {"bone count", 4 + 34, 201},
        {"negative actions", 4 + 38 - 2, -1}, {"action count past data", 4 + 38 - 2, 30000},
        {"vertex count", 4 + 38, 15001},    {"triangle count past data", 4 + 38 + 6, 500},
        {"texture slot", 4 + 38 + 8, 1},    {"vertex bone", 4 + 48, 2},
        {"corner vertex", 4 + 48 + 48 + 20 + 8 + 2 + 4, 3}, {"neighbour", 4 + 48 + 48 + 20 + 8 + 26, 1},
    };
    // Each patch overwrites one little-endian 16-bit field of an otherwise good file. Index
    // patches go one past the end: vertex bone 2 with 2 bones, corner vertex 3 with 3 vertices,
    // neighbour 1 with 1 triangle.
    for (const Patch& p : patches) {
        std::vector<uint8_t> bad = good;
        bad[p.offset] = uint8_t(p.value & 0xFF);
        bad[p.offset + 1] = uint8_t((uint16_t(p.value) >> 8) & 0xFF);
        BmdModel m;
        EXPECT_FALSE(m.LoadFromMemory("bad.bmd", bad.data(), bad.size())) << p.what;
        EXPECT_EQ(m.Loaded, 0) << p.what;
    }
    // An encoded length beyond the file, with the log line the refusal writes.
    const std::string log = fixtures::ScratchDir("damaged_log") + "/VaskError.log";
    g_ErrorReport.Create(log.c_str());
    std::vector<uint8_t> enc = WriteModelFile(fixtures::MakeTestModel(), 12);
    // The body length stands at offset 4, after the head. Setting its two low bytes to FF makes it
    // at least 65535, more than this small file holds.
    enc[4] = 0xFF;
    enc[5] = 0xFF;
    EXPECT_FALSE(model.LoadFromMemory("len.bmd", enc.data(), enc.size()));
    g_ErrorReport.Destroy();
    const std::vector<uint8_t> text = fixtures::ReadBytes(log);
    EXPECT_NE(std::string(text.begin(), text.end()).find("len.bmd - File corrupted.\r\n"), std::string::npos);
}

TEST_F(ModelTest, OpenReleaseAndReload) {
    const std::string dir = fixtures::ScratchDir("open_release");
    fixtures::WriteBytes(dir + "/Hand.bmd", PlainFile(HandMadeBody()));
    EXPECT_FALSE(model.Open((dir + "/").c_str(), "Missing.bmd"));
    EXPECT_EQ(model.Loaded, 0);
    ASSERT_TRUE(model.Open((dir + "/").c_str(), "Hand.bmd"));
    // A load leaves PlaySpeed at 0, so 0.5 serves as a mark: it survives an Open that keeps the
    // record and is gone after one that reads the file again.
    model.Actions[0].PlaySpeed = 0.5f;
    // Without reload nothing changes; with reload the record is read again.
    ASSERT_TRUE(model.Open((dir + "/").c_str(), "Hand.bmd", false));
    EXPECT_EQ(model.Actions[0].PlaySpeed, 0.5f);
    ASSERT_TRUE(model.Open((dir + "/").c_str(), "Hand.bmd", true));
    EXPECT_EQ(model.Actions[0].PlaySpeed, 0.0f);
    model.Release();
    EXPECT_EQ(model.MeshCount, 0);
    EXPECT_EQ(model.Meshes, nullptr);
}

TEST_F(ModelTest, ReleaseKeepsTheSkinTexture) {
    const std::string dir = fixtures::ScratchDir("release_skin");
    auto pix = [](int, int) { return std::array<uint8_t, 4>{{1, 1, 1, 1}}; };
    fixtures::WriteBytes(dir + "/s.OZT", fixtures::MakeOzt(2, 2, 32, pix));
    // Only s.OZT exists in the folder; the registry is asked for the .tga name and finds the
    // container itself.
    ASSERT_TRUE(g_GlobalBitmap.LoadImage(TEXTURE_SKIN, (dir + "/s.tga").c_str(), GL_NEAREST, GL_REPEAT));
    ASSERT_TRUE(g_GlobalBitmap.LoadImage(31900, (dir + "/s.tga").c_str(), GL_NEAREST, GL_REPEAT));
    std::vector<uint8_t> file = WriteModelFile(fixtures::MakeTestModel(), 10);
    ASSERT_TRUE(model.LoadFromMemory("m.bmd", file.data(), file.size()));
    // The model has two meshes and so two texture slots. Setting them by hand gives Release one
    // shared skin texture, which must stay for other models, and one ordinary texture, which must
    // go.
    model.TextureIds[0] = TEXTURE_SKIN;
    model.TextureIds[1] = 31900;
    model.Release();
    EXPECT_NE(g_GlobalBitmap.FindTexture(TEXTURE_SKIN), nullptr);
    EXPECT_EQ(g_GlobalBitmap.FindTexture(31900), nullptr);
}

TEST(TextureScriptTest, SuffixLetters) {
    struct Case {
        const char* name;
        bool parsed;
        // The letters are capitals: R bright, H hidden, S scroll, N noEnv, and a repeated letter
        // does no harm. A letter that is not known fails the parse but keeps the flags already
        // set, as armor_R1 shows; vask_rgb_lights.jpg is bright without any capital.
        uint8_t bright, hidden, scroll, noEnv;
    } cases[] = {
        {"armor_RS.jpg", true, 1, 0, 1, 0},  {"armor_R1.jpg", false, 1, 0, 0, 0}, {"armor_rs.jpg", false, 0, 0, 0, 0},
        {"sword_NH.tga", true, 0, 1, 0, 1},  {"a_RHSNR.jpg", true, 1, 1, 1, 1},   {"vask_rgb_lights.jpg", true, 1, 0, 0, 0},
        {"plain.jpg", false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        TextureScript t;
        EXPECT_EQ(t.Parse(c.name), c.parsed) << c.name;
        EXPECT_EQ(t.Bright, c.bright) << c.name;
        EXPECT_EQ(t.Hidden, c.hidden) << c.name;
        EXPECT_EQ(t.Scroll, c.scroll) << c.name;
        EXPECT_EQ(t.NoEnv, c.noEnv) << c.name;
        EXPECT_EQ(t.OutlineMode, 0);
    }
}

}  // namespace
