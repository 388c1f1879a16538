// Character names beyond ASCII: the dev server takes a name whose characters are double-byte or UTF-8
// sequences, lists the stored character and lets it join; anything else below 0x80 must be a letter or
// a digit, and the length is counted in bytes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "devserver/store/store.h"
#include "devserver/world/characters.h"
#include "support/test_files.h"

namespace {

TEST(EdgesNames, ByteRulesOfACharacterName) {
    const struct {
        const char* name;
        bool valid;
    } cases[] = {
        {"Alpha", true},
        {"\xE2\x82\xAChalvorn", true},   // a three-byte character and seven letters: ten bytes
        {"\xB0\xA1\xB0\xA1", true},       // two double-byte characters
        {"\xE2\x82\xAC", false},          // three bytes: too short
        {"\xE2\x82\xAChalvorns", false},  // eleven bytes
        {"ab c", false},
        {"ab-c", false},
        {"ab\x7F" "c", false},
        {"abc", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsDevCharacterNameValid(c.name), c.valid) << c.name;
}

TEST(EdgesNames, AStoredNameBeyondAsciiIsListed) {
    test_support::ScratchFolder folder;
    ASSERT_TRUE(folder.Create("devserver_edges"));
    ASSERT_EQ(::mkdir((folder.Path() + "/Data").c_str(), 0755), 0);
    std::string error;
    ASSERT_TRUE(OpenDevStore(folder.Path() + "/Data/world.db", &error)) << error;
    ASSERT_TRUE(PutDevAccount("wren", "tidal9moss", "4820613"));
    DevCharacter hero{};
    hero.name = "\xE2\x82\xAChalvorn";
    hero.level = 1;
    hero.guildStatus = 0xFF;
    ASSERT_TRUE(InsertDevCharacter("wren", hero, DevProgress()));
    const std::vector<DevCharacter> list = LoadDevCharacters("wren");
    CloseDevStore();
    ASSERT_EQ(list.size(), 1u) << "the row was left out as damaged";
    EXPECT_EQ(list[0].name, hero.name);
}

}  // namespace
