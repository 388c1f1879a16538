// The capes of one character pass: held, stepped on the worker threads, then drawn in the order held.
#include "characters/cloth_batch.h"

#include <algorithm>
#include <vector>

#include "characters/character_cloth.h"
#include "characters/cloth/physics_cloth.h"
#include "characters/cloth/physics_cloth_mesh.h"
#include "core/render_switches.h"
#include "data/object_records.h"
#include "platform/worker_pool.h"

namespace {

constexpr int CLOTH_STEPS = 5;

// The pointers are borrowed from the character and its object, while the colour is copied so that
// the caller's array need not last until the flush.
struct HeldPiece {
    CHARACTER* Character;
    OBJECT* Object;
    CPhysicsCloth* Array;  // the object's cloth array when held: a changed array is not stepped
    CPhysicsCloth* Piece;
    bool White;
    float Colour[3];
    float Step;
    RenderSwitches Switches;
    bool Stepped;
};

bool s_Open = false;
std::vector<HeldPiece> s_Held;

// The array is compared first because Piece is reached through it: once the array has changed,
// Piece must not be read.
bool StillHeld(const HeldPiece& h) { return h.Object->Cloths == h.Array && h.Piece->GetOwner(); }

}  // namespace

void BeginClothBatch() {
    s_Open = true;
    s_Held.clear();
}

bool IsClothBatchOpen() { return s_Open; }

void QueueObjectCloth(CHARACTER* character, OBJECT* object, const float* colour, unsigned skipPieces, float step) {
    if (!object || !object->Cloths) return;
    // A mesh cloth writes the vertices its model draws next: it cannot wait.
    if (dynamic_cast<CPhysicsClothMesh*>(object->Cloths)) {
        RenderObjectCloth(character, object, colour, skipPieces, step);
        return;
    }
    for (int i = 0; i < object->ClothCount; ++i) {
        // The mask covers pieces 0 to 31; later ones are always taken, and the test on i keeps the
        // shift within the width of the mask.
        if (i < 32 && (skipPieces >> i) & 1u) continue;
        CPhysicsCloth* piece = GetObjectCloth(object, i);
        if (!piece || !piece->GetOwner()) continue;
        // The count must match the one given to RunPreparedSteps in the flush.
        piece->PrepareSteps(CLOTH_STEPS);
        HeldPiece h{character, object, object->Cloths, piece, colour == nullptr, {1.0f, 1.0f, 1.0f},
                    step, SaveRenderSwitches(), false};
        if (colour) std::copy(colour, colour + 3, h.Colour);
        s_Held.push_back(h);
    }
}

void FlushClothBatch() {
    s_Open = false;
    if (s_Held.empty()) return;
    // Decided before the workers start, so that each of them touches only its own record.
    for (HeldPiece& h : s_Held) h.Stepped = StillHeld(h);
    platform::RunParallel(static_cast<int>(s_Held.size()), [](int i) {
        HeldPiece& h = s_Held[static_cast<size_t>(i)];
        if (h.Stepped) h.Stepped = h.Piece->RunPreparedSteps(h.Step, CLOTH_STEPS);
    });
    const RenderSwitches after = SaveRenderSwitches();
    std::vector<const OBJECT*> torn;
    for (HeldPiece& h : s_Held) {
        // Checked again because a deletion earlier in this loop can take away the cloth of pieces
        // still to come.
        if (std::find(torn.begin(), torn.end(), h.Object) != torn.end() || !StillHeld(h)) continue;
        if (!h.Stepped) {
            DeleteCharacterCloth(h.Character, h.Object, nullptr);
            torn.push_back(h.Object);
            continue;
        }
        RestoreRenderSwitches(h.Switches);
        h.Piece->Render(h.White ? nullptr : h.Colour, 0);
    }
    // Drawing leaves the switches of the last piece set, so those found before the loop are put
    // back.
    RestoreRenderSwitches(after);
    s_Held.clear();
}
