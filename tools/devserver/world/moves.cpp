// The dev server's moves between places: gates lead to their target gate's area, the move list's
// destinations to the gate each arrives at, for the level and zen the client's move list names.
#include "devserver/world/moves.h"

#include <map>
#include <vector>

#include "data/move_command_data.h"
#include "data/small_tables.h"
#include "devserver/world/movement.h"
#include "platform/paths.h"
#include "devserver/request_log.h"
#include "devserver/world/spawns.h"

namespace {

// Tiles around a gate's area from which it is still taken: the client asks for the gate once its hero
// stands in the area, while the walk report the server holds may trail it by a step or two.
constexpr int GATE_REACH = 2;

struct Destination {
    uint32_t level = 0;
    int32_t price = 0;
    int gate = -1;  // none until move_targets.txt names one
};

std::vector<GateInfo> s_Gates;             // empty when the gate table cannot be read
std::map<uint16_t, Destination> s_Destinations;  // by the move list's destination number

// The client's gate table, read with its own loader into a table of the server's.
void LoadGates(const std::string& dataDir) {
    s_Gates.assign(MAX_GATES, GateInfo());
    GateInfo* const kept = g_GateInfo;
    g_GateInfo = s_Gates.data();
    const std::string path = platform::ResolvePath((dataDir + "\\Data\\Gate.bmd").c_str());
    if (!LoadGateTable(path.c_str())) {
        LogEvent("moves: no gates (%s)", path.c_str());
        s_Gates.clear();
    }
    g_GateInfo = kept;
}

// The client's move list for the rules, the server's own file for where each row arrives.
void LoadDestinations(const std::string& dataDir) {
    s_Destinations.clear();
    CMoveCommandData list;
    const std::string path = platform::ResolvePath((dataDir + "\\Data\\Local\\movereq.bmd").c_str());
    if (list.Load(path.c_str()))
        for (const MOVE_COMMAND_INFO* e : list.GetList()) {
            Destination& d = s_Destinations[static_cast<uint16_t>(e->index)];
            d.level = e->requiredLevel;
            d.price = e->requiredMoney;
        }
    std::vector<std::vector<int>> rows;
    const std::string targets = platform::ResolvePath((dataDir + "\\Data\\Server\\move_targets.txt").c_str());
    if (!ReadDevNumberRows(targets, 2, &rows)) LogEvent("moves: no move targets (%s)", targets.c_str());
    for (const std::vector<int>& r : rows) {
        auto found = s_Destinations.find(static_cast<uint16_t>(r[0]));
        if (found == s_Destinations.end() || r[1] <= 0 || r[1] >= MAX_GATES)
            LogEvent("moves: move target %d to gate %d left out", r[0], r[1]);
        else
            found->second.gate = r[1];
    }
}

// The first walkable tile of the gate's area, row by row; false when it has none (the world has no
// terrain here), so nobody is sent where the client cannot stand.
bool ArrivalIn(const GateInfo& g, DevPlace* to) {
    for (int y = g.y1; y <= g.y2; ++y)
        for (int x = g.x1; x <= g.x2; ++x)
            if (IsWalkableTile(g.world, x, y)) {
                to->world = g.world;
                to->x = static_cast<uint8_t>(x);
                to->y = static_cast<uint8_t>(y);
                return true;
            }
    return false;
}

}  // namespace

void InitDevMoves(const std::string& dataDir) {
    LoadGates(dataDir);
    LoadDestinations(dataDir);
}

DevMoveRefusal DevGateMove(uint16_t gate, const DevPlace& from, int level, DevPlace* to) {
    if (gate == 0 || gate >= s_Gates.size() || s_Gates[gate].kind != 1) return DevMoveRefusal::NoSuchGate;
    const GateInfo& g = s_Gates[gate];
    if (g.world != from.world || from.x + GATE_REACH < g.x1 || from.x > g.x2 + GATE_REACH ||
        from.y + GATE_REACH < g.y1 || from.y > g.y2 + GATE_REACH)
        return DevMoveRefusal::NotAtGate;
    if (level < g.minLevel) return DevMoveRefusal::Level;
    if (g.target == 0 || g.target >= s_Gates.size()) return DevMoveRefusal::NoSuchGate;
    return ArrivalIn(s_Gates[g.target], to) ? DevMoveRefusal::None : DevMoveRefusal::Closed;
}

DevMoveRefusal DevListMove(uint16_t destination, int level, uint32_t zen, uint16_t* gate, DevPlace* to,
                           uint32_t* price) {
    auto found = s_Destinations.find(destination);
    if (found == s_Destinations.end()) return DevMoveRefusal::NoSuchDestination;
    const Destination& d = found->second;
    if (level < 0 || static_cast<uint32_t>(level) < d.level) return DevMoveRefusal::Level;
    const uint32_t cost = d.price > 0 ? static_cast<uint32_t>(d.price) : 0;
    if (zen < cost) return DevMoveRefusal::Zen;
    if (d.gate < 0 || static_cast<size_t>(d.gate) >= s_Gates.size()) return DevMoveRefusal::Closed;
    if (!ArrivalIn(s_Gates[static_cast<size_t>(d.gate)], to)) return DevMoveRefusal::Closed;
    *gate = static_cast<uint16_t>(d.gate);
    *price = cost;
    return DevMoveRefusal::None;
}

bool DevGateArrival(uint16_t gate, DevPlace* to) {
    return gate != 0 && gate < s_Gates.size() && s_Gates[gate].kind != 0 && ArrivalIn(s_Gates[gate], to);
}

const char* DevMoveRefusalText(DevMoveRefusal refusal) {
    switch (refusal) {
        case DevMoveRefusal::None: return "";
        case DevMoveRefusal::NoSuchGate: return "That gate leads nowhere.";
        case DevMoveRefusal::NotAtGate: return "You are not standing at that gate.";
        case DevMoveRefusal::Level: return "Your level is too low to go there.";
        case DevMoveRefusal::NoSuchDestination: return "There is no such destination.";
        case DevMoveRefusal::Zen: return "You do not carry enough zen to go there.";
        case DevMoveRefusal::Closed: return "The way there is closed.";
    }
    return "";
}
