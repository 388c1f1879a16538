// datakit: writes the sample data set in the client's formats, and dumps any data file readably.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <utility>

#include "common/text_rows.h"
#include "datakit/datakit.h"
#include "platform/paths.h"

namespace datakit {

namespace {
// Runs a table of data families, each with a name, an optional build function and an optional dump
// function. Registrar objects fill the table, and main then either calls the build functions in
// turn or offers one file's bytes to the dump functions until one claims it. The other functions
// are helpers for the families: they map game paths to disk, write files, read sample tables, lend
// a scratch folder and spread work over threads. A failed build or an unreadable sample table does
// not stop the run but turns its exit code to 1.
struct Entry {
    const char* name;
    BuildFn build;
    DumpFn dump;
};
std::vector<Entry>& Entries() {
    // A static inside the function is constructed at the first call, so a Registrar built during
    // static initialisation in another source file finds a ready list.
    static std::vector<Entry> s_entries;
    return s_entries;
}
// Set by ReadSampleTable and read at the end of a build, so a missing table fails the run even
// when the family that asked for it reports success.
bool s_bSourceMissing = false;
}  // namespace

Registrar::Registrar(const char* name, BuildFn build, DumpFn dump) {
    Entries().push_back({name, build, dump});
}

std::string OutPath(const BuildContext& ctx, const char* gameName) {
    std::string rel = gameName;
    for (char& c : rel)
        if (c == '\\') c = '/';
    // With outDir "run", "Data\Local\Mix.bmd" becomes "run/Data/Local/Mix.bmd", and
    // "run/Data/Local" is created, so the caller can open the file at once.
    std::string full = ctx.outDir + "/" + rel;
    size_t slash = full.rfind('/');
    if (slash != std::string::npos) platform::MakeDirectories(full.substr(0, slash).c_str());
    return full;
}

bool WriteOut(const BuildContext& ctx, const char* gameName, const std::vector<unsigned char>& bytes) {
    std::string path = OutPath(ctx, gameName);
    if (!platform::WriteFileAtomic(path, bytes.data(), bytes.size())) {
        std::fprintf(stderr, "datakit: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

std::vector<std::vector<std::string>> ReadSampleTable(const std::string& path) {
    TextRows table = ReadTextRows(path);
    if (!table.read) {
        std::fprintf(stderr, "datakit: cannot read %s\n", path.c_str());
        s_bSourceMissing = true;
    }
    std::vector<std::vector<std::string>> rows;
    for (TextRow& row : table.rows) rows.push_back(std::move(row.fields));
    return rows;
}

namespace {
std::string s_Scratch;
}

const std::string& ScratchFolder() {
    if (s_Scratch.empty()) {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/datakit-XXXXXX";
        // mkdtemp writes the chosen name over the X's in place, so it needs a writable string. The
        // current folder stands in when none can be made.
        s_Scratch = ::mkdtemp(&pattern[0]) ? pattern : ".";
    }
    return s_Scratch;
}

void RemoveScratchFolder() {
    // rmdir removes only an empty folder, so users of the scratch folder must delete their own
    // files first.
    if (!s_Scratch.empty()) ::rmdir(s_Scratch.c_str());
    s_Scratch.clear();
}

void ForEachAtOnce(size_t count, const std::function<void(size_t)>& job) {
    if (count == 0) return;
    // The first job runs alone on the calling thread and is finished before the others start.
    // Those run at the same time, so they must not write shared state without a guard.
    job(0);
    // A few threads: the machine is shared with builds.
    const size_t threads = std::min<size_t>(count - 1, std::max(1u, std::min(4u, std::thread::hardware_concurrency())));
    std::atomic<size_t> next{1};
    const auto work = [&] {
        // fetch_add hands out each index once, whichever thread asks. A thread leaves when its
        // number reaches count.
        for (size_t i; (i = next.fetch_add(1)) < count;) job(i);
    };
    std::vector<std::thread> pool;
    for (size_t t = 0; t < threads; ++t) pool.emplace_back(work);
    for (std::thread& t : pool) t.join();
}

DumpResult Refused(const std::string& path, const char* reason) {
    if (reason)
        std::fprintf(stderr, "datakit: %s refused: %s\n", path.c_str(), reason);
    else
        std::fprintf(stderr, "datakit: %s refused\n", path.c_str());
    return DumpResult::Refused;
}

DumpResult FirstDump(std::initializer_list<DumpFn> dumpers, const std::string& path,
                     const std::vector<unsigned char>& bytes) {
    for (DumpFn dump : dumpers) {
        const DumpResult result = dump(path, bytes);
        // A refusal ends the search as well: the dumper knew the file, so later ones are not
        // asked.
        if (result != DumpResult::NotMine) return result;
    }
    return DumpResult::NotMine;
}

}  // namespace datakit

static int Usage() {
    std::fprintf(stderr, "usage: datakit build RUNDIR [SAMPLEDIR]\n       datakit dump FILE\n");
    return 2;
}

int main(int argc, char** argv) {
    using namespace datakit;
    if (argc < 3) return Usage();
    if (std::strcmp(argv[1], "build") == 0) {
        BuildContext ctx;
        ctx.outDir = argv[2];
        ctx.sampleDir = argc > 3 ? argv[3] : VASK_DATAKIT_SAMPLE_DIR;
        platform::MakeDirectories(ctx.outDir.c_str());
        // The set is written again whole when a build is cut short; a sync a file made it slow.
        platform::SetDurableWrites(false);
        int failed = 0;
        size_t n = 0;
        for (const Entry& e : Entries()) {
            ++n;
            std::printf("datakit: [%zu/%zu] %s\n", n, Entries().size(), e.name);
            if (e.build && !e.build(ctx)) {
                std::fprintf(stderr, "datakit: writing %s failed\n", e.name);
                ++failed;
            }
        }
        RemoveScratchFolder();
        return failed || s_bSourceMissing ? 1 : 0;
    }
    if (std::strcmp(argv[1], "dump") == 0) {
        std::vector<unsigned char> bytes;
        if (!platform::ReadFileBytes(argv[2], bytes)) {
            std::fprintf(stderr, "datakit: cannot read %s\n", argv[2]);
            return 1;
        }
        for (const Entry& e : Entries()) {
            const DumpResult result = e.dump ? e.dump(argv[2], bytes) : DumpResult::NotMine;
            // The first family in registration order that claims the file decides the exit code: 0
            // when it printed, 1 when it refused.
            if (result != DumpResult::NotMine) return result == DumpResult::Printed ? 0 : 1;
        }
        std::fprintf(stderr, "datakit: no reader knows %s\n", argv[2]);
        return 1;
    }
    return Usage();
}
