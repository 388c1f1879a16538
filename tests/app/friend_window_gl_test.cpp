// The friend window and a letter window in the running client: opened through interface 1, drawn over
// the game window with the sample pictures, the letter window's photo posed by the real character code
// (the figure itself is pictured by the last test, which loads the player's models).
#include <algorithm>
#include <vector>

#include "assets/bmd_model.h"
#include "assets/player_item_textures.h"
#include "assets/player_models.h"
#include "assets/scene_textures.h"
#include "core/language_helper.h"
#include "data/class_rules.h"
#include "data/object_records.h"
#include "support/game_window_gl.h"
#include "ui/classic/friend_pages.h"
#include "ui/classic/friend_window.h"
#include "ui/classic/letter_list.h"
#include "ui/classic/letter_windows.h"
#include "ui/classic/new_ui_friend_window.h"
#include "ui/classic/photo_viewer.h"

namespace {

class FriendWindowGl : public GameWindowGlTest {
protected:
    FriendWindowGl() : GameWindowGlTest("friendgl") {}
    void SetUp() override {
        GameWindowGlTest::SetUp();
        m_pSavedHero = g_pHero;
        g_pHero = &m_Figure;
    }
    void TearDown() override {
        GetLetterList()->RemoveAll();
        g_pHero = m_pSavedHero;
        delete m_pLanguage;
        GameWindowGlTest::TearDown();
    }
    // The game windows with interface 1 shown; its friend window, null when it did not open.
    CUIFriendWindow* ShowFriendWindow() {
        OpenClientWindow();
        if (HasFatalFailure()) return nullptr;
        m_pUi = CreateGameWindows();
        if (!m_pUi) return nullptr;
        m_pUi->Show(1);
        m_pMgr = GetFriendWindowMgr();
        return m_pMgr ? dynamic_cast<CUIFriendWindow*>(m_pMgr->GetFriendWindow()) : nullptr;
    }

    CHARACTER m_Figure;
    CHARACTER* m_pSavedHero = nullptr;
    CLanguageHelper* m_pLanguage = nullptr;
    CNewUISystem* m_pUi = nullptr;
    CUIWindowMgr* m_pMgr = nullptr;
};

TEST_F(FriendWindowGl, TheFriendWindowAndALetterWithItsPhotoAreDrawnOverTheGame) {
    SKIP_WITHOUT_DISPLAY();
    CUIFriendWindow* friends = ShowFriendWindow();
    ASSERT_NE(friends, nullptr);
    CNewUISystem* ui = m_pUi;
    CUIWindowMgr* mgr = m_pMgr;
    const int id = OpenLetterWriteWindow("ann", "hello");
    auto* letter = dynamic_cast<CUILetterWriteWindow*>(mgr->GetWindow(id));
    ASSERT_NE(letter, nullptr);
    letter->SetPosition(20, 20);
    letter->RefreshLayout();
    for (int tab : {FRIEND_TAB_FRIENDS, FRIEND_TAB_LETTERS, FRIEND_TAB_WINDOWS}) {
        friends->SetCurrentTab(tab);
        RenderFrame(ui);
        // The friend window stands at (390, 259), 250 x 170: its frame and pages cover the game there.
        EXPECT_FALSE(Untouched(400, 290, 200, 100)) << tab;
    }
    EXPECT_FALSE(Untouched(30, 60, 200, 100));  // the letter's boxes and strips
    // The photo's pose steps through the real character code and the next frame draws it.
    letter->GetPhoto().StepAction(1);
    EXPECT_EQ(letter->GetPhoto().GetAction(), 131);
    RenderFrame(ui);
    ui->Hide(1);
    ui->Update();
}

// The title bar as the client draws it, with its language helper: the title's glyphs over the bar and
// the buttons' icons, not boxes in the colour of the frame line drawn before them, nor a black strip.
TEST_F(FriendWindowGl, TheTitleShowsItsGlyphsAndTheButtonsTheirIcons) {
    SKIP_WITHOUT_DISPLAY();
    if (!GetLanguageHelper()) m_pLanguage = new CLanguageHelper("Eng");
    CUIFriendWindow* friends = ShowFriendWindow();
    ASSERT_NE(friends, nullptr);
    OpenFontTextures();  // the text strip texture, as the client's start-up loads it
    friends->SetTitle("Friends Window");
    RenderFrame(m_pUi);
    const int x = friends->GetX(), y = friends->GetY(), w = friends->GetWidth();
    // The title's strip: at most 120 units of a bold line of about 11 units from (x + 9, y + 8).
    const std::vector<uint8_t> title = Read(x + 9, y + 8, 70, 10);
    const int pixels = static_cast<int>(title.size() / 4);
    const int lineColour = Count(title, 106, 97, 88, 6);  // the frame's last line, palette entry 2
    const int ink = Count(title, 230, 220, 200, 24) + Count(title, 115, 110, 100, 12);
    EXPECT_LT(lineColour, pixels / 10) << "a box in the line's colour";
    EXPECT_LT(Count(title, 0, 0, 0, 8), pixels / 10) << "the strip's empty texels drawn black over the bar";
    EXPECT_GT(ink, 20) << "the glyphs in the title colour";
    EXPECT_LT(ink, pixels * 2 / 3) << "glyphs, with the bar between them";
    // The close icon: the icon's picture tinted grey 0.8, not one flat grey.
    const std::vector<uint8_t> close = Read(x + w - 16, y + 8, 9, 9);
    EXPECT_LT(Count(close, 204, 204, 204, 2), static_cast<int>(close.size() / 4)) << "a flat grey box";
    m_pUi->Hide(1);
    m_pUi->Update();
}

// The letter page's read button hands a kept letter text to the client's own letter-text handler,
// which opens the reading window without a request.
TEST_F(FriendWindowGl, ReadingAKeptLetterOpensItsWindowThroughTheHandler) {
    SKIP_WITHOUT_DISPLAY();
    CUIFriendWindow* friends = ShowFriendWindow();
    ASSERT_NE(friends, nullptr);
    // The window system's start empties the lists: the letter comes after it, as from the server.
    GetLetterList()->AddLetter(6, "ann", "hello", "2026-01-02", "10:11:12", 0);
    std::vector<uint8_t> kept(LETTER_TEXT_MESSAGE_SIZE, 0);
    const std::vector<uint8_t> head = {0xC2, 0, 28 + 5, 0xC7, 6, 0, 5, 0};
    std::copy(head.begin(), head.end(), kept.begin());
    std::copy_n("hi\nyo", 5, kept.begin() + 28);
    GetLetterList()->CacheLetterText(6, kept.data(), kept.size());
    CUILetterBoxTabWindow& page = friends->GetLetterPage();
    page.RefreshLetterList();
    page.SelectLine(1);
    page.PostUIMessage(UI_MSG_BUTTON_CLICK, 2, nullptr);
    page.Update(1);
    auto* reader = dynamic_cast<CUILetterReadWindow*>(m_pMgr->GetWindow(m_pMgr->GetLetterWindow(6)));
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->GetTextList().GetRowCount(), 2);
    EXPECT_EQ(GetLetterList()->GetLetter(6)->Read, 1);
    RenderFrame(m_pUi);
    m_pUi->Hide(1);
    m_pUi->Update();
}

}  // namespace

namespace {

// The photo's figure with the player's models and pictures of the sample: drawn in the viewer's own
// view and projection, inside its rectangle and nowhere beside it. The models it loads go again after
// the test; those loaded before it stay.
class PhotoFigureGl : public FriendWindowGl {
protected:
    void SetUp() override {
        FriendWindowGl::SetUp();
        m_LoadedBefore.assign(MAX_MODELS, false);
        for (int i = 0; i < MAX_MODELS; ++i)
            m_LoadedBefore[i] = g_ModelTable[i].MeshCount > 0 || g_ModelTable[i].BoneCount > 0;
    }
    void TearDown() override {
        for (int i = 0; i < MAX_MODELS; ++i)
            if (!m_LoadedBefore[i]) g_ModelTable[i].Release();
        FriendWindowGl::TearDown();
    }
    std::vector<bool> m_LoadedBefore;
};

TEST_F(PhotoFigureGl, ThePhotoDrawsItsFigureInsideItsOwnView) {
    SKIP_WITHOUT_DISPLAY();
    OpenClientWindow();
    if (HasFatalFailure()) return;
    OpenPlayerModels();
    OpenPlayerTextures();
    ASSERT_GT(g_ModelTable[MODEL_PLAYER].ActionCount, 0) << "the sample's player skeleton";
    CUIPhotoViewer photo;
    photo.SetPosition(250, 150);
    photo.SetSize(119, PHOTO_HEIGHT);
    auto frame = [&] {
        gl.ClearColor(0, 0, 0, 1);
        gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        photo.Render();
        gl.Finish();
    };
    frame();
    EXPECT_TRUE(Untouched(250, 150, 119, PHOTO_HEIGHT)) << "no figure before it is made";
    // The hero in its class's own clothes, as the letter writing window shows it.
    const int skin = CCharacterManager::GetSkinIndex(m_Figure.Class);
    for (int piece = 0; piece < 5; ++piece) m_Figure.BodyPart[piece + 1].Type = static_cast<int16_t>(9355 + 24 * piece + skin);
    m_Figure.Weapon[0].Type = m_Figure.Weapon[1].Type = m_Figure.Wing.Type = m_Figure.Helper.Type = -1;
    photo.Init(0);
    photo.CopyHeroAppearance();
    photo.SetAction(PHOTO_ACTION_STAND);
    frame();
    const std::vector<uint8_t> inside = Read(250, 150, 119, PHOTO_HEIGHT);
    const int drawn = static_cast<int>(inside.size() / 4) - Count(inside, 0, 0, 0, 8);
    EXPECT_GT(drawn, 400) << "the figure's pixels in the photo";
    EXPECT_TRUE(Untouched(100, 150, 140, PHOTO_HEIGHT)) << "left of the photo";
    EXPECT_TRUE(Untouched(380, 150, 140, PHOTO_HEIGHT)) << "right of the photo";
}

}  // namespace
