// What the character scene's windows call above their folder (the name filter, the log-out request,
// entering the game, the creation preview, the game scene's option settings), registered by the
// program; unregistered, the calls do nothing and the settings read as their defaults.
#pragma once

struct CHARACTER;

struct CharSceneHooks {
    // True when the typed name must be refused by the word filters.
    bool (*isForbiddenName)(const char* name);
    // Enters the game with the chosen slot (or shows why it cannot).
    void (*selectCharacter)();
    // Sets the creation preview up as the class's model and starts its action.
    void (*setupPreview)(int classNumber);
    // One animation step of the preview; back to standing when its action has run out.
    void (*animatePreview)();
    // Draws the preview in the view rectangle (screen pixels).
    void (*renderPreview)(int classNumber, int x, int y, int width, int height);
    // The game scene's option settings.
    bool (*getOption)(int which);
    void (*setOption)(int which, bool on);
    int (*getLevel)(int which);
    void (*setLevel)(int which, int level);
};

// The switches and levels of the option settings.
enum CharSceneOption { OPTION_AUTO_ATTACK = 0, OPTION_WHISPER_SOUND = 1, OPTION_SLIDE_HELP = 2 };
enum CharSceneLevel { LEVEL_VOLUME = 0, LEVEL_RENDER = 1 };

void RegisterCharSceneHooks(const CharSceneHooks& hooks);
const CharSceneHooks& GetCharSceneHooks();
