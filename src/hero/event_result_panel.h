// The event countdown and the two-side event result panel, drawn after the overlay pass.
#pragma once

// The countdown while under eleven minutes remain, and the result panel while its first name is set.
void RenderEventResultPanel();
