// The dev server's protocol: every request its connect server and game server answer, in one table,
// and the dispatch of a plain request by it.
#pragma once
#include <cstddef>
#include <cstdint>

class PacketReader;

enum class DevServerSide : uint8_t { Connect, Game, Chat };

// A request's handler: the connection it came on and a reader at its first field after the opcode
// and sub-code. False when the request is too short for its fields; it is dropped and logged.
using DevRequestHandler = bool (*)(int connection, PacketReader& fields);

struct DevRequest {
    DevServerSide side;
    uint8_t opcode;
    int subCode;  // -1: the opcode carries none
    const char* name;
    DevRequestHandler handler;
    bool encryptedOnly;  // refused unless it came enciphered with the serial expected
};

// The whole table.
const DevRequest* DevRequests(size_t* count);
// Whether the opcode's requests carry a sub-code, on either side.
bool DevOpcodeHasSubCode(uint8_t opcode);
// The entry of a plain C1/C2 request on the side; null for a request the server does not answer.
const DevRequest* FindDevRequest(DevServerSide side, const uint8_t* frame, int length);
// Logs the plain (re-headed, unchained) request and calls its entry's handler; received is the type
// byte as it arrived, encrypted whether it came enciphered with the serial expected.
void DispatchDevRequest(DevServerSide side, int connection, uint8_t received, bool encrypted, const uint8_t* frame,
                        int length);
// A connection closed: the next one in its slot logs its first keep-alive again.
void ForgetDevRequestLogOf(int connection);
