// The run folder a dev-server test plays in: the sample data fresh, its keys loaded as start-up does.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "net/packet_cipher.h"
#include "support/test_files.h"

namespace nettest {

// Empties the folder and writes the sample data into it (test_support::WriteSampleData).
inline void MakeSampleRunFolder(const std::string& dir) {
    ASSERT_EQ(std::system(("rm -rf '" + dir + "' && mkdir -p '" + dir + "'").c_str()), 0);
    ASSERT_TRUE(test_support::WriteSampleData(dir)) << dir;
}

// The send and receive keys of the run folder.
inline void LoadRunFolderKeys(const std::string& dir) {
    ASSERT_TRUE(LoadSendKeyFile((dir + "/Data/Enc1.dat").c_str()));
    ASSERT_TRUE(LoadReceiveKeyFile((dir + "/Data/Dec2.dat").c_str()));
}

}  // namespace nettest
