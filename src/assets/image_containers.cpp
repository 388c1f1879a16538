// Picture containers: JPEG and TGA texture readers, the light-map reader, JPEG writing and the converter.
#include "assets/image_containers.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

#include <jpeglib.h>

#include "core/error_report.h"
#include "assets/picture_prefetch.h"
#include "assets/texture_registry.h"
#include "core/packet_reader.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/paths.h"

// Turns picture containers into pixels and pixels into JPEG files. A container is a short head
// followed by an ordinary picture file, so the readers skip the head and decode the rest. JPEG
// reading runs through DecodeJpegRows, which gives the sizes and then each row to a sink, and the
// sink decides the layout: padded texture, tight rows or flipped floats. TGA is unpacked by hand
// into the same DecodedPicture, whose pixels MakeEntry moves into a registry entry. libjpeg
// reports failure by longjmp, so the functions that call setjmp do their cleaning up there.
int NextPowerOfTwo(int n) {
    int p = 1;
    while (p < n && p < (1 << 30)) p <<= 1;
    return p;
}

void PixelBuffer::assign(size_t count, uint8_t value) {
    // The new array is allocated before reset frees the old one. new[] leaves the bytes unset, so
    // the memset has to follow.
    m_Bytes.reset(new uint8_t[count]);
    std::memset(m_Bytes.get(), value, count);
    m_Size = count;
}

uint8_t* PixelBuffer::Release() {
    // The size is cleared along with the pointer; otherwise operator== would compare bytes through
    // null.
    m_Size = 0;
    return m_Bytes.release();
}

bool PixelBuffer::operator==(const PixelBuffer& other) const {
    // Sizes are compared first so that memcmp stays inside both arrays; two empty buffers are
    // equal without touching their pointers, which may be null.
    return m_Size == other.m_Size && (m_Size == 0 || std::memcmp(m_Bytes.get(), other.m_Bytes.get(), m_Size) == 0);
}

// ---- JPEG decoding ----

namespace {

// pub has to stay the first member: libjpeg knows only the jpeg_error_mgr pointer, and
// JpegErrorExit casts it back to the whole struct to reach jump.
struct JpegErrorJump {
    jpeg_error_mgr pub;
    jmp_buf jump;
};

// libjpeg prints its message, then the reader gets control back.
void JpegErrorExit(j_common_ptr cinfo) {
    (*cinfo->err->output_message)(cinfo);
    // libjpeg does not expect error_exit to return, so control goes to the setjmp of the function
    // that owns this struct, which sees the value 1.
    longjmp(reinterpret_cast<JpegErrorJump*>(cinfo->err)->jump, 1);
}

// Warnings (a truncated stream among them) are errors for us: a damaged file never half-loads.
void JpegEmitMessage(j_common_ptr cinfo, int level) {
    // libjpeg passes -1 for a warning and 0 or more for trace messages; the trace messages are
    // dropped.
    if (level < 0) JpegErrorExit(cinfo);
}

// Row sink of the decoder: called once with the sizes (answers false to refuse), then per row.
struct JpegSink {
    virtual ~JpegSink() = default;
    virtual bool Begin(int width, int height) = 0;
    virtual void Row(int row, const uint8_t* rgb) = 0;
};

// Everything the jump can skip lives in the sink or in memory libjpeg owns, so no local
// changed after setjmp is read after a jump.
bool DecodeJpegRows(const uint8_t* data, size_t size, int maxSide, JpegSink& sink) {
    if (!data || size == 0) return false;
    jpeg_decompress_struct cinfo;
    JpegErrorJump err;
    // The handlers must be in place before jpeg_create_decompress, which can already report an
    // error.
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = JpegErrorExit;
    err.pub.emit_message = JpegEmitMessage;
    // Zero on the first pass, 1 when JpegErrorExit jumps back. The destroy call also frees the row
    // buffer, since that comes from libjpeg's own pool.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, const_cast<unsigned char*>(data), static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    // Set between the header and the start: jpeg_read_header picks a default colour space that
    // would overwrite it, and jpeg_start_decompress fixes the choice.
    cinfo.out_color_space = JCS_RGB;
    // Sizes are checked before decompression starts, so a damaged header cannot make the
    // library allocate for a picture nobody will take.
    const int width = static_cast<int>(cinfo.image_width);
    const int height = static_cast<int>(cinfo.image_height);
    // A maxSide of 0 turns the side limit off and leaves the decision to the sink. Begin runs only
    // when the sides pass, so a picture refused for its sides leaves the sink's output untouched.
    if ((maxSide > 0 && (width > maxSide || height > maxSide)) || !sink.Begin(width, height)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_start_decompress(&cinfo);
    // The sinks copy width * 3 bytes from each row, so the output must have exactly three
    // components and the sizes given to Begin.
    if (cinfo.output_components != 3 || static_cast<int>(cinfo.output_width) != width ||
        static_cast<int>(cinfo.output_height) != height) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    JSAMPARRAY row = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                 cinfo.output_width * 3, 1);
    while (cinfo.output_scanline < cinfo.output_height) {
        // Taken before the read, because jpeg_read_scanlines moves output_scanline on.
        int r = static_cast<int>(cinfo.output_scanline);
        jpeg_read_scanlines(&cinfo, row, 1);
        sink.Row(r, row[0]);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

// Rows are stored at the padded stride and the zero fill stays as padding. A 100 x 60 picture gets
// a 128 x 64 buffer: each row takes 384 bytes, of which 300 are written.
struct TextureSink : JpegSink {
    DecodedPicture* out;
    bool Begin(int width, int height) override {
        out->Width = width;
        out->Height = height;
        out->PaddedWidth = NextPowerOfTwo(width);
        out->PaddedHeight = NextPowerOfTwo(height);
        out->Components = 3;
        out->Pixels.assign(static_cast<size_t>(out->PaddedWidth) * out->PaddedHeight * 3, 0);
        return true;
    }
    void Row(int row, const uint8_t* rgb) override {
        std::memcpy(&out->Pixels[static_cast<size_t>(row) * out->PaddedWidth * 3], rgb,
                    static_cast<size_t>(out->Width) * 3);
    }
};

// Writes straight into the caller's variables, and Row reads the width back for its stride. A
// decode that fails midway leaves the sizes and some rows behind, so they count only when the
// result is true.
struct PlainSink : JpegSink {
    int* width;
    int* height;
    std::vector<uint8_t>* rgb;
    bool Begin(int w, int h) override {
        *width = w;
        *height = h;
        rgb->assign(static_cast<size_t>(w) * h * 3, 0);
        return true;
    }
    void Row(int row, const uint8_t* data) override {
        std::memcpy(&(*rgb)[static_cast<size_t>(row) * *width * 3], data, static_cast<size_t>(*width) * 3);
    }
};

// Light map: row r of the picture lands in row height - 1 - r, each byte as byte / 255.
struct LightMapSink : JpegSink {
    float* buffer;
    size_t capacity;
    int width = 0;
    int height = 0;
    bool Begin(int w, int h) override {
        width = w;
        height = h;
        // The only size limit for light maps, tested before a float is written. A 256 x 256
        // picture needs 196608 floats, just the default capacity; a smaller one is packed at its
        // own width and leaves the rest of the buffer alone.
        return static_cast<size_t>(w) * h * 3 <= capacity;
    }
    void Row(int row, const uint8_t* rgb) override {
        // In a 256 x 256 picture row 0 starts at float 255 * 256 * 3 = 195840 and row 255 at float
        // 0.
        float* dst = buffer + static_cast<size_t>(height - 1 - row) * width * 3;
        for (int i = 0; i < width * 3; ++i) dst[i] = rgb[i] / 255.0f;
    }
};

}  // namespace

bool DecodeJpegStream(const uint8_t* data, size_t size, int maxSide, int& width, int& height,
                      std::vector<uint8_t>& rgb) {
    PlainSink sink;
    sink.width = &width;
    sink.height = &height;
    sink.rgb = &rgb;
    return DecodeJpegRows(data, size, maxSide, sink);
}

bool DecodeJpegContainer(const uint8_t* data, size_t size, int maxSide, DecodedPicture& out) {
    // A container of 24 bytes or fewer has no picture after its head; the test also keeps the
    // subtraction below from wrapping around.
    if (size <= OZJ_HEAD_SIZE) return false;
    TextureSink sink;
    sink.out = &out;
    return DecodeJpegRows(data + OZJ_HEAD_SIZE, size - OZJ_HEAD_SIZE, maxSide, sink);
}

// ---- TGA decoding ----

bool DecodeTgaContainer(const uint8_t* data, size_t size, DecodedPicture& out) {
    PacketReader r(data, size);
    // In the 18-byte TGA header the width is at offset 12, the height at 14 and the depth at 16.
    // Skipping the descriptor byte at 17 leaves the reader on the pixels.
    r.Seek(OZT_HEAD_SIZE + 12);
    const int width = r.Word();
    const int height = r.Word();
    const int depth = r.Byte();
    r.Skip(1);
    if (r.Overrun() || depth != 32 || width < 1 || height < 1 || width > MAX_TEXTURE_SIDE ||
        height > MAX_TEXTURE_SIDE)
        return false;
    // A container shorter than its pixels is damaged: refuse it rather than read past its end.
    if (!r.Has(static_cast<size_t>(width) * height * 4)) return false;
    out.Width = width;
    out.Height = height;
    out.PaddedWidth = NextPowerOfTwo(width);
    out.PaddedHeight = NextPowerOfTwo(height);
    out.Components = 4;
    out.Pixels.assign(static_cast<size_t>(out.PaddedWidth) * out.PaddedHeight * 4, 0);
    const uint8_t* src = r.Current();
    for (int i = 0; i < height; ++i) {
        // File rows are taken bottom first: with a height of 60, file row 0 goes to buffer row 59.
        // src runs on without gaps, while dst starts afresh at each padded row.
        uint8_t* dst = &out.Pixels[static_cast<size_t>(height - 1 - i) * out.PaddedWidth * 4];
        for (int x = 0; x < width; ++x, src += 4, dst += 4) {
            // TGA keeps blue, green, red, alpha; the buffer takes red first, so the outer two
            // colours change places.
            dst[0] = src[2];
            dst[1] = src[1];
            dst[2] = src[0];
            dst[3] = src[3];
        }
    }
    return true;
}

// ---- registry readers ----

namespace {

// Takes the pixels out of pic, which must not be used for them afterwards. Width and Height are
// the padded sides, not those of the picture.
BitmapEntry* MakeEntry(uint32_t id, const char* path, DecodedPicture& pic) {
    BitmapEntry* e = new BitmapEntry();
    e->Id = id;
    std::snprintf(e->FileName, sizeof(e->FileName), "%s", path);
    e->Width = static_cast<float>(pic.PaddedWidth);
    e->Height = static_cast<float>(pic.PaddedHeight);
    e->Components = static_cast<uint8_t>(pic.Components);
    e->RefCount = 1;
    e->Pixels = pic.Pixels.Release();
    e->UseCount = 0;
    return e;
}

}  // namespace

bool ReadPictureContainer(const char* path, bool tga, DecodedPicture& out) {
    std::vector<uint8_t> bytes;
    if (!platform::ReadFileBytes(CGlobalBitmap::MakeContainerName(path, tga ? "OZT" : "OZJ").c_str(), bytes)) return false;
    return tga ? DecodeTgaContainer(bytes.data(), bytes.size(), out)
               : DecodeJpegContainer(bytes.data(), bytes.size(), MAX_TEXTURE_SIDE, out);
}

// The entry is built only after a successful read, so a failed open inserts nothing.
bool CGlobalBitmap::OpenJpeg(uint32_t id, const char* path, int filter, int wrap) {
    DecodedPicture pic;
    if (!ReadPicture(path, false, pic)) return false;
    InsertEntry(MakeEntry(id, path, pic), filter, wrap, false);
    return true;
}

bool CGlobalBitmap::OpenTga(uint32_t id, const char* path, int filter, int wrap) {
    DecodedPicture pic;
    if (!ReadPicture(path, true, pic)) return false;
    InsertEntry(MakeEntry(id, path, pic), filter, wrap, true);
    return true;
}

bool CGlobalBitmap::ConvertImageFile(const char* path) {
    std::string ext = GetFileExtension(path);
    const char* container;
    size_t head;
    if (strcasecmp(ext.c_str(), "jpg") == 0) {
        container = "OZJ";
        head = OZJ_HEAD_SIZE;
    } else if (strcasecmp(ext.c_str(), "tga") == 0) {
        container = "OZT";
        head = OZT_HEAD_SIZE;
    } else if (strcasecmp(ext.c_str(), "bmp") == 0) {
        container = "OZB";
        head = OZB_HEAD_SIZE;
    } else {
        return false;
    }
    std::vector<uint8_t> src;
    if (!platform::ReadFileBytes(path, src)) return false;
    // A source shorter than the head still gets a full head: its missing bytes are zero.
    std::vector<uint8_t> out(head, 0);
    // The head is a copy of the source's first bytes and the whole source follows it, so a
    // 1000-byte JPEG becomes a 1024-byte container that starts with the same 24 bytes twice.
    std::memcpy(out.data(), src.data(), src.size() < head ? src.size() : head);
    out.insert(out.end(), src.begin(), src.end());
    return platform::WriteFileAtomic(platform::ResolvePath(MakeContainerName(path, container).c_str()),
                                     out.data(), out.size());
}

// ---- light map ----

bool ReadLightMapJpeg(const char* name, float* buffer, size_t capacity, bool* fatalShown) {
    if (fatalShown) *fatalShown = false;
    std::string path = "Data\\";
    // The cut is at the first dot, which is kept: "a.b.jpg" gives "Data\a.OZJ".
    const char* dot = std::strchr(name, '.');
    path += dot ? std::string(name, dot + 1) : std::string(name);
    path += "OZJ";
    std::vector<uint8_t> bytes;
    if (!platform::ReadFileBytes(path.c_str(), bytes)) {
        char text[512];
        std::snprintf(text, sizeof(text), "%s - File not exist.", path.c_str());
        g_ErrorReport.Write("%s", text);
        g_ErrorReport.Write("\r\n");
        platform::ShowMessageBox(text, nullptr, platform::MB_OK);
        platform::SendMessage(platform::MSG_DESTROY, platform::DESTROY_AFTER_FAILURE, 0);
        if (fatalShown) *fatalShown = true;
        return false;
    }
    if (bytes.size() <= OZJ_HEAD_SIZE || !buffer) return false;
    LightMapSink sink;
    sink.buffer = buffer;
    sink.capacity = capacity;
    return DecodeJpegRows(bytes.data() + OZJ_HEAD_SIZE, bytes.size() - OZJ_HEAD_SIZE, 0, sink);
}

// ---- JPEG writing ----

namespace {

// Rows come from `rowAt(n)`, n = 0 the top row of the written picture.
template <typename RowAt>
bool CompressJpeg(jpeg_compress_struct& cinfo, JpegErrorJump& err, int width, int height, int quality,
                  RowAt rowAt) {
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set before them; the quality comes after,
    // or the defaults would replace it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    (void)err;
    while (cinfo.next_scanline < cinfo.image_height) {
        // JSAMPROW is not const, but the compressor only reads the row. An error here jumps past
        // this frame, so rowAt must own nothing that needs a destructor.
        JSAMPROW row = const_cast<JSAMPROW>(rowAt(static_cast<int>(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    return true;
}

}  // namespace

bool WriteJpeg(const char* path, int width, int height, const uint8_t* rgb, int quality) {
    if (!rgb || width <= 0 || height <= 0) return false;
    jpeg_compress_struct cinfo;
    JpegErrorJump err;
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = JpegErrorExit;
    // volatile because it changes between setjmp and a possible jump; otherwise its value after
    // the jump would be indeterminate and the file might stay open.
    FILE* volatile file = nullptr;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        if (file) std::fclose(file);
        return false;
    }
    jpeg_create_compress(&cinfo);
    file = platform::OpenFile(path, "wb");
    if (!file) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_stdio_dest(&cinfo, file);
    const size_t stride = static_cast<size_t>(width) * 3;
    // The written picture starts with its top row, the buffer with its bottom row: at height 64,
    // output row 0 is buffer row 63.
    CompressJpeg(cinfo, err, width, height, quality,
                 [&](int n) { return rgb + static_cast<size_t>(height - 1 - n) * stride; });
    std::fclose(file);
    jpeg_destroy_compress(&cinfo);
    return true;
}

bool EncodeJpeg(int width, int height, const uint8_t* rgbTopFirst, int quality, std::vector<uint8_t>& out) {
    if (!rgbTopFirst || width <= 0 || height <= 0) return false;
    jpeg_compress_struct cinfo;
    JpegErrorJump err;
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = JpegErrorExit;
    unsigned char* mem = nullptr;
    unsigned long memSize = 0;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    // With a null pointer and size 0 libjpeg allocates the output itself and enlarges it as
    // needed; both variables are final only once compression has finished.
    jpeg_mem_dest(&cinfo, &mem, &memSize);
    const size_t stride = static_cast<size_t>(width) * 3;
    CompressJpeg(cinfo, err, width, height, quality,
                 [&](int n) { return rgbTopFirst + static_cast<size_t>(n) * stride; });
    // Copied before the free below: the array came from malloc inside libjpeg, and
    // jpeg_destroy_compress does not release it.
    out.assign(mem, mem + memSize);
    jpeg_destroy_compress(&cinfo);
    std::free(mem);
    return true;
}
