// Fuzz target: the .OZJ and .OZT texture decoders over arbitrary container bytes.
#include <cstddef>
#include <cstdint>

#include "assets/image_containers.h"
#include "assets/texture_registry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DecodedPicture picture;
    if (DecodeJpegContainer(data, size, MAX_TEXTURE_SIDE, picture)) {
        // A decoded picture always fits its padded buffer.
        if (picture.Pixels.size() != static_cast<size_t>(picture.PaddedWidth) * picture.PaddedHeight * 3) __builtin_trap();
    }
    DecodedPicture tga;
    if (DecodeTgaContainer(data, size, tga)) {
        if (tga.Pixels.size() != static_cast<size_t>(tga.PaddedWidth) * tga.PaddedHeight * 4) __builtin_trap();
    }
    return 0;
}
