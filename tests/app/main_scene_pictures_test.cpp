// The game scene's windows' pictures read ahead from the start: their Creates decode none themselves.
#include <gtest/gtest.h>

#include <strings.h>

#include <chrono>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "assets/picture_prefetch.h"
#include "assets/texture_registry.h"
#include "platform/paths.h"
#include "ui/framework/framework_fixture.h"
#include "ui/framework/new_ui_system.h"

namespace {

using framework_test::FrameworkTest;

// The picture a container file holds, as the registry names it ("Data\a.OZT" is "Data\a.tga"); empty
// for another file.
std::string PictureOf(const std::string& container) {
    if (container.size() < 4) return "";
    const std::string ext = container.substr(container.size() - 4);
    const std::string stem = container.substr(0, container.size() - 4);
    if (ext == ".OZT") return stem + ".tga";
    if (ext == ".OZJ") return stem + ".jpg";
    return "";
}

// The pictures opened by the workers, and those the test's own thread opened that the registry did not
// hold under another id already.
struct OpenedPictures {
    std::mutex Lock;
    std::thread::id Main = std::this_thread::get_id();
    size_t OnWorkers = 0;
    std::vector<std::string> OnMain;
    std::string Last;
    static void Record(const char* name, bool opened, void* user) {
        auto* self = static_cast<OpenedPictures*>(user);
        const std::string picture = PictureOf(name);
        if (!opened || picture.empty()) return;
        const bool main = std::this_thread::get_id() == self->Main;
        // A second id of a picture loaded already reads its file again: that is not a picture left unlisted.
        const bool again = main && g_GlobalBitmap.FindImageByName(picture.c_str());
        std::lock_guard<std::mutex> hold(self->Lock);
        self->Last = name;
        if (!main)
            ++self->OnWorkers;
        else if (!again)
            self->OnMain.push_back(picture);
    }
    size_t Workers() {
        std::lock_guard<std::mutex> hold(Lock);
        return OnWorkers;
    }
};

// Every picture a game-scene window's Create loads is listed by the windows' visitor: once the workers
// have read the list, making the windows reads no picture on the game thread.
TEST_F(FrameworkTest, TheMainSceneWindowsPicturesAreAllReadAheadBeforeTheirCreates) {
    PictureList list;
    VisitMainSceneWindowPictures(list);
    // The workers read each path once, however many windows list it.
    size_t present = 0;
    for (const std::string& path : std::set<std::string>(list.Paths.begin(), list.Paths.end())) {
        const bool tga = strcasecmp(CGlobalBitmap::GetFileExtension(path.c_str()).c_str(), "tga") == 0;
        present += platform::FileExists(CGlobalBitmap::MakeContainerName(path.c_str(), tga ? "OZT" : "OZJ").c_str());
    }
    ASSERT_GT(present, 100u) << "the sample set holds the windows' pictures";
    OpenedPictures opened;
    platform::SetFileReadObserver(&OpenedPictures::Record, &opened);
    StartPicturePrefetch(list.Paths);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (opened.Workers() < present && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(opened.Workers(), present) << "waited for the workers to read every listed picture; the last read: "
                                         << opened.Last;
    ASSERT_TRUE(CNewUISystem::GetInstance()->CreateMainSceneWindows());
    platform::SetFileReadObserver(nullptr);
    StopPicturePrefetch();
    std::string unlisted;
    for (const std::string& picture : opened.OnMain) unlisted += picture + "\n";
    EXPECT_TRUE(opened.OnMain.empty()) << "read on the game thread:\n" << unlisted;
}

}  // namespace
