// The game scene's interface on llvmpipe: the main frame with its gauges, experience bar and skill row,
// and the chat log empty or holding as many lines as it keeps, drawn and finished once a frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "assets/scene_textures.h"
#include "assets/texture_registry.h"
#include "bench_world_entry.h"
#include "core/camera.h"
#include "core/language_helper.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/object_records.h"
#include "platform/fonts.h"
#include "platform/gl_context.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/hud/main_frame_window.h"

namespace {

// Lines of the log's kinds, long enough that some wrap to two rows.
void FillChatLog(CNewUIChatLogWindow& log, int lines) {
    static const char* const kLines[] = {
        "meet at the north gate in five minutes",
        "anyone selling a shield of the second grade? paying well, whisper me",
        "\xBA\xCF\xC2\xCA \xB9\xAE \xBE\xD5\xBF\xA1\xBC\xAD 5\xBA\xD0 \xC8\xC4\xBF\xA1 \xB8\xB8\xB3\xAA\xBF\xE4",
        "the party gathers by the well",
    };
    static const int kTypes[] = {1, 1, 2, 5, 6, 3};
    for (int i = 0; i < lines; ++i) {
        char name[16];
        std::snprintf(name, sizeof(name), "Talker%d", i % 7);
        log.AddText(name, kLines[i % 4], kTypes[i % 6], 0);
    }
}

void BM_HudAndChatLogOnContext(benchmark::State& state) {
    if (!EnterBenchGame(state, "vask_bench_hud_frame")) return;
    // Declared before everything that lives on the context, so it is destroyed last, after the
    // textures and fonts are released below. Leaving early here is still harmless to the globals,
    // since none has been changed in this function yet.
    platform::ScopedGlWindow window(800, 600);
    if (!window.Ok()) {
        state.SkipWithError(("no OpenGL context: " + window.Error()).c_str());
        return;
    }
    SetWindowSize(800, 600);
    // The cached switches may describe an earlier context, while this one starts from GL defaults.
    ResetRenderStateCache();
    g_hFontNormal = platform::CreateFont("Gulim", 12, false);
    g_hFontBold = platform::CreateFont("Gulim", 12, true);
    std::unique_ptr<CLanguageHelper> language(new CLanguageHelper("Eng"));
    CHARACTER hero{};
    // g_pHero points at a local for the length of the run, so the old pointer has to be put back
    // before returning.
    CHARACTER* const keptHero = g_pHero;
    g_pHero = &hero;
    // Part-filled values, so the gauges have both a full and an empty stretch to draw: life 140 of
    // 260 is a little over half.
    g_HeroAttributes->level = 12;
    g_HeroAttributes->life = 140, g_HeroAttributes->maxLife = 260;
    g_HeroAttributes->mana = 55, g_HeroAttributes->maxMana = 90;
    g_HeroAttributes->experience = 9100, g_HeroAttributes->nextExperience = 12000;
    OpenFontTextures();
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // The tests run left to right and stop at the first failure, so the windows are made only once
    // the system exists. A failure skips the loop but still reaches the releases below.
    if (!g_hFontNormal || !CUIRenderText::GetInstance()->Create(nullptr) || !ui->Create() ||
        !ui->CreateMainSceneWindows() || !ui->GetNewUIChatLogWindow() || !GetNewUIMainFrameWindow()) {
        state.SkipWithError("the interface could not be made on the sample data");
    } else {
        CNewUIChatLogWindow& log = *ui->GetNewUIChatLogWindow();
        // Filled once outside the loop, so adding lines is not timed, only drawing them.
        FillChatLog(log, static_cast<int>(state.range(0)));
        for (auto _ : state) {
            Begin2DMode();
            GetNewUIMainFrameWindow()->Render();
            log.Render();
            End2DMode();
            // Waits for the drawing to end; without it the time could cover little more than
            // queuing the commands.
            gl.Finish();
        }
        state.counters["log_lines"] = static_cast<double>(state.range(0));
    }
    // Reached after success and failure alike, while the context still exists.
    ui->ReleaseMainSceneWindows();
    ui->Release();
    CUIRenderText::GetInstance()->Release();
    g_GlobalBitmap.UnloadAllImages();
    platform::DeleteFont(g_hFontNormal);
    platform::DeleteFont(g_hFontBold);
    g_hFontNormal = g_hFontBold = nullptr;
    g_pHero = keptHero;
    ResetRenderStateCache();
}
// An empty log against a full one: what the rows of text cost.
BENCHMARK(BM_HudAndChatLogOnContext)->Arg(0)->Arg(CHAT_LOG_MAX_LINES)->Unit(benchmark::kMillisecond);

}  // namespace
