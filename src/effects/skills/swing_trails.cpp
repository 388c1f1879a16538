// The weapon and object swing trails: appending, ageing and drawing.
#include "effects/skills/swing_trails.h"

#include "world/upcalls.h"

#include <cmath>

#include "characters/upcalls.h"
#include "core/render_state.h"
#include "data/object_records.h"
#include "platform/gl_api.h"

// Keeps two fixed pools of blade trails, each a list of edge point pairs with the newest first,
// and draws them as textured quads. The add functions find or start a trail and push a pair at the
// front, the update functions take pairs off the tail each tick, and the render functions draw
// trails with at least two pairs. The weapon versions of update and render end by calling the
// object versions, so calling both in one tick would age or draw the object trails twice.
WeaponSwingTrail g_WeaponSwingTrails[MAX_WEAPON_SWING_TRAILS];
ObjectSwingTrail g_ObjectSwingTrails[MAX_OBJECT_SWING_TRAILS];

namespace {

constexpr int kTexBlur01 = 32018;
constexpr int kTexBlur02 = 32243;
constexpr int kTexMotionMono = 32021;
constexpr int kTexLava = 32238;
constexpr float kJumpLimit = 300.0f;

// Moves the pairs back from the oldest to the newest, so none is overwritten before it is copied,
// then writes the new pair at 0. At a cap of 29, pair 28 goes into the spare slot 29 and the count
// stays 29, which drops it. Kind and colour belong to the whole trail, so the latest push
// recolours all of it.
template <typename Trail>
void Push(Trail& t, const float a[3], const float b[3], const float colour[3], int kind, int cap) {
    t.Kind = kind;
    for (int c = 0; c < 3; ++c) t.Colour[c] = colour[c];
    for (int n = t.Count - 1; n >= 0; --n) {
        if (n + 1 > cap) continue;
        for (int c = 0; c < 3; ++c) {
            t.CurveA[n + 1][c] = t.CurveA[n][c];
            t.CurveB[n + 1][c] = t.CurveB[n][c];
        }
    }
    for (int c = 0; c < 3; ++c) {
        t.CurveA[0][c] = a[c];
        t.CurveB[0][c] = b[c];
    }
    t.Count = t.Count + 1 > cap ? cap : t.Count + 1;
}

// Pairs 0 .. count-1 move one place back; pair 0 stays as it was.
template <typename Trail>
void ShiftBack(Trail& t) {
    // The callers lower Count first, so the last write lands at index Count, still inside the
    // arrays. A negative Count skips the loop.
    for (int n = t.Count - 1; n >= 0; --n)
        for (int c = 0; c < 3; ++c) {
            t.CurveA[n + 1][c] = t.CurveA[n][c];
            t.CurveB[n + 1][c] = t.CurveB[n][c];
        }
}

// Returns the owner's live trail, else the first free slot, else null. The whole pool is searched
// for a match before a free slot is taken, or an owner could get a second trail in an earlier gap.
// The caller must check Live to know which of the two it got.
template <typename Trail, typename Owner>
Trail* FindTrail(Trail* pool, int poolSize, Owner owner, int key) {
    for (int i = 0; i < poolSize; ++i) {
        Trail& t = pool[i];
        if (t.Live && t.Owner == owner && (key <= 0 || t.Key == key)) return &t;
    }
    for (int i = 0; i < poolSize; ++i)
        if (!pool[i].Live) return &pool[i];
    return nullptr;
}

// The limit holds for each axis by itself, not for the distance: a move of 200 on all three axes
// is about 346 long and still passes.
bool Jumps(const float p[3], const float q[3]) {
    for (int c = 0; c < 3; ++c)
        if (std::fabs(p[c] - q[c]) > kJumpLimit) return true;
    return false;
}

// Draws one quad between each two neighbouring pairs. With 4 pairs, u runs 0, 0.25, 0.5, 0.75 and
// the faded brightness 1, 0.75, 0.5, 0.25 from the newest to the oldest. A skipped jump leaves a
// gap, but the other quads keep their place in the texture.
template <typename Trail>
void DrawQuads(const Trail& t, bool fade, bool skipJumps) {
    const float count = static_cast<float>(t.Count);
    for (int j = 0; j + 1 < t.Count; ++j) {
        if (skipJumps && (Jumps(t.CurveA[j], t.CurveA[j + 1]) || Jumps(t.CurveB[j], t.CurveB[j + 1]))) continue;
        const float u0 = j / count, u1 = (j + 1) / count;
        const float f0 = fade ? (count - j) / count : 1.0f;
        const float f1 = fade ? (count - j - 1) / count : 1.0f;
        gl.Begin(GL_TRIANGLE_FAN);
        gl.Color3f(t.Colour[0] * f0, t.Colour[1] * f0, t.Colour[2] * f0);
        gl.TexCoord2f(u0, 1.0f);
        gl.Vertex3fv(t.CurveA[j]);
        gl.TexCoord2f(u0, 0.0f);
        gl.Vertex3fv(t.CurveB[j]);
        gl.Color3f(t.Colour[0] * f1, t.Colour[1] * f1, t.Colour[2] * f1);
        gl.TexCoord2f(u1, 0.0f);
        gl.Vertex3fv(t.CurveB[j + 1]);
        gl.TexCoord2f(u1, 1.0f);
        gl.Vertex3fv(t.CurveA[j + 1]);
        gl.End();
    }
}

int WeaponTexture(int kind) {
    switch (kind) {
    case 3: return kTexBlur02;
    case 4: return kTexBlur01;
    case 5: return kTexMotionMono;
    default: return kTexBlur01 + kind;
    }
}

int ObjectTexture(int kind) {
    switch (kind) {
    case 3: return kTexBlur02;
    case 4: return kTexBlur01;
    case 5: return kTexLava;
    // Small kinds are offsets from the first blur texture, so kind 1 gives 32019; from 32038 up
    // the kind is itself the texture number.
    default: return kind < 32038 ? kTexBlur01 + kind : kind;
    }
}

// Outlaw players swing dark trails.
// A player killer, or a monster that the creation table marks dark (its variant 1, the flag that the
// PK-level message also sets). A killer who came into view has only his PK level: the viewport leaves
// the flag alone.
bool DarkOwner(const CHARACTER* c) { return c && (c->PKLevel > 5 || c->Level == 1); }

}  // namespace

void AddWeaponSwingPoint(CHARACTER* owner, const float a[3], const float b[3], const float colour[3], int kind,
                         bool isShort, int key) {
    WeaponSwingTrail* t = FindTrail(g_WeaponSwingTrails, MAX_WEAPON_SWING_TRAILS, owner, key);
    if (!t) return;
    if (!t->Live) {
        t->Live = 1;
        t->Owner = owner;
        t->Count = 0;
        // Life is set only when the trail starts; later pushes don't renew it.
        t->Life = isShort ? 15 : 30;
        t->Key = key;
    }
    Push(*t, a, b, colour, kind, MAX_WEAPON_SWING_PAIRS);
}

void AddObjectSwingPoint(const void* owner, const float a[3], const float b[3], const float colour[3], int kind,
                         bool isShort, int key, int life) {
    ObjectSwingTrail* t = FindTrail(g_ObjectSwingTrails, MAX_OBJECT_SWING_TRAILS, owner, key);
    if (!t) return;
    if (!t->Live) {
        t->Live = 1;
        t->Owner = owner;
        t->Count = 0;
        // A life of 0 is accepted and ends the trail at the next update; only a negative one falls
        // back to 15 or 30.
        t->Life = life >= 0 ? life : (isShort ? 15 : 30);
        t->StartLife = t->Life;
        t->Key = key;
    }
    Push(*t, a, b, colour, kind, MAX_OBJECT_SWING_PAIRS);
}

void UpdateSwingTrails() {
    for (WeaponSwingTrail& t : g_WeaponSwingTrails) {
        if (!t.Live) continue;
        --t.Life;
        // Each tick costs a pair, so a trail grows only if more than one is pushed per tick. When
        // the life is over a second pair goes as well, and the slot is freed once none is left.
        --t.Count;
        ShiftBack(t);
        if (t.Life <= 0) {
            --t.Count;
            if (t.Count <= 0) t.Live = 0;
        }
    }
    UpdateObjectSwingTrails();
}

void UpdateObjectSwingTrails() {
    for (ObjectSwingTrail& t : g_ObjectSwingTrails) {
        if (!t.Live) continue;
        --t.Life;
        --t.Count;
        if (t.Life > 0) {
            ShiftBack(t);
        } else {
            // Object trails vanish at once when their life ends, where weapon trails shrink away.
            t.Count = 0;
            t.Live = 0;
        }
    }
}

void RenderSwingTrails() {
    for (const WeaponSwingTrail& t : g_WeaponSwingTrails) {
        if (!t.Live || t.Count < 2) continue;
        // The owner is read through the stored pointer at each draw, so it must still be valid
        // while the trail is live.
        const bool dark = DarkOwner(t.Owner);
        if (dark || t.Kind == 4 || t.Kind > 10)
            EnableSubtractBlend();
        else
            EnableAdditiveBlend();
        BindTexture(WeaponTexture(t.Kind));
        // Dark trails keep their full colour along the whole length; the others fade towards the
        // tail.
        DrawQuads(t, !dark, false);
    }
    RenderObjectSwingTrails();
}

void RenderObjectSwingTrails() {
    for (const ObjectSwingTrail& t : g_ObjectSwingTrails) {
        if (!t.Live || t.Count < 2) continue;
        EnableAdditiveBlend();
        BindTexture(ObjectTexture(t.Kind));
        // Trails with key 113 or 114 leave out quads whose ends lie too far apart, so a sudden
        // move isn't drawn as a long streak.
        DrawQuads(t, true, t.Key == 113 || t.Key == 114);
    }
}

void ClearObjectSwingTrails() {
    // Clearing Live is enough, because AddObjectSwingPoint resets the count when it reuses a slot.
    for (ObjectSwingTrail& t : g_ObjectSwingTrails) t.Live = 0;
}

void RemoveObjectSwingTrailsOf(const void* owner) {
    // Owners are compared by address only, and all trails of that owner go, whatever their key.
    for (ObjectSwingTrail& t : g_ObjectSwingTrails)
        if (t.Owner == owner) t.Live = 0;
}
