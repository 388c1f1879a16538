// Start-up pictures and models read and decoded on worker threads ahead of their loads.
#include "assets/picture_prefetch.h"

#include <strings.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "assets/bmd_model.h"
#include "assets/load_data.h"
#include "assets/texture_registry.h"
#include "platform/paths.h"
#include "platform/worker_thread.h"

namespace {

constexpr int kWorkers = 2;

enum class State { Waiting, Decoding, Decoded, Failed, Gone };

enum class Kind { Jpg, Tga, Model };

// A picture, or a model file. A worker makes and parses a model; only the game thread frees one (a
// release forgets the skinning's held positions, which only that thread touches).
struct Picture {
    std::string Path;
    Kind Of = Kind::Jpg;
    State Now = State::Waiting;
    DecodedPicture Pixels;
    size_t NameAt = 0;  // a model's file name within Path, which decides its key
    std::unique_ptr<BmdModel> Model;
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
            Pictures.push_back(Picture{std::move(path), tga ? Kind::Tga : Kind::Jpg, State::Waiting, {}, 0, {}});
        }
        return Pictures.size() - had;
    }

    // The same for model files, each with where its name starts.
    size_t ListModels(std::vector<ModelFile>& files) {
        const size_t had = Pictures.size();
        for (ModelFile& file : files) {
            if (file.NameAt > file.Path.size() || ByPath.count(file.Path)) continue;
            ByPath.emplace(file.Path, Pictures.size());
            Pictures.push_back(Picture{std::move(file.Path), Kind::Model, State::Waiting, {}, file.NameAt, {}});
        }
        return Pictures.size() - had;
    }

    // Lists the items and starts the workers not running for them. The caller reads the first itself
    // while the workers take the next ones: a lone entry starts no thread.
    template <class Item>
    void Add(std::vector<Item>& items, size_t (Prefetch::*list)(std::vector<Item>&)) {
        if (items.empty()) return;
        bool start[kWorkers] = {};
        {
            std::lock_guard<std::mutex> hold(Lock);
            const size_t added = (this->*list)(items);
            for (size_t i = 0; i < static_cast<size_t>(kWorkers) && i + 1 < added; ++i) {
                start[i] = !Working[i];
                Working[i] = true;
            }
        }
        for (int i = 0; i < kWorkers; ++i) {
            if (!start[i]) continue;
            Workers[i].Stop();  // a body that returned is joined before the thread starts again
            Workers[i].Start([this, i] { Work(i); });
        }
    }

    // The entry of path when it is of this kind: waits while a worker has it in hand, and marks it taken
    // (a waiting one is read by the caller, quicker than waiting its turn); null when not listed.
    Picture* Take(std::unique_lock<std::mutex>& hold, const char* path, Kind of, State& was) {
        auto it = ByPath.find(path);
        if (it == ByPath.end() || Pictures[it->second].Of != of) return nullptr;
        Picture& pic = Pictures[it->second];
        Done.wait(hold, [&pic] { return pic.Now != State::Decoding; });
        was = pic.Now;
        pic.Now = State::Gone;
        return &pic;
    }

    // Takes the next waiting picture, decodes it and files the result, until none is left. A worker
    // does not wait for more: an add starts it again (an idle waiter would outlive a fork).
    void Work(int worker) {
        for (;;) {
            size_t at;
            std::string path;
            Kind of;
            size_t nameAt;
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
                of = Pictures[at].Of;
                nameAt = Pictures[at].NameAt;
            }
            // Only this worker touches the entry while it is decoding.
            DecodedPicture pic;
            std::unique_ptr<BmdModel> model;
            bool ok;
            if (of == Kind::Model) {
                std::vector<uint8_t> bytes;
                model = std::make_unique<BmdModel>();
                ok = platform::ReadFileBytes(path.c_str(), bytes) &&
                     model->Parse(path.c_str() + nameAt, bytes.data(), bytes.size()) == ModelParse::Read;
            } else {
                ok = ReadPictureContainer(path.c_str(), of == Kind::Tga, pic);
            }
            {
                std::lock_guard<std::mutex> hold(Lock);
                Pictures[at].Pixels = std::move(pic);
                Pictures[at].Model = std::move(model);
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

void AddPicturePrefetch(std::vector<std::string> paths) { Shared().Add(paths, &Prefetch::List); }

void AddModelPrefetch(std::vector<ModelFile> files) { Shared().Add(files, &Prefetch::ListModels); }

bool TakeModel(const char* path, BmdModel& into) {
    Prefetch& p = Shared();
    std::unique_ptr<BmdModel> parsed;
    {
        std::unique_lock<std::mutex> hold(p.Lock);
        State was = State::Gone;
        Picture* entry = p.Take(hold, path, Kind::Model, was);
        if (!entry) return false;
        parsed = std::move(entry->Model);
        if (was != State::Decoded) parsed.reset();
    }
    // A failure is not handed over: the caller reads the file again and reports it where the load stands.
    if (!parsed) return false;
    into.TakeParsed(*parsed);
    return true;
}

bool ReadPicture(const char* path, bool tga, DecodedPicture& out) {
    Prefetch& p = Shared();
    {
        std::unique_lock<std::mutex> hold(p.Lock);
        State was = State::Gone;
        if (Picture* pic = p.Take(hold, path, tga ? Kind::Tga : Kind::Jpg, was)) {
            if (was == State::Decoded) {
                out = std::move(pic->Pixels);
                pic->Pixels = DecodedPicture();
                return true;
            }
            if (was == State::Failed) return false;
            // Waiting: read here; Gone: taken before.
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

void ModelList::Model(int, const char* folder, const char* stem, int number) {
    if (!stem) return;
    char fileName[64];
    CLoadData::MakeModelFileName(fileName, sizeof(fileName), stem, number);
    std::string path = folder ? folder : "";
    const size_t nameAt = path.size();
    Files.push_back(ModelFile{path + fileName, nameAt});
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
