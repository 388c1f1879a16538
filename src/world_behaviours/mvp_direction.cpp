// The ZozAvuz cut-scene: five seconds after the event reaches state 2 the camera tours five places of
// world 34 while scene monsters come out and form up.
#include "world_behaviours/mvp_direction.h"

#include "data/world_number.h"
#include "platform/clock.h"
#include "world_behaviours/direction.h"

namespace {

// Runs a scripted camera tour as a state machine advanced by Update. CheckState handles the wait
// and the clean-up, then RunScenes picks the stop by the director's camera move count, and each
// stop's method picks its action by the director's step. A stop works while m_bCameraArrived is
// set and clears that flag when its steps are used up. Monsters are addressed by their index in
// creation order, so adding or reordering a creation shifts the numbers used by later steps.
constexpr uint32_t kWaitMs = 5000;
constexpr float kNoWalkSpeed = -1.0f;

struct Tile {
    int x, y;
};

}  // namespace

void CMVP1STDirection::Init() {
    m_bWaiting = true;
    m_iState = 0;
    // The old start time may stay, because this flag makes the next wait take a new one.
    m_bWaitRearm = true;
}

bool CMVP1STDirection::IsDirected(const CDirection& director) const {
    return m_iState == 2 && !m_bWaiting && !director.m_bSceneFinished;
}

void CMVP1STDirection::Update(CDirection& director) {
    if (g_MapManager.WorldActive != 34) return;
    // This runs before the IsDirected test so that state 3 still removes the monsters after the
    // scene has finished.
    CheckState(director);
    if (!IsDirected(director)) return;
    director.HideInterface();
    RunScenes(director);
}

void CMVP1STDirection::CheckState(CDirection& director) {
    // The wait counts from the tick state 2 is first seen.
    if (m_iState != 2) m_bWaitRearm = true;
    if (m_iState == 2 && m_bWaiting) {
        const uint32_t now = platform::TimeGetTime();
        if (m_bWaitRearm) {
            m_dwWaitStart = now;
            m_bWaitRearm = false;
        }
        // The wait ends at exactly 5000 ms, and the unsigned difference also holds when the clock
        // wraps.
        if (now - m_dwWaitStart >= kWaitMs) m_bWaiting = false;
    }
    if (m_iState == 3) {
        director.DeleteDirectionMonsters();
        // Init sets the state back to 0, so the clean-up runs once for each time state 3 is
        // reached.
        Init();
    }
}

void CMVP1STDirection::RunScenes(CDirection& d) {
    // While MoveCamera answers true the tick ends here and no step of a stop runs.
    if (d.MoveCamera()) return;
    switch (d.m_iCameraMoveCount) {
        case 0:
            // The first flight sets off from the hero.
            d.SetCameraTarget(113, 232, 0, 300.0f);
            --d.m_iCameraMoveCount;
            break;
        // Stops 1 to 3 follow one pattern: without the arrived flag the camera gets its target,
        // with it the stop's own steps run.
        case 1:
            if (d.m_bCameraArrived) GatherAtTheGate(d);
            else d.SetCameraTarget(114, 220, 0, 40.0f);
            break;
        case 2:
            if (d.m_bCameraArrived) MarchToTheFront(d);
            else d.SetCameraTarget(114, 160, 0, 300.0f);
            break;
        case 3:
            if (d.m_bCameraArrived) HoldTheWalls(d);
            else d.SetCameraTarget(121, 75, 0, 300.0f);
            break;
        case 4:
            // This stop has no monster action: it delays at step 0 and gives the flag back at any
            // later step.
            if (!d.m_bCameraArrived) d.SetCameraTarget(121, 87, 0, 40.0f);
            else if (d.m_iStep == 0) d.TimeDelay(3000);
            else d.m_bCameraArrived = false;
            break;
        case 5:
            // The last stop sets no new target. LastSalute clears the flag when done, and the
            // other branch then removes the monsters and marks the scene finished, which makes
            // IsDirected false.
            if (d.m_bCameraArrived) {
                LastSalute(d);
            } else {
                d.DeleteDirectionMonsters();
                d.m_bSceneFinished = true;
            }
            break;
        default:
            break;
    }
}

// Segment 1: the leader and its two guards come out, the ranks gather behind them.
void CMVP1STDirection::GatherAtTheGate(CDirection& d) {
    const auto create = [&d](int type, int x, int y, float walk = kNoWalkSpeed) {
        d.CreateSceneMonster(type, x, y, 0.0f, true, true, walk);
    };
    const auto rank = [&d, &create](int type, int x, int y) {
        create(type, x, y);
        d.NextCameraStep();
    };
    // Fifteen monsters come out here, indices 0 to 14: the leader, two guards, four of type 345,
    // four of 344 and four of 341. The odd steps between are pauses, grouped by length at the end
    // of the switch, so the cases are not in numeric order.
    switch (d.m_iStep) {
        case 0: create(349, 114, 238, 0.18f); break;
        case 1: create(340, 113, 238, 0.227f); break;
        case 2: create(340, 115, 238, 0.227f); break;
        case 4: {
            // Each result gets its own variable so that all three calls are made every tick.
            // Chained directly with &&, a guard would not be moved while the one before it still
            // answers false.
            const bool a = d.MoveSceneMonster(0, 114, 234, 0.0f, 9);
            const bool b = d.MoveSceneMonster(1, 112, 232, 0.0f, 12);
            const bool c = d.MoveSceneMonster(2, 116, 232, 0.0f, 12);
            if (a && b && c) ++d.m_iStep;
            break;
        }
        case 6:
            // The next monster is created only once the guard's action call answers true; until
            // then this step repeats.
            if (d.PlaySceneMonsterAction(1, 8, 1, false, false)) create(345, 109, 229);
            break;
        case 8: create(345, 110, 230); break;
        case 10: create(345, 112, 230); break;
        case 12: create(345, 113, 229); break;
        case 14:
            if (d.PlaySceneMonsterAction(2, 8, 1, false, false)) create(344, 114, 229);
            break;
        case 16: create(344, 115, 230); break;
        case 18: create(344, 117, 230); break;
        case 20: create(344, 118, 229); break;
        case 22: rank(341, 110, 227); break;
        case 24: rank(341, 112, 227); break;
        case 26: rank(341, 114, 227); break;
        case 28: rank(341, 116, 227); break;
        case 30: d.PlaySceneMonsterAction(0, 8, 1, false, true); break;
        case 3: case 5: case 13: case 21: case 29: d.TimeDelay(1000); break;
        case 7: case 9: case 11: case 15: case 17: case 19: case 23: case 25: case 27: d.TimeDelay(660); break;
        case 31: d.TimeDelay(2000); break;
        default: d.m_bCameraArrived = false; break;
    }
}

// Segment 2: the rear ranks join and all 28 march to the front line.
void CMVP1STDirection::MarchToTheFront(CDirection& d) {
    // Entry i is the place of monster i. The first fifteen belong to the monsters of the gate
    // segment and the last thirteen to those created in step 0 below.
    static const Tile kTargets[28] = {
        {114, 222}, {110, 222}, {118, 222}, {107, 219}, {108, 220}, {110, 220}, {111, 219},
        {116, 219}, {117, 220}, {119, 220}, {120, 219}, {110, 217}, {112, 217}, {114, 217},
        {116, 217}, {110, 227}, {114, 227}, {118, 227}, {110, 229}, {112, 229}, {114, 229},
        {116, 229}, {118, 229}, {110, 231}, {112, 231}, {114, 231}, {116, 231}, {118, 231}};
    switch (d.m_iStep) {
        case 0: {
            static const Tile kRear[12] = {{110, 240}, {114, 240}, {118, 240}, {110, 242}, {112, 242}, {114, 242},
                                           {116, 242}, {118, 242}, {110, 244}, {112, 244}, {114, 244}, {116, 244}};
            // These take indices 15 to 26, the first three of type 348, and the single creation
            // after the loop is index 27.
            for (int i = 0; i < 12; ++i)
                d.CreateSceneMonster(i < 3 ? 348 : 341, kRear[i].x, kRear[i].y, 0.0f, false, false, kNoWalkSpeed);
            d.CreateSceneMonster(341, 118, 244, 0.0f, true, true, kNoWalkSpeed);
            break;
        }
        case 2: {
            // In the loop the move stands left of &&, so every monster is moved even after another
            // answered false. With the operands swapped, the rest would wait for the first one
            // still walking.
            bool all = true;
            for (int i = 0; i < 28; ++i)
                all = d.MoveSceneMonster(i, kTargets[i].x, kTargets[i].y, 0.0f, i == 0 ? 9 : 12) && all;
            if (all) ++d.m_iStep;
            break;
        }
        case 4: d.PlaySceneMonsterAction(0, 8, 1, false, true); break;
        case 6: d.PlaySceneMonsterAction(0, 9, 1, false, true); break;
        case 1: case 3: d.TimeDelay(1000); break;
        case 5: d.TimeDelay(2700); break;
        case 7: d.TimeDelay(3000); break;
        default: d.m_bCameraArrived = false; break;
    }
}

// Segment 3: the scene starts over at the walls with a new host already in place.
void CMVP1STDirection::HoldTheWalls(CDirection& d) {
    struct Placed {
        int type;
        Tile tile;
    };
    // The order matters: entries 25 and 26, the two of type 348, are the ones LastSalute addresses
    // by number.
    static const Placed kHost[27] = {
        {340, {110, 77}}, {340, {125, 77}}, {341, {90, 37}},  {341, {108, 73}}, {341, {109, 75}}, {341, {110, 73}},
        {341, {111, 75}}, {341, {112, 73}}, {341, {123, 73}}, {341, {124, 75}}, {341, {125, 73}}, {341, {126, 75}},
        {341, {127, 73}}, {341, {176, 20}}, {341, {117, 77}}, {341, {119, 77}}, {341, {121, 77}}, {340, {119, 83}},
        {344, {118, 79}}, {344, {120, 79}}, {344, {119, 90}}, {345, {116, 81}}, {345, {119, 81}}, {345, {122, 81}},
        {340, {119, 87}}, {348, {116, 90}}, {348, {122, 90}}};
    switch (d.m_iStep) {
        case 0:
            // The 28 marchers are removed in a step of their own before the new host is created,
            // since the later indices count within kHost alone. Nothing else here moves the step
            // on, so it is raised by hand.
            d.DeleteDirectionMonsters();
            ++d.m_iStep;
            break;
        case 1:
            for (int i = 0; i < 27; ++i)
                d.CreateSceneMonster(kHost[i].type, kHost[i].tile.x, kHost[i].tile.y, 0.0f, i == 16 || i == 26, false,
                                     kNoWalkSpeed);
            break;
        default: d.m_bCameraArrived = false; break;
    }
}

// Segment 5: the two standard-bearers salute before the scene ends.
void CMVP1STDirection::LastSalute(CDirection& d) {
    switch (d.m_iStep) {
        case 0: d.TimeDelay(2000); break;
        case 1:
            // Both calls are made in the same tick, so the two bearers salute together.
            d.PlaySceneMonsterAction(25, 3, 1, true, false);
            d.PlaySceneMonsterAction(26, 3, 1, true, true);
            break;
        case 2: d.TimeDelay(4000); break;
        default: d.m_bCameraArrived = false; break;
    }
}
