// The last step of every monster creation, and the summoned creatures with their owner's name.
#include "characters/monster_setup.h"

#include <cstring>

#include "assets/upcalls.h"
#include "characters/monster_creation.h"
#include "core/one_of.h"
#include "core/random.h"
#include "data/object_records.h"
#include "data/ribbon_type_numbers.h"
#include "data/small_tables.h"
#include "data/world_number.h"

namespace {

}  // namespace

// Finishes a monster record after creation and builds summoned creatures on top of that. The type
// number drives everything: it selects the object kind, the display name, the size bonus in
// certain worlds and a summon's level. For a summon, the name left in the record by creation
// serves as the template into which the owner's name is put, so creation has to run first.
int MonsterObjectKind(int type) {
    if (InRange(type, 100, 110)) return 8;
    if (type == 451) return 128;
    // Both ends of a row belong to it, as single-type rows like {450, 450} show. Type 253 gives 4,
    // while 372 lies between two rows and falls through to 2.
    static const int kNpcRanges[][2] = {{201, 259}, {367, 371}, {375, 377}, {379, 385}, {406, 408}, {414, 417},
                                        {450, 450}, {452, 453}, {464, 465}, {467, 475}, {478, 479}, {492, 492},
                                        {522, 522}, {540, 547}, {566, 566}, {698, 700}};
    for (const auto& r : kNpcRanges)
        if (InRange(type, r[0], r[1])) return 4;
    return 2;
}

void SetupMonsterRecord(CHARACTER* character, int type, int /*tileX*/, int /*tileY*/) {
    if (!character) return;
    OBJECT& o = character->Object;
    // Worlds 10 to 17 give d from 1 to 8.
    const int d = g_MapManager.WorldActive - 9;
    if (d >= 1 && d <= 8 && InRange(type, 84, 143)) {
        character->Level = 0;
        // The integer division makes steps: worlds 10 and 11 add nothing, 12 to 14 add 0.05 and 15
        // to 17 add 0.10. It adds to the current scale, so the base scale must be set before, and
        // a second call would add the bonus again.
        o.Scale += static_cast<float>(d / 3) * 0.05f;
    }
    // The table's unfilled entries are type 0 with no name; an empty name never replaces the fallback.
    const char* name = FindNpcName(type);
    if (name && name[0]) {
        std::strncpy(character->Name, name, sizeof character->Name - 1);
        // strncpy writes no terminator when the name fills the whole count.
        character->Name[sizeof character->Name - 1] = 0;
    }
    character->MonsterType = static_cast<int16_t>(type);
    o.UserByte3 = 0;
    character->TargetIndex = 0;
    o.Kind = static_cast<uint8_t>(MonsterObjectKind(type));
}

void FormatSummonName(char out[32], const char* nameTemplate, const char* ownerName) {
    const size_t cap = 31;
    size_t n = 0;
    auto put = [&](const char* text, size_t length) {
        // n never passes cap, so cap - n can't wrap below zero. With 25 bytes written, a 10-byte
        // text is cut to 6, and byte 31 stays free for the terminator.
        const size_t take = length < cap - n ? length : cap - n;
        std::memcpy(out + n, text, take);
        n += take;
    };
    // Only the first "%s" is replaced; a later one is copied as plain text.
    const char* at = std::strstr(nameTemplate, "%s");
    if (!at) {
        put(nameTemplate, std::strlen(nameTemplate));
    } else {
        put(nameTemplate, static_cast<size_t>(at - nameTemplate));
        // At most 10 bytes of the owner's name are read, so it needs no terminator if it fills all
        // 10.
        put(ownerName, strnlen(ownerName, 10));
        put(at + 2, std::strlen(at + 2));
    }
    out[n] = 0;
}

CHARACTER* CreateSummonedMonster(const char* ownerName, int key, int type, int tileX, int tileY, bool appearing) {
    CHARACTER* c = CreateMonsterByType(type, tileX, tileY, key);
    if (!c) return nullptr;
    OBJECT& o = c->Object;
    // Types 152 to 158 become levels 1 to 7, so the Level == 7 test below picks type 158 alone.
    c->Level = static_cast<uint16_t>(type - 151);
    char nameTemplate[32];
    // The template is copied out first because FormatSummonName writes into c->Name while still
    // reading its template.
    std::memcpy(nameTemplate, c->Name, sizeof nameTemplate);
    nameTemplate[sizeof nameTemplate - 1] = 0;
    FormatSummonName(c->Name, nameTemplate, ownerName);
    if (c->Level == 7) o.Skin = 1;
    if (appearing) {
        // One ribbon is spawned per entry, with 0 to 9 added for a non-negative Random(), so a
        // base of 60 gives 60 to 69.
        const float bases[4] = {60.0f, 50.0f, 50.0f, 60.0f};
        for (float base : bases)
            SpawnRibbon(RIBBON_THUNDER_BOLT, o.Position, o.Position, o.Angle, 1, nullptr,
                        base + static_cast<float>(Random() % 10), -1, 0, 0, -1, nullptr, -1);
    }
    return c;
}
