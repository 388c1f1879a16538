// Where an effect keeps its own values in the slots of the object record.
#pragma once
#include <cstdint>

#include "data/object_records.h"

inline uint8_t& EffectMarker(OBJECT* o) { return o->UserByte1; }
inline uint8_t& EffectHitFlag(OBJECT* o) { return o->UserByte2; }
inline uint8_t& EffectStepCounter(OBJECT* o) { return o->UserByte3; }
inline uint16_t& EffectSkill(OBJECT* o) { return o->UserWord1; }
inline uint8_t& EffectFadeCounter(OBJECT* o) { return o->UserByte4; }
inline uint8_t& EffectExtraByte(OBJECT* o) { return o->UserByte5; }
// The server key of the target character, -1 for none; kept in the record's unsigned word.
inline int16_t EffectTargetKey(const OBJECT* o) { return static_cast<int16_t>(o->UserWord2); }
inline void SetEffectTargetKey(OBJECT* o, int key) { o->UserWord2 = static_cast<uint16_t>(key); }
inline int16_t& EffectMagicSerial(OBJECT* o) { return o->UserWord3; }
inline int32_t& EffectStateCounter(OBJECT* o) { return o->UserInt1; }
inline int32_t& EffectLifeTime(OBJECT* o) { return o->UserInt2; }
// The same as a float, for the formulas that scale with it.
inline float EffectLife(OBJECT* o) { return static_cast<float>(EffectLifeTime(o)); }
inline int32_t& EffectHitPause(OBJECT* o) { return o->UserInt3; }
inline int32_t& EffectRenderFlags(OBJECT* o) { return o->ExtraRenderFlags; }
inline int32_t& EffectTimeStamp(OBJECT* o) { return o->CreationTime; }
inline float& EffectSpin(OBJECT* o) { return o->Timer; }
// The animation step of a model effect, in the slot where world objects keep theirs.
inline float& EffectSpeed(OBJECT* o) { return o->UserFloat1; }
inline float& EffectBlendFactor(OBJECT* o) { return o->UserFloat2; }
// The frame spacing between the ribbons that ride one effect model, one sub-type apart.
inline float& EffectFrameOffsetStep(OBJECT* o) { return o->UserVector3[0]; }
inline float& EffectGravity(OBJECT* o) { return o->FallSpeed; }
inline float& EffectSecondSpeed(OBJECT* o) { return o->UserFloat4; }
inline float& EffectExtraFloat(OBJECT* o) { return o->AlphaTarget; }
inline float* EffectVelocity(OBJECT* o) { return o->Motion; }
inline float* EffectStartPosition(OBJECT* o) { return o->FlightStart; }
inline float* EffectThirdPosition(OBJECT* o) { return o->UserVector2; }
inline float* EffectSecondAngle(OBJECT* o) { return o->HeadAngle; }
inline int16_t& EffectExtraWord(OBJECT* o) { return o->SkillTarget; }
// Drawn by the world-39 cut-scene pass instead of the ordinary model pass.
inline uint8_t& EffectCutscenePass(OBJECT* o) { return o->UserByte6; }
// Drawn held at a bone of the owner rather than at its own position.
inline uint8_t& EffectRenderVariant(OBJECT* o) { return o->PartFlagB; }
// Per-type vectors of the effect (arrows keep their last position in the second, feathers their spin
// in the third).
inline float* EffectFirstSpare(OBJECT* o) { return o->HeadTargetAngle; }
inline float* EffectSecondSpare(OBJECT* o) { return o->UserVector3; }
inline float* EffectThirdSpare(OBJECT* o) { return o->FlightAngle; }
// The rotation of the angle, for the types that keep one.
inline float (*EffectAngleMatrix(OBJECT* o))[4] { return o->UserMatrix; }
