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
const platform::GlApi kRealGl = {VASK_GL_FUNCTIONS(VASK_GL_REAL) VASK_GLU_FUNCTIONS(VASK_GLU_REAL)};
#undef VASK_GL_REAL
#undef VASK_GLU_REAL
}  // namespace

platform::GlApi gl = kRealGl;

namespace platform {

void LoadRealGlApi() {
    gl = kRealGl;
}

void LoadNullGlApi() {
#define VASK_GL_NULL(ret, name, params, args) gl.name = NullFor(gl.name);
    VASK_GL_FUNCTIONS(VASK_GL_NULL)
    VASK_GLU_FUNCTIONS(VASK_GL_NULL)
#undef VASK_GL_NULL
}

}  // namespace platform
