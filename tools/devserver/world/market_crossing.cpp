// The dev server's market guide: the move between the market world and the town.
#include "devserver/world/market_crossing.h"

#include "core/packet_reader.h"
#include "devserver/items/shop_requests.h"
#include "devserver/request_log.h"
#include "devserver/store/store.h"
#include "devserver/world/world.h"

// No fields: from the market world back to the town, from anywhere else into the market; the gate's
// answer ends the window's wait.
bool OnMarketCrossing(int slot, PacketReader&) {
    DevProgress progress;
    const bool acting = DevPlayerCanAct(slot) && DevTalkPartnerType(slot) == DEV_MARKET_GUIDE &&
                        DevPlayerProgressNow(slot, &progress);
    const uint16_t gate = acting && progress.world == DEV_MARKET_WORLD ? DEV_TOWN_ARRIVAL : DEV_MARKET_ARRIVAL;
    if (!acting) {
        LogEvent("market: crossing of slot %d refused: not at the market guide", slot);
        return true;
    }
    ForgetDevTalk(slot);
    if (!SendDevPlayerToGate(slot, gate)) {
        LogEvent("market: %s cannot stand at gate %u", DevPlayerName(slot).c_str(), gate);
        return true;
    }
    LogEvent("market: %s crosses to world %d", DevPlayerName(slot).c_str(),
             gate == DEV_TOWN_ARRIVAL ? 0 : DEV_MARKET_WORLD);
    return true;
}
