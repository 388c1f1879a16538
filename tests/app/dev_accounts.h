// Accounts and characters written into a dev server's run folder before it starts, in its own file formats.
#pragma once
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "net/client_info.h"
#include "support/test_files.h"

namespace nettest {

struct DevAccountRow {
    std::string account, password, deleteCode;
    std::vector<std::string> characters;  // each in the next slot, level 1, no guild, nothing worn
};

// Replaces accounts.txt and writes each account's characters file.
inline bool WriteDevAccounts(const std::string& dir, const std::vector<DevAccountRow>& rows) {
    ::mkdir((dir + "/Data/Server/characters").c_str(), 0755);
    std::string accounts = "# account\tpassword\tdelete code\n";
    for (const DevAccountRow& r : rows) {
        accounts += r.account + "\t" + r.password + "\t" + r.deleteCode + "\n";
        std::string text;
        for (size_t slot = 0; slot < r.characters.size(); ++slot)
            text += std::to_string(slot) + "\t" + r.characters[slot] + "\t1\t00\t00\tFF\t" + std::string(34, 'F') + "\n";
        if (!test_support::WriteWholeFile(dir + "/Data/Server/characters/" + r.account + ".txt", text)) return false;
    }
    return test_support::WriteWholeFile(dir + "/Data/Server/accounts.txt", accounts);
}

// The client-info block of the run folder, whose version and serial a login carries.
inline bool LoadRunClientInfo(const std::string& dir) { return LoadClientInfo((dir + "/Data/Local/Main.bmd").c_str()); }

}  // namespace nettest
