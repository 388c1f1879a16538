// Ambient sound slots and tunes by world, polled once per game frame.
#include "app/world_sounds.h"

#include "app/music_control.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "assets/sound_effects.h"
#include "data/object_records.h"
#include "effects/world/weather.h"
#include "data/world_number.h"
#include "world_behaviours/behaviour_music.h"
#include "world_behaviours/world_hooks.h"
#include "world_modules/world_modules.h"
#include "world_modules/world_music.h"

namespace {

// Decides from the active world, the hero's ground tile and the safe zone which sounds and tunes
// should run, and asks for that state again on each call. Nothing is remembered between calls, so
// a change of world needs no event: the next call starts what the new world wants and stops what
// it does not. Ambient slots are handled first, then music, and neither depends on the other.
void Loop(int slot) { PlaySoundEffect(slot, nullptr, 1); }
void Stop(int slot) { StopSoundEffect(slot, true); }

// The switch starts the world's own slots and the tests below it stop those of other worlds. Going
// from world 1 to 4 starts slot 5 and stops slot 3.
void PlayAmbientSounds(int world) {
    switch (world) {
    case 0:
        if (g_iHeroGroundTile == 4) {
            Stop(0);
            Stop(1);
        } else {
            Loop(0);
            if (g_AmbientDensity > 0) Loop(1);
        }
        break;
    case 1: Loop(3); break;
    case 2:
        if (g_iHeroGroundTile == 3 || g_iHeroGroundTile >= 10)
            Stop(0);
        else
            Loop(0);
        break;
    case 3:
        Loop(0);
        // One-shot, started on about one call in 512 when Random is even.
        if (Random() % 512 == 0) PlaySoundEffect(2, nullptr, 0);
        break;
    case 4: Loop(5); break;
    case 7: Loop(6); break;
    case 8: Loop(7); break;
    case 10: Loop(20); break;
    case 58: Loop(0); break;
    case 79:
        Loop(0);
        Loop(1);
        break;
    default: break;
    }

    // These exceptions must list each world whose case loops the slot, or it would be started and
    // stopped again within the same call.
    if (world != 0 && world != 2 && world != 3 && world != 58 && world != 79) Stop(0);
    if (world != 0 && world != 9 && world != 79) Stop(1);
    if (world != 1) Stop(3);
    if (world != 3) Stop(2);
    if (world != 4) Stop(5);
    if (world != 7) Stop(6);
    if (world != 8) Stop(7);
    if (world != 10) Stop(20);
    // The switch starts none of these seven slots; they are only silenced outside world 51.
    if (world != 51)
        for (int slot = 775; slot <= 781; ++slot) Stop(slot);
}

const char* Music(int index) { return g_MusicFileNames[index]; }

// Plays the tune in its world, stops it in any other.
void WorldTune(bool inWorld, int index) {
    if (inWorld)
        PlayMp3(Music(index));
    else
        StopMp3(Music(index));
}

// Each behaviour object starts its tune in its own world and stops it elsewhere, asked whatever the world.
void PlayBehaviourMusic() {
    if (auto* map = GetRezedazMapObject(57)) map->PlayWorldMusic();
    if (auto* map = GetSantaTownMap(62)) map->PlayWorldMusic();
    if (auto* map = GetPkFieldMap(63)) map->PlayWorldMusic();
    if (auto* map = GetDoppelGanger1Map(65)) map->PlayWorldMusic();
    if (auto* map = GetEmpireGuardian1Map(69)) map->PlayWorldMusic();
    if (auto* map = GetEmpireGuardian2Map(70)) map->PlayWorldMusic();
    if (auto* map = GetEmpireGuardian3Map(71)) map->PlayWorldMusic();
    if (auto* map = GetEmpireGuardian4Map(72)) map->PlayWorldMusic();
    if (auto* map = GetUnitedMarketPlaceMap(79)) map->PlayWorldMusic();
}

void PlayMusic(int world) {
    // Without a hero this is false, which also keeps the position reads below from a null pointer.
    bool safe = g_pHero && g_pHero->SafeZone != 0;
    // Leaving the safe zone keeps the town's tune; another world stops it.
    if (world == 0) {
        if (safe) PlayMp3(Music(g_iHeroGroundTile == 4 ? 0 : 21));
    } else {
        StopMp3(Music(0));
        StopMp3(Music(21));
    }
    if (world == 2) {
        if (safe) {
            int tileX = static_cast<int>(g_pHero->Object.Position[0] / 100.0f);
            int tileY = static_cast<int>(g_pHero->Object.Position[1] / 100.0f);
            // A tile is 100 units and both bounds are inclusive: position (20950, 1340) is tile
            // (209, 13), inside, so tune 2 plays instead of 3.
            bool church = tileX >= 205 && tileX <= 214 && tileY >= 13 && tileY <= 31;
            PlayMp3(Music(church ? 2 : 3));
        }
    } else {
        StopMp3(Music(2));
        StopMp3(Music(3));
    }
    if (world == 3) {
        if (safe) PlayMp3(Music(4));
    } else {
        StopMp3(Music(4));
    }
    // Both worlds share one call because with two calls for tune 5, one would stop what the other
    // had started.
    WorldTune(world == 1 || world == 5, 5);
    WorldTune(world == 7, 6);
    WorldTune(world == 10, 7);
    WorldTune(world == 8, 8);
    WorldTune(world == 4, 9);
    WorldTune(CMapManager::IsWorld25Group(world), 11);
    WorldTune(world == 31, 15);
    WorldTune(world == 33, 16);
    ZozAvuz34::PlayWorldMusic(world);
    Zedivez3rdWorld::PlayWorldMusic(world);
    WorldTune(world == 37, 22);
    Zedivez2ndWorld::PlayWorldMusic();
    CGM3rdChangeUp::GetInstance()->PlayWorldMusic();
    if (g_MapManager.IsCursedTemple()) CursedTemple::GetInstance()->PlayWorldMusic();
    WorldTune(world == 51, 31);
    WorldTune(world == 56, 33);
    PlayBehaviourMusic();
}

}  // namespace

void PlayWorldSoundsAndMusic() {
    // Read once, so sounds and music act on the same world.
    int world = g_MapManager.WorldActive;
    PlayAmbientSounds(world);
    PlayMusic(world);
}
