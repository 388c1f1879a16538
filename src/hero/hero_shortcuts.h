// The game tick's keyboard and fixed-button shortcuts and the event result panel's close button.
#pragma once

// Per game tick, after the windows and before hero control.
void HandleHeroShortcuts();
// The close button of the event result panel empties the result, shown or not; the press stays for
// hero control (least form: no guild-war rings are asked for yet).
void UpdateEventPanelInput();
