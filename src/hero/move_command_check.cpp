// The move check: is the line a move, to which destination, and does the equipment allow it.
#include "hero/move_command_check.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>

#include "characters/effects/transform_rings.h"
#include "data/hero_attributes.h"
#include "data/move_command_data.h"
#include "data/text_table.h"
#include "ui/windows/hud/system_log_window.h"

namespace {
// CheckMoveCommand reads the worn equipment, tests whether the line holds a move word, and takes
// the first destination in the move list whose name occurs in it. Only two destinations, named by
// texts 37 and 55, can be refused; everything else returns false.
constexpr int kWingSlot = 7;
constexpr int kHelperSlot = 8;
constexpr int kRingSlotA = 10;
constexpr int kRingSlotB = 11;
constexpr int kGroundMount = 6658;
constexpr int kFlyingMount = 6659;

// The length limit lets fixed-size name fields without a terminator be read. The cast to unsigned
// char is needed because toupper is undefined for negative char values.
std::string Upper(const char* text, size_t limit) {
    std::string out(text, strnlen(text, limit));
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

int EquippedType(int slot) { return g_HeroAttributes ? g_HeroAttributes->equipment[slot].type : -1; }
}  // namespace

bool CheckMoveCommand(const char* line) {
    if (!line) return false;
    const std::string typed(line, strnlen(line, 255));
    const std::string upper = Upper(line, 255);
    const int wings = EquippedType(kWingSlot);
    const int helper = EquippedType(kHelperSlot);
    // Without wings only helpers 6659, 6693 and 6660 can fly. Helper 6658 rules flying out even
    // with wings on.
    const bool cannotFly = (wings == -1 && helper != kFlyingMount && helper != 6693 && helper != 6660) ||
                           helper == kGroundMount;
    const bool groundMount = helper == kGroundMount || helper == kFlyingMount;
    const bool ringBlocks = GetChangeRingManager()->IsMoveBlockedByRing(EquippedType(kRingSlotB), EquippedType(kRingSlotA));
    const char* moveWord = g_TextTable.GetText(260);
    // An empty move word must be skipped, since find("") succeeds on any line and would turn all
    // chat into moves.
    const bool isMove = upper.find("/MOVE") != std::string::npos || (moveWord[0] && upper.find(moveWord) != std::string::npos);
    if (!isMove) return false;
    const MOVE_COMMAND_INFO* found = nullptr;
    for (const MOVE_COMMAND_INFO* info : CMoveCommandData::GetInstance()->GetList()) {
        const std::string name(info->name, strnlen(info->name, sizeof info->name));
        const std::string second = Upper(info->secondName, sizeof info->secondName);
        // The name must match in case, the second name need not. Both may stand anywhere in the
        // line, so when several entries fit, list order decides. Empty names are skipped because
        // they would match everything.
        if ((!name.empty() && typed.find(name) != std::string::npos) ||
            (!second.empty() && upper.find(second) != std::string::npos)) {
            found = info;
            break;
        }
    }
    if (!found) return false;
    const std::string name(found->name, strnlen(found->name, sizeof found->name));
    const bool toFirst = strcasecmp(name.c_str(), g_TextTable.GetText(37)) == 0;
    const bool toSecond = !toFirst && strcasecmp(name.c_str(), g_TextTable.GetText(55)) == 0;
    if (groundMount && toFirst) {
        GetNewUISystemLogWindow()->AddText(g_TextTable.GetText(261), 3);
        return true;
    }
    if ((cannotFly || ringBlocks) && toSecond) {
        GetNewUISystemLogWindow()->AddText(g_TextTable.GetText(263), 3);
        return true;
    }
    return false;
}
