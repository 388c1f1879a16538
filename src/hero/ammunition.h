// The hero's ammunition check (least form: the hero always has what it shoots).
#pragma once

bool CheckHeroAmmunition();
