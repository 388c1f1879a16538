// The items lying on the ground: creation from the wire item, the fall to rest, the sparkle, the
// drawing on the terrain and the label composed once at creation.
#include "core/one_of.h"
#include "data/effect_type_numbers.h"
#include "world/ground_items.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "assets/bone_animation.h"
#include "assets/upcalls.h"
#include "assets/sound_effects.h"
#include "core/camera.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/class_rules.h"
#include "data/items/item_record.h"
#include "data/items/item_table.h"
#include "data/items/set_item_options.h"
#include "data/model_numbers.h"
#include "data/particle_type_numbers.h"
#include "data/skill_table.h"
#include "data/small_tables.h"
#include "data/items/socket_items.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "world/terrain_queries.h"
#include "world/view_frustum.h"
#include "world/world_objects.h"
#include "world/upcalls.h"

// Keeps the items lying on the ground in a fixed array of slots, where the Live flag decides
// whether the loops here touch a slot. CreateItemDrop decodes the wire bytes into the slot's ITEM,
// picks the model to show, sets the object's look and pose, and composes the label last, because
// colour and text depend on the final model and level bits. From then on MoveGroundItems advances
// the fall and the sparkle, while RenderGroundItems draws the visible slots and stores the screen
// point for the label. Drawing shifts the object's position for a moment and puts it back, so the
// height belongs to the move step alone.
GROUND_ITEM g_GroundItems[MAX_GROUND_ITEMS];

namespace {

// These are bits of ITEM::levelOption, and the level starts above them at bit 3. For money the
// same field holds the amount, so the flags mean nothing there.
constexpr int kSkillFlag = 0x80;
constexpr int kLuckFlag = 0x04;
constexpr int kOptionBits = 0x03;

struct Range {
    int first, last;
};

// Both ends of a range count as inside, so a single model is written as {7296, 7296}. The tables
// are scanned from front to back and need no sorting.
template <size_t N>
bool InRanges(int m, const Range (&ranges)[N]) {
    for (const Range& r : ranges)
        if (m >= r.first && m <= r.last) return true;
    return false;
}


// Swings between b - a and b + a with the world time: Pulse(0.3f, 0.7f) runs from 0.4 to 1.0. A
// caller that stores the result keeps the value of that moment.
float Pulse(float a, float b) { return std::sin(g_fWorldTime * 0.004f) * a + b; }
float RandomTenth(int n) { return static_cast<float>(Random() % n) * 0.1f; }

// The name of the item kind a model shows.
const char* ItemName(int model) {
    // Models below MODEL_ITEM or past the item table give an empty name, as does a table that is
    // not loaded, so callers can append the result without a test.
    const int type = model - MODEL_ITEM;
    if (!g_ItemInfo || type < 0 || type >= MAX_ITEM_TYPES) return "";
    return g_ItemInfo[type].name;
}

// The label field holds 80 bytes: texts are cut at a whole character of the code page (a lead byte
// above 0x80 takes its trail byte with it).
class LabelText {
public:
    // The buffer must hold GROUND_ITEM_LABEL_SIZE bytes and outlive this object. It is ended at
    // once, so a label to which nothing is added reads as empty.
    explicit LabelText(char* out) : out_(out) { out_[0] = '\0'; }
    // Once a text was cut, nothing more is added: the label stays a clean beginning of the whole.
    void Append(const char* text) {
        for (size_t i = 0; text && text[i] && !full_;) {
            // A lead byte that is the last byte of the text counts as one byte, so the copy does
            // not run over the terminator.
            const size_t width = (static_cast<unsigned char>(text[i]) > 0x80 && text[i + 1]) ? 2 : 1;
            // The >= keeps one byte for the terminator. With 80 bytes and 78 used, a one-byte
            // character still fits (79), but a two-byte one would reach 80 and ends the label.
            if (length_ + width >= GROUND_ITEM_LABEL_SIZE) {
                full_ = true;
                return;
            }
            for (size_t k = 0; k < width; ++k) out_[length_++] = text[i + k];
            out_[length_] = '\0';
            i += width;
        }
    }
    // The format must take exactly one int. The longest int with a leading space needs 12
    // characters, well within the 24 bytes.
    void AppendNumber(const char* format, int value) {
        char number[24];
        std::snprintf(number, sizeof(number), format, value);
        Append(number);
    }

private:
    char* out_;
    size_t length_ = 0;
    bool full_ = false;
};

// The colour kinds by model; the first rule that applies wins.
const Range kGold[] = {{6705, 6707}, {7296, 7296}, {7311, 7312}, {7807, 7809}, {7824, 7824}, {7902, 7908},
                       {7914, 7914}, {7924, 7925}, {8318, 8324}, {8327, 8327}, {8330, 8330}, {8333, 8334},
                       {8336, 8336}, {8346, 8349}, {8360, 8362}, {8369, 8372}, {8396, 8396}, {8405, 8414},
                       {8416, 8429}, {8431, 8437}, {8439, 8444}, {8462, 8464}, {8467, 8467}, {8506, 8511},
                       {8515, 8515}, {8517, 8517}, {9480, 9480}, {9486, 9491}};
const Range kOrange[] = {{7411, 7416}, {7836, 7838}, {7847, 7858}, {7860, 7861}, {7869, 7869}, {7873, 7886},
                         {7899, 7899}, {7909, 7909}, {7915, 7916}, {7918, 7923}, {7926, 7927}, {8350, 8355},
                         {8358, 8359}, {8363, 8367}, {8375, 8395}, {8397, 8399}, {8401, 8403}, {8446, 8455}};
const Range kViolet[] = {{7341, 7346}, {7351, 7355}, {7381, 7410}};
// Models that skip the excellent colour even when their excellent bits are set; they go on to the
// level and flag rules of ColourKind.
const Range kNotExcellent[] = {{7284, 7287}, {7317, 7321}, {7323, 7324}, {7330, 7331}, {7493, 7499}, {7823, 7823}};
// Models whose label is emphasised whatever their level; BuildItemDropLabel adds packed jewels and
// set items to them.
const Range kEmphasis[] = {{7296, 7296}, {7311, 7312}, {7807, 7807}, {8318, 8319}, {8321, 8324},
                           {8327, 8327}, {8336, 8336}, {8346, 8349}};

bool IsPackedJewel(int model) { return GetPackedJewelIndex(model, 1) != -1; }

// The order of the tests is the rule: listed models come first, then excellent, then level 7 and
// up, then the flags, then the low levels. A plain unlisted item of level 8 gets 1, but with an
// excellent bit it gets 11. At level 2 it gets 13 without flags and 12 with luck.
int ColourKind(const GROUND_ITEM& record) {
    const int m = record.Object.Type;
    const uint32_t w = record.Item.levelOption;
    const int L = ItemLevelOfBits(w);
    if (InRanges(m, kGold) || (m == 8326 && L == 3) || IsPackedJewel(m)) return 1;
    if (InRanges(m, kOrange)) return 2;
    if (m == 7293 || InRange(m, 7302, 7304)) return 3;
    if (m == 7313 || m == 9531 || (m == 8338 && L <= 1)) return 4;
    if (m == 7314) return 5;
    if (m == 7315 || m == 9532 || (m == 8339 && L <= 1)) return 6;
    if (m == 9530 || (m == 8337 && L <= 1)) return 7;
    if (g_SocketItemMgr.IsSocketItemModel(&record.Object) || InRanges(m, kViolet)) return 8;
    if (m == 7859) return 9;
    if (m == 1156 || m == 2174 || m == 3203 || m == 3707 || m == 3733) return 10;
    // Only the low six bits count here. Bit 0x40 is read by BuildItemDropLabel as an option mark
    // and does not give this colour.
    if ((record.Item.excellent & 0x3F) && !InRanges(m, kNotExcellent)) return 11;
    if (L >= 7) return 1;
    if (w & (kSkillFlag | kLuckFlag | kOptionBits)) return 12;
    if (L == 0) return 3;
    if (L <= 2) return 13;
    if (L <= 4) return 14;
    // Without flags, only levels 5 and 6 get this far.
    return 12;
}

// The fixed labels of single models; false when the model has none at this level.
bool FixedLabel(int m, int L, uint32_t w, LabelText& label) {
    const char* name = ItemName(m);
    switch (m) {
    case MODEL_MONEY:
        label.Append(name);
        // For money the level bits are the amount itself, at most 24 bits wide, so the cast to int
        // cannot overflow.
        label.AppendNumber(" %d", static_cast<int>(w));
        return true;
    case 8322: case 8323: case 8324:
        label.Append(name);
        if (L > 0) label.AppendNumber(" +%d", L);
        return true;
    case 8316:
        if (L != 7) return false;
        label.Append(Text(111));
        return true;
    case 9479: label.Append(Text(105)); return true;
    // SubstituteModel shows this model for the values 2, 14 and 15 of type 7179; the last branch
    // is the text for 2.
    case 9480: label.Append(Text(L == 14 ? 1650 : L == 15 ? 1651 : 106)); return true;
    case 9481: label.Append(Text(L == 13 ? 117 : 107)); return true;
    case 9482: label.Append(Text(108)); return true;
    case 9483: label.Append(Text(109)); return true;
    case 9484: label.Append(Text(110)); return true;
    case 9485:
        label.Append(Text(115));
        // SubstituteModel gives this model for the values 8 to 12, so the label counts from +1 to
        // +5: level 10 reads +3.
        label.AppendNumber(" +%d", L - 7);
        return true;
    case 9491: label.Append(Text(1235)); return true;
    case 7808: {
        static const int kTitles[5] = {168, 169, 167, 166, 1900};
        if (L > 4) return false;
        label.Append(Text(kTitles[L]));
        label.Append(" ");
        label.Append(name);
        return true;
    }
    case 7824:
        if (L > 1) return false;
        label.Append(L == 0 ? "Spirit of Dark Horse" : "Spirit of Dark Raven");
        return true;
    case 8317: {
        static const int kTexts[3] = {100, 101, 104};
        if (L > 2) return false;
        label.Append(Text(kTexts[L]));
        return true;
    }
    case 8337: case 8338: case 8339:
        if (L != 1) return false;
        label.Append(Text(2012 + m - 8337));
        return true;
    case 9486: label.Append(Text(L == 2 ? 1098 : 810)); return true;
    case 9487: label.Append(Text(906)); return true;
    case 9488: label.Append(Text(907)); return true;
    case 9489: label.Append(Text(L == 2 ? 928 : L == 3 ? 929 : 922)); return true;
    case 9490: label.Append(Text(925)); return true;
    // These three models stand for types 7200 to 7202 at value 1, and share the texts 2012 to 2014
    // with models 8337 to 8339 at level 1.
    case 9496: case 9497: case 9498: label.Append(Text(2012 + m - 9496)); return true;
    case 7292: {
        // The level selects the skill, so level 3 shows the name of skill 33.
        const int skill = 30 + L;
        label.Append(SkillInfoOf(skill).name);
        label.Append(" ");
        label.Append(Text(102));
        return true;
    }
    case 7803: {
        static const int kKinds[6] = {2, 7, 14, 8, 9, 41};
        if (L > 5) return false;
        const char* npc = FindNpcName(kKinds[L]);
        label.Append(npc ? npc : "");
        label.Append(" ");
        label.Append(Text(103));
        return true;
    }
    case 8326:
        if (L != 3) return false;
        label.Append(Text(1290));
        return true;
    case 8312:
        if (L > 1) return false;
        label.Append(Text(L == 0 ? 1413 : 1414));
        return true;
    case 7800:
        if (L > 1) return false;
        label.Append(Text(L == 0 ? 1460 : 1461));
        return true;
    case 7804:
        if (L > 1) return false;
        label.Append(Text(L == 0 ? 1416 : 1462));
        return true;
    case 9493: label.Append(Text(1462)); return true;
    default: break;
    }
    if (IsPackedJewel(m)) {
        label.Append(name);
        return true;
    }
    return false;
}

// Models whose pose this table gives; the others keep (0, 0, -45).
void PoseByModel(OBJECT& o) {
    const int m = o.Type;
    float* a = o.Angle;
    if (InRange(m, 1137, 2160)) {
        a[0] = 60.0f;
        if (m == 1156) o.Scale = 0.7f;
    } else if (InRange(m, 3205, 3207)) {
        // Upright as the default pose.
    } else if (InRange(m, 3193, 3201) || InRange(m, 3203, 3204)) {
        a[0] = 90.0f;
        a[1] = 0.0f;
    } else if (InRange(m, 2161, 4208)) {
        a[0] = 0.0f;
        a[1] = 270.0f;
    } else if (InRange(m, 4209, 4720)) {
        a[1] = 270.0f;
        a[2] = 225.0f;
    } else if (InRange(m, 4760, 4765)) {
        // A scale set here replaces the one from InitItemDropObject, so that function has to run
        // before the pose.
        o.Scale = 1.5f;
        a[2] = 45.0f;
    } else if (InRange(m, 5233, 6768)) {
        a[0] = 270.0f;
    } else if (InRange(m, 7313, 7315)) {
        o.Scale = 0.3f;
        a[0] = 0.0f;
        a[2] = 90.0f;
    } else if (InRanges(m, kViolet)) {
        o.Scale = 0.6f;
        a[0] = 0.0f;
        a[2] = -45.0f;
    } else if (InRange(m, 7281, 7792)) {
        a[0] = 270.0f;
        a[2] = 45.0f;
    } else if (InRange(m, 8836, 8844) || InRange(m, 8847, 8853)) {
        a[0] = 270.0f;
        o.Scale = 0.8f;
    } else if (m == 9483 || m == 9484) {
        a[0] = 270.0f;
        a[2] = 45.0f;
    } else if (m == 7809 || m == 7810) {
        o.Scale = 0.48f;
        a[0] = -45.0f;
        a[1] = -5.0f;
        a[2] = 18.0f;
    } else if (m == 9487 || m == 9488) {
        o.Scale = m == 9487 ? 0.38f : 0.54f;
        a[0] = 160.0f;
        a[1] = -183.0f;
        a[2] = 198.0f;
    } else if (m == 8404) {
        o.Scale = 1.0f;
        a[0] = 70.0f;
        a[2] = 0.0f;
    }
}

// The look an item kind shows at its level.
int SubstituteModel(int type, ITEM& item) {
    const uint32_t v = item.levelOption >> 3;  // not masked: the skill flag takes an item out of these tests
    const int model = type + MODEL_ITEM;
    switch (type) {
    case 7179:
        if (v == 1) return 9479;
        if (v == 2 || v == 14 || v == 15) return 9480;
        if (v == 3 || v == 13) return 9481;
        if (v == 5) return 9483;
        if (v == 6) return 9484;
        if (v >= 8 && v <= 12) return 9485;
        return model;
    case 7200: case 7201: case 7202: return v == 1 ? type + 2296 : model;
    case 6675:
        if (v > 2) return model;
        // Here the value only chose among three looks. Once it is cleared, the label and the
        // drawing see an item of level 0 without flags.
        item.levelOption = 0;
        return v == 0 ? 3707 : v == 1 ? 1156 : 3203;
    case 6676:
        // The limit of 32 is the value 4, so 0 gives the first look, 1 to 3 the second, and
        // anything higher keeps its own model.
        if (item.levelOption >= 32) return model;
        return v == 0 ? 9490 : 9489;
    case 7189: return v == 1 || v == 2 ? 9486 : model;
    case 7209: return 8346;
    case 7210: return 8347;
    case 7211: return 8348;
    case 7212: return 8349;
    default: break;
    }
    // The types below change their look at value 1 only.
    if (v != 1) return model;
    switch (type) {
    case 7177: return 9482;
    case 7191: return 9487;
    case 7192: return 9488;
    case 6670: return 9491;
    case 6667: return 9493;
    default: return model;
    }
}

bool IsWeaponModel(int m) { return InRange(m, 1137, 4208); }
bool IsShieldModel(int m) { return InRange(m, 4209, 4720); }

void DrawAt(OBJECT& o, const float light[3], const GROUND_ITEM& record) {
    RenderPartObject(&o, o.Type, nullptr, light, o.Alpha, static_cast<int>(record.Item.levelOption),
                     record.Item.excellent, record.Item.setOption, true, true, true, 0, 2);
}

}  // namespace

// Only the Live flag is cleared. The other fields keep their old contents until CreateItemDrop
// fills the slot again.
void ClearGroundItems() {
    for (GROUND_ITEM& item : g_GroundItems) item.Object.Live = 0;
}

// Resets the look of an object whose Type is already the model to be shown. The defaults come
// first, and the switch then changes single fields, so a new default has to stay above the switch
// or it would undo the special cases.
void InitItemDropObject(OBJECT& o) {
    // This is added to the terrain light at drawing, so an item stays a little brighter than the
    // ground around it.
    o.Light[0] = o.Light[1] = o.Light[2] = 0.3f;
    o.TerrainLit = 1;
    o.AlphaFade = 0;
    o.ShadowPass = 0;
    o.AnimationFrame = o.PriorAnimationFrame = 0.0f;
    o.CurrentAction = o.PriorAction = 0;
    o.HiddenMesh = -1;
    o.BlendMesh = -1;
    o.FallSpeed = 0.0f;
    ObjectViewMargin(&o) = 50.0f;
    o.Alpha = 1.0f;
    o.BlendMeshLight = 1.0f;
    o.BlendMeshScrollU = o.BlendMeshScrollV = 0.0f;
    const int m = o.Type;
    o.Scale = InRange(m, 2673, 3710) ? 0.7f : 0.8f;
    o.Buffs.ClearBuffs();
    switch (m) {
    case 1142: case 1150: case 3706: case 7793: o.BlendMesh = 1; break;
    case 1147: case 2167: case 2673:
        o.BlendMesh = 1;
        o.BlendMeshLight = Pulse(0.3f, 0.7f);
        break;
    case 1151:
        o.BlendMesh = 1;
        o.BlendMeshScrollU = RandomTenth(10);
        // This phase, like the random scroll above it, is taken once per call; the move and draw
        // loops here do not renew it.
        o.BlendMeshLight = Pulse(0.3f, 0.7f);
        break;
    case 1168: case 2168: case 4225: o.HiddenMesh = 2; break;
    case 2165:
        o.BlendMesh = 1;
        o.BlendMeshLight = Pulse(0.2f, 0.8f);
        break;
    case 2166: case 7281: case 7289: case 7290: case 7291: case 7292: case 7301: case 7413: o.BlendMesh = 0; break;
    case 7284:
        o.Scale = 0.5f;
        o.BlendMesh = 0;
        break;
    // The offset runs from 0 down towards -1 and starts over every 2000 units of world time: at
    // 2500 the remainder is 500, which gives -0.25.
    case 2682: o.BlendMeshScrollV = -static_cast<float>(WorldTimeInt() % 2000) * 0.0005f; break;
    case 2683: o.HiddenMesh = 1; break;
    case 3191: case 3198: case 3199: case 3703:
        o.BlendMesh = -2;
        o.BlendMeshLight = Pulse(0.3f, 0.7f);
        break;
    case 3201: case 3705:
        o.BlendMesh = -2;
        o.BlendMeshLight = Pulse(0.2f, 0.9f);
        break;
    case 3697: o.BlendMesh = 2; break;
    case 3702: case 4223:
        o.BlendMesh = m == 3702 ? 2 : 1;
        o.BlendMeshScrollU = RandomTenth(10);
        o.BlendMeshScrollV = RandomTenth(10);
        break;
    case 3704:
        o.BlendMesh = 1;
        o.BlendMeshLight = RandomTenth(11);
        break;
    case 3708:
        o.BlendMesh = 2;
        o.BlendMeshLight = Pulse(0.3f, 0.7f);
        break;
    case 4220: case 4221: case 4222:
        o.BlendMesh = 1;
        o.BlendMeshLight = Pulse(0.3f, 0.7f);
        break;
    case 4745: case 5769: o.BlendMeshLight = std::sin(g_fWorldTime * 0.001f) * 0.4f + 0.6f; break;
    case 8306: o.Scale = 1.0f; break;
    case 8326: o.Scale = 0.5f; break;
    case 8817: o.Scale = 0.7f; break;
    default: break;
    }
}

void SetItemDropPresentation(OBJECT& o) {
    o.Angle[0] = 0.0f;
    o.Angle[1] = 0.0f;
    o.Angle[2] = -45.0f;
    PoseByModel(o);
}

// Fills the given slot completely enough to be moved and drawn; choosing the slot is up to the
// caller. With dropped set, the item starts in the air and sounds; otherwise it appears on the
// ground in silence.
void CreateItemDrop(GROUND_ITEM& record, const uint8_t item[12], const float position[3], bool dropped) {
    const int t = GetItemTypeFromBytes(item);
    ITEM& it = record.Item;
    OBJECT& o = record.Object;
    it.type = static_cast<int16_t>(t);
    if (t == ITEM_TYPE_MONEY) {
        // A 24-bit amount; byte 3 is not part of it.
        it.levelOption = static_cast<uint32_t>(item[1]) * 65536 + static_cast<uint32_t>(item[2]) * 256 + item[4];
        it.durability = 0;
        it.excellent = 0;
        if (dropped) PlaySoundEffect(31);
    } else {
        it.levelOption = item[1];
        it.durability = item[2];
        it.excellent = item[3];
        it.setOption = item[4];
        record.ItemFlag = (item[5] & 8) ? 1 : 0;
        if (dropped) {
            int sound = 30;
            if (t == 6159 || t == 7181 || t == 7182 || t == 7184 || t == 7190 || t == 7199) sound = 69;
            if (t == 7209) sound = 721;
            PlaySoundEffect(sound, &o);
        }
    }
    o.Live = 1;
    RenewSlot(&o);
    o.Type = t + MODEL_ITEM;
    o.UserInt1 = 1;  // the sparkle counter
    // The final model has to be known before the next calls, since the look, the fall, the pose
    // and the label are all chosen by Type.
    o.Type = SubstituteModel(t, it);
    InitItemDropObject(o);
    for (int c = 0; c < 3; ++c) {
        o.BoundingBoxMin[c] = -30.0f;
        o.BoundingBoxMax[c] = 30.0f;
        o.Position[c] = position[c];
    }
    const float ground = GetTerrainHeight(o.Position[0], o.Position[1]);
    if (!dropped) {
        // The first move step lifts the item from here to its resting height, because it then lies
        // below it.
        o.Position[2] = ground;
        o.FallSpeed = 0.0f;
    } else if (o.Type == 9483 || o.Type == 9484) {
        const float at[3] = {o.Position[0], o.Position[1], ground + 3.0f};
        const float angle[3] = {0.0f, 0.0f, 0.0f}, light[3] = {1.0f, 1.0f, 1.0f};
        SpawnEffect(307, at, angle, light, 0, &o, 55, 0, 0, 0, 0.0f, 0);
        SpawnEffect(EFFECT_CRACK_PIECE, at, angle, light, 0, &o, 55, 0, 0, 0, 0.0f, 0);
        o.Position[2] = ground + 3.0f;
        // These two models are thrown up from the ground instead of falling from above. Losing 6
        // per tick, a speed of 50 carries them to 237 above flat ground by the ninth tick.
        o.FallSpeed = 50.0f;
    } else {
        o.Position[2] = ground + 180.0f;
        // The item first rises a little: 200, 214, 222 and 224 above flat ground in the first four
        // ticks, then it falls faster and faster.
        o.FallSpeed = 20.0f;
    }
    SetItemDropPresentation(o);
    BuildItemDropLabel(record);
}

// Reads the shown model and the level bits left by SubstituteModel, so it must follow them. A
// fixed label ends the work early, but colour and emphasis are already set by then. Otherwise the
// order of the text is set name, item name, level, skill, option, luck, and a label that is too
// long loses its end.
void BuildItemDropLabel(GROUND_ITEM& record) {
    const int m = record.Object.Type;
    const uint32_t w = record.Item.levelOption;
    const int L = ItemLevelOfBits(w);
    record.LabelColor = ColourKind(record);
    record.LabelEmphasis = InRanges(m, kEmphasis) || IsPackedJewel(m) ? 1 : 0;
    LabelText label(record.Label);
    if (FixedLabel(m, L, w, label)) return;
    // Every other item (and the levels a fixed label leaves open): the name with its set and level.
    char setName[64];
    // The type is worked out from the shown model, so for a substituted look it can differ from
    // Item.type. The buffer is read only when the call reports a name.
    if (CSItemOption::GetInstance()->GetSetItemName(setName, sizeof(setName), m - MODEL_ITEM, record.Item.setOption)) {
        record.LabelEmphasis = 1;
        label.Append(setName);
    }
    label.Append(ItemName(m));
    if (L > 0) label.AppendNumber(" +%d", L);
    if (w & kSkillFlag) {
        if (m == MODEL_MOUNT_7796) {
            label.Append(" +");
            label.Append(Text(179));
        } else {
            label.Append(Text(176));
        }
    }
    // Either source gives the same text once, even when both are set.
    if ((w & kOptionBits) || (record.Item.excellent & 0x40)) label.Append(Text(177));
    if (w & kLuckFlag) label.Append(Text(178));
}

// The lift is written into a model that armour pieces share, the player's. It must be set before
// the bones are animated for each draw, and the final 0 keeps the lift of the previous piece from
// reaching the next item.
void SetArmorPartLift(int type, BmdModel& model) {
    if (InRange(type, 4721, 5232)) model.RootHeight = -160.0f;
    else if (InRange(type, 5233, 5744)) model.RootHeight = -100.0f;
    else if (InRange(type, 6257, 6768)) model.RootHeight = -70.0f;
    else if (InRange(type, 5745, 6256)) model.RootHeight = -50.0f;
    else model.RootHeight = 0.0f;
}

void EmitObjectAmbientEffect(OBJECT& o) {
    // The counter starts at 1 at creation, so the first sparkle comes on the 48th call and then
    // one follows every 48 calls.
    if (o.UserInt1++ % 48 != 0) return;
    float matrix[3][4];
    EulerToMatrix(o.Angle, matrix);
    // The point lies 16 to 47 units out along two of the object's own axes. Turning it by the
    // object's angles keeps it at the same side of the item in any pose.
    const float offset[3] = {static_cast<float>(16 + Random() % 32), 0.0f, static_cast<float>(16 + Random() % 32)};
    float turned[3];
    RotateVector(offset, matrix, turned);
    float at[3];
    for (int c = 0; c < 3; ++c) at[c] = o.Position[c] + turned[c];
    const float light[3] = {1.0f, 1.0f, 1.0f};
    SpawnParticle(PARTICLE_SHINY01, at, o.Angle, light, 0, 1.0f, nullptr);
    SpawnParticle(PARTICLE_SHINY01, at, o.Angle, light, 1, 1.0f, nullptr);
}

// Runs one tick for each live slot. An item at rest takes the same path: it is pulled down and set
// back to its resting height, so it follows the terrain under it.
void MoveGroundItems() {
    for (GROUND_ITEM& record : g_GroundItems) {
        OBJECT& o = record.Object;
        if (!o.Live) continue;
        // The position moves before the speed drops, so the first tick uses the full starting
        // speed.
        o.Position[2] += o.FallSpeed;
        o.FallSpeed -= 6.0f;
        // Weapons lie 70 above the ground, everything else 30.
        const float rest = GetTerrainHeight(o.Position[0], o.Position[1]) + 30.0f + (IsWeaponModel(o.Type) ? 40.0f : 0.0f);
        // With ground height 0, a normal drop reaches 70 on tick 11, which already stops a weapon.
        // Other items go on to 24 on tick 12 and are set to 30.
        if (rest >= o.Position[2]) {
            o.Position[2] = rest;
            // The tumble has left an arbitrary angle, so the whole lying pose is set again.
            SetItemDropPresentation(o);
        } else if (IsShieldModel(o.Type)) {
            // The tumble follows the speed, not the time: after the first tick of a normal drop
            // the speed is 14 and the angle -140 degrees. Shields turn about another axis than the
            // rest.
            o.Angle[1] = -o.FallSpeed * 10.0f;
        } else {
            o.Angle[0] = -o.FallSpeed * 10.0f;
        }
        EmitObjectAmbientEffect(o);
    }
}

void RenderGroundItems() {
    const int world = g_MapManager.WorldActive;
    const bool bob = world == 10 || (world == 39 && IsZedivezEarlyState());
    const bool water = CMapManager::IsWorld25Group(world);
    for (int i = 0; i < MAX_GROUND_ITEMS; ++i) {
        GROUND_ITEM& record = g_GroundItems[i];
        OBJECT& o = record.Object;
        if (!o.Live) continue;
        // The margin of 200 keeps an item drawn while its centre is just outside the view. An item
        // out of view also keeps its old screen point.
        o.Visible = IsInViewFrustum(o.Position, 200.0f) ? 1 : 0;
        if (!o.Visible) continue;
        const int L = ItemLevelOf(&record.Item);
        int skeleton = o.Type;
        if (InRange(o.Type, 4721, 7280)) skeleton = MODEL_PLAYER;  // armour is posed on the player's bones
        if (o.Type == 8317 && L == 0) skeleton = 9475;
        if (o.Type == 8317 && L == 2) skeleton = 9476;
        BmdModel* b = GetModel(skeleton);
        if (!b) continue;
        // The skin follows the class of the local hero, not that of the item, with class 0 while
        // there is no hero.
        b->SkinIndex = static_cast<int8_t>(CCharacterManager::GetBaseClass(g_pHero ? g_pHero->Class : 0));
        b->CurrentAction = o.CurrentAction;
        VectorCopy(o.Position, b->Origin);
        SetArmorPartLift(o.Type, *b);
        const float head[2] = {o.HeadAngle[0], o.HeadAngle[1]};
        // The bones go into one buffer shared by all objects, so an item has to be drawn before
        // the next one is animated.
        b->AnimateBones(g_SharedBoneMatrices, o.AnimationFrame, o.PriorAnimationFrame, o.PriorAction, o.Angle, head,
                        false, false);
        float light[3];
        GetTerrainLight(o.Position[0], o.Position[1], light);
        for (int c = 0; c < 3; ++c) light[c] += o.Light[c];
        // The resting position is remembered here because the heaps, the bobbing and the water
        // height all overwrite the object's own position.
        const float lying[3] = {o.Position[0], o.Position[1], o.Position[2]};
        if (o.Type == MODEL_MONEY) {
            // A pile: three more heaps scattered around it.
            for (int j = 1; j <= 3; ++j) {
                // Distance and direction come from a fixed table indexed by slot and heap, so a
                // pile looks the same in every frame. For slot 5 and heap 1 the entries are 6 and
                // 1. The distance stays below 24.
                const float d = static_cast<float>(g_RandomAngles[(i + j) % 100] % 24);
                const float turn[3] = {0.0f, 0.0f, static_cast<float>(g_RandomAngles[(i * 20 + j) % 100] % 360)};
                float matrix[3][4];
                EulerToMatrix(turn, matrix);
                const float out[3] = {d, 0.0f, 0.0f};
                float step[3];
                RotateVector(out, matrix, step);
                for (int c = 0; c < 3; ++c) o.Position[c] = lying[c] + step[c];
                DrawAt(o, light, record);
            }
            // Back to the centre, where the common draw below adds the fourth heap and the label
            // is placed.
            VectorCopy(lying, o.Position);
        }
        if (o.Type == 7331) light[0] = light[1] = light[2] = 1.0f;
        // The slot number shifts the phase, so neighbouring items do not rise and sink together.
        // The swing is 10 units each way.
        if (bob) o.Position[2] += std::sin((static_cast<float>(i) * 1237.0f + g_fWorldTime) * 0.002f) * 10.0f;
        // The height is replaced, not added to, so on water neither the terrain height nor the
        // bobbing counts.
        if (water) o.Position[2] = KorvathWorld::GetWaterHeight(o.Position[0], o.Position[1]) + 180.0f;
        DrawAt(o, light, record);
        // Taken from the position just drawn, so the label moves with a bobbing or floating item.
        const float label[3] = {o.Position[0], o.Position[1], o.Position[2] + 30.0f};
        int x = 0, y = 0;
        ProjectPosition(label, &x, &y);
        record.ScreenX = static_cast<int16_t>(x);
        record.ScreenY = static_cast<int16_t>(y);
        // Without this the shift would stay in the object, add up from frame to frame and disturb
        // the fall in MoveGroundItems.
        VectorCopy(lying, o.Position);
    }
}
