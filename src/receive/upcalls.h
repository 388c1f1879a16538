// The calls the receive handlers make up into the folders above them, grouped by the folder that defines each.
#pragma once
#include <cstdint>

struct CHARACTER;
struct OBJECT;

// --- hero/
// The characters of one guild-war mark (1 the hero's guild, 2 its enemy) get rings in the next tick.
void RequestGuildWarRings(int mark);
// Pushes a line onto the notice lines over the world (colour 0: a server notice, which blinks).
void AddNoticeLine(const char* text, int colour);
// A (re)join or teleport: the selections to none and the next tick reports the hero's tile.
void ResetHeroOnWorldEntry();
// The balloon over the live character of that name (players first); mode 1 is a shout, which lasts
// long and also goes to the chat log as normal chat.
void SetSpeechBalloonByName(const char* name, const char* text, int mode);
void SetSpeechBalloon(const char* name, const char* text, CHARACTER* character, int mode, int colourType);
// The newest of the players who whispered to the hero, for the reply keys.
void RememberWhisperSender(const char* name);

// The next potion may be asked for at once.
void ResetPotionUseDelay();
// The right button's press, hold and release forgotten, and the ticks a charge counted while it was held.
void CancelSkillTrigger();
// The character under the cursor, in g_Characters; -1 none.
int GetSelectedCharacter();
// The hero's held mouse attack ends when it aims at that character (an index into g_Characters).
void StopHeldAttackOn(int index);
// The ground item the last pick-up request aimed at (-1 none), and the end of that request.
int GetPickupItemIndex();
void EndPickupRequest();
// The hero's animation and its action request, as hero control sends them.
void SendHeroAction(CHARACTER* character, OBJECT* object, int action, int actionCode);
// Direction code 0..7 of a heading in degrees, and the plain action request C1 0x18 [direction][action].
uint8_t GetDirectionCode(float headingDegrees);
void SendRequestAction(uint8_t direction, uint8_t actionCode);
// The attack rules follow a guild war and a battle-soccer match starting and ending.
// The hero stops following the character it follows, if any.
void StopFollowing();
// The guild name typed into the first chat input line is gone once the guild stands.
void ClearGuildNameInputLine();

// --- helper/
// The hunting log counts a new level from now.
void HuntingLogResetLevelTimer();
// The hunting log adds the experience of a kill.
void HuntingLogAddExperience(int64_t experience);
// The hunting log adds zen the hero picked up, and damage dealt to others.
void HuntingLogAddZen(int zen);
void HuntingLogAddDamage(int64_t damage);
// The auto-play helper follows the hero again after the view was rebuilt.
void BindHelperToHero(CHARACTER* hero);
// The helper answers a party invitation of that key itself when it runs and is so set up.
void HelperAcceptPartyRequest(int key);
// The helper's settings to their defaults, then a 256-byte record over them.
void HelperResetSettings();
void HelperUnpackSettings(const uint8_t* record);
// The server's answer starts or stops the helper.
void HelperStart();
void HelperStop();
// The event timer window takes the server's schedule of timed events from the whole frame.
void ReceiveEventTimes(const uint8_t* packet, int length);
// The monster health bars: all free, then one 12-byte record into the first free entry.
void ClearMonsterHPBars();
void AddMonsterHPBar(const uint8_t* record);

// --- shop/
// The shop's notice box with a title and a message from the text table.
void OpenShopCommonBox(int titleText, int messageText);
// C1 D2 01, the cash values; C1 D2 05 for page 1, or the page shown, of the selected storage tab.
void SendRequestIGSCashPoint();
void SendRequestIGSFirstStoragePage();
void SendRequestIGSCurrentStoragePage();
// The five cash values, in the order of their setters.
void SetIGSCashValues(double value1, double value2, double value3, double value4, double value5);
// The open request was answered; the shop window shows.
void ClearIGSOpenRequest();
void ShowInGameShopWindow();
// The versions the server announces; the script's makes the shop available.
void SetIGSScriptVersion(uint16_t v1, uint16_t v2, uint16_t v3);
void SetIGSBannerVersion(uint16_t v1, uint16_t v2, uint16_t v3);
// Whether the shop takes storage rows (its script is available).
bool IsIGSShopOpen();
void SetIGSStorageListInfo(int first, int rowCount, int pageCount, int currentPage);
void AddIGSStorageItem(int32_t v1, int32_t v2, int32_t v3, int32_t package, int32_t product, int32_t cash,
                       uint8_t kind, const char* sender, const char* message);
// A server-listed category: its package count, then its package numbers.
void SetIGSServerPackageCount(int count);
void AddIGSServerPackages(const int32_t* packages, int count);

// --- app/
// Stops every tune, for the log-out answer.
void StopAllMusic();
