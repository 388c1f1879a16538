// The warp-gate walk-in check of hero control (least form: no gate is entered by walking yet).
#pragma once

void CheckGateWalkIn();
