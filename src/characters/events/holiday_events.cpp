// The holiday event objects: their loads, the Christmas figures, and the New Year and umbrella monsters.
#include "characters/events/holiday_events.h"

#include <cmath>
#include <cstddef>
#include <cstdio>

#include "assets/asset_loads.h"
#include "assets/bmd_model.h"
#include "assets/monster_models.h"
#include "assets/sound_effects.h"
#include "assets/upcalls.h"
#include "characters/character_table.h"
#include "characters/effect_bone_points.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/text_table.h"
#include "platform/clock.h"
#include "platform/gl_api.h"
#include "world/frame_windows.h"
#include "world/terrain_queries.h"

namespace {

// The pouch goes by two numbers: CreateMonster opens the monster model by the offset 122, then
// creates the character with 732, and RenderEffects knows the pouch by that 732. The umbrella
// pairs 154 with 764 the same way, so a change to one number of a pair needs the other.
constexpr int kPouchModel = 732;     // 610 + 122
constexpr int kUmbrellaModel = 764;  // 610 + 154

// The first frames of the umbrella's fall, when it bursts.
FrameWindow s_UmbrellaFall(6, 0.0f, 0.3f);

// One load: the slot serves as the model number and as the target of its textures, and the stem is
// the file name without its folder.
struct EventModel {
    int slot;
    const char* stem;
};

// CreateFigure gives its figure the skin 195 + kind, the numbers of the first three slots here, so
// kind 0 matches 195 and kind 2 matches 197.
const EventModel kXmasModels[] = {
    {195, "xmassanta"}, {196, "xmassnowman"}, {197, "xmassaum"},   {198, "santa"},     {199, "ring"},
    {200, "xmaseicehart"}, {201, "xmasebox"}, {202, "xmasecandy"}, {203, "xmasetree"}, {204, "xmaseyangbal"},
};

// RenderEffects uses these same numbers as effect types when the pouch bursts: 205 to 210 for the
// sweet it picks and 211 for the gold.
const EventModel kNewYearModels[] = {
    {205, "sulbeksulki"}, {206, "sulcandy"}, {207, "sulgreengochu"}, {208, "sulredgochu"},
    {209, "sulpeg"},      {210, "sulyutnulre"}, {211, "sulgold"},
};

void Effect(int type, const float at[3], const float angle[3], const float light[3], int subType,
            OBJECT* owner = nullptr) {
    SpawnEffect(type, at, angle, light, subType, owner, -1, 0, 0, 0, 0.0f, -1);
}

void Particle(int type, const float at[3], const float angle[3], const float light[3], int subType, float scale,
              OBJECT* owner = nullptr) {
    SpawnParticle(type, at, angle, light, subType, scale, owner);
}

void Set3(float out[3], float x, float y, float z) { out[0] = x, out[1] = y, out[2] = z; }

// Snow, sparkles and tumbling presents around a new figure; a turn gesture adds a ring of lights above it.
void FigureBursts(OBJECT& f) {
    const float grey[3] = {0.6f, 0.6f, 0.6f};
    // Three corners of a square 100 units wide around the figure; the fourth, at -50, 50, stays
    // empty.
    const float offsets[3][2] = {{50, 50}, {-50, -50}, {50, -50}};
    for (const auto& d : offsets) {
        const float at[3] = {f.Position[0] + d[0], f.Position[1] + d[1], f.Position[2] + 50.0f};
        Particle(PARTICLE_EXPLOTION01_MONO, at, f.Angle, grey, 0, 0.6f);
        // Two rounds per corner make six effects each of 237 and 255 and twelve particles each of
        // 32260 and 32308 for one figure.
        for (int i = 0; i < 2; ++i) {
            Effect(237, at, f.Angle, grey, 0);
            for (int k = 0; k < 2; ++k) Particle(32260, at, f.Angle, grey, 3, 1.0f);
            Effect(255, at, f.Angle, grey, 1);
            for (int k = 0; k < 2; ++k) Particle(32308, at, f.Angle, grey, 0, 0.5f);
        }
    }
    // The action is the one CreateFigure has just copied from the owner, so the lights depend on
    // what the owner was doing at that moment.
    if (f.CurrentAction != 244) return;
    const float above[3] = {f.Position[0], f.Position[1], f.Position[2] + 230.0f};
    const float white[3] = {1.0f, 1.0f, 1.0f};
    const float red[3] = {1.0f, 0.0f, 0.0f};
    const float tilt[3] = {0.0f, 0.0f, 40.0f};
    // Unlike the bursts at the corners, these three pass the figure along as their owner.
    Effect(200, above, tilt, white, 0, &f);
    Particle(32257, above, f.Angle, white, 0, 3.0f, &f);
    Particle(PARTICLE_FLARE01, above, f.Angle, red, 10, 3.0f, &f);
}

// Half the time a random colour, else gold.
void ConfettiColour(float out[3]) {
    if (Random() % 2 == 1) {
        // Each channel is drawn separately in steps of 0.01, from 0.00 to 0.99; a draw of 57 gives
        // 0.57.
        for (int c = 0; c < 3; ++c) out[c] = static_cast<float>(Random() % 100) * 0.01f;
    } else {
        Set3(out, 0.8f, 0.6f, 0.1f);
    }
}

// The array is taken by reference so that its length is deduced; a new row in either table needs
// no count changed.
template <std::size_t N>
void VisitEventModels(AssetLoadVisitor& v, const EventModel (&models)[N], const char* folder, const char* textures) {
    for (const EventModel& m : models) {
        v.Model(m.slot, folder, m.stem, -1);
        v.Texture(m.slot, textures, GL_REPEAT, GL_NEAREST);
    }
}

}  // namespace

// The object is built on the first call and lives until the program ends, so the figure key
// counter it holds carries on from one figure to the next.
CXmasEvent* CXmasEvent::GetInstance() {
    static CXmasEvent s_Event;
    return &s_Event;
}

void CXmasEvent::VisitModels(AssetLoadVisitor& v) { VisitEventModels(v, kXmasModels, "Data\\Skill\\", "Skill\\"); }

void CXmasEvent::VisitMagicBoxModel(AssetLoadVisitor& v) {
    v.Model(8356, "Data\\Item\\", "MagicBox", 2);
    v.Texture(8356, "Item\\", GL_REPEAT, GL_NEAREST);
}

void CXmasEvent::VisitTextures(AssetLoadVisitor& v) {
    // 32308 is also the particle type that FigureBursts scatters at each corner.
    v.Bitmap(32308, "Effect\\snowseff01.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE, true);
    v.Bitmap(32309, "Effect\\snowseff02.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE, true);
}

void CXmasEvent::VisitSounds(AssetLoadVisitor& v) {
    v.Sound(722, "Data\\Sound\\xmasjumpsanta.wav", 1, false);
    v.Sound(723, "Data\\Sound\\xmasjumpsasum.wav", 1, false);
    v.Sound(724, "Data\\Sound\\xmasjumpsnowman.wav", 1, false);
    v.Sound(725, "Data\\Sound\\xmasturn.wav", 1, false);
}

// Loading is the Visit walk with AssetLoader() as its visitor, so one list serves the loader and
// any other visitor, and a new asset is added in the Visit method.
void CXmasEvent::LoadModels() { VisitModels(AssetLoader()); }
void CXmasEvent::LoadMagicBoxModel() { VisitMagicBoxModel(AssetLoader()); }
void CXmasEvent::LoadTextures() { VisitTextures(AssetLoader()); }
void CXmasEvent::LoadSounds() { VisitSounds(AssetLoader()); }

CNewYearEvent* GetNewYearEvent() {
    static CNewYearEvent s_Event;
    return &s_Event;
}

void CNewYearEvent::VisitModels(AssetLoadVisitor& v) {
    VisitEventModels(v, kNewYearModels, "Data\\Monster\\", "Monster\\");
}

void CNewYearEvent::VisitSounds(AssetLoadVisitor& v) { v.Sound(726, "Data\\Sound\\newyeardie.wav", 1, false); }

void CNewYearEvent::LoadModels() { VisitModels(AssetLoader()); }
void CNewYearEvent::LoadSounds() { VisitSounds(AssetLoader()); }

CUmbrellaEvent* GetUmbrellaEvent() {
    static CUmbrellaEvent s_Event;
    return &s_Event;
}

void CUmbrellaEvent::VisitSounds(AssetLoadVisitor& v) {
    v.Sound(884, "Data\\Sound\\UmbMon_Walk01.wav", 1, false);
    v.Sound(885, "Data\\Sound\\UmbMon_Walk02.wav", 1, false);
    v.Sound(886, "Data\\Sound\\UmbMon_Damage01.wav", 1, false);
    v.Sound(887, "Data\\Sound\\UmbMon_Dead.wav", 1, false);
}

void CUmbrellaEvent::LoadSounds() { VisitSounds(AssetLoader()); }

CHARACTER* CNewYearEvent::CreateMonster(int type, int tileX, int tileY, int key) {
    // Other types leave before a model is opened or a character made, so asking with a wrong type
    // changes nothing.
    if (type != 365) return nullptr;
    OpenMonsterModel(122);
    // The tile coordinates are cut to a byte and must lie within 0 to 255; 256 would become tile
    // 0.
    CHARACTER* c = CreateCharacter(key, kPouchModel, static_cast<uint8_t>(tileX), static_cast<uint8_t>(tileY), 0.0f);
    // The name passes through a %s format so that none of its bytes are read as format signs, and
    // the size keeps it within the field with its end mark.
    std::snprintf(c->Name, sizeof c->Name, "%s", "\xBA\xB9\xC1\xD6\xB8\xD3\xB4\xCF");  // 복주머니
    c->Object.Scale = 1.5f;
    return c;
}

bool CNewYearEvent::RenderEffects(CHARACTER* c, OBJECT* o, BmdModel* model) {
    float at[3];
    // The order of the tests matters: Point comes last because it is handed the object and the
    // model, and its result decides whether there is a place to draw at.
    if (!c || !o || !model || o->Type != kPouchModel || !bonefx::Point(o, model, 81, at)) return false;
    const int action = o->CurrentAction;
    const float frame = o->AnimationFrame;
    // One colour buffer serves the whole call. In action 6 the burst and the flying sweets take
    // whatever was set last: the blue of the one-in-two draw, else the last confetti colour, else
    // this white.
    float light[3] = {1.0f, 1.0f, 1.0f};
    if (action <= 4) {
        if (Random() % 3 == 0) {
            Set3(light, 1.0f, 0.4f, 0.0f);
            Particle(32004, at, o->Angle, light, 0, 0.28f);
            ConfettiColour(light);
            Particle(PARTICLE_SHINY01, at, o->Angle, light, 4, 0.8f);
        }
    } else if (action == 5 || action == 6) {
        if (Random() % 3 == 0) {
            Set3(light, 1.0f, 0.4f, 0.0f);
            Particle(32004, at, o->Angle, light, 0, action == 5 ? 0.4f : 0.5f);
            for (int i = 0; i < 5; ++i) {
                ConfettiColour(light);
                Particle(PARTICLE_SHINY01, at, o->Angle, light, 4, 0.8f);
            }
        }
        if (Random() % 2 == 0) {
            Set3(light, 0.3f, 0.3f, 0.8f);
            Particle(32004, at, o->Angle, light, 1, 1.0f);
        }
    }
    if (action != 6) return false;
    // The pouch bursts: the first frames pick which sweet flies out with the gold.
    if (frame <= 0.3f) {
        // Runs on each call up to frame 0.3, so the last draw stands. The base draw gives 205 to
        // 210, and one time in four 209 replaces it, which makes 209 come up 3 times in 8 and each
        // other sweet once in 8.
        o->UserInt1 = 205 + Random() % 6;
        Particle(PARTICLE_EXPLOTION01, at, o->Angle, light, 0, 0.5f);
        if (Random() % 4 == 0) o->UserInt1 = 209;
        PlaySoundEffect(726);
    }
    if (frame >= 4.5f) {
        Effect(211, at, o->Angle, light, 0);
        // Zero means no sweet has been chosen. The gold comes on each call from frame 4.5 on, the
        // sweet on about one call in three.
        if (o->UserInt1 != 0 && Random() % 3 == 0) Effect(o->UserInt1, at, o->Angle, light, 0);
    }
    return false;
}

CHARACTER* CUmbrellaEvent::CreateMonster(int type, int tileX, int tileY, int key) {
    if (type != 463) return nullptr;
    OpenMonsterModel(154);
    CHARACTER* c = CreateCharacter(key, kUmbrellaModel, static_cast<uint8_t>(tileX), static_cast<uint8_t>(tileY), 0.0f);
    std::snprintf(c->Name, sizeof c->Name, "%s", "\xBF\xEC\xBB\xEA");  // 우산
    c->Object.Scale = 0.8f;
    c->Object.HiddenMesh = 2;
    // RenderEffects keeps the next footstep in this field; starting from 0 makes the first step
    // play sound 884.
    c->Object.UserInt1 = 0;
    return c;
}

bool CUmbrellaEvent::RenderEffects(CHARACTER*, OBJECT* o, BmdModel* model) {
    if (!o || o->Type != kUmbrellaModel) return false;
    // Starts at the body's position because the result of Point is not checked here; if Point
    // writes nothing, the glow sits there.
    float at[3] = {o->Position[0], o->Position[1], o->Position[2]};
    bonefx::Point(o, model, 39, at);
    // The sine runs from -1 to 1, so g swings between 0.2 and 1.0 and passes 0.6 in the middle.
    // One full swing takes about 4189 units of world time.
    const float g = (std::sin(g_fWorldTime * 0.0015f) + 1.0f) * 0.4f + 0.2f;
    const float glow[3] = {0.8f, 0.4f, 0.2f};
    const float pulse[3] = {glow[0] * g, glow[1] * g, glow[2] * g};
    CreateBillboardSprite(32002, at, 2.0f, glow, o, 0.0f, 0);
    // The wider sprite pulses over the steady one, so the glow dims but does not go out.
    CreateBillboardSprite(32002, at, 3.0f, pulse, o, 0.0f, 0);
    const int action = o->CurrentAction;
    const float frame = o->AnimationFrame;
    const bool late = frame >= 0.5f && frame <= 0.8f;
    // Asked on every call that gets here, whatever the action, though the answer counts only in
    // action 6.
    const bool bursts = s_UmbrellaFall.Met(*o);
    if (action == 2 && frame >= 1.0f && frame <= 1.3f) {
        // The two footsteps alternate.
        PlaySoundEffect(o->UserInt1 == 0 ? 884 : 885);
        // Flips between 0 and 1, so 884 and 885 take turns.
        o->UserInt1 = o->UserInt1 == 0 ? 1 : 0;
    } else if (action == 5 && late) {
        PlaySoundEffect(886);
    } else if (action == 6) {
        if (bursts) {
            const float white[3] = {1.0f, 1.0f, 1.0f};
            const float zero[3] = {0.0f, 0.0f, 0.0f};
            // The firework starts at terrain height under the monster, while the other pieces
            // start at the body's own position.
            const float ground[3] = {o->Position[0], o->Position[1], GetTerrainHeight(o->Position[0], o->Position[1])};
            Effect(489, o->Position, o->Angle, o->Light, 1, o);
            Effect(EFFECT_FIREWORK_SPRAY, ground, zero, white, 0);
            Effect(548, o->Position, o->Angle, o->Light, 0, o);
            for (int i = 0; i < 40; ++i) Effect(549, o->Position, o->Angle, o->Light, 0, o);
        }
        if (late) PlaySoundEffect(887);
    }
    return true;
}

void CXmasEvent::NextKey() {
    // The counter goes back to one below the first key because the increment follows: 32757
    // becomes 32707 and then 32708. That leaves 50 keys in rotation.
    if (m_iNextFigureKey >= 32757) m_iNextFigureKey = 32707;
    ++m_iNextFigureKey;
}

void CXmasEvent::CreateFigure(CHARACTER* owner, OBJECT* ownerObject, int kind) {
    // The range check on kind also guards the index into kNames below.
    if (!owner || !ownerObject || kind < 0 || kind > 2) return;
    // A key of 0 means the owner has no figure. The old figure must go before FigureKey is
    // overwritten, since that key is what finds it.
    if (owner->FigureKey != 0) DeleteCharacterByKey(owner->FigureKey);
    NextKey();
    // A full table hands out the spare record, and the figure is made there all the same.
    CHARACTER* figure = CreateCharacter(m_iNextFigureKey, MODEL_PLAYER, static_cast<uint8_t>(owner->PositionX),
                                        static_cast<uint8_t>(owner->PositionY), 0.0f);
    owner->FigureKey = m_iNextFigureKey;
    if (!figure) return;
    // Not in rising order: kind 1 takes text 2247 and kind 2 takes 2246, so the row must not be
    // sorted.
    static const int kNames[3] = {2245, 2247, 2246};
    OBJECT& o = figure->Object;
    o.Scale = 0.3f;
    o.Skin = 195 + kind;
    const char* name = g_TextTable.GetText(kNames[kind]);
    std::snprintf(figure->Name, sizeof(figure->Name), "%s", name ? name : "");
    o.CastShadow = 0;
    o.Owner = ownerObject;
    o.CreationTime = static_cast<int32_t>(platform::TimeGetTime());
    // The tile given at creation is whole-numbered; copying the position puts the figure exactly
    // where the owner stands.
    for (int i = 0; i < 3; ++i) {
        o.Position[i] = ownerObject->Position[i];
        o.Angle[i] = ownerObject->Angle[i];
    }
    // Both the prior and the current action are copied with their frames, so the figure starts at
    // the same point of the motion as its owner.
    o.PriorAction = ownerObject->PriorAction;
    o.PriorAnimationFrame = ownerObject->PriorAnimationFrame;
    o.CurrentAction = ownerObject->CurrentAction;
    o.AnimationFrame = ownerObject->AnimationFrame;
    // Comes last because it reads the position, angle and action set above.
    FigureBursts(o);
}

void LoadXmasModels() { CXmasEvent::GetInstance()->LoadModels(); }
void LoadXmasMagicBoxModel() { CXmasEvent::GetInstance()->LoadMagicBoxModel(); }
void LoadXmasTextures() { CXmasEvent::GetInstance()->LoadTextures(); }
void LoadXmasSounds() { CXmasEvent::GetInstance()->LoadSounds(); }
void LoadNewYearModels() { GetNewYearEvent()->LoadModels(); }
void LoadNewYearSounds() { GetNewYearEvent()->LoadSounds(); }
void LoadUmbrellaSounds() { GetUmbrellaEvent()->LoadSounds(); }
