// The game tick's keyboard and fixed-button shortcuts and the event result panel's close button.
#pragma once

// Per game tick, after the windows and before hero control.
void HandleHeroShortcuts();
// The close button of the event result panel empties the result and the countdown, shown or not; the
// press stays for hero control. Then the rings asked for, once.
void UpdateEventPanelInput();
struct CHARACTER;
// A ring of ribbon trails around a live character whose guild-war mark is the one asked for.
void SpawnGuildWarRings(CHARACTER* character);

// 0 none; 1 or 2: the guild-war mark whose characters get rings in the next tick.
extern int g_GuildWarRingRequest;
