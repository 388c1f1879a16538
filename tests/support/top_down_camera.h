// Picture tests' camera straight above a point (+y up on the screen) and a one-pixel read-back.
#pragma once
#include "core/camera.h"
#include "platform/gl_api.h"
#include "world/view_frustum.h"

namespace picture {

struct Pixel {
    int r, g, b;
    int Sum() const { return r + g + b; }
};

inline Pixel ReadPixel(int x, int y) {
    unsigned char px[4] = {0, 0, 0, 0};
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    return {px[0], px[1], px[2]};
}

// Sprites face the camera through the world-to-eye matrix, so it is read back into the camera globals.
inline void LookDownAt(float x, float y, float height, int viewWidth, int viewHeight) {
    gl.Viewport(0, 0, viewWidth, viewHeight);
    gl.MatrixMode(GL_PROJECTION);
    gl.LoadIdentity();
    gl.gluPerspective(g_fCameraFOV, static_cast<double>(viewWidth) / viewHeight, 10.0, 10000.0);
    gl.MatrixMode(GL_MODELVIEW);
    gl.LoadIdentity();
    gl.gluLookAt(x, y, height, x, y, 0, 0, 1, 0);
    GLfloat m[16];
    gl.GetFloatv(GL_MODELVIEW_MATRIX, m);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) g_mCameraMatrix[row][col] = m[col * 4 + row];
    g_vCameraPosition[0] = x;
    g_vCameraPosition[1] = y;
    g_vCameraPosition[2] = height;
    const float centre[3] = {x, y, 0};
    CreateViewFrustum(viewWidth / 640.0f, centre);
}

}  // namespace picture
