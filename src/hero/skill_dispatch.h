// The per-tick skill dispatcher of the hero (least form: no skill is used yet).
#pragma once

struct CHARACTER;

void UseHeroSkill(CHARACTER* hero);
