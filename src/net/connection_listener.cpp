// What the game connection tells the reconnection keeper, which stands above net and registers itself.
#include "net/connection_listener.h"

namespace {

// Keeps the one listener that connection events go to, with a do-nothing object standing in while
// none is registered. GetConnectionListener can therefore return a reference at any time, and
// callers need no null test.
class CNoListener : public CConnectionListener {
public:
    void SetServerAddress(const char*, uint16_t) override {}
    bool IsReconnectPort(int) const override { return false; }
    void OnConnectionLost() override {}
    void OnLoginResult(int) override {}
    void OnCharacterList() override {}
    void OnJoinMapServer() override {}
    void OnChangeMapServer(const char*, uint16_t) override {}
    void OnChangeMapServerResult(int) override {}
    void OnLogoutResult(int) override {}
};

CNoListener s_NoListener;
CConnectionListener* s_pListener = nullptr;

}  // namespace

// The pointer is kept without ownership, so a listener must be replaced or removed before it is
// destroyed.
void RegisterConnectionListener(CConnectionListener* listener) { s_pListener = listener; }

CConnectionListener& GetConnectionListener() { return s_pListener ? *s_pListener : s_NoListener; }
