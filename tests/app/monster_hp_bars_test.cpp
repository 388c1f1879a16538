// The monster health-bar table as the F3 E2 message fills it: within the frame, first free entry, first
// match; and the bars drawn over the monsters that have an entry.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/camera.h"
#include "data/object_records.h"
#include "helper/monster_hp_bars.h"
#include "hero/hero_control.h"
#include "receive/pet_handlers.h"
#include "support/overlay_fixture.h"
#include "world/view_frustum.h"

namespace {

// Twelve bytes: the key low byte first, kind, percent, then hp and maximum as 32-bit numbers, also
// low byte first. The maximum is fixed at 0x2710, which is 10000. Only the low 16 bits of hp are
// written, so values here must stay below 65536.
std::vector<uint8_t> Record(int16_t key, uint8_t kind, uint8_t percent, int32_t hp) {
    return {static_cast<uint8_t>(key), static_cast<uint8_t>(key >> 8), kind, percent,
            static_cast<uint8_t>(hp), static_cast<uint8_t>(hp >> 8), 0, 0, 0x10, 0x27, 0, 0};
}

// C2 F3 E2 [count] then the records; count is what the frame claims.
std::vector<uint8_t> Message(int count, const std::vector<std::vector<uint8_t>>& records) {
    // Six bytes stand before the records. The size is filled in last and, unlike the record
    // fields, high byte first: two records make 6 + 24 = 30, stored as 0 and 30.
    std::vector<uint8_t> frame = {0xC2, 0, 0, 0xF3, 0xE2, static_cast<uint8_t>(count)};
    for (const auto& r : records) frame.insert(frame.end(), r.begin(), r.end());
    frame[1] = static_cast<uint8_t>(frame.size() >> 8);
    frame[2] = static_cast<uint8_t>(frame.size());
    return frame;
}

// The table is global, so it is emptied after each test. A free entry is one whose key is -1,
// which is what Used counts by.
class MonsterHPBars : public ::testing::Test {
protected:
    void TearDown() override { ClearMonsterHPBars(); }
    static int Used() {
        int used = 0;
        for (const MonsterHPBar& bar : g_MonsterHPBars) used += bar.key != -1;
        return used;
    }
};

TEST_F(MonsterHPBars, EachMessageReplacesTheTableWithWhatTheFrameHolds) {
    // Both records have the same key and kind. They are not merged: each takes an entry, and the
    // search stops at the earlier one.
    ReceiveMonsterHPBars(Message(2, {Record(7, 2, 40, 400), Record(7, 2, 90, 900)}).data());
    ASSERT_EQ(Used(), 2);
    const MonsterHPBar* bar = FindMonsterHPBar(7, 2);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->percent, 40);  // two of one key: the first
    EXPECT_EQ(bar->hp, 400);
    EXPECT_EQ(bar->max, 10000);
    // The kind is part of the match, so the right key alone finds nothing.
    EXPECT_EQ(FindMonsterHPBar(7, 1), nullptr);

    // A count past the records the frame carries reads only those.
    ReceiveMonsterHPBars(Message(255, {Record(9, 2, 10, 100)}).data());
    // The frame is 6 + 12 = 18 bytes long, room for one record, whatever the count byte says.
    // Reading all 255 would run far past the end of the vector.
    EXPECT_EQ(Used(), 1);
    EXPECT_EQ(FindMonsterHPBar(7, 2), nullptr);
    ASSERT_NE(FindMonsterHPBar(9, 2), nullptr);

    // A count of zero still replaces the table, leaving it empty.
    ReceiveMonsterHPBars(Message(0, {}).data());
    EXPECT_EQ(Used(), 0);
}

TEST_F(MonsterHPBars, AFullTableDropsTheRest) {
    ClearMonsterHPBars();
    const std::vector<uint8_t> r = Record(3, 2, 50, 500);
    // Takes a bare record without the message header. The five calls past the limit must change
    // nothing.
    for (int i = 0; i < MAX_MONSTER_HP_BARS + 5; ++i) AddMonsterHPBar(r.data());
    EXPECT_EQ(Used(), MAX_MONSTER_HP_BARS);
    // A key matches as 16 bits, so a wider number finds the entry of its low half.
    EXPECT_NE(FindMonsterHPBar(0x10003, 2), nullptr);
}

// A camera 2000 units above the ground looking down, every point inside the view volume.
class MonsterHPBarDrawing : public OverlayDrawing {
protected:
    void SetUp() override {
        OverlayDrawing::SetUp();
        // The background and fill pictures of the bars. Loading can fail fatally inside the
        // helper, so the loop checks after each one and stops.
        for (uint32_t id : {32492u, 32493u}) {
            LoadPicture(id);
            if (HasFatalFailure()) return;
        }
        // The camera, the frustum planes and the selection are globals that this set-up
        // overwrites, so TearDown copies them back.
        std::memcpy(m_SavedCamera, g_mCameraMatrix, sizeof m_SavedCamera);
        std::memcpy(m_SavedNormals, g_FrustumNormals, sizeof m_SavedNormals);
        std::memcpy(m_SavedDistances, g_FrustumDistances, sizeof m_SavedDistances);
        m_SavedSelected = g_SelectedCharacter;
        SetViewport(0, 0, 640, 480);
        SetPerspective(30.0f, 640.0f / 480.0f, 10.0f, 10000.0f);
        // No rotation, only a shift of -2000 along z, which puts the ground 2000 units in front of
        // the camera.
        std::memset(g_mCameraMatrix, 0, sizeof g_mCameraMatrix);
        g_mCameraMatrix[0][0] = g_mCameraMatrix[1][1] = g_mCameraMatrix[2][2] = 1.0f;
        g_mCameraMatrix[2][3] = -2000.0f;
        // With zero normals and distances each plane test comes out as zero for whatever point is
        // given, so no character is culled.
        std::memset(g_FrustumNormals, 0, sizeof g_FrustumNormals);
        std::memset(g_FrustumDistances, 0, sizeof g_FrustumDistances);
        ClearMonsterHPBars();
    }
    void TearDown() override {
        // Undoes just the characters a test has put down. The box height and name are reset too,
        // as they would otherwise stay in the global array.
        for (int i : m_Used) {
            CHARACTER& c = g_Characters[i];
            c.Object.Live = 0;
            c.Object.Kind = 0;
            c.Object.BoundingBoxMax[2] = 0.0f;
            c.Name[0] = 0;
        }
        ClearMonsterHPBars();
        g_SelectedCharacter = m_SavedSelected;
        std::memcpy(g_mCameraMatrix, m_SavedCamera, sizeof m_SavedCamera);
        std::memcpy(g_FrustumNormals, m_SavedNormals, sizeof m_SavedNormals);
        std::memcpy(g_FrustumDistances, m_SavedDistances, sizeof m_SavedDistances);
        OverlayDrawing::TearDown();
    }
    // A character of the kind at (x, y) with a model 100 high, and its bar entry when percent is given.
    void Put(int index, int kind, float x, float y, const char* name, int percent = -1, int32_t hp = 0,
             int32_t max = 0) {
        // Noted before anything is written, so TearDown also cleans up a character without a bar
        // entry.
        m_Used.push_back(index);
        CHARACTER& c = g_Characters[index];
        // Index 3 gets key 303. The record below repeats this key, which is how the bar finds its
        // character.
        c.Key = static_cast<int16_t>(300 + index);
        c.Object.Kind = static_cast<uint8_t>(kind);
        c.Object.Live = 1;
        c.Object.Position[0] = x;
        c.Object.Position[1] = y;
        c.Object.Position[2] = 0.0f;
        c.Object.BoundingBoxMax[2] = 100.0f;
        std::snprintf(c.Name, sizeof c.Name, "%s", name);
        // A negative percent leaves the character without an entry, which the NoEntry case relies
        // on.
        if (percent < 0) return;
        // The layout of Record, but with all four bytes of both numbers, since 20000000 does not
        // fit in 16 bits.
        const uint8_t record[12] = {static_cast<uint8_t>(c.Key), static_cast<uint8_t>(c.Key >> 8),
                                    static_cast<uint8_t>(kind), static_cast<uint8_t>(percent),
                                    static_cast<uint8_t>(hp), static_cast<uint8_t>(hp >> 8),
                                    static_cast<uint8_t>(hp >> 16), static_cast<uint8_t>(hp >> 24),
                                    static_cast<uint8_t>(max), static_cast<uint8_t>(max >> 8),
                                    static_cast<uint8_t>(max >> 16), static_cast<uint8_t>(max >> 24)};
        AddMonsterHPBar(record);
    }
    // Where the bar of a character stands: its head 110 units above its model.
    static void Head(int index, int* sx, int* sy) {
        // For a character on the ground this is height 0 + 100 + 110 = 210, projected with the
        // camera of SetUp.
        const OBJECT& o = g_Characters[index].Object;
        const vec3_t head = {o.Position[0], o.Position[1], o.Position[2] + o.BoundingBoxMax[2] + 110.0f};
        ProjectPosition(head, sx, sy);
    }
    // Indices into g_Characters, filled by Put and walked by TearDown.
    std::vector<int> m_Used;
    mat34_t m_SavedCamera{};
    float m_SavedNormals[5][3]{};
    float m_SavedDistances[5]{};
    int32_t m_SavedSelected = -1;
};

struct Rect {
    int texture;
    double x, y, width, height;
};

// Each picture drawn: the texture bound last and its four corners (interface units, y down).
std::vector<Rect> Pictures() {
    std::vector<Rect> rects;
    // Kept across pictures, because one bind may serve several quads in a row.
    int texture = -1;
    std::vector<std::vector<double>> corners;
    for (const glrec::Call& c : glrec::Calls()) {
        // The second argument of a bind is the texture.
        if (c.name == "BindTexture") texture = static_cast<int>(c.args[1]);
        if (c.name != "Vertex2f") continue;
        corners.push_back(c.args);
        if (corners.size() < 4) continue;
        // Corner 0 is the top left and corner 2 the one opposite. Recorded y runs upwards, so it
        // is taken from 480: a recorded 300 becomes 180. The height is the upper y minus the
        // lower.
        rects.push_back({texture, corners[0][0], 480 - corners[0][1], corners[2][0] - corners[0][0],
                         corners[0][1] - corners[2][1]});
        corners.clear();
    }
    return rects;
}

TEST_F(MonsterHPBarDrawing, OnlyMonstersWithAnEntryShowABarAndTheSelectedOneItsNumbersInShort) {
    // The percent disagrees with the numbers on purpose of the check: 123456 of 20000000 is under
    // one percent, yet the bar has to be full, so its width follows the percent field.
    Put(3, 2, -300, 0, "Selected", 100, 123456, 20000000);
    Put(4, 2, 300, 0, "Other", 50, 40, 80);
    Put(5, 2, 0, 300, "NoEntry");
    // Has an entry but is of kind 1, so it must show nothing; the dead one has an entry and the
    // right kind.
    Put(6, 1, 0, -300, "NotAMonster", 70, 7, 10);
    Put(7, 2, 200, 200, "Dead", 70, 7, 10);
    // Cleared after Put, which sets it.
    g_Characters[7].Object.Live = 0;
    g_SelectedCharacter = 3;
    // Both recordings are emptied here so that only the calls of the drawing itself are examined.
    glrec::Clear();
    textrec::Texts().clear();
    RenderMonsterHPBars();

    int sx[2], sy[2];
    Head(3, &sx[0], &sy[0]);
    Head(4, &sx[1], &sy[1]);
    // With both heads at one x, a bar drawn over the wrong monster could go unnoticed.
    ASSERT_NE(sx[0], sx[1]);
    const std::vector<Rect> drawn = Pictures();
    ASSERT_EQ(drawn.size(), 4u);  // a background and a fill for each of the two
    // A full bar is 68 wide, so 50 percent gives 34.
    const double fills[2] = {68, 34};
    for (int m = 0; m < 2; ++m) {
        SCOPED_TRACE(m);
        const Rect& back = drawn[2 * m];
        const Rect& fill = drawn[2 * m + 1];
        EXPECT_EQ(back.texture, 32493);
        // The background spans 31 left to 39 right of the head and a full fill 30 left to 38
        // right, a border of 1 on either side. Vertically the fill of 3 sits in the 6 with 1.5
        // above and below.
        EXPECT_DOUBLE_EQ(back.x, sx[m] - 31);
        EXPECT_DOUBLE_EQ(back.y, sy[m]);
        EXPECT_DOUBLE_EQ(back.width, 70);
        EXPECT_DOUBLE_EQ(back.height, 6);
        EXPECT_EQ(fill.texture, 32492);
        EXPECT_DOUBLE_EQ(fill.x, sx[m] - 30);
        EXPECT_DOUBLE_EQ(fill.y, sy[m] + 1.5);
        EXPECT_NEAR(fill.width, fills[m], 1e-4);
        EXPECT_DOUBLE_EQ(fill.height, 3);
    }
    const std::vector<textrec::Text>& texts = textrec::Texts();
    ASSERT_EQ(texts.size(), 2u);
    // Thousands are shortened to k and millions to kk: 123456 gives 123k and 20000000 gives 20kk.
    EXPECT_EQ(texts[0].text, "HP 123k/20kk");
    EXPECT_EQ(texts[0].colour, textrec::Rgba(0, 255, 0));
    EXPECT_EQ(texts[0].x, sx[0] + 5);
    EXPECT_EQ(texts[0].y, sy[0] - 10);
    EXPECT_EQ(texts[0].boxWidth, 180);
    // A monster that is not selected shows its name instead, in another colour and one unit
    // higher.
    EXPECT_EQ(texts[1].text, "Other");
    EXPECT_EQ(texts[1].colour, textrec::Rgba(255, 189, 25));
    EXPECT_EQ(texts[1].x, sx[1] + 5);
    EXPECT_EQ(texts[1].y, sy[1] - 11);
    for (const textrec::Text& t : texts) EXPECT_EQ(t.font, g_hFontBold);
    EXPECT_EQ(g_iBlendState, 0) << "blending ends switched off";
}

}  // namespace
