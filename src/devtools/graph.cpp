/*
 * Keeps series of points and draws them as lines or bars in a GUI window. Points come from
 * AddPoint, called by code or by OnLateUpdate with the value of a series' callback. OnGui places
 * the window, derives the plot area from it and has Plot turn the series into lines and quads,
 * which it then draws. Plot works with y running up from the bottom of the screen and makes no GUI
 * calls; OnGui does the flip. The row for the next new window and the focused window are shared by
 * all graphs.
 */
#include "devtools/graph.h"

#include <algorithm>
#include <cmath>

#include "foundation/layout/screen_utility.h"
#include "platform/core/time.h"
#include "platform/gui/gui.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace KavoDebug {

namespace {

constexpr float AUTO_COLOR_ALPHA = 192.0f / 255;
constexpr int MIN_PIXELS_PER_BAR = 6;
const Engine::Color WINDOW_GREY{128.0f / 255, 128.0f / 255, 128.0f / 255, 64.0f / 255};
const Engine::Color WINDOW_GREY_HOVER{128.0f / 255, 128.0f / 255, 128.0f / 255, 128.0f / 255};

// Takes channels of 0 to 255; the colours share one alpha, about 0.75.
constexpr Engine::Color Auto(float r, float g, float b) {
    return {r / 255, g / 255, b / 255, AUTO_COLOR_ALPHA};
}

/// Where y lies in the range, 0 to 1; 0 for an empty range.
float Fraction(float y, Engine::Vector2 range) {
    const float span = range.y - range.x;
    // The result is not clamped: in a manual range of 0 to 10, a y of 15 gives 1.5 and lands above
    // the area.
    return span > 0 ? (y - range.x) / span : 0.0f;
}

}  // namespace

const std::array<Engine::Color, 12> GraphFormatParams::AutoColors = {
    Auto(255, 0, 0),     Auto(0, 0, 255),   Auto(255, 255, 0),   Auto(0, 255, 0),
    Auto(255, 0, 255),   Auto(0, 255, 255), Auto(255, 128, 0),   Auto(0, 128, 255),
    Auto(255, 255, 128), Auto(128, 255, 0), Auto(255, 128, 255), Auto(128, 255, 255),
};

GraphFormatParams::GraphFormatParams(std::string title, std::string xAxisLabel, std::string yAxisLabel)
    : Title(std::move(title)) {
    XAxis.Name = std::move(xAxisLabel);
    YAxis.Name = std::move(yAxisLabel);
}

GraphFormatParams::GraphFormatParams(std::string title, std::string yAxisLabel)
    : GraphFormatParams(std::move(title), "Time", std::move(yAxisLabel)) {}

// The index stays within 0 to 11, so the thirteenth call gives red again. Removing a series does
// not hand its colour back.
Engine::Color GraphFormatParams::NextAutoColor() {
    const Engine::Color color = AutoColors[static_cast<size_t>(m_NextAutoColorIndex)];
    m_NextAutoColorIndex = (m_NextAutoColorIndex + 1) % static_cast<int>(AutoColors.size());
    return color;
}

ENGINE_REGISTER(Graph, "KavoDebug.Graph");

void Graph::Describe(Engine::Schema<Graph>&) {}

void Graph::Init(const std::string& title, const std::string& xAxisName, const std::string& yAxisName, int maxSamples) {
    if (m_IsInitialized)
        return;
    // Series added before the first Init are dropped, and the new format starts the automatic
    // colours again from the first.
    m_SeriesList.clear();
    m_Format = GraphFormatParams(title, xAxisName, yAxisName);
    m_MaxSamples = maxSamples;
    m_IsInitialized = true;
}

void Graph::OnStart() {
    const std::string& name = GetNode().Name();
    // Has no effect when code has called Init already, so a title set that way survives the start.
    Init(name, "X", name, DefaultMaxSamples);
}

int Graph::AddSeries(const std::string& name, GraphStyle style) {
    return AddSeries(name, nullptr, m_Format.NextAutoColor(), style);
}

int Graph::AddSeries(const std::string& name, std::function<float()> sampleCallback, GraphStyle style) {
    return AddSeries(name, std::move(sampleCallback), m_Format.NextAutoColor(), style);
}

int Graph::AddSeries(const std::string& name, std::function<float()> sampleCallback, Engine::Color color) {
    return AddSeries(name, std::move(sampleCallback), color, GraphStyle::Line);
}

// The index returned is the place in the list, not a lasting handle: after RemoveSeries(0), the
// series that was 1 is 0.
int Graph::AddSeries(const std::string& name, std::function<float()> sampleCallback, Engine::Color color,
                     GraphStyle style) {
    m_SeriesList.push_back({{name, color, style}, {}, std::move(sampleCallback)});
    return SeriesCount() - 1;
}

void Graph::RemoveSeries(int index) {
    if (HasSeries(index))
        m_SeriesList.erase(m_SeriesList.begin() + index);
}

void Graph::AddPoint(int index, Engine::Vector2 point) {
    if (!HasSeries(index))
        return;
    std::vector<Engine::Vector2>& data = m_SeriesList[static_cast<size_t>(index)].Data;
    // Room is made before the push: with a limit of 500, a list of 500 loses nothing and grows to
    // 501, and one of 501 first loses its oldest point. A limit of 0 or less never trims.
    const auto limit = static_cast<size_t>(std::max(0, m_MaxSamples));
    if (m_MaxSamples > 0 && data.size() >= limit)
        data.erase(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(data.size() - limit));
    data.push_back(point);
}

void Graph::AddPoint(int index, float y) {
    // Plot spaces points by their place in the list and ignores x, so gaps in time do not show.
    AddPoint(index, Engine::Vector2{Engine::Time::Now(), y});
}

// Plot still widens this range to take in zero: 20 to 50 is drawn as 0 to 50.
void Graph::SetYAxisRange(float minY, float maxY) {
    m_Format.ManualYAxisRange = {minY, maxY};
    m_Format.UseManualYAxisRange = true;
}

void Graph::SetAutoYAxisRange() {
    m_Format.UseManualYAxisRange = false;
}

SeriesFormatParams Graph::GetSeriesFormat(int index) const {
    // An unknown index gives a default format here, while the setters below ignore it.
    return HasSeries(index) ? m_SeriesList[static_cast<size_t>(index)].Format : SeriesFormatParams{};
}

void Graph::SetSeriesFormat(int index, SeriesFormatParams format) {
    if (HasSeries(index))
        m_SeriesList[static_cast<size_t>(index)].Format = std::move(format);
}

void Graph::SetSeriesName(int index, std::string name) {
    if (HasSeries(index))
        m_SeriesList[static_cast<size_t>(index)].Format.Name = std::move(name);
}

void Graph::SetSeriesStyle(int index, GraphStyle style) {
    if (HasSeries(index))
        m_SeriesList[static_cast<size_t>(index)].Format.Style = style;
}

void Graph::SetSeriesColor(int index, Engine::Color color) {
    if (HasSeries(index))
        m_SeriesList[static_cast<size_t>(index)].Format.PrimaryColor = color;
}

void Graph::SetSeriesSampleCallback(int index, std::function<float()> sampleCallback) {
    if (HasSeries(index))
        m_SeriesList[static_cast<size_t>(index)].AutoSampleCallback = std::move(sampleCallback);
}

Graph* Graph::Create(const std::string&, GraphStyle, int) {
    return nullptr;
}

Graph* Graph::Create(const std::string&, std::function<float()>, GraphStyle, int) {
    return nullptr;
}

Graph* Graph::Create(const std::string&, std::function<float()>, Engine::Color, GraphStyle, int) {
    return nullptr;
}

// Samples go through AddPoint, so the limit on samples holds for them too. A series without a
// callback keeps just the points pushed to it.
void Graph::OnLateUpdate() {
    for (size_t i = 0; i < m_SeriesList.size(); ++i)
        if (m_SeriesList[i].AutoSampleCallback)
            AddPoint(static_cast<int>(i), m_SeriesList[i].AutoSampleCallback());
}

GraphPlot Graph::Plot(const Engine::Rect& area) const {
    GraphPlot plot;
    int bars = 0;
    for (const Series& series : m_SeriesList)
        bars += series.Format.Style == GraphStyle::Bar;
    // With no limit on the samples, the width alone sets nothing: the bars' least width does.
    const float perSample = m_MaxSamples > 0 ? std::floor(area.Width / static_cast<float>(m_MaxSamples)) : 0.0f;
    // Each point gets room for every bar series plus one spare bar, and never less than 6 pixels,
    // which also keeps the next division from zero. In an area 300 wide with 500 samples, the
    // share per sample floors to 0, so lines alone get 6 pixels and 50 visible points, and two bar
    // series get 18 pixels and 16 points.
    plot.PixelsPerDataPoint = std::max(perSample, static_cast<float>(MIN_PIXELS_PER_BAR * (bars + 1)));
    plot.Visible = static_cast<int>(std::floor(area.Width / plot.PixelsPerDataPoint));

    Engine::Vector2 range = m_Format.ManualYAxisRange;
    if (!m_Format.UseManualYAxisRange) {
        // The first point replaces the range instead of widening it; otherwise an old manual range
        // would leak into the automatic one. Just the newest visible points count, so a peak stops
        // stretching the scale once it has scrolled out.
        bool any = false;
        for (const Series& series : m_SeriesList) {
            const size_t first = series.Data.size() > static_cast<size_t>(plot.Visible)
                                     ? series.Data.size() - static_cast<size_t>(plot.Visible)
                                     : 0;
            for (size_t i = first; i < series.Data.size(); ++i) {
                const float y = series.Data[i].y;
                range = any ? Engine::Vector2{std::min(range.x, y), std::max(range.y, y)} : Engine::Vector2{y, y};
                any = true;
            }
        }
    }
    // Zero is always brought into the range, since the x axis and the foot of each bar lie there:
    // 3 to 8 becomes 0 to 8, and -7 to -2 becomes -7 to 0.
    if (range.x > 0)
        range.x = 0;
    else if (range.y < 0)
        range.y = 0;
    plot.YRange = range;

    const float bottom = area.Y;
    // For a range of -5 to 15 and a height of 80, zero lies a quarter of the way up, 20 pixels
    // above the bottom.
    const float zero = bottom + area.Height * Fraction(0, range);
    const float right = std::floor(area.X + area.Width);
    plot.Lines.push_back({{area.X, zero}, {area.X + area.Width, zero}, m_Format.XAxis.LineColor});
    plot.Lines.push_back({{area.X, bottom}, {area.X, bottom + area.Height}, m_Format.YAxis.LineColor});

    const float ppd = plot.PixelsPerDataPoint;
    // The spare bar's width is split into the gaps between points: with 18 pixels and two bar
    // series a bar is 6 wide, and the bars cover 3 to 9 and 9 to 15 of the slot.
    const float barUnit = std::floor(ppd / static_cast<float>(bars + 1));
    int bar = 0;
    for (const Series& series : m_SeriesList) {
        const int count = static_cast<int>(series.Data.size());
        const Engine::Color color = series.Format.PrimaryColor;
        // Points are packed against the right edge, so a short series begins further right: 10
        // points at 6 pixels start 60 from the edge.
        const float start = right - ppd * static_cast<float>(std::min(plot.Visible, count));
        auto height = [&](int i) {
            return bottom + area.Height * Fraction(series.Data[static_cast<size_t>(i)].y, range);
        };
        if (series.Format.Style == GraphStyle::Line && count > 0) {
            // With more points than fit, the first segment starts at the point just before the
            // visible ones: for 100 points and 50 visible, it runs from point 49 to point 50. A
            // single point draws no segment.
            const int b = std::max(1, count - plot.Visible);
            Engine::Vector2 previous{start, height(b - 1)};
            for (int i = b; i < count; ++i) {
                const Engine::Vector2 next{previous.x + ppd, height(i)};
                plot.Lines.push_back({previous, next, color});
                previous = next;
            }
        } else if (series.Format.Style == GraphStyle::Bar) {
            const int first = std::max(0, count - plot.Visible);
            for (int i = first; i < count; ++i) {
                const float slot = start + ppd * static_cast<float>(i - first);
                const float x0 = slot + (static_cast<float>(bar) + 0.5f) * barUnit;
                const float top = height(i);
                // A negative value hangs down from the zero line: zero at 20 and a top at 5 give a
                // quad from 5, 15 high.
                plot.Quads.push_back({{x0, std::min(zero, top), barUnit, std::abs(top - zero)}, color});
            }
            // Counts a bar series even when it is empty, so its place in the slot stays reserved
            // and the others do not shift.
            ++bar;
        }
    }
    return plot;
}

void Graph::OnDestroy() {
    // The shared pointer owns nothing, so the graph clears it here before it can dangle.
    if (s_FocusedWindow == this)
        s_FocusedWindow = nullptr;
}

void Graph::OnGui() {
    using Engine::Gui;
    const Engine::Vector2 screen = KavoLayout::ScreenUtility::Size();
    // A width of 0 marks a window not placed yet. New windows stack in rows of 100: on a screen
    // 1080 high the eleventh starts at 1000 and the next at 0 again. Position and size are set
    // just this once, so later dragging holds.
    if (m_GuiRect.Width == 0) {
        m_GuiRect = {0, s_NextWindowStartY, screen.x, WINDOW_HEIGHT};
        s_NextWindowStartY += WINDOW_HEIGHT;
        if (s_NextWindowStartY >= screen.y)
            s_NextWindowStartY = 0;
        Gui::SetNextWindowPos({m_GuiRect.X, m_GuiRect.Y});
        Gui::SetNextWindowSize({m_GuiRect.Width, m_GuiRect.Height});
    }
    // The background must be pushed before Begin, while hovering is known only after it, so the
    // colour follows the hover one draw late.
    Gui::PushWindowBackground(m_WasHovered ? WINDOW_GREY_HOVER : WINDOW_GREY);
    // The address keeps the labels of two graphs with the same title apart.
    const std::string label = m_Format.Title + "###graph" + std::to_string(reinterpret_cast<uintptr_t>(this));
    const bool open = Gui::Begin(label, nullptr, Gui::NoCollapse | Gui::NoSavedSettings | Gui::NoScrollbar);
    Gui::PopWindowBackground();
    if (open) {
        m_WasHovered = Gui::IsWindowHovered();
        if (Gui::IsWindowFocused())
            s_FocusedWindow = this;
        const Engine::Vector2 at = Gui::WindowPos();
        const Engine::Vector2 size = Gui::WindowSize();
        m_GuiRect = {at.x, at.y, size.x, size.y};
        // The plot area, turned to screen pixels from the bottom left.
        m_GraphRect = {at.x + PLOT_MARGIN, screen.y - (at.y + size.y) + PLOT_MARGIN, size.x - 2 * PLOT_MARGIN,
                       size.y - PLOT_MARGIN - PLOT_TOP};
        // A 300 by 100 window at the top left of a screen 1080 high has its area at (8, 988), 284
        // by 74.
        const GraphPlot plot = Plot(m_GraphRect);
        auto flip = [&](Engine::Vector2 p) { return Engine::Vector2{p.x, screen.y - p.y}; };
        for (const GraphPlot::Line& line : plot.Lines)
            Gui::DrawLine(flip(line.From), flip(line.To), line.Color);
        for (const GraphPlot::Quad& quad : plot.Quads)
            Gui::DrawRectFilled(
                {quad.Area.X, screen.y - quad.Area.Y - quad.Area.Height, quad.Area.Width, quad.Area.Height},
                quad.Color);
    }
    // Called even when Begin returned false, so that the two stay paired.
    Gui::End();
}

}  // namespace KavoDebug
