// The dual-weapon class's start-up loads: its weapons, their halves and its inventory armour looks.
#include "characters/dualweapon/monk_system.h"

#include "assets/asset_loads.h"
#include "platform/gl_api.h"

CMonkSystem g_MonkSystem;

namespace {

struct MonkModel {
    int slot;
    const char* folder;
    const char* stem;
};

const MonkModel kModels[] = {
    {1169, "Data\\Item\\", "Sword33"},   {1170, "Data\\Item\\", "Sword34"},  {1171, "Data\\Item\\", "Sword35"},
    {1172, "Data\\Item\\", "Sword36"},   {574, "Data\\Item\\", "SwordL33"},  {575, "Data\\Item\\", "SwordR33"},
    {576, "Data\\Item\\", "SwordL34"},   {577, "Data\\Item\\", "SwordR34"},  {578, "Data\\Item\\", "SwordL35"},
    {579, "Data\\Item\\", "SwordR35"},   {580, "Data\\Item\\", "Sword36L"},  {581, "Data\\Item\\", "Sword36R"},
    {583, "Data\\player\\", "Armor_inventory60"},   {584, "Data\\player\\", "ArmorMale61_inventory"},
    {585, "Data\\player\\", "ArmorMale62_inventory"}, {586, "Data\\player\\", "ArmorMale74_inven"},
};

}  // namespace

void CMonkSystem::VisitModels(AssetLoadVisitor& v) {
    for (const MonkModel& m : kModels) v.Model(m.slot, m.folder, m.stem, -1);
}

void CMonkSystem::VisitTextures(AssetLoadVisitor& v) {
    // The folder under "Data\" that the model came from.
    for (const MonkModel& m : kModels) v.Texture(m.slot, m.folder + 5, GL_REPEAT, GL_NEAREST);
}

void CMonkSystem::LoadModels() { VisitModels(AssetLoader()); }
void CMonkSystem::LoadTextures() { VisitTextures(AssetLoader()); }

bool CMonkSystem::IsDualWeaponForClass(int, int) const { return false; }
