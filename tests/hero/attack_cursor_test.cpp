// The attack rule on gathered facts and the cursor sprite as a function of what lies under it.
#include <gtest/gtest.h>

#include "hero/skills/attack_permission.h"
#include "hero/cursor.h"

namespace {

// Checks two decisions on hand-built inputs: whether a target may be attacked, and which cursor
// sprite is drawn. Rows pair an input record with the expected answer, and a loop at the end of
// the table asks DecideAttack or ChooseCursorSprite for each row, naming the one that fails. A
// fresh record comes from Player() or Nothing(), but many rows go on from the record of the row
// before, so moving a row or dropping a reset changes what later rows test. The last test steps
// frameTime through the animated sprites.
AttackFacts Player() {
    AttackFacts f;
    f.kind = 1;
    return f;
}

// Rows set facts that compete, so the expected answer shows which rule is asked first.
TEST(AttackRule, RulesInOrder) {
    struct Case {
        const char* name;
        AttackFacts facts;
        // Expected answers for AttackForm::Cursor and AttackForm::AnyCharacter, which part ways on
        // selection, staff, buff 98 and automatic Ctrl.
        bool cursor, any;
    };
    std::vector<Case> cases;
    // The record is taken by value and copied into the row, so later changes to f leave stored
    // rows alone.
    auto add = [&](const char* name, AttackFacts f, bool cursor, bool any) { cases.push_back({name, f, cursor, any}); };
    AttackFacts f = Player();
    add("a plain player", f, false, false);
    f.kind = 2;
    add("a monster", f, true, true);
    f.itemHeld = true;
    add("an item on the cursor", f, false, false);
    // Starting over drops itemHeld, which would refuse both forms. Without a selection only the
    // cursor form says no.
    f = Player(); f.kind = 2; f.selected = false;
    add("nothing selected", f, false, true);
    f = Player(); f.kind = 2; f.heroStaff = f.heroAuthority = true;
    add("a staff hero with authority", f, false, true);
    f = Player(); f.kind = 4; f.zivadIvodov = true;
    add("an NPC in Zivad Ivodov", f, true, true);
    // zivadIvodov stays set from the NPC row, so being the hero outweighs the place.
    f.targetIsHero = true; f.kind = 1;
    add("the hero itself in Zivad Ivodov", f, false, false);
    f = Player(); f.kind = 4;
    add("an NPC", f, false, false);
    f = Player(); f.kind = 2; f.guildWar = true;
    add("a monster in a war", f, false, false);
    // guildWar is still set from the row above: the match lifts the refusal that the war alone
    // gives for a monster.
    f.battleSoccer = true;
    add("a monster in a match", f, true, true);
    f = Player(); f.kind = 2; f.heroBuff98 = true;
    add("a monster for a hero with buff 98", f, false, true);
    f = Player(); f.siege = true; f.heroMark = 7; f.targetMark = 12;
    add("an attacker on a defender", f, true, true);
    f.targetBuff18 = true;
    add("an invisible defender", f, false, false);
    f = Player(); f.siege = true; f.heroBuff15to17 = f.targetBuff15to17 = true;
    add("two attacking sides fall through", f, false, false);
    // A duel is on and the target is not the opponent, which refuses even with Ctrl further down.
    // The yes here shows that relation 8 is asked before the duel.
    f = Player(); f.guildRelation = 8; f.duel = true;
    add("a rival guild before the duel", f, true, true);
    // Ctrl alone would allow the attack, so the refusal shows that the shared guild name in a war
    // comes first.
    f = Player(); f.guildWar = true; f.pkLevel = 6; f.bothGuilds = f.sameGuildName = true; f.ctrlHeld = true;
    add("an own-guild player killer in a war", f, false, false);
    f = Player(); f.duel = true; f.ctrlHeld = true;
    add("Ctrl in a duel", f, false, false);
    // Only this fact differs from the refused row above.
    f.duelOpponent = true;
    add("the duel opponent", f, true, true);
    f = Player(); f.heroBuff98 = true; f.pkLevel = 6;
    add("a player killer for a hero with buff 98", f, false, true);
    f = Player(); f.guildWar = true; f.guildWarMark = 2;
    add("an enemy guild member in a war", f, true, true);
    // guildWar carries over. Mark 1 refuses although Ctrl is held, where mark 2 allowed the attack
    // without it.
    f.guildWarMark = 1; f.ctrlHeld = true;
    add("an own guild member in a war with Ctrl", f, false, false);
    f = Player(); f.ctrlHeld = true;
    add("Ctrl", f, true, true);
    f = Player(); f.autoCtrl = true;
    add("automatic Ctrl", f, true, false);
    // The two forms differ on the hero as a target: the player killer level still counts for the
    // any-character form.
    f = Player(); f.pkLevel = 6; f.targetIsHero = true;
    add("the hero as a player killer", f, false, true);
    f = Player(); f.duriziRidazi = true;
    add("a stranger in Durizi Ridazi", f, true, true);
    f.partyMember = true;
    add("a party member in Durizi Ridazi", f, false, false);
    for (const Case& c : cases) {
        EXPECT_EQ(DecideAttack(c.facts, AttackForm::Cursor), c.cursor) << c.name;
        EXPECT_EQ(DecideAttack(c.facts, AttackForm::AnyCharacter), c.any) << c.name;
    }
}

CursorInputs Nothing() { return CursorInputs(); }

TEST(CursorSprite, ChosenByWhatLiesUnderTheCursor) {
    struct Case {
        const char* name;
        CursorInputs in;
        int texture;
    };
    std::vector<Case> cases;
    CursorInputs in = Nothing();
    cases.push_back({"nothing", in, 30012});
    in.leftButton = true;
    cases.push_back({"held over the ground", in, 30013});
    // leftButton is still held, so dontMove alone moves the sprite from 30013 to 30020.
    in.dontMove = true;
    cases.push_back({"held over ground that cannot be walked", in, 30020});
    in = Nothing(); in.selectedItem = 3; in.selectedCharacter = 4; in.canAttack = true;
    // The attackable character alone gives 30014 further down, so 30015 shows that the item is
    // asked first.
    cases.push_back({"an item wins over a kept target", in, 30015});
    in.classicMode = 1;
    cases.push_back({"the classic interface", in, 30012});
    in = Nothing(); in.selectedNpc = 2; in.world = 38;
    cases.push_back({"an NPC in world 38", in, 30011});
    in = Nothing(); in.selectedOperate = 1; in.operateModel = 91; in.world = 2;
    cases.push_back({"lean in world 2", in, 30018});
    // Same object and model as the row above: the world number alone turns 30018 into 30019.
    in.world = 3;
    cases.push_back({"model 91 in world 3 is a seat", in, 30019});
    in = Nothing(); in.selectedCharacter = 4; in.canAttack = true;
    cases.push_back({"an attackable character", in, 30014});
    in.world = 30;
    cases.push_back({"in the siege world", in, 30011});
    // World 30 and the attackable character are both still set, yet the interface brings back the
    // plain 30012.
    in.mouseOnInterface = true;
    cases.push_back({"over the interface", in, 30012});
    in = Nothing(); in.selectedCharacter = 4; in.canAttack = false;
    cases.push_back({"a character that may not be attacked", in, 30012});
    // canAttack is true again, but inside the safe zone the command window's sprite is chosen and
    // not 30014.
    in.heroInSafeZone = true; in.canAttack = true; in.commandWindowOpen = true; in.commandCursorState = 9;
    cases.push_back({"inside a safe zone the command target shows", in, 31238});
    in.commandCursorState = 1;
    cases.push_back({"the command window after a press", in, 30013});
    in = Nothing(); in.repairMode = true;
    cases.push_back({"repair", in, 30017});
    for (const Case& c : cases) {
        const CursorSprite s = ChooseCursorSprite(c.in, 100, 50);
        EXPECT_TRUE(s.drawn) << c.name;
        EXPECT_EQ(s.texture, c.texture) << c.name;
    }
    // Plain sprites start 2 units above and left of the point.
    const CursorSprite arrow = ChooseCursorSprite(Nothing(), 100, 50);
    EXPECT_FLOAT_EQ(arrow.x, 98.0f);
    EXPECT_FLOAT_EQ(arrow.y, 48.0f);
    EXPECT_FALSE(arrow.rotated);
    // An unknown command-window state draws nothing.
    in = Nothing(); in.commandWindowOpen = true; in.commandCursorState = 4;
    EXPECT_FALSE(ChooseCursorSprite(in, 0, 0).drawn);
}

TEST(CursorSprite, TalkCellsAndTheHammerFollowTheFrameTime) {
    CursorInputs in = Nothing();
    in.selectedNpc = 1;
    // Quarters of the sheet in playing order 0, 1, 2, 3, 2, 1, so the wrap after six steps runs
    // back and forth without a jump.
    const float cells[6][2] = {{0, 0}, {0.5f, 0}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {0.5f, 0}};
    for (int f = 0; f < 12; ++f) {
        // A cell lasts 100 units and the added 50 samples its middle, clear of rounding at the
        // edges. For f = 7 the time is 750 and 7 % 6 = 1, which is cell (0.5, 0).
        in.frameTime = f * 100.0f + 50.0f;
        const CursorSprite s = ChooseCursorSprite(in, 10, 10);
        EXPECT_EQ(s.texture, 30016);
        EXPECT_FLOAT_EQ(s.u, cells[f % 6][0]) << f;
        EXPECT_FLOAT_EQ(s.v, cells[f % 6][1]) << f;
        EXPECT_FLOAT_EQ(s.width, 0.5f);
    }
    in = Nothing();
    in.repairMode = true;
    // The held button tilts the hammer and shifts it: from the point (10, 10) it lands at 10 + 5
    // and 10 + 18.
    in.leftButton = true;
    CursorSprite s = ChooseCursorSprite(in, 10, 10);
    EXPECT_TRUE(s.rotated);
    EXPECT_FLOAT_EQ(s.angle, 45.0f);
    EXPECT_FLOAT_EQ(s.x, 15.0f);
    EXPECT_FLOAT_EQ(s.y, 28.0f);
    in = Nothing();
    // In this state the hammer swings without a button. The tilt follows the sign of a sine whose
    // argument is frameTime / 50, so 50 gives 1 and 200 gives 4.
    in.repairTooltipState = 2;
    in.frameTime = 50.0f;  // sin(1) > 0: upright
    s = ChooseCursorSprite(in, 10, 10);
    EXPECT_FLOAT_EQ(s.angle, 0.0f);
    EXPECT_FLOAT_EQ(s.x, 20.0f);
    in.frameTime = 200.0f;  // sin(4) < 0: tilted
    s = ChooseCursorSprite(in, 10, 10);
    EXPECT_FLOAT_EQ(s.angle, 45.0f);
}

}  // namespace
