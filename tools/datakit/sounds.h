// Sound effects for the sample data: a generated tone as a WAV file.
#pragma once
#include <string>
#include <vector>

namespace datakit {

// 16-bit PCM at 22050 Hz. Shapes: sine, square, noise (a short burst), chirp (sliding up an octave).
std::vector<unsigned char> MakeToneWave(double hz, int ms, int channels, const std::string& shape, unsigned seed);

}  // namespace datakit
