// The dev server's operator buffs: the buff window's timer message and the figures its description reads.
#include "devserver/world/buffs.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "net/packet_builder.h"
#include "devserver/request_log.h"
#include "devserver/social/parties.h"
#include "devserver/slots.h"
#include "devserver/world/world.h"

namespace {

constexpr int kMaxSeconds = 86400;

// A skill's state on a target, cast by the hero of a slot.
struct SkillState {
    int slot;
    uint16_t skill, target;
    uint32_t endsAt;
};
std::vector<SkillState> s_States;

// A buff an operator gave the hero of a slot, until its time is up.
struct OperatorBuff {
    int slot;
    int buff;
    uint32_t endsAt;
};
std::vector<OperatorBuff> s_Given;

// Skills that leave a state on their target and its buff; the end message names the skill in one byte.
struct StateSkill {
    uint16_t skill;
    uint8_t buff;
    bool endedByRemove = false;  // the client takes no end message for it: C1 07 takes the buff off
};
constexpr StateSkill kStateSkills[] = {{1, 55},  {7, 56},  {16, 4},  {27, 2},  {28, 1},  {38, 55},
                                       {39, 56}, {48, 8},  {51, 57}, {53, 7},  {55, 58}, {64, 5},
                                       {67, 61}, {69, 9},  {70, 18}, {75, 19}, {232, 86},
                                       {77, 6, true},  {441, 143, true}};

// C1 0x07 [1 add][key BE][buff].
void TellStateAdded(int slot, uint16_t target, int buff) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x07);
    e.AddByte(1, false).AddWordBE(target, false).AddByte(static_cast<uint8_t>(buff), false);
    SendToDevPlayerAndViewers(slot, e);
}

// C1 0x07 [0 remove][key BE][buff].
void TellStateRemoved(int slot, uint16_t target, int buff) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x07);
    e.AddByte(0, false).AddWordBE(target, false).AddByte(static_cast<uint8_t>(buff), false);
    SendToDevPlayerAndViewers(slot, e);
}

// C1 0x1B [skill][key BE], or the buff's removal for a skill the client ends no buff by.
void TellStateEnded(const SkillState& state) {
    for (const StateSkill& s : kStateSkills)
        if (s.skill == state.skill && s.endedByRemove) {
            TellStateRemoved(state.slot, state.target, s.buff);
            return;
        }
    CStreamPacketEngine e;
    e.Init(0xC1, 0x1B);
    e.AddByte(static_cast<uint8_t>(state.skill), false).AddWordBE(state.target, false);
    SendToDevPlayerAndViewers(state.slot, e);
}

void AddZeros(CStreamPacketEngine& e, int n) {
    for (int i = 0; i < n; ++i) e.AddByte(0, false);
}

// C1 2D: [remove flag, 0] at 8, [seconds, 32-bit] at 12, [buff id] at 16.
void SendTimer(int slot, int buff, int seconds, bool removed = false) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x2D);
    AddZeros(e, 5);
    e.AddByte(removed ? 1 : 0, false);
    AddZeros(e, 3);
    e.AddDword(static_cast<uint32_t>(seconds), false);
    e.AddByte(static_cast<uint8_t>(buff), false);
    SendToDevPlayer(slot, e);
}

// C1 FB 15: [buff id] at 4, [value 0, 32-bit] at 32.
void SendFigures(int slot, int buff) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xFB);
    e.AddByte(0x15, false);
    e.AddByte(static_cast<uint8_t>(buff), false);
    AddZeros(e, 27);
    e.AddDword(static_cast<uint32_t>(DEV_BUFF_VALUE), false);
    SendToDevPlayer(slot, e);
}

// The buffs the slot's hero has been given, with their seconds left, told to its party.
void TellPartyBuffsOf(int slot) {
    std::vector<DevPartyBuff> buffs;
    for (const OperatorBuff& g : s_Given)
        if (g.slot == slot) buffs.push_back({g.buff, static_cast<int>((g.endsAt - DevWorldNowMs() + 999) / 1000)});
    TellDevPartyBuffs(slot, buffs);
}

}  // namespace

bool ShowDevEffect(const std::string& name, int kind) {
    if (kind < 0 || kind > 255) {
        LogEvent("effect: kind %d is out of range", kind);
        return false;
    }
    for (int slot = 0; slot < DEV_MAX_SLOTS; ++slot) {
        if (!DevPlayerInWorld(slot) || DevPlayerName(slot) != name) continue;
        CStreamPacketEngine shown;
        shown.Init(0xC1, 0x48);
        shown.AddWordBE(DevPlayerKey(slot), false).AddByte(static_cast<uint8_t>(kind), false);
        SendToDevPlayerAndViewers(slot, shown);
        LogEvent("effect: %s is shown effect %d", name.c_str(), kind);
        return true;
    }
    LogEvent("effect: no %s in the world", name.c_str());
    return false;
}

bool GiveDevBuff(const std::string& name, int buff, int seconds) {
    if (buff < 1 || buff > 254 || seconds < 1 || seconds > kMaxSeconds) {
        LogEvent("buff: %d for %d s is out of range", buff, seconds);
        return false;
    }
    for (int slot = 0; slot < DEV_MAX_SLOTS; ++slot) {
        if (!DevPlayerInWorld(slot) || DevPlayerName(slot) != name) continue;
        LogEvent("buff: %s gets buff %d for %d s", name.c_str(), buff, seconds);
        const uint32_t endsAt = DevWorldNowMs() + static_cast<uint32_t>(seconds) * 1000u;
        auto given = std::find_if(s_Given.begin(), s_Given.end(),
                                  [&](const OperatorBuff& g) { return g.slot == slot && g.buff == buff; });
        if (given != s_Given.end())
            given->endsAt = endsAt;
        else
            s_Given.push_back({slot, buff, endsAt});
        SendTimer(slot, buff, seconds);
        SendFigures(slot, buff);
        // The buff is on the hero's body too, which its client and those who see it draw.
        TellStateAdded(slot, DevPlayerKey(slot), buff);
        TellPartyBuffsOf(slot);
        return true;
    }
    LogEvent("buff: no %s in the world", name.c_str());
    return false;
}

int DevSkillStateBuff(int skill) {
    for (const StateSkill& s : kStateSkills)
        if (s.skill == skill) return s.buff;
    return 0;
}

void StartDevSkillState(int slot, uint16_t skill, uint16_t target) {
    const int buff = DevSkillStateBuff(skill);
    if (!buff || !DevPlayerInWorld(slot)) return;
    const uint32_t endsAt = DevWorldNowMs() + DEV_SKILL_STATE_MS;
    for (SkillState& state : s_States) {
        if (state.skill != skill || state.target != target) continue;
        state.slot = slot;
        state.endsAt = endsAt;
        return;
    }
    s_States.push_back({slot, skill, target, endsAt});
    LogEvent("skill state: skill %u of slot %d puts buff %d on %04X", skill, slot, buff, target);
    TellStateAdded(slot, target, buff);
}

namespace {

// The entries of the list whose end has come, taken out one by one (in their order) and passed to end.
template <class Entry, class End>
void EndDue(std::vector<Entry>& list, uint32_t nowMs, End end) {
    for (size_t i = 0; i < list.size();) {
        const Entry entry = list[i];
        if (static_cast<int32_t>(nowMs - entry.endsAt) < 0) {
            ++i;
            continue;
        }
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        end(entry);
    }
}

}  // namespace

void TickDevSkillStates(uint32_t nowMs) {
    EndDue(s_States, nowMs, [](const SkillState& state) {
        LogEvent("skill state: skill %u on %04X ends", state.skill, state.target);
        TellStateEnded(state);
    });
}

void TickDevOperatorBuffs(uint32_t nowMs) {
    EndDue(s_Given, nowMs, [](const OperatorBuff& given) {
        LogEvent("buff: %s's buff %d ends", DevPlayerName(given.slot).c_str(), given.buff);
        SendTimer(given.slot, given.buff, 0, true);
        TellStateRemoved(given.slot, DevPlayerKey(given.slot), given.buff);
        TellPartyBuffsOf(given.slot);
    });
}

void ForgetDevSkillStates(int slot) {
    s_States.erase(std::remove_if(s_States.begin(), s_States.end(), [slot](const SkillState& s) { return s.slot == slot; }),
                   s_States.end());
    s_Given.erase(std::remove_if(s_Given.begin(), s_Given.end(), [slot](const OperatorBuff& g) { return g.slot == slot; }),
                  s_Given.end());
}
