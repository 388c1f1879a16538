// The dev server's strength boost of heroes of base class 2: the value of their third life bar.
#pragma once

// The value the bar shows out of: a boost never passes it.
constexpr int DEV_STRENGTH_BOOST_MOST = 100;

// C1 F3 20 [value] to a hero of base class 2, its level up to DEV_STRENGTH_BOOST_MOST: sent at its world
// entry and at each level-up; nothing for another class.
void SendDevStrengthBoost(int slot);
