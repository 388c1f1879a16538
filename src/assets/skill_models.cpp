// The skill and effect model tables: the first pass, the texture sweep, the last pass and the effect textures.
#include "assets/skill_models.h"

#include <cstdio>

#include "assets/asset_loads.h"
#include "assets/bmd_model.h"
#include "assets/picture_prefetch.h"
#include "assets/upcalls.h"
#include "platform/gl_api.h"

namespace {

// Feeds fixed tables of model and texture loads to an AssetLoadVisitor. VisitSkillModels walks the
// first pass, the sweep, the last pass and the fixed textures with whatever visitor it is given.
// OpenSkillModels runs the same four steps through AssetLoader(), with the seasonal models and the
// play speeds fitted in between. Both share the Visit functions, so a row added to a table reaches
// both. Play speeds are written straight into g_ModelTable, so each has to be set after the pass
// that loads its model.
constexpr const char* kSkill = "Data\\Skill\\";
constexpr const char* kEffect = "Data\\Effect\\";

// One model; textures, when given, are opened right after it (clamp: with edge clamping).
struct SkillModel {
    // The same number indexes g_ModelTable when the play speeds are set.
    int slot;
    const char* stem;
    // Goes to the visitor unchanged; -1 stands for a stem given without a number.
    int number;
    const char* folder;
    // Null means the first pass asks for no textures. Slot 226 is such a row, and its texture
    // request comes from the sweep instead.
    const char* textures;
    // Read only when textures is set.
    bool clamp;
};

// The defaults keep the common row short: S(226, "DarkHorse") becomes {226, "DarkHorse", -1,
// kSkill, nullptr, false}. Arguments are positional, so a row that names textures must also spell
// out the number and the folder before them.
constexpr SkillModel S(int slot, const char* stem, int number = -1, const char* folder = kSkill,
                       const char* textures = nullptr, bool clamp = false) {
    return {slot, stem, number, folder, textures, clamp};
}
// Model folders carry the "Data\\" prefix and texture folders do not. E(388, "lightning_type01")
// therefore asks for the model in "Data\\Effect\\" and for its textures in "Effect\\".
constexpr SkillModel E(int slot, const char* stem) { return {slot, stem, -1, kEffect, "Effect\\", false}; }

// Rows load in the order written, which is not always slot order: 237 follows 228. One model file
// may fill two slots, as "Skeleton" 3 does for 246 and 247. Slots 8350 and 9511 to 9513 lie beyond
// the sweep, so their rows have to name a texture folder themselves.
const SkillModel kFirstPass[] = {
    S(226, "DarkHorse"), S(227, "DarkSpirit"), S(228, "Ice", 1), S(237, "Ice", 2), S(229, "Fire", 1),
    S(230, "Poison", 1), S(232, "HellGate"), S(233, "Rider", 1), S(323, "Rider", 2), S(235, "Stone", 1),
    S(236, "Stone", 2), S(238, "Circle", 1), S(239, "Circle", 2), S(240, "Magic", 1), S(241, "Magic", 2),
    S(242, "Storm", 1), S(243, "Laser", 1), S(244, "Skeleton", 1), S(245, "Skeleton", 2), S(246, "Skeleton", 3),
    S(247, "Skeleton", 3), S(248, "Jack"), S(250, "hcandyblue"), S(251, "hcandyorange"), S(252, "hcandyred"),
    S(253, "hcandyyellow"), S(254, "hhobak"), S(255, "hstar"), S(256, "unitedsoldier"), S(257, "illusionist"),
    S(258, "woositone"), S(259, "Saw", 1), S(260, "Bone", 1), S(261, "Bone", 2), S(262, "Snow", 1),
    S(263, "Snow", 2), S(264, "Snow", 3), S(266, "Arrow", 1), S(267, "ArrowSteel", 1), S(268, "ArrowThunder", 1),
    S(269, "ArrowLaser", 1), S(270, "ArrowV", 1), S(271, "ArrowSaw", 1), S(272, "ArrowNature", 1),
    S(273, "ArrowBomb", 1), S(274, "ArrowWing", 1), S(275, "Protect", 1), S(276, "BigStone", 1),
    S(277, "BigStone", 2), S(283, "MagicCircle", 1), S(288, "Ball", 1), S(292, "Blast", 1), S(293, "Inferno", 1),
    S(294, "ArrowDouble", 1), S(296, "Arrow_Spark"), S(297, "CW_Bow_Skill"), S(298, "sketbows_arrows"),
    S(299, "darkwing_hetachi"), S(300, "darkwing_hetachi"), S(302, "EarthQuake", 1), S(303, "EarthQuake", 2),
    S(304, "EarthQuake", 3), S(305, "EarthQuake", 4), S(306, "EarthQuake", 5), S(307, "EarthQuake", 6),
    S(308, "EarthQuake", 7), S(309, "EarthQuake", 8), S(310, "flashing"), S(311, "tail"), S(312, "Piercing"),
    S(314, "WaveForce"), S(315, "Blizzard"), S(316, "Protect", 2),
    S(317, "StoneCoffin", 1, "Data\\Object12\\", "Monster\\"), S(318, "StoneCoffin", 2, "Data\\Object12\\", "Monster\\"),
    S(319, "Gate", 1, "Data\\Object12\\"), S(320, "Gate", 2, "Data\\Object12\\", "Monster\\"), S(321, "KCross"),
    S(324, "Carow"), S(325, "combo"), S(322, "RidingSpear", 1), S(326, "AirForce", -1, kSkill, "Skill\\", true),
    S(327, "m_Waves"), S(328, "m_Piercing"), S(329, "PierPart"), S(330, "DarkLordSkill"), S(331, "groundStone"),
    S(332, "groundStone2"), S(333, "seamanFX", -1, kSkill, "Skill\\", true), S(334, "Skull", -1, kSkill, "Skill\\", true),
    S(335, "LaceArrow", -1, kSkill, "Item\\", true), S(348, "ManyFlag"), S(349, "VaskSign"),
    S(350, "FlyBigStone1", -1, kSkill, "Npc\\"), S(351, "FlyBigStone2"), S(352, "FlySmallStone1"),
    S(353, "FlySmallStone2"), S(354, "WallStone1", -1, kSkill, "Object31\\"), S(355, "WallStone2", -1, kSkill, "Object31\\"),
    S(356, "GatePart1", -1, kSkill, "Monster\\"), S(357, "GatePart2", -1, kSkill, "Monster\\"),
    S(358, "GatePart3", -1, kSkill, "Monster\\"), S(359, "Aurora", -1, kSkill, "Monster\\"), S(360, "TowerGatePlane"),
    S(361, "GroundCrystal"), S(362, "skinshell", -1, kSkill, "Effect\\"), S(363, "ManaRune"), S(364, "Javelin"),
    S(365, "ArrowImpact"), S(366, "SwordForce"), S(367, "golem_stone", -1, kSkill, "Monster\\"), S(368, "bossrock"),
    S(369, "bossrocklight"), S(371, "ProtectGuild", -1, kSkill, "Item\\"), S(379, "elf_skill"), S(380, "WaveForce"),
    S(381, "deathsp_eff"), S(384, "fenril_black"), S(385, "fenril_red"), S(386, "fenril_blue"), S(387, "fenril_gold"),
    E(388, "lightning_type01"), S(392, "arrowsrefill", -1, kSkill, "Effect\\"), E(393, "atshild"), E(394, "atshild2"),
    S(395, "arrowsre", 1), S(396, "arrowsre", 2), S(397, "arrowsre", 3), S(398, "arrowsre", 4, kSkill, "Effect\\"),
    S(399, "arrowsre", 5), E(400, "ironobj"), E(401, "cantasarrow"), E(402, "bladetonedo"),
    S(405, "nightmaresum", -1, "Data\\SKill\\", "SKill\\"), S(415, "darkfirescrem02"), S(416, "darkfirescrem01"),
    S(417, "eventsungmul"), S(418, "eventshild"), S(419, "eventroofe"), S(421, "songck1", -1, "Data\\Npc\\", "Npc\\"),
    S(422, "songck2", -1, "Data\\Npc\\", "Npc\\"), E(423, "Change_Up_Eff"), E(424, "changup_nasa"),
    E(425, "clinderlight"), S(495, "desair", -1, "Data\\SKill\\", "SKill\\"), S(509, "gamble_arrows01"),
    S(537, "panda", -1, "Data\\Item\\", "Item\\"), S(555, "trans_skeleton", -1, "Data\\Item\\", "Item\\"),
    S(8350, "hobakhead", -1, "Data\\Item\\", "Item\\"), E(9511, "multishot01"), E(9512, "multishot02"),
    E(9513, "multishot03"),
};

// Both ends are included, which makes 384 slots. The last pass also fills slots below 225, such as
// 212, and those get textures only from their own rows.
constexpr int kSweepFirst = 225;
constexpr int kSweepLast = 608;

// Each model's textures come right after it; a second folder, when given, after the first.
struct LastPassModel {
    // Also the g_ModelTable index, as OpenSkillModels uses it for slots 500 and 501.
    int slot;
    const char* folder;
    const char* stem;
    // Must not be null: VisitLastPass passes it on without a test, unlike moreTextures.
    const char* textures;
    // Null for every row but slot 444, which takes "Skill\\" first and "Effect\\" second.
    const char* moreTextures;
};

constexpr const char* kCherry = "Data\\Effect\\cherryblossom\\";
constexpr const char* kAuto = "Data\\Effect\\AutoArea\\";

// The sweep has already run when these models load, so each row names its own texture folder
// instead of counting on the sweep's "Skill\\" request.
const LastPassModel kLastPass[] = {
    {212, kEffect, "chusukgam", "Effect\\", nullptr},         {213, kEffect, "chusukseung1", "Effect\\", nullptr},
    {214, kEffect, "chusukseung2", "Effect\\", nullptr},      {215, kEffect, "chysukmoon", "Effect\\", nullptr},
    {218, kEffect, "elshildring", "Effect\\", nullptr},       {219, kEffect, "elshildring2", "Effect\\", nullptr},
    {432, kEffect, "ringtyperout", "Effect\\", nullptr},      {433, kSkill, "sahatail", "Skill\\", nullptr},
    {434, kSkill, "nillsohwanz", "Skill\\", nullptr},         {435, kSkill, "lagul_head", "Skill\\", nullptr},
    {436, kEffect, "Suhwanzin1", "Effect\\", nullptr},        {437, kEffect, "Suhwanzin11", "Effect\\", nullptr},
    {438, kEffect, "Suhwanzin111", "Effect\\", nullptr},      {439, kEffect, "Suhwanzin2", "Effect\\", nullptr},
    {440, kEffect, "Suhwanzin22", "Effect\\", nullptr},       {441, kEffect, "Suhwanzin222", "Effect\\", nullptr},
    {442, kEffect, "Suhwanzin4", "Effect\\", nullptr},        {443, kSkill, "summon_sahamutt", "Skill\\", nullptr},
    {445, kSkill, "summon_lagul", "Skill\\", nullptr},        {444, kSkill, "summon_neil", "Skill\\", "Effect\\"},
    {446, kSkill, "nelleff_nife01", "Skill\\", nullptr},      {447, kSkill, "nelleff_nife02", "Skill\\", nullptr},
    {448, kSkill, "nelleff_nife03", "Skill\\", nullptr},      {449, kSkill, "nell_nifegrund01", "Skill\\", nullptr},
    {450, kSkill, "nell_nifegrund02", "Skill\\", nullptr},    {451, kSkill, "nell_nifegrund03", "Skill\\", nullptr},
    {224, kEffect, "MoveTargetPosEffect", "Effect\\", nullptr}, {486, kEffect, "Sorviatttres", "Effect\\", nullptr},
    {487, kEffect, "Sorviatttres2", "Effect\\", nullptr},     {221, kEffect, "knight_plancrack_grand", "Effect\\", nullptr},
    {222, kEffect, "serufan_magic", "Effect\\", nullptr},     {489, kCherry, "Skura_iteam_event", "Effect\\cherryblossom\\", nullptr},
    {490, kEffect, "ice_stone00", "Effect\\", nullptr},       {491, kEffect, "ice_stone01", "Effect\\", nullptr},
    {492, kEffect, "ice_stone02", "Effect\\", nullptr},       {493, kEffect, "ice_stone03", "Effect\\", nullptr},
    {499, kEffect, "nightwater01", "Effect\\", nullptr},      {500, kEffect, "knight_plancrack_a", "Effect\\", nullptr},
    {501, kEffect, "knight_plancrack_b", "Effect\\", nullptr}, {502, kEffect, "magic_powerup", "Effect\\", nullptr},
    {504, kEffect, "arrowsre06", "Effect\\", nullptr},        {506, kEffect, "FlameStrike", "Effect\\", nullptr},
    {549, kEffect, "japan_gold01", "Effect\\", nullptr},      {550, kEffect, "slime_chip", "Effect\\", nullptr},
    {551, kEffect, "Karanebos_sword_framestrike", "Effect\\", nullptr}, {554, kEffect, "shield_up", "Effect\\", nullptr},
    {552, "Data\\Monster\\", "deasther_boomerang", "Monster\\", nullptr},
    {582, kEffect, "wolf_head_effect", "Effect\\", nullptr},  {588, kEffect, "down_right_punch", "Effect\\", nullptr},
    {589, kEffect, "down_left_punch", "Effect\\", nullptr},   {590, kEffect, "shockwave01", "Effect\\", nullptr},
    {591, kEffect, "shockwave02", "Effect\\", nullptr},       {592, kEffect, "shockwave_spin01", "Effect\\", nullptr},
    {593, kEffect, "wind_foce", "Effect\\", nullptr},         {594, kEffect, "wind_foce_mirror", "Effect\\", nullptr},
    {596, kEffect, "shockwave_ground01", "Effect\\", nullptr}, {597, kEffect, "dragon_kick_dummy", "Effect\\", nullptr},
    {598, kEffect, "knight_plancrack_dragon", "Effect\\", nullptr}, {600, kEffect, "shockwave03", "Effect\\", nullptr},
    {601, kEffect, "volcano_of_monk", "Effect\\", nullptr},   {602, kEffect, "volcano_stone", "Effect\\", nullptr},
    {603, kEffect, "phoenix_shot_effect", "Effect\\", nullptr}, {604, kEffect, "wind_spin01", "Effect\\", nullptr},
    {605, kEffect, "wind_spin02", "Effect\\", nullptr},       {606, kEffect, "wind_spin03", "Effect\\", nullptr},
    {595, kEffect, "wolf_head_effect2", "skill\\", nullptr},  {587, "Data\\Item\\", "sword36wing", "Item\\", nullptr},
    {607, kAuto, "auto_area_final01", "Effect\\AutoArea\\", nullptr},
    {608, kAuto, "auto_area_final02", "Effect\\AutoArea\\", nullptr},
};

struct EffectTexture {
    uint32_t id;
    // Includes the folder but not the "Data\\" prefix, like the texture folders of the model
    // tables.
    const char* file;
    // The filter comes before the wrap here and in Bitmap calls, while Texture calls take the wrap
    // first. Both are plain ints in this struct, so swapped values in a row would still compile.
    int filter, wrap;
};

// Ids 32483 to 32488 are missing from the table because VisitTextures makes them in a loop.
const EffectTexture kTextures[] = {
    {30546, "Monster\\iui02.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32126, "Skill\\flower1.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32127, "Skill\\flower2.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32128, "Skill\\flower3.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32174, "Skill\\dkthreebody_r.jpg", GL_LINEAR, GL_REPEAT},
    {32306, "Skill\\jack04.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32307, "Skill\\jack05.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32413, "Effect\\pk_mon02_fire.jpg", GL_LINEAR, GL_REPEAT},
    {32414, "Effect\\pk_mon03_red.jpg", GL_LINEAR, GL_REPEAT},
    {32415, "Effect\\pk_mon02_green.jpg", GL_LINEAR, GL_REPEAT},
    {32416, "Effect\\pk_mon03_green.jpg", GL_LINEAR, GL_REPEAT},
    {32417, "Effect\\lavagiantAa_e.jpg", GL_LINEAR, GL_REPEAT},
    {32418, "Effect\\lavagiantBa_e.jpg", GL_LINEAR, GL_REPEAT},
    {32419, "Effect\\eff_magma_red.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32420, "Effect\\eff_magma_violet.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32421, "Effect\\Bugbear_R.jpg", GL_LINEAR, GL_REPEAT},
    {32432, "Effect\\raymond_sword_R.jpg", GL_LINEAR, GL_REPEAT},
    {32434, "Effect\\mist01.jpg", GL_LINEAR, GL_REPEAT},
    {32466, "Effect\\sbumb.jpg", GL_LINEAR, GL_REPEAT},
    {32467, "Effect\\force_Pillar.jpg", GL_LINEAR, GL_REPEAT},
    {32468, "Effect\\!SwordEff.jpg", GL_LINEAR, GL_REPEAT},
    {32469, "Effect\\Damage1.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32470, "Effect\\ground_wind.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32471, "Effect\\Kwave2.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32472, "Effect\\Damage2.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32473, "Effect\\volcano_core.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32477, "Effect\\ground_smoke.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32478, "Effect\\knightSt_blue.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32490, "Effect\\SwordEffor2_blur.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
};

// Each model is visited before its textures, so a loading visitor has the model in its slot when
// the texture request for that slot arrives.
void VisitFirstPass(AssetLoadVisitor& v) {
    for (const SkillModel& m : kFirstPass) {
        v.Model(m.slot, m.folder, m.stem, m.number);
        // The wrap follows the row while the filter is the same for all. Slot 333 has clamp set
        // and gets GL_CLAMP_TO_EDGE; slot 317 leaves it false and gets GL_REPEAT.
        if (m.textures) v.Texture(m.slot, m.textures, m.clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT, GL_NEAREST);
    }
}

// Goes by number and not by table, so the visitor also receives slots that neither table fills,
// such as 231. Slots whose first-pass row named a folder get a second request here: 317 asks for
// "Monster\\" first and "Skill\\" now.
void VisitSweep(AssetLoadVisitor& v) {
    for (int slot = kSweepFirst; slot <= kSweepLast; ++slot) v.Texture(slot, "Skill\\", GL_REPEAT, GL_NEAREST);
}

// Model first, then one or two texture folders in row order. No row has a number, so -1 is passed
// for each.
void VisitLastPass(AssetLoadVisitor& v) {
    for (const LastPassModel& m : kLastPass) {
        v.Model(m.slot, m.folder, m.stem, -1);
        v.Texture(m.slot, m.textures, GL_REPEAT, GL_NEAREST);
        if (m.moreTextures) v.Texture(m.slot, m.moreTextures, GL_REPEAT, GL_NEAREST);
    }
}

// Touches no model slot, so it can run apart from the passes. OpenSkillModels relies on that when
// it hands this function to the prefetch.
void VisitTextures(AssetLoadVisitor& v) {
    for (const EffectTexture& t : kTextures) v.Bitmap(t.id, t.file, t.filter, t.wrap, true);
    // One buffer is reused for all six names, so a visitor that keeps a name beyond the call has
    // to copy the text. The longest result needs 22 bytes with its terminator.
    char name[48];
    // n = 1 gives id 32483 with "Effect\\xsuper0001.jpg", and n = 6 gives 32488 with
    // "Effect\\xsuper0006.jpg". The zeros are part of the format string, so the four-digit names
    // hold only while n has one digit.
    for (int n = 1; n <= 6; ++n) {
        std::snprintf(name, sizeof(name), "Effect\\xsuper000%d.jpg", n);
        v.Bitmap(static_cast<uint32_t>(32482 + n), name, GL_NEAREST, GL_CLAMP_TO_EDGE, true);
    }
}

// A model the data gives fewer actions than these settings name keeps its actions as they are.
void SetActionSpeed(int slot, int action, float speed) {
    // The slot is not range-checked, so callers must pass a valid table index; the calls here use
    // constants.
    BmdModel& m = g_ModelTable[slot];
    if (m.Actions && action < m.ActionCount) m.Actions[action].PlaySpeed = speed;
}

// Must run after VisitFirstPass, because slots 232, 288 and 423 are filled there. Running it again
// is harmless: the speeds are set to the same values and the root keys are already null.
void SetFirstPassActions() {
    BmdModel& gate = g_ModelTable[232];
    // When the model has no actions there are no keys to drop, and the rest of the function still
    // runs.
    if (gate.Actions && gate.ActionCount > 0) {
        // The hell gate plays in place: its root keys go.
        BmdAction& a = gate.Actions[0];
        // The flag is cleared together with the keys, so the action is not left locked to
        // positions that no longer exist.
        a.LockPositions = 0;
        delete[] a.RootPositions;
        // Nulling the pointer keeps anything that later frees the action from deleting the same
        // array twice.
        a.RootPositions = nullptr;
    }
    SetActionSpeed(232, 0, 0.15f);
    SetActionSpeed(288, 0, 0.5f);
    SetActionSpeed(423, 0, 0.005f);
}

}  // namespace

// Reports loads only. It sets no play speeds and does not visit the New Year and Christmas models,
// so a visitor sees exactly the rows and loops above.
void VisitSkillModels(AssetLoadVisitor& visitor) {
    VisitFirstPass(visitor);
    VisitSweep(visitor);
    VisitLastPass(visitor);
    VisitTextures(visitor);
}

// Goes through the Visit functions one by one instead of calling VisitSkillModels, because other
// work has to happen between the passes.
void OpenSkillModels() {
    AssetLoadVisitor& load = AssetLoader();
    VisitFirstPass(load);
    // The seasonal models load before the sweep, so any of them in slots 225 to 608 are covered by
    // its texture requests too.
    LoadNewYearModels();
    LoadXmasModels();
    SetFirstPassActions();
    VisitSweep(load);
    VisitLastPass(load);
    // Slots 500 and 501 are rows of kLastPass, so their speeds cannot be set with the first-pass
    // ones. SetActionSpeed skips a model without actions silently, so a call made too early could
    // go unnoticed.
    SetActionSpeed(500, 0, 0.3f);
    SetActionSpeed(501, 0, 0.3f);
    // The prefetch gets the same function that does the loading on the next line, so both work
    // from one list. It has to come first to be of any use to that load.
    PrefetchVisitedPictures(VisitTextures);
    VisitTextures(load);
}
