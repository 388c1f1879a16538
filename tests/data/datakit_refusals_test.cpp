// datakit exits 1 whenever the client's reader refuses a file it dumps, or a file it builds cannot be
// written, and says why; the undamaged files of the same set dump with exit 0.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "data_fixture.h"

using namespace fixture;

namespace {

const std::string kDatakit = std::string(VASK_BINARY_DIR) + "/datakit";
const std::string kSample = std::string(VASK_SOURCE_DIR) + "/tools/datakit/sample";

struct DatakitRun {
    int code;
    std::string err;
};

// Runs datakit with the arguments (quoted by the caller); standard error is kept.
DatakitRun Datakit(const std::string& args, const std::string& scratch) {
    const std::string errFile = scratch + "/stderr.txt";
    const int status = std::system((kDatakit + " " + args + " > /dev/null 2> '" + errFile + "'").c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadWholeFile(errFile)};
}

Bytes Truncated(Bytes b, size_t size) {
    b.resize(size);
    return b;
}
Bytes Flipped(Bytes b, size_t at) {
    b.at(at) ^= 0xFF;
    return b;
}

// The undamaged files are those of the sample run folder that datakit builds once per test run (the
// build's exit status is that fixture's); they are read only here.
TEST(DatakitRefusals, EveryKindOfRefusedFileExitsOneWithTheReadersMessage) {
    const std::string dir = TempDir();
    const std::string set = test_support::SampleRunFolder();
    struct Case {
        const char* file;  // under Data/
        std::function<Bytes(const Bytes&)> damage;
        const char* message;  // expected in standard error
    };
    const Case cases[] = {
        // Checksums: the table readers show their own message.
        {"Local/Item.bmd", [](const Bytes& b) { return Flipped(b, 1000); }, "Item.bmd - File corrupted."},
        {"Local/FilterName.bmd", [](const Bytes& b) { return Flipped(b, 3); }, "FilterName.bmd - File corrupted."},
        {"Local/TooltipItem.bmd", [](const Bytes& b) { return Flipped(b, 40); }, "TooltipItem.bmd - File corrupted."},
        {"Local/ItemSetType.bmd", [](const Bytes& b) { return Flipped(b, 5); }, "checksum mismatch"},
        {"Local/BuffEffect.bmd", [](const Bytes& b) { return Flipped(b, 10); }, "BuffEffect.bmd refused: corrupted"},
        // Heads and lengths.
        {"Local/Text.bmd", [](const Bytes& b) { return Flipped(b, 0); }, "no text table"},
        {"Local/BuffEffect.bmd", [](const Bytes& b) { return Truncated(b, 6); }, "BuffEffect.bmd refused: corrupted"},
        {"Local/Main.bmd", [](const Bytes& b) { return Truncated(b, 100); }, "Main.bmd read error"},
        {"Enc1.dat", [](const Bytes& b) { return Truncated(b, 20); }, "key file refused"},
        {"Enc1.dat", [](const Bytes& b) { return Truncated(b, 3); }, "key file refused"},
        {"Local/MasterSkillTreeData.bmd", [](const Bytes& b) { return Truncated(b, b.size() - 1); },
         "MasterSkillTreeData.bmd - File corrupted."},
        {"Local/MasterSkillTooltip.bmd", [](const Bytes& b) { return Flipped(b, 700); },
         "MasterSkillTooltip.bmd - File corrupted."},
        {"Local/Slide.bmd", [](const Bytes& b) { return Truncated(b, b.size() - 1); }, "not one slide-help block"},
        // Pictures, models and sounds.
        {"Local/Halvornlogo.OZJ", [](const Bytes& b) { return Truncated(b, 200); }, "JPEG container, damaged"},
        {"Interface/Cursor.OZT", [](const Bytes& b) { return Truncated(b, 30); }, "TGA container"},
        {"World1/TerrainHeight.OZB", [](const Bytes& b) { return Truncated(b, 10); }, "TerrainHeight.OZB refused"},
        {"Object1/Tree01.bmd", [](const Bytes& b) { return Truncated(b, 40); }, "model file of version"},
        {"Sound/Berserker.wav", [](const Bytes& b) { return Truncated(b, 36); }, "WAV file the client refuses"},
        // World files.
        {"World1/EncTerrain1.map", [](const Bytes& b) { return Truncated(b, 5000); }, "tile layers too short"},
        {"World1/EncTerrain1.att", [](const Bytes& b) { return Truncated(b, b.size() - 1); }, "neither attribute form"},
        {"World1/EncTerrain1.att", [](const Bytes& b) { return Flipped(b, 0); }, "fail their integrity checks"},
        {"World1/EncTerrain1.obj", [](const Bytes& b) { return Truncated(b, 3); }, "shorter than its head"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string original = set + "/Data/" + c.file;
        const std::string text = ReadWholeFile(original);
        ASSERT_FALSE(text.empty()) << c.file;
        // The damaged copy keeps its name, by which datakit knows the reader.
        const std::string caseDir = dir + "/case" + std::to_string(n++);
        std::filesystem::create_directories(caseDir);
        const std::string damaged = caseDir + "/" + std::filesystem::path(c.file).filename().string();
        WriteFile(damaged, c.damage(Bytes(text.begin(), text.end())));

        const DatakitRun good = Datakit("dump '" + original + "'", caseDir);
        EXPECT_EQ(good.code, 0) << c.file << ": " << good.err;
        const DatakitRun bad = Datakit("dump '" + damaged + "'", caseDir);
        EXPECT_EQ(bad.code, 1) << c.file << " (" << c.message << ")";
        EXPECT_NE(bad.err.find(c.message), std::string::npos) << c.file << ": " << bad.err;
    }
    const DatakitRun missing = Datakit("dump '" + dir + "/no-such-file.bmd'", dir);
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("cannot read"), std::string::npos) << missing.err;
}

TEST(DatakitRefusals, BuildExitsOneWhenAFileCannotBeWrittenOrASourceIsMissing) {
    const std::string dir = TempDir();
    // The run folder would lie below a plain file: no file of the set can be written.
    WriteText(dir + "/plain", "x");
    const DatakitRun blocked = Datakit("build '" + dir + "/plain/set'", dir);
    EXPECT_EQ(blocked.code, 1);
    EXPECT_NE(blocked.err.find("datakit: cannot write " + dir + "/plain/set/Data/Local/Item.bmd"), std::string::npos)
        << blocked.err;

    // A source table that is gone would leave its file empty without a word.
    std::filesystem::copy(kSample, dir + "/sample", std::filesystem::copy_options::recursive);
    std::filesystem::remove(dir + "/sample/items.txt");
    const DatakitRun noSource = Datakit("build '" + dir + "/set' '" + dir + "/sample'", dir);
    EXPECT_EQ(noSource.code, 1);
    EXPECT_NE(noSource.err.find("datakit: cannot read " + dir + "/sample/items.txt"), std::string::npos)
        << noSource.err;
}

}  // namespace
