// The texts of the guild creation window and the option window, in the sample's texts and the client's
// fonts at its window sizes: each stands inside its frame and clear of the buttons, boxes and wells
// drawn beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/texture_registry.h"
#include "core/language_helper.h"
#include "core/screen_size.h"
#include "data/text_table.h"
#include "platform/fonts.h"
#include "platform/text_dc.h"
#include "support/gl_recorder.h"
#include "support/text_recorder.h"
#include "ui/classic/text_placement.h"
#include "ui/framework/msgbox_layout.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/system_menu_msgbox.h"
#include "ui/windows/social/guild_make_window.h"
#include "ui/windows/hud_fixture.h"
#include "ui/windows/hud/buff_window.h"
#include "ui/windows/hud/option_window.h"
#include "ui/windows/items/item_endurance_info.h"
#include "ui/windows/items/mix_msgbox_layouts.h"
#include "ui/windows/npcs/npc_menu_msgbox.h"

namespace {

struct Rect {
    int x, y, w, h;
};

// A text as drawn, in interface units.
struct Placed {
    int left, top, right, bottom;
};

class WindowTextFrames : public hud_test::HudTest {
protected:
    void SetUp() override {
        hud_test::HudTest::SetUp();
        if (HasFatalFailure()) return;
        // The sample's texts, as the client reads them (the captions windows take at their making too).
        ASSERT_TRUE(g_TextTable.Load(VASK_BINARY_DIR "/run/Data/Local/Text.bmd", TEXT_COUNTRY_MASK_STARTUP));
        m_SavedW = g_iWindowWidth;
        m_SavedH = g_iWindowHeight;
        m_pDC = platform::CreateTextDC();
        ASSERT_NE(m_pDC, nullptr);
    }
    void TearDown() override {
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        if (m_pDC) platform::DeleteTextDC(m_pDC);
        SetWindowSize(m_SavedW, m_SavedH);
        platform::SetFontPixelHeight(g_hFontNormal, 12);
        platform::SetFontPixelHeight(g_hFontBold, 12);
        ASSERT_TRUE(CUIRenderText::GetInstance()->Create(nullptr));
        hud_test::HudTest::TearDown();
    }
    // The client's window size and the fonts it makes for it.
    static void UseWindowSize(unsigned width) {
        SetWindowSize(width, width * 3 / 4);
        const int pixels = FontBaseSizeForWidth(width) - 1;
        ASSERT_TRUE(platform::SetFontPixelHeight(g_hFontNormal, pixels));
        ASSERT_TRUE(platform::SetFontPixelHeight(g_hFontBold, pixels));
    }
    // What the drawing wrote.
    static std::vector<textrec::Text> Drawn(void (*draw)()) {
        textrec::Install();
        draw();
        CUIRenderText::GetInstance()->Release();
        return textrec::Texts();
    }
    // The text as it shows, placed by its alignment and measured in its font, in interface units.
    Placed Measured(const textrec::Text& t) const {
        platform::SelectTextFont(m_pDC, t.font);
        platform::TextSize size{0, 0};
        GetLanguageHelper()->GetTextExtent(m_pDC, t.text.c_str(), 0, &size);
        const int w = static_cast<int>(size.cx / g_fScreenRateX + 0.5f);
        const int h = static_cast<int>(size.cy / g_fScreenRateY + 0.5f);
        const int left = t.alignment == 3 && t.boxWidth > 0 ? t.x + (t.boxWidth - w) / 2 : t.x;
        return {left, t.y, left + w, t.y + h};
    }
    // Each of the texts is drawn inside the frame and clear of every box beside it.
    void ExpectInside(const std::vector<textrec::Text>& drawn, const std::vector<std::string>& texts, Rect frame,
                      const std::vector<Rect>& beside) const {
        for (const std::string& text : texts) {
            SCOPED_TRACE("\"" + text + "\"");
            const textrec::Text* found = nullptr;
            for (const textrec::Text& d : drawn)
                if (d.text == text) found = &d;
            ASSERT_NE(found, nullptr) << "not drawn";
            const Placed p = Measured(*found);
            EXPECT_GE(p.left, frame.x) << "runs past the frame's left";
            EXPECT_LE(p.right, frame.x + frame.w) << "runs past the frame's right";
            EXPECT_GE(p.top, frame.y);
            EXPECT_LE(p.bottom, frame.y + frame.h);
            // A line's height holds its leading under the letters: a box may cover a quarter of it.
            for (const Rect& r : beside) {
                const int rows = std::min(p.bottom, r.y + r.h) - std::max(p.top, r.y);
                EXPECT_FALSE(p.left < r.x + r.w && r.x < p.right && rows * 4 > p.bottom - p.top)
                    << "under the box at " << r.x << "," << r.y;
            }
        }
    }
    // The table's texts of those numbers.
    static std::vector<std::string> Texts(std::initializer_list<int> numbers) {
        std::vector<std::string> texts;
        for (int number : numbers) texts.push_back(g_TextTable.GetText(number));
        return texts;
    }
    unsigned m_SavedW = 640, m_SavedH = 480;
    platform::TextDC* m_pDC = nullptr;
};

// The first window sizes of the client's resolution list.
constexpr unsigned kWindowWidths[] = {800, 1024, 1152};
// Inside a window's side pieces.
constexpr int kSide = 21;

void RenderGuildMake() { CNewUISystem::GetInstance()->GetNewUIGuildMakeWindow()->Render(); }

TEST_F(WindowTextFrames, TheGuildCreationTextsStandInsideTheFrameAndBesideTheNameWell) {
    CNewUIGuildMakeWindow* make = CNewUISystem::GetInstance()->GetNewUIGuildMakeWindow();
    ASSERT_NE(make, nullptr);
    const int x = make->GetX(), y = make->GetY();
    const Rect inside{x + kSide, y, 190 - 2 * kSide, 429};
    for (unsigned width : kWindowWidths) {
        SCOPED_TRACE(width);
        UseWindowSize(width);
        make->SetStep(0);
        ExpectInside(Drawn(RenderGuildMake), Texts({180, 181}), inside, {{x + 41, y + 100, 108, 29}});
        make->SetStep(1);
        ExpectInside(Drawn(RenderGuildMake), Texts({182, 183, 184}), {x + 10, y, 170, 429},
                     {{x + 45, y + 60, 108, 23}, {x + 16, y + 231, 23, 23}});
    }
    make->SetStep(0);
}

TEST_F(WindowTextFrames, TheOptionLabelsEndBeforeTheirCheckBoxesAndTheFrame) {
    CNewUIOptionWindow* options = GetNewUIOptionWindow();
    ASSERT_NE(options, nullptr);
    CNewUISystem::GetInstance()->Show(35);
    const int x = options->GetX(), y = options->GetY();
    const std::vector<Rect> boxes = {{x + 150, y + 43, 15, 15}, {x + 150, y + 65, 15, 15}, {x + 150, y + 127, 15, 15},
                                     {x + 33, y + 104, 124, 16}, {x + 25, y + 168, 141, 29}};
    for (unsigned width : kWindowWidths) {
        SCOPED_TRACE(width);
        UseWindowSize(width);
        const std::vector<textrec::Text> drawn = Drawn([] { GetNewUIOptionWindow()->Render(); });
        ExpectInside(drawn, Texts({386, 387, 389, 919, 1840}), {x + kSide, y, 190 - 2 * kSide, 269}, boxes);
        // The size in use inside the resolution box, clear of its list button.
        ExpectInside(drawn, {std::to_string(width) + "x" + std::to_string(width * 3 / 4)}, {x + 88, y + 207, 68, 21},
                     {{x + 140, y + 209, 15, 13}});
        std::vector<std::string> sizes;
        for (int i = 0; i < RESOLUTION_COUNT; ++i) {
            unsigned w = 0, h = 0;
            ResolutionSize(i, &w, &h);
            sizes.push_back(std::to_string(w) + "x" + std::to_string(h));
        }
        Click(options, x + 145, y + 214);  // the list button
        ASSERT_TRUE(options->IsResolutionListOpen());
        const std::vector<textrec::Text> listed = Drawn([] { GetNewUIOptionWindow()->Render(); });
        Click(options, x + 145, y + 214);
        // The list's labels inside the dark of its table frame.
        ExpectInside(listed, sizes, {x + 193, y, 63, 272}, {});
    }
    CNewUISystem::GetInstance()->Hide(35);
}

}  // namespace

namespace {

// A text where the renderer put it, in interface units.
struct PlacedText {
    std::string text;
    float left, top, width, height, fullWidth;
    size_t glCall;  // recorded gl calls before it: a button's caption comes after its face
};

std::vector<PlacedText>& PlacedTexts() {
    static std::vector<PlacedText> texts;
    return texts;
}

void RecordPlacement(const TextPlacement& p) {
    PlacedTexts().push_back({p.text, p.left, p.top, p.width, p.height, p.fullWidth, glrec::Calls().size()});
}

// A button face as drawn, in interface units, and the gl call that drew it.
struct Face {
    float x, y, w, h;
    size_t glCall;
};

// The pictures the sample set draws as button faces.
constexpr int kButtonFaces[] = {31323, 31324, 31325, 31326, 31327, 31328, 31329, 31367, 31433, 31689, 31767};

// One window that writes text: how to bring it up, draw it, and the frame its texts keep to.
struct TextWindow {
    const char* name;
    void (*open)();
    bool (*render)();
    Rect (*frame)();
};

// The hero as the fixture made it, kept while a window is drawn for another.
CHARACTER s_SavedHero;

VORN3B::CNewUIEmptyWindow* Shown(int id) { return CNewUISystem::GetInstance()->GetNewUIWindow(id); }
// A side window's frame, up to the inner line of its right side piece: the Parts place texts over the
// left piece, never over the right one.
constexpr int kRightPiece = 20;
Rect SideFrame(int id) { return {Shown(id)->GetX(), Shown(id)->GetY(), 190 - kRightPiece, 429}; }
VORN3B::CNewUIMessageBoxBase* TopBox() {
    const auto& boxes = VORN3B::CNewUIMessageBoxMng::GetInstance()->GetMsgBoxes();
    return boxes.empty() ? nullptr : boxes.back();
}
Rect BoxFrame() {
    VORN3B::CNewUIMessageBoxBase* b = TopBox();
    return b ? Rect{b->GetX(), b->GetY(), b->GetWidth(), b->GetHeight()} : Rect{0, 0, 0, 0};
}
bool RenderBox() { return TopBox() && TopBox()->Render(); }
template <class L>
void OpenBox() {
    VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
    OpenLayoutMsgBox<L>();
}

#define VASK_SIDE_WINDOW(id)                                                         \
    {"window " #id, [] { CNewUISystem::GetInstance()->Show(id); },                  \
     [] { return Shown(id)->Render(); }, [] { return SideFrame(id); }}
#define VASK_MENU_BOX(L) {#L, OpenBox<VORN3B::L>, RenderBox, BoxFrame}

class WindowTextPlaces : public WindowTextFrames {
protected:
    void SetUp() override {
        WindowTextFrames::SetUp();
        if (HasFatalFailure()) return;
        m_Saved = SetTextPlacementObserver(RecordPlacement);
    }
    void TearDown() override {
        SetTextPlacementObserver(m_Saved);
        WindowTextFrames::TearDown();
    }
    // The texts a drawing writes and the button faces it draws.
    static std::vector<Face> Draw(bool (*render)(), std::vector<PlacedText>* texts) {
        glrec::Clear();
        PlacedTexts().clear();
        render();
        *texts = PlacedTexts();
        std::vector<Face> faces;
        size_t call = 0;
        double bound = -1;
        std::vector<double> names;
        for (int id : kButtonFaces)
            if (const BitmapEntry* e = g_GlobalBitmap.FindTexture(static_cast<uint32_t>(id))) names.push_back(e->TextureName);
        std::vector<const glrec::Call*> corners;
        for (const glrec::Call& c : glrec::Calls()) {
            ++call;
            if (c.name == "BindTexture") bound = c.args[1];
            if (c.name == "Begin") corners.clear();
            if (c.name == "Vertex2f") corners.push_back(&c);
            if (c.name != "End" || corners.size() != 4) continue;
            if (std::find(names.begin(), names.end(), bound) == names.end()) continue;
            const float x = static_cast<float>(corners[0]->args[0]) / g_fScreenRateX;
            const float y = (static_cast<float>(g_iWindowHeight) - static_cast<float>(corners[0]->args[1])) / g_fScreenRateY;
            const float w = static_cast<float>(corners[2]->args[0] - corners[0]->args[0]) / g_fScreenRateX;
            const float h = static_cast<float>(corners[0]->args[1] - corners[2]->args[1]) / g_fScreenRateY;
            faces.push_back({x, y, w, h, call});
        }
        return faces;
    }
    // A click on the option window's list button.
    static void ToggleResolutionList() {
        CNewUIOptionWindow* options = GetNewUIOptionWindow();
        Click(options, options->GetX() + 145, options->GetY() + 214);
    }
    TextPlacementObserver m_Saved = nullptr;
};

// Every window below writes its texts whole, inside its frame and clear of the button faces, other
// than the captions drawn on them.
TEST_F(WindowTextPlaces, EveryTextStandsWholeInsideItsWindowAndOffTheButtons) {
    const TextWindow windows[] = {
        VASK_SIDE_WINDOW(3),  VASK_SIDE_WINDOW(4),  VASK_SIDE_WINDOW(5),  VASK_SIDE_WINDOW(6),  VASK_SIDE_WINDOW(7),
        VASK_SIDE_WINDOW(8),  VASK_SIDE_WINDOW(9),  VASK_SIDE_WINDOW(10), VASK_SIDE_WINDOW(11), VASK_SIDE_WINDOW(12),
        VASK_SIDE_WINDOW(13), VASK_SIDE_WINDOW(14), VASK_SIDE_WINDOW(15), VASK_SIDE_WINDOW(16), VASK_SIDE_WINDOW(19),
        VASK_SIDE_WINDOW(20), VASK_SIDE_WINDOW(21), VASK_SIDE_WINDOW(22), VASK_SIDE_WINDOW(23), VASK_SIDE_WINDOW(24),
        VASK_SIDE_WINDOW(25), VASK_SIDE_WINDOW(26), VASK_SIDE_WINDOW(59), VASK_SIDE_WINDOW(60), VASK_SIDE_WINDOW(61),
        VASK_SIDE_WINDOW(62), VASK_SIDE_WINDOW(63), VASK_SIDE_WINDOW(67), VASK_SIDE_WINDOW(69), VASK_SIDE_WINDOW(70),
        VASK_SIDE_WINDOW(71), VASK_SIDE_WINDOW(74), VASK_SIDE_WINDOW(76),
        VASK_MENU_BOX(CTrainerMenuMsgBoxLayout), VASK_MENU_BOX(CTrainerRecoverMsgBoxLayout),
        VASK_MENU_BOX(CSeedMasterMenuMsgBoxLayout), VASK_MENU_BOX(CSeedInvestigatorMenuMsgBoxLayout),
        VASK_MENU_BOX(CDelgardoMainMenuMsgBoxLayout), VASK_MENU_BOX(CChaosMixMenuMsgBoxLayout),
        VASK_MENU_BOX(CSystemMenuMsgBoxLayout),
        {"option window",
         [] {
             CNewUISystem::GetInstance()->Show(35);
             if (GetNewUIOptionWindow()->IsResolutionListOpen()) ToggleResolutionList();
         },
         [] { return Shown(35)->Render(); },
         [] { return Rect{Shown(35)->GetX(), Shown(35)->GetY(), 190 - kRightPiece, 269}; }},
        // With the resolution list open beside it, its labels inside the list's table frame.
        {"option window and its resolution list",
         [] {
             CNewUISystem::GetInstance()->Show(35);
             if (!GetNewUIOptionWindow()->IsResolutionListOpen()) ToggleResolutionList();
         },
         [] { return Shown(35)->Render(); }, [] { return Rect{Shown(35)->GetX(), Shown(35)->GetY(), 260, 272}; }},
        // The tooltip of a buff with a day and more to run, under the cursor: its box is centred on the
        // icon, so its texts are whole when they stand in it.
        {"buff tooltip",
         [] {
             CNewUIBuffWindow* buffs = GetNewUIBuffWindow();
             buffs->ClearTimers();
             buffs->SetTimer(1, 90061);
             const int32_t values[] = {25};
             buffs->SetTimerText(1, values, 1);
             g_iMouseX = buffs->GetX() + 2;
             g_iMouseY = buffs->GetY() + 2;
         },
         [] { return GetNewUIBuffWindow()->Render(); }, [] { return Rect{0, 0, 640, 480}; }},
        // The durability panel's life bars of a bowman on a steed with its strength boost told: each
        // label is centred over its bar's 56 units.
        {"durability panel's life bars",
         [] {
             s_SavedHero = *g_pHero;
             g_pHero->Class = 2;
             g_pHero->Helper.Type = 7797;
             g_iStrengthenValue = 40;
         },
         [] {
             const bool drawn = Shown(56)->Render();
             // The windows after it are drawn for the fixture's own hero.
             g_pHero->Class = s_SavedHero.Class;
             g_pHero->Helper.Type = s_SavedHero.Helper.Type;
             g_iStrengthenValue = 0;
             return drawn;
         },
         [] { return Rect{0, 0, 640, 480}; }},
    };
    g_pHero->GuildStatus = 255;
    for (unsigned width : kWindowWidths) {
        UseWindowSize(width);
        ASSERT_TRUE(CUIRenderText::GetInstance()->Create(nullptr));
        for (const TextWindow& w : windows) {
            SCOPED_TRACE(std::string(w.name) + " at " + std::to_string(width));
            w.open();
            std::vector<PlacedText> texts;
            const std::vector<Face> faces = Draw(w.render, &texts);
            const Rect f = w.frame();
            for (const PlacedText& t : texts) {
                SCOPED_TRACE("\"" + t.text + "\"");
                EXPECT_LE(t.fullWidth, t.width + 0.5f) << "cut to its box";
                // Half a unit for the device pixels a place rounds to.
                EXPECT_TRUE(t.left + 0.5f >= f.x && t.left + t.width <= f.x + f.w + 0.5f && t.top + 0.5f >= f.y &&
                            t.top + t.height <= f.y + f.h + 0.5f)
                    << "outside the frame " << f.x << "," << f.y << " " << f.w << "x" << f.h << ": " << t.left << ","
                    << t.top << " " << t.width << "x" << t.height;
                for (const Face& b : faces) {
                    const bool over = t.left < b.x + b.w && b.x < t.left + t.width && t.top < b.y + b.h &&
                                      b.y < t.top + t.height;
                    const bool caption = t.glCall > b.glCall && t.left >= b.x && t.left + t.width <= b.x + b.w &&
                                         t.top >= b.y && t.top + t.height <= b.y + b.h;
                    EXPECT_FALSE(over && !caption) << "under the button at " << b.x << "," << b.y;
                }
            }
            CNewUISystem::GetInstance()->HideAll();
        }
    }
    if (GetNewUIOptionWindow()->IsResolutionListOpen()) ToggleResolutionList();
    VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
}

}  // namespace
