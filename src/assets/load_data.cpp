// The model and texture openers over the model table and the texture registry.
#include "assets/load_data.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>

#include "assets/bmd_model.h"
#include "assets/picture_prefetch.h"
#include "core/fatal_error.h"
#include "assets/texture_registry.h"
#include "platform/gl_api.h"
#include "platform/message_box.h"

// Fills model slots from .bmd files and then gives each mesh a texture id. OpenModel has to
// succeed first, because OpenTexture and ListTexturePictures walk the texture names and ids the
// loaded model holds, and return at once without them. Both sort names with the same helper and
// build paths the same way, so the list matches what the opener asks the registry for. The object
// holds no data of its own; results go into the model slots and g_GlobalBitmap.
CLoadData g_LoadData;

// With stem "Sword", 7 gives "Sword07.bmd", 12 gives "Sword12.bmd" and -1 gives "Sword.bmd". A
// name longer than cap is cut, still NUL-terminated.
void CLoadData::MakeModelFileName(char* out, int cap, const char* stem, int number) {
    if (number == -1)
        std::snprintf(out, static_cast<size_t>(cap), "%s.bmd", stem);
    else if (number < 10)
        std::snprintf(out, static_cast<size_t>(cap), "%s0%d.bmd", stem, number);
    else
        std::snprintf(out, static_cast<size_t>(cap), "%s%d.bmd", stem, number);
}

void CLoadData::OpenModel(int slot, const char* folder, const char* stem, int number) {
    BmdModel* model = GetModel(slot);
    if (!model || !stem) return;
    char fileName[64];
    MakeModelFileName(fileName, sizeof(fileName), stem, number);
    // Set before loading, so the slot keeps its number even when the file is missing.
    model->ModelNumber = slot;
    const std::string path = std::string(folder ? folder : "") + fileName;
    // Open runs only when TakeModel has no model to give for this path.
    if (TakeModel(path.c_str(), *model) || model->Open(folder, fileName, true)) return;
    // Only the core bodies are worth telling the player about; other missing models stay silent.
    if (std::strcmp(stem, "Monster") == 0 || std::strcmp(stem, "Player") == 0 || std::strcmp(stem, "PlayerTest") == 0 ||
        std::strcmp(stem, "Angel") == 0) {
        char text[128];
        std::snprintf(text, sizeof(text), "%s file does not exist.", fileName);
        platform::ShowMessageBox(text, nullptr, platform::MB_OK);
    }
}

namespace {

// What a mesh's texture name stands for: a stand-in the renderer fills, or a picture by its kind.
enum class MeshPicture { Skin, Hidden, Hair, Tga, Jpg, Other };

// Prefixes are tested before the extension, so "skin.jpg" is Skin, not Jpg. Only "level" and the
// extension's first letter ignore case.
MeshPicture MeshPictureOf(const char* name) {
    if (std::strncmp(name, "ski", 3) == 0 || strncasecmp(name, "level", 5) == 0) return MeshPicture::Skin;
    if (std::strncmp(name, "hid", 3) == 0) return MeshPicture::Hidden;
    if (std::strncmp(name, "hair", 4) == 0) return MeshPicture::Hair;
    const std::string ext = CGlobalBitmap::GetFileExtension(name);
    const char first = ext.empty() ? 0 : static_cast<char>(std::tolower(static_cast<unsigned char>(ext[0])));
    return first == 't' ? MeshPicture::Tga : first == 'j' ? MeshPicture::Jpg : MeshPicture::Other;
}

// No separator is added after the folder, so it must bring its own: "Item\" and "a.jpg" give
// "Data\Item\a.jpg".
std::string MeshPicturePath(const char* folder, const char* name) {
    return std::string("Data\\") + (folder ? folder : "") + name;
}

}  // namespace

// Nothing is loaded here, so a picture named by two meshes is listed twice.
void CLoadData::ListTexturePictures(int slot, const char* folder, std::vector<std::string>& out) {
    const BmdModel* model = GetModel(slot);
    if (!model || !model->TextureNames || !model->TextureIds) return;
    for (int i = 0; i < model->MeshCount; ++i) {
        const MeshPicture kind = MeshPictureOf(model->TextureNames[i]);
        if (kind != MeshPicture::Tga && kind != MeshPicture::Jpg) continue;
        std::string path = MeshPicturePath(folder, model->TextureNames[i]);
        const BitmapEntry* e = g_GlobalBitmap.FindImageByName(path.c_str());
        if (!e || e->RefCount <= 0) out.push_back(std::move(path));
    }
}

void CLoadData::OpenTexture(int slot, const char* folder, int wrap, int filter, bool /*check*/) {
    BmdModel* model = GetModel(slot);
    if (!model || !model->TextureNames || !model->TextureIds) return;
    for (int i = 0; i < model->MeshCount; ++i) {
        const char* name = model->TextureNames[i];
        std::string path = MeshPicturePath(folder, name);
        int32_t& id = model->TextureIds[i];
        switch (MeshPictureOf(name)) {
            case MeshPicture::Skin: id = TEXTURE_SKIN; break;
            case MeshPicture::Hidden: id = TEXTURE_HIDDEN; break;
            case MeshPicture::Hair: id = TEXTURE_HAIR; break;
            case MeshPicture::Tga:
                // The caller's filter reaches only the Jpg kind; Tga is always asked for with
                // GL_NEAREST.
                id = static_cast<int32_t>(g_GlobalBitmap.LoadImageByName(path.c_str(), GL_NEAREST, wrap));
                break;
            case MeshPicture::Jpg:
                id = static_cast<int32_t>(g_GlobalBitmap.LoadImageByName(path.c_str(), filter, wrap));
                break;
            case MeshPicture::Other:
                // This continues the mesh loop, not just the switch, so the failure handling below
                // is passed over.
                continue;  // a picture kind the registry cannot read keeps its id (0: drawn untextured)
        }
        if (id != static_cast<int32_t>(TEXTURE_NONE)) continue;
        // The path gave no picture, so one already registered under the bare file name, without
        // the folder, is used instead.
        BitmapEntry* loaded = g_GlobalBitmap.FindImageByFileName(name);
        if (!loaded) {
            char text[512];
            std::snprintf(text, sizeof(text), "OpenTexture Failed: %s of %s", path.c_str(), model->Name);
            ShowFatalErrorBox(text);
        }
        const uint32_t existing = loaded->Id;
        char fileName[256];
        std::snprintf(fileName, sizeof(fileName), "%s", loaded->FileName);
        // Reloads that entry under its own id, with nearest filtering and edge clamping whatever
        // the caller passed. The mesh then shares the id.
        g_GlobalBitmap.LoadImage(existing, fileName, GL_NEAREST, GL_CLAMP_TO_EDGE);
        id = static_cast<int32_t>(existing);
    }
}
