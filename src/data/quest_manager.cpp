// The quest manager: quest texts, progress records, NPC dialogues and the server's quest lists.
#include "data/quest_manager.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/packet_reader.h"
#include "core/screen_size.h"
#include "data/buffs/buff_script_loader.h"
#include "data/buffs/buff_state_system.h"
#include "data/items/item_names.h"
#include "data/items/item_record.h"
#include "data/skill_table.h"
#include "data/small_tables.h"
#include "data/table_file.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "data/upcalls.h"
#include "net/packet_builder.h"
#include "platform/codepage.h"

// Holds the quest data of the client: tables read from three local files, records and lists sent
// by the server, and the NPC being talked to. Dialogue and progress records carry only text
// numbers, which GetQuestWords resolves, so LoadQuestData has to run before the text lookups find
// anything. SetCurrentNpc selects whose dialogue is read, and SetCurrentQuest updates the hero's
// list and opens the matching window. SetQuestRequestReward stores a server record with the items
// made for it, and BuildRequestRewardText turns that record into window rows.
CQuestMng g_QuestMng;

static const char* const NPC_DIALOGUE_FILE = "Data\\Local\\NPCDialogue.bmd";
static const char* const QUEST_PROGRESS_FILE = "Data\\Local\\QuestProgress.bmd";
static const char* const QUEST_WORDS_FILE = "Data\\Local\\QuestWords.bmd";

constexpr uint32_t COLOUR_TITLE = 0xFF4DE6B3;
constexpr uint32_t COLOUR_MET = 0xFF67BFDF;
constexpr uint32_t COLOUR_UNMET = 0xFF1E1EFF;
constexpr uint32_t COLOUR_RANDOM_REWARD = 0xFFDF6767;

namespace {
// Writes the low byte first and moves the caller's pointer on, so successive calls lay fields end
// to end: 0x12345678 becomes 78 56 34 12.
void PutDword(uint8_t*& p, uint32_t v) {
    for (int i = 0; i < 4; ++i) *p++ = static_cast<uint8_t>(v >> (8 * i));
}
}  // namespace

// The reading order is the file layout; WriteNpcDialogueRecord must keep the same order for a
// record to survive a round trip.
void ReadNpcDialogueRecord(const uint8_t* bytes, NpcDialogueRecord* out) {
    PacketReader r(bytes, NPC_DIALOGUE_RECORD_SIZE);
    out->key = r.Dword();
    out->words = r.Dword();
    for (auto& a : out->answers) {
        a.words = r.Dword();
        a.result = r.Int();
    }
}

void WriteNpcDialogueRecord(const NpcDialogueRecord& in, uint8_t* bytes) {
    PutDword(bytes, in.key);
    PutDword(bytes, in.words);
    for (const auto& a : in.answers) {
        PutDword(bytes, a.words);
        PutDword(bytes, static_cast<uint32_t>(a.result));
    }
}

// The one-byte kind puts the later fields off four-byte boundaries, so the record is read field by
// field instead of being copied over the struct.
void ReadQuestProgressRecord(const uint8_t* bytes, QuestProgressRecord* out) {
    PacketReader r(bytes, QUEST_PROGRESS_RECORD_SIZE);
    out->quest = r.Dword();
    out->kind = r.Byte();
    out->title = r.Dword();
    out->subtitle = r.Dword();
    for (uint32_t& t : out->requests) t = r.Dword();
    out->startText = r.Dword();
    out->unused37 = r.Dword();
}

void WriteQuestProgressRecord(const QuestProgressRecord& in, uint8_t* bytes) {
    PutDword(bytes, in.quest);
    *bytes++ = in.kind;
    PutDword(bytes, in.title);
    PutDword(bytes, in.subtitle);
    for (uint32_t t : in.requests) PutDword(bytes, t);
    PutDword(bytes, in.startText);
    PutDword(bytes, in.unused37);
}

// The item manager that the records give their items back to is made first, so it outlives the one
// static quest manager.
CQuestMng::CQuestMng() { CNewUIItemMng::GetInstance(); }

CQuestMng::~CQuestMng() { Clear(); }

void CQuestMng::Clear() {
    // The records hold plain item pointers, so the items must go back to the item manager before
    // the map drops them.
    for (auto& entry : m_RequestRewards) ReleaseItems(entry.second);
    m_RequestRewards.clear();
    m_NpcDialogues.clear();
    m_QuestProgress.clear();
    m_QuestWords.clear();
    m_QuestResults.clear();
    m_NpcQuestList.clear();
    m_HeroQuestList.clear();
    m_iCurrentNpc = 0;
    m_szCurrentNpcName[0] = 0;
}

void CQuestMng::LoadQuestData() {
    std::vector<uint8_t> file;
    // Bytes past the last whole record or text are a cut file: said, and not read.
    if (ReadDataFileOrReport(NPC_DIALOGUE_FILE, NPC_DIALOGUE_FILE, file))
        ReportShortDataFile(NPC_DIALOGUE_FILE, LoadNpcDialogues(file.data(), file.size()), file.size(), "bytes read");
    if (ReadDataFileOrReport(QUEST_PROGRESS_FILE, QUEST_PROGRESS_FILE, file))
        ReportShortDataFile(QUEST_PROGRESS_FILE, LoadQuestProgress(file.data(), file.size()), file.size(), "bytes read");
    if (ReadDataFileOrReport(QUEST_WORDS_FILE, QUEST_WORDS_FILE, file))
        ReportShortDataFile(QUEST_WORDS_FILE, LoadQuestWords(file.data(), file.size()), file.size(), "bytes read");
}

// Returns the bytes taken up by whole records, which the caller compares with the file size: a
// file of two and a half records returns the size of two.
size_t CQuestMng::LoadNpcDialogues(const uint8_t* data, size_t size) {
    uint8_t record[NPC_DIALOGUE_RECORD_SIZE];
    size_t at = 0;
    for (; data && at + sizeof record <= size; at += sizeof record) {
        // Decoding works in place, so it is done on a copy and the caller's buffer stays as it was
        // read. The key is applied to each record separately.
        std::memcpy(record, data + at, sizeof record);
        Xor3ByteKey(record, sizeof record);
        NpcDialogueRecord rec;
        ReadNpcDialogueRecord(record, &rec);
        m_NpcDialogues.emplace(rec.key, rec);  // the first record of a key stays
    }
    return at;
}

size_t CQuestMng::LoadQuestProgress(const uint8_t* data, size_t size) {
    uint8_t record[QUEST_PROGRESS_RECORD_SIZE];
    size_t at = 0;
    for (; data && at + sizeof record <= size; at += sizeof record) {
        std::memcpy(record, data + at, sizeof record);
        Xor3ByteKey(record, sizeof record);
        QuestProgressRecord rec;
        ReadQuestProgressRecord(record, &rec);
        // A quest already in the table keeps its entry, so loading again without Clear changes
        // nothing for it.
        m_QuestProgress.emplace(rec.quest, rec);
    }
    return at;
}

size_t CQuestMng::LoadQuestWords(const uint8_t* data, size_t size) {
    // at is the reading position and whole the end of the last complete text, so a header whose
    // text is cut off does not count as read.
    size_t at = 0, whole = 0;
    std::vector<char> text;
    while (data && at + QUEST_WORDS_HEADER_SIZE <= size) {
        uint8_t header[QUEST_WORDS_HEADER_SIZE];
        std::memcpy(header, data + at, sizeof header);
        Xor3ByteKey(header, sizeof header);
        PacketReader r(header, sizeof header);
        const uint32_t number = r.Dword();
        const int length = r.Short();
        at += sizeof header;
        // A length outside 0..1024 cannot be a text of this file: what follows is not trusted.
        if (length < 0 || length > QUEST_WORDS_MAX_LENGTH || at + static_cast<size_t>(length) > size) break;
        text.assign(data + at, data + at + length);
        Xor3ByteKey(text.data(), length);
        at += static_cast<size_t>(length);
        whole = at;
        // The text ends at its first zero byte or at its full length, so it needs no terminator in
        // the file. A repeated number keeps its first text.
        m_QuestWords.emplace(number, std::string(text.data(), strnlen(text.data(), text.size())));
    }
    return whole;
}

// An NPC without a name gets an empty one, and a long name is cut to the field. Number 0 means no
// NPC and makes the dialogue lookups return null.
void CQuestMng::SetCurrentNpc(int npc) {
    m_iCurrentNpc = npc;
    const char* name = FindNpcName(npc);
    std::snprintf(m_szCurrentNpcName, sizeof m_szCurrentNpcName, "%s", name ? name : "");
}

// The pointer leads into the stored text, so it must not be kept past Clear.
const char* CQuestMng::GetQuestWords(uint32_t number) const {
    auto it = m_QuestWords.find(number);
    return it == m_QuestWords.end() ? nullptr : it->second.c_str();
}

const NpcDialogueRecord* CQuestMng::FindDialogue(int step) const {
    if (m_iCurrentNpc == 0) return nullptr;
    // The key holds the NPC above the low 16 bits and the step in them: NPC 257 at step 3 looks up
    // 257 * 65536 + 3 = 16842755.
    auto it = m_NpcDialogues.find(static_cast<uint32_t>(m_iCurrentNpc) * 65536u + static_cast<uint32_t>(step));
    return it == m_NpcDialogues.end() ? nullptr : &it->second;
}

const char* CQuestMng::GetNpcDialogueText(int step) const {
    const NpcDialogueRecord* rec = FindDialogue(step);
    return rec ? GetQuestWords(rec->words) : nullptr;
}

const char* CQuestMng::GetNpcAnswerText(int step, int n) const {
    const NpcDialogueRecord* rec = FindDialogue(step);
    // Text number 0 marks an unused answer, so it gives null without a lookup.
    if (!rec || n < 0 || n >= QUEST_NPC_ANSWERS || rec->answers[n].words == 0) return nullptr;
    return GetQuestWords(rec->answers[n].words);
}

// Returns -1 for a missing dialogue, an index out of range or an unused answer, using the same
// tests as GetNpcAnswerText.
int CQuestMng::GetNpcAnswerResult(int step, int n) const {
    const NpcDialogueRecord* rec = FindDialogue(step);
    if (!rec || n < 0 || n >= QUEST_NPC_ANSWERS || rec->answers[n].words == 0) return -1;
    return rec->answers[n].result;
}

const QuestProgressRecord* CQuestMng::FindProgressRecord(uint32_t quest) const {
    auto it = m_QuestProgress.find(quest);
    return it == m_QuestProgress.end() ? nullptr : &it->second;
}

const char* CQuestMng::GetQuestTitle(uint32_t quest) const {
    const QuestProgressRecord* rec = FindProgressRecord(quest);
    return rec ? GetQuestWords(rec->title) : nullptr;
}

const char* CQuestMng::GetQuestSubtitle(uint32_t quest) const {
    const QuestProgressRecord* rec = FindProgressRecord(quest);
    return rec ? GetQuestWords(rec->subtitle) : nullptr;
}

const char* CQuestMng::GetQuestRequestText(uint32_t quest, int n) const {
    const QuestProgressRecord* rec = FindProgressRecord(quest);
    if (!rec || n < 0 || n >= 5 || rec->requests[n] == 0) return nullptr;
    return GetQuestWords(rec->requests[n]);
}

const char* CQuestMng::GetQuestStartText(uint32_t quest) const {
    const QuestProgressRecord* rec = FindProgressRecord(quest);
    return rec ? GetQuestWords(rec->startText) : nullptr;
}

// Walks all slots, not just the counted ones, so unused slots must hold null. Clearing each
// pointer makes a second call on the same record harmless.
void CQuestMng::ReleaseItems(QuestRequestReward& record) {
    CNewUIItemMng* mng = CNewUIItemMng::GetInstance();
    for (auto& r : record.requests) {
        if (r.item) mng->DeleteItem(r.item);
        r.item = nullptr;
    }
    for (auto& r : record.rewards) {
        if (r.item) mng->DeleteItem(r.item);
        r.item = nullptr;
    }
}

bool CQuestMng::SetQuestRequestReward(const uint8_t* packet, size_t length) {
    // One check for the full message size covers the fixed slots read below, whatever the counts
    // say.
    if (!packet || length < QUEST_RECORD_MESSAGE_SIZE) return false;
    CNewUIItemMng* mng = CNewUIItemMng::GetInstance();
    PacketReader head(packet + 4, 7);
    const uint32_t quest = head.Dword();
    // The counts come from the message and are capped here, as they index fixed arrays.
    const int requestCount = std::min<int>(head.Byte(), QUEST_MAX_REQUESTS);
    const int rewardCount = std::min<int>(head.Byte(), QUEST_MAX_REWARDS);
    const uint8_t choose = head.Byte();

    auto old = m_RequestRewards.find(quest);
    // Saving the new record overwrites the old one, and with it the only pointers this class keeps
    // to the old items.
    if (old != m_RequestRewards.end()) ReleaseItems(old->second);

    QuestRequestReward rec;
    // Zeroing leaves null item pointers in the unused slots, which ReleaseItems relies on.
    std::memset(&rec, 0, sizeof rec);
    const uint8_t* requests = packet + 11;
    // The first four bytes are the kind of the first request; 0 there means no requests, even with
    // a count above 0.
    if (PacketReader(requests, 4).Dword() != 0 && requestCount != 0) {
        rec.requestCount = static_cast<uint8_t>(requestCount);
        for (int i = 0; i < requestCount; ++i) {
            const uint8_t* e = requests + i * 24;
            PacketReader r(e, 24);
            QuestRequestEntry& q = rec.requests[i];
            q.kind = r.Dword();
            q.id = r.Word();
            q.needed = r.Dword();
            q.current = r.Word();
            // The item bytes follow the 4 + 2 + 4 + 2 bytes of the fields read above.
            if (q.kind == 4) q.item = mng->CreateItem(e + 12);
        }
    } else {
        // One zeroed entry of kind 0 stands for "no requests": RequestText gives it a text of its
        // own and RequestMet counts it as met.
        rec.requestCount = 1;
    }

    // Five request slots of 24 bytes start at 11, so the rewards start at 11 + 5 * 24 = 131
    // however many requests are used.
    const uint8_t* rewards = packet + 131;
    if (PacketReader(rewards, 4).Dword() != 0 && rewardCount != 0) {
        rec.chooseCount = choose;
        QuestRewardEntry fixed[QUEST_MAX_REWARDS] = {};
        QuestRewardEntry random[QUEST_MAX_REWARDS] = {};
        int nFixed = 0, nRandom = 0;
        for (int i = 0; i < rewardCount; ++i) {
            const uint8_t* e = rewards + i * 22;
            PacketReader r(e, 22);
            QuestRewardEntry w = {};
            w.kind = r.Dword();
            w.id = r.Word();
            w.amount = r.Dword();
            // Kinds 0x20 to 0x3F are random rewards, with the real kind in the low five bits: 0x24
            // is a random reward of kind 4. The mark has to come off before the item test below.
            const bool isRandom = (w.kind & 0xFFE0) == 0x20;
            if (isRandom) w.kind &= 0x1F;
            if (w.kind == 4) w.item = mng->CreateItem(e + 10);
            if (isRandom)
                random[nRandom++] = w;
            else
                fixed[nFixed++] = w;
        }
        // Fixed rewards come first and random ones after them, each group in message order: fixed
        // A, random B, fixed C is stored as A, C, B with counts 2 and 1. Readers find the random
        // ones from index rewardCount on.
        for (int i = 0; i < nFixed; ++i) rec.rewards[i] = fixed[i];
        for (int i = 0; i < nRandom; ++i) rec.rewards[nFixed + i] = random[i];
        rec.rewardCount = static_cast<uint8_t>(nFixed);
        rec.randomRewardCount = static_cast<uint8_t>(nRandom);
    } else {
        rec.rewardCount = 1;
    }
    // The copy takes over the item pointers; from here the map entry is what ReleaseItems works
    // on.
    m_RequestRewards[quest] = rec;
    return true;
}

const QuestRequestReward* CQuestMng::FindQuestProgress(uint32_t quest) const {
    auto it = m_RequestRewards.find(quest);
    return it == m_RequestRewards.end() ? nullptr : &it->second;
}

void CQuestMng::SetCurrentQuest(uint32_t quest) {
    const bool empty = quest == 0 || quest == 255;
    // Entries are matched by quest number alone, so a new step replaces the old step of the same
    // quest instead of adding a second entry.
    auto same = std::find_if(m_HeroQuestList.begin(), m_HeroQuestList.end(),
                             [&](uint32_t q) { return QuestValueNumber(q) == QuestValueNumber(quest); });
    if (same != m_HeroQuestList.end()) {
        if (empty)
            m_HeroQuestList.erase(same);
        else
            *same = quest;
    } else if (!empty) {
        m_HeroQuestList.push_back(quest);
    }
    m_HeroQuestList.sort();

    // Step 255 closes both progress windows, writes a chat line and opens nothing. The list above
    // has already been updated by then.
    if (QuestValueStep(quest) == 255) {
        if (IsWindowVisible(INTERFACE_QUEST_PROGRESS)) HideWindow(INTERFACE_QUEST_PROGRESS);
        if (IsWindowVisible(INTERFACE_QUEST_PROGRESS_ETC)) HideWindow(INTERFACE_QUEST_PROGRESS_ETC);
        AddChatLogLine("", g_TextTable.GetText(2814), 4, 0);
        return;
    }
    auto it = m_QuestProgress.find(quest);
    if (it == m_QuestProgress.end()) {
        // A quest without a record gets a blank one, whose kind 0 selects the first window. It
        // stays in the table, so later lookups find it too.
        QuestProgressRecord blank = {};
        blank.quest = quest;
        it = m_QuestProgress.emplace(quest, blank).first;
    }
    const int id = it->second.kind == 0 ? INTERFACE_QUEST_PROGRESS : INTERFACE_QUEST_PROGRESS_ETC;
    // The window is given its quest before it is shown; one that is already open just receives the
    // new quest.
    SetQuestProgressWindow(id, quest);
    if (!IsWindowVisible(id)) ShowWindow(id);
}

// Results are kept by quest number, so all steps of a quest share one value and a later step
// overwrites it. IsQuestRequestDone returns 0 where none was stored.
void CQuestMng::SetQuestRequestResult(uint32_t quest, int value) { m_QuestResults[QuestValueNumber(quest)] = value; }

int CQuestMng::IsQuestRequestDone(uint32_t quest) const {
    auto it = m_QuestResults.find(QuestValueNumber(quest));
    return it == m_QuestResults.end() ? 0 : it->second;
}

// Replaces the whole list; a null pointer or a count of 0 leaves it empty.
void CQuestMng::SetNpcQuestList(const uint32_t* values, int count) {
    m_NpcQuestList.clear();
    for (int i = 0; values && i < count; ++i) m_NpcQuestList.push_back(values[i]);
}

void CQuestMng::RemoveQuestFromList(uint32_t quest) {
    // A value with step 0 leaves the list as it is.
    if (QuestValueStep(quest) == 0) return;
    auto it = std::find_if(m_NpcQuestList.begin(), m_NpcQuestList.end(),
                           [&](uint32_t q) { return QuestValueNumber(q) == QuestValueNumber(quest); });
    if (it != m_NpcQuestList.end()) m_NpcQuestList.erase(it);
}

void CQuestMng::SendQuestListRequest() {
    // Asks only for the front entry and does not remove it, so the next call repeats the same
    // quest until RemoveQuestFromList or SetNpcQuestList changes the front.
    if (m_NpcQuestList.empty()) return;
    CStreamPacketEngine spe;
    spe.Init(0xC1, 0xF6);
    spe.AddByte(0x0A);
    spe.AddDword(m_NpcQuestList.front()).AddByte(0);
    spe.Send(false, false);
}

void CQuestMng::SetQuestIndices(const uint32_t* values, int count) {
    m_HeroQuestList.clear();
    for (int i = 0; values && i < count; ++i) {
        const QuestProgressRecord* rec = FindProgressRecord(values[i]);
        // Quests without a progress record or a start text are left out. The order given is kept
        // until SetCurrentQuest sorts the list.
        if (rec && GetQuestWords(rec->startText)) m_HeroQuestList.push_back(values[i]);
    }
}

void CQuestMng::RemoveQuestFromHeroList(uint32_t quest) {
    auto it = std::find_if(m_HeroQuestList.begin(), m_HeroQuestList.end(),
                           [&](uint32_t q) { return QuestValueNumber(q) == QuestValueNumber(quest); });
    if (it != m_HeroQuestList.end()) m_HeroQuestList.erase(it);
}

// Compares the whole value, step included, whereas RemoveQuestFromHeroList matches the number
// alone.
bool CQuestMng::IsQuestInList(uint32_t quest) const {
    return std::find(m_HeroQuestList.begin(), m_HeroQuestList.end(), quest) != m_HeroQuestList.end();
}

// Row texts are cut to 63 bytes without splitting a double-byte character.
static void SetRowText(SQuestContents& row, const char* text) {
    size_t n = 0;
    const size_t cap = sizeof(row.text) - 1;
    while (text && text[n] && n < cap) {
        // A lead byte right before the terminator counts as a single byte, so the loop cannot step
        // over the end of the text.
        const bool dbcs = platform::IsLeadByte(static_cast<uint8_t>(text[n])) && text[n + 1];
        // With 62 bytes taken, a double-byte character would need 64 of the 63 available, so the
        // text ends at 62.
        if (dbcs && n + 2 > cap) break;
        n += dbcs ? 2 : 1;
    }
    if (n) std::memcpy(row.text, text, n);
    row.text[n] = 0;
}

static void SetTitleRow(SQuestContents& row, const std::string& text) {
    row.font = g_hFontBold;
    row.colour = COLOUR_TITLE;
    row.rowKind = 0;
    SetRowText(row, text.c_str());
}

// A real item gives its own type and level; without one the name is that of the bare id at level
// 0.
static std::string ItemNameOf(const ITEM* item, uint16_t id) {
    char name[96];
    if (item)
        GetItemName(item->type, ItemLevelOf(item), name, sizeof name);
    else
        GetItemName(id, 0, name, sizeof name);
    return name;
}

static std::string BuffNameOf(int id) {
    // The loader is asked for only when the buff system exists; otherwise the name is empty.
    BuffScriptLoader* loader = GetBuffStateSystem() ? GetBuffScriptLoader() : nullptr;
    if (!loader) return "";
    const BuffInfo info = loader->GetBuffInfo(id);
    return std::string(info.m_szName, strnlen(info.m_szName, sizeof(info.m_szName)));
}

static std::string RequestText(const QuestRequestEntry& q, uint32_t quest, bool& known) {
    char buf[256];
    // Progress is shown capped at the goal: 12 of 10 reads 10/10. RequestMet tests the uncapped
    // value.
    const unsigned long shown = std::min<unsigned long>(q.current, q.needed);
    const int64_t values[3] = {q.id, static_cast<int64_t>(shown), q.needed};
    known = true;
    switch (q.kind) {
    case 0: return Text(1361);
    case 1: {
        const char* name = FindNpcName(q.id);
        std::snprintf(buf, sizeof buf, "Mon.: %s x %lu/%lu", name ? name : "", shown, static_cast<unsigned long>(q.needed));
        return buf;
    }
    case 2: {
        std::string name;
        const SkillInfo& skill = SkillInfoOf(static_cast<int>(q.id));
        name.assign(skill.name, strnlen(skill.name, sizeof skill.name));
        std::snprintf(buf, sizeof buf, "Skill: %s", name.c_str());
        return buf;
    }
    case 4:
        std::snprintf(buf, sizeof buf, "Item: %s x %lu/%lu", ItemNameOf(q.item, q.id).c_str(), shown,
                      static_cast<unsigned long>(q.needed));
        return buf;
    case 8:
        std::snprintf(buf, sizeof buf, "Level: %lu %s", static_cast<unsigned long>(q.needed), Text(2812));
        return buf;
    // Only two quests have a text for this kind. Others get an empty row that still counts as
    // known and so keeps its colour.
    case 0x10: return quest == 0x10009 ? Text(2819) : quest == 0x1000F ? Text(2820) : "";
    case 0x20: std::snprintf(buf, sizeof buf, "Bonus: %s", BuffNameOf(q.id).c_str()); return buf;
    case 0x40: return FormatTextNumbers(Text(3075), values, 3);
    case 0x41: return FormatTextNumbers(Text(3074), values, 3);
    case 0x42: return FormatTextNumbers(Text(3077), values, 3);
    case 0x104: return FormatTextNumbers(Text(3079), values, 3);
    // These kinds pass only the first value, the id, since they have no amounts to show.
    case 0x100: return FormatTextNumbers(Text(3078), values, 1);
    case 0x101: return FormatTextNumbers(Text(3076), values, 1);
    case 0x102: return FormatTextNumbers(Text(3080), values, 1);
    case 0x103: return FormatTextNumbers(Text(3081), values, 1);
    // Clearing known makes the caller give the row colour 0 instead of a met or unmet one.
    default: known = false; return "";
    }
}

static bool RequestMet(const QuestRequestEntry& q) {
    switch (q.kind) {
    case 1: case 4: case 8: case 0x40: case 0x41: case 0x42: case 0x104: return q.current >= q.needed;
    // Here current is a yes or no flag, so the needed amount plays no part.
    case 2: case 0x20: case 0x100: case 0x101: case 0x102: case 0x103: return q.current != 0;
    case 0x10: return q.current == 1;
    case 0: return true;
    // A request of an unknown kind is never met, which also keeps the whole quest from counting as
    // met.
    default: return false;
    }
}

// Random rewards need no cases of their own, as SetQuestRequestReward has already taken their mark
// off the kind.
static std::string RewardText(const QuestRewardEntry& w) {
    char buf[256];
    const unsigned long amount = w.amount;
    switch (w.kind) {
    case 0: return Text(1361);
    case 1: std::snprintf(buf, sizeof buf, "Exp.: %lu", amount); return buf;
    case 2: std::snprintf(buf, sizeof buf, "Zen: %lu", amount); return buf;
    case 4: std::snprintf(buf, sizeof buf, "Item: %s x %lu", ItemNameOf(w.item, w.id).c_str(), amount); return buf;
    case 8:
        std::snprintf(buf, sizeof buf, "Bonus: %s x %lu%s", BuffNameOf(w.id).c_str(), amount, Text(2300));
        return buf;
    case 0x10: return FormatTextNumber(Text(2994), w.amount);
    default: return "";
    }
}

bool CQuestMng::BuildRequestRewardText(SQuestContents* rows, int maxRows, uint32_t quest, bool* requestsMet) const {
    const QuestRequestReward* rec = FindQuestProgress(quest);
    if (!rec || !rows) return false;
    // The 3 leaves room for the title rows: two requests, one fixed and two random rewards need 5
    // + 3 = 8 rows. All three titles are counted even if a group is empty, and on failure rows
    // stays untouched.
    if (rec->requestCount + rec->rewardCount + rec->randomRewardCount + 3 > maxRows) return false;
    std::memset(rows, 0, sizeof(SQuestContents) * static_cast<size_t>(maxRows));
    int n = 0;
    bool met = true;
    SetTitleRow(rows[n++], Text(2809));
    for (int i = 0; i < rec->requestCount && i < QUEST_MAX_REQUESTS; ++i) {
        const QuestRequestEntry& q = rec->requests[i];
        SQuestContents& row = rows[n++];
        bool known = false;
        SetRowText(row, RequestText(q, quest, known).c_str());
        row.font = g_hFontNormal;
        // One unmet request makes the result false for good, while later rows are still filled and
        // coloured on their own.
        met = met && RequestMet(q);
        row.colour = !known ? 0 : RequestMet(q) ? COLOUR_MET : COLOUR_UNMET;
        row.rowKind = 1;
        row.entryKind = q.kind;
        row.id = q.id;
        // The row borrows the item from the stored record, so it must not be used after Clear or
        // after a new message for the same quest.
        row.item = q.item;
    }
    // Takes n by reference, so reward rows continue right after the rows already written.
    auto rewardRow = [&](const QuestRewardEntry& w, uint32_t colour) {
        SQuestContents& row = rows[n++];
        SetRowText(row, RewardText(w).c_str());
        row.font = g_hFontNormal;
        row.colour = colour;
        row.rowKind = 2;
        row.entryKind = w.kind;
        row.id = w.id;
        row.item = w.item;
    };
    const int fixed = std::min<int>(rec->rewardCount, QUEST_MAX_REWARDS);
    // Both groups share one array, so the random count is limited to what the fixed rewards leave;
    // this keeps fixed + i inside it.
    const int random = std::min<int>(rec->randomRewardCount, QUEST_MAX_REWARDS - fixed);
    if (fixed > 0) {
        SetTitleRow(rows[n++], Text(2810));
        for (int i = 0; i < fixed; ++i) rewardRow(rec->rewards[i], COLOUR_MET);
    }
    if (random > 0) {
        SetTitleRow(rows[n++], FormatTextNumber(Text(3082), rec->chooseCount));
        for (int i = 0; i < random; ++i) rewardRow(rec->rewards[fixed + i], COLOUR_RANDOM_REWARD);
    }
    // Written only on success, so a caller must check the return value before reading it. Null is
    // allowed.
    if (requestsMet) *requestsMet = met;
    return true;
}
