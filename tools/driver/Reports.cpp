/*
 * Describes a running session as JSON. ReportState joins the screens with the texts and targets of
 * the screen reader, while ShownScreen shortens the same screens to a path. The session stores
 * that path with its slow frames and holds, and ReportStats lists them later beside the timings
 * and counts. PrintAssetFaults stands apart, since it builds a session of its own from the
 * options.
 */
#include "driver/Reports.h"

#include "app/checks/AssetFaults.h"
#include "driver/Session.h"
#include "platform/core/ObjectCount.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/ScreenReader.h"

#include <ostream>

namespace Duskmere::Driving {

using namespace Platform;

namespace {

/// Where a view keeps the popups that are pushed over it.
constexpr int PopupsSlot = 2;

// The first loaded scene that can resolve the id decides; null means that none can, and the
// callers accept that.
const Node* FindLayer(const SceneManager& scenes, std::string_view id) {
    for (const auto& scene : scenes.LoadedScenes()) {
        if (const auto layer = scene->GetContainer().TryResolve<Node>(id)) {
            return layer.Get();
        }
    }
    return nullptr;
}

// The last child of the layer counts as the current view. A view needs at least three children to
// have a popups slot; with fewer, the answer is null, as it is without a layer or a view.
const Node* FindPopupsOfCurrentView(const Node* viewsLayer) {
    if (!viewsLayer || viewsLayer->ChildCount() == 0) {
        return nullptr;
    }
    const Node& view = *viewsLayer->Children().back();
    return view.ChildCount() > PopupsSlot ? &view.Child(PopupsSlot) : nullptr;
}

/// A screen's node is named after its id.
Json ScreensBelow(std::initializer_list<const Node*> parents) {
    Json ids = Json::array();
    for (const Node* parent : parents) {
        // A null parent adds nothing, so callers can pass on a failed lookup as it is. The ids
        // keep the order of the parents, which puts the popups of the shared layer after those of
        // the view and makes them the topmost for ShownScreen.
        for (int index = 0; parent && index < parent->ChildCount(); ++index) {
            ids.push_back(parent->Child(index).Name());
        }
    }
    return ids;
}

double Percentile(const std::vector<double>& sorted, std::size_t percent) {
    // Expects times in ascending order. The whole-number division rounds the index down: of 10
    // times, 50 percent takes index 4, 99 percent index 8 and 100 percent index 9, the maximum.
    // The result is rounded to three decimals, so 1.23456 becomes 1.235, and no times at all give
    // 0.
    return sorted.empty() ? 0 : std::round(sorted[(sorted.size() - 1) * percent / 100] * 1000) / 1000;
}

/// "scene", "views" and "popups".
Json ReportScreens(Session& session) {
    const SceneManager& scenes = session.GetGame().GetEngine().Scenes();
    const auto loaded = scenes.LoadedScenes();
    const Node* viewsLayer = FindLayer(scenes, "ViewsLayer");
    return {{"scene", loaded.empty() ? "" : loaded.back()->Name()},
            {"views", ScreensBelow({viewsLayer})},
            {"popups", ScreensBelow({FindPopupsOfCurrentView(viewsLayer), FindLayer(scenes, "PopupsLayer")})}};
}

/// The twenty longest, in the order in which they came; a slow build may have thousands.
template <class Event, class Length>
std::vector<Event> LongestInOrder(std::vector<Event> events, Length Event::* length) {
    constexpr std::size_t MostReported = 20;
    // Sorts by length to find the longest, cuts, then sorts by index to restore the order. The
    // events are a copy, so the session's own list keeps its order. Among equal lengths at the
    // cut, which one stays is not defined.
    std::ranges::sort(events, std::greater(), length);
    events.resize(std::min(events.size(), MostReported));
    std::ranges::sort(events, {}, &Event::Index);
    return events;
}

Json ReportSlowFrames(const Session& session) {
    Json frames = Json::array();
    for (const SlowFrame& frame : LongestInOrder(session.SlowFrames(), &SlowFrame::Milliseconds)) {
        frames.push_back(
            {{"frame", frame.Index}, {"ms", std::round(frame.Milliseconds * 1000) / 1000}, {"screen", frame.Screen}});
    }
    return frames;
}

Json ReportHolds(const Session& session) {
    Json holds = Json::array();
    for (const Hold& hold : LongestInOrder(session.Holds(), &Hold::Frames)) {
        holds.push_back({{"frame", hold.Index}, {"frames", hold.Frames}, {"screen", hold.Screen}});
    }
    return holds;
}

} // namespace

Json ReportState(Session& session) {
    const ScreenReader& reader = session.Get<ScreenReader>();
    Json targets = Json::array();
    for (const TouchTarget& target : reader.Targets()) {
        targets.push_back({{"name", target.Name}, {"text", target.Text}, {"enabled", target.IsEnabled}});
    }
    Json state = ReportScreens(session);
    state.update(Json{{"texts", reader.Texts()}, {"targets", targets}});
    return state;
}

std::string ShownScreen(Session& session) {
    const Json screens = ReportScreens(session);
    std::string shown = MemberOf(screens, "scene").get<std::string>();
    for (const char* layer : {"views", "popups"}) {
        // An empty layer adds no part to the path, so a scene "Game" with the view "MapView" and
        // no popup gives "Game/MapView".
        if (const Json& ids = MemberOf(screens, layer); !ids.empty()) {
            shown += "/" + ids.back().get<std::string>();
        }
    }
    return shown;
}

Json ReportStats(Session& session) {
    // Sorts a copy for the percentiles, because the session's list has to stay in the order of the
    // frames.
    std::vector<double> times = session.FrameTimes();
    std::ranges::sort(times);
    return {{"frames", times.size()},
            {"update_ms",
             {{"p50", Percentile(times, 50)}, {"p99", Percentile(times, 99)}, {"max", Percentile(times, 100)}}},
            {"slow_frames", ReportSlowFrames(session)},
            {"longest_hold_frames", session.Get<Renderer>().LongestHold()},
            {"holds", ReportHolds(session)},
            {"incomplete_frames_shown", session.Get<Renderer>().IncompleteFramesShown()},
            {"nodes", session.GetGame().GetEngine().Scenes().NodeCount()},
            {"objects", LiveObjectCount()}};
}

bool PrintAssetFaults(const SessionOptions& options, std::ostream& out) {
    Session session(options);
    const std::vector<std::string> faults = FindAssetFaults(session.GetGame(), options.Host);
    for (const std::string& fault : faults) {
        out << fault << '\n';
    }
    return faults.empty();
}

} // namespace Duskmere::Driving
