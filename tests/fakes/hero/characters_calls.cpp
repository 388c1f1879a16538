// Hero control's definitions of the character code's upward calls, for programs that do not link it.
#include "fakes/hero/characters_calls.h"

#include "characters/upcalls.h"
#include "fakes/character_text.h"
#include "fakes/fake_calls.h"

namespace fakes {

int g_iTalkNpc = -1;
int g_iAttackableTargetKey = -1;
int g_iHighlightedCharacter = -1;
int g_iSelectedCharacter = -1;
std::map<int, int> g_HeroSkillSlots;
int g_iOtherHeroSkillSlot = 0;

namespace {
const ResetHook s_Reset([] {
    g_iTalkNpc = g_iAttackableTargetKey = g_iHighlightedCharacter = g_iSelectedCharacter = -1;
    g_HeroSkillSlots.clear();
    g_iOtherHeroSkillSlot = 0;
});
}  // namespace

}  // namespace fakes

int GetTalkNpc() { return fakes::g_iTalkNpc; }

int GetAttackableTargetKey(CHARACTER* attacker, int index) {
    fakes::Record("GetAttackableTargetKey", fakes::CharacterText(attacker) + " " + std::to_string(index));
    return fakes::g_iAttackableTargetKey;
}

// Shared with the receive handlers, which link the characters folder too.
int GetSelectedCharacter() {
    fakes::Record("GetSelectedCharacter");
    return fakes::g_iSelectedCharacter;
}

bool IsCharacterHighlighted(int index) { return index >= 0 && index == fakes::g_iHighlightedCharacter; }

void SetSpeechBalloon(CHARACTER* character, const char* text) {
    fakes::Record("SetSpeechBalloon", fakes::CharacterText(character) + " " + text);
}

int FindHeroSkillSlot(int skill) {
    const auto slot = fakes::g_HeroSkillSlots.find(skill);
    return slot == fakes::g_HeroSkillSlots.end() ? fakes::g_iOtherHeroSkillSlot : slot->second;
}
