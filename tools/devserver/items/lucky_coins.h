// The dev server's coin keeper: lucky coins registered to the account or exchanged for a prize, each
// change one transaction before its answer.
#pragma once
#include <cstdint>

class PacketReader;

constexpr int DEV_COIN_KEEPER = 243;      // the NPC type that takes lucky coins
constexpr int DEV_LUCKY_COIN = 7268;      // the coin's item type
constexpr int DEV_LUCKY_COIN_LIMIT = 120;  // the most coins one account registers

// The prize of an exchange of that many coins (10, 20 or 30); -1 for any other count.
int DevLuckyCoinPrize(uint32_t coins);
// The request handlers of the table (see requests.h).
bool OnLuckyCoinCount(int slot, PacketReader& fields);
bool OnLuckyCoinRegister(int slot, PacketReader& fields);
bool OnLuckyCoinExchange(int slot, PacketReader& fields);
