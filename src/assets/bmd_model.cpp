// The model table and the .bmd reader: plain and encoded bodies, texture-name flags, release.
#include "assets/bmd_model.h"

#include "assets/bone_animation.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/error_report.h"
#include "core/math_3d.h"
#include "assets/mesh_layout.h"
#include "assets/model_decoder.h"
#include "assets/texture_registry.h"
#include "core/packet_reader.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/paths.h"

// Turns the bytes of a model file into the arrays of one record and frees them again. Open fetches
// the file and hands it to LoadFromMemory, which empties the record, runs Parse and acts on its
// result. Parse checks every count against the bytes left before allocating from it, so a failure
// can leave a half-filled record that FreeAll still knows how to walk. TakeParsed moves a finished
// record into another, and BuildActionQuaternions derives the rotation data of one action later,
// on request.
BmdModel g_ModelTable[MAX_MODELS];

// Gives null for a number outside the table. The pointer refers to a static slot, so callers must
// not delete it, and the slot may hold no loaded model yet.
BmdModel* GetModel(int modelNumber) {
    if (modelNumber < 0 || modelNumber >= MAX_MODELS) return nullptr;
    return &g_ModelTable[modelNumber];
}

namespace {

// Sizes of the records in the file, not of the structs in memory. A vertex is a 2-byte node, 2
// skipped bytes and three floats, 16 in all; a normal adds a 4-byte index, which makes 20.
constexpr size_t TRIANGLE_FILE_SIZE = 64;
constexpr size_t VERTEX_FILE_SIZE = 16;
constexpr size_t NORMAL_FILE_SIZE = 20;
constexpr size_t TEXCOORD_FILE_SIZE = 8;
constexpr uint8_t VERSION_ENCODED = 12;
constexpr uint8_t VERSION_UNREADABLE = 14;
const char* const ARMOR_SKELETON_FILE = "SFarmor1.bmd";

// The cast restores the sign: bytes FF FF combine to 65535 and come back as -1, which the range
// checks in Parse rely on.
int16_t ShortAt(const uint8_t* p) { return static_cast<int16_t>(p[0] | (p[1] << 8)); }

// An array of vectors stored back to back: one bound check and one copy (the format and this
// client are both little-endian).
void ReadVec3Array(PacketReader& r, float (*out)[3], int count) {
    static_assert(sizeof(float) == 4, "file floats are 4 bytes");
    if (count > 0) r.Bytes(out, static_cast<size_t>(count) * 12);
}

}  // namespace

// True only when at least one suffix letter was read and all those read are known. "skin_RH.jpg"
// sets Bright and Hidden and gives true; "skin_Rx.jpg" gives false but leaves Bright set, so the
// flags count only after a true result.
bool TextureScript::Parse(const char* textureName) {
    char name[33];
    std::snprintf(name, sizeof(name), "%s", textureName ? textureName : "");
    bool parsed = false;
    // The first underscore decides: in "a_b_R.jpg" the unknown 'b' ends the parse before the R is
    // seen.
    const char* underscore = std::strchr(name, '_');
    if (!underscore) return parsed;
    // The suffix: "_" and at most four letters, ending at the next dot.
    for (int i = 1; i < 5 && underscore[i] && underscore[i] != '.'; ++i) {
        switch (underscore[i]) {
            case 'R': Bright = 1; break;
            case 'H': Hidden = 1; break;
            case 'S': Scroll = 1; break;
            case 'N': NoEnv = 1; break;
            default:
                parsed = false;
                // Letters are case-sensitive, so the 'r' of this name lands here as unknown; the
                // exact match still gives it Bright.
                if (std::strcmp(name, "vask_rgb_lights.jpg") == 0) {
                    Bright = 1;
                    parsed = true;
                }
                return parsed;
        }
        parsed = true;
    }
    return parsed;
}

// Null pointers and zero counts are what FreeAll needs to run on a record that was never loaded,
// as LoadFromMemory does through Release.
BmdModel::BmdModel() {
    std::memset(Name, 0, sizeof(Name));
    Version = 0;
    BoneCount = MeshCount = ActionCount = 0;
    Meshes = nullptr;
    Bones = nullptr;
    Actions = nullptr;
    TextureNames = nullptr;
    TextureIds = nullptr;
    KeyTable = nullptr;
    KeyVectors = nullptr;
    KeyQuaternions = nullptr;
    KeySteps = nullptr;
    VertexLighting = 0;
    Light[0] = Light[1] = Light[2] = 0.0f;
    HeadBone = 0;
    std::memset(MarkerBones, 0, sizeof(MarkerBones));
    Scale = 0.0f;
    Origin[0] = Origin[1] = Origin[2] = 0.0f;
    Angle[0] = Angle[1] = Angle[2] = 0.0f;
    RootHeight = 0.0f;
    ScrollMesh = 0;
    SkinIndex = 0;
    HideSkin = 0;
    CurrentAction = 0;
    AnimationFrame = 0.0f;
    CurrentFrame = 0;
    std::memset(SoundSet, 0, sizeof(SoundSet));
    ModelNumber = 0;
    Loaded = 0;
}

// At exit the registry may already be gone: only the record's own memory is freed.
BmdModel::~BmdModel() { FreeAll(false); }

void BmdModel::BuildActionQuaternions(int action) {
    if (action < 0 || action >= ActionCount || !Actions || !Bones || Actions[action].QuaternionsBuilt) return;
    // Set before the work, so a later call for the same action returns at the guard above.
    Actions[action].QuaternionsBuilt = 1;
    const int keys = Actions[action].KeyCount;
    for (int b = 0; b < BoneCount; ++b) {
        const BmdBone& bone = Bones[b];
        // Bones without key data have nothing to convert: Parse leaves Keys unset for a dummy
        // bone.
        if (bone.Dummy || !bone.Keys) continue;
        const BmdBoneKeys& k = bone.Keys[action];
        for (int i = 0; i < keys; ++i) EulerToQuaternion(k.Rotations[i], k.Quaternions[i]);
        if (!k.Steps) continue;
        // A step joins a key to the next one, so all quaternions must be converted first. Five
        // keys fill steps 0 to 3 and leave the last slot as allocated; one key or none fills no
        // step.
        for (int i = 0; i + 1 < keys; ++i) {
            k.Steps[i].Still = Vector4Compare(k.Quaternions[i], k.Quaternions[i + 1]);
            QuaternionArcOf(k.Quaternions[i], k.Quaternions[i + 1], k.Steps[i].Arc);
        }
    }
}

// Replaces the constructor's 0, which would be a real mesh or bone index, with -1, which is none.
void BmdModel::FinishLoad() {
    ScrollMesh = -1;
    HeadBone = -1;
}

// Unlike the destructor, also gives back the texture references. Loaded is not touched here, so
// the caller has to set it.
void BmdModel::Release() { FreeAll(true); }

// Works on a partly read record, because Parse stores the counts together with their arrays before
// it reads any content. Pointers and counts are cleared at the end, so a second call finds nothing
// to free.
void BmdModel::FreeAll(bool releaseTextures) {
    ForgetTransformedPositions();
    // Root positions are allocated per action and must go before the Actions array that points to
    // them.
    for (int a = 0; a < ActionCount && Actions; ++a) delete[] Actions[a].RootPositions;
    for (int m = 0; m < MeshCount && Meshes; ++m) {
        BmdMesh& mesh = Meshes[m];
        delete[] mesh.Vertices;
        delete[] mesh.Normals;
        delete[] mesh.TexCoords;
        delete[] mesh.Triangles;
        delete mesh.Flags;
        ForgetMeshLayout(mesh);
        // One reference per mesh, as the texture opener took them: by the mesh's own index, so
        // meshes sharing a slot never give back a reference another model holds.
        if (releaseTextures && TextureIds && !IsStartupTextureId(TextureIds[m]))
            DeleteBitmap(static_cast<uint32_t>(TextureIds[m]), false);
    }
    delete[] Meshes;
    delete[] Bones;
    delete[] Actions;
    delete[] TextureNames;
    delete[] TextureIds;
    // These four blocks hold the key data of all bones. The Keys pointer in a bone only points
    // into them and must never be deleted by itself.
    delete[] KeyTable;
    delete[] KeyVectors;
    delete[] KeyQuaternions;
    delete[] KeySteps;
    KeyTable = nullptr;
    KeyVectors = nullptr;
    KeyQuaternions = nullptr;
    KeySteps = nullptr;
    Meshes = nullptr;
    Bones = nullptr;
    Actions = nullptr;
    TextureNames = nullptr;
    TextureIds = nullptr;
    MeshCount = BoneCount = ActionCount = 0;
}

// A loaded model is kept, without reading the file, unless reload is set. Folder and file name are
// joined as they are, so the folder must end with its own separator.
bool BmdModel::Open(const char* folder, const char* fileName, bool reload) {
    if (Loaded == 1) {
        if (!reload) return true;
        Release();
    } else {
        Release();
    }
    std::string path = std::string(folder ? folder : "") + (fileName ? fileName : "");
    std::vector<uint8_t> bytes;
    if (!platform::ReadFileBytes(path.c_str(), bytes)) {
        // The old contents are already gone here, so a failed read leaves an empty record, even on
        // a reload.
        Loaded = 0;
        return false;
    }
    // The name goes on without its folder, because Parse compares it with a bare file name to
    // choose the decoder.
    return LoadFromMemory(fileName, bytes.data(), bytes.size());
}

// Replaces whatever the record holds, with no check of Loaded, and is the place where a Parse
// result becomes a log line or a message box.
bool BmdModel::LoadFromMemory(const char* fileName, const uint8_t* data, size_t size) {
    Release();
    Loaded = 0;
    const char* name = fileName ? fileName : "";
    switch (Parse(name, data, size)) {
        case ModelParse::Read: return true;
        case ModelParse::Corrupted:
            // Parse stops at the first bad value and leaves its arrays in place, so they are freed
            // here.
            Release();
            Loaded = 0;
            g_ErrorReport.Write("%s - File corrupted.\r\n", name);
            return false;
        // Parse gives this result before allocating anything, so there is nothing to release.
        case ModelParse::NotDecrypted: {
            char text[256];
            std::snprintf(text, sizeof(text), "%s file bmd not decrypted.", name);
            platform::ShowMessageBox(text, nullptr, platform::MB_OK);
            platform::SendMessage(platform::MSG_DESTROY, platform::DESTROY_AFTER_FAILURE, 0);
            return false;
        }
    }
    return false;
}

// Overwrites the array pointers without freeing them, so the record must be empty on entry. On
// Corrupted the caller has to release what was read so far. The version is in byte 3 and a plain
// body starts at byte 4.
ModelParse BmdModel::Parse(const char* fileName, const uint8_t* data, size_t size) {
    const char* name = fileName ? fileName : "";
    const auto corrupted = [] { return ModelParse::Corrupted; };
    if (!data || size < 4) return corrupted();
    Version = data[3];

    // Declared outside the branch because body points into it until the last read.
    std::vector<uint8_t> decoded;
    const uint8_t* body = data + 4;
    size_t bodySize = size - 4;
    const bool armor = std::strcmp(name, ARMOR_SKELETON_FILE) == 0;
    // The armor skeleton is recognised by its exact name and takes its own decoder whatever its
    // version, so the unreadable version is refused only for other files.
    if (armor || Version == VERSION_ENCODED) {
        PacketReader head(data, size);
        head.Skip(4);
        // Encoded files carry a 4-byte length after the header: a file of 108 bytes can state at
        // most 100.
        int32_t length = head.Int();
        // The stated length may not exceed what the file holds.
        if (head.Overrun() || length < 0 || static_cast<size_t>(length) > head.Remaining()) return corrupted();
        decoded.resize(static_cast<size_t>(length));
        if (armor)
            DecodeArmorModelData(decoded.data(), head.Current(), length);
        else
            DecodeModelData(decoded.data(), head.Current(), length);
        body = decoded.data();
        bodySize = decoded.size();
    } else if (Version == VERSION_UNREADABLE) {
        return ModelParse::NotDecrypted;
    }

    PacketReader r(body, bodySize);
    r.Text(Name, sizeof(Name), 32);
    const int meshCount = r.Short();
    const int boneCount = r.Short();
    const int actionCount = r.Short();
    if (r.Overrun() || meshCount < 0 || meshCount > MAX_MESHES || boneCount < 0 || boneCount > MAX_BONES ||
        actionCount < 0)
        return corrupted();
    // Every action costs at least 3 bytes: a count beyond the data is refused before allocating.
    if (static_cast<size_t>(actionCount) * 3 > r.Remaining()) return corrupted();

    // Stored before any mesh is read, so that a release after a later failure walks the right
    // number of entries.
    MeshCount = static_cast<int16_t>(meshCount);
    BoneCount = static_cast<int16_t>(boneCount);
    ActionCount = static_cast<int16_t>(actionCount);
    // A count of zero still allocates one element, so the pointers are never null after this
    // point. The trailing () initialises the entries, which lets FreeAll pass over meshes that
    // were not reached.
    Meshes = new BmdMesh[meshCount > 0 ? meshCount : 1]();
    Bones = new BmdBone[boneCount > 0 ? boneCount : 1]();
    Actions = new BmdAction[actionCount > 0 ? actionCount : 1]();
    TextureNames = new char[meshCount > 0 ? meshCount : 1][32]();
    TextureIds = new int32_t[meshCount > 0 ? meshCount : 1]();

    for (int m = 0; m < meshCount; ++m) {
        BmdMesh& mesh = Meshes[m];
        mesh.SkipEnvPass = 0;
        mesh.VertexCount = r.Short();
        mesh.NormalCount = r.Short();
        mesh.TexCoordCount = r.Short();
        mesh.TriangleCount = r.Short();
        mesh.TextureSlot = r.Short();
        if (r.Overrun() || mesh.VertexCount < 0 || mesh.NormalCount < 0 || mesh.TexCoordCount < 0 ||
            mesh.TriangleCount < 0 || mesh.VertexCount > MAX_VERTICES || mesh.NormalCount > MAX_VERTICES ||
            mesh.TextureSlot < 0 || mesh.TextureSlot >= meshCount) {
            // No arrays exist for this mesh yet, so its counts must not claim any elements.
            mesh.VertexCount = mesh.NormalCount = mesh.TexCoordCount = mesh.TriangleCount = 0;
            return corrupted();
        }
        // Bytes the mesh must still have, with 32 for its texture name. 100 vertices, 100 normals,
        // 80 texture coordinates and 50 triangles need 1600 + 2000 + 640 + 3200 + 32 = 7472.
        const size_t need = mesh.VertexCount * VERTEX_FILE_SIZE + mesh.NormalCount * NORMAL_FILE_SIZE +
                            mesh.TexCoordCount * TEXCOORD_FILE_SIZE + mesh.TriangleCount * TRIANGLE_FILE_SIZE + 32;
        if (need > r.Remaining()) {
            mesh.VertexCount = mesh.NormalCount = mesh.TexCoordCount = mesh.TriangleCount = 0;
            return corrupted();
        }
        mesh.Vertices = new BmdVertex[mesh.VertexCount > 0 ? mesh.VertexCount : 1]();
        mesh.Normals = new BmdNormal[mesh.NormalCount > 0 ? mesh.NormalCount : 1]();
        mesh.TexCoords = new BmdTexCoord[mesh.TexCoordCount > 0 ? mesh.TexCoordCount : 1]();
        mesh.Triangles = new BmdTriangle[mesh.TriangleCount > 0 ? mesh.TriangleCount : 1]();
        // Each record in one read (the size check above holds them all), its fields at their offsets; the
        // floats are copied as they lie (the format and this client are both little-endian).
        for (int i = 0; i < mesh.VertexCount; ++i) {
            BmdVertex& v = mesh.Vertices[i];
            uint8_t raw[VERTEX_FILE_SIZE];
            r.Bytes(raw, sizeof raw);
            v.Node = ShortAt(raw);
            std::memcpy(v.Position, raw + 4, 12);
            // With no bones every node fails this test, so a model that has vertices must have a
            // bone.
            if (v.Node < 0 || v.Node >= boneCount) return corrupted();
        }
        for (int i = 0; i < mesh.NormalCount; ++i) {
            BmdNormal& n = mesh.Normals[i];
            uint8_t raw[NORMAL_FILE_SIZE];
            r.Bytes(raw, sizeof raw);
            n.Node = ShortAt(raw);
            std::memcpy(n.Normal, raw + 4, 12);
            std::memcpy(&n.BindVertex, raw + 16, 4);
            if (n.Node < 0 || n.Node >= boneCount) return corrupted();
        }
        for (int i = 0; i < mesh.TexCoordCount; ++i) {
            uint8_t raw[TEXCOORD_FILE_SIZE];
            r.Bytes(raw, sizeof raw);
            std::memcpy(&mesh.TexCoords[i].U, raw, 4);
            std::memcpy(&mesh.TexCoords[i].V, raw + 4, 4);
        }
        for (int i = 0; i < mesh.TriangleCount; ++i) {
            BmdTriangle& t = mesh.Triangles[i];
            uint8_t raw[TRIANGLE_FILE_SIZE];
            r.Bytes(raw, sizeof raw);
            t.Polygon = raw[0];
            // The indexes are packed in 2-byte steps: vertices from byte 2, normals from 10,
            // texture coordinates from 18, edges from 26. Of the 64 bytes, those from 36 on are
            // read but not kept.
            for (int k = 0; k < 4; ++k) t.VertexIndex[k] = ShortAt(raw + 2 + 2 * k);
            for (int k = 0; k < 4; ++k) t.NormalIndex[k] = ShortAt(raw + 10 + 2 * k);
            for (int k = 0; k < 4; ++k) t.TexCoordIndex[k] = ShortAt(raw + 18 + 2 * k);
            for (int k = 0; k < 3; ++k) t.EdgeTriangleIndex[k] = ShortAt(raw + 26 + 2 * k);
            std::memcpy(t.Reserved, raw + 32, 4);
            // Corners index the mesh's own arrays; anything else would draw from outside them.
            for (int k = 0; k < 3; ++k) {
                // An edge index may also be -1, which the corner indexes may not.
                if (t.VertexIndex[k] < 0 || t.VertexIndex[k] >= mesh.VertexCount || t.NormalIndex[k] < 0 ||
                    t.NormalIndex[k] >= mesh.NormalCount || t.TexCoordIndex[k] < 0 ||
                    t.TexCoordIndex[k] >= mesh.TexCoordCount || t.EdgeTriangleIndex[k] < -1 ||
                    t.EdgeTriangleIndex[k] >= mesh.TriangleCount)
                    return corrupted();
            }
        }
        r.Text(TextureNames[m], 32, 32);
        // A name that fills all 32 bytes would have no terminator, so at most 31 characters are
        // kept.
        TextureNames[m][31] = 0;
        TextureScript script;
        // Flags stays unset for a name without a valid suffix; a partly filled script is dropped
        // with the local.
        if (script.Parse(TextureNames[m])) mesh.Flags = new TextureScript(script);
    }

    for (int a = 0; a < actionCount; ++a) {
        BmdAction& action = Actions[a];
        action.PlayOnce = 0;
        action.PlaySpeed = 0.0f;
        action.KeyCount = r.Short();
        action.LockPositions = r.Byte();
        if (r.Overrun() || action.KeyCount < 0) {
            // Cleared on failure so that the flag is never left set without RootPositions behind
            // it.
            action.LockPositions = 0;
            return corrupted();
        }
        if (action.LockPositions) {
            if (static_cast<size_t>(action.KeyCount) * 12 > r.Remaining()) {
                action.LockPositions = 0;
                return corrupted();
            }
            action.RootPositions = new float[action.KeyCount > 0 ? action.KeyCount : 1][3]();
            ReadVec3Array(r, action.RootPositions, action.KeyCount);
        }
    }

    // Each bone with keys has 24 bytes of the file a key of every action; an action without keys
    // still gets one slot. The bone records are walked once first to count the bones with keys.
    size_t fileKeys = 0, slots = 0;
    // The two sums differ when an action has no keys: actions of 10, 0 and 5 keys give fileKeys 15
    // and slots 16.
    for (int a = 0; a < actionCount; ++a) {
        fileKeys += static_cast<size_t>(Actions[a].KeyCount);
        slots += Actions[a].KeyCount > 0 ? static_cast<size_t>(Actions[a].KeyCount) : 1;
    }
    size_t keyedBones = 0;
    {
        // A copy of the reader, so r stays at the first bone. The skip must match what the second
        // walk reads: name 32, parent 2 and 24 a key, or 394 bytes for 15 keys.
        PacketReader scan = r;
        for (int b = 0; b < boneCount && !scan.Overrun(); ++b) {
            if (scan.Byte()) continue;
            scan.Skip(32 + 2 + fileKeys * 24);
            if (!scan.Overrun()) ++keyedBones;
        }
    }
    if (keyedBones > 0 && actionCount > 0) {
        // Sized once for all keyed bones, since the bones keep pointers into the blocks. Two keyed
        // bones, three actions and 16 slots give 6 table entries, 64 vectors, 32 quaternions and
        // 32 steps.
        KeyTable = new BmdBoneKeys[keyedBones * static_cast<size_t>(actionCount)]();
        KeyVectors = new float[2 * slots * keyedBones][3];  // the file fills them; a keyless action's slot is zeroed
        KeyQuaternions = new float[slots * keyedBones][4]();
        KeySteps = new BmdKeyStep[slots * keyedBones]();
    }
    size_t keyed = 0;
    for (int b = 0; b < boneCount; ++b) {
        BmdBone& bone = Bones[b];
        bone.Dummy = r.Byte();
        if (r.Overrun()) return corrupted();
        // A dummy bone is a single byte in the file and uses up no share of the key blocks.
        if (bone.Dummy) continue;
        r.Text(bone.Name, sizeof(bone.Name), 32);
        bone.Parent = r.Short();
        if (r.Overrun() || bone.Parent < -1 || bone.Parent >= boneCount) return corrupted();
        if (fileKeys * 24 > r.Remaining()) return corrupted();
        // Without actions no key blocks were allocated, so Keys must stay unset.
        if (actionCount == 0) continue;
        // Keeps this walk inside the blocks, which were sized by the count of the first one.
        if (keyed >= keyedBones) return corrupted();
        bone.Keys = KeyTable + keyed * static_cast<size_t>(actionCount);
        // Each bone's share is all its position slots, then all its rotation slots. With 16 slots
        // the second keyed bone starts at vector 32 and its rotations at 48; after actions of 10
        // and 0 keys, own is 11, so its third action has positions at 43 and rotations at 59.
        float(*vectors)[3] = KeyVectors + 2 * slots * keyed;
        const size_t base = slots * keyed;
        ++keyed;
        size_t own = 0;  // the action's first slot within the bone's
        for (int a = 0; a < actionCount; ++a) {
            const int keys = Actions[a].KeyCount;
            BmdBoneKeys& k = bone.Keys[a];
            k.Positions = vectors + own;
            k.Rotations = vectors + slots + own;
            k.Quaternions = KeyQuaternions + base + own;
            k.Steps = KeySteps + base + own;
            own += keys > 0 ? static_cast<size_t>(keys) : 1;
            if (keys > 0) {
                // For each action the file stores all positions first, then all rotations.
                ReadVec3Array(r, k.Positions, keys);
                ReadVec3Array(r, k.Rotations, keys);
            } else {
                std::memset(k.Positions, 0, sizeof *k.Positions);
                std::memset(k.Rotations, 0, sizeof *k.Rotations);
            }
        }
    }
    if (r.Overrun()) return corrupted();

    FinishLoad();
    // Set only after the whole body was read, so Open never takes a partial model for a loaded
    // one.
    Loaded = 1;
    return ModelParse::Read;
}

// Moves ownership without copying the arrays, so the key pointers inside the bones stay valid.
// Settings such as Scale, Light and CurrentAction keep this record's values. The source must be
// another record, because Release first frees what this one holds.
void BmdModel::TakeParsed(BmdModel& from) {
    Release();
    std::memcpy(Name, from.Name, sizeof Name);
    Version = from.Version;
    BoneCount = from.BoneCount;
    MeshCount = from.MeshCount;
    ActionCount = from.ActionCount;
    Meshes = from.Meshes;
    Bones = from.Bones;
    Actions = from.Actions;
    TextureNames = from.TextureNames;
    TextureIds = from.TextureIds;
    KeyTable = from.KeyTable;
    KeyVectors = from.KeyVectors;
    KeyQuaternions = from.KeyQuaternions;
    KeySteps = from.KeySteps;
    ScrollMesh = from.ScrollMesh;
    HeadBone = from.HeadBone;
    Loaded = from.Loaded;
    // The source must forget the arrays, or its destructor would free them a second time.
    from.Meshes = nullptr;
    from.Bones = nullptr;
    from.Actions = nullptr;
    from.TextureNames = nullptr;
    from.TextureIds = nullptr;
    from.KeyTable = nullptr;
    from.KeyVectors = nullptr;
    from.KeyQuaternions = nullptr;
    from.KeySteps = nullptr;
    from.MeshCount = from.BoneCount = from.ActionCount = 0;
    from.Loaded = 0;
}
