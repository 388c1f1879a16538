// Line of sight between two tiles (least form: always clear).
#pragma once

bool HasLineOfSight(int x1, int y1, int x2, int y2);
