// Screenshots: the file name, the announcement and when it reaches the system log, the JPEG of the back buffer.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/gl_setup.h"
#include "core/scene_state.h"
#include "app/screenshot.h"
#include "assets/image_containers.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "platform/gl_api.h"
#include "ui/login/server_list_manager.h"
#include "ui/windows/hud/system_log_window.h"
#include "support/test_files.h"

namespace {

void SetText(const char* text) {
    g_TextTable.RemoveText(SCREENSHOT_TEXT);
    g_TextTable.AddText(SCREENSHOT_TEXT, text);
}

TEST(Screenshot, FileNameCarriesMonthDayAndTime) {
    char name[64];
    MakeScreenshotFileName(name, sizeof(name), 3, 7, 21, 5, 9);
    EXPECT_STREQ(name, "Screen(03_07-21_05_09).jpg");
    MakeScreenshotFileName(name, sizeof(name), 12, 31, 0, 59, 0);
    EXPECT_STREQ(name, "Screen(12_31-00_59_00).jpg");
}

TEST(Screenshot, AnnouncementTakesOnlyTheFileNameFromTheData) {
    struct Case {
        const char* format;
        const char* hero;
        const char* server;
        std::string want;
    };
    const Case cases[] = {
        {"Saved %s", "Hero", "Vask 3", "Saved a.jpg [Vask 3 / Hero]"},
        // Further specifiers of the data stay as they stand; nothing reads a missing argument.
        {"%s %s %d %n 100%%", "Hero", "", "a.jpg %s %d %n 100% [ / Hero]"},
        {"", "", "", " [ / ]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        SetText(c.format);
        std::strcpy(g_pHero->Name, c.hero);
        GetServerListManager()->SetSelectedServer(c.server, 1, 1, 0, 0);
        EXPECT_EQ(MakeScreenshotAnnouncement("a.jpg"), c.want);
    }
    // The bracket holds at most 63 bytes, the message at most 255.
    GetServerListManager()->SetSelectedServer(std::string(63, 's').c_str(), 1, 1, 0, 0);
    SetText("%s");
    EXPECT_EQ(MakeScreenshotAnnouncement("x").size(), 1u + 63u);
    SetText(std::string(300, 'y').c_str());
    EXPECT_EQ(MakeScreenshotAnnouncement("x").size(), SCREENSHOT_MESSAGE_MAX);
    GetServerListManager()->SetSelectedServer("", 1, 1, 0, 0);
    g_pHero->Name[0] = 0;
}

// glReadPixels stand-in: rows from the bottom, the bottom half red, the top half blue.
void FakeReadPixels(GLint, GLint, GLsizei w, GLsizei h, GLenum, GLenum, void* data) {
    uint8_t* p = static_cast<uint8_t*>(data);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x, p += 4) {
            const bool bottom = y < h / 2;
            p[0] = bottom ? 255 : 0;
            p[1] = 0;
            p[2] = bottom ? 0 : 255;
            p[3] = 17;
        }
}

class ScreenshotFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::string(VASK_BINARY_DIR) + "/shot_" + std::to_string(getpid());
        ::mkdir(folder.c_str(), 0755);
        ASSERT_TRUE(m_Cwd.Enter(folder));
        platform::LoadNullGlApi();
        gl.ReadPixels = FakeReadPixels;
        m_SavedWidth = g_iWindowWidth;
        m_SavedHeight = g_iWindowHeight;
        g_iWindowWidth = 16;
        g_iWindowHeight = 16;
        std::strcpy(g_ScreenshotFileName, "Screen(03_07-21_05_09).jpg");
        GetNewUISystemLogWindow()->ClearAllLines();
    }
    void TearDown() override {
        // A 16-pixel window left behind would scale every later test's interface.
        g_iWindowWidth = m_SavedWidth;
        g_iWindowHeight = m_SavedHeight;
        platform::LoadRealGlApi();
        ASSERT_TRUE(m_Cwd.Leave());
        ASSERT_EQ(std::system(("rm -rf '" + folder + "'").c_str()), 0);
        g_bScreenshotRequested = false;
    }
    std::string path() const { return folder + "/ScreenShots/" + g_ScreenshotFileName; }
    std::string folder;
    test_support::WorkingFolder m_Cwd;
    unsigned m_SavedWidth = 0, m_SavedHeight = 0;
};

TEST_F(ScreenshotFile, BackBufferIsWrittenUprightWithoutAlpha) {
    ::mkdir("ScreenShots", 0755);
    TakeScreenshot();
    std::ifstream in(path(), std::ios::binary);
    ASSERT_TRUE(in.good());
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;
    ASSERT_TRUE(DecodeJpegStream(bytes.data(), bytes.size(), 64, w, h, rgb));
    ASSERT_EQ(w, 16);
    ASSERT_EQ(h, 16);
    // The file's first row is the top of the picture: blue; its last row the bottom: red.
    EXPECT_GT(rgb[2], 200);
    EXPECT_LT(rgb[0], 60);
    const size_t last = static_cast<size_t>(15) * 16 * 3;
    EXPECT_GT(rgb[last + 0], 200);
    EXPECT_LT(rgb[last + 2], 60);
}

TEST_F(ScreenshotFile, RequestedFrameAnnouncesBeforeThePictureAndClearsTheRequest) {
    SetText("Saved %s");
    g_bScreenshotRequested = true;
    PrepareScreenshotFrame(false);  // no Shift: the line is in the picture about to be drawn
    ASSERT_EQ(GetNewUISystemLogWindow()->GetLineCount(), 1);
    EXPECT_EQ(GetNewUISystemLogWindow()->GetLine(0)->type, 3);
    EXPECT_EQ(GetNewUISystemLogWindow()->GetLine(0)->text.rfind(std::string("Saved ") + g_ScreenshotFileName, 0), 0u);
    // Without the folder nothing is written, and nothing else is said.
    FinishScreenshotFrame();
    EXPECT_FALSE(g_bScreenshotRequested);
    EXPECT_EQ(GetNewUISystemLogWindow()->GetLineCount(), 1);
    std::ifstream in(path(), std::ios::binary);
    EXPECT_FALSE(in.good());

    // A frame without a request says nothing.
    PrepareScreenshotFrame(false);
    FinishScreenshotFrame();
    EXPECT_EQ(GetNewUISystemLogWindow()->GetLineCount(), 1);
}

// glReadPixels stand-in that notes how many system log lines existed when the picture was taken.
int s_iLinesAtPicture = -1;
void CountingReadPixels(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*) {
    s_iLinesAtPicture = GetNewUISystemLogWindow()->GetLineCount();
}

TEST_F(ScreenshotFile, ShiftKeepsTheAnnouncementOutOfThePicture) {
    gl.ReadPixels = CountingReadPixels;
    ::mkdir("ScreenShots", 0755);
    for (bool shift : {false, true}) {
        SCOPED_TRACE(shift);
        GetNewUISystemLogWindow()->ClearAllLines();
        g_bScreenshotRequested = true;
        PrepareScreenshotFrame(shift);
        FinishScreenshotFrame();
        EXPECT_EQ(s_iLinesAtPicture, shift ? 0 : 1);
        EXPECT_EQ(GetNewUISystemLogWindow()->GetLineCount(), 1);  // said once either way
        std::ifstream in(path(), std::ios::binary);
        EXPECT_TRUE(in.good());
    }
}

TEST(SystemLogWindow, KeepsTheLastSixLines) {
    CNewUISystemLogWindow window;
    for (int i = 0; i < 8; ++i) window.AddText(std::to_string(i).c_str(), i);
    ASSERT_EQ(window.GetLineCount(), SYSTEM_LOG_MAX_LINES);
    EXPECT_EQ(window.GetLine(0)->text, "2");
    EXPECT_EQ(window.GetLine(5)->type, 7);
    EXPECT_EQ(window.GetLine(6), nullptr);
}

}  // namespace
