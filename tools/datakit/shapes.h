// Generated models of the sample data: the player skeleton, body parts on its bones, items by their
// group and props, each with its own proportions and colour.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "assets/model_writer.h"

namespace datakit {

// The player skeleton's bones (the head is bone 20, the hands 6 and 13, the cape hangs from 17), then
// the places the client hangs things on: the guild mark over the head at 26, the weapons' grips at 33
// (right hand) and 42 (left hand), a mount at 34 and what is carried on the back at 47; the others
// between them stand on the hips.
constexpr int SKELETON_BONES = 48;

// A stable hash of a name (colours and proportions follow it).
uint32_t NameHash(const std::string& name);
// A colour of the name: three bytes, never dark.
void NameColour(const std::string& name, unsigned char rgb[3]);

// What a bone does in the generated actions (stand, walk, attack, die in turn).
enum class BoneRole { NONE, SPINE, FORWARD_LIMB, BACK_LIMB, STRIKING_ARM, ROOT };
// Its swing (radians about its axis) at key k of n in an action of kind 0 stand, 1 walk, 2 attack, 3 die,
// 4 flinch, 5 idle.
float ActionSwing(int kind, BoneRole role, int k, int n);

// Appends a closed box on one bone to a mesh (its own corners, normals and texture coordinates).
void AppendBox(ModelSource::Mesh& mesh, const float centre[3], const float half[3], int16_t bone);

// The kind (0 stand, 1 walk, 2 attack, 3 die) of a player skeleton's action, by what the client
// plays it for.
int PlayerActionKind(int action);
// Bones and actions only, each moving as its PlayerActionKind, no meshes.
ModelSource SkeletonModel(const std::string& name, int actions);
// A body part on the skeleton's bones with one still action: part 0 helm, 1 armour, 2 pants,
// 3 gloves, 4 boots; -1 a plain piece on the hips. capeGrid adds a third mesh of columns x rows
// corners for a cloth grid. A class's own part (cls 0 and up) has the class's build and carries its
// gear (class_looks.h).
ModelSource PlayerPartModel(const std::string& name, int part, const std::string& texture, int capeColumns = 0,
                            int capeRows = 0, int cls = -1);
// An item of an item group (0 swords ... 15 books) shaped by its group, sized by its name.
ModelSource ItemModel(const std::string& name, int group, const std::string& texture);
// The body plans of the generated creatures.
enum class BodyPlan { HUMANOID, BEAST, FLYER, BOSS };
// A jointed body (hips, spine, head, two fore and two hind limbs, a bone each) of the plan, standing
// on its origin, facing -y (a humanoid FIGURE_HEIGHT x scale units tall); action a moves as kinds[a]
// (0 stand, 1 walk, 2 attack, 3 die, 4 flinch, 5 idle).
// A body of more than the figure's bones (`bones` in all) carries the rest at the tip of its striking
// limb, where the client looks for the points of a larger skeleton; every action of it has at least
// `keys` keys (0: the plan's own counts).
constexpr float FIGURE_HEIGHT = 192.0f;
ModelSource FigureModel(const std::string& name, const std::vector<int>& kinds, const std::string& texture,
                        float scale = 1.0f, BodyPlan plan = BodyPlan::HUMANOID, int bones = 0, int keys = 0);
// Appends still bones until the model has `count`, each standing at `at` from its parent: `parent`, or
// with -1 each of the model's own bones in turn, so a client that looks for a high bone number finds a
// point on the body (the monsters whose deaths throw pieces from bones far past the figure's seven).
void AddAnchorBones(ModelSource& m, int count, int16_t parent = -1, std::array<float, 3> at = {0.0f, 0.0f, 0.0f});
// The humanoid figure of a player class in its build and gear (class_looks.h), sized so its highest
// point stands `height` units above its origin.
ModelSource ClassFigureModel(const std::string& name, int cls, const std::vector<int>& kinds,
                             const std::string& texture, float height);
// The kind of a monster body's action by what the client plays it for: 0 stands, 1 the idle stand,
// 2 walk, 3 and 4 (and the special attacks past 6) strike, 5 the flinch of a hit, 6 the fall.
int MonsterActionKind(int action);
// MonsterActionKind of each of that many actions.
std::vector<int> MonsterActionKinds(int actions);
// Any other model: one to three boxes sized by its name, standing on its origin, each action that many
// keys long.
ModelSource PropModel(const std::string& name, const std::string& texture, int actions = 1, int keys = 1);

}  // namespace datakit
