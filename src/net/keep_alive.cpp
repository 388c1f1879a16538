// The keep-alive request that tells the game server every 20 seconds that the client lives.
#include "net/keep_alive.h"

#include <cstdint>

#include "net/client_socket.h"
#include "net/packet_builder.h"
#include "net/upcalls.h"
#include "platform/clock.h"

namespace {
// Speed-effect bits that slow the hero's reported speeds.
constexpr uint8_t SPEED_EFFECT_SLOW_BITS = 0x01 | 0x08;
}  // namespace

void SendKeepAlive() {
    if (!g_bGameServerConnected) return;
    uint16_t attackSpeed = 0;
    uint16_t magicSpeed = 0;
    HeroSpeeds hero = {};
    if (ReadHeroSpeeds(&hero)) {
        attackSpeed = hero.attackSpeed;
        magicSpeed = hero.magicSpeed;
        if (hero.effectFlag & SPEED_EFFECT_SLOW_BITS) {
            attackSpeed = static_cast<uint16_t>(attackSpeed - 20);
            magicSpeed = static_cast<uint16_t>(magicSpeed - 20);
        }
    }
    CStreamPacketEngine engine;
    engine.Init(0xC1, 0x0E);
    engine.AddZeros(1);
    engine.AddDword(platform::GetTickCount());
    engine.AddWord(attackSpeed);
    engine.AddWord(magicSpeed);
    engine.Send(true, false);
}
