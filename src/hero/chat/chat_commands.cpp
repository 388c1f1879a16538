// The chat command interpreter: shop views, duels, guild alliances, shop titles, macros, the chat-log
// filter, the move check and the item explanations.
#include "hero/chat/chat_commands.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

#include "assets/macro_file.h"
#include "assets/sound_effects.h"
#include "characters/character_actions.h"
#include "characters/character_table.h"
#include "core/debug_console.h"
#include "data/hero_attributes.h"
#include "data/items/item_table.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "data/items/set_item_options.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "hero/hero_control.h"
#include "hero/move_command_check.h"
#include "hero/requests/hero_requests.h"
#include "items/item_predicates.h"
#include "net/packet_builder.h"
#include "ui/framework/logout_requests.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/social/command_window.h"
#include "ui/windows/items/item_explanation_window.h"
#include "ui/windows/shops/personal_shop_titles.h"
#include "ui/windows/hud/system_log_window.h"
#include "world_behaviours/duel_manager.h"

namespace {

// Takes a chat line through a fixed chain of tests and either acts on it or lets it go on as chat.
// ExecuteChatCommand runs the chain: the shop view and the debug console first, then, for typed
// lines while no logout is requested, the shop title, duel, guild, macro and filter words, and
// last the move check, the item names and the set lookup. ViewShop and GuildRelation pick their
// target from g_Characters, with g_SelectedCharacter going first, and their results are handed
// back unchanged as the answer for the whole line.
constexpr int NAME_BYTES = 10;
// Compared with the hero's GuildStatus; at this value a guild relation command ends with text 1355
// and sends no request.
constexpr uint8_t NO_GUILD = 0xFF;

// A text-table word with case, or the literal without.
bool Is(const char* line, int number, const char* literal = nullptr) {
    // An empty table word is skipped, since it would otherwise equal an empty line. The table word
    // must match in case, the literal need not: "/UNION" passes as "/union".
    const char* word = g_TextTable.GetText(number);
    return (word[0] && std::strcmp(line, word) == 0) || (literal && strcasecmp(line, literal) == 0);
}

void SystemLog(const char* text, int type) {
    if (CNewUISystemLogWindow* log = GetNewUISystemLogWindow()) log->AddText(text, type);
}

void ChatLog(int number) {
    if (CNewUIChatLogWindow* log = CNewUISystem::GetInstance()->GetNewUIChatLogWindow())
        log->AddText("", g_TextTable.GetText(number), 3);
}

bool InChaosCastle() { return CMapManager::IsChaosCastle(g_MapManager.WorldActive); }

// The range test comes first because callers pass g_SelectedCharacter unchecked. The hero never
// counts, and a record with another model counts only while Transformed is set.
bool IsCandidate(int index) {
    if (index < 0 || index >= MAX_CHARACTERS) return false;
    const CHARACTER& c = g_Characters[index];
    return c.Object.Kind == 1 && &c != g_pHero && (c.Object.Type == MODEL_PLAYER || c.Transformed != 0);
}

int Direction(const CHARACTER& c) { return GetDirectionCode(c.Object.Angle[2]); }

// Compares the two direction codes only, not where the characters stand: codes 1 and 5 or 6 and 2
// differ by 4 and pass, 1 and 4 do not.
bool FacesHero(const CHARACTER& c) { return std::abs(Direction(c) - Direction(*g_pHero)) == 4; }

// The hero's own cell and the eight around it: with the hero at 100,100 a character at 101,99 is
// near and one at 102,100 is not.
bool IsNear(const CHARACTER& c) {
    return std::abs(c.PositionX - g_pHero->PositionX) <= 1 && std::abs(c.PositionY - g_pHero->PositionY) <= 1;
}

// The selected character when it is a near candidate; with none selected the first live near
// candidate that faces the hero; else -1.
int NearTarget() {
    // A selection that fails the tests gives -1 at once; the table is not searched for a
    // replacement. A selected character need not face the hero.
    if (g_SelectedCharacter != -1) return IsCandidate(g_SelectedCharacter) && IsNear(g_Characters[g_SelectedCharacter]) ? g_SelectedCharacter : -1;
    for (int i = 0; i < MAX_CHARACTERS; ++i) {
        const CHARACTER& c = g_Characters[i];
        if (c.Object.Live && IsCandidate(i) && IsNear(c) && FacesHero(c)) return i;
    }
    return -1;
}

// The shop view by selection, by name (every live record so named) or the first candidate facing the hero.
bool ViewShop(const char* line) {
    // The comma form logs the reason and then returns false, so a refused shop command still goes
    // on as chat.
    if (InChaosCastle()) return ChatLog(1150), false;
    if (IsTeamBattleWorld(g_MapManager.WorldActive)) return ChatLog(3147), false;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (ui->IsVisible(12) || ui->IsVisible(8) || ui->IsVisible(7) || ui->IsVisible(9)) return ChatLog(1121), false;
    char command[256] = {}, name[256] = {};
    // Each word is cut at 255 bytes to fit its buffer. With a single word on the line, name stays
    // empty, which picks the facing search below.
    std::sscanf(line, "%255s %255s", command, name);
    // A selection outranks a typed name, and the line is used up even when the selected character
    // is no candidate.
    if (g_SelectedCharacter != -1) {
        if (IsCandidate(g_SelectedCharacter)) SendRequestShopView(g_Characters[g_SelectedCharacter]);
        return true;
    }
    for (int i = 0; i < MAX_CHARACTERS; ++i) {
        const CHARACTER& c = g_Characters[i];
        if (!c.Object.Live) continue;
        if (name[0]) {
            // A name longer than NAME_BYTES matches no one. The loop goes on after a match, unlike
            // the facing search, which stops at its first hit.
            if (std::strlen(name) <= NAME_BYTES && std::strcmp(c.Name, name) == 0) SendRequestShopView(c);
        } else if (IsCandidate(i) && FacesHero(c)) {
            SendRequestShopView(c);
            break;
        }
    }
    return true;
}

// Alliance, rivalry and rivalry end: 1354 "/union", 1356 "/rival", 1357 "/rivaloff".
bool IsGuildRelationWord(const char* line) {
    return Is(line, 1354, "/union") || Is(line, 1356, "/rival") || Is(line, 1357, "/rivaloff");
}

// Expects a line that passed IsGuildRelationWord: whatever is neither the union nor the rival word
// is taken as the end of a rivalry. Only the Chaos Castle refusal returns false; a missing guild
// or target still uses up the line.
bool GuildRelation(const char* line) {
    if (InChaosCastle()) return SystemLog(g_TextTable.GetText(1150), 3), false;
    const bool union_ = Is(line, 1354, "/union"), rival = Is(line, 1356, "/rival");
    if (!g_pHero) return true;
    if (g_pHero->GuildStatus == NO_GUILD) return SystemLog(g_TextTable.GetText(1355), 3), true;
    const int target = NearTarget();
    if (target == -1) return true;
    const CHARACTER& t = g_Characters[target];
    int message = 1358;
    if (union_) {
        SendRequestAlliance(1, 1, t);
    } else if (rival) {
        SendRequestAlliance(2, 1, t);
        message = 1359;
    } else {
        // Only ending a rivalry comes with a gesture. The action is set locally and then sent with
        // the hero's direction, using the same pair, 217 and 0x92, as one of the chat emote
        // groups.
        SetAction(&g_pHero->Object, 217, true);
        SendRequestAction(static_cast<uint8_t>(Direction(*g_pHero)), 0x92);
        SendRequestAlliance(2, 2, t);
        message = 1360;
    }
    const int found = FindCharacterByKey(t.Key);
    const char* name = found >= 0 && found < MAX_CHARACTERS ? g_Characters[found].Name : t.Name;
    char text[256];
    // The finished message goes through "%s", so a percent sign in a name or text is not read as a
    // format, and anything past 255 bytes is cut.
    std::snprintf(text, sizeof text, "%s", FormatTextName(g_TextTable.GetText(message), name).c_str());
    SystemLog(text, 3);
    return true;
}

// "/" and an item's name: the item explanation window for the lowest such type.
bool ExplainItem(const char* line) {
    if (!g_ItemInfo || line[0] != '/') return false;
    for (int type = 0; type < MAX_ITEM_TYPES; ++type) {
        const char* field = g_ItemInfo[type].name;
        // strnlen stops at the field's end, so a name that fills the whole field without a
        // terminator is still read within bounds.
        const std::string name(field, strnlen(field, sizeof(g_ItemInfo[type].name)));
        // Unused types have empty names; without the first test a lone "/" would match one of
        // them. The rest of the line must be the full name, in any case.
        if (name.empty() || strcasecmp(line + 1, name.c_str()) != 0) continue;
        CSItemOption::GetInstance()->ClearSelectedSet();
        CNewUISystem::GetInstance()->Show(37);
        g_ExplainedItemType = type;
        PlaySoundEffect(25);
        return true;
    }
    return false;
}

}  // namespace

bool IsGuildWarCommand(const char* line) {
    // Fewer than three characters would put line + 3 beyond the terminator. At exactly three the
    // rest is empty and matches nothing, as empty table words are skipped.
    if (!line || std::strlen(line) < 3) return false;
    const char* rest = line + 3;
    const char* war = g_TextTable.GetText(248);
    const char* soccer = g_TextTable.GetText(249);
    return (war[0] && std::strcmp(rest, war) == 0) || (soccer[0] && std::strcmp(rest, soccer) == 0) ||
           strcasecmp(rest, "/GuildWar") == 0 || strcasecmp(rest, "/BattleSoccer") == 0;
}

bool ExecuteChatCommand(const char* line, bool isMacro) {
    if (!line) return false;
    const char* shopWord = g_TextTable.GetText(1118);
    // Searched anywhere in the line, not just at its start, and ahead of the isMacro test, so a
    // macro can open a shop view too.
    if ((shopWord[0] && std::strstr(line, shopWord)) || std::strstr(line, "/purchase")) return ViewShop(line);
    if (CvaskConsoleDebug::GetInstance()->CheckCommand(line)) return true;
    if (!isMacro && !g_bLogOutRequested) {
        // Text 688 leaves the chain here, before the move check and the item and set lookups can
        // see the line.
        if (Is(line, 688)) return false;
        // The shop titles, the duel words and the filter act and still let the line go out as chat.
        if (Is(line, 1136)) {
            GetPersonalShopTitleMng()->EnableTitles();
            SystemLog(g_TextTable.GetText(1138), 3);
        }
        if (Is(line, 1137)) {
            GetPersonalShopTitleMng()->DisableTitles();
            SystemLog(g_TextTable.GetText(1139), 4);
        }
        if (Is(line, 908, "/duelstart")) {
            if (InChaosCastle()) return SystemLog(g_TextTable.GetText(1150), 3), false;
            if (g_DuelMgr.IsDuelEnabled()) {
                SystemLog(g_TextTable.GetText(915), 3);
            } else if (g_HeroAttributes && g_HeroAttributes->level < 30) {
                // Below level 30 the line is used up with a message naming the limit; level 30
                // itself goes on to the target search.
                char text[256];
                std::snprintf(text, sizeof text, "%s", FormatTextNumber(g_TextTable.GetText(2704), 30).c_str());
                SystemLog(text, 4);
                return true;
            } else if (g_pHero) {
                const int target = NearTarget();
                // With no near target nothing is sent and no message appears; the line simply goes
                // on through the later tests.
                if (target != -1) SendRequestDuelStart(g_Characters[target]);
            }
        }
        if (Is(line, 909, "/duelend")) {
            if (InChaosCastle()) return SystemLog(g_TextTable.GetText(1150), 3), false;
            if (g_DuelMgr.IsDuelEnabled()) SendRequestDuelEnd();
        }
        if (IsGuildRelationWord(line)) return GuildRelation(line);
        for (int n = 0; n < MACRO_COUNT; ++n) {
            char word[4];
            // Indexes 0 to 8 answer to "/1" to "/9" and index 9 to "/0", the order of the digit
            // keys.
            std::snprintf(word, sizeof(word), "/%d", n < 9 ? n + 1 : 0);
            if (std::strncmp(line, word, 2) != 0) continue;
            // A line such as "/1 /GuildWar" is a challenge, not a macro, so it must leave before
            // the text is stored. For "/1 hello" the stored text is "hello".
            if (IsGuildWarCommand(line)) return false;
            // The text starts at the fourth character; a line of two or three characters stores an empty macro.
            const char* text = std::strlen(line) > 3 ? line + 3 : "";
            std::snprintf(g_MacroText[n], sizeof(g_MacroText[n]), "%s", text);
            PlaySoundEffect(25);
            // The file is written after each definition, so the new macro does not depend on a
            // later save.
            WriteMacroFile("Data\\Macro.txt");
            return true;
        }
        const char* filterWord = g_TextTable.GetText(753);
        // Only the start is compared because the filter's own words follow; SetFilter gets the
        // whole line, command word included.
        if ((filterWord[0] && std::strncmp(line, filterWord, std::strlen(filterWord)) == 0) ||
            std::strncmp(line, "/filter", 7) == 0) {
            if (CNewUIChatLogWindow* log = CNewUISystem::GetInstance()->GetNewUIChatLogWindow()) log->SetFilter(line);
        }
    }
    // From here on macro lines take part as well. The set lookup comes last and its outcome does
    // not change the answer: the line goes out as chat.
    if (CheckMoveCommand(line)) return true;
    if (ExplainItem(line)) return true;
    CSItemOption::GetInstance()->FindSetByCommand(line);
    return false;
}
