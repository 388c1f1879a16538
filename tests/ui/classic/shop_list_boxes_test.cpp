// The in-game shop's storage, description and product choice lists, the pack check box and the slider
// bar: the name with its quantity clipped at 98, a click on the selected line, the 33-unit lines with
// the check on the selected product, the hidden band, the bar only when needed, and the slider values.
#include <gtest/gtest.h>

#include <string>

#include "fakes/ui_framework/core_calls.h"
#include "fakes/ui_framework/ui_classic_calls.h"
#include "platform/window.h"
#include "ui/classic/list_box_fixture.h"
#include "ui/classic/shop_list_boxes.h"
#include "ui/classic/slider_bar.h"

using namespace classic_test;

namespace {

// The global check box number outlives the boxes, so each test has to leave it at 0. Otherwise the
// next product list would not number its boxes from 1.
class ShopListBoxTest : public DerivedListBoxTest {
protected:
    void TearDown() override {
        g_iPackCheckBoxId = 0;
        DerivedListBoxTest::TearDown();
    }
    // Puts the mouse 10 units in and 2 below the top of the line with this row index, then runs
    // one tick. The pressed flag is left as the box leaves it, so a caller can check whether the
    // click was used up.
    template <typename Box>
    void ClickLine(Box& box, int line) {
        box.Render();
        g_iMouseX = box.GetX() + 10;
        g_iMouseY = box.GetRowY(line) + 2;
        g_bMouseLeftPressed = true;
        Tick(box);
    }
    // Amount gets 99 only so that a test can show it does not reach the row; the number displayed
    // comes from Count.
    static IGS_StorageItem Entry(const char* name, int count) {
        IGS_StorageItem e{};
        std::snprintf(e.Name, sizeof e.Name, "%s", name);
        std::snprintf(e.PeriodText, sizeof e.PeriodText, "-");
        e.Count = count;
        e.Amount = 99;
        return e;
    }
    static IGS_SelectBuyItem Product(const char* name, const char* price) {
        IGS_SelectBuyItem p{};
        std::snprintf(p.Name, sizeof p.Name, "%s", name);
        std::snprintf(p.PriceText, sizeof p.PriceText, "%s", price);
        // The info text is built from the name, so each product's second text can be found on its
        // own.
        std::snprintf(p.InfoText, sizeof p.InfoText, "info %s", name);
        return p;
    }
};

}  // namespace

TEST_F(ShopListBoxTest, AStorageEntryShowsItsQuantityAboveOneClippedAt98) {
    CUIInGameShopListBox box;
    IGS_StorageItem one = Entry("Potion", 1), three = Entry("Scroll", 3);
    box.AddText(&one);
    box.AddText(&three);
    EXPECT_EQ(box.GetRows()[0].Amount, 0);  // not carried
    RecordTexts();
    box.Render();
    ASSERT_EQ(TextsNamed("Potion").size(), 1u);
    // Count 3 adds "(3)" to the name, while Count 1 leaves "Potion" bare.
    ASSERT_EQ(TextsNamed("Scroll(3)").size(), 1u);
    EXPECT_EQ(TextsNamed("Scroll(3)")[0].boxWidth, 98);
    EXPECT_EQ(TextsNamed("Scroll(3)")[0].x, 490);
    ASSERT_EQ(TextsNamed("-").size(), 2u);
    // The period column starts 102 units right of the name, which is 4 past the 98-unit clip, so a
    // long name cannot run into it.
    EXPECT_EQ(TextsNamed("-")[0].x, 490 + 102);
    EXPECT_EQ(TextsNamed("-")[0].alignment, 4);
    EXPECT_EQ(TextsNamed("-")[0].boxWidth, 33);
}

TEST_F(ShopListBoxTest, AClickOnTheSelectedLineKeepsTheMarkAndIsUsedUpInEveryShopBox) {
    CUIInGameShopListBox storage;
    IGS_StorageItem e = Entry("a", 1);
    storage.AddText(&e);
    CUIBuyingListBox description;
    description.SetPosition(100, 300);
    description.AddText("line");
    CUIPackCheckBuyingListBox products;
    products.SetPosition(100, 300);
    IGS_SelectBuyItem p = Product("a", "1");
    products.AddText(&p);

    // The only entry is selected as soon as it is added (lines count from 1), so the click below
    // lands on a line that is already selected.
    ASSERT_EQ(storage.GetSelectLine(), 1);
    ClickLine(storage, 0);
    EXPECT_EQ(storage.GetRows()[0].Marked, 0);
    // A cleared flag shows that the box took the click. ClickLine sets it again for each box, so
    // the three checks do not depend on each other.
    EXPECT_FALSE(g_bMouseLeftPressed);
    ClickLine(description, 0);
    EXPECT_EQ(description.GetRows()[0].Marked, 0);
    EXPECT_FALSE(g_bMouseLeftPressed);
    ClickLine(products, 0);
    EXPECT_EQ(products.GetRows()[0].Marked, 0);
    EXPECT_FALSE(g_bMouseLeftPressed);
}

TEST_F(ShopListBoxTest, TwoProductsShowOn33UnitLinesAndTheCheckFollowsTheClick) {
    CUIPackCheckBuyingListBox box;
    box.SetPosition(100, 300);
    IGS_SelectBuyItem first = Product("First", "100"), second = Product("Second", "200");
    box.AddText(&first);
    box.AddText(&second);
    // The newest row is at index 0, so the first product is row 1. Numbers are given in the order
    // of adding: 1 for First, 2 for Second.
    EXPECT_EQ(box.GetRows()[1].CheckBox.Id, 1);
    EXPECT_EQ(box.GetRows()[0].CheckBox.Id, 2);
    // With y at 300 the lines begin at 203. First is drawn there and Second at 236, so the higher
    // index is the upper line.
    EXPECT_EQ(box.GetRowY(1), 300 - 100 + 3);
    EXPECT_EQ(box.GetRowY(0), 300 - 100 + 33 + 3);
    // A change of selection is reported once. The first call answers true for the selection made
    // by adding, and the second has nothing new to tell.
    EXPECT_TRUE(box.UpdateSelection());
    EXPECT_FALSE(box.UpdateSelection());
    RecordTexts();
    box.Render();
    // The first product on top, selected and checked.
    ASSERT_EQ(TextsNamed("First").size(), 1u);
    EXPECT_EQ(TextsNamed("First")[0].y, box.GetRowY(1) + 5);
    EXPECT_EQ(TextsNamed("First")[0].font, g_hFontBold);
    EXPECT_EQ(TextsNamed("info First")[0].y, box.GetRowY(1) + 17);
    EXPECT_EQ(box.GetRows()[1].CheckBox.Checked, 1);
    EXPECT_EQ(box.GetRows()[0].CheckBox.Checked, 0);
    ClickLine(box, 0);
    EXPECT_EQ(box.GetRows()[0].CheckBox.Checked, 1);
    EXPECT_EQ(box.GetRows()[1].CheckBox.Checked, 0);
    // The check sits 6 units below the top of its line, here 236 + 6 = 242.
    EXPECT_EQ(box.GetRows()[0].CheckBox.Top, box.GetRowY(0) + 6);
    EXPECT_TRUE(box.UpdateSelection());
    EXPECT_FALSE(box.UpdateSelection());
}

TEST_F(ShopListBoxTest, ThePurchaseBoxNeverShowsItsBandButClicksStillSelect) {
    CUIBuyingListBox box;
    box.SetPosition(100, 300);
    box.SetShowSelection(0);
    box.AddText("one");
    box.AddText("two");
    box.AddText("");
    // The empty text was not added, so index 0 is "two".
    ASSERT_EQ(box.GetRowCount(), 2);
    ClickLine(box, 0);
    EXPECT_EQ(box.GetSelectLine(), 1);
    RecordTexts();
    // ClickLine has already rendered once; clearing the record leaves only the next frame's shapes
    // to count.
    glrec::Clear();
    box.Render();
    EXPECT_TRUE(Shapes().empty());
    box.SetShowSelection(1);
    glrec::Clear();
    box.Render();
    // Two lines need no scroll bar, so the single shape is the band.
    EXPECT_EQ(Shapes().size(), 1u);
}

TEST_F(ShopListBoxTest, ShopTextsPastTheirFieldsAreCut) {
    CUIBuyingListBox description;
    const std::string line(80, 'd');
    description.AddText(line.c_str());
    // 63 characters are kept, which leaves one place for the terminator in a 64-byte field.
    EXPECT_EQ(std::string(description.GetRows()[0].Text), line.substr(0, 63));
    CUIInGameShopListBox storage;
    IGS_StorageItem gift = Entry("gift", 1);
    // Every byte is filled, so the copy has to stop at the field's size. Looking for a terminator
    // would carry it into the data behind.
    std::memset(gift.SenderName, 's', sizeof gift.SenderName);  // no terminator
    storage.AddText(&gift);
    EXPECT_EQ(std::string(storage.GetRows()[0].SenderName), std::string(10, 's'));
}

TEST_F(ShopListBoxTest, ADescriptionShowsItsScrollBarFromEightLines) {
    for (int count : {7, 8}) {
        CUIBuyingListBox box;
        box.SetPosition(100, 300);
        // With the band hidden, a shape on screen can only be the scroll bar.
        box.SetShowSelection(0);
        for (int i = 0; i < count; ++i) box.AddText("text");
        RecordTexts();
        glrec::Clear();
        box.Render();
        EXPECT_EQ(Shapes().empty(), count == 7) << count;
    }
}

TEST_F(ShopListBoxTest, APackCheckBoxShowsPressedWhileHeldAndFlipsOnceOnRelease) {
    CUIPackCheckBox box;
    box.Init();
    box.SetId(7);
    box.SetRect(50, 60, 14, 14);
    g_iMouseX = 55;
    g_iMouseY = 65;
    // Pressed, held and released are separate flags that nothing here resets by itself, so the
    // test drops one before raising the next.
    fakes::g_bKeyPressed[platform::VK_LBUTTON] = true;
    EXPECT_TRUE(box.UpdateMouseEvent());
    EXPECT_EQ(box.State, 2);
    fakes::g_bKeyPressed[platform::VK_LBUTTON] = false;
    fakes::g_bKeyHeld[platform::VK_LBUTTON] = true;
    EXPECT_TRUE(box.UpdateMouseEvent());
    EXPECT_EQ(box.State, 2);
    // The pressed cell, 30 texels down, a tenth of a texel in.
    const std::string dir = ScratchDir("pack_check");
    // 45 rows make three cells of 15. State 2 starts at row 30, and the tenth of a texel added
    // gives the 30.1 checked below.
    WriteWhiteOzt(dir + "/check.OZT", 14, 45);
    ASSERT_TRUE(g_GlobalBitmap.LoadImage(TEXTURE_PACK_CHECK, (dir + "/check.tga").c_str(), GL_NEAREST, GL_CLAMP_TO_EDGE));
    const float H = g_GlobalBitmap.GetTexture(TEXTURE_PACK_CHECK)->Height;
    glrec::Clear();
    box.Render();
    ASSERT_EQ(glrec::Named("TexCoord2f").size(), 4u);
    EXPECT_NEAR(glrec::Named("TexCoord2f")[0].args[1], 30.1 / H, 1e-6);
    fakes::g_bKeyHeld[platform::VK_LBUTTON] = false;
    fakes::g_bKeyReleased[platform::VK_LBUTTON] = true;
    EXPECT_TRUE(box.UpdateMouseEvent());
    EXPECT_EQ(box.Checked, 1);
    EXPECT_EQ(box.State, 1);
    // The release also writes the box's own number to the global that product lists count with.
    EXPECT_EQ(g_iPackCheckBoxId, 7);
    fakes::g_bKeyReleased[platform::VK_LBUTTON] = false;
    EXPECT_FALSE(box.UpdateMouseEvent());
    EXPECT_EQ(box.Checked, 1);

    // Moving off with the button held: back to set, nothing flipped.
    fakes::g_bKeyPressed[platform::VK_LBUTTON] = true;
    box.UpdateMouseEvent();
    fakes::g_bKeyPressed[platform::VK_LBUTTON] = false;
    fakes::g_bKeyHeld[platform::VK_LBUTTON] = true;
    g_iMouseX = 200;
    // Leaving the box drops the pressed look. The state returns to 1, not 0, because the box is
    // still checked.
    EXPECT_FALSE(box.UpdateMouseEvent());
    EXPECT_EQ(box.State, 1);
    EXPECT_EQ(box.Checked, 1);
}

TEST_F(ShopListBoxTest, DestroyingAProductListStartsTheCheckBoxNumbersAgain) {
    {
        CUIPackCheckBuyingListBox box;
        IGS_SelectBuyItem p = Product("a", "1");
        box.AddText(&p);
        box.AddText(&p);
        // Each row gets its own number, even when the same product is added twice.
        EXPECT_EQ(g_iPackCheckBoxId, 2);
    }
    EXPECT_EQ(g_iPackCheckBoxId, 0);
}

namespace {

class SliderBarTest : public DerivedListBoxTest {
protected:
    void SetUp() override {
        DerivedListBoxTest::SetUp();
        m_Slider.Reset();
        // The bar starts at x 200, is 124 wide and takes values from 1 to 10.
        m_Slider.Init(31609, 31610, 200, 100, 124, 16, 10, 1);
    }
    int PressAt(int x) {
        g_iMouseX = x;
        g_iMouseY = 105;
        fakes::g_bKeyHeld[platform::VK_LBUTTON] = true;
        // The call answers true off the bar as well, so only the value shows whether a press
        // counted. The button stays held afterwards.
        EXPECT_TRUE(m_Slider.UpdateMouseEvent());
        return m_Slider.GetValue();
    }
    CUISliderBar m_Slider;
};

}  // namespace

TEST_F(SliderBarTest, PressesGiveOneAtTheLeftEdgeTenAtTheRightAndTheMinimumLeftOfTheBar) {
    // The values fit offset * 10 / 124, rounded down, plus 1: offset 62 gives 5 + 1 = 6 and offset
    // 123 gives 9 + 1 = 10. Up to 12 units left of the bar a press still counts and gives the
    // minimum.
    const std::pair<int, int> cases[] = {{200, 1}, {200 + 123, 10}, {200 - 12, 1}, {200 - 1, 1}, {200 + 62, 6}};
    for (const auto& c : cases) EXPECT_EQ(PressAt(c.first), c.second) << c.first;
}

TEST_F(SliderBarTest, OffTheBarTheValueStaysAndFollowsAgainOnceBack) {
    EXPECT_EQ(PressAt(200 + 40), 4);
    EXPECT_EQ(PressAt(200 + 200), 4);
    // One unit beyond the 12-unit margin, so the press is ignored.
    EXPECT_EQ(PressAt(200 - 13), 4);
    fakes::g_bKeyHeld[platform::VK_LBUTTON] = false;
    // At offset 100 a held button would give 9, so an unchanged 4 proves that the move alone does
    // nothing.
    g_iMouseX = 200 + 100;
    m_Slider.UpdateMouseEvent();
    EXPECT_EQ(m_Slider.GetValue(), 4);  // not held
    EXPECT_EQ(PressAt(200 + 100), 9);
}

TEST_F(SliderBarTest, TheFillIsATenthOfTheWidthPerUnitAndValue0DrawsTheBarAlone) {
    // 0 is below the minimum that presses can give, but SetValue takes it, and no fill is drawn.
    m_Slider.SetValue(0);
    glrec::Clear();
    m_Slider.Render();
    ASSERT_EQ(Shapes().size(), 1u);
    EXPECT_EQ(Shapes()[0].width, 124);
    m_Slider.SetValue(5);
    glrec::Clear();
    m_Slider.Render();
    ASSERT_EQ(Shapes().size(), 2u);
    // 5 units of 124 / 10 = 12.4 each make 62. The fill is drawn second, over the bar and from the
    // same left edge.
    EXPECT_NEAR(Shapes()[1].width, 62, 1e-3);
    EXPECT_EQ(Shapes()[1].left, 200);
    m_Slider.Reset();
    EXPECT_EQ(m_Slider.GetValue(), 5);  // Reset keeps the value
    EXPECT_EQ(m_Slider.Width, 0);
}
