// The start-up loader of the client's basic data (least form: the sounds and the tables that exist).
#include "assets/basic_data.h"

#include "assets/sound_effects.h"
#include "data/item_table.h"
#include "data/skill_table.h"
#include "data/small_tables.h"
#include "data/text_table.h"
#include "ui/login/ui_mng.h"

namespace {

constexpr int kProgressTotal = 11;

struct InterfaceSound {
    int slot;
    const char* file;
    int buffers;
};

// Slots 140 and 141 (the duel sounds) go with the first block, the rest after the tables.
const InterfaceSound kDuelSounds[] = {
    {140, "Data\\Sound\\iDuelWindow.wav", 1},
    {141, "Data\\Sound\\iDuelStart.wav", 1},
};
const InterfaceSound kInterfaceSounds[] = {
    {4, "Data\\Sound\\iTitle.wav", 1},          {25, "Data\\Sound\\iButtonClick.wav", 1},
    {26, "Data\\Sound\\ErrorInput.wav", 1},     {27, "Data\\Sound\\iButtonMove.wav", 2},
    {28, "Data\\Sound\\iCreateWindow.wav", 1},  {37, "Data\\Sound\\iRepair.wav", 1},
    {38, "Data\\Sound\\iWhisper.wav", 1},       {40, "Data\\Sound\\iFMSGAlert.wav", 1},
    {41, "Data\\Sound\\iFMailAlert.wav", 1},    {42, "Data\\Sound\\iFLogInAlert.wav", 1},
    {91, "Data\\Sound\\iEvent3min.wav", 1},     {92, "Data\\Sound\\iEventStart.wav", 1},
    {93, "Data\\Sound\\iEventEnd.wav", 1},
};

template <size_t N>
void LoadSounds(const InterfaceSound (&sounds)[N]) {
    for (const InterfaceSound& s : sounds) LoadSoundEffect(s.slot, s.file, s.buffers, false);
}

}  // namespace

void OpenBasicData(void* dc) {
    CUIMng& title = GetUIMng();
    int step = 0;
    title.RenderTitleProgress(dc, step++, kProgressTotal);
    LoadSounds(kDuelSounds);
    title.RenderTitleProgress(dc, step++, kProgressTotal);
    // The model and texture loaders of the stages 2 to 8 keep their place in the gauge.
    while (step <= 8) title.RenderTitleProgress(dc, step++, kProgressTotal);

    LoadDialogTable("Data\\Local\\Dialog.bmd");
    LoadItemTable("Data\\Local\\Item.bmd");
    LoadNpcNames("Data\\Local\\NpcName.txt");
    LoadSkillTable("Data\\Local\\Skill.bmd");
    g_TextTable.Load("Data\\Local\\Text.bmd", TEXT_COUNTRY_MASK_STARTUP);
    LoadGateTable("Data\\Gate.bmd");
    LoadFilterTable("Data\\Local\\Filter.bmd");
    LoadFilterNameTable("Data\\Local\\FilterName.bmd");
    LoadMonsterSkillTable("Data\\Local\\MonsterSkill.bmd");
    title.RenderTitleProgress(dc, step++, kProgressTotal);

    LoadSounds(kInterfaceSounds);
    title.RenderTitleProgress(dc, step++, kProgressTotal);
}
