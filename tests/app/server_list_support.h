// The server groups of the sample run folder, loaded as start-up loads them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "ui/login/server_list_manager.h"

namespace nettest {

// The group descriptions that start-up reads from the run folder, so the listed servers find their groups.
inline bool LoadGroupDescriptions(const std::string& runDir) {
    std::vector<uint8_t> file;
    if (!platform::ReadFileBytes((runDir + "/Data/Local/ServerList.bmd").c_str(), file)) return false;
    std::map<uint16_t, ServerGroupDescription> groups;
    ReadServerListRecords(file.data(), file.size(), groups);
    for (const auto& g : groups) GetServerListManager()->AddGroupDescription(g.first, g.second);
    return !groups.empty();
}

}  // namespace nettest
