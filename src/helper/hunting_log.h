// The hunting log (interface 82; least form: registered under its id and layer, it draws nothing, and
// keeps the experience it was told of and when the hero's current level began).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

#include <cstdint>

class CNewUIHuntingLog : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 82; }
    float GetLayerDepth() override { return 1.3f; }
    // Out of the way of an event window that opens where it stands.
    void MoveAside(int x, int y) { SetPos(x, y); }
    // A new level: its time counts from now.
    void ResetLevelTimer();
    void AddExperience(int64_t experience) { m_i64LevelExperience += experience; }
    int64_t GetLevelExperience() const { return m_i64LevelExperience; }
    void AddZen(int zen) { m_i64Zen += zen; }
    int64_t GetZen() const { return m_i64Zen; }
    void AddDamage(int64_t damage) { m_i64Damage += damage; }
    int64_t GetDamage() const { return m_i64Damage; }
    uint32_t GetLevelStartTick() const { return m_dwLevelStart; }

private:
    int64_t m_i64LevelExperience = 0;
    int64_t m_i64Zen = 0;
    int64_t m_i64Damage = 0;
    uint32_t m_dwLevelStart = 0;
};

// The one hunting log of the run.
CNewUIHuntingLog* GetNewUIHuntingLog();
