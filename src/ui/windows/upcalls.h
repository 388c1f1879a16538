// The calls the game scene's windows make up into the folders above them, grouped by the folder that defines each.
#pragma once
#include <cstdint>
#include <string>

// --- hero/
// The slot of a skill in the hero's skill list, or -1 when the hero lacks it.
int FindHeroSkillSlot(int skill);
// The ground item under the cursor (an index into g_GroundItems), or -1.
int32_t GetSelectedItem();
// The pick-up key: the hero picks up the ground item at once, wherever it lies.
void PickUpGroundItemNow(int itemIndex);
// The use request of the item in a bag slot; false when an earlier use still awaits its answer.
bool SendRequestUseItem(int bagSlot);
// The use request of the item in a wire slot on the item in another (a jewel); false as above.
bool SendRequestUseItemOn(int wireSlot, int targetWireSlot);
// The hero drops its selected target and stops attacking it on its own.
void DropHeroAttackTarget();
// A hover text in its frame, its top-left corner at (x, y).
void RenderFramedText(int x, int y, const char* text);
// While chat input is blocked after a line: the "Macro Time" gauge over the free screen width.
void RenderMacroTime();
// The NPC and the character under the cursor (indexes into g_Characters), or -1.
int GetSelectedNpc();
int GetSelectedCharacter();
// The character the hero's next skill aims at (an index into g_Characters).
void SetSelectedCharacter(int index);
// The character stands within range tiles (Euclidean) of the tile the hero's action or skill aims at.
struct CHARACTER;
bool IsWithinHeroTargetTile(CHARACTER* character, float range);
// The key of g_Characters[index] when the attacker may hit it, else -1.
int GetAttackableTargetKey(CHARACTER* attacker, int index);
// Shows a text (an empty one the name label alone) over a live, visible character.
struct CHARACTER;
void SetSpeechBalloon(const char* name, const char* text, CHARACTER* character, int mode, int colourType);
// Draws every live speech balloon over its owner.
void RenderSpeechBalloons();
// The slash commands of a chat line: true when the client used the line and nothing is sent.
bool ExecuteChatCommand(const char* line, bool isMacro);
// The emote words of a line the player sends: the hero gestures and the server is told.
void PlayChatEmote(const char* line);
// C1 0x00 [the hero's name, 10 bytes][the line, at most 89 bytes, and its zero].
void SendRequestChat(const char* text);
// C1 0x18 [direction][action].
void SendRequestAction(uint8_t direction, uint8_t actionCode);
// The hero walks after g_Characters[index].
void SetHeroFollowTarget(int index);
// A duel of the hero runs; the character is its opponent.
bool IsHeroInDuel();
bool IsHeroDuelOpponent(const CHARACTER* character);

// The text colour of a name of that PK level, as over the characters' heads.
void SetBalloonTextColor(int type);

// A line of the on-screen notices (type 1 the AutoCTRL switch).
void AddNoticeLine(const char* text, int colour);

// --- helper/
// The auto-play helper is playing the hero.
bool IsHelperRunning();
// The start request when the helper may start (it says why not itself), or the stop request while it runs.
void HelperStartOrStopRequest();
// The hunting log steps out of the way of an event's timer panel (it steps back once the panel closes).
void MoveHuntingLogAsideOfPanel(int x, int y);

// --- shop/
// The HUD's shop button: the shop opens when it may (its lists loaded first), or closes; false when
// it refused.
bool PressInGameShopButton();
// The X key: as the button, and the banner handed to the shop window when it was downloaded.
bool PressInGameShopKey();
// The shop's notice box with the two texts.
void OpenShopCommonBox(int titleText, int messageText);
// Letters, digits and "-_.~" kept, every other byte as %XX.
std::string UrlEncode(const std::string& text);
// Opens an http or https address in the user's browser; true when the program started.
bool OpenUrlInBrowser(const char* address);

// --- app/
// The sound volume level 0 to 10 applied (above 9 as 9, 0 silence).
void SetSoundVolume(int level);
// F11: the game window between its configured size and a borderless window over the screen.
void ApplyResolutionChange();
// The chat word filter reports the line; with skipCommands 1 a "/" command never.
bool CheckNameCharacters(const char* text, int skipCommands);
// The current match's event state notice and its own step, once a frame after the names; nothing
// without a match (the match lives with the world behaviours, beside the windows).
void RenderEventMatchOverlay();

// --- receive/
// The guild the hero's guild is challenged by or at war with; no war: the enemy forgotten.
const char* GetGuildWarEnemyName();
void ClearGuildWarState();

// --- ui/login/
// A window type of the classic interface's switchboard is open.
bool IsClassicUiWindowOpen(int type);
// The guild-creation window closed: the keyboard is no longer held for its dialogue.
void EndGuildMakeDialog();
// The server group chosen in the server selection window of this run, or -1.
int GetSelectedServerGroup();
// The flag byte of the server chosen in the server selection window (bit 0: a non-PvP server).
int GetChosenServerFlag();
// The line naming the server in use by its kind, group name and number.
std::string GetServerInUseLine();

// --- world_modules/
// In world 34 the event window draws the event's battle text at the end of its drawing.
bool IsZozAvuzWorld();
namespace ZozAvuz34 {
void RenderBattleInfo();
// While the battle runs a hero under its buff may not put a mount on.
bool IsWarState();
}  // namespace ZozAvuz34
// The Zedivez tower's information window shows the last D1 07 counts in world 39 only.
bool IsZedivez3rdWorld();
namespace Zedivez3rdWorld {
int GetMonsterCount();
int GetUserCount();
}  // namespace Zedivez3rdWorld
