// The emote words of chat lines, in the order the groups are tried, and the gestures they start.
#include "hero/chat/chat_emotes.h"

#include <cstdint>
#include <vector>

#include "assets/sound_effects.h"
#include "characters/character_actions.h"
#include "characters/events/holiday_events.h"
#include "core/random.h"
#include "core/text_search.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "hero/requests/hero_requests.h"
#include "hero/requests/hero_walk.h"

namespace {

constexpr int RING_SLOT_LEFT = 10;
constexpr int RING_SLOT_RIGHT = 11;
constexpr int RING_SNOWMAN = 6696;
constexpr int RING_FIGURE = 6697;

// A text number (first..last) or, when literal is set, one fixed word.
struct EmoteWord {
    const char* literal;
    int first, last;
};

// Texts with no entry give empty words, which would match every line: they are skipped.
bool HasWord(const char* line, const EmoteWord& word) {
    if (word.literal) return ContainsText(line, word.literal, 0);
    for (int n = word.first; n <= word.last; ++n) {
        const char* text = g_TextTable.GetText(n);
        if (text[0] && ContainsText(line, text, 0)) return true;
    }
    return false;
}

EmoteWord Texts(int first, int last) { return {nullptr, first, last}; }
EmoteWord Word(const char* literal) { return {literal, 0, -1}; }

bool WearsRing(int type) {
    if (!g_HeroAttributes) return false;
    const ITEM* equipment = g_HeroAttributes->equipment;
    return equipment[RING_SLOT_LEFT].type == type || equipment[RING_SLOT_RIGHT].type == type;
}

uint8_t HeroDirection() { return GetDirectionCode(g_pHero->Object.Angle[2]); }

// A gesture of groups 1 to 22: played while idle, and one request either way.
void PlayGesture(int animation, int code) {
    OBJECT* o = &g_pHero->Object;
    if (IsIdleAction(o->CurrentAction))
        SendHeroAction(g_pHero, o, animation, code);
    else
        SendRequestAction(HeroDirection(), static_cast<uint8_t>(code));
}

void PlaySnowmanRing() {
    if (!WearsRing(RING_SNOWMAN)) return;
    OBJECT* o = &g_pHero->Object;
    const int r = Random() % 2;
    SetAction(o, r == 0 ? 241 : 242, true);
    SendRequestAction(HeroDirection(), static_cast<uint8_t>(r == 0 ? 0x9C : 0x9D));
    o->StepCounter = 0;
}

void PlayFigureRing() {
    if (!WearsRing(RING_FIGURE)) return;
    OBJECT* o = &g_pHero->Object;
    if (o->CurrentAction == 243 || o->CurrentAction == 244) {
        o->StepCounter = 0;
        return;
    }
    const int kind = Random() % 3;
    const int r = Random() % 2;
    SetAction(o, r == 1 ? 243 : 244, true);
    SendRequestAction(HeroDirection(), static_cast<uint8_t>((r == 1 ? 0x9E : 0xA1) + kind));
    PlaySoundEffect(r == 1 ? 722 + kind : 725);
    // After the action: the figure takes over the hero's current action and its frames.
    CXmasEvent::GetInstance()->CreateFigure(g_pHero, o, kind);
    o->StepCounter = 0;
}

}  // namespace

void PlayChatEmote(const char* line) {
    if (!line || !g_pHero) return;
    struct Group {
        std::vector<EmoteWord> words;
        int animation, code;
    };
    // Code page 949: A4 D0, A4 CC and A4 D1 are the three Hangul vowels of the crying, sulking and flat faces.
    static const Group kGroups[] = {
        {{Texts(270, 277)}, 187, 0x83},
        {{Texts(278, 280)}, 189, 0x84},
        {{Texts(281, 286)}, 191, 0x85},
        {{Texts(287, 290)}, 197, 0x86},
        {{Texts(292, 295)}, 195, 0x87},
        {{Texts(296, 302)}, 199, 0x88},
        {{Word(";"), Texts(303, 305)}, 203, 0x8B},
        {{Word("\xA4\xD0.\xA4\xD0"), Word("\xA4\xCC.\xA4\xCC"), Word("T_T"), Texts(306, 309)}, 201, 0x89},
        {{Word("\xA4\xD1.\xA4\xD1"), Word("\xA4\xD1.,\xA4\xD1"), Word("\xA4\xD1,.\xA4\xD1"), Word("-.-"), Word("-_-"),
          Texts(310, 311)},
         205, 0x8C},
        {{Word("^^"), Word("^.^"), Word("^_^"), Texts(312, 316)}, 209, 0x8E},
        {{Texts(318, 321)}, 193, 0x8A},
        {{Texts(322, 325)}, 207, 0x8D},
        {{Texts(326, 329)}, 211, 0x8F},
        {{Texts(330, 334)}, 213, 0x90},
        {{Texts(335, 338)}, 215, 0x91},
        {{Texts(339, 341)}, 217, 0x92},
        {{Texts(342, 343), Word("/\xA4\xD1"), Word("\xA4\xD1^")}, 218, 0x93},
        {{Texts(344, 347)}, 228, 0x94},
        {{Texts(783, 783), Word("hustle")}, 222, 0x98},
        {{Texts(291, 291)}, 223, 0x99},
        {{Texts(317, 317)}, 226, 0x9B},
        {{Texts(348, 348)}, 224, 0x9A},
    };
    for (const Group& g : kGroups) {
        for (const EmoteWord& w : g.words) {
            if (!HasWord(line, w)) continue;
            PlayGesture(g.animation, g.code);
            return;
        }
    }
    if (HasWord(line, Texts(2228, 2228))) {
        PlaySnowmanRing();
        return;
    }
    if (HasWord(line, Texts(2243, 2243))) PlayFigureRing();
}
