// The dev server's trades between two players: request and answer, the offered items and zen, both
// acceptances, and the exchange in one transaction.
#pragma once
#include <cstdint>

class PacketReader;

constexpr uint8_t DEV_TRADE_WINDOW = 1;  // the move request's window code of the own trade grid

// A move request with the trade grid on either side (window 0 the bag, 1 the trade grid): an item offered
// or taken back, answered to its owner and shown to the partner, or refused.
void MoveDevTradeItem(int slot, uint8_t fromWindow, uint8_t from, uint8_t toWindow, uint8_t to);
// The player of the slot trades no more (it left): the partner's trade ends, each keeps what it had.
void EndDevTrade(int slot);
// Whether the slot's open trade offers the item row of the key.
bool IsDevItemOffered(int slot, int64_t id);
// No trade open on any slot, as at a start.
void ResetDevTrades();
// The request handlers of the table (see requests.h).
bool OnTradeRequest(int slot, PacketReader& fields);
bool OnTradeAnswer(int slot, PacketReader& fields);
bool OnTradeZen(int slot, PacketReader& fields);
bool OnTradeAccept(int slot, PacketReader& fields);
bool OnTradeCancel(int slot, PacketReader& fields);
