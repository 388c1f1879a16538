// The fixed load tables walked by one visitor: the loaders load what they visit, the sample-data tool
// writes it, and tests read the tables back.
#pragma once
#include <cstdint>

class AssetLoadVisitor {
public:
    virtual ~AssetLoadVisitor() = default;
    // A model file: folder ("Data\Item\"), stem and number (-1 none) as CLoadData::OpenModel takes them.
    virtual void Model(int slot, const char* folder, const char* stem, int number) = 0;
    // The mesh textures of a slot from a folder under "Data\".
    virtual void Texture(int slot, const char* folder, int wrap, int filter) = 0;
    // A fixed texture: file under "Data\" into id; check: a failed load ends the run.
    virtual void Bitmap(uint32_t id, const char* file, int filter, int wrap, bool check) = 0;
    // A sound slot from a path under the working folder ("Data\Sound\aWind.wav").
    virtual void Sound(int slot, const char* path, int buffers, bool is3D) = 0;
};

// The visitor that loads: OpenModel, OpenTexture, LoadBitmap and LoadSoundEffect.
AssetLoadVisitor& AssetLoader();
