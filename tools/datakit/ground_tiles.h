// Ground tile pictures of the sample worlds, drawn procedurally and seamless when repeated.
#pragma once
#include <string>
#include <vector>

namespace datakit {

// Surfaces: grass, road (cobbles), earth, water, wood (planks), stone. RGB, top row first, size x size
// (size a multiple of 16), around the base colour; the same arguments give the same picture.
std::vector<unsigned char> GroundTile(const std::string& surface, int size, const int base[3]);

}  // namespace datakit
