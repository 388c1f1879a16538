// The dev server's operator buffs: the line gives the hero in the world a buff, and its client is sent the
// timer and then the figures, each at the offsets the client reads.
#include "tools/devserver_hero.h"

#include "devserver/world/buffs.h"
#include "devserver/control.h"

namespace {

struct Sent {
    uint8_t opcode;
    int buff;
    uint32_t figure;  // the seconds of a timer, the first value of the figures
    bool operator==(const Sent& o) const { return opcode == o.opcode && buff == o.buff && figure == o.figure; }
};
std::ostream& operator<<(std::ostream& os, const Sent& s) {
    return os << "{" << std::hex << int(s.opcode) << std::dec << ", buff " << s.buff << ", " << s.figure << "}";
}

// The 2D and FB 15 frames sent to slot 0, in order.
std::vector<Sent> BuffFrames() {
    std::vector<Sent> out;
    for (const SentFrame& f : s_Sent) {
        if (f.slot != 0 || f.bytes[0] != 0xC1) continue;
        if (f.bytes[2] == 0x2D && f.bytes.size() > 16 && f.bytes[8] == 0)
            out.push_back({0x2D, f.bytes[16], Dword(f.bytes, 12)});
        if (f.bytes[2] == 0xFB && f.bytes[3] == 0x15 && f.bytes.size() >= 36)
            out.push_back({0xFB, f.bytes[4], Dword(f.bytes, 32)});
    }
    return out;
}

class ItemsDevServerBuff : public DevServerHero {};

TEST_F(ItemsDevServerBuff, TheOperatorLineSendsTheTimerThenTheFiguresOfTheHerosBuff) {
    const struct {
        const char* line;
        bool taken;
        std::vector<Sent> sent;
    } steps[] = {
        {"buff Nobody 35 600", false, {}},
        {"buff Fighter 0 600", false, {}},
        {"buff Fighter 255 600", false, {}},
        {"buff Fighter 35 0", false, {}},
        {"buff Fighter 35", false, {}},
        {"buff Fighter 35 600", true, {{0x2D, 35, 600}, {0xFB, 35, DEV_BUFF_VALUE}}},
        {"buff Fighter 241 90", true, {{0x2D, 241, 90}, {0xFB, 241, DEV_BUFF_VALUE}}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.line);
        s_Sent.clear();
        EXPECT_EQ(RunDevControlLine(s.line), s.taken);
        EXPECT_EQ(BuffFrames(), s.sent);
    }
}

// The operator's effect line shows the kind on the named hero: C1 48 with its key, high byte first.
TEST_F(ItemsDevServerBuff, TheOperatorEffectLineShowsTheKindOnTheNamedHero) {
    const struct {
        const char* line;
        bool taken;
        int kind;  // the kind sent, -1 for none
    } steps[] = {
        {"effect Nobody 17", false, -1}, {"effect Fighter 256", false, -1}, {"effect Fighter -1", false, -1},
        {"effect Fighter x", false, -1}, {"effect Fighter", false, -1},     {"effect Fighter 17", true, 17},
        {"effect Fighter 3", true, 3},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.line);
        s_Sent.clear();
        EXPECT_EQ(RunDevControlLine(s.line), s.taken);
        std::vector<int> kinds;
        for (const auto& f : s_Sent)
            if (f.bytes.size() == 6 && f.bytes[2] == 0x48) {
                EXPECT_EQ(f.bytes[3] << 8 | f.bytes[4], DevPlayerKey(0));
                kinds.push_back(f.bytes[5]);
            }
        EXPECT_EQ(kinds, s.kind < 0 ? std::vector<int>{} : std::vector<int>{s.kind});
    }
}

}  // namespace
