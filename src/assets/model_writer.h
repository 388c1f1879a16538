// Writes .bmd model files from a plain description (the sample-data tool and the tests use it; the
// client only reads models).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "assets/bmd_model.h"

struct ModelSource {
    struct Mesh {
        int16_t TextureSlot = 0;
        std::vector<BmdVertex> Vertices;
        std::vector<BmdNormal> Normals;
        std::vector<BmdTexCoord> TexCoords;
        std::vector<BmdTriangle> Triangles;
        std::string TextureName;
    };
    struct Action {
        int16_t KeyCount = 0;
        bool LockPositions = false;
        std::vector<std::array<float, 3>> RootPositions;  // KeyCount entries when locked
    };
    struct Bone {
        bool Dummy = false;
        std::string Name;
        int16_t Parent = -1;
        // Per action, KeyCount entries each.
        std::vector<std::vector<std::array<float, 3>>> Positions;
        std::vector<std::vector<std::array<float, 3>>> Rotations;
    };
    std::string Name;
    std::vector<Mesh> Meshes;
    std::vector<Action> Actions;
    std::vector<Bone> Bones;
};

// Fills every triangle's neighbours across its three edges (-1 where no triangle shares the edge).
void ComputeTriangleNeighbours(ModelSource::Mesh& mesh);
// A closed box around centre with the given half sizes, all on one bone, faces wound counter-clockwise
// seen from outside, one normal a face, texture coordinates 0..1 on every face.
ModelSource::Mesh MakeBoxMesh(const float centre[3], const float half[3], int16_t bone, const std::string& texture);
// A model of one such box on a root bone with a single still action of one key.
ModelSource MakeStillBoxModel(const std::string& name, const float centre[3], const float half[3],
                              const std::string& texture);

// The plain body (name, counts, meshes, actions, bones).
std::vector<uint8_t> WriteModelBody(const ModelSource& model);
// A whole file: "BMD", the version, then the body; version 12 (or armor) stores the length and the
// encoded body, with the armour key when armor is set.
std::vector<uint8_t> WriteModelFile(const ModelSource& model, uint8_t version, bool armor = false);
