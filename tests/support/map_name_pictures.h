// Test folder holding the banner pictures of a few worlds, made the working folder while it lives.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "assets/asset_fixtures.h"
#include "support/test_files.h"
#include "ui/login/ui_map_name.h"

class MapNamePictureFolder {
public:
    // Enters the folder and writes a small picture for each world's file, each in its own grey.
    explicit MapNamePictureFolder(std::initializer_list<int> worlds) {
        if (!m_Dir.Create("mapname") || !m_Dir.Enter()) {
            ADD_FAILURE() << "no scratch folder";
            return;
        }
        if (std::system("mkdir -p Data/Interface/ImgsMapName") != 0) ADD_FAILURE() << "no picture folder";
        for (const int world : worlds) Write(world, static_cast<uint8_t>(40 + 3 * world));
    }

    // (Re)writes the picture file of the world in one grey.
    void Write(int world, uint8_t grey) const {
        Write(world, 4, 4, [grey](int, int) { return std::array<uint8_t, 4>{{grey, grey, grey, 255}}; });
    }
    // pixel(x, yFromBottom) gives B, G, R, A.
    template <typename PixelFn>
    void Write(int world, int width, int height, PixelFn pixel) const {
        std::string path = CUIMapName().FindImagePath(world);
        ASSERT_FALSE(path.empty()) << world;
        for (char& c : path)
            if (c == '\\') c = '/';
        fixtures::WriteBytes("Data/" + path.substr(0, path.size() - 3) + "OZT",
                             fixtures::MakeOzt(width, height, 32, pixel));
    }

private:
    test_support::ScratchFolder m_Dir;
};
