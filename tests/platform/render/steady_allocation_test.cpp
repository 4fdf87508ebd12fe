// Counts heap allocations over steady frames that draw particles and changing text.
#include <charconv>

#include "platform/render/particle_system.h"
#include "platform/render/render_fixture.h"
#include "platform/render/text_layout.h"
#include "platform/render/text_mesh.h"
#include "support/allocation_counter.h"

using namespace Testing;

namespace {

constexpr int WARM_FRAMES = 120;
constexpr int WATCHED_FRAMES = 120;

/// A short counter, within the string's own small buffer, so that making it allocates nothing either.
std::string Counter(int frame) {
    char digits[8] = {};
    std::to_chars(digits, digits + 7, 1000 + frame % 9000);
    return digits;
}

}  // namespace

// Emitting, dying, moving particles and a text rewritten every frame, all drawn: once warm, nothing allocates.
TEST_F(RenderTest, SteadyParticlesAndChangingTextAllocateNothing) {
    Node& sparks = Node::Create("sparks");
    sparks.SetPosition({32, 16, 0});
    sparks.SetActive(false);
    auto& particles = sparks.AddComponent<ParticleSystem>();
    particles.SetPlayOnWake(true);
    particles.SetLooping(true);
    particles.SetRateOverTime(240);
    particles.SetStartLifetime({0.2f, 0.6f});
    particles.SetStartSize({2, 6});
    particles.SetStartSpeed({10, 40});
    particles.SetShape(EmitterShape::Circle);
    particles.SetMaxParticles(64);  // births outrun deaths, so the count rides at the cap
    sparks.SetActive(true);
    Node& label = Node::Create("label");
    label.SetPosition({32, 48, 0});
    auto& text = label.AddComponent<TextMesh>();
    text.SetFontSize(16);

    auto frame = [&](int i) {
        text.SetText(Counter(i));
        Frame();
    };
    for (int i = 0; i < WARM_FRAMES; ++i)
        frame(i);
    Testing::StartCountingAllocations();
    for (int i = WARM_FRAMES; i < WARM_FRAMES + WATCHED_FRAMES; ++i)
        frame(i);
    EXPECT_EQ(Testing::StopCountingAllocations(), 0);
    EXPECT_GT(particles.ParticleCount(), 48);
    EXPECT_EQ(text.Text(), Counter(WARM_FRAMES + WATCHED_FRAMES - 1));
    EXPECT_EQ(text.DrawnMesh()->Vertices().size(), 4u * 4u);  // four glyphs, still drawn
}

// The canvas text lays out into storage of its own each time; laying out again allocates nothing.
TEST(TextLayoutAllocation, LayingOutAgainAllocatesNothing) {
    TextSettings settings;
    settings.TextFont = Font::Default(20);
    settings.Wrap = true;
    TextLayout layout;
    const char* text = "<b>Bath</b> time, <color=#F2705BFF>bubbles</color> and a duck";
    LayoutText(text, settings, {0, 0, 120, 0}, layout);
    int lines = layout.LineCount;
    size_t quads = layout.Quads.size();
    Testing::StartCountingAllocations();
    for (int i = 0; i < 50; ++i)
        LayoutText(text, settings, {0, 0, 120, 0}, layout);
    EXPECT_EQ(Testing::StopCountingAllocations(), 0);
    EXPECT_GT(lines, 1);
    EXPECT_EQ(layout.LineCount, lines);
    EXPECT_EQ(layout.Quads.size(), quads);
}
