// The ground marks: creation, the per-tick rise, spin and fade, and the additive squares.
#include "effects/world/ground_marks.h"

#include "core/math_3d.h"
#include "core/render_state.h"
#include "platform/gl_api.h"

// Keeps a fixed pool of marks that Live alone marks as used or free. Creation fills a slot, the
// update ages, lifts, turns and fades it over 18 ticks, and the render pass draws what is still
// live.
GroundMark g_GroundMarks[MAX_GROUND_MARKS];

void CreateGroundMark(int texture, const float position[3], float angle) {
    for (GroundMark& m : g_GroundMarks) {
        if (m.Live) continue;
        // Clears what the slot's last mark left, since only some of the fields are set below.
        m = GroundMark{};
        m.Live = 1;
        m.Type = texture;
        VectorCopy(position, m.Position);
        m.Light[0] = 0.6f;
        m.Light[1] = 1.0f;
        m.Light[2] = 0.8f;
        m.Angle[2] = angle;
        m.LifeTime = 18;
        m.Scale = 70.0f;
        m.Velocity[2] = 10.0f;
        return;
    }
}

void UpdateGroundMarks() {
    for (GroundMark& m : g_GroundMarks) {
        if (!m.Live) continue;
        // The tick that frees a mark still moves and fades it.
        if (--m.LifeTime <= 0) m.Live = 0;
        // Only the third angle is ever non-zero, so the turn leaves the upward velocity of 10
        // pointing straight up.
        MoveByAngle(m.Position, m.Angle, m.Velocity);
        if (m.LifeTime < 10) {
            const float x = static_cast<float>(m.LifeTime) * 0.1f;
            // Computed from the starting colour, not from the current one; 0.6, 1 and 0.8 must
            // match CreateGroundMark. At life 9 the light is 0.54, 0.9, 0.72.
            m.Light[0] = 0.6f * x;
            m.Light[1] = x;
            m.Light[2] = 0.8f * x;
        }
        // The spin slows with age: 17 degrees on the first tick, 16 on the next, 153 in total.
        m.Angle[2] -= static_cast<float>(m.LifeTime);
    }
}

void RenderGroundMarks() {
    for (const GroundMark& m : g_GroundMarks) {
        if (!m.Live) continue;
        gl.Color3f(m.Light[0], m.Light[1], m.Light[2]);
        RenderGroundMark(m.Type, m.Position, m.Scale, m.Angle[2]);
    }
}

// Sets no colour, so the caller must set one first.
void RenderGroundMark(int texture, const float position[3], float s, float angle) {
    BindTexture(texture);
    EnableAdditiveBlend();
    gl.PushMatrix();
    gl.Translatef(position[0], position[1], position[2]);
    // Rotation after translation turns the square about its own centre.
    gl.Rotatef(angle, 0.0f, 0.0f, 1.0f);
    gl.Begin(GL_QUADS);
    gl.TexCoord2f(0.0f, 1.0f);
    gl.Vertex3f(-s, -s, 0.0f);
    gl.TexCoord2f(1.0f, 1.0f);
    gl.Vertex3f(-s, s, 0.0f);
    gl.TexCoord2f(1.0f, 0.0f);
    gl.Vertex3f(s, s, 0.0f);
    gl.TexCoord2f(0.0f, 0.0f);
    gl.Vertex3f(s, -s, 0.0f);
    gl.End();
    gl.PopMatrix();
    DisableAlphaBlend();
}
