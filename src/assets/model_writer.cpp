// The .bmd writer: field by field, little-endian, the inverse of the model reader.
#include "assets/model_writer.h"

#include <cstring>

#include "assets/model_decoder.h"

namespace {

// Serialises a ModelSource into bytes and builds simple box models that can be fed to it. Fields
// are appended strictly in sequence through a small appender that holds a reference to the
// caller's vector, so the order of the calls is the file layout. WriteModelFile takes the finished
// body, puts the header in front and encodes the body where the version or armour flag asks for
// it. MakeStillBoxModel builds on MakeBoxMesh, which lets ComputeTriangleNeighbours link the
// triangles once they all exist.
struct Out {
    std::vector<uint8_t>& b;
    void U8(uint8_t v) { b.push_back(v); }
    void I16(int16_t v) {
        b.push_back(static_cast<uint8_t>(v & 0xFF));
        // The cast to unsigned comes before the shift, so a negative value gives its plain bit
        // pattern: -1 is stored as FF FF and 0x1234 as 34 12.
        b.push_back(static_cast<uint8_t>((static_cast<uint16_t>(v) >> 8) & 0xFF));
    }
    void I32(int32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
    }
    void F(float f) {
        // The bits are copied, not converted: 1.0f is 0x3F800000 and is stored as 00 00 80 3F.
        int32_t v;
        std::memcpy(&v, &f, 4);
        I32(v);
    }
    void V3(const float* v) {
        F(v[0]);
        F(v[1]);
        F(v[2]);
    }
    void Text(const std::string& s, size_t n) {
        // The field is exactly n bytes: "root" in 32 gives four letters and 28 zeros, while a text
        // of n characters or more is cut and has no closing zero.
        for (size_t i = 0; i < n; ++i) b.push_back(i < s.size() ? static_cast<uint8_t>(s[i]) : 0);
    }
    void Zero(size_t n) { b.insert(b.end(), n, 0); }
};

}  // namespace

std::vector<uint8_t> WriteModelBody(const ModelSource& model) {
    std::vector<uint8_t> bytes;
    Out o{bytes};
    o.Text(model.Name, 32);
    // Counts are stored in 16 bits signed, so each list must stay within 32767 entries.
    o.I16(static_cast<int16_t>(model.Meshes.size()));
    o.I16(static_cast<int16_t>(model.Bones.size()));
    o.I16(static_cast<int16_t>(model.Actions.size()));
    for (const auto& m : model.Meshes) {
        o.I16(static_cast<int16_t>(m.Vertices.size()));
        o.I16(static_cast<int16_t>(m.Normals.size()));
        o.I16(static_cast<int16_t>(m.TexCoords.size()));
        o.I16(static_cast<int16_t>(m.Triangles.size()));
        o.I16(m.TextureSlot);
        for (const auto& v : m.Vertices) {
            o.I16(v.Node);
            // Two filler bytes bring the node to four, making a vertex record 16 bytes and a
            // normal record 20.
            o.Zero(2);
            o.V3(v.Position);
        }
        for (const auto& n : m.Normals) {
            o.I16(n.Node);
            o.Zero(2);
            o.V3(n.Normal);
            o.F(n.BindVertex);
        }
        for (const auto& t : m.TexCoords) {
            o.F(t.U);
            o.F(t.V);
        }
        for (const auto& t : m.Triangles) {
            o.U8(t.Polygon);
            o.Zero(1);
            // All four corner slots are written whatever Polygon says, which keeps each triangle
            // record at 64 bytes with the filler.
            for (int k = 0; k < 4; ++k) o.I16(t.VertexIndex[k]);
            for (int k = 0; k < 4; ++k) o.I16(t.NormalIndex[k]);
            for (int k = 0; k < 4; ++k) o.I16(t.TexCoordIndex[k]);
            for (int k = 0; k < 3; ++k) o.I16(t.EdgeTriangleIndex[k]);
            for (int k = 0; k < 4; ++k) o.U8(t.Reserved[k]);
            o.Zero(28);
        }
        o.Text(m.TextureName, 32);
    }
    for (const auto& a : model.Actions) {
        o.I16(a.KeyCount);
        o.U8(a.LockPositions ? 1 : 0);
        if (a.LockPositions)
            for (int k = 0; k < a.KeyCount; ++k) o.V3(a.RootPositions[k].data());
    }
    for (const auto& bone : model.Bones) {
        o.U8(bone.Dummy ? 1 : 0);
        // A dummy bone is its flag byte alone, with no name, parent or keys.
        if (bone.Dummy) continue;
        o.Text(bone.Name, 32);
        o.I16(bone.Parent);
        // Keys have no count of their own here; the counts stored with the actions tell how many
        // follow. Positions and Rotations need an entry per action with at least KeyCount keys
        // each.
        for (size_t a = 0; a < model.Actions.size(); ++a) {
            const int keys = model.Actions[a].KeyCount;
            for (int k = 0; k < keys; ++k) o.V3(bone.Positions[a][k].data());
            for (int k = 0; k < keys; ++k) o.V3(bone.Rotations[a][k].data());
        }
    }
    return bytes;
}

std::vector<uint8_t> WriteModelFile(const ModelSource& model, uint8_t version, bool armor) {
    std::vector<uint8_t> body = WriteModelBody(model);
    std::vector<uint8_t> file = {'B', 'M', 'D', version};
    if (armor || version == 12) {
        Out o{file};
        // The length precedes the encoded bytes; encoding keeps the size, so it serves for both
        // forms.
        o.I32(static_cast<int32_t>(body.size()));
        std::vector<uint8_t> enc(body.size());
        if (armor)
            EncodeArmorModelData(enc.data(), body.data(), static_cast<int>(body.size()));
        else
            EncodeModelData(enc.data(), body.data(), static_cast<int>(body.size()));
        file.insert(file.end(), enc.begin(), enc.end());
    } else {
        file.insert(file.end(), body.begin(), body.end());
    }
    return file;
}

void ComputeTriangleNeighbours(ModelSource::Mesh& mesh) {
    const int count = static_cast<int>(mesh.Triangles.size());
    for (int i = 0; i < count; ++i) {
        BmdTriangle& t = mesh.Triangles[i];
        for (int e = 0; e < 3; ++e) {
            t.EdgeTriangleIndex[e] = -1;
            const int a = t.VertexIndex[e], b = t.VertexIndex[(e + 1) % 3];
            for (int j = 0; j < count && t.EdgeTriangleIndex[e] == -1; ++j) {
                if (j == i) continue;
                const BmdTriangle& u = mesh.Triangles[j];
                for (int f = 0; f < 3; ++f) {
                    // Neighbours wound the same way run along a shared edge in opposite
                    // directions. In a box, triangle 0 (0, 2, 3) has edge 3-0 and triangle 1 (0,
                    // 3, 1) has 0-3, so they find each other.
                    if (u.VertexIndex[f] == b && u.VertexIndex[(f + 1) % 3] == a) {
                        t.EdgeTriangleIndex[e] = static_cast<int16_t>(j);
                        break;
                    }
                }
            }
        }
    }
}

ModelSource::Mesh MakeBoxMesh(const float centre[3], const float half[3], int16_t bone, const std::string& texture) {
    ModelSource::Mesh m;
    m.TextureName = texture;
    // The bits of i choose the side on x, y and z: corner 5 is binary 101, so +x, -y, +z.
    for (int i = 0; i < 8; ++i) {
        BmdVertex v{};
        v.Node = bone;
        v.Position[0] = centre[0] + ((i & 1) ? half[0] : -half[0]);
        v.Position[1] = centre[1] + ((i & 2) ? half[1] : -half[1]);
        v.Position[2] = centre[2] + ((i & 4) ? half[2] : -half[2]);
        m.Vertices.push_back(v);
    }
    // Faces as corner quads (counter-clockwise from outside) with their outward normal.
    static const struct {
        int c[4];
        float n[3];
    } kFaces[6] = {
        {{0, 2, 3, 1}, {0, 0, -1}}, {{4, 5, 7, 6}, {0, 0, 1}}, {{0, 1, 5, 4}, {0, -1, 0}},
        {{2, 6, 7, 3}, {0, 1, 0}},  {{0, 4, 6, 2}, {-1, 0, 0}}, {{1, 3, 7, 5}, {1, 0, 0}},
    };
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const auto& t : uv) m.TexCoords.push_back(BmdTexCoord{t[0], t[1]});
    for (int f = 0; f < 6; ++f) {
        BmdNormal n{};
        n.Node = bone;
        for (int c = 0; c < 3; ++c) n.Normal[c] = kFaces[f].n[c];
        m.Normals.push_back(n);
        // Each quad is split along its first and third corners: 4, 5, 7, 6 becomes 4, 5, 7 and 4,
        // 7, 6, both keeping the winding.
        const int tri[2][3] = {{0, 1, 2}, {0, 2, 3}};
        for (const auto& tc : tri) {
            BmdTriangle t{};
            t.Polygon = 3;
            for (int k = 0; k < 3; ++k) {
                t.VertexIndex[k] = static_cast<int16_t>(kFaces[f].c[tc[k]]);
                t.NormalIndex[k] = static_cast<int16_t>(f);
                t.TexCoordIndex[k] = static_cast<int16_t>(tc[k]);
            }
            m.Triangles.push_back(t);
        }
    }
    ComputeTriangleNeighbours(m);
    return m;
}

ModelSource MakeStillBoxModel(const std::string& name, const float centre[3], const float half[3],
                              const std::string& texture) {
    ModelSource m;
    m.Name = name;
    m.Meshes.push_back(MakeBoxMesh(centre, half, 0, texture));
    ModelSource::Action still;
    still.KeyCount = 1;
    m.Actions.push_back(still);
    ModelSource::Bone root;
    root.Name = "root";
    // One action holding one key, to match the still action above.
    root.Positions = {{{0.0f, 0.0f, 0.0f}}};
    root.Rotations = {{{0.0f, 0.0f, 0.0f}}};
    m.Bones.push_back(root);
    return m;
}
