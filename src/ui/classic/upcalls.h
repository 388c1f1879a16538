// The calls the classic interface code makes up into the folders above it, grouped by the folder that defines each.
#pragma once
#include <cstdint>

struct ITEM;

// --- ui/windows/
// Whether the player lets the help texts slide (the option window's switch).
bool IsSlideHelpOptionOn();
// The inventory item in a bag slot (the inventory window's slot numbering), null when none.
const ITEM* FindMyInventoryItemBySlot(int slot);
// The un-mix box chooses the bundle in that slot to split; whether the bag still holds it there.
bool SelectUnmixTarget(int slot, int level);

// The name of the first member of the stored guild member list ("" when there is none).
const char* FirstGuildMemberName();

// --- hero/
// A hover text in its frame, its top-left corner at (x, y).
void RenderFramedText(int x, int y, const char* text);
// The chat input becomes a one-line masked input of at most maxLength characters, the keyboard the game's.
void OpenMaskedCodeInput(int maxLength);
// True once per press of the key; a marked key's press going on now reports nothing.
bool IsKeyPressedOnce(int virtualKey);
void MarkKeyPressedOnce(int virtualKey);

// --- items/
// Writes the mark of that guild-cache slot into the guild-mark texture (index 0 clear when transparent).
void CreateGuildMarkTexture(int guildIndex, bool transparent);

// --- ui/framework/
// The key-state table of this tick (virtual key 1 is the left mouse button); IsKeyPressed is core's.
bool IsKeyReleased(int virtualKey);
bool IsKeyHeld(int virtualKey);

// --- ui/framework/
// The game-scene windows by id: close one (the friend window's host is interface 1).
void HideWindow(int id);

// --- ui/windows/ (the friend system)
// A line in the system log of that kind.
void AddSystemLogLine(const char* text, int kind);
// The chat log already holds that text.
bool ChatLogHasText(const char* text);

// --- app/
// True when the text holds a filtered word.
bool CheckNameCharacters(const char* text, int skipCommands);

// --- characters/ (the photo viewer's figure)
struct CHARACTER;
struct OBJECT;
struct CharacterPart;
void SetupCharacter(CHARACTER* character, int type, uint8_t x, uint8_t y, float angle);
void RefreshDefaultBodyParts(CHARACTER* character);
void ApplyViewportEquipment(int index, const uint8_t bytes[17], CHARACTER* character, OBJECT* preview);
void SetCharacterAttackAction(CHARACTER* character);
void SetCharacterStandAction(CHARACTER* character);
void SetCharacterWalkAction(CHARACTER* character);
void SetAction(OBJECT* object, int action, bool keepPriorFrame);
void UpdateCharacterActions(CHARACTER* character, OBJECT* object);
void UpdateCharacterVisuals(CHARACTER* character, OBJECT* object);
void RenderCharacter(CHARACTER* character, OBJECT* object, bool highlight);
void DeleteCharacterCloth(CHARACTER* character, OBJECT* object, CharacterPart* part);
void DeleteCharacterMarks(CHARACTER* character);

// --- world/ (the photo viewer's mount or companion)
bool CreateFollower(int model, const float position[3], OBJECT* owner, OBJECT* slot, int subType);
bool MoveFollower(OBJECT* follower, bool inWindow);
bool RenderFollower(OBJECT* follower, bool inWindow);

// --- pets/
// The summon system's effects of the photo's figure, removed before the figure goes.
void RemoveFigureEquipmentEffects(CHARACTER* character);

// --- receive/
// The letter-text handler, also run on a kept copy of an earlier letter text.
void ReceiveLetterText(const uint8_t* packet);
