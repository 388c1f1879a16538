// The game connection's way in (ConnectToServer), the machine identifier and the game-session reset.
#include "net/game_session.h"

#include <cstdio>
#include <cstring>

#include "core/constants/machine_id.h"
#include "core/debug_console.h"
#include "core/error_report.h"
#include "core/language_helper.h"
#include "net/answer_wait.h"
#include "net/client_socket.h"
#include "net/packet_builder.h"
#include "net/receive_pump.h"
#include "net/upcalls.h"
#include "platform/machine_info.h"
#include "platform/socket.h"
#include "platform/window.h"

// Opens and closes the client's server connection, builds the requests this module sends, and
// derives a machine identifier from hardware data. ConnectToServer comes first: it replaces the
// socket, zeroes the packet serials that later traffic counts from, and registers that a greeting
// is due. Each request function fills its own local packet engine, sends it, and, where a reply
// matters, tells the answer wait which one to expect. The identifier text lives in one static
// buffer that SendRequestMachineId copies before sending.
int g_iLoginState = 0;
uint16_t g_HeroKey = 0;

namespace {
bool s_bSocketStarted = false;
// One buffer for the whole program: the next successful MakeMachineId overwrites the text an
// earlier caller still points to. The extra byte holds the terminator.
char s_szMachineId[MACHINE_ID_LENGTH + 1];
}  // namespace

bool ConnectToServer(const char* address, uint16_t port) {
    // Recorded before the attempt, so the reconnection code knows the address even when this
    // connect fails.
    Reconnection::SetServerAddress(address, port);
    if (!s_bSocketStarted) {
        // Set before the call, so later connects skip Startup.
        s_bSocketStarted = true;
        CClientSocket::Startup();
    }
    g_ErrorReport.Write("[Connect to Server] ip address = %s, port = %d\r\n", address, port);
    CvaskConsoleDebug::GetInstance()->Write(3, "[Connect to Server] ip address = %s, port = %d", address, port);
    bool connected = false;
    if (g_SocketClient.Create(reinterpret_cast<uintptr_t>(platform::NativeMainWindow()), true))
        connected = g_SocketClient.Connect(address, port, WM_GAME_SOCKET) == 1;
    if (!connected) {
        // A socket that never connected is closed too, so no half-made connection stays behind.
        if (g_SocketClient.GetSocket() != platform::INVALID_SOCKET_HANDLE) g_SocketClient.Close();
        g_ErrorReport.Write("Failed to connect. ");
        WriteCurrentTime(true);
        PopUpLoginMessage(112);
    }
    // Both serials restart whatever the outcome, so numbering from an earlier connection never
    // carries over into the next one.
    g_byPacketSerialSend = 0;
    g_byPacketSerialRecv = 0;
    // The greeting is awaited only on a live connection; a failed one has already shown its
    // message and must not start a wait.
    if (connected) ExpectAnswer(ANSWER_GREETING);
    return connected;
}

// Leaves the serials and the login state alone; the next ConnectToServer resets the serials.
void CloseGameConnection() { g_SocketClient.Close(); }

const char* MakeMachineId() {
    uint32_t s = 0;
    // Returns before the buffer is touched, so a failure leaves any earlier text in place.
    if (!platform::GetSystemVolumeSerial(&s)) return nullptr;
    platform::ProcessorInfo cpu;
    platform::GetProcessorInfo(&cpu);
    const uint32_t a = cpu.architecture;
    const uint32_t n = cpu.count;
    const uint32_t w0 = MACHINE_ID_WORD0;
    // Unsigned arithmetic, so the square and the subtraction wrap modulo 2^32 instead of
    // overflowing.
    const uint32_t w1 = s * s - MACHINE_ID_C1;
    const uint32_t w2 = ((n << 16) | s) * MACHINE_ID_C2;
    // The architecture is merged into the upper half of the serial by OR. With a = 9 and s =
    // 0x1234ABCD the merged value is 0x123DABCD, and the shift by two gives 048F6AF3.
    const uint32_t w3 = ((a << 16) | s) >> 2;
    const uint32_t w4 = ((cpu.level & MACHINE_ID_MASK) | (static_cast<uint32_t>(cpu.revision) << 16)) ^ MACHINE_ID_C3;
    // Five groups of eight digits and four dashes make exactly MACHINE_ID_LENGTH (44) characters;
    // a change to the format has to change that constant too.
    std::snprintf(s_szMachineId, sizeof(s_szMachineId), "%08X-%08X-%08X-%08X-%08X", w0, w1, w2, w3, w4);
    return s_szMachineId;
}

void SendRequestMachineId() {
    // Without a readable system volume the identifier goes out as zeros, so the server still
    // gets the request it waits for.
    uint8_t id[MACHINE_ID_LENGTH + 1] = {};
    // Copies 45 bytes, terminator included, which matches the fixed body size the request sends.
    if (const char* text = MakeMachineId()) std::memcpy(id, text, MACHINE_ID_LENGTH + 1);
    CStreamPacketEngine engine;
    engine.Init(0xC1, 0xF3);
    engine.AddByte(0x09);
    engine.AddData(id, sizeof(id), true);
    engine.AddByte(3);
    engine.Send(false, false);
}

void SendRequestCharacterList() {
    CStreamPacketEngine engine;
    engine.Init(0xC1, 0xF3);
    engine.AddByte(0x00);
    const CLanguageHelper* language = GetLanguageHelper();
    // Without a language helper the byte is still sent, as 0, so the request keeps its length.
    engine.AddByte(language ? language->GetLanguage() : 0);
    engine.Send(false, false);
    ExpectAnswer(ANSWER_CHARACTER_LIST);
}

void SendRequestServerList() {
    CStreamPacketEngine engine;
    engine.Init(0xC1, 0xF4);
    const uint8_t sub = 0x06;
    // Even a single byte goes through AddData here, because its last argument is what leaves the
    // body unchained.
    engine.AddData(&sub, 1, false);
    engine.Send(false, false);
    ExpectAnswer(ANSWER_SERVER_LIST);
}

void SendRequestServerAddress(uint16_t serverCode) {
    CStreamPacketEngine engine;
    engine.Init(0xC1, 0xF4);
    // The server code goes low byte first: 300 (0x012C) is sent as 2C 01.
    const uint8_t body[3] = {0x03, static_cast<uint8_t>(serverCode & 0xFF), static_cast<uint8_t>(serverCode >> 8)};
    engine.AddData(body, sizeof(body), false);
    engine.Send(false, false);
    ExpectAnswer(ANSWER_SERVER_ADDRESS);
}

void ResetGameSession() {
    // The session state belongs to the subsystems above this one; the network core only sends the
    // close of the NPC function between their steps.
    ResetBeforeNpcClose();
    // The message has no body; head and opcode are all of it.
    CStreamPacketEngine engine;
    engine.Init(0xC1, 0x31);
    engine.Send(false, false);
    ResetAfterNpcClose();
}
