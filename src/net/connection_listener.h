// What the game connection tells the reconnection keeper, which stands above net and registers itself.
#pragma once
#include <cstdint>

class CConnectionListener {
public:
    virtual ~CConnectionListener() = default;
    // A connect to a game server is being made.
    virtual void SetServerAddress(const char* address, uint16_t port) = 0;
    virtual bool IsReconnectPort(int socket) const = 0;
    // The game connection closed in the game scene.
    virtual void OnConnectionLost() = 0;
    virtual void OnLoginResult(int result) = 0;
    virtual void OnCharacterList() = 0;
    virtual void OnJoinMapServer() = 0;
    virtual void OnChangeMapServer(const char* address, uint16_t port) = 0;
    virtual void OnChangeMapServerResult(int success) = 0;
    virtual void OnLogoutResult(int kind) = 0;
};

// Null takes the listener away again.
void RegisterConnectionListener(CConnectionListener* listener);
// The registered listener, or one that lets every event pass (no socket is a reconnect port).
CConnectionListener& GetConnectionListener();
