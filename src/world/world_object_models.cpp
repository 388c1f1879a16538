// The per-world models, textures and sounds loaded before the terrain files: object models of slots
// 0-159, extra models of ambient creatures, props and event effects, fixed effect textures, ambient
// and monster sounds, the objects the client places itself, and animation settings.
#include "world/world_object_models.h"

#include "world/world_loading.h"

#include <cstdio>
#include <initializer_list>

#include "assets/bmd_model.h"
#include "assets/texture_registry.h"
#include "data/world_number.h"
#include "platform/gl_api.h"
#include "world/upcalls.h"
#include "world/world_objects.h"

namespace {

// Both ends of a run are inclusive, and a slot's file number is slot - first + 1. In {20, 27,
// "Grass"}, slot 20 asks for number 1 and slot 27 for number 8. Slots between runs, such as 13 to
// 19, get no model in world 0.
struct NamedRun {
    int first, last;
    const char* stem;
};

// World 0 names its object models; each run numbers its files from 1.
const NamedRun kWorld0Models[] = {
    {0, 12, "Tree"},          {20, 27, "Grass"},        {30, 34, "Stone"},      {40, 42, "StoneStatue"},
    {43, 43, "SteelStatue"},  {44, 46, "Tomb"},         {50, 51, "FireLight"},  {52, 52, "Bonfire"},
    {55, 55, "DoungeonGate"}, {56, 57, "MerchantAnimal"}, {58, 58, "TreasureDrum"}, {59, 59, "TreasureChest"},
    {60, 60, "Ship"},         {65, 67, "SteelWall"},    {68, 68, "SteelDoor"},  {69, 74, "StoneWall"},
    {75, 78, "StoneVaskWall"}, {80, 80, "Bridge"},      {81, 84, "Fence"},      {85, 85, "BridgeStone"},
    {90, 90, "StreetLight"},  {91, 93, "Cannon"},       {95, 95, "Curtain"},    {96, 97, "Sign"},
    {98, 101, "Carriage"},    {102, 103, "Straw"},      {105, 105, "Waterspout"}, {106, 109, "Well"},
    {110, 110, "Hanging"},    {111, 111, "Stair"},      {115, 119, "House"},    {120, 120, "Tent"},
    {121, 126, "HouseWall"},  {127, 129, "HouseEtc"},   {130, 132, "Light"},    {133, 133, "PoseBox"},
    {140, 146, "Furniture"},  {150, 150, "Candle"},     {151, 153, "Beer"},
};

// One speed for an inclusive range of actions of one model slot in one world. A model whose
// actions need different speeds takes one row per range, as slot 17 of world 57 does.
struct SpeedSetting {
    int world, slot, firstAction, lastAction;
    float speed;
};

// Slots below 160 are filled by VisitObjectModels, while 192 and 193 come from the world 51 case
// of VisitByWorld. The table can therefore be applied only once both have run.
const SpeedSetting kSpeedSettings[] = {
    {1, 40, 1, 1, 0.4f},   {51, 192, 0, 0, 0.5f}, {51, 193, 0, 0, 0.1f}, {57, 16, 0, 1, 0.8f},
    {57, 17, 0, 1, 0.8f},  {57, 17, 2, 3, 1.0f},  {57, 68, 0, 0, 0.05f},
};

// World 8 scrolls the first mesh of these models.
const int kWorld8ScrollSlots[] = {11, 12, 13, 73, 75, 79};

// The frames take consecutive ids from kFirstWaterFrame, 30318 to 30349. A higher count moves
// toward id 30356, which RunSteps gives to another texture.
constexpr int kWaterFrames = 32;
constexpr uint32_t kFirstWaterFrame = 30318;

// The loads of the tables, in the order of the steps.
class Steps {
public:
    // Keeps a reference, not a copy, so the visitor must outlive the Steps object.
    explicit Steps(WorldLoadVisitor& v) : v_(v) {}

    // A model, its textures at once from the model folder less "Data\" (or the folder named).
    void Model(int slot, const char* folder, const char* stem, int number = -1, const char* textures = nullptr) {
        // The model is visited before its textures, so a loading visitor has the slot filled when
        // the texture call for the same slot arrives.
        v_.Model(slot, folder, stem, number);
        // Skipping five characters removes "Data\", so "Data\Npc\" becomes "Npc\". A folder passed
        // without a textures argument must therefore begin with that prefix.
        Textures(slot, textures ? textures : folder + 5);
    }
    void ModelOnly(int slot, const char* folder, const char* stem, int number = -1) {
        v_.Model(slot, folder, stem, number);
    }
    // Texture takes wrap before filter, while Bitmap below takes filter before wrap. All of these
    // are plain ints, so swapped arguments would still compile.
    void Textures(int slot, const char* folder) { v_.Texture(slot, folder, GL_REPEAT, GL_NEAREST); }
    void LinearClamped(uint32_t id, const char* file) { v_.Bitmap(id, file, GL_LINEAR, GL_CLAMP_TO_EDGE, true); }
    void LinearRepeat(uint32_t id, const char* file) { v_.Bitmap(id, file, GL_LINEAR, GL_REPEAT, true); }
    void NearestClamped(uint32_t id, const char* file) { v_.Bitmap(id, file, GL_NEAREST, GL_CLAMP_TO_EDGE, true); }
    // Consecutive slots from first, "folder + stem + .wav" each.
    void Sounds(int first, const char* folder, std::initializer_list<const char*> stems, int buffers = 1,
                bool is3D = false) {
        char path[160];
        int slot = first;
        for (const char* stem : stems) {
            // The extension is added here, so stems are written without it. A path longer than 159
            // characters would be cut off by snprintf rather than overrun the buffer.
            std::snprintf(path, sizeof(path), "%s%s.wav", folder, stem);
            // A stem's place in the list decides its slot: with first 735, the third stem goes to
            // 737. Inserting or removing a stem shifts every later sound of that call.
            v_.Sound(slot++, path, buffers, is3D);
        }
    }
    // The path is passed on exactly as given, so unlike with Sounds the caller writes the
    // extension.
    void SoundAs(int slot, const char* path, int buffers = 1, bool is3D = false) { v_.Sound(slot, path, buffers, is3D); }
    // The type matches the model slot visited just before by the same world's case. Only the turn
    // about z can be chosen; the other two angles are zero.
    void Object(int type, float x, float y, float z, float angleZ) {
        const float position[3] = {x, y, z}, angle[3] = {0.0f, 0.0f, angleZ};
        v_.Object(type, position, angle);
    }
    void WaterFrames(bool shortNames) {
        char file[64], bare[32];
        for (int k = 0; k < kWaterFrames; ++k) {
            // Frame numbers have two digits, so those below 10 need a leading zero: k = 7 gives
            // wt07.jpg under id 30325, and k = 12 gives wt12.jpg under id 30330.
            std::snprintf(file, sizeof(file), k < 10 ? "Object8\\wt0%d.jpg" : "Object8\\wt%d.jpg", k);
            v_.Bitmap(kFirstWaterFrame + k, file, GL_LINEAR, GL_REPEAT, false);
            if (!shortNames) continue;
            std::snprintf(bare, sizeof(bare), k < 10 ? "wt0%d.jpg" : "wt%d.jpg", k);
            // The rename follows the load of the same id, so there is an image to rename. It
            // leaves the frame known by its bare file name, without the Object8 folder.
            v_.RenameWaterFrame(kFirstWaterFrame + k, bare);
        }
    }
    WorldLoadVisitor& Visitor() { return v_; }

private:
    WorldLoadVisitor& v_;
};

constexpr const char* kSound = "Data\\Sound\\";

// The three warp models into first..first + 2: their textures after all three, or each after its model.
void Warps(Steps& s, int first = 373, bool texturesAfter = true) {
    // Slots first to first + 2 take warp01 to warp03. The flag changes only the order of the
    // calls: with it set, three models and then three texture sets; without it, model and textures
    // in pairs.
    for (int i = 0; i < 3; ++i) {
        char stem[16];
        std::snprintf(stem, sizeof(stem), "warp0%d", i + 1);
        if (texturesAfter)
            s.ModelOnly(first + i, "Data\\Npc\\", stem);
        else
            s.Model(first + i, "Data\\Npc\\", stem);
    }
    if (texturesAfter)
        for (int i = 0; i < 3; ++i) s.Textures(first + i, "Npc\\");
}

// Shared by worlds 41 and 42. Besides the three textures it also visits four sounds, slots 731 to
// 734.
void World41Textures(Steps& s) {
    s.LinearClamped(32146, "Effect\\clouds.jpg");
    s.LinearClamped(32368, "Effect\\firered.jpg");
    s.LinearClamped(32239, "Effect\\FireSnuff.jpg");
    s.Sounds(731, "Data\\Sound\\w42\\", {"cage01", "cage02", "volcano", "firepillar"});
}

// Step 2: the entries of the list by world (worlds up to 74).
void VisitByWorld(int world, Steps& s) {
    // Slot numbers and texture ids are reused between worlds, so their content depends on the
    // world loaded: slot 180 is a Fish in world 0 and a Bug in worlds 8 and 33. A world without a
    // case falls to default and adds nothing.
    switch (world) {
    case 0:
        s.Model(175, "Data\\Object1\\", "Bird", 1);
        s.Model(180, "Data\\Object1\\", "Fish", 1);
        break;
    case 1:
    case 4:
        s.Model(265, "Data\\Object2\\", "DungeonStone", 1);
        s.Model(177, "Data\\Object2\\", "Bat", 1);
        s.Model(178, "Data\\Object2\\", "Rat", 1);
        break;
    case 2:
        s.Model(1069, "Data\\Npc\\", "obj_donkey");
        s.Model(1070, "Data\\Npc\\", "obj_flag");
        s.Object(1069, 19100, 1600, 270, 0);
        s.Object(1070, 19100, 1700, 270, 0);
        Warps(s);
        // All three warp models are loaded, but this case places only the first of them, slot 373.
        s.Object(373, 5350, 9220, 0, 10);
        break;
    case 3:
        s.Model(176, "Data\\Object1\\", "Butterfly", 1);
        Warps(s);
        s.Object(373, 22300, 3000, 0, 10);
        break;
    case 5:
        for (int i = 0; i < 5; ++i) s.ModelOnly(278 + i, "Data\\Object6\\", "Meteo", i + 1);
        s.ModelOnly(286, "Data\\Object6\\", "BossHead", 1);
        s.ModelOnly(287, "Data\\Object6\\", "Princess", 1);
        // Textures follow once all models of the case are visited. The range runs through 283 to
        // 285 as well, for which this case visits no model.
        for (int slot = 278; slot <= 287; ++slot) s.Textures(slot, "Object6\\");
        break;
    case 6: s.Model(179, "Data\\Object7\\", "Bug", 1); break;
    case 7:
    case 67:
        // Both numbers are offset from m: m = 1 puts Fish 2 into slot 181 and m = 8 puts Fish 9
        // into slot 188. Fish 1 is the one world 0 puts into slot 180.
        for (int m = 1; m <= 8; ++m) s.Model(180 + m, "Data\\Object8\\", "Fish", m + 1);
        s.WaterFrames(true);
        break;
    case 8:
        // Ids 32044 and 32045 hold sand here, but other worlds put the Map_Smoke textures under
        // the same ids. Code drawing with them gets whatever the current world loaded.
        s.LinearRepeat(32044, "Object9\\sand01.jpg");
        s.LinearRepeat(32045, "Object9\\sand02.jpg");
        s.LinearClamped(32291, "Object9\\Impack03.jpg");
        s.Model(180, "Data\\Object9\\", "Bug", 2);
        break;
    case 10:
        s.LinearClamped(32146, "Effect\\clouds.jpg");
        s.Model(189, "Data\\Object11\\", "cloud");
        s.LinearClamped(32147, "Effect\\cloudLight.jpg");
        break;
    case 11: case 12: case 13: case 14: case 15: case 16: case 17: case 52:
        s.Model(190, "Data\\Object12\\", "Crow", 1);
        // Slots 319 and 320 get texture visits only; this case visits no model for them.
        s.Textures(319, "Monster\\");
        s.Textures(320, "Monster\\");
        s.LinearClamped(32146, "Effect\\clouds.jpg");
        s.SoundAs(139, "Data\\Sound\\iBloodCastle.wav");
        break;
    case 30: {
        s.LinearRepeat(32044, "Effect\\Map_Smoke1.jpg");
        s.LinearRepeat(32045, "Effect\\Map_Smoke2.tga");
        s.LinearClamped(31197, "World31\\Map1.jpg");
        s.LinearClamped(31198, "World31\\Map2.jpg");
        const char* siege = "Data\\Sound\\BattleCastle\\";
        // The sounds are split into several calls because the buffer count and the 3D flag apply
        // to a whole call. The first three calls run on without a gap: 482 to 490, 491 to 492 and
        // 493 to 494.
        s.Sounds(482, siege, {"aSiegeAmbi", "RanAmbi1", "RanAmbi2", "RanAmbi3", "RanAmbi4", "RanAmbi5",
                              "oGuardStoneDis", "oProtectionDis", "oSWFire"}, 1, true);
        s.Sounds(491, siege, {"oSWHitG", "oSWHit"}, 4, true);
        s.Sounds(493, siege, {"oCDoorMove", "mGMercAttack"}, 1, true);
        // The stem sDStunCancel is listed twice on purpose of position: it fills slots 678 and
        // 681. Dropping the second would move the sounds from sDMagicCancel on down by one. The
        // twelve stems end at 688, just before the separate call for 689.
        s.Sounds(677, siege, {"sDStun", "sDStunCancel", "sDSwllMana", "sDTrans", "sDStunCancel", "sDMagicCancel",
                              "sCHaveyBlow", "sCShockWave", "sCFireArrow", "sCMW", "sCColdAttack", "sCDarkAttack"},
                 4, true);
        s.Sounds(689, siege, {"sCDarkAssist"}, 1, true);
        break;
    }
    case 31:
        s.Model(176, "Data\\Object1\\", "Butterfly", 1);
        s.LinearClamped(32146, "Effect\\clouds.jpg");
        s.LinearClamped(32244, "Monster\\bossmap1_R.jpg");
        // Called on the visitor directly because none of the Steps helpers combines nearest
        // filtering with repeat wrapping.
        s.Visitor().Bitmap(32245, "Monster\\bosswing.tga", GL_NEAREST, GL_REPEAT, true);
        s.LinearClamped(32246, "Skill\\bossrock1_R.JPG");
        s.SoundAs(495, "Data\\Sound\\w31\\aW31.wav", 1, true);
        // The 31 stems fill slots 496 to 526. One more would land on 527, the ambient sound of
        // world 34.
        s.Sounds(496, "Data\\Sound\\w31\\",
                 {"mAWidle1", "mAWidle2", "mAWattack1", "mAWattack2", "mAWdeath", "mLWidle1", "mLWidle2", "mLWattack1",
                  "mLWattack2", "mLWdeath", "mPGidle1", "mPGidle2", "mPGattack1", "mPGattack2", "mPGeff1", "mPGdeath",
                  "mQBidle1", "mQBidle2", "mQBattack1", "mQBattack2", "mQBdeath", "mFGidle1", "mFGidle2", "mFGattack1",
                  "mFGattack2", "mFGdeath", "mELOidle1", "mELOattack1", "mELOattack2", "mELOeff1", "mELOdeath"});
        break;
    case 33:
        s.Model(176, "Data\\Object1\\", "Butterfly", 1);
        s.Model(372, "Data\\Object34\\", "tree_eff");
        s.Model(180, "Data\\Object9\\", "Bug", 2);
        s.LinearClamped(32146, "Effect\\clouds.jpg");
        s.SoundAs(582, "Data\\Sound\\w34\\edrin_ambi.wav", 1, true);
        // These 31 stems fill 583 to 613, right up to slot 614, where the list of world 37 begins.
        s.Sounds(583, "Data\\Sound\\w34\\",
                 {"bg_idle1", "bg_idle2", "bg_attack1", "bg_attack2", "bg_death", "dr_idle1", "dr_idle2", "dr_attack1",
                  "dr_attack2", "dr_death", "dt_idle1", "dt_idle2", "dt_attack1", "dt_attack2", "dt_death", "fo_idle1",
                  "fo_idle2", "fo_attack1", "fo_attack2", "fo_death", "hm_idle1", "hm_idle2", "hm_attack1", "hm_firelay",
                  "hm_bloodywind", "hm_death", "wq_idle1", "wq_idle2", "wq_attack1", "wq_attack2", "wq_death"});
        s.Sounds(156, kSound, {"eElec1", "eElec2"});
        break;
    case 34:
        s.Model(382, "Data\\Object35\\", "scorpion");
        s.LinearRepeat(32044, "Effect\\Map_Smoke1.jpg");
        s.LinearRepeat(32045, "Effect\\Map_Smoke2.tga");
        s.LinearClamped(32259, "Effect\\mhoujin_R.jpg");
        s.Model(284, "Data\\Monster\\", "arrowstusk");
        s.Model(285, "Data\\Monster\\", "arrowstusk");
        s.NearestClamped(31108, "Effect\\Impack03.jpg");
        s.NearestClamped(32292, "Logo\\chasellight.jpg");
        s.SoundAs(527, "Data\\Sound\\w35\\zozavuz_ambi.wav", 1, true);
        // Case 41 repeats parts of this list at fixed slots. The twenty ww stems fill 528 to 547,
        // so soram starts at 548, balram at 553 and dths at 572. A stem added or removed before
        // those groups means changing the numbers in case 41 too.
        s.Sounds(528, "Data\\Sound\\w35\\",
                 {"ww_idle1", "ww_idle2", "ww_attack1", "ww_attack2", "ww_death", "ww_s1_idle1", "ww_s1_idle2",
                  "ww_s1_attack1", "ww_s1_attack2", "ww_s1_death", "ww_s2_idle1", "ww_s2_idle2", "ww_s2_attack1",
                  "ww_s2_attack2", "ww_s2_death", "ww_s3_idle1", "ww_s3_idle2", "ww_s3_attack1", "ww_s3_attack2",
                  "ww_s3_death", "soram_idle1", "soram_idle2", "soram_attack1", "soram_attack2", "soram_death",
                  "balram_idle1", "balram_idle2", "balram_attack1", "balram_attack2", "balram_death", "balga_idle1",
                  "balga_idle2", "balga_at1", "balga_at2", "balga_death", "balga_skill1", "balga_skill2",
                  "darkelf_idle1", "darkelf_idle2", "darkelf_at1", "darkelf_at2", "darkelf_death", "darkelf_skill1",
                  "darkelf_skill2", "dths_idle1", "dths_idle2", "dths_at1", "dths_at2", "dths_deat", "tanker_attack",
                  "tanker_death", "spawn_single", "CW_win", "CW_lose"});
        break;
    case 37:
        s.Model(176, "Data\\Object1\\", "Butterfly", 1);
        // Fills 614 to 657, five ruin sounds and then the monsters. World 38 continues at 658, so
        // the list has no room to grow.
        s.Sounds(614, "Data\\Sound\\w37\\",
                 {"kan_ruin_waterfall", "kan_ruin_elec", "kan_ruin_wheel", "kan_ruin_plant", "kan_ruin_global",
                  "ber_idle-01", "ber_idle-02", "ber_attack-01", "ber_attack-02", "ber_death", "gigan_idle-01",
                  "gigan_attack-01", "gigan_attack-02", "gigan_death", "geno_idle-01", "geno_idle-02", "geno_attack-01",
                  "geno_attack-02", "geno_death", "kenta_idle-01", "kenta_idle-02", "kenta_attack-01", "kenta_skill-01",
                  "kenta_death", "blade_idle-01", "blade_idle-02", "blade_attack-01", "blade_attack-02", "blade_death",
                  "sati_idle-01", "sati_idle-02", "sati_attack-01", "sati_attack-02", "sati_death", "swolf_idle-01",
                  "swolf_idle-02", "swolf_attack-01", "swolf_attack-02", "swolf_death", "ir_idle-01", "ir_idle-02",
                  "ir_attack-01", "ir_attack-02", "ir_death"});
        break;
    case 38:
        // This model goes through its own visitor call instead of Model, so a visitor sees no slot
        // or file name for it; Loader passes it on to Zedivez2ndWorld.
        s.Visitor().EntranceNpcModel();
        s.Model(404, "Data\\SKill\\", "boswind");
        s.Model(406, "Data\\Skill\\", "vesratonedo");
        s.LinearClamped(32301, "Object39\\k_effect_01.JPG");
        s.LinearClamped(32302, "Npc\\khs_kan2gate001.jpg");
        s.LinearClamped(32303, "Npc\\khs_kan2gate003.jpg");
        s.LinearClamped(32304, "Npc\\khs_kan2gate004.jpg");
        s.Sounds(658, "Data\\Sound\\w38\\",
                 {"kan_relic_gear", "kan_relic_incubator", "kan_relic_hole", "kan_relic_global", "perso_idle-01",
                  "perso_idle-02", "perso_attack-01", "perso_attack-02", "perso_death", "twin_idle-01", "twin_idle-02",
                  "twin_attack-01", "twin_attack-02", "twin_death", "dred_idle-01", "dred_idle-02", "dred_attack-01",
                  "dred_attack-02", "dred_death"});
        break;
    case 39: {
        s.LinearClamped(32247, "Monster\\nightmare_R.jpg");
        s.LinearClamped(32248, "Monster\\nightmaresward_R.jpg");
        s.NearestClamped(32249, "Monster\\nightmare_cloth.tga");
        s.LinearClamped(32355, "Object40\\vesra01_R.jpg");
        s.LinearClamped(32357, "Object40\\Mtowereffe.JPG");
        s.LinearClamped(32361, "Effect\\bluering0001_R.jpg");
        s.LinearClamped(32362, "Effect\\bluewave0001_R.jpg");
        s.Model(404, "Data\\SKill\\", "boswind");
        s.Model(406, "Data\\Skill\\", "vesratonedo");
        s.Model(407, "Data\\Skill\\", "arrowsre05");
        for (int i = 0; i < 5; ++i) {
            char stem[24];
            std::snprintf(stem, sizeof(stem), "vesrastone0%d", i + 1);
            s.Model(408 + i, "Data\\Skill\\", stem);
        }
        s.Model(413, "Data\\Skill\\", "vesrastonebluefire");
        s.Model(414, "Data\\Skill\\", "hendlight02");
        const char* w39 = "Data\\Sound\\w39\\";
        // The calls below are not in slot order, but together they cover 701 to 720 without a gap
        // or an overlap. For example, nightmare_intro takes 704, between vesra_storm at 703 and
        // the first hand attack at 705.
        s.Sounds(701, w39, {"vesra_intro", "vesra_death", "vesra_storm"});
        s.Sounds(705, w39, {"vesra_hand_attack-01", "vesra_hand_attack-02"});
        s.Sounds(704, w39, {"nightmare_intro"});
        s.Sounds(713, w39, {"nightmare_attack-01"});
        // These three are named without an extension, as the data names them.
        s.SoundAs(714, "Data\\Sound\\w39\\nightmare_skill-01");
        s.SoundAs(715, "Data\\Sound\\w39\\nightmare_skill-02");
        s.SoundAs(716, "Data\\Sound\\w39\\nightmare_skill-03");
        s.Sounds(717, w39, {"nightmare_death", "nightmare_idle-01", "nightmare_idle-02", "nightmare_tele"});
        s.Sounds(707, w39, {"kan_boss_crystal", "kan_boss_disfield", "kan_boss_field", "kan_boss_gear",
                            "kan_boss_incubator", "kan_boss_global"});
        break;
    }
    case 41: {
        World41Textures(s);
        // The same files world 34 gives these slots: a slot still holding them keeps them.
        const char* w35 = "Data\\Sound\\w35\\";
        s.Sounds(553, w35, {"balram_idle1", "balram_idle2", "balram_attack1", "balram_attack2", "balram_death"});
        s.Sounds(572, w35, {"dths_idle1", "dths_idle2", "dths_at1", "dths_at2", "dths_deat"});
        // Slots 548 to 552, the same five files in the same order as in the list of world 34.
        s.Sounds(548, w35, {"soram_idle1", "soram_idle2", "soram_attack1", "soram_attack2", "soram_death"});
        break;
    }
    case 42: World41Textures(s); break;
    case 45: case 46: case 47: case 48: case 49: case 50:
        s.LinearClamped(32146, "Effect\\clouds.jpg");
        s.LinearClamped(32260, "Effect\\clud64.jpg");
        s.LinearClamped(31761, "Effect\\ghosteffect01.jpg");
        s.LinearClamped(31762, "Effect\\ghosteffect02.jpg");
        s.LinearClamped(31763, "Effect\\torchfire.jpg");
        s.LinearClamped(31764, "Effect\\clouds2.jpg");
        s.Model(420, "Data\\Object47\\", "Stoneeffec");
        s.Sounds(735, "Data\\Sound\\w47\\",
                 {"cursedtemple_start01", "cursedtemple_statue01", "cursedtemple_holy01", "cursedtemple_score01",
                  "cursedtemple_end01", "cursedtemple_idle01", "cursedtemple_move01", "cursedtemple_damage01",
                  "cursedtemple_death01", "cursedtemple_idle02", "cursedtemple_Attack01", "cursedtemple_damage02",
                  "cursedtemple_death02"});
        break;
    case 51: {
        s.LinearClamped(32146, "Effect\\clouds.jpg");
        s.LinearRepeat(32044, "Effect\\Map_Smoke1.jpg");
        // ApplyWorldAnimationSettings later gives action 0 of this model speed 0.5 and action 0 of
        // slot 193 speed 0.1, so both slot numbers must agree with kSpeedSettings.
        s.Model(192, "Data\\Object52\\", "sos3bi01");
        s.Model(193, "Data\\Object52\\", "typhoonall");
        const char* totem[6] = {"totemhead", "totembody", "totemleft", "totemright", "totemleg", "totemleg2"};
        for (int i = 0; i < 6; ++i) s.Model(426 + i, "Data\\Monster\\", totem[i]);
        s.Sounds(775, "Data\\Sound\\w52\\",
                 {"SE_Obj_villageprotection01", "SE_Obj_waterfallsmall01", "SE_Obj_waterway01", "SE_Obj_entervedozi01",
                  "SE_Obj_watersmall01", "SE_Amb_ravine01", "SE_Amb_enteratlance01"});
        break;
    }
    case 55:
        s.Model(182, "Data\\Object56\\", "Dragon");
        s.Object(182, 5600, 23000, 0, 0);
        break;
    case 56: {
        s.LinearRepeat(32044, "Effect\\Map_Smoke1.jpg");
        s.LinearRepeat(32045, "Effect\\Map_Smoke2.tga");
        s.LinearRepeat(32381, "Monster\\red_shadows.jpg");
        s.LinearRepeat(32382, "Monster\\blue_shadows.jpg");
        s.LinearRepeat(32383, "Monster\\green_shadows.jpg");
        // Each run is a full set of nine parts in consecutive slots, in the order of the parts
        // array: 452 to 460, 461 to 469, 470 to 478 and 565 to 573. Reordering parts would change
        // which piece each slot holds.
        const struct {
            int first;
            const char* prefix;
        } runs[4] = {{452, "shadow_pawn_7_"}, {461, "shadow_knight_7_"}, {470, "shadow_rock_7_"},
                     {565, "ex01shadow_rock_7_"}};
        const char* parts[9] = {"ankle_left", "ankle_right", "belt",       "chest",      "helmet",
                                "knee_left",  "knee_right",  "wrist_left", "wrist_right"};
        for (const auto& run : runs)
            for (int p = 0; p < 9; ++p) {
                char stem[48];
                std::snprintf(stem, sizeof(stem), "%s%s", run.prefix, parts[p]);
                // With the run starting at 461 and p = 4, slot 465 gets shadow_knight_7_helmet.
                s.Model(run.first + p, "Data\\Monster\\", stem);
            }
        break;
    }
    case 57:
    case 58:
        s.LinearRepeat(32044, "Effect\\Map_Smoke1.jpg");
        s.LinearRepeat(32045, "Object9\\sand02.jpg");
        s.LinearClamped(32273, "Effect\\Chrome08.jpg");
        s.Model(420, "Data\\Object47\\", "Stoneeffec");
        // The same three warp files go into two sets of slots, 373 to 375 and 376 to 378, each
        // model followed at once by its textures. The placements below use the first slot of a set
        // as the object type.
        Warps(s, 373, false);
        Warps(s, 376, false);
        s.Model(405, "Data\\SKill\\", "nightmaresum");
        s.Model(404, "Data\\SKill\\", "boswind");
        // Slot 706 gets the same file as in world 39, where it is the second stem of the call that
        // starts at 705.
        s.SoundAs(706, "Data\\Sound\\w39\\vesra_hand_attack-02.wav");
        // Both worlds share the loads above and differ only in what they place: world 57 one
        // object of each set, world 58 two objects of type 376, 100 units apart in x.
        if (world == 57) {
            s.Object(373, 16200, 8300, 0, 35);
            s.Object(376, 17100, 2400, 0, 80);
        } else {
            s.Object(376, 16900, 2400, 0, 85);
            s.Object(376, 17000, 2400, 0, 85);
        }
        break;
    case 63:
        s.Model(510, "Data\\Monster\\", "pk_manhead_green");
        s.Model(511, "Data\\Monster\\", "pk_manhead_red");
        s.Model(512, "Data\\Monster\\", "assassin_dieg");
        s.Model(513, "Data\\Monster\\", "assassin_dier");
        break;
    case 65:
        s.LinearClamped(32146, "Effect\\clouds.jpg");
        s.LinearRepeat(32044, "Effect\\Map_Smoke1.jpg");
        s.LinearRepeat(32045, "Object9\\sand02.jpg");
        s.LinearClamped(32273, "Effect\\Chrome08.jpg");
        break;
    case 66:
        s.LinearClamped(32146, "Effect\\clouds.jpg");
        s.LinearClamped(32239, "Effect\\FireSnuff.jpg");
        s.LinearClamped(32267, "Effect\\WATERFALL2.jpg");
        s.LinearClamped(32260, "Effect\\clud64.jpg");
        break;
    case 68:
        s.LinearClamped(32146, "Effect\\clouds.jpg");
        s.LinearClamped(32300, "effect\\water.jpg");
        break;
    case 69: case 70: case 71: case 72: {
        const char* effect = "Data\\Effect\\";
        s.Model(517, effect, "choarms_06");
        // Slots 519 to 526 take piece01_01 to piece01_08. The model calls of this case do not
        // follow slot order: 533 to 536 are visited before 528 to 531.
        for (int i = 0; i < 8; ++i) {
            char stem[16];
            std::snprintf(stem, sizeof(stem), "piece01_0%d", i + 1);
            s.Model(519 + i, effect, stem);
        }
        s.Model(527, effect, "newdoor_break_01");
        for (int i = 0; i < 3; ++i) {
            char stem[24];
            std::snprintf(stem, sizeof(stem), "NpcGagoil_Crack0%d", i + 1);
            s.Model(533 + i, effect, stem);
        }
        s.Model(536, effect, "NpcGagoil_Ruin");
        s.Model(528, effect, "sojghmoon02");
        for (int i = 0; i < 3; ++i) {
            char stem[16];
            std::snprintf(stem, sizeof(stem), "sojghmj0%d", i + 1);
            s.Model(529 + i, effect, stem);
        }
        s.LinearClamped(32146, "Effect\\clouds.jpg");
        s.LinearClamped(32131, "Effect\\flare.jpg");
        s.LinearRepeat(32044, "Effect\\Map_Smoke1.jpg");
        // The 36 stems fill 896 to 931, with four buffers each. GrandWizard_death appears three
        // times, for slots 902, 924 and 930; each repeat holds a place, so removing one would
        // shift the sounds after it.
        s.Sounds(896, "Data\\Sound\\w69w70w71w72\\",
                 {"ImperialGuardianFort_out1", "ImperialGuardianFort_out2", "ImperialGuardianFort_out3",
                  "ImperialGuardianFort_in", "GadronKelvane_move", "GadronKelvane_rage", "GrandWizard_death",
                  "Jelint_attack1", "Jelint_attack3", "Jelint_move01", "Jelint_move02", "Jelint_rage", "Jelint_death",
                  "Raymond_attack2", "Raymond_rage", "Ercanne_attack3", "1Deasuler_attack2", "1Deasuler_attack3",
                  "2Vermont_attack1", "2Vermont_attack2", "2Vermont_death", "3Cato_attack2", "3Cato_move",
                  "4Gallia_attack2", "QuaterMaster_attack2", "CombatMaster_attack1", "CombatMaster_attack2",
                  "CombatMaster_attack3", "GrandWizard_death", "AssassinMaster_Death", "CavalryLeader_attack1",
                  "CavalryLeader_attack2", "CavalryLeader_move01", "CavalryLeader_move02", "GrandWizard_death",
                  "Priest_stay"},
                 4);
        break;
    }
    case 73:
    case 74:
        s.LinearClamped(31018, "Logo\\Vask-logo.tga");
        s.LinearClamped(31019, "Logo\\Vask-logo_g.jpg");
        break;
    default: break;
    }
}

// Step 4: the Korvath worlds' water, their monster parts and effect models, and their sounds.
void VisitKorvath(Steps& s) {
    // Calls the visitor directly because LinearRepeat would pass true for the last argument, and
    // this texture needs false.
    s.Visitor().Bitmap(30256, "Object25\\water1.tga", GL_LINEAR, GL_REPEAT, false);
    s.NearestClamped(30257, "Object25\\water2.jpg");
    const char* parts[8] = {"cd71a", "cd71b", "cd71c", "cd71d", "cd71e", "cd71f", "cd71g", "cd71h"};
    // Slots 336 to 343. ApplyKorvathSettings refers to two of them by number: 341 is cd71f and 342
    // is cd71g.
    for (int i = 0; i < 8; ++i) s.Model(336 + i, "Data\\Monster\\", parts[i]);
    s.Model(344, "Data\\Skill\\", "dragonhead");
    s.Model(345, "Data\\Skill\\", "phoenix");
    s.Model(346, "Data\\Monster\\", "cundun_gone");
}

void VisitKorvathSounds(Steps& s) {
    // The three calls run on through slots 467 to 481; the middle one is separate because its two
    // sounds take three buffers.
    s.Sounds(467, kSound, {"aKorvath", "aKorvath01", "aKorvath02"});
    s.Sounds(470, kSound, {"aKorvathWaterFall", "aKorvathStone"}, 3);
    s.Sounds(472, kSound, {"mDeathBubble", "mVirazuAmbient1", "mVirazuAmbient2", "mVirazuRoar", "mVirazuSight",
                           "mVirazuShudder", "mVirazuDestory", "eSkull", "eGreatPoison", "eGreatShield"});
}

// A model missing the named action keeps its actions as they are.
void SetAction(int slot, int action, int playOnce, float speed) {
    BmdModel& m = g_ModelTable[slot];
    // A slot without loaded actions is skipped as well, so a failed model load does no harm here.
    // The slot itself is not checked and must lie within g_ModelTable.
    if (!m.Actions || action >= m.ActionCount) return;
    // A negative playOnce or speed means leave that value alone, so a caller can set one without
    // knowing the other.
    if (playOnce >= 0) m.Actions[action].PlayOnce = static_cast<uint8_t>(playOnce);
    if (speed >= 0.0f) m.Actions[action].PlaySpeed = speed;
}

// Writes into models that VisitKorvath has just loaded, so it has to run after it. Slots 341 and
// 342 loop at speed 0.13; 345 plays once and 346 loops, both at the speed they were loaded with.
void ApplyKorvathSettings() {
    SetAction(341, 0, 0, 0.13f);
    SetAction(342, 0, 0, 0.13f);
    SetAction(345, 0, 1, -1.0f);
    SetAction(346, 0, 0, -1.0f);
}

// Step 7: the 160 object models and their textures.
void VisitObjectModels(int world, Steps& s) {
    if (world == 0) {
        for (const NamedRun& run : kWorld0Models)
            for (int slot = run.first; slot <= run.last; ++slot)
                s.ModelOnly(slot, "Data\\Object1\\", run.stem, slot - run.first + 1);
        // Covers all the object slots, including the gaps between the named runs for which no
        // model was visited.
        for (int slot = 0; slot < MAX_WORLD_OBJECT_MODELS; ++slot) s.Textures(slot, "Object1\\");
        return;
    }
    // The folder number is looked up rather than computed from the world, so worlds can share a
    // folder.
    const int folder = CMapManager::GetFolderNumber(world);
    char modelFolder[32], textureFolder[32];
    std::snprintf(modelFolder, sizeof(modelFolder), "Data\\Object%d\\", folder);
    std::snprintf(textureFolder, sizeof(textureFolder), "Object%d\\", folder);
    // Files count from 1 and slots from 0: slot 0 asks for number 1. All models are visited before
    // the first texture, the same order as in world 0.
    for (int slot = 0; slot < MAX_WORLD_OBJECT_MODELS; ++slot) s.ModelOnly(slot, modelFolder, "Object", slot + 1);
    for (int slot = 0; slot < MAX_WORLD_OBJECT_MODELS; ++slot) s.Textures(slot, textureFolder);
}

// The visitor that loads (through the asset loader), places the objects and renames the water frames.
class Loader : public WorldLoadVisitor {
public:
    void Model(int slot, const char* folder, const char* stem, int number) override {
        AssetLoader().Model(slot, folder, stem, number);
    }
    void Texture(int slot, const char* folder, int wrap, int filter) override {
        AssetLoader().Texture(slot, folder, wrap, filter);
    }
    void Bitmap(uint32_t id, const char* file, int filter, int wrap, bool check) override {
        AssetLoader().Bitmap(id, file, filter, wrap, check);
    }
    void Sound(int slot, const char* path, int buffers, bool is3D) override {
        AssetLoader().Sound(slot, path, buffers, is3D);
    }
    void Object(int type, const float position[3], const float angle[3]) override {
        // Placement happens at once, during the load, and not after all steps are done.
        CreateWorldObject(type, position, angle, 1.0f);
    }
    void EntranceNpcModel() override { Zedivez2ndWorld::LoadEntranceNpcModel(); }
    void RenameWaterFrame(uint32_t id, const char* bareName) override {
        g_GlobalBitmap.RenameImage(id, bareName);
    }
};

// The steps in order; settings (for the loader only) between them.
void RunSteps(int world, WorldLoadVisitor& v, bool loading) {
    Steps s(v);
    s.NearestClamped(32214, "Object8\\drop01.jpg");
    // The order of the steps is part of the result: where two steps visit the same slot or id, the
    // later one comes second.
    if (world <= 74) VisitByWorld(world, s);
    if (CMapManager::IsChaosCastle(world)) {
        // The model lies in the Player folder but its textures in Npc, so the texture folder is
        // named instead of being derived from the model folder.
        s.Model(1055, "Data\\Player\\", "Angel", -1, "Npc\\");
        s.LinearClamped(32146, "Effect\\clouds.jpg");
        s.SoundAs(153, "Data\\Sound\\iChaosCastle.wav");
    }
    if (CMapManager::IsWorld25Group(world)) {
        VisitKorvath(s);
        // Needs the models of VisitKorvath in the table. It is skipped when not loading, since
        // another visitor may have loaded nothing and the table must stay as it is.
        if (loading) ApplyKorvathSettings();
        VisitKorvathSounds(s);
    }
    // World 7 has already visited these ids in VisitByWorld and renamed them there, so it is left
    // out of this plain pass.
    if (world != 7) s.WaterFrames(false);
    s.LinearRepeat(30356, "Object8\\light01.jpg");
    VisitObjectModels(world, s);
    // Comes last because the settings change object models loaded by the line above. World 0 can
    // be skipped: it has no row in kSpeedSettings and no scrolling meshes.
    if (loading && world != 0) ApplyWorldAnimationSettings(world);
}

}  // namespace

// Gives a visitor the same calls in the same order as a real load, without changing the animation
// settings in g_ModelTable.
void VisitWorldObjects(int world, WorldLoadVisitor& visitor) { RunSteps(world, visitor, false); }

// The models must already be loaded, as a later load of a slot could replace what is set here. It
// writes fixed values, so applying it twice gives the same result as once.
void ApplyWorldAnimationSettings(int world) {
    for (const SpeedSetting& setting : kSpeedSettings) {
        if (setting.world != world) continue;
        // For slot 17 of world 57 the first row sets actions 0 and 1 to 0.8 and the next sets 2
        // and 3 to 1.0. The -1 leaves PlayOnce untouched.
        for (int action = setting.firstAction; action <= setting.lastAction; ++action)
            SetAction(setting.slot, action, -1, setting.speed);
    }
    // The mesh count is checked so that a slot whose model has no meshes is not told to scroll
    // mesh 0.
    if (world == 8)
        for (int slot : kWorld8ScrollSlots)
            if (g_ModelTable[slot].MeshCount > 0) g_ModelTable[slot].ScrollMesh = 0;
}

// Runs only the per-world list: no object models of slots 0 to 159, no water pass for all worlds
// and no animation settings. Objects placed by that list are created here too, so a call after
// LoadWorldObjects for the same world would place them again.
void LoadWorldExtras(int world) {
    Loader loader;
    Steps s(loader);
    if (world <= 74) VisitByWorld(world, s);
}

// Takes the world from g_MapManager, so WorldActive must be set to the new world before the call.
void LoadWorldObjects() {
    Loader loader;
    RunSteps(g_MapManager.WorldActive, loader, true);
}
