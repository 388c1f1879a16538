// The dev server's stored class-change quests: their rows, and a finish with its reward in one transaction.
#include "devserver/store/quest_store.h"

#include "devserver/store/store_sql.h"

using devstore::InTransaction;
using devstore::Statement;

namespace {

// Keeps one row per character and quest, written by an upsert that overwrites the state and kills
// of an existing row. Saving and finishing both go through PutState, each inside its own
// transaction. A finish also takes items and writes the reward, and the first step that fails
// returns false and undoes those before it.
bool PutState(const std::string& character, const DevQuestState& s) {
    Statement put(
        "INSERT INTO quest_states (name, quest, state, kills) VALUES (?1, ?2, ?3, ?4)"
        " ON CONFLICT (name, quest) DO UPDATE SET state = ?3, kills = ?4");
    return put.Text(1, character).Int(2, s.quest).Int(3, s.state).Int(4, s.kills).Run();
}

}  // namespace

std::vector<DevQuestState> LoadDevQuestStates(const std::string& character) {
    std::vector<DevQuestState> out;
    Statement q("SELECT quest, state, kills FROM quest_states WHERE name = ?1 ORDER BY quest");
    q.Text(1, character);
    while (q.Row())
        out.push_back({static_cast<int>(q.ColumnInt(0)), static_cast<uint8_t>(q.ColumnInt(1)),
                       static_cast<int>(q.ColumnInt(2))});
    return out;
}

bool SaveDevQuestState(const std::string& character, const DevQuestState& state) {
    return InTransaction([&] { return PutState(character, state); });
}

bool FinishDevQuest(const std::string& character, int quest, const std::vector<int>& takenPlaces, uint32_t points,
                    uint8_t serverClass) {
    return InTransaction([&] {
        // Each place must still hold an item: a list such as {12, 12} fails at its second delete,
        // and the first item stays as well.
        for (int place : takenPlaces) {
            Statement take("DELETE FROM items WHERE owner = ?1 AND place = ?2");
            if (!take.Text(1, character).Int(2, place).Run() || sqlite3_changes(devstore::Db()) != 1) return false;
        }
        // The points and class replace the stored ones, so the caller passes the totals after the
        // reward, not the amount gained.
        Statement reward("UPDATE characters SET points = ?2, class = ?3 WHERE name = ?1");
        return reward.Text(1, character).Int(2, points).Int(3, serverClass).Run() &&
               sqlite3_changes(devstore::Db()) == 1 &&
               PutState(character, {quest, DEV_QUEST_DONE, 0});
    });
}
