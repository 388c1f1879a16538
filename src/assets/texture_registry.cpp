// The texture registry: entries by id, reference counts, dynamic ids and the lookup cache.
#include "assets/texture_registry.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

#include "core/error_report.h"
#include "core/fatal_error.h"
#include "core/render_state.h"
#include "core/upcalls.h"
#include "assets/image_containers.h"
#include "platform/clock.h"
#include "platform/gl_api.h"
#include "platform/paths.h"
#include "platform/reach_log.h"

CGlobalBitmap g_GlobalBitmap;

namespace {

constexpr uint32_t SWEEP_PERIOD_MS = 1500;

// Direct ranges, searched in this order; an id strictly between First and Last has slot id - First.
constexpr struct {
    uint32_t first, last, slots;
} kDirectRanges[CBitmapCache::RANGE_COUNT] = {
    {30255, 30285, 30}, {30286, 30316, 30}, {30317, 30352, 35}, {30010, 30020, 10},
    {30001, 30003, 2},  {31291, 31307, 16}, {31308, 31318, 10}, {30500, 31000, 500},
};

// No id at or outside the lowest first id and the highest last id is held by a direct range.
constexpr uint32_t DirectBound(bool highest) {
    uint32_t v = highest ? 0 : UINT32_MAX;
    for (const auto& r : kDirectRanges) v = highest ? (r.last > v ? r.last : v) : (r.first < v ? r.first : v);
    return v;
}
constexpr uint32_t kDirectLowest = DirectBound(false), kDirectHighest = DirectBound(true);

BitmapEntry g_ErrorEntry;
// What the error entry is each time it is handed out: copied whole, as callers may have written to it.
const BitmapEntry kFreshErrorEntry = {0, "CGlobalBitmap::GetTexture Error!!!", 0, 0, 0, 0, 0, nullptr, 0};

// Deleting a bound texture leaves OpenGL's default bound: the bind cache must not skip binding
// whatever takes this id (or, through a negative id, this OpenGL name) next.
void ForgetBinding(uint32_t id, uint32_t textureName) {
    if (g_iBoundTexture == static_cast<int>(id) ||
        (textureName && g_iBoundTexture == -static_cast<int64_t>(textureName)))
        g_iBoundTexture = BOUND_TEXTURE_UNKNOWN;
}

void FreeEntry(BitmapEntry* entry) {
    delete[] entry->Pixels;
    delete entry;
}

}  // namespace

// The bind cache and the 2D drawing see registry ids through this lookup.
TextureBinding ResolveRegistryTexture(uint32_t id) {
    // A picture drawn without its file draws white: the reach log names it, so a data set's gap shows.
    if (platform::ReachLogOn() && !g_GlobalBitmap.FindTexture(id)) platform::NoteReach("unloaded", static_cast<int>(id));
    const BitmapEntry* e = g_GlobalBitmap.GetTexture(id);
    return {e->TextureName, e->Components};
}

void IntervalTimer::Update(uint32_t now) {
    if (Period == 0) {
        Elapsed = true;
        return;
    }
    Elapsed = false;
    if (!Started) {
        Started = true;
        StartTick = now;
        return;
    }
    if (now - StartTick > Period) {
        Elapsed = true;
        StartTick = now;
    }
}

// ---- cache ----

CBitmapCache::CBitmapCache() {
    for (int i = 0; i < RANGE_COUNT; ++i) {
        m_Ranges[i].First = kDirectRanges[i].first;
        m_Ranges[i].Last = kDirectRanges[i].last;
        m_Ranges[i].Slots = kDirectRanges[i].slots;
        m_Ranges[i].Entries = new BitmapEntry*[kDirectRanges[i].slots]();
    }
    m_pMissing = new BitmapEntry();
    m_SweepTimer.Period = SWEEP_PERIOD_MS;
}

CBitmapCache::~CBitmapCache() {
    for (auto& r : m_Ranges) delete[] r.Entries;
    delete m_pMissing;
}

const CBitmapCache::DirectRange* CBitmapCache::FindRange(uint32_t id) const {
    // Most ids a frame looks up (the handed-out ones, above 33000) lie beyond every range.
    if (id <= kDirectLowest || id >= kDirectHighest) return nullptr;
    for (const auto& r : m_Ranges) {
        // Strictly inside, and within the slot array (the last range's 500 slots end at 30999).
        if (id > r.First && id < r.Last && id - r.First < r.Slots) return &r;
    }
    return nullptr;
}

CBitmapCache::DirectRange* CBitmapCache::FindRange(uint32_t id) {
    return const_cast<DirectRange*>(static_cast<const CBitmapCache*>(this)->FindRange(id));
}

int CBitmapCache::BandIndex(uint32_t id) {
    if (id >= 30500 && id <= 31000) return 1;
    if (id >= 31001 && id <= 32000) return 2;
    if (id >= 32001 && id <= 33000) return 3;
    return 0;
}

const std::map<uint32_t, BitmapEntry*>& CBitmapCache::BandOf(uint32_t id) const { return m_Bands[BandIndex(id)]; }

std::map<uint32_t, BitmapEntry*>& CBitmapCache::BandOf(uint32_t id) {
    return const_cast<std::map<uint32_t, BitmapEntry*>&>(static_cast<const CBitmapCache*>(this)->BandOf(id));
}

int CBitmapCache::Lookup(uint32_t id, BitmapEntry** out) {
    // Only ids the band maps hold are remembered, so one that matches skips the walk of the ranges.
    const int b = BandIndex(id);
    LastFound& last = m_LastFound[b];
    if (last.Entry && last.Id == id) {
        last.Entry->UseCount++;
        *out = last.Entry;
        return 1;
    }
    if (DirectRange* r = FindRange(id)) {
        BitmapEntry* e = r->Entries[id - r->First];
        if (!e) return 0;
        if (e == m_pMissing) return -1;
        *out = e;
        return 1;
    }
    auto& band = m_Bands[b];
    auto it = band.find(id);
    if (it == band.end()) return 0;
    it->second->UseCount++;
    *out = it->second;
    last = {id, it->second};
    return 1;
}

void CBitmapCache::Store(uint32_t id, BitmapEntry* entry) {
    if (!entry) return StoreMissing(id);
    if (DirectRange* r = FindRange(id)) {
        r->Entries[id - r->First] = entry;
        return;
    }
    BandOf(id).emplace(id, entry);
}

void CBitmapCache::StoreMissing(uint32_t id) {
    if (DirectRange* r = FindRange(id)) r->Entries[id - r->First] = m_pMissing;
}

void CBitmapCache::Remove(uint32_t id) {
    if (DirectRange* r = FindRange(id)) {
        r->Entries[id - r->First] = nullptr;
        return;
    }
    const int b = BandIndex(id);
    if (m_LastFound[b].Id == id) m_LastFound[b] = LastFound{};
    m_Bands[b].erase(id);
}

void CBitmapCache::Clear() {
    for (auto& band : m_Bands) band.clear();
    for (auto& last : m_LastFound) last = LastFound{};
    for (auto& r : m_Ranges) std::memset(r.Entries, 0, sizeof(BitmapEntry*) * r.Slots);
}

void CBitmapCache::Sweep(uint32_t now) {
    m_SweepTimer.Update(now);
    if (!m_SweepTimer.Elapsed) return;
    for (auto& last : m_LastFound) last = LastFound{};
    for (auto& band : m_Bands) {
        for (auto it = band.begin(); it != band.end();) {
            if (it->second->UseCount > 0) {
                it->second->UseCount = 0;
                ++it;
            } else {
                it = band.erase(it);
            }
        }
    }
}

bool CBitmapCache::InDirectRange(uint32_t id) const { return FindRange(id) != nullptr; }

bool CBitmapCache::InBandMap(uint32_t id) const {
    if (FindRange(id)) return false;
    const auto& band = BandOf(id);
    return band.find(id) != band.end();
}

// ---- registry ----

CGlobalBitmap::CGlobalBitmap() : m_nWrapCount(0), m_nLastDynamicId(TEXTURE_DYNAMIC_BASE) {}

CGlobalBitmap::~CGlobalBitmap() { UnloadAllImages(); }

std::string CGlobalBitmap::GetFileName(const char* path, bool withExtension) {
    std::string s = path ? path : "";
    size_t slash = s.find_last_of("\\/");
    std::string name = slash == std::string::npos ? s : s.substr(slash + 1);
    if (!withExtension) {
        size_t dot = name.rfind('.');
        if (dot != std::string::npos) name.erase(dot);
    }
    return name;
}

std::string CGlobalBitmap::GetFileExtension(const char* path) {
    std::string name = GetFileName(path, true);
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string CGlobalBitmap::MakeContainerName(const char* path, const char* extension) {
    std::string s = path ? path : "";
    size_t slash = s.find_last_of("\\/");
    size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    size_t dot = s.rfind('.');
    if (dot != std::string::npos && dot >= nameStart) s.erase(dot);
    return s + "." + extension;
}

bool CGlobalBitmap::LoadImage(uint32_t id, const char* path, int filter, int wrap) {
    auto it = m_Entries.find(id);
    if (it != m_Entries.end() && it->second->RefCount > 0) {
        if (strcasecmp(it->second->FileName, path) == 0) {
            it->second->RefCount++;
            return true;
        }
        g_ErrorReport.Write("File not found %s (%d)->%s\r\n", it->second->FileName, static_cast<int>(id), path);
        UnloadImage(id, true);
    }
    std::string ext = GetFileExtension(path);
    bool ok = false;
    if (strcasecmp(ext.c_str(), "jpg") == 0)
        ok = OpenJpeg(id, path, filter, wrap);
    else if (strcasecmp(ext.c_str(), "tga") == 0)
        ok = OpenTga(id, path, filter, wrap);
    if (ok) m_Cache.Remove(id);
    return ok;
}

uint32_t CGlobalBitmap::LoadImageByName(const char* path, int filter, int wrap) {
    if (BitmapEntry* e = FindImageByName(path)) {
        if (e->RefCount > 0) {
            e->RefCount++;
            return e->Id;
        }
        return TEXTURE_NONE;
    }
    uint32_t id = NewTextureId();
    if (!LoadImage(id, path, filter, wrap)) return TEXTURE_NONE;
    m_DynamicIds.push_back(id);
    return id;
}

bool CGlobalBitmap::IsDynamicListed(uint32_t id) const {
    for (uint32_t v : m_DynamicIds)
        if (v == id) return true;
    return false;
}

uint32_t CGlobalBitmap::NewTextureId() {
    for (;;) {
        uint32_t candidate = m_nLastDynamicId + 1;
        while (m_nWrapCount > 0 && candidate < TEXTURE_DYNAMIC_LIMIT && IsDynamicListed(candidate)) ++candidate;
        if (candidate >= TEXTURE_DYNAMIC_LIMIT) {
            m_nWrapCount++;
            m_nLastDynamicId = TEXTURE_DYNAMIC_BASE;
            continue;
        }
        m_nLastDynamicId = candidate;
        return candidate;
    }
}

void CGlobalBitmap::UnloadImage(uint32_t id, bool force) {
    auto it = m_Entries.find(id);
    if (it == m_Entries.end()) return;
    BitmapEntry* e = it->second;
    e->RefCount--;
    if (e->RefCount != 0 && !force) return;
    ForgetBinding(id, e->TextureName);
    if (e->TextureName) gl.DeleteTextures(1, &e->TextureName);
    UnindexName(e);
    FreeEntry(e);
    m_Entries.erase(it);
    if (id >= TEXTURE_DYNAMIC_BASE && id <= TEXTURE_DYNAMIC_LIMIT) m_DynamicIds.remove(id);
    m_Cache.Remove(id);
}

void CGlobalBitmap::UnloadAllImages() {
    for (auto& kv : m_Entries) {
        ForgetBinding(kv.first, kv.second->TextureName);
        FreeEntry(kv.second);
    }
    m_Entries.clear();
    m_IdsByName.clear();
    m_DynamicIds.clear();
    m_Cache.Clear();
    m_nWrapCount = 0;
    m_nLastDynamicId = TEXTURE_DYNAMIC_BASE;
}

BitmapEntry* CGlobalBitmap::FindTexture(uint32_t id) {
    BitmapEntry* e = nullptr;
    int known = m_Cache.Lookup(id, &e);
    if (known == 1) return e;
    if (known == -1) return nullptr;
    auto it = m_Entries.find(id);
    if (it == m_Entries.end()) return nullptr;
    m_Cache.Store(id, it->second);
    return it->second;
}

BitmapEntry* CGlobalBitmap::LookUp(uint32_t id) {
    BitmapEntry* e = nullptr;
    int known = m_Cache.Lookup(id, &e);
    if (known == 1) return e;
    if (known == 0) {
        auto it = m_Entries.find(id);
        if (it != m_Entries.end()) {
            m_Cache.Store(id, it->second);
            return it->second;
        }
        m_Cache.StoreMissing(id);
    }
    return nullptr;
}

BitmapEntry* CGlobalBitmap::GetTexture(uint32_t id) {
    if (BitmapEntry* e = LookUp(id)) return e;
    g_ErrorEntry = kFreshErrorEntry;
    return &g_ErrorEntry;
}

// The mesh passes ask this of every mesh, most often of ids without a picture: the error entry is
// not rebuilt to be read once.
int CGlobalBitmap::TextureComponents(uint32_t id) {
    const BitmapEntry* e = LookUp(id);
    return e ? e->Components : kFreshErrorEntry.Components;
}

std::string CGlobalBitmap::NameKey(const char* name) {
    // The case folding of strcasecmp in the C locale the client runs in.
    std::string key = name;
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return key;
}

void CGlobalBitmap::IndexName(const BitmapEntry* entry) { m_IdsByName[NameKey(entry->FileName)].insert(entry->Id); }

void CGlobalBitmap::UnindexName(const BitmapEntry* entry) {
    auto it = m_IdsByName.find(NameKey(entry->FileName));
    if (it == m_IdsByName.end()) return;
    it->second.erase(entry->Id);
    if (it->second.empty()) m_IdsByName.erase(it);
}

BitmapEntry* CGlobalBitmap::FindImageByName(const char* path) {
    auto it = m_IdsByName.find(NameKey(path));
    if (it == m_IdsByName.end()) return nullptr;
    return m_Entries.at(*it->second.begin());
}

void CGlobalBitmap::RenameImage(uint32_t id, const char* name) {
    BitmapEntry* e = FindTexture(id);
    if (!e) return;
    UnindexName(e);
    std::snprintf(e->FileName, sizeof(e->FileName), "%s", name);
    IndexName(e);
}

BitmapEntry* CGlobalBitmap::FindImageByFileName(const char* fileName) {
    for (auto& kv : m_Entries)
        if (strcasecmp(GetFileName(kv.second->FileName, true).c_str(), fileName) == 0) return kv.second;
    return nullptr;
}

void CGlobalBitmap::SweepTextureCache() { m_Cache.Sweep(platform::GetTickCount()); }

void CGlobalBitmap::InsertEntry(BitmapEntry* entry, int filter, int wrap, bool modulate) {
    auto it = m_Entries.find(entry->Id);
    if (it != m_Entries.end()) {
        // A reader only runs for a free id; a leftover entry (RefCount 0) is replaced.
        ForgetBinding(it->first, it->second->TextureName);
        if (it->second->TextureName) gl.DeleteTextures(1, &it->second->TextureName);
        UnindexName(it->second);
        FreeEntry(it->second);
        m_Entries.erase(it);
    }
    m_Entries[entry->Id] = entry;
    IndexName(entry);
    gl.GenTextures(1, &entry->TextureName);
    gl.BindTexture(GL_TEXTURE_2D, entry->TextureName);
    // The new texture stays bound: the bind cache holds its id, so a BindTexture of another id binds.
    g_iBoundTexture = static_cast<int>(entry->Id);
    const bool rgba = entry->Components == 4;
    gl.TexImage2D(GL_TEXTURE_2D, 0, rgba ? 4 : 3, static_cast<GLsizei>(entry->Width),
                  static_cast<GLsizei>(entry->Height), 0, rgba ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE,
                  entry->Pixels);
    if (modulate) gl.TexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

std::string BitmapPath(const char* fileName) { return std::string("Data\\") + fileName; }

bool LoadBitmap(const char* fileName, uint32_t id, int filter, int wrap, bool fatal, bool fullPath) {
    std::string path = fullPath ? std::string(fileName) : BitmapPath(fileName);
    if (g_GlobalBitmap.LoadImage(id, path.c_str(), filter, wrap)) return true;
    if (fatal) {
        char text[512];
        std::snprintf(text, sizeof(text), "LoadBittmap Failed: %s", path.c_str());
        ShowFatalErrorBox(text);
    } else {
        // A picture that is there but cannot be read: the run goes on without it and the log names it.
        // An absent one is not said: the worlds try tiles that many of them do not have.
        const bool tga = strcasecmp(CGlobalBitmap::GetFileExtension(path.c_str()).c_str(), "tga") == 0;
        if (platform::FileExists(CGlobalBitmap::MakeContainerName(path.c_str(), tga ? "OZT" : "OZJ").c_str()))
            g_ErrorReport.Write("LoadBittmap Failed: %s\r\n", path.c_str());
    }
    return false;
}

void DeleteBitmap(uint32_t id, bool force) { g_GlobalBitmap.UnloadImage(id, force); }
