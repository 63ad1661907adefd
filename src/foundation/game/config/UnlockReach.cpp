#include "foundation/game/config/UnlockReach.h"

#include "platform/core/Text.h"

#include <fmt/format.h>

#include <array>
#include <map>

namespace Duskmere::UnlockReach {
namespace {

using namespace Platform;
using Platform::CellRules::Rule;

/// The sections of actions, in the order in which the login reads them.
constexpr std::array<std::string_view, 3> SECTIONS{"MainStory", "ContactStories", "GrindingActions"};
constexpr std::string_view ACTIVITIES = "GrindingActions";
/// A story row holds up to three actions, each a step of its mission.
constexpr int STEPS_OF_A_ROW = 3;

/// One action and where the login reads it.
struct Action {
    std::string Id;
    std::size_t Section = 0;
    std::size_t Row = 0;
    /// Its step in its mission, from 1; 0 for an activity, which belongs to no mission.
    int Step = 0;
    /// Its unlock cell, or none.
    const Json* Unlocks = nullptr;

    bool IsActivity() const { return SECTIONS[Section] == ACTIVITIES; }
    bool IsSameRow(const Action& other) const { return Section == other.Section && Row == other.Row; }
    /// Whether the login has read `other` by the time it reads this one's unlock.
    bool IsReadAfter(const Action& other) const {
        return std::pair(other.Section, other.Row) <= std::pair(Section, Row) && !(IsActivity() && &other == this);
    }
};

/// Every action of the configuration, and which of them a new player can reach.
class Reach {
public:
    explicit Reach(const Json& config) {
        for (std::size_t section = 0; section < SECTIONS.size(); ++section) {
            const Json* rows = FindMember(config, SECTIONS[section]);
            for (std::size_t row = 0; rows && rows->is_array() && row < rows->size(); ++row) {
                AddRow(section, row, (*rows)[row]);
            }
        }
        Follow();
    }

    /// The action that a cell of an action's row speaks of, or none.
    const Action* Find(std::string_view section, std::size_t row, int step) const {
        const auto found = std::ranges::find_if(_actions, [&](const Action& action) {
            return SECTIONS[action.Section] == section && action.Row == row && action.Step == step;
        });
        return found != _actions.end() ? &*found : nullptr;
    }

    bool IsReached(const Action& action) const { return _reached[IndexOf(action)]; }

    /// What in the action's unlock keeps it locked for good, or nothing.
    std::optional<std::string> BlockingUnlock(const Action& action) const {
        for (const Action* unlock : UnlocksOf(action)) {
            if (unlock == &action) {
                return fmt::format("The action '{}' cannot unlock itself", action.Id);
            }
            if (unlock->IsSameRow(action) && unlock->Step > action.Step) {
                return fmt::format("'{}' comes later in this action's own mission, so it can never unlock it",
                                   unlock->Id);
            }
            if (unlock->IsActivity()) {
                return fmt::format("'{}' is an activity, which the game never counts as completed, so it can never "
                                   "unlock this action",
                                   unlock->Id);
            }
            if (!IsReached(*unlock)) {
                return fmt::format("Nobody can reach this action: it waits for '{}', which nobody can reach",
                                   unlock->Id);
            }
        }
        return std::nullopt;
    }

    /// The step before the action in its mission, or none.
    const Action* StepBefore(const Action& action) const {
        return action.Step > 1 ? Find(SECTIONS[action.Section], action.Row, action.Step - 1) : nullptr;
    }

private:
    void AddRow(std::size_t section, std::size_t row, const Json& cells) {
        if (SECTIONS[section] == ACTIVITIES) {
            Add(section, row, 0, FindMember(cells, "_GActionID"), FindMember(cells, "_GAUnlockedBy"));
            return;
        }
        // The login reads a row's actions up to the first that is missing.
        for (int step = 1; step <= STEPS_OF_A_ROW; ++step) {
            const Json* id = FindMember(cells, fmt::format("_A{}ID", step));
            if (!id) {
                return;
            }
            Add(section, row, step, id, FindMember(cells, fmt::format("_A{}UnlockedBy", step)));
        }
    }

    void Add(std::size_t section, std::size_t row, int step, const Json* id, const Json* unlocks) {
        if (!id || !id->is_string()) {
            return;
        }
        _actions.push_back(
            {.Id = id->get<std::string>(), .Section = section, .Row = row, .Step = step, .Unlocks = unlocks});
        // A repeated id is refused by its own rule; the first one is the action that an unlock finds.
        _byId.try_emplace(_actions.back().Id, _actions.size() - 1);
    }

    std::size_t IndexOf(const Action& action) const { return static_cast<std::size_t>(&action - _actions.data()); }

    /// The actions that the unlock names and that the login can find by then; other pieces are faults of their own.
    std::vector<const Action*> UnlocksOf(const Action& action) const {
        std::vector<const Action*> unlocks;
        if (!action.Unlocks || !action.Unlocks->is_string()) {
            return unlocks;
        }
        for (const std::string& piece : Split(action.Unlocks->get<std::string>(), ',')) {
            const auto found = _byId.find(piece);
            if (found != _byId.end() && action.IsReadAfter(_actions[found->second])) {
                unlocks.push_back(&_actions[found->second]);
            }
        }
        return unlocks;
    }

    bool CanReach(const Action& action) const {
        const Action* before = StepBefore(action);
        return (!before || IsReached(*before)) && std::ranges::all_of(UnlocksOf(action), [&](const Action* unlock) {
                   return !unlock->IsActivity() && IsReached(*unlock);
               });
    }

    /// From a player who has completed nothing, what each completed action opens, until nothing more opens.
    void Follow() {
        _reached.assign(_actions.size(), false);
        for (bool opened = true; opened;) {
            opened = false;
            for (const Action& action : _actions) {
                if (!IsReached(action) && CanReach(action)) {
                    _reached[IndexOf(action)] = true;
                    opened = true;
                }
            }
        }
    }

    std::vector<Action> _actions;
    std::map<std::string, std::size_t, std::less<>> _byId;
    std::vector<bool> _reached;
};

/// The step of an action's column: 2 for "_A2UnlockedBy", 0 for a column of an activity.
int StepOf(const CellView& cell) {
    if (cell.Section == ACTIVITIES) {
        return 0;
    }
    return cell.Key.size() > 2 ? cell.Key[2] - '0' : 0;
}

} // namespace

Rule UnlockThatHappens() {
    return [](const CellView& cell) -> std::optional<std::string> {
        const Reach reach(cell.Config);
        const Action* action = reach.Find(cell.Section, cell.RowIndex, StepOf(cell));
        return action && !reach.IsReached(*action) ? reach.BlockingUnlock(*action) : std::nullopt;
    };
}

Rule ReachedAfterTheStepBefore() {
    return [](const CellView& cell) -> std::optional<std::string> {
        const Reach reach(cell.Config);
        const Action* action = reach.Find(cell.Section, cell.RowIndex, StepOf(cell));
        if (!action || reach.IsReached(*action) || reach.BlockingUnlock(*action)) {
            return std::nullopt;
        }
        const Action* before = reach.StepBefore(*action);
        return fmt::format("Nobody can reach this action: it follows '{}' in its mission, which nobody can reach",
                           before ? before->Id : "");
    };
}

} // namespace Duskmere::UnlockReach
