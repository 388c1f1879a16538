// The Sworn mark beside a player's name label: the Sworn list of the viewport says whether it shows.
#include <gtest/gtest.h>

#include <vector>

#include "assets/texture_registry.h"
#include "characters/character_table.h"
#include "core/render_state.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "hero/chat/speech_balloons.h"
#include "platform/gl_api.h"
#include "receive/event_handlers.h"
#include "support/gl_recorder.h"
#include "support/started_window_system.h"
#include "support/test_files.h"
#include "support/text_recorder.h"
#include "ui/windows/social/sworn_ranking.h"

namespace {

constexpr int kKey = 0x155;
constexpr int kSheet = 31771;  // the first family's marks

// One entry of the viewport's Sworn list: family, key, rank and mark byte.
std::vector<uint8_t> SwornList(uint8_t family, int key, uint8_t rank, uint8_t mark) {
    std::vector<uint8_t> f(6 + 16, 0);
    f[0] = 0xC1;
    f[1] = static_cast<uint8_t>(f.size());
    f[2] = 0xF8;
    f[3] = 0x05;
    f[5] = 1;
    uint8_t* e = &f[6];
    e[0] = family;
    e[1] = static_cast<uint8_t>(key >> 8);
    e[2] = static_cast<uint8_t>(key);
    e[8] = rank;
    e[12] = mark;
    return f;
}

void NumberedTextures(GLsizei n, GLuint* names) {
    static GLuint next = 70000;
    for (GLsizei i = 0; i < n; ++i) names[i] = ++next;
}

TEST(SwornMarkLabel, TheMarkShowsBesideTheNameOnlyWhileTheListGaveTheCharacterOne) {
    // No context: every texture gets a name of its own, so the sheet's binding tells its draw.
    platform::LoadNullGlApi();
    gl.GenTextures = NumberedTextures;
    test_support::StartedWindowSystem windows;
    ASSERT_TRUE(windows.Start());
    const bool loaded = g_GlobalBitmap.FindTexture(kSheet) != nullptr;
    if (!loaded) {
        test_support::WorkingFolder run;
        ASSERT_TRUE(run.Enter(VASK_BINARY_DIR "/run"));
        ASSERT_TRUE(g_GlobalBitmap.LoadImage(kSheet, "Data\\Interface\\Sworn_mark_D_new.tga", GL_NEAREST, GL_CLAMP_TO_EDGE));
    }
    const BitmapEntry* sheet = g_GlobalBitmap.FindTexture(kSheet);
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(GetNewUISwornRanking(), nullptr);
    DeleteCharactersExcept(-1);
    CHARACTER* c = CreateCharacter(kKey, MODEL_PLAYER, 20, 20, 0.0f);
    ASSERT_NE(c, nullptr);
    c->Object.Kind = 1;
    c->Object.Visible = 1;  // a balloon is only given to a character in view
    for (uint8_t mark : {1, 0}) {
        SCOPED_TRACE(testing::Message() << "mark byte " << int(mark));
        ReceiveViewportSwornInfo(SwornList(1, kKey, 5, mark).data());
        ASSERT_EQ(c->SwornFaction, 1);
        ClearSpeechBalloons();
        SetSpeechBalloon("Ash", "hi", c, 0, -1);
        const SpeechBalloon* balloon = nullptr;
        for (const SpeechBalloon& b : g_SpeechBalloons)
            if (b.owner == c) balloon = &b;
        ASSERT_NE(balloon, nullptr);
        textrec::Install();
        glrec::Install();
        g_iBoundTexture = BOUND_TEXTURE_UNKNOWN;  // whatever an earlier draw left bound
        RenderSpeechBalloon(100, 50, balloon);
        int bound = 0;
        for (const glrec::Call& call : glrec::Calls())
            if (call.name == "BindTexture" && call.args.size() == 2 && call.args[1] == sheet->TextureName) ++bound;
        EXPECT_EQ(bound > 0, mark != 0);
        CUIRenderText::GetInstance()->Release();
    }
    ClearSpeechBalloons();
    DeleteCharactersExcept(-1);
    if (!loaded) g_GlobalBitmap.UnloadImage(kSheet, true);
    windows.Stop();
    platform::LoadRealGlApi();
}

}  // namespace
