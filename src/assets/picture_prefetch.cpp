// Start-up pictures read and decoded on worker threads ahead of their texture loads.
#include "assets/picture_prefetch.h"

#include <strings.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "assets/load_data.h"
#include "assets/texture_registry.h"
#include "platform/worker_thread.h"

namespace {

constexpr int kWorkers = 2;

enum class State { Waiting, Decoding, Decoded, Failed, Gone };

struct Picture {
    std::string Path;
    bool Tga = false;
    State Now = State::Waiting;
    DecodedPicture Pixels;
};

struct Prefetch {
    std::mutex Lock;
    std::condition_variable Done;
    std::vector<Picture> Pictures;  // grows while the workers run: read and written under the lock
    std::unordered_map<std::string, size_t> ByPath;
    size_t Next = 0;  // the first picture no worker has looked at
    bool Started = false;  // StartPicturePrefetch ran and no stop since; under the lock
    platform::WorkerThread Workers[kWorkers];
    bool Working[kWorkers] = {};  // the worker's body has not returned; under the lock

    // Adds the paths not listed yet behind the others and says how many; the lock is held.
    size_t List(std::vector<std::string>& paths) {
        const size_t had = Pictures.size();
        for (std::string& path : paths) {
            const std::string ext = CGlobalBitmap::GetFileExtension(path.c_str());
            const bool tga = strcasecmp(ext.c_str(), "tga") == 0;
            if ((!tga && strcasecmp(ext.c_str(), "jpg") != 0) || ByPath.count(path)) continue;
            ByPath.emplace(path, Pictures.size());
            Pictures.push_back(Picture{std::move(path), tga, State::Waiting, {}});
        }
        return Pictures.size() - had;
    }

    // Takes the next waiting picture, decodes it and files the result, until none is left. A worker
    // does not wait for more: an add starts it again (an idle waiter would outlive a fork).
    void Work(int worker) {
        for (;;) {
            size_t at;
            std::string path;
            bool tga;
            {
                std::lock_guard<std::mutex> hold(Lock);
                while (Next < Pictures.size() && Pictures[Next].Now != State::Waiting) ++Next;
                if (Next >= Pictures.size() || Workers[worker].IsStopRequested()) {
                    Working[worker] = false;
                    return;
                }
                at = Next++;
                Pictures[at].Now = State::Decoding;
                path = Pictures[at].Path;
                tga = Pictures[at].Tga;
            }
            // Only this worker touches the picture while it is decoding.
            DecodedPicture pic;
            const bool ok = ReadPictureContainer(path.c_str(), tga, pic);
            {
                std::lock_guard<std::mutex> hold(Lock);
                Pictures[at].Pixels = std::move(pic);
                Pictures[at].Now = ok ? State::Decoded : State::Failed;
            }
            Done.notify_all();
        }
    }
};

Prefetch& Shared() {
    static Prefetch s_Prefetch;
    return s_Prefetch;
}

}  // namespace

void StartPicturePrefetch(std::vector<std::string> paths) {
    StopPicturePrefetch();
    {
        Prefetch& p = Shared();
        std::lock_guard<std::mutex> hold(p.Lock);
        p.Started = true;
    }
    AddPicturePrefetch(std::move(paths));
}

void AddPicturePrefetch(std::vector<std::string> paths) {
    if (paths.empty()) return;
    Prefetch& p = Shared();
    bool start[kWorkers] = {};
    {
        std::lock_guard<std::mutex> hold(p.Lock);
        // The caller reads the first of its pictures itself while the workers take the next ones: a
        // lone picture starts no thread.
        const size_t added = p.List(paths);
        for (size_t i = 0; i < static_cast<size_t>(kWorkers) && i + 1 < added; ++i) {
            start[i] = !p.Working[i];
            p.Working[i] = true;
        }
    }
    for (int i = 0; i < kWorkers; ++i) {
        if (!start[i]) continue;
        p.Workers[i].Stop();  // a body that returned is joined before the thread starts again
        p.Workers[i].Start([&p, i] { p.Work(i); });
    }
}

bool ReadPicture(const char* path, bool tga, DecodedPicture& out) {
    Prefetch& p = Shared();
    {
        std::unique_lock<std::mutex> hold(p.Lock);
        auto it = p.ByPath.find(path);
        if (it != p.ByPath.end() && p.Pictures[it->second].Tga == tga) {
            Picture& pic = p.Pictures[it->second];
            p.Done.wait(hold, [&pic] { return pic.Now != State::Decoding; });
            const State was = pic.Now;
            pic.Now = State::Gone;
            if (was == State::Decoded) {
                out = std::move(pic.Pixels);
                pic.Pixels = DecodedPicture();
                return true;
            }
            if (was == State::Failed) return false;
            // Waiting: the caller is quicker reading it itself than waiting its turn; Gone: taken before.
        }
    }
    return ReadPictureContainer(path, tga, out);
}

void StopPicturePrefetch() {
    Prefetch& p = Shared();
    for (platform::WorkerThread& w : p.Workers) w.Stop();
    std::lock_guard<std::mutex> hold(p.Lock);
    for (bool& w : p.Working) w = false;
    p.Pictures.clear();
    p.ByPath.clear();
    p.Next = 0;
    p.Started = false;
}

bool PictureLoadedAs(uint32_t id, const std::string& path) {
    const BitmapEntry* e = g_GlobalBitmap.FindTexture(id);
    return e && e->RefCount > 0 && strcasecmp(e->FileName, path.c_str()) == 0;
}

void PictureList::Texture(int slot, const char* folder, int, int) { CLoadData::ListTexturePictures(slot, folder, Paths); }

void PictureList::Bitmap(uint32_t id, const char* file, int, int, bool) {
    std::string path = BitmapPath(file);
    if (!PictureLoadedAs(id, path)) Paths.push_back(std::move(path));
}

void PrefetchVisitedPictures(void (*visit)(AssetLoadVisitor&)) {
    {
        Prefetch& p = Shared();
        std::lock_guard<std::mutex> hold(p.Lock);
        if (!p.Started) return;
    }
    PictureList list;
    visit(list);
    AddPicturePrefetch(std::move(list.Paths));
}
