// The mark decorations: which kind makes which decoration, who gets the staff emblem, where the
// decorations stand, which formation cell is shown and when nothing is drawn.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "assets/bmd_model.h"
#include "characters/passes/decoration_parts.h"
#include "fakes/effects/assets_calls.h"
#include "fakes/world_modules/world_calls.h"
#include "characters/passes/object_mesh_passes.h"
#include "characters/part_fixture.h"
#include "characters/passes/part_render.h"
#include "core/render_state.h"
#include "data/guild_mark_cache.h"
#include "data/object_records.h"
#include "support/gl_recorder.h"

namespace {

// Model numbers and texture numbers are kept apart here: each loaded model gets a texture of its
// own, so the texture of a recorded pass tells which model was drawn.
constexpr int kBody = 9702;
constexpr int kSecondDecoration = 199;
constexpr int kEmblemTexture = 31601;
constexpr int kSecondTexture = 31602;
constexpr int kGuildSlot = 7;
constexpr int kEmblemChrome = 32042;  // the emblem model's own shine pass after its body
// Both chrome constants hold the same value, so only the place in the expected list tells whose
// shine pass it is: each follows the body texture of its own model.
constexpr int kSecondChrome = 32042;  // model 199's own pass draws its body a second time in chrome

struct Mark {
    int texture;
    int cell;
    float at[3];
};

// The sprites made: texture, the cell as its blend-mode argument, and the point.
bool TakeMark(const fakes::EffectSpawn& s, Mark& m) {
    // The mark is filled in before the kind is tested; the return value, true for kind 'S' alone,
    // says whether the spawn counts as a sprite.
    m = {s.type, s.blendMode, {s.position[0], s.position[1], s.position[2]}};
    return s.kind == 'S';
}
std::vector<Mark>& Marks() { return fakes::EffectSpawnView<Mark, TakeMark>(); }


// Renders one wearer built by hand, not taken from the character table. Model passes are seen
// through the Begin and End hooks, formation sprites through the recorded effect spawns.
class DecorationParts : public ::testing::Test {
protected:
    void SetUp() override {
        glrec::Install();
        // Set after Install, so that these two hooks are the ones left in gl while the test draws.
        gl.Begin = parttest::OnBegin;
        gl.End = parttest::OnEnd;
        ResetRenderStateCache();
        parttest::Passes().clear();
        Marks().clear();
        // The guild slot is global and the siege test writes names into it; TearDown puts this
        // copy back.
        m_SavedSlot = g_GuildMarks[kGuildSlot];

        // With 21 bones, bone 20 is the last one, and the decorations hang on it.
        Load(kBody, 21, parttest::kTexture);
        Load(MARK_EMBLEM_MODEL, 1, kEmblemTexture);
        Load(kSecondDecoration, 1, kSecondTexture);
        // Bone k of the wearer stands k × 5 up, unturned.
        for (int k = 0; k < 21; ++k) {
            std::memset(m_Bones[k], 0, sizeof(m_Bones[k]));
            for (int r = 0; r < 3; ++r) m_Bones[k][r][r] = 1.0f;
            // Puts the height into the translation column; bone 20 stands at 5 × 20 = 100, the
            // number behind the expected heights below.
            m_Bones[k][2][3] = 5.0f * k;
        }
        c.Reset();
        c.Object.Type = kBody;
        c.Object.Scale = 2.0f;
        c.Object.Alpha = 1.0f;
        c.Object.Position[0] = 1000, c.Object.Position[1] = 2000, c.Object.Position[2] = 50;
        // A turn other than the emblem's own 45 degrees, so a decoration that copied the wearer's
        // angle would show up.
        c.Object.Angle[2] = 30.0f;
        c.Object.BoneTransform = m_Bones;
        c.GuildStatus = 0xFF;
        c.GuildIndex = -1;
    }
    void TearDown() override {
        // The decorations go first, while the models they use are still loaded.
        DeleteCharacterMarks(&c);
        // The matrices are only lent: they belong to the fixture, so the pointer is cleared before
        // the character goes away.
        c.Object.BoneTransform = nullptr;
        for (int m : m_Loaded) g_ModelTable[m].Release();
        g_GuildMarks[kGuildSlot] = m_SavedSlot;
        platform::LoadNullGlApi();
    }
    void Load(int model, int bones, int texture) {
        const std::vector<uint8_t> file = parttest::BoxModelFile(1, bones);
        g_ModelTable[model].Release();
        // A failed ASSERT leaves this helper only. SetUp would go on with the next model, and the
        // failed one would not join m_Loaded.
        ASSERT_TRUE(g_ModelTable[model].LoadFromMemory("deco.bmd", file.data(), file.size()));
        g_ModelTable[model].TextureIds[0] = texture;
        m_Loaded.push_back(model);
    }
    // The textures of the models drawn by one render of the marks.
    std::vector<int> Render() {
        // Both lists grow with each draw, so they are emptied first and the result holds this
        // render alone.
        parttest::Passes().clear();
        Marks().clear();
        RenderCharacterMarks(&c);
        std::vector<int> textures;
        for (const parttest::Pass& p : parttest::Passes()) textures.push_back(p.texture);
        return textures;
    }

    CHARACTER c;
    float m_Bones[21][3][4];
    std::vector<int> m_Loaded;
    GuildMarkSlot m_SavedSlot{};
};

// Kinds 6 to 13 give a formation cell of kind minus 6, for example 9 gives 3 and 13 gives 7. A
// staff sign (flag 32 or 8, buff 28 or the name) turns the kind into 5, while flag 16 does not.
TEST_F(DecorationParts, EachMarkKindMakesItsDecoration) {
    enum Made { kNone, kEmblem, kFormation };
    const struct {
        int kind;
        int controlFlags;
        bool buff28;
        const char* name;
        int kindAfter;
        Made made;
        int cell;
    } cases[] = {
        {0, 0, false, "", 0, kNone, 0},          {3, 0, false, "", 3, kNone, 0},
        {4, 0, false, "", 4, kNone, 0},          {5, 0, false, "", 5, kEmblem, 0},
        {6, 0, false, "", 6, kFormation, 0},     {9, 0, false, "", 9, kFormation, 3},
        {13, 0, false, "", 13, kFormation, 7},   {14, 0, false, "", 14, kNone, 0},
        {7, 32, false, "", 5, kEmblem, 0},       {0, 8, false, "", 5, kEmblem, 0},
        {0, 0, true, "", 5, kEmblem, 0},         {7, 16, false, "", 7, kFormation, 1},
        // The maker's word in the name makes a staff character, in its exact spelling only.
        {7, 0, false, "xHalvornx", 5, kEmblem, 0}, {0, 0, false, "Halvorn", 5, kEmblem, 0},
        {7, 0, false, "xhalvornx", 7, kFormation, 1},
    };
    for (const auto& k : cases) {
        // Needed for each row, because CreateCharacterMark leaves an existing decoration in place
        // when the character is not staff.
        DeleteCharacterMarks(&c);
        c.MarkKind = static_cast<uint8_t>(k.kind);
        c.ControlFlags = static_cast<uint8_t>(k.controlFlags);
        c.Object.Buffs.ClearBuffs();
        if (k.buff28) c.Object.Buffs.RegisterBuff(28);
        // strncpy fills the rest with zeros, so a short or empty name leaves nothing of the name
        // from the row before.
        std::strncpy(c.Name, k.name, sizeof(c.Name) - 1);
        CreateCharacterMark(&c);
        SCOPED_TRACE(testing::Message() << "kind " << k.kind << " flags " << k.controlFlags << " " << k.name);
        EXPECT_EQ(c.MarkKind, k.kindAfter);
        // ASSERT and not EXPECT, since the lines below go through the pointer.
        ASSERT_EQ(c.MarkSprite != nullptr, k.made != kNone);
        if (k.made == kNone) continue;
        EXPECT_EQ(c.MarkSprite->GetBone(), 20);
        OBJECT* o = c.MarkSprite->GetObject();
        if (k.made == kEmblem) {
            // Both decoration classes are held through one base pointer, so the cast is what tells
            // a model part from a flat sprite part.
            auto* parts = dynamic_cast<CSParts*>(c.MarkSprite);
            ASSERT_NE(parts, nullptr);
            EXPECT_EQ(o->Type, MARK_EMBLEM_MODEL);
            EXPECT_TRUE(parts->KeepsAngle());
            EXPECT_FLOAT_EQ(o->Angle[2], 45.0f);
            EXPECT_FLOAT_EQ(o->UserFloat1, 0.5f);
            EXPECT_EQ(o->BlendMesh, -1);
        } else {
            ASSERT_NE(dynamic_cast<CSParts2D*>(c.MarkSprite), nullptr);
            EXPECT_EQ(o->Type, MARK_FORMATION_TEXTURE);
            // The cell is kept in the Skin field of the sprite's object from creation on; drawing
            // may still show another one, as the siege test checks.
            EXPECT_EQ(o->Skin, k.cell);
        }
    }
}

TEST_F(DecorationParts, AStaffCharacterKeepsItsEmblemWhateverMarkTheServerSends) {
    c.MarkKind = 7;
    CreateCharacterMark(&c);
    // Placed by hand so that there is a second decoration to lose; the character owns it from
    // here, and the staff path must delete it.
    c.MarkModel = new CSParts(kSecondDecoration, 20, false);
    ASSERT_NE(dynamic_cast<CSParts2D*>(c.MarkSprite), nullptr);
    // Staff control flags: the formation mark and the second decoration go, the emblem comes.
    c.ControlFlags = 32;
    CreateCharacterMark(&c);
    EXPECT_EQ(c.MarkKind, 5);
    EXPECT_EQ(c.MarkModel, nullptr);
    ASSERT_NE(dynamic_cast<CSParts*>(c.MarkSprite), nullptr);
    EXPECT_EQ(c.MarkSprite->GetObject()->Type, MARK_EMBLEM_MODEL);
    // Stands for a new mark arriving later: the staff check runs again and turns the 7 back into
    // 5.
    c.MarkKind = 7;
    CreateCharacterMark(&c);
    EXPECT_EQ(c.MarkKind, 5);
    EXPECT_EQ(c.MarkSprite->GetObject()->Type, MARK_EMBLEM_MODEL);
    // Without the flags a new kind alone leaves the existing decoration.
    c.ControlFlags = 0;
    c.MarkKind = 9;
    // The emblem is already there and the character is no longer staff, so kind 9 builds no
    // formation sprite.
    CreateCharacterMark(&c);
    EXPECT_EQ(c.MarkSprite->GetObject()->Type, MARK_EMBLEM_MODEL);
}

// Status 0x80 with a union name that is empty or equal to the guild name changes the cell: kind 6
// then shows 3 where it otherwise shows 0. Kinds 8, 12 and 9 show 5, 7 and 3 under that status.
TEST_F(DecorationParts, FormationCellsShowOnlyDuringASiege) {
    const struct {
        int kind;
        int status;
        const char* unionName;
        const char* guildName;
        bool siege;
        int cell;  // -1: nothing drawn
    } cases[] = {
        {9, 0xFF, "", "", false, -1},       {9, 0xFF, "", "", true, 3},         {6, 0x80, "", "Oak", true, 3},
        {6, 0x80, "Oak", "Oak", true, 3},   {6, 0x80, "Elm", "Oak", true, 0},   {6, 0x40, "", "Oak", true, 0},
        {8, 0x80, "", "Oak", true, 5},      {12, 0x80, "", "Oak", true, 7},     {9, 0x80, "", "Oak", true, 3},
        {13, 0x80, "", "Oak", false, -1},
    };
    // Ties the wearer to the slot whose names each row rewrites; without it the union rows would
    // have no names to compare.
    c.GuildIndex = kGuildSlot;
    for (const auto& k : cases) {
        DeleteCharacterMarks(&c);
        c.MarkKind = static_cast<uint8_t>(k.kind);
        c.GuildStatus = static_cast<uint8_t>(k.status);
        std::strcpy(g_GuildMarks[kGuildSlot].unionName, k.unionName);
        std::strcpy(g_GuildMarks[kGuildSlot].guildName, k.guildName);
        fakes::g_bCastleSiegeInProgress = k.siege;
        CreateCharacterMark(&c);
        // The sprite is made with or without a siege; the siege flag decides only whether it is
        // drawn.
        ASSERT_NE(c.MarkSprite, nullptr) << k.kind;
        Render();
        SCOPED_TRACE(testing::Message() << "kind " << k.kind << " status " << k.status << " " << k.unionName);
        if (k.cell < 0) {
            EXPECT_TRUE(Marks().empty());
            continue;
        }
        ASSERT_EQ(Marks().size(), 1u);
        EXPECT_EQ(Marks()[0].texture, MARK_FORMATION_TEXTURE);
        EXPECT_EQ(Marks()[0].cell, k.cell);
        // Over the feet, at the height of bone 20 + (120, 0, 0): 100 × 2 + 50.
        EXPECT_FLOAT_EQ(Marks()[0].at[0], 1000.0f);
        EXPECT_FLOAT_EQ(Marks()[0].at[1], 2000.0f);
        EXPECT_FLOAT_EQ(Marks()[0].at[2], 250.0f);
    }
}

TEST_F(DecorationParts, TheEmblemFollowsBone20AndKeepsItsAngleWhileTheSecondTurnsWithTheHead) {
    c.MarkKind = 5;
    CreateCharacterMark(&c);
    c.MarkModel = new CSParts(kSecondDecoration, 20, false);
    c.Object.HeadAngle[0] = 10.0f;
    // The order is part of the check: the second decoration is drawn before the emblem, and each
    // body before its chrome.
    EXPECT_EQ(Render(), (std::vector<int>{kSecondTexture, kSecondChrome, kEmblemTexture, kEmblemChrome}));
    const OBJECT* emblem = c.MarkSprite->GetObject();
    // Bone 20 + (70, -5, 0), scaled by 2, moved to the wearer.
    EXPECT_FLOAT_EQ(emblem->Position[0], 1140.0f);
    // The offset is scaled before it is added: -5 × 2 = -10 gives 1990, just as 70 × 2 = 140 gives
    // 1140 above.
    EXPECT_FLOAT_EQ(emblem->Position[1], 1990.0f);
    EXPECT_FLOAT_EQ(emblem->Position[2], 250.0f);
    EXPECT_FLOAT_EQ(emblem->Angle[2], 45.0f);
    // The wearer's 30 degrees less the head's 10 give 20.
    EXPECT_FLOAT_EQ(c.MarkModel->GetObject()->Angle[2], 20.0f);
}

TEST_F(DecorationParts, WhatHidesTheDecorations) {
    const struct {
        bool hidden;  // buff 18
        float alpha;  // the emblem's
        std::vector<int> drawn;
    } cases[] = {
        {false, 1.0f, {kSecondTexture, kSecondChrome, kEmblemTexture, kEmblemChrome}},
        {true, 1.0f, {}},
        {false, 0.005f, {kSecondTexture, kSecondChrome}},
    };
    for (const auto& k : cases) {
        DeleteCharacterMarks(&c);
        c.MarkKind = 5;
        CreateCharacterMark(&c);
        c.MarkModel = new CSParts(kSecondDecoration, 20, false);
        // Alpha belongs to each decoration's own object, so a nearly clear emblem drops out while
        // the second decoration is still drawn; buff 18 on the wearer hides both.
        c.MarkSprite->GetObject()->Alpha = k.alpha;
        c.Object.Buffs.ClearBuffs();
        if (k.hidden) c.Object.Buffs.RegisterBuff(18);
        EXPECT_EQ(Render(), k.drawn) << k.hidden << " " << k.alpha;
    }
}

// The decoration shares the MarkModel pointer with the second decoration, so DeleteCharacterMarks
// in TearDown frees it too.
TEST_F(DecorationParts, TheSkinDecorationIsMadeAtTheFirstDrawAndDrawnAfter) {
    RenderSkinDecoration(&c);
    ASSERT_NE(c.MarkModel, nullptr);
    const OBJECT* o = c.MarkModel->GetObject();
    EXPECT_EQ(o->Type, SKIN_DECORATION_MODEL);
    EXPECT_EQ(c.MarkModel->GetBone(), 20);
    EXPECT_FLOAT_EQ(o->UserFloat1, 0.25f);
    EXPECT_EQ(o->Owner, &c.Object);
    // The first call only creates the part. Drawing starts with the second call.
    EXPECT_TRUE(parttest::Passes().empty());
    CSParts* made = c.MarkModel;
    parttest::Passes().clear();
    RenderSkinDecoration(&c);
    // The same pointer shows that the part is reused and not built again at each draw.
    EXPECT_EQ(c.MarkModel, made);
    std::vector<int> drawn;
    for (const parttest::Pass& p : parttest::Passes()) drawn.push_back(p.texture);
    EXPECT_EQ(drawn, (std::vector<int>{kSecondTexture, kSecondChrome}));
}

}  // namespace
