// Fuzz target: the model reader (plain and both encoded forms), then posing and transforming what
// it accepted, so every index it let through is used.
#include <cstddef>
#include <cstdint>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static BmdModel model;
    if (size < 1) return 0;
    // The first byte picks the file name, and so the key of encoded bodies.
    const char* name = (data[0] & 1) ? "SFarmor1.bmd" : "Fuzz.bmd";
    if (!model.LoadFromMemory(name, data + 1, size - 1)) return 0;
    const float angle[3] = {10, 20, 30};
    const float head[2] = {5, 5};
    for (int a = 0; a < model.ActionCount && a < 4; ++a) {
        model.CurrentAction = static_cast<uint16_t>(a);
        float frame = 0.5f, prior = 0.0f;
        uint16_t priorAction = 0;
        model.PlayAnimation(&frame, &prior, &priorAction, 0.7f);
        model.AnimateBones(g_SharedBoneMatrices, frame, prior, priorAction, angle, head, false, true);
        model.TransformVertices(g_SharedBoneMatrices, angle, angle, nullptr, true, 0.0f);
    }
    model.Release();
    return 0;
}
