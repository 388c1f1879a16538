// The speech-balloon table: finding a character's slot, text lives and the per-tick ageing.
#include "hero/chat/speech_balloons.h"

#include <cstring>
#include <string>

#include "characters/upcalls.h"
#include "data/guild_mark_cache.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "data/upcalls.h"
#include "core/text_split.h"
#include "receive/upcalls.h"
#include "ui/windows/shops/personal_shop_titles.h"

// Keeps a fixed table of balloons that either belong to a character or float at an anchor over an
// object. SetSpeechBalloon picks a slot, rebuilds its name labels and passes non-empty text to
// SetSpeechBalloonText; SetSpeechBalloonByName first turns a name into a character and then takes
// the same path, while SetObjectSpeechBalloon fills a slot without owner. Timers, not the owner
// pointer, decide whether a slot is in use: UpdateSpeechBalloons counts them down, and a slot that
// has run out may be taken by someone else.
SpeechBalloon g_SpeechBalloons[SPEECH_BALLOON_COUNT];

namespace {

// A zeroed slot counts as free, so the table needs no set-up after ClearSpeechBalloons.
bool IsFree(const SpeechBalloon& b) { return b.labelTimer <= 0 && b.lineLife[0] <= 0; }

// Cuts the text to size - 1 bytes and terminates it, so size must be at least 1. A 20-byte title
// copied into the 16-byte shopTitle keeps its first 15 bytes.
void CopyText(char* to, size_t size, const char* from) {
    const size_t length = strnlen(from, size - 1);
    std::memcpy(to, from, length);
    to[length] = '\0';
}

// The word after the alliance name by the guild relation and status bytes; 0: the name alone.
int AllianceWord(uint8_t relation, uint8_t status) {
    // Relations 1 and 8 ignore the status; 4 and 2 compare it whole, not bit by bit. Relation 4
    // gives 1296 with status 0x80 but 1295 with 0x40.
    switch (relation) {
    case 1: return 1295;
    case 4: return status == 0x80 ? 1296 : 1295;
    case 2: return status == 0x80 ? 1298 : 1297;
    case 8: return 1299;
    default: return 0;
    }
}

// The rank word after the guild name; 0: the name alone.
int GuildRankWord(uint8_t status) {
    // The status is matched as a whole value, so two flags together, such as 0xC0, fall to the
    // default and leave the name alone.
    switch (status) {
    case 0: return 1330;
    case 0x80: return 1300;
    case 0x40: return 1301;
    case 0x20: return 1302;
    default: return 0;
    }
}

std::string Bracketed(char open, const char* name, char close, int word) {
    std::string label = open + std::string(name) + close;
    if (word) label += std::string(" ") + g_TextTable.GetText(word);
    return label;
}

}  // namespace

void BuildBalloonNameLabel(SpeechBalloon* balloon, const CHARACTER* character) {
    if (!balloon || !character) return;
    CPersonalShopTitleMng* titles = GetPersonalShopTitleMng();
    std::string title;
    // The title stays empty unless the shop title is visible, so the copy below also wipes the one
    // left from an earlier call.
    if (titles->IsShopTitleVisible(character)) titles->GetShortShopTitleText(character, title);
    CopyText(balloon->shopTitle, sizeof(balloon->shopTitle), title.c_str());
    const int guild = character->GuildIndex;
    // A slot the cache has not filled yet names no guild.
    const GuildMarkSlot* slot =
        guild >= 0 && guild < MAX_GUILD_MARKS && g_GuildMarks[guild].key != -1 ? &g_GuildMarks[guild] : nullptr;
    // Cleared before the early return, so a reused slot or a character who has left a guild shows
    // no old rows or mark.
    balloon->labels[0][0] = '\0';
    balloon->labels[1][0] = '\0';
    balloon->guildWarMark = 0;
    if (!slot) return;
    if (slot->unionName[0]) {
        const std::string label =
            Bracketed('<', slot->unionName, '>', AllianceWord(character->GuildRelationship, character->GuildStatus));
        CopyText(balloon->labels[0], sizeof(balloon->labels[0]), label.c_str());
    }
    balloon->guildWarMark = static_cast<int8_t>(character->GuildWarState);
    const std::string label = Bracketed('[', slot->guildName, ']', GuildRankWord(character->GuildStatus));
    CopyText(balloon->labels[1], sizeof(balloon->labels[1]), label.c_str());
}

void SetSpeechBalloonText(SpeechBalloon* balloon, const char* text, int mode) {
    const int length = static_cast<int>(std::strlen(text));
    int life = 0;
    // Ten bytes in mode 0 last 180 ticks. A mode other than 0 and 1 leaves the life at 0.
    if (mode == 0) life = 160 + 2 * length;
    else if (mode == 1) life = 1000;
    // Up to 19 bytes only the first line is written; the second keeps its text and life, so a line
    // that SetSpeechBalloon has just moved up goes on showing.
    if (length < 20) {
        CopyText(balloon->lines[0], sizeof(balloon->lines[0]), text);
        balloon->lineLife[0] = life;
        return;
    }
    // A long text shows on two lines: the first part above, the rest below.
    SplitTextLine(text, balloon->lines[0], balloon->lines[1], length, sizeof(balloon->lines[0]));
    // Both parts run out together. They also replace a line that was moved up before this call.
    balloon->lineLife[0] = balloon->lineLife[1] = life;
}

void SetSpeechBalloon(const char* name, const char* text, CHARACTER* character, int mode, int colourType) {
    if (!character || !character->Object.Live || !character->Object.Visible) return;
    if (colourType == -1) colourType = character->Object.Kind == 4 ? 0 : character->PKLevel;
    SpeechBalloon* slot = nullptr;
    bool owned = false;
    // The owner's slot is looked for in the whole table before a free one is considered; taking
    // the first free slot at once could give a character a second balloon.
    for (SpeechBalloon& b : g_SpeechBalloons)
        if (b.owner == character) {
            slot = &b;
            owned = true;
            break;
        }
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
    BuildBalloonNameLabel(slot, character);
    if (!text || text[0] == '\0') {
        // A fresh label stays longer than a refreshed one.
        slot->labelTimer = owned ? 10 : 100;
        return;
    }
    // Must come before SetSpeechBalloonText, which overwrites the first line and its life. A line
    // with 90 ticks left moves up with 90, while a new 10-byte text in mode 0 starts below it with
    // 180.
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
        // Checked after the countdown and before the title step: with the lives at 0, the title of
        // an owner out of view is shown again in this same tick, and the slot is free at once.
        if (b.owner && (!b.owner->Object.Live || !b.owner->Object.Visible))
            b.labelTimer = b.lineLife[0] = b.lineLife[1] = 0;
        // A shop title gives way to its owner's speech while it lasts.
        if (b.lineLife[0] > 0)
            GetPersonalShopTitleMng()->HideTitle(b.owner);
        else if (b.owner)
            GetPersonalShopTitleMng()->ShowTitle(b.owner);
    }
}

int SetObjectSpeechBalloon(const char* name, const char* text, const OBJECT* object, int life, int colourType) {
    if (!object || !object->Live || !object->Visible) return 0;
    for (SpeechBalloon& b : g_SpeechBalloons) {
        if (!IsFree(b)) continue;
        // Without an owner the view check in UpdateSpeechBalloons passes this balloon by, so only
        // its timers end it, even if the object disappears. A character that held the slot before
        // has to find another one.
        b.owner = nullptr;
        CopyText(b.name, sizeof(b.name), name ? name : "");
        b.colourType = static_cast<uint8_t>(colourType == -1 ? 0 : colourType);
        b.guildWarMark = 0;
        b.labels[1][0] = '\0';
        SetSpeechBalloonText(&b, text ? text : "", 0);
        // Set after SetSpeechBalloonText, which would otherwise replace the caller's life with its
        // own.
        b.lineLife[0] = life;
        std::memcpy(b.anchor, object->Position, sizeof(b.anchor));
        // The anchor lies 60 units above the top of the object's box: height 100 with a box top of
        // 150 gives 310.
        b.anchor[2] += object->BoundingBoxMax[2] + 60.0f;
        return life;
    }
    return 0;
}

void ClearSpeechBalloons() { std::memset(g_SpeechBalloons, 0, sizeof(g_SpeechBalloons)); }

// The character must not be null, because its name is read here.
void SetSpeechBalloon(CHARACTER* character, const char* text) { SetSpeechBalloon(character->Name, text, character, 0, -1); }

void SetSpeechBalloonByName(const char* name, const char* text, int mode) {
    if (!name) return;
    CHARACTER* speaker = nullptr;
    // The first pass accepts only objects of kind 1 and the second only the others, so a kind 1
    // character wins when both bear the name.
    for (int pass = 0; pass < 2 && !speaker; ++pass)
        for (int i = 0; i < MAX_CHARACTERS; ++i) {
            CHARACTER& c = g_Characters[i];
            if (c.Object.Live && (c.Object.Kind == 1) == (pass == 0) && std::strcmp(c.Name, name) == 0) {
                speaker = &c;
                break;
            }
        }
    // The speaker is still null when no live character has the name; the call then returns without
    // touching the table.
    SetSpeechBalloon(name, text, speaker, mode, -1);
    // A shout is also read in the log, whether or not its speaker is in view.
    if (mode == 1) AddChatLogLine(name, text, 1, 0);
}
