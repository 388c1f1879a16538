// Case-insensitive file lookup: each folder is read once, and read again after it changes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/paths.h"

namespace {

class CaseInsensitiveLookup : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/vask_paths_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        m_Root = tmpl;
        ASSERT_EQ(::mkdir((m_Root + "/Item").c_str(), 0755), 0);
        for (const char* name : {"Sword01.bmd", "Axe02.bmd", "shield.OZJ"}) std::ofstream(m_Root + "/Item/" + name) << "x";
        Age("/Item");
        Age("");
    }
    void TearDown() override { ASSERT_EQ(std::system(("rm -rf '" + m_Root + "'").c_str()), 0); }
    // Sets a folder's change time an hour back, as a folder untouched since the data was laid out.
    void Age(const std::string& folder) {
        timespec times[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, (m_Root + folder).c_str(), times, 0), 0);
    }
    std::string Resolve(const std::string& name) { return platform::ResolvePath((m_Root + "\\" + name).c_str()); }
    std::string m_Root;
};

TEST_F(CaseInsensitiveLookup, EachFolderIsReadOnceForManyNames) {
    const uint64_t before = platform::FolderScanCount();
    EXPECT_EQ(Resolve("Item\\sword01.BMD"), m_Root + "/Item/Sword01.bmd");
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Resolve("Item\\Missing" + std::to_string(i) + ".bmd"), m_Root + "/Item/Missing" + std::to_string(i) + ".bmd");
    EXPECT_EQ(Resolve("item\\SHIELD.ozj"), m_Root + "/Item/shield.OZJ");
    EXPECT_EQ(Resolve("Item\\axe02.bmd"), m_Root + "/Item/Axe02.bmd");
    // The root once (for "item"), the item folder once.
    EXPECT_LE(platform::FolderScanCount() - before, 2u);
}

TEST_F(CaseInsensitiveLookup, NameAddedByAnotherWriterIsFound) {
    EXPECT_EQ(Resolve("Item\\bow03.bmd"), m_Root + "/Item/bow03.bmd");  // missing: its spelling kept
    std::ofstream(m_Root + "/Item/Bow03.bmd") << "x";
    EXPECT_EQ(Resolve("Item\\bow03.bmd"), m_Root + "/Item/Bow03.bmd");
    std::ofstream(m_Root + "/Item/Bow04.bmd") << "x";  // in the same clock tick as the last one
    EXPECT_EQ(Resolve("Item\\bow04.bmd"), m_Root + "/Item/Bow04.bmd");
}

TEST_F(CaseInsensitiveLookup, NameWrittenByTheClientIsFound) {
    EXPECT_EQ(Resolve("Item\\Note.txt"), m_Root + "/Item/Note.txt");
    ASSERT_TRUE(platform::WriteFileAtomic(m_Root + "/Item/NOTE.TXT", "y", 1));
    Age("/Item");  // even when the folder's time does not show the change
    EXPECT_EQ(Resolve("Item\\note.txt"), m_Root + "/Item/NOTE.TXT");

    EXPECT_EQ(Resolve("Item\\Macro.dat"), m_Root + "/Item/Macro.dat");
    FILE* f = platform::OpenFile((m_Root + "/Item/MACRO.DAT").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    Age("/Item");
    EXPECT_EQ(Resolve("Item\\macro.dat"), m_Root + "/Item/MACRO.DAT");

    EXPECT_EQ(Resolve("Logs\\a.txt"), m_Root + "/Logs/a.txt");
    ASSERT_TRUE(platform::MakeDirectories((m_Root + "/LOGS").c_str()));
    Age("");
    EXPECT_EQ(Resolve("logs\\a.txt"), m_Root + "/LOGS/a.txt");
}

}  // namespace
