// The program's definitions of the network code's upward calls, for programs that do not link it.
#include <string>

#include "fakes/fake_calls.h"
#include "net/upcalls.h"

// Stands in for the network code's calls into the program: apart from IsReconnectPort, each one
// only records its name and arguments as text, so a test can check that it was made, with what and
// in which order.
void ResetBeforeNpcClose() { fakes::Record("ResetBeforeNpcClose"); }
void ResetAfterNpcClose() { fakes::Record("ResetAfterNpcClose"); }

namespace Reconnection {
// Host and port are joined as host:port. The address must not be null, since a std::string is
// built from it.
void SetServerAddress(const char* address, uint16_t port) {
    fakes::Record("Reconnection::SetServerAddress", std::string(address) + ":" + std::to_string(port));
}
// No port counts as a reconnect port here, and the question leaves no record.
bool IsReconnectPort(int) { return false; }
void OnConnectionLost() { fakes::Record("Reconnection::OnConnectionLost"); }
void OnLoginResult(int result) { fakes::Record("Reconnection::OnLoginResult", std::to_string(result)); }
void OnCharacterList() { fakes::Record("Reconnection::OnCharacterList"); }
void OnJoinMapServer() { fakes::Record("Reconnection::OnJoinMapServer"); }
void OnChangeMapServer(const char* address, uint16_t port) {
    fakes::Record("Reconnection::OnChangeMapServer", std::string(address) + ":" + std::to_string(port));
}
void OnChangeMapServerResult(int success) {
    fakes::Record("Reconnection::OnChangeMapServerResult", std::to_string(success));
}
void OnLogoutResult(int kind) { fakes::Record("Reconnection::OnLogoutResult", std::to_string(kind)); }
}  // namespace Reconnection
