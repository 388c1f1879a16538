// datakit family "quests": Quest.bmd, NPCDialogue.bmd, QuestProgress.bmd and QuestWords.bmd.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/class_change_quests.h"
#include "data/quest_manager.h"
#include "data/table_file.h"
#include "datakit/datakit.h"
#include "datakit/table_common.h"

using namespace datakit;

namespace {

// ---- Quest.bmd: 200 records, each scrambled on its own, no checksum.
bool BuildClassQuests(const BuildContext& ctx) {
    // Rows fill this table by quest number, in whatever order they come. All MAX_QUESTS records
    // are written out, so a number the sample file never mentions becomes a zeroed record.
    // Clearing by memset needs QuestRecord to stay a plain struct with no owning members.
    std::vector<QuestRecord> table(MAX_QUESTS);
    std::memset(static_cast<void*>(table.data()), 0, table.size() * sizeof(QuestRecord));
    for (const auto& r : ReadSampleTable(ctx.sampleDir + "/quests.txt")) {
        if (r.size() < 2) continue;
        const long n = Num(r, 1);
        // The number indexes the table directly, so a row outside 0 to MAX_QUESTS - 1 is dropped
        // without an error.
        if (n < 0 || n >= MAX_QUESTS) continue;
        QuestRecord& q = table[n];
        if (r[0] == "quest" && r.size() >= 4) {
            q.npc = static_cast<uint16_t>(Num(r, 2));
            // snprintf cuts a long name to the field and still ends it with a zero. A second
            // "quest" row for the same number replaces npc and name but leaves the steps and
            // requirements gathered so far.
            std::snprintf(q.name, sizeof q.name, "%s", ToClientText(r[3]).c_str());
        } else if (r[0] == "step" && r.size() >= 13 && q.stepCount < MAX_QUEST_STEPS) {
            // Steps are appended in file order, so the order of the rows is the order of the
            // steps. Rows past MAX_QUEST_STEPS are ignored.
            QuestStep& s = q.steps[q.stepCount++];
            s.kind = static_cast<uint8_t>(Num(r, 2));
            s.type = static_cast<uint16_t>(Num(r, 3));
            s.index = static_cast<uint8_t>(Num(r, 4));
            s.level = static_cast<uint8_t>(Num(r, 5));
            s.count = static_cast<uint8_t>(Num(r, 6));
            s.group = static_cast<uint8_t>(Num(r, 7));
            // The column lists class numbers, not flags: "0,2" sets classFlags[0] and
            // classFlags[2]. Numbers outside 0 to 7 are ignored.
            for (long c : NumList(r[8]))
                if (c >= 0 && c < 8) s.classFlags[c] = 1;
            // Columns 9 to 12 hold the offer, reminder, finish and done texts, hence the minimum
            // of 13 columns for a step.
            for (int t = 0; t < 4; ++t) s.texts[t] = static_cast<uint16_t>(Num(r, 9 + t));
        } else if (r[0] == "req" && r.size() >= 8 && q.requirementCount < MAX_QUEST_REQUIREMENTS) {
            QuestRequirement& e = q.requirements[q.requirementCount++];
            e.group = static_cast<uint8_t>(Num(r, 2));
            // Signed, unlike its neighbours, so a negative quest number survives here and in the
            // dump's %d.
            e.quest = static_cast<int16_t>(Num(r, 3));
            e.minLevel = static_cast<uint16_t>(Num(r, 4));
            e.maxLevel = static_cast<uint16_t>(Num(r, 5));
            e.money = static_cast<uint32_t>(Num(r, 6));
            e.failText = static_cast<uint16_t>(Num(r, 7));
        }
    }
    std::vector<uint8_t> out(static_cast<size_t>(MAX_QUESTS) * QUEST_RECORD_SIZE);
    // Record i must start at i * QUEST_RECORD_SIZE, and the table must be complete before
    // scrambling, which works on the serialised bytes.
    for (int i = 0; i < MAX_QUESTS; ++i) WriteQuestRecord(table[i], out.data() + i * QUEST_RECORD_SIZE);
    ScrambleRecords(out, 0, QUEST_RECORD_SIZE, MAX_QUESTS, false);
    return WriteOut(ctx, "Data\\Local\\Quest.bmd", out);
}

// The reverse of the class column's parsing: flags set at 0 and 2 give "0,2". With no flag set the
// result is empty and so is the dumped column.
std::string ClassList(const uint8_t* flags) {
    std::string s;
    for (int c = 0; c < 8; ++c)
        if (flags[c]) s += (s.empty() ? "" : ",") + std::to_string(c);
    return s;
}

// Works from the path and leaves the bytes unused, because LoadQuestFile opens the file itself.
// The columns come out in the order BuildClassQuests reads them, so a change to one needs the same
// change in the other.
DumpResult DumpClassQuests(const std::string& path, const std::vector<unsigned char>&) {
    if (!IsFile(path, "Quest.bmd")) return DumpResult::NotMine;
    auto quests = std::make_unique<CSQuest>();
    if (!quests->LoadQuestFile(path.c_str())) return Refused(path, "cannot be opened");
    std::printf("# quest\tindex\tnpc\tname\n# step\tindex\tkind\ttype\titemIndex\tlevel\tcount\tgroup\tclasses\toffer\treminder\tfinish\tdone\n");
    std::printf("# req\tindex\tgroup\tquest\tminLevel\tmaxLevel\tmoney\tfailText\n");
    for (int i = 0; i < MAX_QUESTS; ++i) {
        const QuestRecord& q = *quests->GetQuestRecord(i);
        // Leaves out blank records. One that has only steps or only requirements is still printed,
        // and a count below zero is taken as none.
        if (!q.npc && !q.name[0] && q.stepCount <= 0 && q.requirementCount <= 0) continue;
        // strnlen bounds the read, since a name from a file may fill its field with no closing
        // zero.
        std::printf("quest\t%d\t%u\t%s\n", i, q.npc, FromClientText(std::string(q.name, strnlen(q.name, sizeof q.name))).c_str());
        // The count comes from the file, so the array's size limits the loop as well.
        for (int s = 0; s < q.stepCount && s < MAX_QUEST_STEPS; ++s) {
            const QuestStep& e = q.steps[s];
            std::printf("step\t%d\t%u\t%u\t%u\t%u\t%u\t%u\t%s\t%u\t%u\t%u\t%u\n", i, e.kind, e.type, e.index, e.level,
                        e.count, e.group, ClassList(e.classFlags).c_str(), e.texts[0], e.texts[1], e.texts[2], e.texts[3]);
        }
        for (int s = 0; s < q.requirementCount && s < MAX_QUEST_REQUIREMENTS; ++s) {
            const QuestRequirement& e = q.requirements[s];
            std::printf("req\t%d\t%u\t%d\t%u\t%u\t%u\t%u\n", i, e.group, e.quest, e.minLevel, e.maxLevel, e.money,
                        e.failText);
        }
    }
    return DumpResult::Printed;
}

// ---- NPCDialogue.bmd, QuestProgress.bmd, QuestWords.bmd: records until the file ends.
bool BuildNpcDialogues(const BuildContext& ctx) {
    std::vector<uint8_t> out;
    for (const auto& r : ReadSampleTable(ctx.sampleDir + "/quest_dialogues.txt")) {
        if (r.size() < 3) continue;
        NpcDialogueRecord rec = {};
        // The key holds the npc in the upper 16 bits and the step in the lower 16: npc 3, step 2
        // gives 3 * 65536 + 2 = 196610. The dump splits it again with a shift and a mask, so a
        // step must stay below 65536 or it would run into the npc.
        rec.key = static_cast<uint32_t>(Num(r, 0)) * 65536u + static_cast<uint32_t>(Num(r, 1));
        rec.words = static_cast<uint32_t>(Num(r, 2));
        // Answers begin at column 3, which goes to slot 0. Columns beyond QUEST_NPC_ANSWERS are
        // ignored and unused slots stay zero.
        for (size_t a = 3; a < r.size() && a - 3 < QUEST_NPC_ANSWERS; ++a) {
            std::string pairText = r[a];
            const size_t colon = pairText.find(':');
            // An answer is written "words:result". Turning the colon into a comma lets NumList
            // split it, so "12:5" becomes words 12 and result 5; a missing half counts as 0.
            if (colon != std::string::npos) pairText[colon] = ',';
            const std::vector<long> pair = NumList(pairText);
            rec.answers[a - 3].words = pair.empty() ? 0 : static_cast<uint32_t>(pair[0]);
            rec.answers[a - 3].result = pair.size() < 2 ? 0 : static_cast<int32_t>(pair[1]);
        }
        uint8_t bytes[NPC_DIALOGUE_RECORD_SIZE];
        WriteNpcDialogueRecord(rec, bytes);
        // Scrambling comes after the record is fully serialised and covers one record per call,
        // not the whole of out.
        Xor3ByteKey(bytes, sizeof bytes);
        out.insert(out.end(), bytes, bytes + sizeof bytes);
    }
    return WriteOut(ctx, "Data\\Local\\NPCDialogue.bmd", out);
}

bool BuildQuestProgress(const BuildContext& ctx) {
    std::vector<uint8_t> out;
    for (const auto& r : ReadSampleTable(ctx.sampleDir + "/quest_progress.txt")) {
        if (r.size() < 6) continue;
        QuestProgressRecord rec = {};
        rec.quest = static_cast<uint32_t>(Num(r, 0));
        rec.kind = static_cast<uint8_t>(Num(r, 1));
        rec.title = static_cast<uint32_t>(Num(r, 2));
        rec.subtitle = static_cast<uint32_t>(Num(r, 3));
        const std::vector<long> requests = NumList(r[4]);
        // At most five request texts fit; further ones are dropped, and unused places stay 0,
        // which the dump takes as no text.
        for (size_t i = 0; i < requests.size() && i < 5; ++i) rec.requests[i] = static_cast<uint32_t>(requests[i]);
        rec.startText = static_cast<uint32_t>(Num(r, 5));
        uint8_t bytes[QUEST_PROGRESS_RECORD_SIZE];
        WriteQuestProgressRecord(rec, bytes);
        Xor3ByteKey(bytes, sizeof bytes);
        out.insert(out.end(), bytes, bytes + sizeof bytes);
    }
    return WriteOut(ctx, "Data\\Local\\QuestProgress.bmd", out);
}

bool BuildQuestWords(const BuildContext& ctx) {
    std::vector<uint8_t> out;
    for (const auto& r : ReadSampleTable(ctx.sampleDir + "/quest_words.txt")) {
        if (r.size() < 2) continue;
        std::string text = ToClientText(Unescape(r[1]));
        // Leaves room for the closing zero, so text and zero together never exceed
        // QUEST_WORDS_MAX_LENGTH.
        if (text.size() + 1 > QUEST_WORDS_MAX_LENGTH) text.resize(QUEST_WORDS_MAX_LENGTH - 1);
        // The length counts the closing zero: a five-byte text is stored as 6, and an empty one as
        // 1.
        const uint16_t length = static_cast<uint16_t>(text.size() + 1);
        std::vector<uint8_t> header;
        AppendU32(header, static_cast<uint32_t>(Num(r, 0)));
        header.push_back(static_cast<uint8_t>(length & 0xFF));
        header.push_back(static_cast<uint8_t>(length >> 8));
        // Header and body are scrambled apart, so a reader can decode the header alone and learn
        // from it how many body bytes follow.
        Xor3ByteKey(header.data(), static_cast<int>(header.size()));
        std::vector<uint8_t> body(text.begin(), text.end());
        body.push_back(0);
        Xor3ByteKey(body.data(), static_cast<int>(body.size()));
        out.insert(out.end(), header.begin(), header.end());
        out.insert(out.end(), body.begin(), body.end());
    }
    return WriteOut(ctx, "Data\\Local\\QuestWords.bmd", out);
}

// These readers keep the records a short file holds: nothing to refuse.
DumpResult DumpQuestManagerFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    const bool dialogues = IsFile(path, "NPCDialogue.bmd");
    const bool progress = IsFile(path, "QuestProgress.bmd");
    const bool words = IsFile(path, "QuestWords.bmd");
    if (!dialogues && !progress && !words) return DumpResult::NotMine;
    // A fresh manager for each call, so the dump shows records from this file only.
    CQuestMng mng;
    if (dialogues) {
        mng.LoadNpcDialogues(bytes.data(), bytes.size());
        std::printf("# npc\tstep\twords\tanswers: words:result\n");
        for (const auto& [key, rec] : mng.GetNpcDialogues()) {
            // Undoes the packing of BuildNpcDialogues: 196610 prints as npc 3, step 2. Answers
            // whose words are 0 are left out.
            std::printf("%u\t%u\t%u", key >> 16, key & 0xFFFF, rec.words);
            for (const auto& a : rec.answers)
                if (a.words) std::printf("\t%u:%d", a.words, a.result);
            std::printf("\n");
        }
    } else if (progress) {
        mng.LoadQuestProgress(bytes.data(), bytes.size());
        std::printf("# quest\tkind\ttitle\tsubtitle\trequest texts\tstart text\n");
        for (const auto& [quest, rec] : mng.GetQuestProgressRecords()) {
            // Zero requests are skipped; if none remain, "0" is printed so that the column is not
            // empty.
            std::string requests;
            for (uint32_t t : rec.requests)
                if (t) requests += (requests.empty() ? "" : ",") + std::to_string(t);
            std::printf("0x%X\t%u\t%u\t%u\t%s\t%u\n", quest, rec.kind, rec.title, rec.subtitle,
                        requests.empty() ? "0" : requests.c_str(), rec.startText);
        }
    } else {
        mng.LoadQuestWords(bytes.data(), bytes.size());
        std::printf("# number\ttext\n");
        for (const auto& [number, text] : mng.GetAllQuestWords())
            std::printf("%u\t%s\n", number, Escape(FromClientText(text)).c_str());
    }
    return DumpResult::Printed;
}

// Stops at the first builder that fails: later files are then not built, while those already
// written stay.
bool BuildQuests(const BuildContext& ctx) {
    return BuildClassQuests(ctx) && BuildNpcDialogues(ctx) && BuildQuestProgress(ctx) && BuildQuestWords(ctx);
}

// The two readers claim different file names and answer NotMine to the rest, so their order does
// not matter.
DumpResult DumpQuests(const std::string& path, const std::vector<unsigned char>& bytes) {
    return FirstDump({DumpClassQuests, DumpQuestManagerFile}, path, bytes);
}

}  // namespace

DATAKIT_REGISTER("quests", BuildQuests, DumpQuests);
