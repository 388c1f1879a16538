// Tests of the two script readers: the file token reader and the in-memory reader with the price list.
#include <gtest/gtest.h>

#include "data/items/item_price.h"
#include "data/items/item_record.h"
#include "data/mem_script.h"
#include "data/script_token.h"
#include "data_fixture.h"
#include "platform/clock.h"

using namespace fixture;

namespace {

// The tokens of a text as kind:text or kind:number.
std::vector<std::string> Tokens(const std::string& text) {
    // ReadScriptToken takes no argument and reads from the global g_TokenFile, so the text has to
    // pass through a real file.
    std::string path = TempDir() + "/tokens.txt";
    WriteText(path, text);
    // Binary mode keeps line ends and bytes such as 0xff as they were written.
    g_TokenFile = std::fopen(path.c_str(), "rb");
    std::vector<std::string> out;
    // The bound of 100 reads ends the loop even if TOKEN_END does not come, so a stuck reader
    // fails the comparison instead of hanging the run.
    for (int guard = 0; guard < 100; ++guard) {
        int kind = ReadScriptToken();
        if (kind == TOKEN_NUMBER)
            out.push_back("N" + std::to_string(g_TokenNumber));
        else if (kind == TOKEN_NAME)
            out.push_back(std::string("S") + g_TokenText);
        else
            out.push_back(std::to_string(kind));
        // The end kind is added to the list before the loop stops, which is why the expected lists
        // close with "2".
        if (kind == TOKEN_END) break;
    }
    std::fclose(g_TokenFile);
    g_TokenFile = nullptr;
    return out;
}

// Uses the same std::to_string as Tokens, so N(12) is "N12.000000" and both sides match as
// strings.
std::string N(float v) { return "N" + std::to_string(v); }

}  // namespace

// For }, #, ; and { the kind equals the ASCII code: 125, 35, 59 and 123. The comma and a lone
// slash give no token. In "1-2 -.5" the run "1-2" is one token worth 1. Byte 0xff ends the input,
// so the b behind it is not read; the literal is split because "\xffb" would be a single hex
// escape.
TEST(ScriptTokenReader, TokenKindsOnTheEdgeCases) {
    using V = std::vector<std::string>;
    struct Case {
        const char* text;
        V tokens;
    } cases[] = {
        {"12,x", {N(12), "Sx", "2"}},
        {"abc.def_1}", {"Sabc.def_1", "125", "2"}},
        {"// comment\n5", {N(5), "2"}},
        {"\"unterminated", {"Sunterminated", "2"}},
        {"@", {"60", "2"}},
        {"1 // ends in a comment", {N(1), "2"}},
        {"1-2 -.5", {N(1), N(-0.5f), "2"}},
        {"/x # ; {", {"Sx", "35", "59", "123", "2"}},
        {"a\xff" "b", {"Sa", "2"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Tokens(c.text), c.tokens) << c.text;
    // A name is cut to 255 characters; what becomes of the other 45 is left open, as just the
    // front token is compared.
    EXPECT_EQ(Tokens(std::string(300, 'a')).front(), "S" + std::string(255, 'a'));
}

TEST(MemScript, TokensNumbersStarsAndErrors) {
    CMemScript s;
    EXPECT_STREQ(s.LastErrorText(), "[] The file were not configured correctly");
    // A star reads as the number -1, quotes are stripped, a plain name may hold digits,
    // underscores and dots, and the last quote is closed by the end of the buffer.
    const std::string text = "// head\n 12 * -3.5 \"quoted text\" name_1.x ; \"open";
    s.OpenBuffer("t.txt", reinterpret_cast<const uint8_t*>(text.data()), text.size());
    EXPECT_EQ(s.ReadInt(), 12);
    EXPECT_EQ(s.ReadToken(), MEMSCRIPT_NUMBER);
    EXPECT_EQ(s.TokenNumber(), -1.0f);
    EXPECT_EQ(s.ReadToken(), MEMSCRIPT_NUMBER);
    EXPECT_EQ(s.TokenNumber(), -3.5f);
    EXPECT_STREQ(s.ReadString(), "quoted text");
    EXPECT_STREQ(s.ReadString(), "name_1.x");
    EXPECT_EQ(s.ReadToken(), MEMSCRIPT_OTHER);
    EXPECT_STREQ(s.ReadString(), "open");
    EXPECT_EQ(s.ReadToken(), MEMSCRIPT_END);
    EXPECT_EQ(s.ReadToken(), MEMSCRIPT_END);

    CMemScript missing;
    EXPECT_FALSE(missing.OpenFile((TempDir() + "/none.txt").c_str()));
    EXPECT_NE(std::string(missing.LastErrorText()).find("] Could not open file"), std::string::npos);
}

TEST(MemScript, ReadingPastTheTimeLimitThrowsAndThePriceListKeepsWhatItRead) {
    // The limit runs from OpenBuffer: s is opened at 5000, still reads at 6000 and throws at 6001.
    platform::UseManualClock(5000);
    const std::string text = "1 2 * * 900\n1 3 * * 100\n";
    CMemScript s;
    s.OpenBuffer("Data\\Local\\ItemPrice.txt", reinterpret_cast<const uint8_t*>(text.data()), text.size());
    EXPECT_EQ(s.ReadInt(), 1);
    platform::ManualClockAdvance(1000);
    EXPECT_EQ(s.ReadInt(), 2);  // exactly the limit still reads
    platform::ManualClockAdvance(1);
    EXPECT_THROW(s.ReadToken(), int);
    EXPECT_STREQ(s.LastErrorText(), "[Data\\Local\\ItemPrice.txt] The file were not configured correctly");

    CItemPrice prices;
    CMemScript u;
    u.OpenBuffer("p", reinterpret_cast<const uint8_t*>(text.data()), text.size());
    // u is opened at 6001 and read at the same moment, so it is within its own limit.
    prices.Load(u);
    EXPECT_EQ(prices.Entries().size(), 2u);
    CMemScript late;
    late.OpenBuffer("p", reinterpret_cast<const uint8_t*>(text.data()), text.size());
    platform::ManualClockAdvance(2000);
    // late is opened at 6001 and read at 8001. Load lets no exception out, and the two rows of the
    // earlier load are gone afterwards, so a failed load does not leave old prices behind.
    prices.Load(late);
    EXPECT_TRUE(prices.Entries().empty());
    // The clock hooks are global; left manual, they would hold time still for later tests.
    platform::ResetClockHooks();
}

// A list that stops before its end word was cut: a row the cut went through is not taken.
TEST(ItemPrice, AListCutShortKeepsOnlyItsWholeRows) {
    // A row is five values. The third text lacks the last price and the fourth has just a group
    // number, so one row is left in both. A missing end word alone costs no row.
    const struct {
        const char* text;
        size_t rows;
    } cases[] = {
        {"1 2 * * 900\n1 3 * * 100\nend\n", 2},
        {"1 2 * * 900\n1 3 * * 100\n", 2},
        {"1 2 * * 900\n1 3 * *", 1},
        {"1 2 * * 900\n1", 1},
    };
    for (const auto& c : cases) {
        const std::string text = c.text;
        CMemScript s;
        s.OpenBuffer("p", reinterpret_cast<const uint8_t*>(text.data()), text.size());
        CItemPrice prices;
        prices.Load(s);
        EXPECT_EQ(prices.Entries().size(), c.rows) << c.text;
    }
}

TEST(ItemPrice, MatchesByTypeLevelAndOption) {
    const std::string text =
        "// group index level option price\n"
        "1 2 * * 900\n"
        "0 5 * * 100\n"
        "0 5 5 * 700\n"
        "0 5 * 6 650\n"
        "// 0 5 9 9 1\n"
        "end\n"
        "0 5 1 1 5\n";
    CMemScript s;
    s.OpenBuffer("p", reinterpret_cast<const uint8_t*>(text.data()), text.size());
    CItemPrice prices;
    prices.Load(s);
    ASSERT_EQ(prices.Entries().size(), 4u);
    ITEM item{};
    int64_t sell = -1, buy = -1;
    struct Case {
        int type, level, excellent;
        bool found;
        int64_t buy;
    } cases[] = {
        {514, 0, 0, true, 900}, {514, 13, 33, true, 900}, {5, 5, 0, true, 700}, {5, 2, 70, true, 650},
        {5, 2, 0, true, 100},   {5, 9, 9, true, 100},     {6, 0, 0, false, 0},
    };
    // The type is group x 512 + index, so row "1 2" is type 514. Level 5 takes 700 although the
    // star row with 100 stands before it. Option byte 70 is 64 + 6 and matches the row for option
    // 6. Level 9 with option 9 falls back to 100, because the row naming them is a comment.
    for (const Case& c : cases) {
        item.type = static_cast<int16_t>(c.type);
        // The level lies from bit 3 upwards: level 13 is stored as 104.
        item.levelOption = static_cast<uint32_t>(c.level << 3);
        item.excellent = static_cast<uint8_t>(c.excellent);
        sell = buy = -1;
        EXPECT_EQ(prices.FindPrice(&item, &sell, &buy), c.found) << c.type << " " << c.level;
        if (c.found) {
            EXPECT_EQ(buy, c.buy);
            // Selling gives a third in whole numbers: 700 becomes 233.
            EXPECT_EQ(sell, c.buy / 3);
        } else {
            EXPECT_EQ(buy, -1);
        }
    }
}
