// The OpenGL function table, filled with the real functions or with silent ones.
#include "platform/gl_api.h"

namespace {
template <typename R, typename... A>
R NullGl(A...) {
    return R();
}
template <typename R, typename... A>
constexpr auto NullFor(R (*)(A...)) -> R (*)(A...) {
    return &NullGl<R, A...>;
}

#define VASK_GL_REAL(ret, name, params, args) &::gl##name,
#define VASK_GLU_REAL(ret, name, params, args) &::name,
// Filled by position, so the list order here must be the member order in GlApi.
const platform::GlApi kRealGl = {VASK_GL_FUNCTIONS(VASK_GL_REAL) VASK_GLU_FUNCTIONS(VASK_GLU_REAL)};
#undef VASK_GL_REAL
#undef VASK_GLU_REAL
}  // namespace

platform::GlApi gl = kRealGl;

namespace {
enum ClientArray { VERTICES, TEX_COORDS, COLOURS, CLIENT_ARRAYS };
constexpr GLenum kClientArrayNames[CLIENT_ARRAYS] = {GL_VERTEX_ARRAY, GL_TEXTURE_COORD_ARRAY, GL_COLOR_ARRAY};
// 1 on, 0 off, -1 not known.
int s_ClientArrays[CLIENT_ARRAYS] = {-1, -1, -1};

void SwitchClientArray(ClientArray a, bool on) {
    // -1 equals neither 0 nor 1, so an unknown state always reaches GL.
    if (s_ClientArrays[a] == static_cast<int>(on)) return;
    s_ClientArrays[a] = on;
    if (on)
        gl.EnableClientState(kClientArrayNames[a]);
    else
        gl.DisableClientState(kClientArrayNames[a]);
}
}  // namespace

namespace platform {

void LoadRealGlApi() {
    gl = kRealGl;
    ForgetClientArrays();
}

void LoadNullGlApi() {
// Only the entry's type matters, not its current value. GetError then gives 0, which is
// GL_NO_ERROR, GetString gives null, and output parameters such as GetFloatv's stay untouched.
#define VASK_GL_NULL(ret, name, params, args) gl.name = NullFor(gl.name);
    VASK_GL_FUNCTIONS(VASK_GL_NULL)
    VASK_GLU_FUNCTIONS(VASK_GL_NULL)
#undef VASK_GL_NULL
    ForgetClientArrays();
}

void UseClientArrays(bool texCoords, bool colours) {
    SwitchClientArray(VERTICES, true);
    SwitchClientArray(TEX_COORDS, texCoords);
    SwitchClientArray(COLOURS, colours);
}

void ForgetClientArrays() {
    for (int& a : s_ClientArrays) a = -1;
}

}  // namespace platform
