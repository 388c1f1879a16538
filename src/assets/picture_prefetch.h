// Pictures and models read and decoded ahead on worker threads, while the main thread does other work
// (the window and its context), for the loads that follow to take instead of reading them again.
#pragma once
#include <strings.h>

#include <string>
#include <vector>

#include "assets/asset_loads.h"
#include "assets/image_containers.h"
#include "assets/texture_registry.h"

class BmdModel;

// Starts reading and decoding the pictures (paths as the texture registry gets them, "Data\Interface\a.jpg")
// in their order on worker threads; a prefetch already running is dropped first.
void StartPicturePrefetch(std::vector<std::string> paths);

// Adds pictures behind those listed (one listed before is not read again), starting the workers again
// when their list had run out or they were stopped. The caller is taken to read the first itself.
void AddPicturePrefetch(std::vector<std::string> paths);

// The picture of a texture's container, as ReadPictureContainer reads it: from the workers when they have
// decoded it or have it in hand, else read here (a path not listed, already taken, or not reached yet:
// no worker reads it after that).
bool ReadPicture(const char* path, bool tga, DecodedPicture& out);

// A model file as its loader opens it: the path, and where the file's name starts in it (the name
// decides the decoding key).
struct ModelFile {
    std::string Path;
    size_t NameAt;
};

// Adds model files behind the pictures, read and parsed by the same workers.
void AddModelPrefetch(std::vector<ModelFile> files);

// Has into take the model of path as the workers parsed it (into released first). False, into untouched,
// when it is not listed, was taken before, is not reached yet, or failed: the caller loads it itself, and
// so reports a failure just where the load stands.
bool TakeModel(const char* path, BmdModel& into);

// Waits for the workers and frees the pictures nobody took.
void StopPicturePrefetch();

// Whether the registry holds the picture at path under id now (so a load of it reads nothing).
bool PictureLoadedAs(uint32_t id, const std::string& path);

// Has the workers read and decode ahead, side by side, the pictures of these {id, file} rows that are
// not loaded under their ids yet, for the LoadBitmap calls that follow.
template <class Row>
void PrefetchBitmaps(const Row* rows, size_t count) {
    std::vector<std::string> ahead;
    for (size_t k = 0; k < count; ++k) {
        std::string path = BitmapPath(rows[k].file);
        if (!PictureLoadedAs(static_cast<uint32_t>(rows[k].id), path)) ahead.push_back(std::move(path));
    }
    AddPicturePrefetch(std::move(ahead));
}

// The pictures that visited load tables read and the registry does not hold yet, in their order, as it
// gets their paths: the fixed textures, and the mesh textures of the models loaded by then.
class PictureList : public AssetLoadVisitor {
public:
    void Model(int, const char*, const char*, int) override {}
    void Texture(int slot, const char* folder, int, int) override;
    void Bitmap(uint32_t id, const char* file, int, int, bool) override;
    void Sound(int, const char*, int, bool) override {}
    // A picture by its file under "Data\".
    void Add(const char* file) { Paths.push_back(BitmapPath(file)); }
    std::vector<std::string> Paths;
};

// The model files that visited load tables open, in their order.
class ModelList : public AssetLoadVisitor {
public:
    void Model(int slot, const char* folder, const char* stem, int number) override;
    void Texture(int, const char*, int, int) override {}
    void Bitmap(uint32_t, const char*, int, int, bool) override {}
    void Sound(int, const char*, int, bool) override {}
    std::vector<ModelFile> Files;
};

// While the start-up's read-ahead runs (from StartPicturePrefetch to StopPicturePrefetch), has the
// workers read ahead what a load table's visit will read, for the loads of that visit.
void PrefetchVisitedPictures(void (*visit)(AssetLoadVisitor&));
