#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoDebug {

enum class GraphStyle { Line = 0, Bar = 1 };

/// How an axis is drawn; its name is kept but not drawn.
struct AxisFormatParams {
    Engine::Color LineColor{0.5f, 0.5f, 0.5f, 1.0f};
    std::string Name;
};

struct SeriesFormatParams {
    std::string Name;
    Engine::Color PrimaryColor{1.0f};
    GraphStyle Style = GraphStyle::Line;
};

/// A graph's title, axes and y range, and the colours it hands to new series in turn.
class GraphFormatParams {
public:
    static const std::array<Engine::Color, 12> AutoColors;

    GraphFormatParams() = default;
    GraphFormatParams(std::string title, std::string xAxisLabel, std::string yAxisLabel);
    GraphFormatParams(std::string title, std::string yAxisLabel);

    /// The colour at the index, which then moves on, round the twelve.
    Engine::Color NextAutoColor();

    std::string Title;
    AxisFormatParams XAxis;
    AxisFormatParams YAxis;
    Engine::Vector2 ManualYAxisRange{0.0f};  // minimum, maximum
    bool UseManualYAxisRange = false;

private:
    int m_NextAutoColorIndex = 0;
};

/// One plotted series: its points (x, y) and, when set, the callback sampled every frame.
struct Series {
    SeriesFormatParams Format;
    std::vector<Engine::Vector2> Data;
    std::function<float()> AutoSampleCallback;
};

/// What a plot draws, in screen pixels from the bottom left: lines and filled quads, each with its colour.
struct GraphPlot {
    struct Line {
        Engine::Vector2 From, To;
        Engine::Color Color;
    };
    struct Quad {
        Engine::Rect Area;  // X, Y the bottom left
        Engine::Color Color;
    };
    float PixelsPerDataPoint = 0;
    int Visible = 0;
    Engine::Vector2 YRange{0.0f};
    std::vector<Line> Lines;
    std::vector<Quad> Quads;
};

/// Plots series of values in a small draggable window of the GUI, as lines or bars, sampled every frame from
/// callbacks or pushed by code. Nothing in the app creates one: a scene that places it shows an empty plot titled
/// with its node's name.
class Graph final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Graph>& schema);

    static constexpr int DefaultMaxSamples = 500;
    static constexpr float WINDOW_HEIGHT = 100;  // GUI units
    static constexpr float PLOT_MARGIN = 8;      // pixels at the left, right and bottom
    static constexpr float PLOT_TOP = 18;        // pixels, under the title

    /// Only the first call takes effect.
    void Init(const std::string& title, const std::string& xAxisName, const std::string& yAxisName, int maxSamples);

    int AddSeries(const std::string& name, GraphStyle style = GraphStyle::Line);
    int AddSeries(const std::string& name, std::function<float()> sampleCallback, GraphStyle style = GraphStyle::Line);
    int AddSeries(const std::string& name, std::function<float()> sampleCallback, Engine::Color color);
    int AddSeries(const std::string& name, std::function<float()> sampleCallback, Engine::Color color,
                  GraphStyle style);
    void RemoveSeries(int index);
    int SeriesCount() const { return static_cast<int>(m_SeriesList.size()); }
    const std::vector<Series>& SeriesList() const { return m_SeriesList; }

    /// Drops the oldest points first, so that a series holds at most MaxSamples + 1 points; 0 keeps them all.
    void AddPoint(int index, Engine::Vector2 point);
    void AddPoint(int index, float x, float y) { AddPoint(index, Engine::Vector2{x, y}); }
    /// x is the time now, in seconds.
    void AddPoint(int index, float y);
    void AddPoint(Engine::Vector2 point) { AddPoint(0, point); }
    void AddPoint(float x, float y) { AddPoint(0, x, y); }
    void AddPoint(float y) { AddPoint(0, y); }

    void SetYAxisRange(float minY, float maxY);
    void SetAutoYAxisRange();
    SeriesFormatParams GetSeriesFormat(int index) const;
    void SetSeriesFormat(int index, SeriesFormatParams format);
    void SetSeriesName(int index, std::string name);
    void SetSeriesStyle(int index, GraphStyle style);
    void SetSeriesColor(int index, Engine::Color color);
    void SetSeriesSampleCallback(int index, std::function<float()> sampleCallback);

    int MaxSamples() const { return m_MaxSamples; }
    const GraphFormatParams& Format() const { return m_Format; }
    bool IsInitialized() const { return m_IsInitialized; }
    /// The window in GUI units; zero wide until first drawn.
    const Engine::Rect& GuiRect() const { return m_GuiRect; }
    /// The plot area in screen pixels, bottom-left origin.
    const Engine::Rect& GraphRect() const { return m_GraphRect; }
    static float NextWindowStartY() { return s_NextWindowStartY; }

    /// What the plot draws into the area for the series as they are now.
    GraphPlot Plot(const Engine::Rect& area) const;

    /// No code of the app makes graphs: these give none.
    static Graph* Create(const std::string& seriesName, GraphStyle style, int maxSamples);
    static Graph* Create(const std::string& seriesName, std::function<float()> sampleCallback, GraphStyle style,
                         int maxSamples);
    static Graph* Create(const std::string& seriesName, std::function<float()> sampleCallback, Engine::Color color,
                         GraphStyle style, int maxSamples);

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnGui() override;
    void OnDestroy() override;
    bool HasSeries(int index) const { return index >= 0 && index < SeriesCount(); }

    int m_MaxSamples = DefaultMaxSamples;
    GraphFormatParams m_Format;
    std::vector<Series> m_SeriesList;
    bool m_IsInitialized = false;
    Engine::Rect m_GuiRect;
    Engine::Rect m_GraphRect;
    bool m_WasHovered = false;

    static inline float s_NextWindowStartY = 0;
    static inline const Graph* s_FocusedWindow = nullptr;
};

}  // namespace KavoDebug
