// The holiday event objects' start-up loads: Christmas, New Year and umbrella event models, textures and sounds.
#include "characters/events/holiday_events.h"

#include <cstddef>
#include <cstdio>

#include "assets/asset_loads.h"
#include "assets/upcalls.h"
#include "characters/character_table.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "platform/clock.h"
#include "platform/gl_api.h"

namespace {

struct EventModel {
    int slot;
    const char* stem;
};

const EventModel kXmasModels[] = {
    {195, "xmassanta"}, {196, "xmassnowman"}, {197, "xmassaum"},   {198, "santa"},     {199, "ring"},
    {200, "xmaseicehart"}, {201, "xmasebox"}, {202, "xmasecandy"}, {203, "xmasetree"}, {204, "xmaseyangbal"},
};

const EventModel kNewYearModels[] = {
    {205, "sulbeksulki"}, {206, "sulcandy"}, {207, "sulgreengochu"}, {208, "sulredgochu"},
    {209, "sulpeg"},      {210, "sulyutnulre"}, {211, "sulgold"},
};

template <std::size_t N>
void VisitEventModels(AssetLoadVisitor& v, const EventModel (&models)[N], const char* folder, const char* textures) {
    for (const EventModel& m : models) {
        v.Model(m.slot, folder, m.stem, -1);
        v.Texture(m.slot, textures, GL_REPEAT, GL_NEAREST);
    }
}

}  // namespace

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
    v.Bitmap(32308, "Effect\\snowseff01.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE, true);
    v.Bitmap(32309, "Effect\\snowseff02.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE, true);
}

void CXmasEvent::VisitSounds(AssetLoadVisitor& v) {
    v.Sound(722, "Data\\Sound\\xmasjumpsanta.wav", 1, false);
    v.Sound(723, "Data\\Sound\\xmasjumpsasum.wav", 1, false);
    v.Sound(724, "Data\\Sound\\xmasjumpsnowman.wav", 1, false);
    v.Sound(725, "Data\\Sound\\xmasturn.wav", 1, false);
}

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

CHARACTER* CNewYearEvent::CreateMonster(int, int, int, int) { return nullptr; }
CHARACTER* CUmbrellaEvent::CreateMonster(int, int, int, int) { return nullptr; }

void CXmasEvent::NextKey() {
    if (m_iNextFigureKey >= 32757) m_iNextFigureKey = 32707;
    ++m_iNextFigureKey;
}

void CXmasEvent::CreateFigure(CHARACTER* owner, OBJECT* ownerObject, int kind) {
    if (!owner || !ownerObject || kind < 0 || kind > 2) return;
    if (owner->FigureKey != 0) DeleteCharacterByKey(owner->FigureKey);
    NextKey();
    constexpr int kFigureModel = 1129;
    CHARACTER* figure = CreateCharacter(m_iNextFigureKey, kFigureModel, static_cast<uint8_t>(owner->PositionX),
                                        static_cast<uint8_t>(owner->PositionY), 0.0f);
    owner->FigureKey = m_iNextFigureKey;
    if (!figure) return;
    static const int kNames[3] = {2245, 2247, 2246};
    OBJECT& o = figure->Object;
    o.Scale = 0.3f;
    o.Skin = 195 + kind;
    const char* name = g_TextTable.GetText(kNames[kind]);
    std::snprintf(figure->Name, sizeof(figure->Name), "%s", name ? name : "");
    o.CastShadow = 0;
    o.Owner = ownerObject;
    o.CreationTime = static_cast<int32_t>(platform::TimeGetTime());
    for (int i = 0; i < 3; ++i) {
        o.Position[i] = ownerObject->Position[i];
        o.Angle[i] = ownerObject->Angle[i];
    }
    o.PriorAction = ownerObject->PriorAction;
    o.PriorAnimationFrame = ownerObject->PriorAnimationFrame;
    o.CurrentAction = ownerObject->CurrentAction;
    o.AnimationFrame = ownerObject->AnimationFrame;
}

void LoadXmasModels() { CXmasEvent::GetInstance()->LoadModels(); }
void LoadXmasMagicBoxModel() { CXmasEvent::GetInstance()->LoadMagicBoxModel(); }
void LoadXmasTextures() { CXmasEvent::GetInstance()->LoadTextures(); }
void LoadXmasSounds() { CXmasEvent::GetInstance()->LoadSounds(); }
void LoadNewYearModels() { GetNewYearEvent()->LoadModels(); }
void LoadNewYearSounds() { GetNewYearEvent()->LoadSounds(); }
void LoadUmbrellaSounds() { GetUmbrellaEvent()->LoadSounds(); }
