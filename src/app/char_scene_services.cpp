// The character scene windows' calls above their folder: the name filter, entering the game, the
// creation preview and the game scene's option settings.
#include "app/char_scene_services.h"

#include <cstdio>

#include "app/login_scene.h"
#include "app/settings.h"
#include "app/word_filter.h"
#include "characters/character_actions.h"
#include "characters/character_table.h"
#include "data/object_records.h"
#include "hero/chat_input.h"
#include "ui/login/char_scene_hooks.h"
#include "ui/windows/option_window.h"

namespace {

constexpr int kFirstClassModel = 168;

CHARACTER s_PreviewCharacter;
// The effect render level has no home in the game scene's option window yet.
int s_iRenderLevel = 0;

bool NameIsForbidden(const char* name) {
    // The filter reads the name where the creation window puts it: the first chat input line.
    std::snprintf(g_ChatInputLines.text[0], sizeof(g_ChatInputLines.text[0]), "%s", name);
    return IsForbiddenName();
}

void SetupPreview(int classNumber) {
    SetupCharacter(&s_PreviewCharacter, kFirstClassModel + classNumber, 0, 0, 0.0f);
    s_PreviewCharacter.Class = static_cast<uint8_t>(classNumber);
    s_PreviewCharacter.Object.Kind = 0;
    SetAction(&s_PreviewCharacter.Object, 1);
    SetCreationPreviewCharacter(&s_PreviewCharacter);
}

bool GetOption(int which) {
    const CNewUIOptionWindow* o = GetNewUIOptionWindow();
    if (!o) return false;
    switch (which) {
    case OPTION_AUTO_ATTACK: return o->IsAutoAttack();
    case OPTION_WHISPER_SOUND: return o->IsWhisperSound();
    default: return o->IsSlideHelp();
    }
}

void SetOption(int which, bool on) {
    CNewUIOptionWindow* o = GetNewUIOptionWindow();
    if (!o) return;
    switch (which) {
    case OPTION_AUTO_ATTACK: o->SetAutoAttack(on); break;
    case OPTION_WHISPER_SOUND: o->SetWhisperSound(on); break;
    default: o->SetSlideHelp(on); break;
    }
}

int GetLevel(int which) {
    if (which == LEVEL_RENDER) return s_iRenderLevel;
    const CNewUIOptionWindow* o = GetNewUIOptionWindow();
    return o ? o->GetVolumeLevel() : 0;
}

void SetLevel(int which, int level) {
    if (which == LEVEL_RENDER) {
        s_iRenderLevel = level;
        return;
    }
    if (CNewUIOptionWindow* o = GetNewUIOptionWindow()) o->SetVolumeLevel(level);
    SetSoundVolume(level);
}

}  // namespace

void RegisterCharSceneServices() {
    CharSceneHooks hooks = {};
    hooks.isForbiddenName = NameIsForbidden;
    hooks.selectCharacter = SelectCharacter;
    hooks.setupPreview = SetupPreview;
    hooks.getOption = GetOption;
    hooks.setOption = SetOption;
    hooks.getLevel = GetLevel;
    hooks.setLevel = SetLevel;
    RegisterCharSceneHooks(hooks);
}
