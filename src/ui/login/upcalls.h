// The calls the login and character scene windows make up into the folders above them, grouped by the
// folder that defines each.
#pragma once

// The system log's lines go through AddSystemLogLine (data/upcalls.h).

// --- pets/
// Forgets the shared pet information record and its request key.
void ResetPetInfo();

// --- ui/windows/
// The classic interface's item state: the own shop title and every cached shop title.
void ResetItemUiState();
// The castle gateman's data behind g_pGateKeeper: made fresh, and freed with the pointer cleared.
void CreateGateKeeper();
void DeleteGateKeeper();

// --- hero/
// Empties the chat input lines (line 1 too with alsoLineOne) and the two shared text boxes.
void ClearChatInput(bool alsoLineOne);
// The first input line emptied and limited to maxLength bytes.
void ResetFirstChatInputLine(int maxLength);
// A window's input line of the text-input mode without edit boxes (draws nothing with them).
void RenderChatInputLine(int x, int y, int line);

// --- app/
// The account and the whole password for a later automatic re-login, kept in memory only.
void KeepLoginForRelogin(const char* account, const char* password);
// The account remembered in the settings ("" when none); never null.
const char* GetSavedLoginAccount();
// Remembers the account in the settings, for the login window of the next start.
void SaveLoginAccount(const char* account);
// True when the typed name must be refused by the word filters.
bool NameIsForbidden(const char* name);
// Enters the game with the chosen slot (or shows why it cannot).
void SelectCharacter();
// Sets the creation preview up as the class's model and starts its action.
void SetupPreview(int classNumber);
// One animation step of the preview; back to standing when its action has run out.
void AnimatePreview();
// Draws the preview in the view rectangle (screen pixels).
void RenderPreview(int classNumber, int x, int y, int width, int height);
// The game scene's option settings: the switches and levels below.
enum CharSceneOption { OPTION_AUTO_ATTACK = 0, OPTION_WHISPER_SOUND = 1, OPTION_SLIDE_HELP = 2 };
enum CharSceneLevel { LEVEL_VOLUME = 0, LEVEL_RENDER = 1 };
bool GetCharSceneOption(int which);
void SetCharSceneOption(int which, bool on);
int GetCharSceneLevel(int which);
void SetCharSceneLevel(int which, int level);
