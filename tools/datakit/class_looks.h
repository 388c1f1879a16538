// The player classes' looks in the sample data: each class's build and the gear that sets its
// silhouette apart (head gear, a robe, kilt or cloak, the weapon in its hands).
#pragma once
#include <cstdint>

#include "assets/model_writer.h"

namespace datakit {

constexpr int PLAYER_CLASSES = 7;

// A class's body against the common one: its height, the spread of its shoulders, the thickness of
// its torso and limbs.
struct ClassBuild {
    float height, shoulders, girth;
};
// The build of class cls (0 ..  PLAYER_CLASSES - 1); any other, the common body.
ClassBuild ClassBuildOf(int cls);

// A piece of a class's gear and the point of the body it hangs from: the top of the head, the waist
// at the hips bone, the back between the shoulder tops, the grip of the right hand and of the left.
enum class GearPiece { HEAD, DRAPE, CLOAK, WEAPON, OFF_HAND };
// Appends class cls's piece (nothing, where the class has none) to the mesh, on the bone, placed from
// the anchor (in the bone's space) and sized by scale against a body about 190 units tall.
void AppendClassGear(ModelSource::Mesh& mesh, int cls, GearPiece piece, int16_t bone, const float anchor[3],
                     float scale);

}  // namespace datakit
