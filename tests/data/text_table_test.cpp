// Tests of the text table: lookups, adding and removing, the country filter and Text.bmd.
#include <gtest/gtest.h>

#include "data/text_table.h"
#include "data_fixture.h"

using namespace fixture;

namespace {

// One Text.bmd entry as the file lays it out, its text scrambled with the record key.
void AddEntry(Bytes& file, int32_t number, const std::string& text, int32_t lengthField) {
    // An entry is an eight-byte head, number then length, followed by the text without a
    // terminator. The length field is passed apart from the text so that a test can write one that
    // does not fit.
    Append32(file, static_cast<uint32_t>(number));
    Append32(file, static_cast<uint32_t>(lengthField));
    Bytes t(text.begin(), text.end());
    // Only the text is scrambled, and the key starts anew with each entry; the head stays plain.
    Xor(t.data(), t.size(), RECORD_KEY);
    file.insert(file.end(), t.begin(), t.end());
}
void AddEntry(Bytes& file, int32_t number, const std::string& text) {
    AddEntry(file, number, text, static_cast<int32_t>(text.size()));
}
// Six bytes: two marks and the entry count, which need not match the entries a test appends.
Bytes Head(uint8_t b0, uint8_t b1, int32_t count) {
    Bytes f = {b0, b1};
    Append32(f, static_cast<uint32_t>(count));
    return f;
}

}  // namespace

TEST(TextTable, LookupsAddAndRemove) {
    CTextTable t;
    EXPECT_STREQ(t.GetText(5), "");
    EXPECT_EQ(&t.Get(5), &t.Get(77));  // the one default text
    EXPECT_TRUE(t.AddText(5, "first"));
    // A number already taken keeps its first text; it must be removed before another can be added.
    EXPECT_FALSE(t.AddText(5, "second"));
    EXPECT_STREQ(t.GetText(5), "first");
    EXPECT_TRUE(t.RemoveText(5));
    EXPECT_FALSE(t.RemoveText(5));
    EXPECT_TRUE(t.AddText(5, "second"));
    EXPECT_STREQ(t.GetText(5), "second");
    t.Clear();
    EXPECT_EQ(t.Count(), 0u);
    EXPECT_STREQ(t.GetText(5), "");
}

TEST(TextTable, CountryFilterAndCodes) {
    // The country code stands above the last four digits: 1300005 and 1309999 both give 130,
    // 9950001 gives 995. 130000000 has 13000 there and is refused, and a minus sign makes no
    // difference.
    const uint32_t mask = TEXT_COUNTRY_MASK_STARTUP;
    struct Case {
        int number;
        bool kept;
    } cases[] = {{1300005, true}, {9950001, true}, {8800001, false}, {9999, false}, {130000000, false},
                 {-1300005, true}, {1309999, true}};
    for (const Case& c : cases) EXPECT_EQ(CTextTable::IsCountryText(c.number, mask), c.kept) << c.number;
    // The number refused above passes once the mask has the bit 0x40.
    EXPECT_TRUE(CTextTable::IsCountryText(8800001, 0x40));
    // A ten-digit number keeps its first nine characters: 1078900000 -> 107890000 -> 789.
    EXPECT_TRUE(CTextTable::IsCountryText(1078900000, 0x20));
    EXPECT_FALSE(CTextTable::IsCountryText(1078900000, mask));
    EXPECT_EQ(CTextTable::GetCountryCode("USA"), 130);
    EXPECT_EQ(CTextTable::GetCountryCode("CAN"), 130);
    EXPECT_EQ(CTextTable::GetCountryCode("FRN"), 995);
    EXPECT_EQ(CTextTable::GetCountryCode("VIE"), 893);
    // Codes are matched by case, and 0 is the answer for no country.
    EXPECT_EQ(CTextTable::GetCountryCode("usa"), 0);
    EXPECT_EQ(CTextTable::GetCountryCode("XYZ"), 0);
}

TEST(TextTable, LoadKeepsCommonAndEnabledCountryTexts) {
    Bytes file = Head(0x47, 0x54, 8);
    AddEntry(file, 250, "common");
    AddEntry(file, 9998, "last common");
    AddEntry(file, 9999, "no country");
    AddEntry(file, 1300005, "usa");
    AddEntry(file, 8800001, "kor");
    AddEntry(file, 250, "repeat");
    // The explicit length 8 keeps the zero byte and what follows it in the entry; the lookup then
    // ends at "cut".
    AddEntry(file, 300, std::string("cut\0here", 8));
    AddEntry(file, 301, "");
    CTextTable t;
    ASSERT_TRUE(t.LoadFromBytes(file.data(), file.size(), TEXT_COUNTRY_MASK_STARTUP));
    EXPECT_STREQ(t.GetText(250), "common");
    EXPECT_STREQ(t.GetText(9998), "last common");
    EXPECT_STREQ(t.GetText(1300005), "usa");
    EXPECT_STREQ(t.GetText(300), "cut");
    // An empty text is still an entry, which GetText alone could not tell from a missing one.
    EXPECT_EQ(t.Entries().count(301), 1u);
    EXPECT_EQ(t.Entries().count(9999), 0u);
    EXPECT_EQ(t.Entries().count(8800001), 0u);
    // Eight entries less 9999, 8800001 and the repeated 250.
    EXPECT_EQ(t.Count(), 5u);
}

TEST(TextTable, BadHeadsAndDamagedEntries) {
    CTextTable t;
    Bytes swapped = Head(0x54, 0x47, 1);
    AddEntry(swapped, 1, "x");
    // A mask of all ones lets no country filter be the reason for the refusal.
    EXPECT_FALSE(t.LoadFromBytes(swapped.data(), swapped.size(), ~0u));
    EXPECT_EQ(t.Count(), 0u);
    EXPECT_FALSE(t.LoadFromBytes(swapped.data(), 1, ~0u));

    // A count past the file keeps what was read; a length past the end or negative stops there.
    struct Case {
        int32_t badLength;
    } cases[] = {{1000}, {-5}, {0x7FFFFFFF}};
    for (const Case& c : cases) {
        Bytes f = Head(0x47, 0x54, 1000000);
        AddEntry(f, 1, "one");
        // The third entry is whole, but its start can only be found through this length, so
        // reading ends with one text kept.
        AddEntry(f, 2, "two", c.badLength);
        AddEntry(f, 3, "three");
        CTextTable u;
        EXPECT_TRUE(u.LoadFromBytes(f.data(), f.size(), ~0u));
        EXPECT_STREQ(u.GetText(1), "one");
        EXPECT_EQ(u.Count(), 1u) << c.badLength;
    }
    Bytes cut = Head(0x47, 0x54, 2);
    AddEntry(cut, 1, "one");
    AddEntry(cut, 2, "two");
    // The second entry takes 8 + 3 = 11 bytes; 7 remain, less than its head.
    cut.resize(cut.size() - 4);  // ends inside the second entry's head and text
    CTextTable v;
    EXPECT_TRUE(v.LoadFromBytes(cut.data(), cut.size(), ~0u));
    EXPECT_EQ(v.Count(), 1u);
}

// Nothing changes and the run goes on; the log alone names the file.
TEST(TextTable, LoadFromAMissingFileChangesNothing) {
    const std::string dir = TempDir();
    FailureRecorder rec(dir);
    CTextTable t;
    t.AddText(1, "kept");
    EXPECT_FALSE(t.Load((dir + "/Text.bmd").c_str(), TEXT_COUNTRY_MASK_STARTUP));
    EXPECT_STREQ(t.GetText(1), "kept");
    EXPECT_EQ(rec.Log(), dir + "/Text.bmd - File not read; no texts.\r\n");
    // A missing text file does not end the program, unlike a missing table file.
    EXPECT_EQ(rec.SentDestroys(), 0);
}
