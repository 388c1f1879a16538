// Start-up pictures read and decoded on worker threads ahead of their texture loads.
#include "assets/picture_prefetch.h"

#include <strings.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <unordered_map>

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
    std::vector<Picture> Pictures;
    std::unordered_map<std::string, size_t> ByPath;
    size_t Next = 0;  // the first picture no worker has looked at
    platform::WorkerThread Workers[kWorkers];

    // Takes the next waiting picture, decodes it and files the result, until none is left.
    void Work(const platform::WorkerThread& self) {
        for (;;) {
            size_t at;
            {
                std::lock_guard<std::mutex> hold(Lock);
                while (Next < Pictures.size() && Pictures[Next].Now != State::Waiting) ++Next;
                if (Next >= Pictures.size() || self.IsStopRequested()) return;
                at = Next++;
                Pictures[at].Now = State::Decoding;
            }
            // Only this worker touches the picture while it is decoding.
            DecodedPicture pic;
            const bool ok = ReadPictureContainer(Pictures[at].Path.c_str(), Pictures[at].Tga, pic);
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
    Prefetch& p = Shared();
    {
        std::lock_guard<std::mutex> hold(p.Lock);
        for (std::string& path : paths) {
            const std::string ext = CGlobalBitmap::GetFileExtension(path.c_str());
            const bool tga = strcasecmp(ext.c_str(), "tga") == 0;
            if ((!tga && strcasecmp(ext.c_str(), "jpg") != 0) || p.ByPath.count(path)) continue;
            p.ByPath.emplace(path, p.Pictures.size());
            p.Pictures.push_back(Picture{std::move(path), tga, State::Waiting, {}});
        }
        p.Next = 0;
    }
    for (platform::WorkerThread& w : p.Workers) w.Start([&p, &w] { p.Work(w); });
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
    p.Pictures.clear();
    p.ByPath.clear();
    p.Next = 0;
}
