// Web pages: the address encoder, and which program gets the address.
#include "shop/web_pages.h"
#include "support/test_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

using test_support::ReadWholeFile;
using test_support::WriteWholeFile;

// Checks the address encoder against fixed strings, then has OpenUrlInBrowser start a small shell
// script and compares the arguments that script recorded. The tests that open addresses point
// BROWSER or PATH at the script, after making SavedEnvironment objects whose destructors put the
// variables back. The script runs as a separate process, so its output is polled for.
TEST(WebPagesTest, UrlEncodeKeepsOnlyTheUnreservedCharacters) {
    EXPECT_EQ("Ab9-_.~%20%2B%2F%3A%25", UrlEncode("Ab9-_.~ +/:%"));
    EXPECT_EQ("%0A%B0%A1%FF", UrlEncode("\n\xB0\xA1\xFF"));
    EXPECT_EQ("", UrlEncode(""));
}

namespace {

// A stand-in program that writes its arguments to a file, so the test sees what it was given.
class RecordingProgram {
public:
    RecordingProgram() {
        EXPECT_TRUE(m_Folder.Create("browser"));
        m_Out = m_Folder.Path() + "/args.txt";
    }
    std::string Make(const char* name) {
        const std::string path = m_Folder.Path() + "/" + name;
        // $0 comes first, so the record also shows which program ran. printf repeats its format
        // for each argument: one argument "a b" gives "<path>|a b|", two would give "<path>|a|b|".
        // The mv puts the finished file in place, so the reader never meets half a line.
        WriteWholeFile(path, "#!/bin/sh\nprintf '%s|' \"$0\" \"$@\" > '" + m_Out + ".tmp'; mv '" + m_Out + ".tmp' '" +
                                 m_Out + "'\n");
        chmod(path.c_str(), 0755);
        return path;
    }
    std::string Folder() const { return m_Folder.Path(); }
    std::string WaitForArguments() {
        // Up to 200 tries 10 ms apart, about two seconds; after that the empty result fails the
        // caller's comparison.
        for (int i = 0; i < 200; ++i) {
            const std::string text = ReadWholeFile(m_Out);
            if (!text.empty()) return text;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return "";
    }

private:
    test_support::ScratchFolder m_Folder;
    std::string m_Out;
};

class SavedEnvironment {
public:
    explicit SavedEnvironment(const char* name) : m_Name(name) {
        const char* v = std::getenv(name);
        // Kept apart from the value, so that a variable set to nothing comes back empty and an
        // unset one is unset again.
        m_Had = v != nullptr;
        if (v) m_Value = v;
    }
    ~SavedEnvironment() {
        if (m_Had) {
            setenv(m_Name, m_Value.c_str(), 1);
        } else {
            unsetenv(m_Name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
    const char* m_Name;
    bool m_Had = false;
    std::string m_Value;
};

}  // namespace

TEST(WebPagesTest, TheChosenBrowserGetsTheAddressAsOneArgument) {
    SavedEnvironment browserVar("BROWSER");
    RecordingProgram program;
    const std::string browser = program.Make("browser");
    setenv("BROWSER", (browser + " --new-window %s:other-browser").c_str(), 1);
    EXPECT_EQ(browser, GetDefaultBrowserCommand());
    // A shell would split this at & and ; and run the $( ) part; the record must show it whole.
    const char* address = "http://example.test/a?b=1&c=$(touch x); d";
    ASSERT_TRUE(OpenUrlInBrowser(address));
    EXPECT_EQ(browser + "|" + address + "|", program.WaitForArguments());
}

TEST(WebPagesTest, WithoutABrowserTheDesktopOpenerGetsTheAddress) {
    SavedEnvironment browserVar("BROWSER");
    SavedEnvironment pathVar("PATH");
    RecordingProgram program;
    program.Make("xdg-open");
    unsetenv("BROWSER");
    // The scratch folder goes first so that its xdg-open is found before an installed one; the
    // system folders stay because the script needs mv.
    setenv("PATH", (program.Folder() + ":/usr/bin:/bin").c_str(), 1);
    EXPECT_EQ("", GetDefaultBrowserCommand());
    ASSERT_TRUE(OpenUrlInBrowser("https://example.test/page"));
    EXPECT_EQ(program.Folder() + "/xdg-open|https://example.test/page|", program.WaitForArguments());
}

TEST(WebPagesTest, OnlyWebAddressesAreOpened) {
    SavedEnvironment browserVar("BROWSER");
    RecordingProgram program;
    // A browser that can be started is set, so a refusal comes from the address.
    setenv("BROWSER", program.Make("browser").c_str(), 1);
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "-h", "", "ftp://x/y"})
        EXPECT_FALSE(OpenUrlInBrowser(address)) << address;
}
