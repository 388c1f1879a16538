// The viewed personal shop's drawing: its frame with the title field, the caption, the seller's title
// and the notes to the buyer, each at its place in its colour and font.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/gl_recorder.h"
#include "support/text_recorder.h"
#include "ui/classic/ui_render_text.h"
#include "ui/windows/hud_fixture.h"
#include "ui/windows/shops/purchase_shop_inventory.h"

namespace {

// Adds nothing to the base fixture; the name only groups the drawing test.
class PurchaseShopDrawing : public hud_test::HudTest {};

// Renders the window once with recorders in place and compares every text in drawing order, then
// the one quad that frames the title.
TEST_F(PurchaseShopDrawing, TheFrameTitleFieldCaptionTitleAndNotesStandAtTheirPlaces) {
    CNewUIPurchaseShopInventory* shop = CNewUISystem::GetInstance()->GetNewUIPurchaseShopInventory();
    ASSERT_NE(shop, nullptr);
    // Moves the window to a known corner; all expected places are offsets from it.
    shop->SetPos(240, 20);
    shop->m_strShopTitle = "Cheap rings";
    // Number 1113 gets a text too, so drawing it by mistake would show up as an extra entry.
    for (int number : {370, 1102, 1109, 1111, 1112, 1113, 1114, 1115, 1134, 1135})
        SetText(number, ("note " + std::to_string(number)).c_str());
    const int x = shop->GetX(), y = shop->GetY();
    const uint32_t red = textrec::Rgba(255, 45, 47), gold = textrec::Rgba(247, 206, 77);
    constexpr int kLeft = 1, kCentred = 3;
    const struct {
        std::string text;
        // Centred texts carry the full box width of 190, while the left aligned notes have a width
        // of 0.
        int x, y, width;
        uint32_t colour;
        platform::Font* font;
        int alignment;
    } expected[] = {
        {"note 1102", x, y + 15, 190, textrec::Rgba(255, 176, 73), g_hFontNormal, kCentred},
        {"Cheap rings", x, y + 58, 190, textrec::Rgba(0, 255, 0), g_hFontBold, kCentred},
        {"note 370", x + 30, y + 230, 0, red, g_hFontBold, kLeft},
        {"note 1109", x + 30, y + 250, 0, gold, g_hFontNormal, kLeft},
        {"note 1111", x + 30, y + 262, 0, gold, g_hFontNormal, kLeft},
        {"note 1112", x + 30, y + 274, 0, gold, g_hFontNormal, kLeft},
        {"note 1114", x + 30, y + 286, 0, gold, g_hFontNormal, kLeft},
        {"note 1115", x + 30, y + 298, 0, gold, g_hFontNormal, kLeft},
        {"note 1134", x + 30, y + 320, 0, red, g_hFontBold, kLeft},
        {"note 1135", x + 30, y + 332, 0, red, g_hFontBold, kLeft},
    };

    // Both recorders are readied before the render, so earlier quads are not mistaken for this
    // window's.
    textrec::Install();
    glrec::Clear();
    shop->Render();
    const std::vector<textrec::Text> drawn = textrec::Texts();
    const std::vector<framework_test::Quad> quads = framework_test::RecordedQuads();
    CUIRenderText::GetInstance()->Release();

    // Must be fatal: the loop below indexes the expected rows by the drawn count and would run
    // past their end if more were drawn.
    ASSERT_EQ(drawn.size(), std::size(expected)) << "the own shop's note 1113 is not among them";
    for (size_t i = 0; i < drawn.size(); ++i) {
        const auto& want = expected[i];
        const textrec::Text& got = drawn[i];
        SCOPED_TRACE(want.text);
        EXPECT_EQ(got.text, want.text);
        EXPECT_EQ(got.x, want.x);
        EXPECT_EQ(got.y, want.y);
        EXPECT_EQ(got.boxWidth, want.width);
        EXPECT_EQ(got.colour, want.colour);
        EXPECT_EQ(got.font, want.font);
        EXPECT_EQ(got.alignment, want.alignment);
    }
    const framework_test::Quad* field = nullptr;
    // Found by its texture among all quads of the window; should several carry it, the last one is
    // checked.
    for (const framework_test::Quad& q : quads)
        if (q.texture == framework_test::TextureName(31372)) field = &q;
    ASSERT_NE(field, nullptr) << "the title field's frame";
    EXPECT_NEAR(field->x, x + 12, 0.01);
    // The field spans y + 49 to y + 75, so the seller's title at y + 58 falls inside it.
    EXPECT_NEAR(field->y, y + 49, 0.01);
    EXPECT_NEAR(field->w, 169, 0.01);
    EXPECT_NEAR(field->h, 26, 0.01);
}

}  // namespace
