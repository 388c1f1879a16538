// datakit's registry of writers (build) and dumpers (dump), filled by each data family's file.
#pragma once
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace datakit {

struct BuildContext {
    std::string outDir;     // the run folder; files go under outDir/Data/...
    std::string sampleDir;  // tools/datakit/sample
};

using BuildFn = bool (*)(const BuildContext&);
// What a dumper made of a file: not its kind (the next dumper tries), printed, or refused by the
// client's reader (datakit then exits 1).
enum class DumpResult { NotMine, Printed, Refused };
using DumpFn = DumpResult (*)(const std::string& path, const std::vector<unsigned char>& bytes);

struct Registrar {
    Registrar(const char* name, BuildFn build, DumpFn dump);
};

// Output path for a game file name ("Data\\Local\\Main.bmd") inside the run folder; makes its folder.
std::string OutPath(const BuildContext& ctx, const char* gameName);
// Writes bytes to a game file name in the run folder; logs and returns false on failure.
bool WriteOut(const BuildContext& ctx, const char* gameName, const std::vector<unsigned char>& bytes);

// The rows of a sample source, read by the tools' one reader (common/text_rows.h). A source that
// cannot be read is reported and fails the build.
std::vector<std::vector<std::string>> ReadSampleTable(const std::string& path);

// A folder of this process's own for files datakit writes only to read back (made at the first call,
// removed empty at the end of the build).
const std::string& ScratchFolder();
void RemoveScratchFolder();

// Runs job(0) .. job(count - 1) on a few threads: job 0 alone first, so a library sets up its shared tables
// once, then the rest side by side. Each job touches only its own results; writing stays with the caller.
void ForEachAtOnce(size_t count, const std::function<void(size_t)>& job);

// The client's reader refused the file: one line "datakit: <path> refused" with the reason when the
// reader gives none of its own (the readers that show a message box have printed their text).
DumpResult Refused(const std::string& path, const char* reason = nullptr);
// The answer of the first of the dumpers that knows the file.
DumpResult FirstDump(std::initializer_list<DumpFn> dumpers, const std::string& path,
                     const std::vector<unsigned char>& bytes);

}  // namespace datakit

#define DATAKIT_REGISTER(name, build, dump) \
    static ::datakit::Registrar s_datakitRegistrar_##build(name, build, dump)
