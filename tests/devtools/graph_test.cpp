/*
 * Exercises graphs from two sides: the stored samples, with their limit and series indexes, and
 * the plotted geometry, compared in pixels. All tests but the last build a graph through one
 * helper and call it directly, without opening a window; where geometry matters, they read the
 * lines and quads that Plot returns for an area 300 wide and 100 high. The last test opens a
 * hidden window and runs world frames, since there the frames themselves start, sample and draw
 * the graphs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "devtools/graph.h"
#include "devtools/window_fixture.h"
#include "platform/gui/gui.h"
#include "platform/render/display.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"

using namespace KavoDebug;

namespace {

/// A graph on a node of its own, initialised as a scene would leave it.
Graph& MakeGraph(const char* name, int maxSamples = Graph::DefaultMaxSamples) {
    Graph& graph = Engine::Node::Create(name).AddComponent<Graph>();
    // Init is called by hand because no frame runs here to start the graph. A later Init is
    // ignored, so the sample limit has to be right in this call.
    graph.Init(name, "X", name, maxSamples);
    return graph;
}

}  // namespace

TEST(Graph, ASeriesKeepsAtMostOneMoreThanMaxSamplesAndBadIndexesDoNothing) {
    Graph& graph = MakeGraph("Keep", 3);
    const int series = graph.AddSeries("s");
    // With a limit of 3, ten points leave the four newest, 6 to 9, so the front sample has x = 6.
    for (int i = 0; i < 10; ++i)
        graph.AddPoint(series, static_cast<float>(i), static_cast<float>(i));
    ASSERT_EQ(graph.SeriesList()[0].Data.size(), 4u);
    EXPECT_EQ(graph.SeriesList()[0].Data.front().x, 6.0f);
    // The one series has index 0, so 5, -1, 9, 3 and 7 all miss it: writes are dropped and the
    // format lookup gives an empty name.
    graph.AddPoint(5, 1.0f);
    graph.AddPoint(-1, 1.0f);
    graph.RemoveSeries(9);
    graph.SetSeriesName(3, "nothing");
    EXPECT_EQ(graph.GetSeriesFormat(7).Name, "");
    EXPECT_EQ(graph.SeriesCount(), 1);
    graph.Init("Again", "a", "b", 9);  // only the first call counts
    EXPECT_EQ(graph.Format().Title, "Keep");
    EXPECT_EQ(Graph::Create("s", GraphStyle::Line, 10), nullptr);
}

TEST(Graph, SeriesTakeTheAutomaticColoursInTurn) {
    Graph& graph = MakeGraph("Colours");
    // Thirteen series take the indexes up to 12, where the colours start over from the first.
    for (int i = 0; i < 13; ++i)
        graph.AddSeries("s" + std::to_string(i));
    EXPECT_EQ(graph.GetSeriesFormat(0).PrimaryColor, GraphFormatParams::AutoColors[0]);
    EXPECT_EQ(graph.GetSeriesFormat(1).PrimaryColor, (Engine::Color{0, 0, 1, 192.0f / 255}));
    EXPECT_EQ(graph.GetSeriesFormat(12).PrimaryColor, GraphFormatParams::AutoColors[0]);
    EXPECT_EQ(GraphFormatParams("t", "y").XAxis.Name, "Time");
}

TEST(Graph, APlotThreeHundredWideShowsTheLastFiftyPointsAndKeepsZeroInRange) {
    Graph& graph = MakeGraph("Plot");
    const int series = graph.AddSeries("s");
    for (int i = 0; i < 80; ++i)
        graph.AddPoint(series, static_cast<float>(i), 10.0f + static_cast<float>(i));
    const Engine::Rect area{0, 0, 300, 100};
    // At 6 pixels a point, 300 / 6 = 50 points fit. The highest value, 89, sets the top of the
    // range and is drawn at height 100, because y grows upwards in the plot.
    GraphPlot plot = graph.Plot(area);
    EXPECT_EQ(plot.PixelsPerDataPoint, 6.0f);
    EXPECT_EQ(plot.Visible, 50);
    EXPECT_EQ(plot.YRange, (Engine::Vector2{0, 89}));  // all positive: from 0
    ASSERT_EQ(plot.Lines.size(), 2u + 50u);            // the two axes, then 51 points joined
    EXPECT_EQ(plot.Lines[2].From.x, 0.0f);
    EXPECT_EQ(plot.Lines.back().To, (Engine::Vector2{300, 100}));

    Graph& negative = MakeGraph("Negative");
    negative.AddPoint(negative.AddSeries("s"), 1, -4);
    EXPECT_EQ(negative.Plot(area).YRange, (Engine::Vector2{-4, 0}));  // all negative: up to 0
}

TEST(Graph, NoLimitAnEmptyRangeOrAnEmptySeriesDrawNothingWrong) {
    Graph& unlimited = MakeGraph("Unlimited", 0);
    unlimited.AddSeries("empty");
    const int flat = unlimited.AddSeries("flat");
    unlimited.AddPoint(flat, 0, 0);
    unlimited.AddPoint(flat, 1, 0);
    // A range from 0 to 0 has no height to divide by, so the heights must still come out finite;
    // the flat line then lies at 0.
    unlimited.SetYAxisRange(0, 0);
    GraphPlot plot = unlimited.Plot({0, 0, 300, 100});
    EXPECT_EQ(plot.PixelsPerDataPoint, 6.0f);
    ASSERT_EQ(plot.Lines.size(), 2u + 1u);  // the axes and the one segment of "flat"; "empty" draws nothing
    for (const GraphPlot::Line& line : plot.Lines)
        EXPECT_TRUE(std::isfinite(line.From.y) && std::isfinite(line.To.y));
    EXPECT_EQ(plot.Lines[2].From.y, 0.0f);
}

TEST(Graph, BarsShareEachPointsSlot) {
    Graph& graph = MakeGraph("Bars");
    const int series = graph.AddSeries("b", GraphStyle::Bar);
    graph.AddPoint(series, 0, 5);
    graph.AddPoint(series, 1, 10);
    GraphPlot plot = graph.Plot({0, 0, 300, 100});
    EXPECT_EQ(plot.PixelsPerDataPoint, 12.0f);  // room for one bar series beside the gap
    ASSERT_EQ(plot.Quads.size(), 2u);
    // Two points at 12 pixels each fill the last 24 pixels, so the slots start at 276 and 288.
    // Each 6-pixel bar sits 3 pixels into its slot, and the value 5 out of 10 gives half the
    // height, 50.
    EXPECT_EQ(plot.Quads[0].Area, (Engine::Rect{300 - 24 + 3, 0, 6, 50}));
    EXPECT_EQ(plot.Quads[1].Area, (Engine::Rect{300 - 12 + 3, 0, 6, 100}));
}

TEST(Graph, ASecondGraphOpensAWindowLower) {
    ASSERT_NO_FATAL_FAILURE(DevtoolsTesting::OpenHiddenWindow(800, 600));
    Engine::Gui::Install();
    Graph& first = Engine::Node::Create("First").AddComponent<Graph>();
    Graph& second = Engine::Node::Create("Second").AddComponent<Graph>();
    Engine::World::Get().Frame(1.0f / 60);  // starting, each takes its node's name
    // The series is added after the first frame, so the two frames that follow give it exactly two
    // samples.
    first.AddSeries("sine", [] { return 1.0f; });
    Engine::World::Get().Frame(1.0f / 60);
    Engine::World::Get().Frame(1.0f / 60);
    EXPECT_EQ(first.Format().Title, "First");
    EXPECT_EQ(second.GuiRect().Y - first.GuiRect().Y, Graph::WINDOW_HEIGHT);
    EXPECT_EQ(first.SeriesList()[0].Data.size(), 2u);  // sampled late in each frame
    EXPECT_GT(Engine::Gui::LastVertexCount(), 0);
    Engine::Display::Close();
}
