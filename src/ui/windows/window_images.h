// A window's picture table loaded and given back in one call: every table lists {id, file} rows, drawn
// with linear filtering and clamped at the edges.
#pragma once
#include <cstddef>
#include <cstdint>

#include "assets/texture_registry.h"
#include "ui/windows/table_frame.h"

template <class Image, size_t N>
void LoadWindowImages(const Image (&images)[N]) {
    for (const Image& image : images) LoadBitmap(image.file, static_cast<uint32_t>(image.id), 0x2601, 0x812F);
}

// The same, but the eight item-table frame pieces (31340 to 31347) drawn with nearest filtering, as
// their one-pixel lines need.
template <class Image, size_t N>
void LoadWindowImagesWithTableFrame(const Image (&images)[N]) {
    for (const Image& image : images) {
        const bool table = image.id >= TEXTURE_TABLE_FRAME && image.id < TEXTURE_TABLE_FRAME + 8;
        LoadBitmap(image.file, static_cast<uint32_t>(image.id), table ? 0x2600 : 0x2601, 0x812F);
    }
}

// In the reverse order; pictures other windows also hold stay loaded (the registry counts its users).
template <class Image, size_t N>
void UnloadWindowImages(const Image (&images)[N]) {
    for (size_t k = N; k-- > 0;) DeleteBitmap(static_cast<uint32_t>(images[k].id));
}
