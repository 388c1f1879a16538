// The tunes of the per-world modules, asked for every frame of the game scene.
#pragma once

// Each starts its worlds' tunes in its own worlds and stops them elsewhere.
namespace ZozAvuz34 {
void PlayWorldMusic(int world);
}  // namespace ZozAvuz34

namespace Zedivez3rdWorld {
void PlayWorldMusic(int world);
}  // namespace Zedivez3rdWorld

namespace Zedivez2ndWorld {
void PlayWorldMusic();
}  // namespace Zedivez2ndWorld
