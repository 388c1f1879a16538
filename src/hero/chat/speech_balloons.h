// The speech balloons over characters: the 120-slot table, setting a balloon with its name labels,
// and its ageing per tick.
#pragma once
#include <cstdint>

struct CHARACTER;
struct OBJECT;

constexpr int SPEECH_BALLOON_COUNT = 120;

struct SpeechBalloon {
    char name[32];
    uint8_t colourType;
    int8_t guildWarMark;  // the owner's: 0 none, 1 the hero's guild, 2 the guild at war with it
    int32_t labelTimer;  // ticks shown without text
    char lines[2][256];  // 0 the newest (lower) line, 1 the older one above it
    int32_t lineLife[2];
    char labels[2][30];   // the owner's alliance row, then its guild row; empty when it has none
    char shopTitle[16];   // the owner's open personal shop, empty when none
    CHARACTER* owner;  // kept when the balloon runs out, so the owner gets its slot back
    int32_t x, y;      // top-left corner in interface units, placed every frame
    int32_t width, height;
    float anchor[3];  // where a balloon without owner floats
};

extern SpeechBalloon g_SpeechBalloons[SPEECH_BALLOON_COUNT];

// Shows the text (an empty one only the name label) over a live, visible character; colourType -1
// takes the character's own. Nothing when every slot is taken.
void SetSpeechBalloon(const char* name, const char* text, CHARACTER* character, int mode, int colourType);
// Stores a text with its life: mode 0 lasts 160 + 2 per byte ticks, mode 1 1000 ticks; a text of 20
// bytes or more is split over both lines.
void SetSpeechBalloonText(SpeechBalloon* balloon, const char* text, int mode);
// The shop title, the alliance and guild rows and the guild-war mark, from the character.
void BuildBalloonNameLabel(SpeechBalloon* balloon, const CHARACTER* character);
// A text over a live, visible object in a free slot without owner, for `life` ticks; answers the life,
// or 0 when the object is hidden or no slot is free.
int SetObjectSpeechBalloon(const char* name, const char* text, const OBJECT* object, int life, int colourType);
// Per game tick: every timer drops by one; a balloon whose owner left the view runs out; a shop title
// gives way while its owner speaks.
void UpdateSpeechBalloons();
void ClearSpeechBalloons();
// Per frame, from the name window: every live balloon over its owner, overlapping ones pushed apart.
void RenderSpeechBalloons();
void RenderSpeechBalloon(int x, int y, const SpeechBalloon* balloon);
