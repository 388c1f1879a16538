// The dev server's Sworn factions: the operator's line swears the hero in the world, its client is told
// at once, and the ranking window's request is answered with the faction and figures of the slot's hero.
#include "tools/devserver_hero.h"

#include "devserver/control.h"
#include "devserver/social/sworn.h"

namespace {

struct Figures {
    int faction, grade;
    uint32_t next;
    bool operator==(const Figures& o) const { return faction == o.faction && grade == o.grade && next == o.next; }
};
std::ostream& operator<<(std::ostream& os, const Figures& f) {
    return os << "{faction " << f.faction << ", grade " << f.grade << ", next " << static_cast<int32_t>(f.next) << "}";
}

// The F8 07 answers sent to slot 0, each read at the client's offsets.
std::vector<Figures> Answers() {
    std::vector<Figures> out;
    for (const SentFrame& f : s_Sent)
        if (f.slot == 0 && f.bytes.size() == 24 && f.bytes[0] == 0xC1 && f.bytes[2] == 0xF8 && f.bytes[3] == 0x07)
            out.push_back({f.bytes[4], f.bytes[12], Dword(f.bytes, 20)});
    return out;
}

class DevServerSworn : public DevServerHero {};

// Each step's line (or none: the ranking asked for) and the answers it sends the hero's client.
TEST_F(DevServerSworn, TheOperatorSwearsTheHeroAndTheRankingAnswersWithItsFaction) {
    const Figures unsworn{0, 0, 0xFFFFFFFFu}, second{2, 1, 100};
    const struct {
        const char* line;  // null: the ranking window asks
        bool taken;
        std::vector<Figures> answers;
    } steps[] = {
        {nullptr, true, {unsworn}},
        {"sworn Nobody 1", false, {}},
        {"sworn Fighter 3", false, {}},
        {"sworn Fighter 2", true, {second}},
        {nullptr, true, {second}},
        {"sworn Fighter 0", true, {unsworn}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.line ? s.line : "the ranking asked for");
        s_Sent.clear();
        if (s.line) {
            EXPECT_EQ(RunDevControlLine(s.line), s.taken);
        } else {
            PacketReader none(nullptr, 0);
            EXPECT_EQ(OnSwornRanking(0, none), s.taken);
        }
        EXPECT_EQ(Answers(), s.answers);
    }
}

}  // namespace
