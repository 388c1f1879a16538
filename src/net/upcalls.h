// The calls the network code makes up into the folders above it, grouped by the folder that defines each.
#pragma once
#include <cstdint>

struct HeroSpeeds;

// --- data/
// The hero's attack and magic speed and speed-effect bits for the keep-alive; false while there is no
// hero record (both speeds then go as 0).
bool ReadHeroSpeeds(HeroSpeeds* speeds);

// --- ui/login/
// Shows the login interface's message window of a kind (112: the connection failed).
void PopUpLoginMessage(int kind);

// --- app/
// The reconnection keeper, told of a game server being connected and of the game connection's events.
namespace Reconnection {
void SetServerAddress(const char* address, uint16_t port);
// True when the socket's peer is on the reconnect ports.
bool IsReconnectPort(int socket);
// The game connection closed in the game scene.
void OnConnectionLost();
void OnLoginResult(int result);
void OnCharacterList();
void OnJoinMapServer();
void OnChangeMapServer(const char* address, uint16_t port);
void OnChangeMapServerResult(int success);
void OnLogoutResult(int kind);
}  // namespace Reconnection
// The game-session reset of the subsystems above net, before and after the close of the NPC function.
void ResetBeforeNpcClose();
void ResetAfterNpcClose();
