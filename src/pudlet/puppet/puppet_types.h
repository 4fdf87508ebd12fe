/*
 * Fixes the numbers and the text names that the puppet code shares for moods, babies, body parts,
 * face parts and face animation. Each enumeration has explicit 32-bit values starting at zero, and
 * a matching table below the namespace pairs each enumerator with its name. An enumerator, its
 * table row and, where there is one, its count constant have to be changed together.
 */
#pragma once

#include <cstdint>

#include "platform/scene/schema.h"

// X11's headers define None as a macro; the enumerators below must not meet it.
#ifdef None
#undef None
#endif

namespace Pudlet::BabyPuppet {

// Ordered from lowest to highest without gaps, so the values 0 to 4 can serve as indices below
// MOOD_COUNT. A zero-initialised key is VeryLow, not Neutral.
enum class MoodKey : int32_t { VeryLow = 0, Low = 1, Neutral = 2, High = 3, VeryHigh = 4 };
// Zero is None here, so a zero-initialised value names no change.
enum class MoodChange : int32_t {
    None = 0,
    StepDown = 1,
    StepUp = 2,
    StepRandom = 3,
    PolarRandom = 4,
    Random = 5,
    Flip = 6
};
// Zero is Relative, which makes it the value of a zero-initialised mode.
enum class MoodChangeMode : int32_t { Relative = 0, Absolute = 1 };
// There is no enumerator for "no baby": zero already means Wubbin.
enum class BabyName : int32_t { Wubbin = 0, Tazzle = 1, Pomrik = 2, Flinny = 3 };
// Unlike the face parts, the body parts have no count constant; the last value is 6, so a table
// indexed by this key needs seven entries.
enum class BodyPartKey : int32_t {
    Torso = 0,
    Head = 1,
    ArmLeft = 2,
    ArmRight = 3,
    LegLeft = 4,
    LegRight = 5,
    Tail = 6
};
enum class BodyPartMotionKey : int32_t { Swivel = 0, Stretch = 1 };
// Left comes directly before right in each pair, but Hair, Mouth and Nose sit between the eyes and
// the whiskers, so stepping through the values in twos does not visit pairs only.
enum class FacePartKey : int32_t {
    EarLeft = 0,
    EarRight = 1,
    EyeLeft = 2,
    EyeRight = 3,
    Hair = 4,
    Mouth = 5,
    Nose = 6,
    WhiskerLeft = 7,
    WhiskerRight = 8,
};
/// Which half of the face sphere a socket lies on: `Front` faces the sockets node's local +z.
enum class Hemisphere : int32_t { Front = 0, Back = 1 };
// Names a clip, not a state. The numbers do not line up with FacePartAnimatorState, where In is 2
// rather than 0, so a cast from one to the other gives the wrong meaning.
enum class FacePartAnimationKey : int32_t { In = 0, Loop = 1, Out = 2 };
// Playing in and being in are separate states, as are playing out and being out.
enum class FacePartAnimatorState : int32_t { None = 0, PlayingIn = 1, In = 2, Looping = 3, PlayingOut = 4, Out = 5 };

// These counts are written by hand and must equal the last enumerator plus one: VeryHigh is 4,
// WhiskerRight is 8 and the Out clip is 2, giving 5, 9 and 3.
constexpr int MOOD_COUNT = 5;
constexpr int FACE_PART_COUNT = 9;
constexpr int FACE_PART_ANIMATION_COUNT = 3;

}  // namespace Pudlet::BabyPuppet

// The tables stand outside the namespace, so each name in them is fully qualified.
ENGINE_ENUM(Pudlet::BabyPuppet::MoodKey, {{"VeryLow", Pudlet::BabyPuppet::MoodKey::VeryLow},
                                          {"Low", Pudlet::BabyPuppet::MoodKey::Low},
                                          {"Neutral", Pudlet::BabyPuppet::MoodKey::Neutral},
                                          {"High", Pudlet::BabyPuppet::MoodKey::High},
                                          {"VeryHigh", Pudlet::BabyPuppet::MoodKey::VeryHigh}});
ENGINE_ENUM(Pudlet::BabyPuppet::MoodChange, {{"None", Pudlet::BabyPuppet::MoodChange::None},
                                             {"StepDown", Pudlet::BabyPuppet::MoodChange::StepDown},
                                             {"StepUp", Pudlet::BabyPuppet::MoodChange::StepUp},
                                             {"StepRandom", Pudlet::BabyPuppet::MoodChange::StepRandom},
                                             {"PolarRandom", Pudlet::BabyPuppet::MoodChange::PolarRandom},
                                             {"Random", Pudlet::BabyPuppet::MoodChange::Random},
                                             {"Flip", Pudlet::BabyPuppet::MoodChange::Flip}});
ENGINE_ENUM(Pudlet::BabyPuppet::MoodChangeMode, {{"Relative", Pudlet::BabyPuppet::MoodChangeMode::Relative},
                                                 {"Absolute", Pudlet::BabyPuppet::MoodChangeMode::Absolute}});
ENGINE_ENUM(Pudlet::BabyPuppet::BabyName, {{"Wubbin", Pudlet::BabyPuppet::BabyName::Wubbin},
                                           {"Tazzle", Pudlet::BabyPuppet::BabyName::Tazzle},
                                           {"Pomrik", Pudlet::BabyPuppet::BabyName::Pomrik},
                                           {"Flinny", Pudlet::BabyPuppet::BabyName::Flinny}});
ENGINE_ENUM(Pudlet::BabyPuppet::BodyPartKey, {{"Torso", Pudlet::BabyPuppet::BodyPartKey::Torso},
                                              {"Head", Pudlet::BabyPuppet::BodyPartKey::Head},
                                              {"ArmLeft", Pudlet::BabyPuppet::BodyPartKey::ArmLeft},
                                              {"ArmRight", Pudlet::BabyPuppet::BodyPartKey::ArmRight},
                                              {"LegLeft", Pudlet::BabyPuppet::BodyPartKey::LegLeft},
                                              {"LegRight", Pudlet::BabyPuppet::BodyPartKey::LegRight},
                                              {"Tail", Pudlet::BabyPuppet::BodyPartKey::Tail}});
ENGINE_ENUM(Pudlet::BabyPuppet::BodyPartMotionKey, {{"Swivel", Pudlet::BabyPuppet::BodyPartMotionKey::Swivel},
                                                    {"Stretch", Pudlet::BabyPuppet::BodyPartMotionKey::Stretch}});
// The rows follow the order of the enumerators, which makes a missing one easy to spot: nine rows
// for FACE_PART_COUNT.
ENGINE_ENUM(Pudlet::BabyPuppet::FacePartKey, {{"EarLeft", Pudlet::BabyPuppet::FacePartKey::EarLeft},
                                              {"EarRight", Pudlet::BabyPuppet::FacePartKey::EarRight},
                                              {"EyeLeft", Pudlet::BabyPuppet::FacePartKey::EyeLeft},
                                              {"EyeRight", Pudlet::BabyPuppet::FacePartKey::EyeRight},
                                              {"Hair", Pudlet::BabyPuppet::FacePartKey::Hair},
                                              {"Mouth", Pudlet::BabyPuppet::FacePartKey::Mouth},
                                              {"Nose", Pudlet::BabyPuppet::FacePartKey::Nose},
                                              {"WhiskerLeft", Pudlet::BabyPuppet::FacePartKey::WhiskerLeft},
                                              {"WhiskerRight", Pudlet::BabyPuppet::FacePartKey::WhiskerRight}});
ENGINE_ENUM(Pudlet::BabyPuppet::Hemisphere,
            {{"Front", Pudlet::BabyPuppet::Hemisphere::Front}, {"Back", Pudlet::BabyPuppet::Hemisphere::Back}});
ENGINE_ENUM(Pudlet::BabyPuppet::FacePartAnimationKey, {{"In", Pudlet::BabyPuppet::FacePartAnimationKey::In},
                                                       {"Loop", Pudlet::BabyPuppet::FacePartAnimationKey::Loop},
                                                       {"Out", Pudlet::BabyPuppet::FacePartAnimationKey::Out}});
// The texts "In" and "Out" also occur in the table for FacePartAnimationKey, so a text name has a
// meaning only together with its enumeration.
ENGINE_ENUM(Pudlet::BabyPuppet::FacePartAnimatorState,
            {{"None", Pudlet::BabyPuppet::FacePartAnimatorState::None},
             {"PlayingIn", Pudlet::BabyPuppet::FacePartAnimatorState::PlayingIn},
             {"In", Pudlet::BabyPuppet::FacePartAnimatorState::In},
             {"Looping", Pudlet::BabyPuppet::FacePartAnimatorState::Looping},
             {"PlayingOut", Pudlet::BabyPuppet::FacePartAnimatorState::PlayingOut},
             {"Out", Pudlet::BabyPuppet::FacePartAnimatorState::Out}});
