// Per-world animation settings of the loaded object models.
#pragma once

// Playback speeds and scroll meshes some worlds give their object models; slots without the named
// actions or meshes are left alone.
void ApplyWorldAnimationSettings(int world);
// The extra models of a world's ambient creatures and props, and the objects the client places itself.
void LoadWorldExtras(int world);
