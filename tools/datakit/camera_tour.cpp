// datakit family "camera tour": the login scene's camera tour script of world 73 and its dump.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "data/world_number.h"
#include "datakit/datakit.h"
#include "world_behaviours/camera_walk_script.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Builds a binary list of camera way points from a sample table and prints one back through the
// client's reader. Rows become CameraWayPoint values first, because the count stands ahead of the
// points in the file. Each point takes 28 bytes, seven four-byte fields.
constexpr int kTourWorld = 73;

void PutInt(Bytes& b, uint32_t v) {
    // Lowest byte first, whatever the host's own order: 0x01020304 is stored as 04 03 02 01.
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
}
void PutFloat(Bytes& b, float f) {
    uint32_t u;
    // Copies the bit pattern instead of converting the value: 1.0f becomes 0x3F800000, not 1.
    std::memcpy(&u, &f, 4);
    PutInt(b, u);
}

bool BuildCameraTour(const datakit::BuildContext& ctx) {
    std::vector<CameraWayPoint> points;
    for (const auto& row : datakit::ReadSampleTable(ctx.sampleDir + "/camera_tour.txt")) {
        if (row.size() < 6) continue;
        const int tx = std::atoi(row[0].c_str()), ty = std::atoi(row[1].c_str());
        CameraWayPoint p;
        // Row-major index on a grid of 256 tiles a side: tx 10, ty 3 gives 3 * 256 + 10 = 778. The
        // position below uses 100 units a tile, so the same point lies at (1000, 300).
        p.tileIndex = (ty % 256) * 256 + tx % 256;
        p.x = static_cast<float>(tx * 100);
        p.y = static_cast<float>(ty * 100);
        p.height = static_cast<float>(std::atof(row[2].c_str()));
        p.wait = std::atoi(row[3].c_str());
        p.step = static_cast<float>(std::atof(row[4].c_str()));
        p.zoom = static_cast<float>(std::atof(row[5].c_str()));
        points.push_back(p);
    }
    Bytes b;
    PutInt(b, CCameraWalkScript::kMagic);
    PutInt(b, static_cast<uint32_t>(points.size()));
    for (const CameraWayPoint& p : points) {
        PutInt(b, static_cast<uint32_t>(p.tileIndex));
        PutFloat(b, p.x);
        PutFloat(b, p.y);
        PutFloat(b, p.height);
        PutInt(b, static_cast<uint32_t>(p.wait));
        PutFloat(b, p.step);
        PutFloat(b, p.zoom);
    }
    // The path uses the folder number the map manager gives for the world, in both the folder and
    // the file name, not the world number itself.
    const int folder = CMapManager::GetFolderNumber(kTourWorld);
    char name[64];
    std::snprintf(name, sizeof(name), "Data\\World%d\\CWScript%d.cws", folder, folder);
    return datakit::WriteOut(ctx, name, b);
}

datakit::DumpResult DumpCameraTour(const std::string& path, const std::vector<unsigned char>& bytes) {
    const size_t dot = path.rfind('.');
    // The extension alone decides, compared exactly in lower case; the reader below then judges
    // the content.
    if (dot == std::string::npos || path.substr(dot) != ".cws") return datakit::DumpResult::NotMine;
    CCameraWalkScript tour;
    if (!tour.LoadFromBytes(bytes.data(), bytes.size()))
        return datakit::Refused(path, "wrong magic or a count the file does not hold");
    std::printf("camera tour: %zu way points\n", tour.m_WayPoints.size());
    for (const CameraWayPoint& p : tour.m_WayPoints)
        std::printf("  tile %d at (%.0f, %.0f, %.0f) wait %d step %.2f zoom %.2f\n", p.tileIndex, p.x, p.y, p.height,
                    p.wait, p.step, p.zoom);
    return datakit::DumpResult::Printed;
}

}  // namespace

DATAKIT_REGISTER("camera tour", BuildCameraTour, DumpCameraTour);
