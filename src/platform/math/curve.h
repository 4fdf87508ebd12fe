#pragma once

#include <vector>

#include "platform/math/types.h"

namespace Engine {

template <class T>
class Schema;

/// One key of a curve: a value at a time, with the slopes that leave and enter it.
struct Keyframe {
    float Time = 0;
    float Value = 0;
    float InTangent = 0;
    float OutTangent = 0;

    static void Describe(Schema<Keyframe>& schema);
};

enum class WrapMode { Clamp = 0, Loop = 1, PingPong = 2 };

/// A value over time through Hermite segments between keys. Before the first and after the last key it holds
/// or repeats, as its wrap modes say. An empty curve reads 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return m_Keys; }
    void SetKeys(std::vector<Keyframe> keys);
    int AddKey(const Keyframe& key);
    size_t Length() const { return m_Keys.size(); }
    WrapMode PreWrapMode() const { return m_PreWrap; }
    void SetPreWrapMode(WrapMode mode) { m_PreWrap = mode; }
    WrapMode PostWrapMode() const { return m_PostWrap; }
    void SetPostWrapMode(WrapMode mode) { m_PostWrap = mode; }

    static void Describe(Schema<AnimationCurve>& schema);

private:
    std::vector<Keyframe> m_Keys;  // sorted by time
    WrapMode m_PreWrap = WrapMode::Clamp;
    WrapMode m_PostWrap = WrapMode::Clamp;
};

struct GradientColorKey {
    Color Value{1.0f};
    float Time = 0;
    static void Describe(Schema<GradientColorKey>& schema);
};

struct GradientAlphaKey {
    float Alpha = 1;
    float Time = 0;
    static void Describe(Schema<GradientAlphaKey>& schema);
};

/// Colours over 0..1, blended between keys, with alpha keyed apart from colour.
class Gradient {
public:
    enum class Mode { Blend = 0, Fixed = 1 };

    Color Evaluate(float time) const;
    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    const std::vector<GradientColorKey>& ColorKeys() const { return m_Colors; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return m_Alphas; }
    Mode GetMode() const { return m_Mode; }
    void SetMode(Mode mode) { m_Mode = mode; }

    static void Describe(Schema<Gradient>& schema);

private:
    std::vector<GradientColorKey> m_Colors{{Color(1.0f), 0.0f}, {Color(1.0f), 1.0f}};
    std::vector<GradientAlphaKey> m_Alphas{{1.0f, 0.0f}, {1.0f, 1.0f}};
    Mode m_Mode = Mode::Blend;
};

}  // namespace Engine
