// The run folder a dev-server test plays in: written fresh by datakit, its keys loaded as start-up does.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "net/packet_cipher.h"

namespace nettest {

// Empties the folder and has datakit write the sample data into it.
inline void MakeSampleRunFolder(const std::string& dir) {
    const std::string datakit = std::string(VASK_BINARY_DIR) + "/datakit";
    ASSERT_EQ(std::system(("rm -rf '" + dir + "' && mkdir -p '" + dir + "'").c_str()), 0);
    ASSERT_EQ(std::system(("'" + datakit + "' build '" + dir + "' >/dev/null").c_str()), 0);
}

// The send and receive keys of the run folder.
inline void LoadRunFolderKeys(const std::string& dir) {
    ASSERT_TRUE(LoadSendKeyFile((dir + "/Data/Enc1.dat").c_str()));
    ASSERT_TRUE(LoadReceiveKeyFile((dir + "/Data/Dec2.dat").c_str()));
}

}  // namespace nettest
