// The text renderer on a typical chat line: layout into the text bitmap, ink into the strip texture and
// the strips drawn, counted in strips per second, without and with a real context.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "assets/texture_registry.h"
#include "bench_texture.h"
#include "core/camera.h"
#include "core/language_helper.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "platform/fonts.h"
#include "platform/gl_api.h"
#include "platform/gl_context.h"
#include "ui/classic/ui_render_text.h"

namespace {

// Measures how many font strips per second the text renderer gets through, once against the null
// GL table and once inside a real window. Both benchmarks build a TextSetup, check its ok flag and
// hand over to RenderLines, which draws one of these lines repeatedly. The benchmark's Arg is the
// index into this array, so a line added here also needs an Arg at both registrations.
const char* const kChatLines[] = {
    "[Party] Hero123: meet at the north gate in five minutes, bring potions",
    "\xC6\xC4\xC6\xBC: \xBA\xCF\xC2\xCA \xB9\xAE \xBE\xD5\xBF\xA1\xBC\xAD 5\xBA\xD0 \xC8\xC4\xBF\xA1 \xB8\xB8\xB3\xAA\xBF\xE4",
};

// The font, the language helper, the strip texture and the renderer, as the client has them.
struct TextSetup {
    // Stays false until every step of the constructor has succeeded; the benchmarks must check it
    // before drawing.
    bool ok = false;
    std::string dir;
    CLanguageHelper helper{"Eng"};
    TextSetup() {
        SetWindowSize(1024, 768);
        g_hFontNormal = platform::CreateFont("Gulim", 13, false);
        char tmpl[] = "/tmp/vask_bench_text_XXXXXX";
        // An early return leaves dir empty, which tells the destructor that there is no folder to
        // remove.
        if (!g_hFontNormal || !mkdtemp(tmpl)) return;
        dir = tmpl;
        ok = WriteBenchTexture(dir, "FontInput") &&
             g_GlobalBitmap.LoadImage(TEXTURE_FONT_STRIP, (dir + "/FontInput.tga").c_str(), GL_NEAREST,
                                      GL_CLAMP_TO_EDGE) &&
             CUIRenderText::GetInstance()->Create(nullptr);
    }
    ~TextSetup() {
        CUIRenderText::GetInstance()->Release();
        g_GlobalBitmap.UnloadAllImages();
        platform::DeleteFont(g_hFontNormal);
        g_hFontNormal = nullptr;
        // rmdir removes only an empty folder, so the texture file has to go first.
        if (!dir.empty()) {
            std::remove((dir + "/FontInput.OZT").c_str());
            rmdir(dir.c_str());
        }
    }
};

// Measures the line with the renderer's own font DC, so it needs a TextSetup that succeeded.
int StripsOf(const char* line) {
    platform::TextSize s{0, 0};
    GetLanguageHelper()->GetTextExtent(CUIRenderText::GetInstance()->GetFontDC(), line, 0, &s);
    // Rounds up, since a partly filled strip still counts: if a strip were 256 wide, a 300 pixel
    // line would give (300 + 255) / 256 = 2.
    return (s.cx + FONT_STRIP_WIDTH - 1) / FONT_STRIP_WIDTH;
}

void RenderLines(benchmark::State& state) {
    CUIRenderText* r = CUIRenderText::GetInstance();
    const char* line = kChatLines[state.range(0)];
    const int strips = StripsOf(line);
    r->SetTextColorRGBA(255, 230, 210, 255);
    for (auto _ : state) r->RenderText(10, 400, line, 0, 0, 1, nullptr);
    // Items are strips, not lines: 1000 iterations of a 3-strip line count as 3000.
    state.SetItemsProcessed(state.iterations() * strips);
    state.counters["strips_per_line"] = strips;
}

void BM_ChatLineCpuPath(benchmark::State& state) {
    platform::LoadNullGlApi();
    // The cached state describes calls made through the previous GL table, so it is reset after
    // the switch.
    ResetRenderStateCache();
    TextSetup setup;
    if (!setup.ok) {
        state.SkipWithError("no font with Korean coverage");
    } else {
        RenderLines(state);
    }
    platform::LoadRealGlApi();
}
BENCHMARK(BM_ChatLineCpuPath)->Arg(0)->Arg(1);

void BM_ChatLineOnContext(benchmark::State& state) {
    platform::ScopedGlWindow window(1024, 768);
    if (!window.Ok()) {
        state.SkipWithError(("no OpenGL context: " + window.Error()).c_str());
        return;
    }
    ResetRenderStateCache();
    // Declared after the window and so destroyed before it: the textures are released while the
    // context still exists.
    TextSetup setup;
    if (!setup.ok) {
        state.SkipWithError("no font with Korean coverage");
        return;
    }
    Begin2DMode();
    EnableAlphaBlend(true);
    RenderLines(state);
    // Waits for the queued drawing outside the timed loop, so the wait is not part of the measured
    // time.
    gl.Finish();
    End2DMode();
}
BENCHMARK(BM_ChatLineOnContext)->Arg(0)->Arg(1);

}  // namespace
