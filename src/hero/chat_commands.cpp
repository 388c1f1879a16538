// The chat command interpreter: the macro definitions and the move check.
#include "hero/chat_commands.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

#include "assets/macro_file.h"
#include "assets/sound_effects.h"
#include "data/text_table.h"
#include "hero/move_command_check.h"

bool IsGuildWarCommand(const char* line) {
    if (!line || std::strlen(line) < 3) return false;
    const char* rest = line + 3;
    const char* war = g_TextTable.GetText(248);
    const char* soccer = g_TextTable.GetText(249);
    return (war[0] && std::strcmp(rest, war) == 0) || (soccer[0] && std::strcmp(rest, soccer) == 0) ||
           strcasecmp(rest, "/GuildWar") == 0 || strcasecmp(rest, "/BattleSoccer") == 0;
}

bool ExecuteChatCommand(const char* line, bool isMacro) {
    if (!line) return false;
    // A macro line defines no macro, but the move check holds for it too.
    for (int n = 0; n < MACRO_COUNT && !isMacro; ++n) {
        char word[4];
        std::snprintf(word, sizeof(word), "/%d", n < 9 ? n + 1 : 0);
        if (std::strncmp(line, word, 2) != 0) continue;
        if (IsGuildWarCommand(line)) return false;
        // The text starts at the fourth character; a bare "/1" defines an empty macro.
        const char* text = std::strlen(line) > 3 ? line + 3 : "";
        std::snprintf(g_MacroText[n], sizeof(g_MacroText[n]), "%s", text);
        PlaySoundEffect(25);
        WriteMacroFile("Data\\Macro.txt");
        return true;
    }
    return CheckMoveCommand(line);
}
