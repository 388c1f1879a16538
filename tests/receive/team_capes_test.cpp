// The guild messages as the character renderer reads them: the sides of a battle-soccer war and of a
// battle-soccer match wear coloured capes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "characters/character_cloth.h"
#include "characters/character_render.h"
#include "characters/character_table.h"
#include "characters/rigged_model.h"
#include "core/render_state.h"
#include "data/guild_mark_cache.h"
#include "data/guild_war_state.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "platform/gl_api.h"
#include "receive/guild_handlers.h"
#include "receive/guild_war_marks.h"
#include "receive/hero_handlers.h"
#include "support/gl_recorder.h"

namespace {

class TeamCapes : public ::testing::Test {
protected:
    void SetUp() override {
        m_SavedHero = g_pHero;
        m_SavedWorld = g_MapManager.WorldActive;
        g_MapManager.WorldActive = 0;
        glrec::Install();
        ResetRenderStateCache();
        chartest::LoadRiggedModel(MODEL_PLAYER);
        g_ModelTable[MODEL_PLAYER].TextureIds[0] = g_ModelTable[MODEL_PLAYER].TextureIds[1] = 31101;
        std::memset(g_GuildMarks, 0, sizeof(GuildMarkSlot) * 8);
        std::snprintf(g_GuildMarks[1].guildName, sizeof g_GuildMarks[1].guildName, "%s", "Brakka");
        std::snprintf(g_GuildMarks[2].guildName, sizeof g_GuildMarks[2].guildName, "%s", "Wellun");
        g_pHero = &Player(0, 1);
    }
    void TearDown() override {
        for (int i : {0, 3}) DeleteCharacterCloth(&g_Characters[i], &g_Characters[i].Object, nullptr);
        for (int i : {0, 3}) g_Characters[i].Reset();
        ClearGuildWarState();
        g_bBattleSoccerActive = 0;
        std::memset(g_BattleSoccerGuildNames, 0, sizeof g_BattleSoccerGuildNames);
        std::memset(g_GuildMarks, 0, sizeof(GuildMarkSlot) * 8);
        g_ModelTable[MODEL_PLAYER].Release();
        g_MapManager.WorldActive = m_SavedWorld;
        g_pHero = m_SavedHero;
        platform::LoadNullGlApi();
    }
    // A player of a class without a cape of its own, in the guild of that mark slot.
    static CHARACTER& Player(int index, int guild) {
        CHARACTER& c = g_Characters[index];
        SetupCharacter(&c, MODEL_PLAYER, 100, 100, 0.0f);
        c.Key = static_cast<int16_t>(index + 1);
        c.Object.Kind = 1;
        c.Object.Alpha = 1.0f;
        c.Object.Scale = 1.0f;
        for (CharacterPart& p : c.BodyPart) p.Type = -1;
        c.Weapon[0].Type = c.Weapon[1].Type = -1;
        c.Helper.Type = -1;
        c.GuildIndex = static_cast<int16_t>(guild);
        return c;
    }
    // The colour set before the first cape piece drawn; empty when no cape was drawn.
    static std::vector<double> CapeColour(CHARACTER& c) {
        DeleteCharacterCloth(&c, &c.Object, nullptr);
        glrec::Clear();
        ResetRenderStateCache();
        RenderCharacter(&c, &c.Object, false);
        std::vector<double> colour, first;
        for (const glrec::Call& call : glrec::Calls()) {
            if (call.name == "Color3f") colour = call.args;
            if (call.name == "Begin" && call.args[0] == GL_QUADS && first.empty()) first = colour;
        }
        return first;
    }
    CHARACTER* m_SavedHero = nullptr;
    int m_SavedWorld = 0;
};

std::vector<uint8_t> Frame(uint8_t code, int sub, size_t size) {
    std::vector<uint8_t> f(size, 0);
    f[0] = 0xC1;
    f[1] = static_cast<uint8_t>(size);
    f[2] = code;
    if (sub >= 0) f[3] = static_cast<uint8_t>(sub);
    return f;
}

TEST_F(TeamCapes, TheWarAndMatchMessagesDressTheSidesTheRendererDraws) {
    const std::vector<double> red = {1, 0.2f, 0}, blue = {0, 0.2f, 1};
    CHARACTER& enemy = Player(3, 2);
    EXPECT_TRUE(CapeColour(enemy).empty()) << "no war, no cape";

    // A battle-soccer war against Wellun, the hero's guild on side 1: it wears blue, the enemy red.
    std::vector<uint8_t> war = Frame(0x62, -1, 13);
    std::memcpy(&war[3], "Wellun", 6);
    war[11] = 1;
    war[12] = 1;
    ReceiveGuildBeginWar(war.data());
    const std::vector<double> warColour = CapeColour(enemy);
    ASSERT_EQ(warColour.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(warColour[i], red[i], 1e-6);
    ClearGuildWarState();

    // A match of Brakka against Wellun: the second guild wears blue.
    std::vector<uint8_t> score = Frame(0xF3, 0x23, 22);
    std::memcpy(&score[4], "Brakka", 6);
    score[12] = 2;
    std::memcpy(&score[13], "Wellun", 6);
    score[21] = 1;
    ReceiveBattleSoccerScore(score.data());
    const std::vector<double> matchColour = CapeColour(enemy);
    ASSERT_EQ(matchColour.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(matchColour[i], blue[i], 1e-6);

    // The match's end takes the capes off.
    score[12] = 255;
    ReceiveBattleSoccerScore(score.data());
    EXPECT_TRUE(CapeColour(enemy).empty());
}

}  // namespace
