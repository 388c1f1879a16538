// The cut-scene director: the directed camera, the scene timer and steps, scene monsters and the hero's fall.
#pragma once
#include <cstdint>
#include <vector>

#include "world_behaviours/mvp_direction.h"
#include "world_behaviours/zedivez_direction.h"

struct CHARACTER;

// One scene monster: the index it was made with, the key it holds and how far its script has come.
struct SceneMonster {
    int32_t index = 0;
    int32_t actionCount = 0;
    bool turnPending = true;
    bool facing = false;  // it has faced its target and walks
    int key = -1;                   // -1: no character was made for it
    CHARACTER* character = nullptr;  // the record made for it
};

// One instance for the run, reached through GetInstance.
class CDirection {
public:
    static constexpr int kSceneKeyBase = 10000;

    virtual ~CDirection() = default;
    static CDirection* GetInstance();
    void Init();
    // Per game tick: the ZozAvuz scene, then the Zedivez one.
    void Update();
    // True while the current world's cut-scene holds the camera (worlds 34 and 39 only).
    bool IsCameraDirected() const;
    // True while the camera looks at the directed point: a falling hero keeps the ordinary camera.
    bool LooksAtDirectedPoint() const { return IsCameraDirected() && !m_bHeroFalling; }
    // The directed camera point; answers the cut-scene's camera distance level.
    int GetCameraPosition(float out[3]) const;
    // The held item goes back and the game windows close while the scene plays.
    void HideInterface();

    void SetCameraTarget(int tileX, int tileY, int tileZ, float speed);
    // One tick of the camera move; true while a move ran this tick, the arriving tick too.
    bool MoveCamera();
    void NextCameraStep();
    // True, and the next step, once the wait begun by the first call has run out.
    bool TimeDelay(int milliseconds);

    void CreateSceneMonster(int type, int tileX, int tileY, float heading, bool advance, bool effects,
                            float walkSpeed);
    // True once the monster stands on the tile.
    bool MoveSceneMonster(int index, int tileX, int tileY, float referenceAngle, int moveSpeed);
    bool PlaySceneMonsterAction(int index, int action, int count, bool effect, bool advance);
    // Deletes the scene monsters and gives the walk speeds they changed back to their models.
    void DeleteDirectionMonsters();
    static float GetAngleToTile(const CHARACTER* character, int tileX, int tileY, float referenceAngle);

    void UpdateHeroFall();
    void ClearHeroFall();

    float m_vCameraPos[3] = {0.0f, 0.0f, 0.0f};
    float m_vStartPos[3] = {0.0f, 0.0f, 0.0f};
    float m_vTargetPos[3] = {0.0f, 0.0f, 0.0f};
    float m_vMoveDir[3] = {0.0f, 0.0f, 0.0f};
    bool m_bCameraMoving = false;
    float m_fMoved = 0.0f;
    float m_fMoveLength = 0.0f;
    float m_fCameraSpeed = 100.0f;
    bool m_bTimerRestart = true;
    uint32_t m_dwTimerStart = 0;
    bool m_bBeginMove = true;
    std::vector<SceneMonster> m_SceneMonsters;
    bool m_bSceneFinished = false;
    int m_iCameraMoveCount = 0;
    int m_iCameraLevel = 0;
    float m_fDirectedDistance = 1000.0f;
    int m_iStep = 0;
    bool m_bCameraArrived = true;
    bool m_bHeroFalling = false;
    float m_fHeroFallYaw = 0.0f;
    CZedivezDirection m_ZedivezDirection;
    CMVP1STDirection m_MVP1STDirection;

    float m_fCameraHeight = 100.0f;

private:
    SceneMonster* FindSceneMonster(int index);
    // The first key from 10000 + index up that no character outside the scene holds.
    int FreeSceneKey(int index) const;
    void SpawnEntranceEffects(CHARACTER* monster, int type);
    void SpawnFallParticles();

    // The walk speeds the scene changed, with what the models had before.
    struct ChangedWalk {
        int model;
        float speed;
    };
    std::vector<ChangedWalk> m_ChangedWalks;
};
