// The player models: skeleton, default body parts, armour item models, player-only variants, shadow.
#include "assets/player_models.h"

#include <cstdio>
#include <initializer_list>

#include "core/error_report.h"
#include "assets/asset_loads.h"
#include "assets/bmd_model.h"
#include "assets/upcalls.h"
#include "platform/message_box.h"
#include "platform/messages.h"

namespace {

constexpr const char* kPlayer = "Data\\Player\\";
// Must equal kItemGroupSize in player_item_textures.cpp, which finds the same armour slots for
// their pictures.
constexpr int kGroupSize = 512;
constexpr int kArmourGroup = 7;  // helm; armour, pants, gloves, boots follow
constexpr int kParts = 5;
// The bases lie 24 apart and each part uses at most 21 slots: seven for Class, seven for Class2
// and seven for Class3.
constexpr int kDefaultBase[kParts] = {9355, 9379, 9403, 9427, 9451};
// The order is that of the item groups from kArmourGroup on. The tests for p == 0, 2 and 3 below
// mean helm, pants and gloves by this order.
constexpr const char* kPartNames[kParts] = {"Helm", "Armor", "Pant", "Glove", "Boot"};

// Lets the tables below write a load as a plain call. It holds only a reference, so the visitor
// must outlive it.
struct Visit {
    AssetLoadVisitor& visitor;
    void operator()(int slot, const char* folder, const char* stem, int number) const {
        visitor.Model(slot, folder, stem, number);
    }
};

// An armour index row: indexes first..last take numbers from firstNumber; prefix/suffix build the stems.
struct ArmourRow {
    // Both ends are included. The file number rises with the index: in the row {21, 22, 22}, index
    // 21 takes number 22 and index 22 takes 23.
    int first, last, firstNumber;
    const char* prefix;  // before the part name
    const char* suffix;  // after it
    // These leave out part 0 or part 3 for the whole row; the exceptions for single indices are in
    // VisitArmour.
    bool noHelm, noGloves;
};

// The number is mostly the index plus one, but the Elf, HDK_ and CW_ rows count from 1 again, so
// it cannot be worked out from the index alone.
const ArmourRow kArmourRows[] = {
    {0, 9, 1, "", "Male", false, false},       {10, 14, 1, "", "Elf", false, false},
    {15, 15, 16, "", "Male", true, false},     {16, 18, 17, "", "Male", false, false},
    {19, 19, 20, "", "MaleTest", false, false}, {20, 20, 21, "", "Male", true, false},
    {21, 22, 22, "", "Male", false, false},    {23, 23, 24, "", "Male", true, false},
    {24, 28, 25, "", "Male", false, false},    {29, 33, 1, "HDK_", "Male", false, false},
    {34, 38, 1, "CW_", "Male", false, false},  {39, 46, 40, "", "Male", false, false},
    {47, 48, 48, "", "Male", true, false},     {49, 53, 50, "", "Male", false, false},
    {59, 61, 60, "", "Male", false, true},
};

// snprintf cuts a stem that is too long and still ends it with a zero. The longest ones built
// here, such as HDK_ArmorMale, have 13 characters, well inside the callers' 32.
void Stem(char* out, int cap, const char* prefix, const char* part, const char* suffix) {
    std::snprintf(out, static_cast<size_t>(cap), "%s%s%s", prefix, part, suffix);
}

// For class c, each part has up to three slots with the same file number c + 1. Armour with c = 2
// goes to 9381, 9388 and 9395 as number 3 of ArmorClass, ArmorClass2 and ArmorClass3.
void VisitDefaultParts(const Visit& v) {
    char stem[32];
    for (int c = 0; c < 7; ++c) {
        for (int p = 0; p < kParts; ++p) {
            Stem(stem, sizeof(stem), "", kPartNames[p], "Class");
            v(kDefaultBase[p] + c, kPlayer, stem, c + 1);
        }
        // These three classes have no Class2 load, which leaves 9365, 9366 and 9368 unfilled among
        // the helms, and the same places in the other parts.
        if (c != 3 && c != 4 && c != 6)
            for (int p = 0; p < kParts; ++p) {
                Stem(stem, sizeof(stem), "", kPartNames[p], "Class2");
                v(kDefaultBase[p] + 7 + c, kPlayer, stem, c + 1);
            }
        for (int p = 0; p < kParts; ++p) {
            Stem(stem, sizeof(stem), "", kPartNames[p], "Class3");
            v(kDefaultBase[p] + 14 + c, kPlayer, stem, c + 1);
        }
    }
}

void VisitArmour(const Visit& v) {
    char stem[32];
    for (const ArmourRow& row : kArmourRows)
        for (int i = row.first; i <= row.last; ++i)
            for (int p = 0; p < kParts; ++p) {
                if ((p == 0 && row.noHelm) || (p == 3 && row.noGloves)) continue;
                // These are the fourth indices of the HDK_ and CW_ rows. Only their helm is left
                // out, so the rows need not be split.
                if (p == 0 && (i == 32 || i == 37)) continue;
                // The pants of index 18 come from t_PantMale instead of PantMale, still with
                // number 19.
                if (p == 2 && i == 18)
                    Stem(stem, sizeof(stem), "t_", kPartNames[p], row.suffix);
                else
                    Stem(stem, sizeof(stem), row.prefix, kPartNames[p], row.suffix);
                // Index 12 in the Elf row gives number 1 + (12 - 10) = 3.
                v(MODEL_ITEM + (kArmourGroup + p) * kGroupSize + i, kPlayer, stem, row.firstNumber + (i - row.first));
            }
    // Index 73 has its number in the stem already, so -1 is passed. It has no gloves, and
    // kArmourRuns has no 10/73 either.
    for (int p = 0; p < kParts; ++p) {
        if (p == 3) continue;
        Stem(stem, sizeof(stem), "", kPartNames[p], "Male74");
        v(MODEL_ITEM + (kArmourGroup + p) * kGroupSize + 73, kPlayer, stem, -1);
    }
    // Two models for each part side by side: helms at 9329 and 9330, up to boots at 9337 and 9338.
    for (int p = 0; p < kParts; ++p)
        for (int n = 1; n <= 2; ++n) {
            Stem(stem, sizeof(stem), "", kPartNames[p], "ElfC");
            v(9329 + p * 2 + n - 1, kPlayer, stem, n);
        }
    // The monk parts have no gloves: boots follow pants.
    int slot = 9339;
    // The running slot closes the gap left by the gloves: helms 9339-9342, armour 9343-9346, pants
    // 9347-9350, boots 9351-9354.
    for (int p = 0; p < kParts; ++p) {
        if (p == 3) continue;
        Stem(stem, sizeof(stem), "", kPartNames[p], "Monk");
        for (int n = 1; n <= 4; ++n) v(slot++, kPlayer, stem, n);
    }
    for (int i : {0, 5, 6, 8, 9}) v(9577 + i, kPlayer, "MaskHelmMale", i + 1);
}

// A step of its own, so that OpenPlayerModels can check the skeleton before it loads the parts.
void VisitSkeleton(const Visit& v) { v(MODEL_PLAYER, kPlayer, "SFarmor1", -1); }

void VisitParts(const Visit& v) {
    VisitDefaultParts(v);
    VisitArmour(v);
    v(1130, kPlayer, "Shadow", 1);
}

void VisitYoungza(const Visit& v) { v(194, "Data\\Skill\\", "youngza", -1); }

struct SpeedRow {
    float speed;
    int first, last;
};

// No action stands in two runs, so the order of the rows has no effect. Actions in no run, such as
// 38 to 67, keep the speed they have. The highest action is 283, the last of
// PLAYER_SKELETON_ACTIONS.
const SpeedRow kSpeeds[] = {
    {0.16f, 283, 283}, {0.18f, 261, 261}, {0.2f, 68, 69},   {0.2f, 80, 80},     {0.2f, 87, 87},
    {0.2f, 237, 238},  {0.2f, 275, 277},  {0.21f, 274, 274}, {0.22f, 8, 9},     {0.225f, 263, 265},
    {0.24f, 3, 3},     {0.24f, 5, 6},     {0.24f, 142, 142}, {0.24f, 145, 145}, {0.26f, 4, 4},
    {0.28f, 1, 2},     {0.28f, 7, 7},     {0.28f, 11, 14},   {0.28f, 81, 81},   {0.28f, 84, 84},
    {0.28f, 93, 93},   {0.28f, 205, 206}, {0.3f, 10, 10},    {0.3f, 15, 22},    {0.3f, 25, 31},
    {0.3f, 34, 37},    {0.3f, 76, 79},    {0.3f, 82, 83},    {0.3f, 85, 86},    {0.3f, 92, 92},
    {0.3f, 94, 95},    {0.3f, 97, 97},    {0.3f, 141, 141},  {0.3f, 143, 144},  {0.3f, 244, 244},
    {0.3f, 259, 259},  {0.32f, 186, 204}, {0.32f, 207, 229}, {0.34f, 243, 243}, {0.35f, 24, 24},
    {0.35f, 33, 33},   {0.355f, 270, 273}, {0.38f, 241, 242}, {0.4f, 122, 125}, {0.4f, 230, 230},
    {0.4f, 233, 236},  {0.4f, 239, 240},  {0.4f, 245, 258},  {0.4f, 260, 260},  {0.44f, 23, 23},
    {0.45f, 71, 71},   {0.45f, 90, 91},   {0.45f, 96, 96},   {0.45f, 98, 109},  {0.45f, 126, 129},
    {0.45f, 231, 232}, {0.45f, 262, 262}, {0.45f, 266, 269}, {0.45f, 278, 282}, {0.71f, 110, 121},
    {0.76f, 32, 32},   {1.0f, 88, 89},
};

// A short skeleton takes the settings its actions have room for.
void SetSkeleton(BmdModel& m) {
    // A short skeleton is only reported; the settings below still go to the actions it has.
    if (m.ActionCount < PLAYER_SKELETON_ACTIONS)
        g_ErrorReport.Write("Player skeleton has %d actions of %d.\r\n", m.ActionCount, PLAYER_SKELETON_ACTIONS);
    m.HeadBone = 20;
    m.MarkerBones[0] = 6;
    m.MarkerBones[1] = 13;
    if (!m.Actions) return;
    // The second test cuts a run at the end of the array: with 250 actions, the run 245-258 sets
    // only 245 to 249.
    for (const SpeedRow& row : kSpeeds)
        for (int a = row.first; a <= row.last && a < m.ActionCount; ++a) m.Actions[a].PlaySpeed = row.speed;
    for (int a : {72, 229, 231, 232})
        if (a < m.ActionCount) m.Actions[a].PlayOnce = 1;
}

}  // namespace

// Lists the loads that OpenPlayerModels makes between its other steps. A model load added there
// must be added here at the same place.
void VisitPlayerModels(AssetLoadVisitor& visitor) {
    const Visit v{visitor};
    VisitSkeleton(v);
    VisitParts(v);
    VisitYoungza(v);
}

void OpenPlayerModels() {
    const Visit load{AssetLoader()};
    VisitSkeleton(load);
    BmdModel& skeleton = g_ModelTable[MODEL_PLAYER];
    // The skeleton is expected to bring bones and actions only, since the body is drawn from the
    // part models. A mesh in it therefore counts as a wrong file.
    if (skeleton.MeshCount > 0) {
        // The window closes the client as a failure once control is back in the message loop, so
        // the loading still runs to its end.
        g_ErrorReport.Write("Player.bmd file error.\r\n");
        platform::ShowMessageBox("Player.bmd file error!!!", nullptr, platform::MB_OK);
        platform::SendMessage(platform::MSG_DESTROY, platform::DESTROY_AFTER_FAILURE, 0);
    }
    VisitParts(load);
    // The pants of index 18 carry a cape whose mesh takes the cloth's grid for good.
    const float offset[3] = {0.0f, 0.0f, 0.0f};
    // Has to follow VisitParts, which loads the pants model whose mesh is written here.
    CreateClothGrid(PLAYER_CLOTH_MODEL, PLAYER_CLOTH_MESH, 17, offset, PLAYER_CLOTH_COLUMNS,
                                          PLAYER_CLOTH_ROWS, 45.0f, 85.0f, 32228, 32228, 0x1402);
    SetSkeleton(skeleton);
    // Comes after SetSkeleton, whose table would overwrite speeds set earlier for the same
    // actions.
    UpdateAttackAnimationSpeeds();
    VisitYoungza(load);
}
