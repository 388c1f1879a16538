// Textured 2D quads held back and drawn in one array draw.
//
// While quads are held, every entry of the GL table points at a stand-in that first draws them and
// puts the table back: no other call can overtake them, whatever it changes (texture, blend, matrix).
#include "core/quad_batch.h"

#include "core/array_draw.h"
#include "platform/gl_api.h"

namespace {

platform::GlApi s_Saved;
bool s_Pending = false;
// Whether the held quads carry their own colours (the first had an alpha) or take the current one.
bool s_Coloured = false;
CornerArrays s_Quads;

#define VASK_GL_STAND_IN(ret, name, params, args) \
    ret StandIn##name params {                     \
        FlushQuadBatch();                          \
        return gl.name args;                       \
    }
VASK_GL_FUNCTIONS(VASK_GL_STAND_IN)
VASK_GLU_FUNCTIONS(VASK_GL_STAND_IN)
#undef VASK_GL_STAND_IN

void PutStandIns() {
    s_Saved = gl;
#define VASK_GL_PUT(ret, name, params, args) gl.name = StandIn##name;
    VASK_GL_FUNCTIONS(VASK_GL_PUT)
    VASK_GLU_FUNCTIONS(VASK_GL_PUT)
#undef VASK_GL_PUT
}

// An entry set anew while quads were held keeps its new value.
void TakeStandInsBack() {
#define VASK_GL_TAKE(ret, name, params, args) \
    if (gl.name == StandIn##name) gl.name = s_Saved.name;
    VASK_GL_FUNCTIONS(VASK_GL_TAKE)
    VASK_GLU_FUNCTIONS(VASK_GL_TAKE)
#undef VASK_GL_TAKE
}

// The table was replaced as a whole while quads were held (a new context or a test's recorder):
// they belonged to the table that went.
bool StandInsGone() { return gl.Begin != StandInBegin; }

void AddCorner(const float pos[2], const float tex[2], float alpha) {
    s_Quads.positions.push_back(pos[0]);
    s_Quads.positions.push_back(pos[1]);
    s_Quads.texCoords.push_back(tex[0]);
    s_Quads.texCoords.push_back(tex[1]);
    if (!s_Coloured) return;
    const float a = alpha > 0 ? alpha : 1.0f;
    for (float c : {1.0f, 1.0f, 1.0f, a}) s_Quads.colours.push_back(c);
}

// A quad with its own alpha joins quads that took the current colour: they get that colour as their
// corners' own. Nothing can have changed it while they were held, and the query goes past the stand-ins.
void GiveHeldQuadsTheCurrentColour() {
    float colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    s_Saved.GetFloatv(GL_CURRENT_COLOR, colour);
    s_Coloured = true;
    s_Quads.colourSize = 4;
    s_Quads.colours.clear();
    for (int i = 0, n = s_Quads.Count(); i < n; ++i) s_Quads.colours.insert(s_Quads.colours.end(), colour, colour + 4);
}

}  // namespace

void BatchQuad2D(const float pos[4][2], const float tex[4][2], float alpha) {
    if (s_Pending && StandInsGone()) {
        s_Pending = false;
        s_Quads.Clear(2, 0);
    }
    if (s_Pending && !s_Coloured && alpha > 0) GiveHeldQuadsTheCurrentColour();
    if (!s_Pending) {
        s_Coloured = alpha > 0;
        s_Quads.Clear(2, s_Coloured ? 4 : 0);
        PutStandIns();
        s_Pending = true;
    }
    for (int i = 0; i < 4; ++i) AddCorner(pos[i], tex[i], alpha);
}

void FlushQuadBatch() {
    if (!s_Pending) return;
    s_Pending = false;
    if (!StandInsGone()) TakeStandInsBack();
    DrawCornerArrays(GL_QUADS, s_Quads);
    // A quad with an alpha left the current colour white, and a batch with colours holds one.
    if (s_Coloured) gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    s_Quads.Clear(2, 0);
}
