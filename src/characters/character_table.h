// The life cycle of the character table: set-up, creation, the character-select slots, lookups and
// the deletion paths that free a record with everything it owns.
#pragma once
#include <cstdint>

struct CHARACTER;
struct OBJECT;

// Takes the record into use for the model at the tile, facing the angle.
void SetupCharacter(CHARACTER* character, int type, uint8_t x, uint8_t y, float angle);
// The live record of the key set up again, else the first free one; never null: with every record
// live the spare record 400 is handed out, reset and not live, and the overflow is logged.
CHARACTER* CreateCharacter(int key, int type, uint8_t x, uint8_t y, float angle);
// Record slot as a character-select slot (or, in the login scene, the showcase) at a world position.
// A slot outside 0..399 is logged and gets the spare record, reset and not live.
CHARACTER* CreateCharacterSlot(int slot, uint8_t classByte, uint8_t variant, float worldX, float worldY, float angle);
void DeleteCharacter(CHARACTER* character, OBJECT* object);
void DeleteCharacterByKey(int key);
// Frees every live record of another key, then releases the pets, cloth and marks of all 400;
// returns 400.
int DeleteCharactersExcept(int key);
// Shutdown: the per-character allocations of the table and of the creation preview character, and
// every named bone.
void ReleaseAllCharacters();
// The index of the first live record of the key (compared as the stored signed 16-bit value); 400
// when none.
int FindCharacterByKey(int key);
int FindCharacterByMonsterType(int type);
// Null outside 0..399.
CHARACTER* GetCharacterByIndex(int index);
// Clears MarkKind of every record and returns the last live record of the key; 400 when none.
int FindCharacterByKeyClearMarks(int key);
// Erases buffs 61, 18, 57 and 72 from the set alone.
void ClearStateBuffs(OBJECT* object);
// Every live player faces 180 degrees and takes the action.
void SetAllPlayersAction(int action);
// The character-creation window's preview record, released with the table (null: none).
void SetCreationPreviewCharacter(CHARACTER* preview);
