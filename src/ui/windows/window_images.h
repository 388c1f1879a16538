// Window picture tables: the plain loops live with the window framework; the item-table frame's
// variant stays here beside its pieces.
#pragma once
#include <cstddef>
#include <cstdint>

#include "assets/texture_registry.h"
#include "ui/framework/window_image_set.h"
#include "ui/windows/table_frame.h"

// The same as LoadWindowImages, but the eight item-table frame pieces (31340 to 31347) drawn with
// nearest filtering, as their one-pixel lines need.
template <class Image, size_t N>
void VisitWindowImagesWithTableFrame(AssetLoadVisitor& visitor, const Image (&images)[N]) {
    for (const Image& image : images) {
        const bool table = image.id >= TEXTURE_TABLE_FRAME && image.id < TEXTURE_TABLE_FRAME + 8;
        visitor.Bitmap(static_cast<uint32_t>(image.id), image.file, table ? kWindowImageNearest : kWindowImageLinear,
                       0x812F, true);
    }
}
template <class Image, size_t N>
void LoadWindowImagesWithTableFrame(const Image (&images)[N]) {
    VisitWindowImagesWithTableFrame(AssetLoader(), images);
}
