// The keep-alive request that tells the game server every 20 seconds that the client lives.
#pragma once
#include <cstdint>

constexpr int KEEP_ALIVE_TIMER_ID = 1000;
constexpr int KEEP_ALIVE_INTERVAL_MS = 20000;

// Sent only while a game server is connected: C1 0C 0E, pad, tick count, attack and magic speed,
// encrypted (so it leaves as C3 with the send serial).
void SendKeepAlive();

// What the keep-alive reports of the hero, read from the hero's record above net (ReadHeroSpeeds).
struct HeroSpeeds {
    uint16_t attackSpeed;
    uint16_t magicSpeed;
    uint8_t effectFlag;
};
