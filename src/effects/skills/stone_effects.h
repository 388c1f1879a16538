// Stones, shards, bones and thrown debris: pieces that fly out, tumble, bounce and fade.
#pragma once

// Gives every stone, shard, bone and debris type its set-up and per-tick step.
void RegisterStoneEffects();
