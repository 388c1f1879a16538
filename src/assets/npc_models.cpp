// NPC models loaded on demand into their own slots, and their release at world change and log-out.
#include "assets/npc_models.h"

#include <cstdio>
#include <cstring>

#include "assets/bmd_model.h"
#include "assets/load_data.h"
#include "assets/sound_effects.h"

namespace {

// Fills one model slot on request. OpenNpcModel checks the slot in g_ModelTable, LoadRow picks
// files by slot number, and SetSpeeds then works on the actions and meshes that the load left in
// the table, so the two must run in that order. Some rows also fill further slots or load sounds.
// The action count in the shared table doubles as the mark that a slot is loaded.
constexpr int kRepeat = 0x2901;
constexpr int kNearest = 0x2600;

void Tex(int slot, const char* folder = "Npc\\") { g_LoadData.OpenTexture(slot, folder, kRepeat, kNearest); }

// Models with fewer actions than a setting names keep the speeds they have.
void Speed(int slot, int action, float speed) {
    BmdModel& m = g_ModelTable[slot];
    if (m.Actions && action >= 0 && action < m.ActionCount) m.Actions[action].PlaySpeed = speed;
}

void Sound(int slot, const char* name, int buffers) {
    char path[128];
    // The name may carry a subfolder, as "xmas\SnowMan_Walk01" does; a path over 127 characters
    // would be cut, not overrun the buffer.
    std::snprintf(path, sizeof(path), "Data\\Sound\\%s.wav", name);
    LoadSoundEffect(slot, path, buffers, false);
}

// A model without a number, textures from "Npc\".
void Plain(int slot, const char* stem) {
    g_LoadData.OpenModel(slot, "Data\\Npc\\", stem);
    Tex(slot);
}

// The three NPC looks assembled from parts: two variants of each part after the body.
struct PartRow {
    const char* Stem;
    int Base;  // the part of variant v goes into Base + v
};

// Variant v of a part lands in Base + v, so FemaleHead with base 1025 fills 1026 and 1027, and
// FemaleUpper with base 1027 fills 1028 and 1029. Bases must therefore lie at least two apart. The
// body's own textures are left to SetSpeeds, which sees only the body slot; the parts get theirs
// here.
void LoadParts(int slot, const char* body, const PartRow* parts, int count) {
    g_LoadData.OpenModel(slot, "Data\\Npc\\", body, 1);
    for (int v = 1; v <= 2; ++v)
        for (int p = 0; p < count; ++p) g_LoadData.OpenModel(parts[p].Base + v, "Data\\Npc\\", parts[p].Stem, v);
    for (int v = 1; v <= 2; ++v)
        for (int p = 0; p < count; ++p) Tex(parts[p].Base + v);
}

// Gives a Santa model its own texture: the digit goes in before the four-character extension.
void NumberSantaTexture(int slot) {
    BmdModel& m = g_ModelTable[slot];
    // A model that failed to load has no texture name to change.
    if (m.MeshCount <= 0 || !m.TextureNames) return;
    char* name = m.TextureNames[0];
    // Works on a name whose extension starts at index 9. The terminator goes to index 14 first,
    // then the four extension characters move from 9..12 to 10..13, which frees index 9 for the
    // digit. Slot 1099 gets '1' and slot 1106 gets '8'; a slot past 1107 would no longer give a
    // digit.
    name[14] = 0;
    std::memmove(name + 10, name + 9, 4);
    name[9] = static_cast<char>('0' + (slot - 1098));
}

// Picks the files by slot number; a slot without a branch loads nothing. Rows that call neither
// Tex nor Plain, such as 1014 to 1025, rely on SetSpeeds for their textures.
void LoadRow(int s) {
    static const char* const kNumbered[] = {"Wizard", "SnowMerchant", "SnowSmith", "SnowWizard"};  // 1015..1018
    static const char* const kNumbered2[] = {"ElfMerchant", "Master", "Storage", "Tournament"};     // 1020..1023
    // Each name table is indexed by slot minus the first slot of its range, so order matters: 1066
    // reads entry 6, "NpcClerk". A new name needs the range test of its branch widened too.
    static const char* const kSiege[] = {"Model_Npc_Catapult_Att", "Model_Npc_Catapult_Def", "NpcSenatus",
                                         "NpcGateSwitch", "NpcCrown", "NpcCheckFloor", "NpcClerk", "NpcBarrier",
                                         "npc_mulyak"};  // 1060..1068
    static const char* const kLater[] = {"Elvra", "os", "je", "Wedding", "devin"};  // 1079..1083
    static const char* const kCrywolf[] = {"cry2doorhead", "mirazu", "allied", "illusion", "songsom",
                                           "songko", "songk2", "silvia", "rhea", "marce"};  // 1085..1094
    static const char* const kMarket[] = {"duprian", "barnert", "UnitedMarketPlace_christine",
                                          "UnitedMarkedPlace_raul", "UnitedMarkedPlace_julia", "tersia",
                                          "bena"};  // 1117..1123
    static const char* const kNew[] = {"NPC_437", "NPC_425", "NPC_032"};  // 1125..1127

    if (s == 1011) {
        static const PartRow parts[] = {{"FemaleHead", 1025}, {"FemaleUpper", 1027}, {"FemaleLower", 1029},
                                        {"FemaleBoots", 1033}};
        LoadParts(s, "Female", parts, 4);
    } else if (s == 1012) {
        static const PartRow parts[] = {{"ManHead", 1035}, {"ManUpper", 1037}, {"ManGloves", 1039},
                                        {"ManBoots", 1041}};
        LoadParts(s, "Man", parts, 4);
    } else if (s == 1013) {
        static const PartRow parts[] = {{"GirlHead", 1043}, {"GirlUpper", 1045}, {"GirlLower", 1047}};
        LoadParts(s, "Girl", parts, 3);
    } else if (s == 1014) {
        g_LoadData.OpenModel(s, "Data\\Npc\\", "Smith", 1);
        Sound(160, "nBlackSmith", 1);
    } else if (s >= 1015 && s <= 1018) {
        g_LoadData.OpenModel(s, "Data\\Npc\\", kNumbered[s - 1015], 1);
    } else if (s == 1019) {
        g_LoadData.OpenModel(s, "Data\\Npc\\", "ElfWizard", 1);
        Sound(160, "nHarp", 1);
    } else if (s >= 1020 && s <= 1023) {
        g_LoadData.OpenModel(s, "Data\\Npc\\", kNumbered2[s - 1020], 1);
    } else if (s == 1024) {
        g_LoadData.OpenModel(s, "Data\\Npc\\", "MixNpc", 1);
        Sound(161, "nMix", 1);
    } else if (s == 1025) {
        g_LoadData.OpenModel(s, "Data\\Npc\\", "DevilNpc", 1);
    } else if (s == 1050) {
        g_LoadData.OpenModel(s, "Data\\Npc\\", "Sevina", 1);
        Tex(s);
    } else if (s == 1051 || s == 1052) {
        // The two slots pass file numbers 1 and 2 of the same stem.
        g_LoadData.OpenModel(s, "Data\\Npc\\", "BloodCastle", s - 1050);
        Tex(s);
    } else if (s == 1053) {
        g_LoadData.OpenModel(s, "Data\\Npc\\", "VedoziTrader", 1);
        Tex(s);
    } else if (s == 1054) {
        Plain(s, "Breeder");
    } else if (s == 1056) {
        Plain(s, "kalnpc");
    } else if (s == 1057 || s == 1058) {
        Plain(s, s == 1057 ? "npcpharmercy1" : "npcpharmercy2");
        // Slot 1059 has no branch of its own; it is filled along with either of these two.
        Plain(1059, "box");
    } else if (s >= 1060 && s <= 1068) {
        Plain(s, kSiege[s - 1060]);
    } else if (s == 1071) {
        g_LoadData.OpenModel(s, "Data\\Object35\\", "Object82");
        Tex(s, "Object35\\");
    } else if (s >= 1072 && s <= 1076) {
        // Five slots load the same model file, each into its own table entry.
        g_LoadData.OpenModel(s, "Data\\Object35\\", "Object57");
        Tex(s, "Object35\\");
    } else if (s == 1077) {
        Plain(s, "to3gate");
    } else if (s >= 1079 && s <= 1083) {
        Plain(s, kLater[s - 1079]);
    } else if (s == 1084) {
        // The model comes from Npc but its textures from Monster, which is why Plain does not fit
        // here.
        g_LoadData.OpenModel(s, "Data\\Npc\\", "WereQuarrel");
        Tex(s, "Monster\\");
    } else if (s >= 1085 && s <= 1094) {
        Plain(s, kCrywolf[s - 1085]);
    } else if (s == 1095 || s == 1096) {
        g_LoadData.OpenModel(s, "Data\\Npc\\cherryblossom\\", s == 1095 ? "cherry_blossom" : "sakuratree");
        Tex(s, "Npc\\cherryblossom\\");
    } else if (s == 1097 || s == 1098) {
        Plain(s, s == 1097 ? "goblinmaster" : "seedgoblin");
    } else if (s >= 1099 && s <= 1106) {
        g_LoadData.OpenModel(s, "Data\\Npc\\", "xmassanta");
        // Must come between the model load, which supplies the texture name, and Tex, which loads
        // by slot: all eight slots open the same model file and differ only by this digit.
        NumberSantaTexture(s);
        Tex(s);
    } else if (s == 1107) {
        // One request fills three slots: 1108 and 1109 have no branch, so opening 1107 is what
        // loads them.
        g_LoadData.OpenModel(1107, "Data\\Item\\xmas\\", "snowman");
        g_LoadData.OpenModel(1108, "Data\\Item\\xmas\\", "snowman_die_head_model");
        g_LoadData.OpenModel(1109, "Data\\Item\\xmas\\", "snowman_die_body");
        for (int i = 1107; i <= 1109; ++i) Tex(i, "Item\\xmas\\");
        Sound(847, "xmas\\SnowMan_Walk01", 4);
        Sound(848, "xmas\\SnowMan_Attack01", 4);
        Sound(849, "xmas\\SnowMan_Attack02", 4);
        Sound(850, "xmas\\SnowMan_Damage01", 4);
        Sound(851, "xmas\\SnowMan_Death01", 4);
    } else if (s == 1110 || s == 1111) {
        Plain(s, s == 1110 ? "snowman" : "npcsanta");
    } else if (s == 1112) {
        Plain(s, "titus");
        Sound(852, "w64\\GatekeeperTitus", 4);
    } else if (s == 1113) {
        Plain(s, "gambler_moss");
    } else if (s == 1114) {
        Plain(s, "Lorgant");
        Sound(894, "Doppelganger\\Lorgant", 4);
    } else if (s == 1115 || s == 1116) {
        Plain(s, "DoppelgangerBox");
        Sound(895, "Doppelganger\\treasurebox_open", 4);
    } else if (s >= 1117 && s <= 1123) {
        Plain(s, kMarket[s - 1117]);
    } else if (s >= 1125 && s <= 1127) {
        Plain(s, kNew[s - 1125]);
    }
}

// Sets speeds for this slot only; further slots filled by the same row, such as 1108 or the body
// parts, are not touched.
void SetSpeeds(int s) {
    BmdModel& m = g_ModelTable[s];
    // The common speed goes in first so that the cases below can override single actions. For
    // 1117, actions 0 and 1 end at 0.6, action 2 at 1.4, and the others stay at 0.25.
    for (int i = 0; i < m.ActionCount && m.Actions; ++i) m.Actions[i].PlaySpeed = 0.25f;
    if (m.MeshCount > 0) Tex(s);
    switch (s) {
    case 1107: Speed(s, 2, 0.9f); break;
    case 1115:
    case 1116: Speed(s, 6, 0.1f); break;
    case 1117: Speed(s, 0, 0.6f); Speed(s, 1, 0.6f); Speed(s, 2, 1.4f); break;
    case 1118: Speed(s, 0, 0.3f); Speed(s, 1, 1.2f); Speed(s, 2, 0.3f); break;
    case 1119: Speed(s, 0, 0.5f); Speed(s, 1, 0.6f); Speed(s, 2, 0.5f); break;
    case 1120:
    case 1121: Speed(s, 0, 0.5f); Speed(s, 1, 0.5f); Speed(s, 2, 0.5f); break;
    case 1122: Speed(s, 0, 0.35f); Speed(s, 1, 0.3f); break;
    default: break;
    }
}

}  // namespace

void OpenNpcModel(int slot) {
    // The player-skeleton NPC (1129) is loaded at start-up; anything outside the table is ignored.
    if (slot < 0 || slot >= MAX_MODELS) return;
    // A loaded model is left as it is, speeds included. A slot whose load failed still has no
    // actions, so the next call tries again.
    if (g_ModelTable[slot].ActionCount > 0) return;
    LoadRow(slot);
    SetSpeeds(slot);
}

void DeleteNpcModels() {
    // The range also covers the slots filled on behalf of others: parts 1026 to 1049, the box
    // 1059, and 1108 and 1109.
    for (int i = MODEL_NPC_FIRST; i <= MODEL_NPC_LAST; ++i) g_ModelTable[i].Release();
    for (int i = 160; i <= 209; ++i) ReleaseSoundEffect(i);
}
