// Test files: a fresh /tmp folder or a scratch folder of the process, one that can be the settings home and the working folder, whole-file reads, data rows.
#pragma once

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace test_support {

// The whole file as bytes in a string; empty when it can't be opened.
inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Writes the text as the whole file; false when it can't be written.
inline bool WriteWholeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

namespace scratch_detail {
inline pid_t& Owner() {
    static pid_t s_Owner = 0;
    return s_Owner;
}
inline std::string ProcessRoot() { return std::string(VASK_BINARY_DIR) + "/test_scratch/" + std::to_string(getpid()); }
// A death test's child runs the exit handlers too: only the process that made the folder removes it.
inline void RemoveProcessScratch() {
    if (Owner() == getpid()) std::system(("rm -rf '" + ProcessRoot() + "'").c_str());
}
}  // namespace scratch_detail

// A fresh folder of this process under the build tree's scratch area, removed when the process ends: one
// case run twice at once (as a case of its own and inside its suite) never writes another's folder.
inline std::string ProcessScratchDir(const std::string& name) {
    if (scratch_detail::Owner() != getpid()) {
        scratch_detail::Owner() = getpid();
        std::atexit(scratch_detail::RemoveProcessScratch);
    }
    const std::string dir = scratch_detail::ProcessRoot() + "/" + name;
    if (std::system(("rm -rf '" + dir + "' && mkdir -p '" + dir + "'").c_str()) != 0) return {};
    return dir;
}

namespace sample_detail {
inline long ModifiedTime(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? static_cast<long>(st.st_mtime) : -1;
}
}  // namespace sample_detail

// Writes the sample data set's Data folder into dir: the build's run folder, when datakit wrote it
// after it was last built, is copied instead of written again (datakit under the sanitizers takes
// seconds where the copy takes a fraction of one). The copy is the caller's to damage.
inline bool WriteSampleData(const std::string& dir) {
    const std::string bin = VASK_BINARY_DIR;
    const long written = sample_detail::ModifiedTime(bin + "/run/Data/World1/EncTerrain1.att");
    if (written >= 0 && written >= sample_detail::ModifiedTime(bin + "/datakit"))
        return std::system(("cp -r '" + bin + "/run/Data' '" + dir + "/Data'").c_str()) == 0;
    return std::system(("'" + bin + "/datakit' build '" + dir + "' >/dev/null 2>&1").c_str()) == 0;
}

// The build's sample run folder, which the sample_run fixture has datakit write once per ctest run, for
// tests that only read the set; a test that damages or adds files takes a copy (WriteSampleData).
inline std::string SampleRunFolder() { return std::string(VASK_BINARY_DIR) + "/run"; }

// Rows of a tab-separated source, dump or log: comments and blank lines left out.
inline std::vector<std::string> DataRows(const std::string& text) {
    std::vector<std::string> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') rows.push_back(line);
    return rows;
}

// The working folder changed by Enter and given back by Leave (or destruction), whatever it was.
class WorkingFolder {
public:
    WorkingFolder() = default;
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;
    ~WorkingFolder() { Leave(); }

    bool Enter(const std::string& path) {
        if (m_Old.empty()) {
            char cwd[4096];
            if (!getcwd(cwd, sizeof(cwd))) return false;
            m_Old = cwd;
        }
        return chdir(path.c_str()) == 0;
    }
    bool Leave() {
        if (m_Old.empty()) return true;
        const bool ok = chdir(m_Old.c_str()) == 0;
        m_Old.clear();
        return ok;
    }

private:
    std::string m_Old;
};

// A folder /tmp/vask_<tag>_XXXXXX made on Create and removed on Remove (or destruction).
class ScratchFolder {
public:
    ScratchFolder() = default;
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { Remove(); }

    bool Create(const char* tag) {
        std::string tmpl = std::string("/tmp/vask_") + tag + "_XXXXXX";
        if (!mkdtemp(&tmpl[0])) return false;
        m_Path = tmpl;
        return true;
    }
    // The settings store lives under XDG_CONFIG_HOME until Remove, which gives back the one before: a
    // later store write would make the removed folder again, with what it wrote there for a later test.
    void UseAsConfigHome() {
        if (!m_bConfigHome) {
            const char* before = std::getenv("XDG_CONFIG_HOME");
            m_bHadConfigHome = before != nullptr;
            m_ConfigHomeBefore = before ? before : "";
            m_bConfigHome = true;
        }
        setenv("XDG_CONFIG_HOME", m_Path.c_str(), 1);
    }
    // Makes the folder the working folder until Leave.
    bool Enter() { return m_Cwd.Enter(m_Path); }
    bool Leave() { return m_Cwd.Leave(); }
    bool Remove() {
        bool ok = Leave();
        if (m_bConfigHome) {
            if (m_bHadConfigHome) setenv("XDG_CONFIG_HOME", m_ConfigHomeBefore.c_str(), 1);
            else unsetenv("XDG_CONFIG_HOME");
            m_bConfigHome = false;
        }
        if (m_Path.empty()) return ok;
        ok = std::system(("rm -rf '" + m_Path + "'").c_str()) == 0 && ok;
        m_Path.clear();
        return ok;
    }
    const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
    WorkingFolder m_Cwd;
    bool m_bConfigHome = false;
    bool m_bHadConfigHome = false;
    std::string m_ConfigHomeBefore;
};

}  // namespace test_support
