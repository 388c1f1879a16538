// Fuzzes the later Data\Local loaders (slide hints, mix recipes, master skill files, server list) and the saved-options block.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "assets/option_save.h"
#include "core/constants/data_keys.h"
#include "data/upcalls.h"
#include "data/hero_attributes.h"
#include "data/items/mix_recipes.h"
#include "data/table_file.h"
#include "data/items/tooltip_lines.h"
#include "net/packet_builder.h"
#include "receive/hero_handlers.h"
#include "temp_file.h"
#include "ui/classic/slide_help.h"
#include "ui/login/server_list_manager.h"
#include "ui/windows/hud/main_frame_window.h"
#include "ui/windows/hud/master_skill_tree.h"
#include "ui/windows/hud/option_window.h"

namespace {

using fuzz_support::WriteTemp;

// The bytes cut or zero-padded to `size`: the loaders that want an exact length reach their records.
std::vector<uint8_t> Fitted(const uint8_t* data, size_t n, size_t size) {
    std::vector<uint8_t> out(size, 0);
    std::memcpy(out.data(), data, n < size ? n : size);
    return out;
}

void CheckSlideTables(const CSlideHelpMgr& mgr) {
    for (int b = 0; b < SLIDE_BRACKETS; ++b) {
        const int count = mgr.GetHintCount(b);
        const size_t want = count < 0 ? 0 : count > SLIDE_HINTS_PER_BRACKET ? SLIDE_HINTS_PER_BRACKET : count;
        if (mgr.GetHints(b).size() != want) std::abort();
        for (const auto& hint : mgr.GetHints(b))
            if (hint.size() >= SLIDE_HINT_TEXT_SIZE) std::abort();
    }
    for (int level : {-1, 0, 1, 150, 400, 0x7FFFFFFF}) {
        const char* text = mgr.GetHelpText(level);
        if (text && std::strlen(text) >= SLIDE_HINT_TEXT_SIZE) std::abort();
    }
}

void RunSlideHelp(const uint8_t* data, size_t n, bool asFile) {
    CSlideHelpMgr mgr;
    if (asFile) {
        // The file path: descrambled, and a damaged file reported (no window here, so nothing ends).
        mgr.LoadSlideHelp(WriteTemp(data, n));
        CheckSlideTables(mgr);
        return;
    }
    const bool exact = n == SLIDE_FILE_SIZE;
    if (mgr.ReadSlideHelp(data, n) != exact) std::abort();
    const std::vector<uint8_t> block = Fitted(data, n, SLIDE_FILE_SIZE);
    if (!mgr.ReadSlideHelp(block.data(), block.size())) std::abort();
    CheckSlideTables(mgr);
}

void RunMixRecipes(const uint8_t* data, size_t n, bool asFile) {
    VORN3A::CMixRecipeMgr mgr;
    if (asFile) mgr.OpenRecipeFile(WriteTemp(data, n));
    else mgr.LoadFromBytes(data, n);
    uint8_t once[VORN3A::MIX_RECIPE_RECORD_SIZE], twice[VORN3A::MIX_RECIPE_RECORD_SIZE];
    for (int type = 0; type < VORN3A::MIX_TYPE_COUNT; ++type) {
        const VORN3A::CMixRecipes* list = mgr.GetRecipes(type);
        if (!list || list->GetCount() > VORN3A::MAX_MIX_RECIPES_PER_TYPE) std::abort();
        for (int i = 0; i < list->GetCount(); ++i) {
            const VORN3A::MIX_RECIPE* r = list->GetRecipe(i);
            if (r->RateTokenCount < 0 || r->RateTokenCount > VORN3A::MAX_MIX_RATE_TOKENS) std::abort();
            if (r->SourceCount < 0 || r->SourceCount > VORN3A::MAX_MIX_SOURCES) std::abort();
            // A record read back from its own writing is the same record.
            VORN3A::WriteMixRecipeRecord(*r, once);
            VORN3A::MIX_RECIPE again;
            VORN3A::ReadMixRecipeRecord(once, again);
            VORN3A::WriteMixRecipeRecord(again, twice);
            if (std::memcmp(once, twice, sizeof once) != 0) std::abort();
        }
    }
    if (mgr.GetRecipes(-1) || mgr.GetRecipes(VORN3A::MIX_TYPE_COUNT)) std::abort();
}

// A master skill file of 512 records; with a valid checksum appended when asked, so the fuzz bytes
// reach the records instead of stopping at the checksum.
void RunMasterSkills(const uint8_t* data, size_t n, bool tooltip, bool signedFile) {
    const size_t recordSize = tooltip ? MASTER_SKILL_TOOLTIP_RECORD_SIZE : MASTER_SKILL_TREE_RECORD_SIZE;
    const size_t blockSize = MASTER_SKILL_RECORDS * recordSize;
    const char* path;
    if (signedFile) {
        std::vector<uint8_t> file = Fitted(data, n, blockSize + 4);
        const uint32_t sum = ComputeFileChecksum(file.data(), static_cast<uint32_t>(blockSize), MASTER_SKILL_FILE_CHECKSUM_KEY);
        for (int i = 0; i < 4; ++i) file[blockSize + i] = static_cast<uint8_t>(sum >> (8 * i));
        path = WriteTemp(file.data(), file.size());
    } else {
        path = WriteTemp(data, n);
    }
    if (!tooltip) {
        CNewUIMasterSkillTree::LoadTreeData(path);
        return;
    }
    CNewUIMasterSkillTree::LoadTooltipData(path);
    // The texts go where the window puts them: wrapped into the tooltip line buffer.
    ClearTooltipLines();
    int line = 0;
    for (int i = 0; i < 4; ++i) {
        const MASTER_SKILL_TOOLTIP& t = g_MasterSkillTooltip[i];
        if (t.levelLine[sizeof t.levelLine - 1] || t.description[sizeof t.description - 1] ||
            t.prerequisite2Line[sizeof t.prerequisite2Line - 1])
            std::abort();
        line = AddTooltipLines(t.description, i & 1, line, 0, 0, i & 2);
        line = AddTooltipLines(t.levelLine, 0, line, 0, 0, false);
    }
    for (const auto& text : g_TooltipText)
        if (strnlen(text, sizeof text) == sizeof text) std::abort();
}

// The group descriptions, then a connect server's offer that names servers of the groups read.
void RunServerList(const uint8_t* data, size_t n) {
    std::map<uint16_t, ServerGroupDescription> read;
    ReadServerListRecords(data, n, read);
    if (read.size() > n / SERVER_LIST_RECORD_SIZE) std::abort();
    CServerListManager mgr;
    for (const auto& d : read) mgr.AddGroupDescription(d.first, d.second);
    const uint8_t* offer = n ? data + n - 1 : nullptr;
    for (const auto& d : read)
        for (int k = 0; k < 3; ++k) {
            const uint8_t b = offer ? offer[0] : 0;
            mgr.InsertServer(static_cast<uint16_t>(d.first * SERVERS_PER_GROUP + (b + k * 7) % SERVERS_PER_GROUP),
                             static_cast<uint8_t>(b + k * 60));
        }
    mgr.ResetGroupIterator();
    CServerGroup* group;
    while (mgr.NextGroup(&group)) {
        if (strnlen(group->m_szName, sizeof group->m_szName) == sizeof group->m_szName) std::abort();
        if (group->GetServerCount() != static_cast<int>(group->m_Servers.size())) std::abort();
        group->ResetServerIterator();
        CServerInfo* server;
        while (group->NextServer(&server))
            if (strnlen(server->m_szName, sizeof server->m_szName) == sizeof server->m_szName) std::abort();
    }
}

// Settings from the bytes go out in the option-save message and come back through the saved-options message.
void RunSavedOptions(const uint8_t* data, size_t n) {
    const std::vector<uint8_t> in = Fitted(data, n, 40);
    static HeroAttributes hero;
    std::memset(&hero, 0, sizeof hero);
    g_HeroAttributes = &hero;
    for (int i = 0; i < 10; ++i) hero.skills[in[30 + i] % MAX_HERO_SKILLS] = in[i];
    OptionSettings s{};
    for (int k = 0; k < 10; ++k) s.skillNumbers[k] = in[k] == 0xFF ? -1 : in[k];
    s.autoAttack = in[10] & 1;
    s.whisperSound = in[10] & 2;
    s.slideHelp = in[10] & 4;
    for (int k = 0; k < ITEM_HOT_KEYS; ++k) {
        s.itemHotKeys[k] = in[11 + k] == 0xFF ? -1 : FIRST_HOT_KEY_ITEM_TYPE + in[11 + k];
        s.itemHotKeyLevels[k] = in[15 + k];
    }
    s.chatLogLines = in[19] % 16 * 3;
    s.chatLogAlpha = static_cast<float>(in[20] % 11) / 10.0f;
    // The frame as it goes out, unchained as the server reads it: what the server keeps and sends back.
    CStreamPacketEngine engine;
    BuildOptionFrame(s, engine);
    engine.WriteSize();
    std::vector<uint8_t> frame(engine.GetBuffer(), engine.GetBuffer() + engine.GetLength());
    UnchainFrame(frame.data(), static_cast<int>(frame.size()));
    if (frame.size() != 4 + OPTION_BLOCK_SIZE) std::abort();
    ReceiveOption(frame.data());
    const CNewUIOptionWindow* options = GetNewUIOptionWindow();
    if (options->IsAutoAttack() != s.autoAttack || options->IsWhisperSound() != s.whisperSound ||
        options->IsSlideHelp() != s.slideHelp)
        std::abort();
    const CNewUIMainFrameWindow* frameWindow = GetNewUIMainFrameWindow();
    // A type that may not go on a quick slot comes back as an empty slot.
    for (int k = 0; k < ITEM_HOT_KEYS; ++k) {
        const bool kept = IsHotKeyItem(s.itemHotKeys[k]);
        if (frameWindow->GetItemHotKey(k) != (kept ? s.itemHotKeys[k] : -1) ||
            frameWindow->GetItemHotKeyLevel(k) != (kept ? s.itemHotKeyLevels[k] : 0))
            std::abort();
    }
    // A skill saved on two keys stays on the later one only.
    for (int k = 0; k < 10; ++k) {
        int slot = s.skillNumbers[k] < 0 ? -1 : FindSkillInHeroList(s.skillNumbers[k]);
        for (int later = k + 1; later < 10 && slot != -1; ++later)
            if (s.skillNumbers[later] >= 0 && FindSkillInHeroList(s.skillNumbers[later]) == slot) slot = -1;
        if (frameWindow->GetSkillHotKey(k) != slot) std::abort();
    }
    // A cut message changes nothing: the switch set otherwise meanwhile stays so.
    GetNewUIOptionWindow()->SetAutoAttack(!s.autoAttack);
    frame[1] = static_cast<uint8_t>(4 + (in[21] % OPTION_BLOCK_SIZE));
    ReceiveOption(frame.data());
    if (options->IsAutoAttack() == s.autoAttack) std::abort();
    g_HeroAttributes = nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t* body = data + 1;
    const size_t n = size - 1;
    switch (data[0] % 10) {
        case 0: RunSlideHelp(body, n, false); break;
        case 1: RunSlideHelp(body, n, true); break;
        case 2: RunMixRecipes(body, n, false); break;
        case 3: RunMixRecipes(body, n, true); break;
        case 4: RunMasterSkills(body, n, false, true); break;
        case 5: RunMasterSkills(body, n, true, true); break;
        case 6: RunMasterSkills(body, n, data[0] & 0x80, false); break;
        case 7: RunServerList(body, n); break;
        default: RunSavedOptions(body, n); break;
    }
    return 0;
}
