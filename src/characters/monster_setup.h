// The last step of every monster creation, and the summoned creatures with their owner's name.
#pragma once

struct CHARACTER;

// Size bonus of worlds 10 to 17, display name from the NPC name table, monster type and object kind.
void SetupMonsterRecord(CHARACTER* character, int type, int tileX, int tileY);
// The object kind of a monster type: 8, 4, 128 or 2.
int MonsterObjectKind(int type);
// Fills the name template's "%s" with the owner's name, cut to 31 bytes and a terminator; a template
// without one is copied as it stands. Nothing of either text is read as a format.
void FormatSummonName(char out[32], const char* nameTemplate, const char* ownerName);
// A summoned creature of types 152..158 with its owner's name; ribbons when it has just appeared.
CHARACTER* CreateSummonedMonster(const char* ownerName, int key, int type, int tileX, int tileY, bool appearing);
