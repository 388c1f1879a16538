// The visitor that turns the fixed load tables into loads.
#include "assets/asset_loads.h"

#include "assets/load_data.h"
#include "assets/sound_effects.h"
#include "assets/texture_registry.h"

namespace {

// Carries out each visited row at once by handing it to the matching load call. It holds no state,
// so one instance serves every table walk.
class Loader : public AssetLoadVisitor {
public:
    void Model(int slot, const char* folder, const char* stem, int number) override {
        g_LoadData.OpenModel(slot, folder, stem, number);
    }
    void Texture(int slot, const char* folder, int wrap, int filter) override {
        g_LoadData.OpenTexture(slot, folder, wrap, filter);
    }
    void Bitmap(uint32_t id, const char* file, int filter, int wrap, bool check) override {
        // Here the file goes before the id and the filter before the wrap, while Texture takes
        // wrap first.
        LoadBitmap(file, id, filter, wrap, check);
    }
    void Sound(int slot, const char* path, int buffers, bool is3D) override {
        LoadSoundEffect(slot, path, buffers, is3D);
    }
};

}  // namespace

AssetLoadVisitor& AssetLoader() {
    // Built on the first call and shared by all callers.
    static Loader s_Loader;
    return s_Loader;
}
