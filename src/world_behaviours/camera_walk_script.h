// The login scene's camera tour: the way points of its script file and the camera it flies along them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// One record of the script file, kept as read; positions in world units.
struct CameraWayPoint {
    int32_t tileIndex = 0;  // where the point was placed; the tour does not read it
    float x = 0.0f;
    float y = 0.0f;
    float height = 0.0f;
    int32_t wait = 0;    // frames to stand at the previous point before setting off
    float step = 0.0f;   // distance per frame toward this point, and the arrival distance
    float zoom = 0.0f;
};

class CCameraWalkScript {
public:
    static constexpr uint32_t kMagic = 0x00535743;  // "CWS\0"
    static constexpr size_t kHeaderSize = 8;
    static constexpr size_t kRecordSize = 28;

    static CCameraWalkScript* GetInstance();
    // Refuses a missing file, a wrong magic and a count the file does not hold: the tour stays empty and
    // the log names the file.
    bool Load(const char* path);
    // Reads the script from bytes already in memory, as Load does from the file.
    bool LoadFromBytes(const uint8_t* data, size_t size);
    // Starts the tour once, at a position with a zoom.
    void Start(const float position[3], float zoom);
    // Mode 1 switches the tour on, 0 off; needs at least two way points.
    bool SetTourMode(int mode, bool randomStart, int startIndex);
    // One rendered frame of the tour.
    void Update();
    bool IsActive() const { return m_iTourState == 1; }
    void GetCameraPosition(float out[3]) const;
    float GetCameraZoom() const { return m_fZoom; }
    void SetCameraPitch(float pitch) { m_fPitch = pitch; }
    void SetPitchReference(float pitch) { m_fPitchReference = pitch; }
    float GetPitchDifference() const { return m_fPitch - m_fPitchReference; }

    std::vector<CameraWayPoint> m_WayPoints;
    int m_iWaitCount = 0;
    int m_iTourState = 0;  // 0 not started, 1 touring, 2 stopped
    float m_vPathPos[3] = {0.0f, 0.0f, 0.0f};
    float m_fZoom = 0.0f;
    int m_iPointIndex = 0;  // N stands for point 0 reached from point N - 1
    int m_iTourMode = 0;    // 1 while the tour is on
    float m_fYaw = 0.0f;
    float m_fTargetYaw = 0.0f;
    float m_vLookPos[3] = {0.0f, 0.0f, 0.0f};
    float m_fPitch = 0.0f;
    float m_fPitchReference = 0.0f;

    // Closes a thirtieth of the heading still to turn, at most a degree, the shorter way round.
    void TurnTowardTarget();

private:
    // One pass of the frame; false when the camera arrived and the next point is to be tried.
    bool Advance();
};
