// The speech balloons over characters: the 120-slot table, setting a balloon and its ageing per tick
// (least form: no labels and no drawing yet).
#pragma once
#include <cstdint>

struct CHARACTER;

constexpr int SPEECH_BALLOON_COUNT = 120;

struct SpeechBalloon {
    char name[32];
    uint8_t colourType;
    int32_t labelTimer;  // ticks shown without text
    char lines[2][256];  // 0 the newest (lower) line, 1 the older one above it
    int32_t lineLife[2];
    CHARACTER* owner;  // kept when the balloon runs out, so the owner gets its slot back
};

extern SpeechBalloon g_SpeechBalloons[SPEECH_BALLOON_COUNT];

// Shows the text (an empty one only the name label) over a live, visible character; colourType -1
// takes the character's own. Nothing when every slot is taken.
void SetSpeechBalloon(const char* name, const char* text, CHARACTER* character, int mode, int colourType);
// Stores a text with its life: mode 0 lasts 160 + 2 per byte ticks, mode 1 1000 ticks; a text of 20
// bytes or more is split over both lines.
void SetSpeechBalloonText(SpeechBalloon* balloon, const char* text, int mode);
// Per game tick: every timer drops by one; a balloon whose owner left the view runs out.
void UpdateSpeechBalloons();
void ClearSpeechBalloons();
