// The "@"-separated line tokenizer on the field rules of the shop scripts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tokenizer.h"

static std::vector<std::string> Fields(const std::string& line, const std::string& separators = "@") {
    CStringToken tok(line, separators);
    std::vector<std::string> out;
    while (tok.HasMoreTokens()) out.push_back(tok.GetNextToken());
    EXPECT_EQ(tok.GetNextToken(), "");
    EXPECT_EQ(tok.GetNextToken(), "");  // stays at the end
    EXPECT_FALSE(tok.HasMoreTokens());
    return out;
}

TEST(Tokenizer, FieldTable) {
    using V = std::vector<std::string>;
    struct Case {
        const char* line;
        const char* separators;
        V expected;
    } cases[] = {
        {"", "@", V{}},
        {"@@", "@", V{}},
        {"x", "@", V{"x"}},
        {"a@b", "@", V{"a", "b"}},
        {"a@@b", "@", V{"a", "", "b"}},
        {"a@@@b", "@", V{"a", "", "", "b"}},
        {"@a", "@", V{"a"}},
        {"a@", "@", V{"a"}},
        {"a@@", "@", V{"a", ""}},
        {"12@Sword of dawn@@300", "@", V{"12", "Sword of dawn", "", "300"}},
        {"a;,b", ";,", V{"a", "b"}},      // whole set does not follow: no empty field
        {"a;;,b", ";,", V{"a", "", "b"}},  // ";," follows the first ';' literally
    };
    for (const Case& c : cases) EXPECT_EQ(Fields(c.line, c.separators), c.expected) << '"' << c.line << '"';
}
