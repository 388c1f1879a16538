// The speech-balloon table: finding a character's slot, text lives and the per-tick ageing.
#include "hero/speech_balloons.h"

#include <cstring>

#include "characters/upcalls.h"
#include "data/object_records.h"
#include "data/upcalls.h"
#include "hero/text_split.h"
#include "receive/upcalls.h"

// Keeps the slots for speaking characters and runs the timers that decide how long a label and its
// lines show. New text enters through SetSpeechBalloon, which picks a slot and hands the text to
// SetSpeechBalloonText; UpdateSpeechBalloons then counts the slot down until it is free again. The
// owner pointer outlives the timers, so a free slot may still name a character.
SpeechBalloon g_SpeechBalloons[SPEECH_BALLOON_COUNT];

namespace {

bool IsFree(const SpeechBalloon& b) { return b.labelTimer <= 0 && b.lineLife[0] <= 0; }

// Copies at most size - 1 bytes and always ends the result with a zero, so a 32-byte name field
// keeps 31. The size must be at least 1, because size - 1 would wrap round at 0.
void CopyText(char* to, size_t size, const char* from) {
    const size_t length = strnlen(from, size - 1);
    std::memcpy(to, from, length);
    to[length] = '\0';
}

}  // namespace

void SetSpeechBalloonText(SpeechBalloon* balloon, const char* text, int mode) {
    const int length = static_cast<int>(std::strlen(text));
    int life = 0;
    if (mode == 0) life = 160 + 2 * length;
    else if (mode == 1) life = 1000;
    if (length < 20) {
        CopyText(balloon->lines[0], sizeof(balloon->lines[0]), text);
        balloon->lineLife[0] = life;
        return;
    }
    // A long text shows on two lines: the first part above, the rest below.
    SplitTextLine(text, balloon->lines[0], balloon->lines[1], length, sizeof(balloon->lines[0]));
    balloon->lineLife[0] = balloon->lineLife[1] = life;
}

void SetSpeechBalloon(const char* name, const char* text, CHARACTER* character, int mode, int colourType) {
    if (!character || !character->Object.Live || !character->Object.Visible) return;
    if (colourType == -1) colourType = character->Object.Kind == 4 ? 0 : character->PKLevel;
    SpeechBalloon* slot = nullptr;
    bool owned = false;
    for (SpeechBalloon& b : g_SpeechBalloons)
        if (b.owner == character) {
            slot = &b;
            owned = true;
            break;
        }
    // Only a character without a slot takes a free one, and that slot then loses its former owner.
    if (!slot)
        for (SpeechBalloon& b : g_SpeechBalloons)
            if (IsFree(b)) {
                slot = &b;
                break;
            }
    if (!slot) return;
    slot->owner = character;
    CopyText(slot->name, sizeof(slot->name), name ? name : "");
    slot->colourType = static_cast<uint8_t>(colourType);
    if (!text || text[0] == '\0') {
        // A fresh label stays longer than a refreshed one.
        slot->labelTimer = owned ? 10 : 100;
        return;
    }
    if (owned && slot->lineLife[0] > 0) {
        // The previous line moves up with the life it has left.
        std::memcpy(slot->lines[1], slot->lines[0], sizeof(slot->lines[1]));
        slot->lineLife[1] = slot->lineLife[0];
    }
    SetSpeechBalloonText(slot, text, mode);
}

void UpdateSpeechBalloons() {
    for (SpeechBalloon& b : g_SpeechBalloons) {
        if (b.labelTimer > 0) --b.labelTimer;
        if (b.lineLife[0] > 0) --b.lineLife[0];
        if (b.lineLife[1] > 0) --b.lineLife[1];
        if (b.owner && (!b.owner->Object.Live || !b.owner->Object.Visible))
            b.labelTimer = b.lineLife[0] = b.lineLife[1] = 0;
    }
}

void ClearSpeechBalloons() { std::memset(g_SpeechBalloons, 0, sizeof(g_SpeechBalloons)); }

void SetSpeechBalloon(CHARACTER* character, const char* text) { SetSpeechBalloon(character->Name, text, character, 0, -1); }

void SetSpeechBalloonByName(const char* name, const char* text, int mode) {
    if (!name) return;
    CHARACTER* speaker = nullptr;
    for (int pass = 0; pass < 2 && !speaker; ++pass)
        for (int i = 0; i < MAX_CHARACTERS; ++i) {
            CHARACTER& c = g_Characters[i];
            // Pass 0 accepts only Kind 1 and pass 1 only the rest, so a Kind 1 character wins over
            // another of the same name at a lower index.
            if (c.Object.Live && (c.Object.Kind == 1) == (pass == 0) && std::strcmp(c.Name, name) == 0) {
                speaker = &c;
                break;
            }
        }
    SetSpeechBalloon(name, text, speaker, mode, -1);
    // A shout is also read in the log, whether or not its speaker is in view.
    if (mode == 1) AddChatLogLine(name, text, 1, 0);
}
