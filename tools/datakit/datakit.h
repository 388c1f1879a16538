// datakit's registry of writers (build) and dumpers (dump), filled by each data family's file.
#pragma once
#include <string>
#include <vector>

namespace datakit {

struct BuildContext {
    std::string outDir;     // the run folder; files go under outDir/Data/...
    std::string sampleDir;  // tools/datakit/sample
};

using BuildFn = bool (*)(const BuildContext&);
// Returns true when it recognised and printed the file; false to let the next dumper try.
using DumpFn = bool (*)(const std::string& path, const std::vector<unsigned char>& bytes);

struct Registrar {
    Registrar(const char* name, BuildFn build, DumpFn dump);
};

// Output path for a game file name ("Data\\Local\\Main.bmd") inside the run folder; makes its folder.
std::string OutPath(const BuildContext& ctx, const char* gameName);
// Writes bytes to a game file name in the run folder; logs and returns false on failure.
bool WriteOut(const BuildContext& ctx, const char* gameName, const std::vector<unsigned char>& bytes);

// The one sample-source parser: tab-separated rows, '#' comments, blank lines skipped.
std::vector<std::vector<std::string>> ReadSampleTable(const std::string& path);

}  // namespace datakit

#define DATAKIT_REGISTER(name, build, dump) \
    static ::datakit::Registrar s_datakitRegistrar_##build(name, build, dump)
