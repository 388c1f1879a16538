// The picture containers .OZJ (JPEG), .OZT (32-bit TGA) and .OZB (BMP), the light-map reader,
// the JPEG writer and the fatal error box of the texture loaders.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// Bytes of container head before the picture file.
constexpr size_t OZJ_HEAD_SIZE = 24;
constexpr size_t OZT_HEAD_SIZE = 4;
constexpr size_t OZB_HEAD_SIZE = 4;

constexpr size_t LIGHT_MAP_FLOATS = 256 * 256 * 3;

// A decoded picture's bytes, one array of new[] that a registry entry takes over whole: the thread that
// decoded the picture is the one that touched its fresh pages, not the one that loads it.
class PixelBuffer {
public:
    void assign(size_t count, uint8_t value);
    size_t size() const { return m_Size; }
    uint8_t* data() { return m_Bytes.get(); }
    const uint8_t* data() const { return m_Bytes.get(); }
    uint8_t& operator[](size_t i) { return m_Bytes[i]; }
    const uint8_t& operator[](size_t i) const { return m_Bytes[i]; }
    // The array, for the caller to delete[]; the buffer is left empty.
    uint8_t* Release();
    bool operator==(const PixelBuffer& other) const;

private:
    std::unique_ptr<uint8_t[]> m_Bytes;
    size_t m_Size = 0;
};

// A picture decoded into a texture buffer: sides padded to powers of two, top row first,
// the picture in the top-left corner, padding zero.
struct DecodedPicture {
    int Width = 0;        // of the picture
    int Height = 0;
    int PaddedWidth = 0;  // of the buffer
    int PaddedHeight = 0;
    int Components = 0;
    PixelBuffer Pixels;
};

// The next power of two at or above n (1 stays 1).
int NextPowerOfTwo(int n);

// Decoders over the container's bytes (head included). False on any damage, a side above
// maxSide, or a stream that is not RGB (JPEG) or 32-bit (TGA).
bool DecodeJpegContainer(const uint8_t* data, size_t size, int maxSide, DecodedPicture& out);
bool DecodeTgaContainer(const uint8_t* data, size_t size, DecodedPicture& out);
// A texture's container file read and decoded: "Data\a.jpg" from "Data\a.OZJ", or with tga from "Data\a.OZT".
bool ReadPictureContainer(const char* path, bool tga, DecodedPicture& out);
// A bare JPEG stream, rows in file order (top first), width * 3 bytes each, unpadded.
bool DecodeJpegStream(const uint8_t* data, size_t size, int maxSide, int& width, int& height,
                      std::vector<uint8_t>& rgb);

// "Data\" + name up to its first dot + "OZJ": floats 0..1, RGB, bottom row first. A missing file
// is fatal ("%s - File not exist.") and sets *fatalShown; a damaged picture, or one larger than
// the buffer, is refused without a message, for the caller to report.
bool ReadLightMapJpeg(const char* name, float* buffer, size_t capacity = LIGHT_MAP_FLOATS,
                      bool* fatalShown = nullptr);

// Writes a JPEG file from an RGB buffer stored bottom row first.
bool WriteJpeg(const char* path, int width, int height, const uint8_t* rgb, int quality);
// The same into memory (the datakit writer and the tests use it).
bool EncodeJpeg(int width, int height, const uint8_t* rgbTopFirst, int quality, std::vector<uint8_t>& out);
