// The common and item-model boxes: their size and place, text wrapping and growth, their buttons and
// default answers; and the box button's states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/ui_windows/ui_framework_calls.h"
#include "platform/window.h"
#include "ui/classic/interface_drawing.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/framework_fixture.h"
#include "ui/framework/item_msgbox.h"
#include "ui/framework/new_ui_3d_render.h"

using namespace VORN3B;

namespace {

// Checks the message boxes at three levels: size and lines straight after a box is filled, answers
// after input has been fed through ticks, and drawing as read back from the recorded GL calls. Add
// opens a box through the manager, which the fixture brings up before a test and releases after
// it. Input goes in through the global mouse flags and the key table, so the order of flag changes
// and ticks is part of each input test. Places are expected in virtual pixels, counted from the
// box's default corner (205, 100).
class CommonMsgBoxTest : public framework_test::FrameworkTest {
protected:
    template <class T>
    T* Add() {
        CNewUIMessageBoxFactory::TContainer<T> container;
        return Boxes()->AddMsgBox(&container);
    }
    // A text of exactly `width` pixels in the normal font, from characters of known widths: each
    // character's width alone, then a combination that sums to the width, checked as a whole.
    static std::string TextOfWidth(int width) {
        std::vector<std::pair<char, int>> chars;
        for (char c : std::string("WMmwHAoae1ijl.:"))
            chars.emplace_back(c, MeasureMsgBoxText(std::string(1, c).c_str(), false));
        // Reachable sums with the last character that reached them.
        std::vector<int> from(static_cast<size_t>(width) + 1, -1);
        // The empty sum is reachable, which starts the table; this 0 is a mark and not a
        // character, as the walk back stops before it reads from[0].
        from[0] = 0;
        // Widths are settled in rising order, so from[w - width] is final when it is read. With
        // characters 7 and 3 pixels wide, 3, 6 and 7 are reachable first, and 10 follows from 3 +
        // 7; 8 stays -1.
        for (int w = 1; w <= width; ++w)
            for (size_t i = 0; i < chars.size() && from[static_cast<size_t>(w)] < 0; ++i)
                if (chars[i].second > 0 && chars[i].second <= w && from[static_cast<size_t>(w - chars[i].second)] >= 0)
                    from[static_cast<size_t>(w)] = static_cast<int>(i);
        std::string text;
        // Walks back from the full width, taking off the recorded character each time. If the
        // width cannot be reached, the text comes back empty, which the callers' own size checks
        // would show.
        for (int w = width; w > 0 && from[static_cast<size_t>(w)] >= 0;) {
            text += chars[static_cast<size_t>(from[static_cast<size_t>(w)])].first;
            w -= chars[static_cast<size_t>(from[static_cast<size_t>(w)])].second;
        }
        return text;
    }
};

TEST_F(CommonMsgBoxTest, ACommonBoxIs230By117At205And100WithItsButtonsAtTheBottom) {
    auto* ok = Add<CNewUICommonMessageBox>();
    ok->CreateEmpty(MSGBOX_COMMON_TYPE_OK);
    EXPECT_EQ(ok->GetX(), 205);
    EXPECT_EQ(ok->GetY(), 100);
    EXPECT_EQ(ok->GetWidth(), 230);
    EXPECT_EQ(ok->GetHeight(), 117);
    EXPECT_EQ(ok->GetDepth(), 3.0f);
    // One button is centred: (230 - 54) / 2 = 88, and its top lies 50 above the bottom edge, at
    // 167.
    EXPECT_EQ(ok->GetOkButton().GetX(), 205 + 88);
    EXPECT_EQ(ok->GetOkButton().GetY(), 100 + 117 - 50);
    EXPECT_EQ(ok->GetOkButton().GetImage(), TEXTURE_MSGBOX_BUTTON_OK);

    auto* pair = Add<CNewUICommonMessageBox>();
    pair->CreateEmpty(MSGBOX_COMMON_TYPE_OKCANCEL, 10.0f);
    EXPECT_EQ(pair->GetOkButton().GetX(), 205 + 30);
    EXPECT_EQ(pair->GetCancelButton().GetX(), 205 + 145);
    EXPECT_EQ(pair->GetCancelButton().GetImage(), TEXTURE_MSGBOX_BUTTON_CANCEL);
    EXPECT_EQ(pair->GetCancelButton().GetWidth(), 54);
    EXPECT_EQ(pair->GetCancelButton().GetHeight(), 30);
    // Moved, both buttons take their two-button places.
    pair->SetPos(100, 40);
    EXPECT_EQ(pair->GetOkButton().GetX(), 130);
    EXPECT_EQ(pair->GetCancelButton().GetX(), 245);
    EXPECT_EQ(pair->GetOkButton().GetY(), 40 + 117 - 50);

    // Any other kind: no buttons, no default answers.
    auto* bare = Add<CNewUICommonMessageBox>();
    bare->CreateEmpty(7);
    EXPECT_EQ(bare->FindMsgHandler(MSGBOX_MSG_OK), nullptr);
    EXPECT_EQ(bare->FindMsgHandler(MSGBOX_MSG_LEFT_CLICK), nullptr);
    EXPECT_NE(pair->FindMsgHandler(MSGBOX_MSG_CANCEL), nullptr);
    EXPECT_EQ(ok->FindMsgHandler(MSGBOX_MSG_CANCEL), nullptr) << "Esc does nothing to an OK-only box";
}

TEST_F(CommonMsgBoxTest, TextsWrapPastOneHundredAndEightyPixelsBetweenCharacters) {
    const std::string exact = TextOfWidth(180), over = TextOfWidth(181);
    ASSERT_EQ(MeasureMsgBoxText(exact.c_str(), false), 180) << exact;
    ASSERT_EQ(MeasureMsgBoxText(over.c_str(), false), 181) << over;
    EXPECT_EQ(WrapMsgBoxText(exact.c_str(), 180, false), std::vector<std::string>{exact});
    const std::vector<std::string> wrapped = WrapMsgBoxText(over.c_str(), 180, false);
    ASSERT_EQ(wrapped.size(), 2u);
    EXPECT_EQ(wrapped[0] + wrapped[1], over);
    EXPECT_LE(MeasureMsgBoxText(wrapped[0].c_str(), false), 180);
    // The first line plus the next character must overshoot, which rules out a break that comes
    // too early.
    EXPECT_GT(MeasureMsgBoxText((wrapped[0] + wrapped[1][0]).c_str(), false), 180) << "the first line is as long as fits";

    // Words are not kept whole, and a long text makes as many lines as it needs.
    const std::string words = "Sell this item for the price shown here? It cannot be bought back afterwards.";
    const std::vector<std::string> lines = WrapMsgBoxText(words.c_str(), 180, false);
    std::string joined;
    for (const std::string& l : lines) {
        EXPECT_LE(MeasureMsgBoxText(l.c_str(), false), 180) << l;
        joined += l;
    }
    EXPECT_EQ(joined, words);
    EXPECT_GE(lines.size(), 2u);

    // Double-byte characters are never split.
    const std::string hangul = "\xC7\xD1\xB1\xDB\xC7\xD1\xB1\xDB\xC7\xD1\xB1\xDB\xC7\xD1\xB1\xDB\xC7\xD1\xB1\xDB";
    // The text is ten characters of two bytes, so an odd byte count in a line would mean a break
    // fell inside one.
    for (const std::string& l : WrapMsgBoxText(hangul.c_str(), 30, false)) EXPECT_EQ(l.size() % 2, 0u) << l;
}

TEST_F(CommonMsgBoxTest, ABoxGrowsFifteenPixelsForEachLineBeyondTwo) {
    auto* box = Add<CNewUICommonMessageBox>();
    box->CreateEmpty(MSGBOX_COMMON_TYPE_OKCANCEL);
    // The height is noted after each text: 117 holds two lines, the third makes 132 and the fourth
    // 147.
    const std::vector<int> heights = [&] {
        std::vector<int> h;
        for (const char* t : {"one", "two", "three", "four"}) {
            box->AddText(t, MakeColorRGBA(255, 200, 0, 255), true);
            h.push_back(box->GetHeight());
        }
        return h;
    }();
    EXPECT_EQ(heights, (std::vector<int>{117, 117, 132, 147}));
    EXPECT_EQ(box->GetOkButton().GetY(), 100 + 147 - 50) << "the buttons move down with it";
    EXPECT_EQ(box->GetCancelButton().GetY(), 100 + 147 - 50);
    EXPECT_EQ(box->GetLines()[2]->colour, MakeColorRGBA(255, 200, 0, 255));
    EXPECT_TRUE(box->GetLines()[3]->bold);

    // One text that wraps into four lines grows an empty box by 30.
    auto* wrapped = Add<CNewUICommonMessageBox>();
    wrapped->CreateEmpty(MSGBOX_COMMON_TYPE_OK);
    const std::string line = TextOfWidth(170);
    // Four times 170 is 680 pixels, more than three lines of 180 can hold, so the text needs a
    // fourth; two lines beyond the first two add 2 * 15 = 30.
    wrapped->AddText((line + line + line + line).c_str());
    ASSERT_EQ(wrapped->GetLines().size(), 4u);
    EXPECT_EQ(wrapped->GetHeight(), 117 + 30);
    EXPECT_EQ(wrapped->GetLines()[0]->colour, 0xFFFFFFFFu) << "white unless given";
}

TEST_F(CommonMsgBoxTest, TheItemModelBoxIs132HighWrapsAt120AndGrowsBeyondThreeLines) {
    auto* box = Add<CNewUI3DItemCommonMsgBox>();
    box->Create(MSGBOX_COMMON_TYPE_OKCANCEL);
    EXPECT_EQ(box->GetHeight(), 132);
    EXPECT_EQ(box->GetOkButton().GetX(), 205 + 30);
    std::vector<int> heights;
    for (const char* t : {"a", "b", "c", "d"}) {
        box->AddText(t);
        heights.push_back(box->GetHeight());
    }
    EXPECT_EQ(heights, (std::vector<int>{132, 132, 132, 147}));
    const std::string wide = TextOfWidth(121);
    EXPECT_EQ(WrapMsgBoxText(wide.c_str(), 120, false).size(), 2u);

    // Its model joins the boxes' camera at 10.9 until it is released.
    CNewUI3DRenderMng* render = CNewUISystem::GetInstance()->GetNewUI3DRenderMng();
    CNewUI3DCamera* camera = render->FindCamera(UI3D_DEPTH_MSGBOX_AND_PICKED_ITEM);
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->HasRenderObj(box));
    EXPECT_TRUE(box->IsVisible());
    ITEM item{};
    item.type = 3 * 512 + 7;
    item.levelOption = 0x58;
    item.excellent = 5;
    box->SetItem(&item);
    // A null item is ignored: the fields set just before are still there below.
    box->SetItem(nullptr);
    EXPECT_EQ(box->GetItem().type, 3 * 512 + 7);
    EXPECT_EQ(box->GetItem().levelOption, 0x58u);
    Boxes()->DeleteMsgBox(box);
    // Looked up again instead of read through camera, as that camera is gone along with its model.
    EXPECT_EQ(render->FindCamera(UI3D_DEPTH_MSGBOX_AND_PICKED_ITEM), nullptr) << "its camera went with it";
}

struct DrawnItem {
    float x, y, w, h;
    int type;
    uint32_t level;
    uint8_t excellent, set;
    bool inWindow;
};
// Filled by RecordItem, which stands in for the item drawing and has no state of its own; the test
// empties it before it renders.
std::vector<DrawnItem> s_Items;
void RecordItem(float x, float y, float w, float h, int type, uint32_t level, uint8_t exc, uint8_t set, bool inWindow) {
    s_Items.push_back({x, y, w, h, type, level, exc, set, inWindow});
}

TEST_F(CommonMsgBoxTest, TheItemModelIsDrawnInItsSlotEvenWhileTheBoxWaits) {
    fakes::g_pDrawItemInSlot = RecordItem;
    s_Items.clear();
    auto* first = Add<CNewUICommonMessageBox>();
    first->CreateEmpty(MSGBOX_COMMON_TYPE_OK);
    // Added second, so it waits behind the plain box; its model must be drawn all the same, and
    // exactly once.
    auto* item = Add<CNewUI3DItemCommonMsgBox>();
    item->Create(MSGBOX_COMMON_TYPE_OKCANCEL);
    ITEM record{};
    record.type = 14 * 512 + 13;
    record.levelOption = 0x7F;
    record.excellent = 0x21;
    record.setOption = 6;
    item->SetItem(&record);
    CNewUISystem::GetInstance()->Render();
    ASSERT_EQ(s_Items.size(), 1u);
    const DrawnItem& d = s_Items[0];
    EXPECT_EQ(d.x, 205 + 30);
    EXPECT_EQ(d.y, 100 + 30);
    EXPECT_EQ(d.w, 40);
    EXPECT_EQ(d.h, 40);
    EXPECT_EQ(d.type, 14 * 512 + 13);
    EXPECT_EQ(d.level, 0x7Fu);
    EXPECT_EQ(d.excellent, 0x21);
    EXPECT_EQ(d.set, 6);
    EXPECT_TRUE(d.inWindow);
}

TEST_F(CommonMsgBoxTest, EnterClosesAnOkBoxAndEscapeDoesNot) {
    auto* box = Add<CNewUICommonMessageBox>();
    box->Create(MSGBOX_COMMON_TYPE_OK, "Notice", 0xFFFFFFFFu, false);
    // An OK-only box has no cancel handler, so Escape finds nothing to call and the box is still
    // current a tick later.
    PressKeys({platform::VK_ESCAPE});
    Tick();
    ReleaseKeys();
    Tick();
    EXPECT_EQ(Boxes()->GetCurrentMsgBox(), box);
    PressKeys({platform::VK_RETURN});
    Tick();  // OK answered: the close is posted
    ReleaseKeys();
    EXPECT_EQ(Boxes()->GetCurrentMsgBox(), box);
    Tick();
    EXPECT_TRUE(Boxes()->IsEmpty());
}

TEST_F(CommonMsgBoxTest, AClickOnCancelAnswersCancelAndADisabledOkTakesNoClick) {
    auto* box = Add<CNewUICommonMessageBox>();
    box->CreateEmpty(MSGBOX_COMMON_TYPE_OKCANCEL);
    box->DisableOkButton();
    // Moves the cursor 5 pixels inside the button and plays a whole click. The cursor gets a tick
    // of its own before the press, so that the press starts on a button that already knows it is
    // under the cursor.
    auto clickAt = [&](float x, float y) {
        g_iMouseX = static_cast<int>(x) + 5;
        g_iMouseY = static_cast<int>(y) + 5;
        Tick();  // enter
        g_bMouseLeftPressed = g_bMouseLeftHeld = true;
        Tick();  // pressed
        g_bMouseLeftPressed = g_bMouseLeftHeld = false;
        g_bMouseLeftReleased = true;
        Tick();  // click: the hit test answers
        // Cleared so that the ticks after the click do not see the release a second time.
        g_bMouseLeftReleased = false;
    };
    clickAt(box->GetOkButton().GetX(), box->GetOkButton().GetY());
    EXPECT_EQ(box->GetOkButton().GetState(), 0) << "a disabled button never changes state";
    EXPECT_FALSE(box->GetOkButton().IsMouseIn());
    // A posted answer takes one tick to be handled and its close another, so after two ticks a
    // click that had counted would have closed the box.
    Tick();
    Tick();
    EXPECT_EQ(Boxes()->GetCurrentMsgBox(), box) << "the click on the disabled OK posted nothing";
    clickAt(box->GetCancelButton().GetX(), box->GetCancelButton().GetY());
    Tick();
    Tick();
    EXPECT_TRUE(Boxes()->IsEmpty());
}

TEST_F(CommonMsgBoxTest, AButtonShowsPressedOnlyForAPressThatStartedOnIt) {
    CNewUIMessageBoxButton b;
    b.SetInfo(TEXTURE_MSGBOX_BUTTON_OK, 100, 100, 54, 30);
    EXPECT_EQ(b.GetFrameWidth(), 54);
    EXPECT_EQ(b.GetFrameHeight(), 30);
    // Each step builds on the state left by the one before: 0 idle, 1 cursor over, 2 pressed. A
    // press begun at x = 50 and dragged to 110 stays 0, and letting go there gives 1; one begun at
    // 110 stays 2 even at 50, until it ends there with 0.
    struct Step {
        int x;
        bool left;
        int state;
    } steps[] = {{50, true, 0},  {110, true, 0},  {110, false, 1}, {50, false, 0}, {110, false, 1},
                 {110, true, 2}, {50, true, 2},   {50, false, 0}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        g_iMouseX = steps[i].x;
        g_iMouseY = 110;
        g_bMouseLeftPressed = steps[i].left;
        b.UpdateMouseEvent();
        EXPECT_EQ(b.GetState(), steps[i].state) << "step " << i;
    }
    // A press that another control took from the press flag keeps the button pressed while held.
    const struct {
        bool pressed, held;
        int state;
    } held[] = {{false, false, 1}, {true, true, 2}, {false, true, 2}, {false, false, 0}};
    g_iMouseX = 110;
    // Begins from idle with the cursor on the button. The last step lets go on it and gives 0, not
    // the 1 of a mere hover, so a finished click passes through idle.
    for (size_t i = 0; i < std::size(held); ++i) {
        g_bMouseLeftPressed = held[i].pressed;
        g_bMouseLeftHeld = held[i].held;
        b.UpdateMouseEvent();
        EXPECT_EQ(b.GetState(), held[i].state) << "held step " << i;
    }
    b.SetText("Accept");
    b.SetText("");
    EXPECT_EQ(b.GetText(), "Accept") << "an empty text keeps the caption";
    // Kinds 2, 3 and 4 have frame sizes of their own, whatever size is passed; kind 9 has none and
    // takes the 70 x 20 given.
    for (auto [kind, w, h] : {std::tuple{2, 108, 29}, {3, 64, 29}, {4, 180, 29}, {9, 70, 20}}) {
        b.SetInfo(TEXTURE_MSGBOX_BUTTON_EMPTY, 0, 0, 70, 20, kind);
        EXPECT_EQ(b.GetFrameWidth(), w) << kind;
        EXPECT_EQ(b.GetFrameHeight(), h) << kind;
    }
}

TEST_F(CommonMsgBoxTest, AButtonDrawsTheFrameRowOfItsStateAndGreysWhenDisabled) {
    CNewUIMessageBoxButton b;
    b.SetInfo(TEXTURE_MSGBOX_BUTTON_OK, 100, 100, 54, 30);
    const BitmapEntry* e = g_GlobalBitmap.GetTexture(TEXTURE_MSGBOX_BUTTON_OK);
    g_iMouseX = 110;
    g_iMouseY = 110;
    b.UpdateMouseEvent();  // cursor over: row 1
    glrec::Clear();
    b.Render();
    std::vector<framework_test::Quad> q = framework_test::RecordedQuads();
    ASSERT_EQ(q.size(), 1u);
    // Rows are 30 pixels high, so row 1 covers 30 to 60; each edge is drawn half a pixel inwards,
    // giving 30.5 and 59.5, then divided by the texture's height. Across, 0 to 54 becomes 0.5 to
    // 53.5 in the same way.
    EXPECT_NEAR(q[0].v, 30.5 / e->Height, 1e-6);
    EXPECT_NEAR(q[0].v2, 59.5 / e->Height, 1e-6);
    EXPECT_NEAR(q[0].u, 0.5 / e->Width, 1e-6);
    EXPECT_NEAR(q[0].u2, 53.5 / e->Width, 1e-6);
    b.SetEnabled(false);
    // The earlier calls are dropped so that the first colour below belongs to the disabled draw.
    glrec::Clear();
    b.Render();
    const std::vector<glrec::Call> colours = glrec::Named("Color4f");
    ASSERT_FALSE(colours.empty());
    EXPECT_NEAR(colours.front().args[0], 0.8, 1e-6);
    EXPECT_NEAR(colours.front().args[3], 0.9, 1e-6);
}

TEST_F(CommonMsgBoxTest, AnOkNoticeOpensWithItsLineAndNotBeforeTheManagerExists) {
    EXPECT_TRUE(CreateOkMessageBox("Saved.", MakeColorRGBA(200, 200, 255, 255)));
    auto* box = dynamic_cast<CNewUICommonMessageBox*>(Boxes()->GetCurrentMsgBox());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetKind(), MSGBOX_COMMON_TYPE_OK);
    ASSERT_EQ(box->GetLines().size(), 1u);
    EXPECT_EQ(box->GetLines()[0]->text, "Saved.");
    EXPECT_FALSE(box->GetLines()[0]->bold);
    CNewUISystem::GetInstance()->Release();
    EXPECT_FALSE(CreateOkMessageBox("Lost.")) << "no manager: the box is not taken";
    // Created again so that the tear-down finds a window system to release, as after the other
    // tests.
    ASSERT_TRUE(CNewUISystem::GetInstance()->Create());
}

}  // namespace

namespace {

TEST_F(CommonMsgBoxTest, TheDimLayerCoversAllButTheBottomFrameInBlackAtItsAlpha) {
    auto* box = Add<CNewUICommonMessageBox>();
    box->CreateEmpty(MSGBOX_COMMON_TYPE_OK);
    EXPECT_EQ(box->GetDimAlpha(), 0.5f);
    glrec::Clear();
    box->RenderDimBackground(false);
    EXPECT_TRUE(framework_test::RecordedQuads().empty());
    // A value other than the default 0.5, so the alpha checked below must come from this setter.
    box->SetDimAlpha(0.75f);
    box->RenderDimBackground(true);
    const std::vector<framework_test::Quad> q = framework_test::RecordedQuads();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].x, 0);
    EXPECT_EQ(q[0].y, 0);
    EXPECT_EQ(q[0].w, 640);
    EXPECT_EQ(q[0].h, 430);
    const std::vector<glrec::Call> colours = glrec::Named("Color4f");
    ASSERT_GE(colours.size(), 2u);
    EXPECT_EQ(colours.front().args, (std::vector<double>{0, 0, 0, 0.75}));
    EXPECT_EQ(colours.back().args, (std::vector<double>{1, 1, 1, 1})) << "opaque white again";
    EXPECT_EQ(g_iBlendState, 2) << "alpha blending left on";
}

}  // namespace
