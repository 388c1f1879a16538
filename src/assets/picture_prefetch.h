// Pictures read and decoded ahead on worker threads, while the main thread does other work (the window
// and its context), for the texture loads that follow to take instead of reading them again.
#pragma once
#include <strings.h>

#include <string>
#include <vector>

#include "assets/image_containers.h"
#include "assets/texture_registry.h"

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

// Waits for the workers and frees the pictures nobody took.
void StopPicturePrefetch();

// Has the workers read and decode ahead, side by side, the pictures of these {id, file} rows that are
// not loaded under their ids yet, for the LoadBitmap calls that follow.
template <class Row>
void PrefetchBitmaps(const Row* rows, size_t count) {
    std::vector<std::string> ahead;
    for (size_t k = 0; k < count; ++k) {
        std::string path = BitmapPath(rows[k].file);
        const BitmapEntry* e = g_GlobalBitmap.FindTexture(static_cast<uint32_t>(rows[k].id));
        if (!e || e->RefCount <= 0 || strcasecmp(e->FileName, path.c_str()) != 0) ahead.push_back(std::move(path));
    }
    AddPicturePrefetch(std::move(ahead));
}
