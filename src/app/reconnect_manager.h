// The reconnection manager: re-connects, logs in and re-joins after a lost game connection.
#pragma once
#include <cstdint>


constexpr uint16_t RECONNECT_PORT_LOW = 55901;
constexpr uint16_t RECONNECT_PORT_HIGH = 55950;
constexpr int RECONNECT_TEXTURE_FRAME = 31333;
constexpr int RECONNECT_TEXTURE_BAR = 31334;
constexpr int RECONNECT_TEXT_FIRST = 800;  // texts 800..803, one per stage

constexpr int RECONNECT_STAGE_TEXT = 800;

class CReconnectManager {
public:
    enum State { STATE_IDLE = 0, STATE_RECONNECTING = 1, STATE_NONE = 2 };
    enum Stage { STAGE_CONNECT = 0, STAGE_LOGIN = 1, STAGE_CHARACTER_LIST = 2, STAGE_JOIN = 3 };

    static CReconnectManager* GetInstance();

    // Keeps a game server on the reconnect ports, unless it is the map-server change's target.
    void SetServerAddress(const char* address, uint16_t port);
    // True when the socket's peer port is above 55900 and below 55951.
    bool IsReconnectPort(int socket) const;
    // The login window's account and password, kept in memory for the re-login only.
    void SetLoginInfo(const char* account, const char* password);

    void OnConnectionLost();
    void OnLoginResult(int result);
    void OnCharacterList();
    void OnJoinMapServer();
    void OnChangeMapServer(const char* address, uint16_t port);
    void OnChangeMapServerResult(int success);
    void OnLogoutResult(int kind);
    // Every frame of the game scene's interface pass.
    void Update();

    void SetState(int state, int stage, uint32_t interval, uint32_t timeout);
    int GetState() const { return m_iState; }
    int GetStage() const { return m_iStage; }
    uint32_t GetInterval() const { return m_dwInterval; }
    uint32_t GetTimeout() const { return m_dwTimeout; }
    bool IsLoginSent() const { return m_iLoginSent != 0; }
    const char* GetServerAddress() const { return m_szServerAddress; }
    uint16_t GetServerPort() const { return m_wServerPort; }
    const char* GetCharacterName() const { return m_szCharacterName; }
    // Width in pixels of the progress bar now (0 with no time-out).
    float GetProgressWidth() const;
    // The text of the stage shown under the bar: texts 800 to 803.
    const char* GetStageText() const;

private:
    void ClearCharacters();
    void Reconnect();
    void Relogin();
    void Render();

    char m_szServerAddress[16] = {};
    uint16_t m_wServerPort = 0;
    char m_szAccount[11] = {};
    char m_szPassword[21] = {};
    char m_szCharacterName[11] = {};
    char m_szMapServerAddress[16] = {};
    uint16_t m_wMapServerPort = 0;
    int m_iState = 0;
    int m_iStage = 0;
    uint32_t m_dwLastStepTime = 0;
    uint32_t m_dwStartTime = 0;
    uint32_t m_dwInterval = 0;
    uint32_t m_dwTimeout = 0;
    int m_iLoginSent = 0;
    uint8_t m_bAutoPlayWasRunning = 0;
};

// C1 F3 03: the name's characters and zeros up to 10 bytes, plain.
void SendRequestJoinWithName(const char* name);
// C1 BF 51 with 0x00, plain.
void SendRequestAutoPlayStart();
