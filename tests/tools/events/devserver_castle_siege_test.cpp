// The dev server's castle siege, driven through its handlers: a guild master registers at the guard,
// the battle tells the hero in world 30 its state, the gate's lever opens the gate, a crown switch held
// drops the crown's shield and lets go when its holder steps away or is sent to town, the seal taken
// at the crown wins the castle, and the catapult and the gateman answer their users.
#include "tools/events/devserver_siege.h"

namespace {

// The steps build on each other. Result 1 accepts, 2 refuses a second registration, 5 a member who
// is not the master, and 8 a time when registration is closed.
TEST_F(SiegeServer, CastleSiegeRegistrationAnswersByTheGuildAndTheBattle) {
    // Before any talk to the guard the requests are not answered.
    Request(OnSiegeRegister);
    // The guard's talk is a precondition: without it there is no frame at all, not a refusal code.
    EXPECT_TRUE(Castle(0x01).empty());
    Talk(kGuard);
    const auto talk = SentOf(0x30);
    ASSERT_EQ(talk.size(), 1u);
    EXPECT_EQ(talk[0][3], 13);
    Request(OnSiegeStateRequest);
    ASSERT_EQ(Castle(0x00).size(), 1u);
    EXPECT_EQ(Castle(0x00)[0][4], 1);
    EXPECT_EQ(Castle(0x00)[0][5], 1) << "registration open";
    Request(OnSiegeRegister);
    EXPECT_EQ(LastResult(0x01), 1);
    Request(OnSiegeRegister);
    EXPECT_EQ(LastResult(0x01), 2) << "registered twice";
    Request(OnSiegeGuildInfo);
    EXPECT_EQ(LastResult(0x03), 1);
    // The guard's lists name the guild.
    Request(OnSiegeDeclaredGuilds);
    bool listed = false;
    // A C2 frame carries its opcode at byte 3. The list is 12 bytes of head and 14 for each guild,
    // so one guild makes 26 bytes, with its name from byte 12.
    for (const SentFrame& f : s_Sent)
        if (f.bytes[0] == 0xC2 && f.bytes[3] == 0xB4)
            listed = f.bytes.size() == 12u + 14u && std::string(f.bytes.begin() + 12, f.bytes.begin() + 17) == "Lions";
    EXPECT_TRUE(listed);
    Request(OnSiegeGiveUp, {1});
    EXPECT_EQ(LastResult(0x02), 1);
    Request(OnSiegeGiveUp, {1});
    EXPECT_EQ(LastResult(0x02), 2);
    // A member who is not the master is refused, and nobody registers while the battle runs.
    ASSERT_TRUE(SetDevGuildMemberStatus("Fighter", DEV_GUILD_MEMBER));
    // The guild has just given up, so the 5 here and the 8 below come from the rank and the
    // battle, not from an earlier registration.
    Request(OnSiegeRegister);
    EXPECT_EQ(LastResult(0x01), 5);
    ASSERT_TRUE(SetDevGuildMemberStatus("Fighter", DEV_GUILD_MASTER));
    Siege("start");
    Request(OnSiegeRegister);
    EXPECT_EQ(LastResult(0x01), 8);
}

TEST_F(SiegeServer, CastleSiegeBattleTellsTheHeroAndTheGateLeverWorksItsGate) {
    Register();
    // Drops the registration's answers, so the counts below cover only what the battle's start
    // sends.
    s_Sent.clear();
    Siege("start");
    EXPECT_TRUE(DevSiegeRunning());
    ASSERT_EQ(Castle(0x17).size(), 1u);
    EXPECT_EQ(Castle(0x17)[0][4], 1);
    EXPECT_EQ(LastResult(0x19), 2) << "an attacker";
    // His guild comes again after his side, so that the client picks his battle frame with the side's mark.
    size_t side = s_Sent.size(), guild = s_Sent.size();
    for (size_t i = 0; i < s_Sent.size(); ++i) {
        const auto& b = s_Sent[i].bytes;
        if (b[0] == 0xC1 && b[2] == 0xB2 && b[3] == 0x19) side = i;
        if (b[0] == 0xC2 && b[3] == 0x65 && side < s_Sent.size()) guild = std::min(guild, i);
    }
    EXPECT_LT(guild, s_Sent.size()) << "no guild after the side";
    ASSERT_EQ(Castle(0x1E).size(), 1u);
    // Byte 4 counts sixties and byte 5 the rest, so 20 can only be 0 and 20.
    EXPECT_EQ(Castle(0x1E)[0][4] * 60 + Castle(0x1E)[0][5], 20);
    const auto marks = SentOf(0xB9, 0x01);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0][4] << 8 | marks[0][5], m_Key);
    // Not told twice while it stays.
    Tick(1000);
    TickDevSiege(1000, 0);
    EXPECT_EQ(Castle(0x17).size(), 1u);

    Talk(kLever);
    ASSERT_EQ(Castle(0x11).size(), 1u);
    EXPECT_EQ(Castle(0x11)[0][4], 1);
    EXPECT_EQ(Castle(0x11)[0][5] << 8 | Castle(0x11)[0][6], kGate);
    // The request is 1 to open, then the gate's key, high byte first. 0x12 answers the one who
    // asked, while 0x13 shows the gate's change; a refusal sends only the first, which is why the
    // count of 0x13 stays at one below.
    Request(OnSiegeGateSwitch, {1, kGate >> 8, kGate & 0xFF});
    ASSERT_EQ(Castle(0x12).size(), 1u);
    EXPECT_EQ(Castle(0x12)[0][4], 1);
    ASSERT_EQ(Castle(0x13).size(), 1u) << "the gate in view opens";
    EXPECT_EQ(Castle(0x13)[0][4], 1);
    // A gate no lever within reach works is refused.
    Request(OnSiegeGateSwitch, {1, 0x02, 0x00});
    EXPECT_EQ(LastResult(0x12), 0);
    EXPECT_EQ(Castle(0x13).size(), 1u);

    Siege("stop");
    EXPECT_FALSE(DevSiegeRunning());
    EXPECT_EQ(Castle(0x17).back()[4], 0);
    const auto counter = SentOf(0xB8, 0x01);
    ASSERT_EQ(counter.size(), 1u) << "the fighter's siege counter is cleared";
    EXPECT_EQ(counter[0][4], 0);
    DevPlayerState state{};
    // The state starts zeroed and the town is world 0, so without this check a failed lookup would
    // pass for an arrival in town.
    ASSERT_TRUE(DevPlayerStateOf(0, &state));
    EXPECT_EQ(state.world, 0) << "sent to town";
}

TEST_F(SiegeServer, CastleSiegeCrownSwitchLetsGoInViewAndOutOfView) {
    Register();
    Siege("start");
    s_Sent.clear();
    // The switch two tiles off is out of reach.
    Talk(kFarSwitch);
    EXPECT_TRUE(Castle(0x14).empty());
    Talk(kSwitch);
    ASSERT_EQ(Castle(0x14).size(), 1u);
    // The switch frame has the key in bytes 4 and 5, high byte first, and 1 in byte 8 while held,
    // 0 once let go.
    EXPECT_EQ(Castle(0x14)[0][8], 1);
    EXPECT_EQ(Castle(0x14)[0][4] << 8 | Castle(0x14)[0][5], kSwitch);
    ASSERT_EQ(Castle(0x16).size(), 1u);
    // The crown frame's byte 4 is 0 with the shield down, 1 with it up again and 2 once the castle
    // is taken.
    EXPECT_EQ(Castle(0x16)[0][4], 0) << "the shield is down";
    const auto holder = Castle(0x20);
    ASSERT_EQ(holder.size(), 1u);
    // The guild's name starts at byte 8 and the holder's at byte 16.
    EXPECT_EQ(std::string(holder[0].begin() + 8, holder[0].begin() + 13), "Lions");
    EXPECT_EQ(std::string(holder[0].begin() + 16, holder[0].begin() + 23), "Fighter");
    // Four tiles off the switch: it lets go, still in view, and the shield is up again.
    StandAt(kX, kY + 3);
    // The siege's tick notices that the holder has left, so the release is looked for only after
    // it.
    TickDevSiege(100, 0);
    ASSERT_EQ(Castle(0x14).size(), 2u);
    EXPECT_EQ(Castle(0x14)[1][8], 0);
    EXPECT_EQ(Castle(0x16).back()[4], 1);
    EXPECT_NE(Log().find("siege: switch 020B let go by slot 0 (its holder stepped away; in view)"), std::string::npos);

    // Held again, then the battle ends: the holder goes to town first and the release follows.
    StandAt(kX, kY);
    Talk(kSwitch);
    // Cleared after the switch is taken again, so the one 0x14 frame expected below is the
    // release.
    s_Sent.clear();
    Siege("stop");
    ASSERT_EQ(Castle(0x14).size(), 1u);
    EXPECT_EQ(Castle(0x14)[0][8], 0);
    // The start values make a missing frame fail the comparison: moved stays at the frame count
    // when no 0x1C comes, and released stays 0 when no release comes. moved keeps the first match,
    // released the last.
    size_t moved = s_Sent.size(), released = 0;
    for (size_t i = 0; i < s_Sent.size(); ++i) {
        const auto& b = s_Sent[i].bytes;
        if (b[0] == 0xC1 && b[2] == 0x1C && moved == s_Sent.size()) moved = i;
        if (b[0] == 0xC1 && b[2] == 0xB2 && b[3] == 0x14) released = i;
    }
    EXPECT_LT(moved, released);
    // The holder is already in town when the switch lets go, so the log says out of view, where
    // stepping aside above was still in view.
    EXPECT_NE(Log().find("(the battle is over; out of view)"), std::string::npos);
}

TEST_F(SiegeServer, CastleSiegeSealTakesTheCastleOnlyWhileTheShieldIsDown) {
    Register();
    Siege("start");
    s_Sent.clear();
    Talk(kCrown);
    EXPECT_TRUE(Castle(0x15).empty()) << "the shield is up";
    // Standing within reach of the crown once the shield is down starts the seal.
    Talk(kSwitch);
    // The hero stands within reach of both switch and crown, so this tick starts the seal without
    // another talk to the crown. It starts at clock 0, which makes the times below the seal's own
    // age.
    TickDevSiege(0, 0);
    ASSERT_EQ(Castle(0x15).size(), 1u);
    EXPECT_EQ(Castle(0x15)[0][4], 0);
    // One millisecond short of the full time nothing is sent; at exactly DEV_SIEGE_SEAL_MS the
    // seal is complete.
    TickDevSiege(DEV_SIEGE_SEAL_MS - 1, 0);
    EXPECT_EQ(Castle(0x15).size(), 1u);
    TickDevSiege(DEV_SIEGE_SEAL_MS, 0);
    ASSERT_EQ(Castle(0x15).size(), 2u);
    // In the seal's frame 0 is the start, 1 the success and 2 a failure.
    EXPECT_EQ(Castle(0x15)[1][4], 1);
    EXPECT_EQ(Castle(0x16).back()[4], 2);
    const auto taken = Castle(0x18);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0][4], 0);
    EXPECT_EQ(std::string(taken[0].begin() + 5, taken[0].begin() + 10), "Lions");
    // Taking the castle ends the battle by itself; no stop command is given.
    EXPECT_FALSE(DevSiegeRunning());
    EXPECT_TRUE(Castle(0x18).size() == 1u) << "no second notice of the owner at the end";
    // The owner's mark is the guild's.
    Request(OnSiegeOwnerMark);
    const auto mark = SentOf(0xB9, 0x02);
    ASSERT_EQ(mark.size(), 1u);
    EXPECT_EQ(mark[0][4], 0x12);

    // Back at the gateman, the castle's master gets the owner's page and opens the gate; while the next
    // battle runs nobody goes through it.
    OnWorldConnectionClosed(0);
    OnDevConnectionClosed(0);
    DevProgress p;
    ASSERT_TRUE(LoadDevCharacterProgress("Fighter", &p));
    p.world = DEV_SIEGE_WORLD, p.x = kX, p.y = kY;
    ASSERT_TRUE(SaveDevCharacterProgress("Fighter", p));
    ResetDevLogins();
    SetDevExpectedClient(kVersion, kSerial, kSerial);
    // The new connection gets a new key, and m_Key must follow it.
    m_Key = OnWorldConnectionOpened(0);
    Login();
    Talk(kGateman);
    ASSERT_FALSE(SentOf(0xB9, 0x03).empty());
    EXPECT_EQ(SentOf(0xB9, 0x03).back()[4], 3) << "the owner's page";
    const uint32_t fee = Dword(SentOf(0xB9, 0x03).back(), 8);
    Request(OnSiegeGateOpen, {1});
    EXPECT_EQ(LastResult(0x1F), 1);
    Siege("start");
    Talk(kGateman);
    // The fee goes low byte first and only its two low bytes are sent, so this works for fees
    // below 65536.
    Request(OnSiegeGateEnter, {static_cast<uint8_t>(fee), static_cast<uint8_t>(fee >> 8), 0, 0});
    ASSERT_FALSE(SentOf(0xB9, 0x05).empty());
    // The gate is open and the fee is the one quoted, so the running battle is what refuses him.
    // The code 0 is the same as for a closed gate; the log line tells the reason.
    EXPECT_EQ(SentOf(0xB9, 0x05).back()[4], 0);
    EXPECT_NE(Log().find("siege: entry of Fighter refused: the battle runs"), std::string::npos);
}

TEST_F(SiegeServer, CastleSiegeSealFailsWhenTheSwitchLetsGo) {
    Register();
    Siege("start");
    Talk(kSwitch);
    Talk(kCrown);
    // Drops the seal's start frame, so the one 0x15 left is the failure.
    s_Sent.clear();
    StandAt(kX, kY + 3);
    TickDevSiege(5000, 0);
    ASSERT_EQ(Castle(0x15).size(), 1u);
    EXPECT_EQ(Castle(0x15)[0][4], 2);
    // The number at byte 8 matches the 5000 ms the tick reached.
    EXPECT_EQ(Dword(Castle(0x15)[0], 8), 5000u);
    // A failed seal leaves the battle running, unlike a completed one.
    EXPECT_TRUE(DevSiegeRunning());
}

TEST_F(SiegeServer, CastleSiegeCatapultFiresOnlyInTheBattle) {
    Talk(kCatapult);
    ASSERT_EQ(SentOf(0xB7, 0x00).size(), 1u);
    // Outside the battle the catapult still answers, with 0, where the crown and the far switch
    // stay silent.
    EXPECT_EQ(SentOf(0xB7, 0x00)[0][4], 0);
    Register();
    Siege("start");
    Talk(kCatapult);
    EXPECT_EQ(SentOf(0xB7, 0x00).back()[4], 1);
    EXPECT_EQ(SentOf(0xB7, 0x00).back()[5], 1) << "the attackers' catapult: four targets";
    // The request is the catapult's key, high byte first, then the target's number.
    Request(OnSiegeCatapultFire, {kCatapult >> 8, kCatapult & 0xFF, 2});
    ASSERT_EQ(SentOf(0xB7, 0x01).size(), 1u);
    EXPECT_EQ(SentOf(0xB7, 0x01)[0][4], 1);
    EXPECT_EQ(SentOf(0xB7, 0x01)[0][9], 1) << "the kind whose stone the client throws and follows";
    ASSERT_EQ(SentOf(0xB7, 0x02).size(), 1u);
    EXPECT_EQ(SentOf(0xB7, 0x02)[0][5], SentOf(0xB7, 0x01)[0][7]);
    Request(OnSiegeCatapultFire, {kCatapult >> 8, kCatapult & 0xFF, 1});
    EXPECT_EQ(SentOf(0xB7, 0x01).back()[4], 0) << "one shot to a window";
    // The last shot used up the window. Talking again opens a new one, so the refusal of 9 is for
    // the target, which is not among the four, and not for a spent window.
    Talk(kCatapult);
    Request(OnSiegeCatapultFire, {kCatapult >> 8, kCatapult & 0xFF, 9});
    EXPECT_EQ(SentOf(0xB7, 0x01).back()[4], 0);
    // Refused shots send no 0x02 frame, so the count is still that of the first shot.
    EXPECT_EQ(SentOf(0xB7, 0x02).size(), 1u);
    // The window opened, the hero walks off before he fires: the shot still goes.
    Talk(kCatapult);
    StandAt(kX, kY + 6);
    // Reach is tested when the window opens, not at the shot. Target 4 is the last of the four.
    Request(OnSiegeCatapultFire, {kCatapult >> 8, kCatapult & 0xFF, 4});
    EXPECT_EQ(SentOf(0xB7, 0x01).back()[4], 1);
    EXPECT_EQ(SentOf(0xB7, 0x02).size(), 2u);
}

TEST_F(SiegeServer, CastleSiegeCatapultTakesOneLandingReportOfTheShotFired) {
    Request(OnSiegeCatapultLanded, {kCatapult >> 8, kCatapult & 0xFF});
    EXPECT_NE(Log().find("stone landed: no such shot"), std::string::npos) << "a report before any shot";
    Register();
    Siege("start");
    Talk(kCatapult);
    Request(OnSiegeCatapultFire, {kCatapult >> 8, kCatapult & 0xFF, 3});
    ASSERT_EQ(SentOf(0xB7, 0x01).back()[4], 1);
    Request(OnSiegeCatapultLanded, {0x12, 0x34});
    // The key is part of the searched text, because the log still holds the earlier "no such shot"
    // line, which would match without it.
    EXPECT_NE(Log().find("reports catapult 1234's stone landed: no such shot"), std::string::npos);
    Request(OnSiegeCatapultLanded, {kCatapult >> 8, kCatapult & 0xFF});
    EXPECT_NE(Log().find("stone landed: taken"), std::string::npos);
    const size_t taken = Log().find("stone landed: taken");
    Request(OnSiegeCatapultLanded, {kCatapult >> 8, kCatapult & 0xFF});
    // The search starts one past the first match, so only a second "taken" line could be found.
    EXPECT_EQ(Log().find("stone landed: taken", taken + 1), std::string::npos) << "one report a shot";
    // The key needs two bytes and only one is there. The handler is called directly to see it
    // return false.
    const uint8_t shortReport[1] = {kCatapult >> 8};
    PacketReader r(shortReport, sizeof shortReport);
    EXPECT_FALSE(OnSiegeCatapultLanded(0, r)) << "a short report is dropped";
}

TEST_F(SiegeServer, CastleSiegeGatemanLetsAPayingVisitorInOnlyThroughAnOpenGate) {
    Talk(kGateman);
    const auto gateman = SentOf(0xB9, 0x03);
    ASSERT_EQ(gateman.size(), 1u);
    EXPECT_EQ(gateman[0][4], 1) << "a visitor";
    const uint32_t fee = Dword(gateman[0], 8);
    Request(OnSiegeGateOpen, {1});
    EXPECT_EQ(LastResult(0x1F), 2) << "only the castle's master opens it";
    // The visitor offers exactly the quoted fee, so the closed gate is what refuses him, and his
    // stored zen must stay whole.
    Request(OnSiegeGateEnter, {static_cast<uint8_t>(fee), static_cast<uint8_t>(fee >> 8), 0, 0});
    ASSERT_EQ(SentOf(0xB9, 0x05).size(), 1u);
    EXPECT_EQ(SentOf(0xB9, 0x05)[0][4], 0);
    DevProgress stored;
    ASSERT_TRUE(LoadDevCharacterProgress("Fighter", &stored));
    EXPECT_EQ(stored.zen, 5000u);
}

TEST_F(SiegeServer, CastleSiegeMarksAreHandedInInTheirDaysAndTheAttackersListed) {
    Register();
    // A stack of two marks in the bag's first cell, place 12, which the mark request calls place
    // 0. The row goes straight into the store, so the hero enters anew to carry it.
    ASSERT_TRUE(InsertDevItem("Fighter", {12, 14 * 512 + 21, 3, 2, 0}));
    Reconnect();
    // The new connection has to talk to the guard again before its siege requests are answered.
    Talk(kGuard);
    s_Sent.clear();
    const auto mark = [](uint8_t place) { Request(OnSiegeMark, {place}); };
    mark(0);
    EXPECT_EQ(LastResult(0x04), 3) << "not in the marks' days";
    Siege("marks");
    Request(OnSiegeStateRequest);
    EXPECT_EQ(Castle(0x00).back()[5], 3);
    Request(OnSiegeRegister);
    EXPECT_EQ(LastResult(0x01), 8) << "the registration is over";
    mark(1);
    EXPECT_EQ(LastResult(0x04), 0) << "no mark at that place";
    // The stack of two is handed in one by one: the first leaves durability 1 and a total of 1,
    // the second removes the item and makes the total 2.
    const struct {
        int durabilityLeft;  // -1: gone
        uint32_t total;
    } handedIn[] = {{1, 1}, {-1, 2}};
    for (const auto& h : handedIn) {
        mark(0);
        // Earlier answers are still in s_Sent, so the loop keeps the last one. The pointer holds
        // only until another frame is added, hence a new search after each request.
        const SentFrame* answer = nullptr;
        for (const SentFrame& f : s_Sent)
            if (f.bytes[0] == 0xC1 && f.bytes[2] == 0xB2 && f.bytes[3] == 0x04) answer = &f;
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->bytes[4], 1);
        EXPECT_EQ(std::string(answer->bytes.begin() + 5, answer->bytes.begin() + 10), "Lions");
        // The total is in bytes 13 to 16, high byte first.
        EXPECT_EQ(static_cast<uint32_t>(answer->bytes[13] << 24 | answer->bytes[14] << 16 | answer->bytes[15] << 8 | answer->bytes[16]),
                  h.total);
        // The items are those recorded with the answer's frame, so they show what was stored when
        // it was sent. -1 stays when nothing lies in place 12.
        int left = -1;
        for (const DevStoredItem& item : answer->items)
            if (item.place == 12) left = item.durability;
        EXPECT_EQ(left, h.durabilityLeft) << "stored before the total is told";
    }
    mark(0);
    EXPECT_EQ(LastResult(0x04), 0) << "the stack is used up";
    Request(OnSiegeGuildInfo);
    EXPECT_EQ(Castle(0x03).back()[16], 2) << "the guild's marks";

    Siege("guilds");
    Request(OnSiegeGiveUp, {1});
    EXPECT_EQ(LastResult(0x02), 3) << "too late to give up";
    Request(OnSiegeGuilds);
    std::vector<std::vector<uint8_t>> guilds;
    for (const SentFrame& f : s_Sent)
        if (f.bytes[0] == 0xC2 && f.bytes[3] == 0xB5) guilds.push_back(f.bytes);
    ASSERT_EQ(guilds.size(), 1u);
    // After 12 bytes of head each guild takes 16: its side at 0, its name from 2 and its marks at
    // 12, which is byte 24 for the first.
    ASSERT_EQ(guilds[0].size(), 12u + 16u);
    EXPECT_EQ(guilds[0][12], 0) << "an attacker";
    EXPECT_EQ(std::string(guilds[0].begin() + 14, guilds[0].begin() + 19), "Lions");
    EXPECT_EQ(Dword(guilds[0], 24), 2u);
}

TEST_F(SiegeServer, CastleSiegeGateInViewIsToldByItsTiles) {
    ExpectGateTold(kLever, kGate, 126, 121, true);
}

// The lever beside the hero, its gate beyond his view.
class CombatBand4FarGate : public SiegeServer {
protected:
    // Builds on DevServerHero's rows and skips SiegeServer's, so kLever and kGate do not apply
    // here. Keys follow the order of the rows, which gives the lever 0x0208 and the gate 0x0209.
    // The gate stands 18 tiles from the lever, 142 against 124.
    std::string SpawnRows() const override {
        return DevServerHero::SpawnRows() + "30\t219\t124\t121\t3\t0\t0\n30\t277\t142\t121\t1\t0\t0\n";
    }
};

TEST_F(CombatBand4FarGate, GateOutOfViewIsShownAWhile) {
    ExpectGateTold(0x0208, 0x0209, 142, 121, false);
}

}  // namespace
