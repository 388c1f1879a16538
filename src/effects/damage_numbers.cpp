// The floating damage numbers: their pool, creation, tick and drawing.
#include "effects/damage_numbers.h"

#include "characters/upcalls.h"
#include "core/draw_2d.h"
#include "core/render_state.h"
#include "world/terrain_queries.h"

// Keeps a fixed pool of pop-up numbers, where Live marks a used slot. Creation fills a free slot,
// the update moves, slows and shrinks the number until its speed runs out, and drawing turns the
// remaining speed into alpha.
DamageNumber g_DamageNumbers[MAX_DAMAGE_NUMBERS];

namespace {

constexpr float kRaise = 140.0f;
constexpr float kStartSpeed = 10.0f;
constexpr float kRestingSize = 15.0f;
constexpr int kHitPicture = -2;

bool Hidden(const DamageNumber& d) { return d.Waiting && !(d.Position[2] > d.TargetHeight); }

}  // namespace

void CreateDamageNumber(const float position[3], int value, const float colour[3], float size, uint8_t rising,
                        uint8_t waiting) {
    for (DamageNumber& d : g_DamageNumbers) {
        if (d.Live) continue;
        d.Live = 1;
        d.Value = value;
        d.Size = size;
        d.Rising = rising;
        d.Waiting = waiting;
        for (int c = 0; c < 3; ++c) {
            d.Position[c] = position[c];
            d.Colour[c] = colour[c];
        }
        d.Position[2] += kRaise;
        d.TargetHeight = GetTerrainHeight(position[0], position[1]) + kRaise;
        d.Speed = kStartSpeed;
        return;
    }
}

void UpdateDamageNumbers() {
    for (DamageNumber& d : g_DamageNumbers) {
        if (!d.Live) continue;
        // Tested before the move, so the restart comes one tick after the crossing. A number
        // starting 30 units too low climbs 10, 9.7, 9.4 and 9.1, then gets its full speed back on
        // the fifth tick.
        if (d.Waiting && d.Position[2] > d.TargetHeight) {
            d.Speed = kStartSpeed;
            d.Waiting = 0;
        }
        if (d.Rising) d.Position[2] += d.Speed;
        d.Speed -= 0.3f;
        // A speed of 10 lasts 34 ticks, in which a rising number climbs about 172 units.
        if (d.Speed <= 0.0f) d.Live = 0;
        if (d.Value != kHitPicture) {
            d.Size -= 5.0f;
            // A number created smaller than 15 is raised to 15 on its first tick.
            if (d.Size < kRestingSize) d.Size = kRestingSize;
        }
    }
}

void RenderDamageNumbers(int band) {
    EnableAlphaBlend(true);
    DisableDepthTest();
    for (const DamageNumber& d : g_DamageNumbers) {
        if (!d.Live) continue;
        const float z = d.Position[2];
        if (band == 1 && z > 350.0f) continue;
        if (band == 2 && z <= 300.0f) continue;
        if (band == 0 && Hidden(d)) continue;
        RenderNumberSprite(d.Position, d.Value, d.Colour, d.Speed * 0.4f, d.Size);
    }
}
