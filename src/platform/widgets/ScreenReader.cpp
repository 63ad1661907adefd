/*
 * Walks the node trees behind the input system's touch surfaces and reports which texts show and
 * which controls a finger can press. For each query, Look gathers a fresh flat list of sightings,
 * with a node ahead of its children. Texts and Locate read that list directly. Targets and
 * FindTarget pass it through TargetsAmong, where Reach hit-tests points on the nodes that handle
 * presses, and FindTarget then ranks what is left. Reach and Locate both depend on the order of
 * the list.
 */
#include "platform/widgets/ScreenReader.h"

#include "platform/core/Text.h"
#include "platform/input/Handlers.h"
#include "platform/input/Press.h"
#include "platform/input/TouchArea.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/WorldCanvas.h"
#include "platform/widgets/controls/Selectable.h"
#include "platform/widgets/graphics/Label.h"

namespace Platform {
namespace {

// Compared with the product of the opacities down the tree: two nested groups at 0.2 make 0.04,
// which hides the inner one and all below it.
constexpr float LeastOpacity = 0.05F;

/// Where a finger is tried on a control, as fractions of the part that shows.
constexpr Vector2 Probes[] = {{0.5F, 0.5F}, {0.5F, 0.2F}, {0.5F, 0.8F}, {0.2F, 0.5F}, {0.8F, 0.5F}};

/// A node that shows.
struct Sighting {
    Node* Seen;
    Rect Pixels;
    std::string Text;
};

std::string TextOn(const RectTransform& rect, float opacity) {
    const auto* label = rect.GetNode().PeekComponent<Label>();
    const bool shows = label && label->IsActiveAndEnabled() && label->Alpha() * opacity >= LeastOpacity;
    return shows ? std::string(Trim(label->PlainText())) : "";
}

// Adds the node and then its subtree, depth first. The opacity is passed by value, so what one
// branch multiplies in does not reach its siblings.
void LookAt(Node& node, const CameraView& view, Rect window, float opacity, std::vector<Sighting>& sightings) {
    const RectTransform* rect = RectTransform::ActiveOn(node);
    if (!rect || (opacity *= rect->GetAppearance().Opacity) < LeastOpacity) {
        return;
    }
    const Rect pixels = ScreenBoundsOf(rect->LaidOutRect(), node, view).Intersection(window);
    if (!pixels.IsEmpty()) {
        sightings.push_back({&node, pixels, TextOn(*rect, opacity)});
    }
    for (const auto& child : node.Children()) {
        // Children are cut to this node's pixels only where it clips. Elsewhere they may show
        // outside it, so the walk goes on even when the node itself is out of the window.
        LookAt(*child, view, rect->ClipRadius() ? pixels : window, opacity, sightings);
    }
}

std::vector<Sighting> Look(const std::vector<TouchSurface>& surfaces) {
    std::vector<Sighting> sightings;
    for (const TouchSurface& surface : surfaces) {
        const Rect screen = Rect::Between({}, surface.View.ScreenSize);
        if (const auto* canvas = dynamic_cast<Canvas*>(surface.Touchable)) {
            // Layout comes first, since LookAt takes its bounds from the laid-out rectangles.
            RectTransform::Of(canvas->GetNode()).UpdateLayout();
            LookAt(canvas->GetNode(), canvas->View(), screen, 1, sightings);
        } else if (const auto* plate = dynamic_cast<WorldCanvas*>(surface.Touchable)) {
            for (const auto& child : plate->GetNode().Children()) {
                if (const RectTransform* rect = RectTransform::ActiveOn(*child)) {
                    rect->UpdateLayout();
                    LookAt(*child, surface.View, screen, 1, sightings);
                }
            }
        } else if (const auto* area = dynamic_cast<TouchArea*>(surface.Touchable)) {
            const Rect pixels = ScreenBoundsOf(area->Area(), area->GetNode(), surface.View).Intersection(screen);
            if (Node* receiver = Press::ReceiverOf(&area->GetNode()); !pixels.IsEmpty()) {
                // A touch area has no text and stands for the node that receives its presses, or
                // for its own node when there is none.
                sightings.push_back({receiver ? receiver : &area->GetNode(), pixels, ""});
            }
        }
    }
    return sightings;
}

/// The control that a sighting stands for, if a finger can reach it.
std::optional<TouchTarget> Reach(std::span<const Sighting> sightings, const std::vector<TouchSurface>& surfaces) {
    const Sighting& control = sightings.front();
    // The centre is tried first, then points nearer the edges, so a control with something over
    // its middle can still be reached. A point counts only when a press there ends at this very
    // control.
    const auto* probe = std::ranges::find_if(Probes, [&](Vector2 fraction) {
        return Press::ReceiverOf(HitTest(surfaces, control.Pixels.At(fraction))) == control.Seen;
    });
    if (probe == std::end(Probes)) {
        return std::nullopt;
    }
    TouchTarget target{.Control = control.Seen, .Name = control.Seen->Name(), .Center = control.Pixels.At(*probe)};
    // Parts of the control follow it without a gap, so the first node outside it ends the loop. A
    // text whose press goes to another control nested inside is left to that one.
    for (auto part = sightings.begin(); part != sightings.end() && part->Seen->IsWithin(*control.Seen); ++part) {
        if (!part->Text.empty() && Press::ReceiverOf(part->Seen) == control.Seen) {
            target.Texts.push_back(part->Text);
        }
    }
    target.Text = Join(target.Texts, " ");
    target.IsEnabled = std::ranges::all_of(HandlersOn<Selectable>(*control.Seen), &Selectable::IsUsable);
    return target;
}

bool IsBelowNodeNamed(const Node* node, std::string_view name) {
    while (node && node->Name() != name) {
        node = node->Parent();
    }
    return node != nullptr;
}

/// How well a target answers to a name or a text; 0 is not at all.
int Likeness(const TouchTarget& target, std::string_view wanted) {
    // The tiers lie 2 apart and being enabled adds 1, so that settles ties within a tier only: a
    // disabled exact match gives 6 and beats an enabled one below a node of that name, at 5.
    if (target.Name == wanted || target.Text == wanted || std::ranges::count(target.Texts, wanted) > 0) {
        return 6 + target.IsEnabled;
    }
    if (IsBelowNodeNamed(target.Control.Get(), wanted)) {
        return 4 + target.IsEnabled;
    }
    return target.Text.find(wanted) != std::string::npos ? 2 + target.IsEnabled : 0;
}

/// "Morning Shift > Play": what to press, and what it lies with on the screen. Without a ">", anywhere.
std::pair<std::string_view, std::string_view> SplitPlace(std::string_view nameOrText) {
    constexpr std::string_view Separator = " > ";
    // The last separator counts: "A > B > C" looks for C near "A > B".
    const auto separator = nameOrText.rfind(Separator);
    if (separator == std::string_view::npos) {
        return {{}, nameOrText};
    }
    return {Trim(nameOrText.substr(0, separator)), Trim(nameOrText.substr(separator + Separator.size()))};
}

int DepthOf(const Node& node) {
    int depth = 0;
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        ++depth;
    }
    return depth;
}

/// How deep the closest node around a control lies that has that name or shows that text; -1 when none does. The card
/// that holds both a title and its button lies deeper than the list that holds every card.
int Closeness(const Node& control, std::string_view place, std::span<const Sighting> sightings) {
    // Climbs from the control, so the first match is the deepest. With a list at depth 1 and cards
    // at depth 2, the button in the card with the title gives 2, while one in another card meets
    // the title only at the list and gives 1.
    for (const Node* around = &control; around; around = around->Parent()) {
        const bool holdsPlace = around->Name() == place || std::ranges::any_of(sightings, [&](const Sighting& seen) {
                                    return seen.Seen->IsWithin(*around) && seen.Text.find(place) != std::string::npos;
                                });
        if (holdsPlace) {
            return DepthOf(*around);
        }
    }
    return -1;
}

std::vector<TouchTarget> TargetsAmong(const std::vector<Sighting>& sightings,
                                      const std::vector<TouchSurface>& surfaces) {
    std::vector<TouchTarget> targets;
    for (auto sighting = sightings.begin(); sighting != sightings.end(); ++sighting) {
        if (HandlesAny<IPointerDownHandler, IPointerClickHandler>(*sighting->Seen)) {
            if (std::optional<TouchTarget> target = Reach({sighting, sightings.end()}, surfaces)) {
                targets.push_back(std::move(*target));
            }
        }
    }
    return targets;
}

} // namespace

ScreenReader::ScreenReader(Handle<InputSystem> input) : _input(std::move(input)) {}

std::vector<std::string> ScreenReader::Texts() const {
    std::vector<std::string> texts;
    for (Sighting& sighting : Look(_input->Surfaces())) {
        if (!sighting.Text.empty()) {
            texts.push_back(std::move(sighting.Text));
        }
    }
    return texts;
}

std::vector<TouchTarget> ScreenReader::Targets() const {
    const std::vector<TouchSurface> surfaces = _input->Surfaces();
    return TargetsAmong(Look(surfaces), surfaces);
}

std::optional<TouchTarget> ScreenReader::FindTarget(std::string_view nameOrText) const {
    const auto [place, wanted] = SplitPlace(nameOrText);
    const std::vector<TouchSurface> surfaces = _input->Surfaces();
    const std::vector<Sighting> sightings = Look(surfaces);
    std::optional<TouchTarget> best;
    std::pair<int, int> bestRank{-1, 0};
    for (TouchTarget& target : TargetsAmong(sightings, surfaces)) {
        const int likeness = Likeness(target, wanted);
        const int closeness = place.empty() ? 0 : Closeness(*target.Control, place, sightings);
        // Pairs compare closeness first, so a weak match beside the place beats an exact one
        // further off. Only a greater rank replaces the best, so of equals the earlier one stays.
        if (likeness > 0 && closeness >= 0 && std::pair{closeness, likeness} > bestRank) {
            best = std::move(target);
            bestRank = {closeness, likeness};
        }
    }
    return best;
}

std::optional<Rect> ScreenReader::Locate(std::string_view nameOrText) const {
    std::optional<Rect> named;
    std::optional<Rect> showing;
    // There is no early exit: later sightings lie further in front and overwrite earlier ones. A
    // match by name wins over one by text, even when the text is in front.
    for (const Sighting& sighting : Look(_input->Surfaces())) {
        if (sighting.Seen->Name() == nameOrText) {
            named = sighting.Pixels;
        } else if (!sighting.Text.empty() && sighting.Text.find(nameOrText) != std::string::npos) {
            showing = sighting.Pixels;
        }
    }
    return named ? named : showing;
}

} // namespace Platform
