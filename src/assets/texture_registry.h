// The texture registry: numeric texture ids mapped to loaded pictures, with a per-frame lookup cache.
#pragma once
#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

// Ids: 30000 no texture, 30001..33000 fixed by their loaders, 33002 up handed out by NewTextureId.
constexpr uint32_t TEXTURE_NONE = 30000;
constexpr uint32_t TEXTURE_DYNAMIC_BASE = 33001;
constexpr uint32_t TEXTURE_DYNAMIC_LIMIT = 0x7FFFFFFF;
constexpr int MAX_TEXTURE_SIDE = 1024;

struct BitmapEntry {
    uint32_t Id;
    char FileName[256];
    float Width;   // padded to the next power of two
    float Height;
    uint8_t Components;  // 3 from a JPEG container, 4 from a TGA container
    uint32_t TextureName;
    int16_t RefCount;
    uint8_t* Pixels;  // Width * Height * Components, top row first
    uint32_t UseCount;
};

// Timer that reports its period as elapsed at most once per period (ticks in milliseconds); with no
// period it reports elapsed at every update.
struct IntervalTimer {
    uint32_t StartTick = 0;
    uint32_t Period = 0;
    bool Started = false;
    bool Elapsed = false;
    void Update(uint32_t now);
    // A new period, counted from the next update.
    void SetInterval(uint32_t period) {
        Period = period;
        Started = false;
    }
    bool IsElapsed() const { return Elapsed; }
    // The next update starts counting again.
    void Reset() { Started = false; }
};

class CBitmapCache {
public:
    enum { RANGE_COUNT = 8, BAND_COUNT = 4 };
    struct DirectRange {
        uint32_t First;
        uint32_t Last;
        uint32_t Slots;
        BitmapEntry** Entries;
    };

    CBitmapCache();
    ~CBitmapCache();
    CBitmapCache(const CBitmapCache&) = delete;
    CBitmapCache& operator=(const CBitmapCache&) = delete;

    // Answers: 1 entry found (in *out), 0 unknown to the cache, -1 known not loaded.
    int Lookup(uint32_t id, BitmapEntry** out);
    void Store(uint32_t id, BitmapEntry* entry);
    // Store(id, nullptr) without the band maps' set-up: only a direct range keeps a miss.
    void StoreMissing(uint32_t id);
    void Remove(uint32_t id);
    void Clear();
    // Drops band entries unused since the last sweep; `now` in milliseconds.
    void Sweep(uint32_t now);

    // For tests: where an id is kept.
    bool InDirectRange(uint32_t id) const;
    bool InBandMap(uint32_t id) const;

private:
    DirectRange* FindRange(uint32_t id);
    const DirectRange* FindRange(uint32_t id) const;
    static int BandIndex(uint32_t id);
    std::map<uint32_t, BitmapEntry*>& BandOf(uint32_t id);
    const std::map<uint32_t, BitmapEntry*>& BandOf(uint32_t id) const;

    std::map<uint32_t, BitmapEntry*> m_Bands[BAND_COUNT];
    // Each band's last entry found: a frame asks for the same few pictures over and over.
    struct LastFound {
        uint32_t Id = 0;
        BitmapEntry* Entry = nullptr;
    };
    LastFound m_LastFound[BAND_COUNT];
    DirectRange m_Ranges[RANGE_COUNT];
    BitmapEntry* m_pMissing;
    IntervalTimer m_SweepTimer;
};

class CGlobalBitmap {
public:
    CGlobalBitmap();
    virtual ~CGlobalBitmap();
    CGlobalBitmap(const CGlobalBitmap&) = delete;
    CGlobalBitmap& operator=(const CGlobalBitmap&) = delete;

    bool LoadImage(uint32_t id, const char* path, int filter, int wrap);
    uint32_t LoadImageByName(const char* path, int filter, int wrap);
    void UnloadImage(uint32_t id, bool force);
    void UnloadAllImages();

    BitmapEntry* GetTexture(uint32_t id);   // never null
    int TextureComponents(uint32_t id);     // GetTexture(id)->Components, the error entry left as it is
    BitmapEntry* FindTexture(uint32_t id);  // null when not loaded
    BitmapEntry* FindImageByName(const char* path);  // the lowest id of that name, any case
    // Gives a loaded entry another name (found by that name from then on).
    void RenameImage(uint32_t id, const char* name);
    BitmapEntry* FindImageByFileName(const char* fileName);

    uint32_t NewTextureId();
    void SweepTextureCache();

    // Container readers (image_containers.cpp): create, register and upload an entry.
    bool OpenJpeg(uint32_t id, const char* path, int filter, int wrap);
    bool OpenTga(uint32_t id, const char* path, int filter, int wrap);
    static bool ConvertImageFile(const char* path);

    static std::string GetFileName(const char* path, bool withExtension);
    static std::string GetFileExtension(const char* path);
    static std::string MakeContainerName(const char* path, const char* extension);

    // State visible to tests and diagnostics.
    size_t EntryCount() const { return m_Entries.size(); }
    const std::list<uint32_t>& DynamicIds() const { return m_DynamicIds; }
    uint32_t WrapCount() const { return m_nWrapCount; }
    uint32_t LastDynamicId() const { return m_nLastDynamicId; }
    void SetLastDynamicId(uint32_t id) { m_nLastDynamicId = id; }
    CBitmapCache& Cache() { return m_Cache; }

private:
    // Puts a decoded entry under its id and uploads it (readers call this).
    void InsertEntry(BitmapEntry* entry, int filter, int wrap, bool modulate);
    // The entry under the id through the cache, or null, the miss filed in the cache.
    BitmapEntry* LookUp(uint32_t id);
    bool IsDynamicListed(uint32_t id) const;
    static std::string NameKey(const char* name);
    void IndexName(const BitmapEntry* entry);
    void UnindexName(const BitmapEntry* entry);

    std::map<uint32_t, BitmapEntry*> m_Entries;
    std::unordered_map<std::string, std::set<uint32_t>> m_IdsByName;  // lower-case file name to ids
    std::list<uint32_t> m_DynamicIds;
    uint32_t m_nWrapCount;
    uint32_t m_nLastDynamicId;
    CBitmapCache m_Cache;
};

extern CGlobalBitmap g_GlobalBitmap;

// "Data\" + name (or the name alone with fullPath) loaded under a fixed id; fatal ends the client.
// Defaults: GL_NEAREST, GL_REPEAT, fatal, under "Data\".
bool LoadBitmap(const char* fileName, uint32_t id, int filter = 0x2600, int wrap = 0x2901,
                bool fatal = true, bool fullPath = false);
void DeleteBitmap(uint32_t id, bool force = false);
// The path LoadBitmap reads a file name from.
std::string BitmapPath(const char* fileName);
