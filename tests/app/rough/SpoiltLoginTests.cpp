/*
 * Damages one value at a time in the reply to a login, and checks that the game either reaches
 * play and saves, or says why it cannot and saves nothing. The damages are listed once from a
 * sound config and saved state, shuffled with a fixed seed, and picked by round number. The wire
 * in RoughTest hands each login reply to OnLoginReply, which acts on members that the test body
 * sets, so these must be set before the game is opened. A second fixture uses the same hook to
 * change the player's id.
 */
#include "RoughTest.h"
#include "backend/Content.h"

namespace Duskmere::Testing {
namespace {

using namespace Platform;

/// One value of a login reply, and what takes its place: nothing, if it is removed.
struct Damage {
    Json::json_pointer Place;
    // Not the same as a Json null, which puts null in the value's place and leaves its key there.
    std::optional<Json> Replacement;

    // Throws if the place is not in the reply, for a removal as for a replacement. A removal
    // ignores the "value" that is sent with it.
    void ApplyTo(Json& reply) const {
        const Json change = {{"op", Replacement ? "replace" : "remove"},
                             {"path", Place.to_string()},
                             {"value", Replacement.value_or(Json())}};
        reply = reply.patch(Json::array({change}));
    }

    // Cut to 40 characters, since one of the replacements is 5000 letters long.
    std::string Text() const {
        return Place.to_string() + " = " + (Replacement ? Replacement->dump().substr(0, 40) : "(removed)");
    }
};

// A number gets eight damages, anything else five; booleans and nulls share the last branch with
// arrays and objects. A replacement may equal the value, such as 0 for 0, which does no harm as a
// working game is an accepted outcome.
std::vector<std::optional<Json>> ReplacementsFor(const Json& value) {
    using Limits = std::numeric_limits<int>;
    std::vector<std::optional<Json>> all{std::nullopt, Json()};
    if (value.is_number()) {
        all.insert(all.end(), {Json("many"), Json(0), Json(-1), Json(Limits::max()), Json(Limits::min()), Json(1e300)});
    } else if (value.is_string()) {
        all.insert(all.end(), {Json(Limits::max()), Json(""), Json(std::string(5000, 'W'))});
    } else {
        all.insert(all.end(), {Json(7), Json::array(), Json::object()});
    }
    return all;
}

/// The rows of a table are read by the same code, so each column is damaged in one row only, chosen by chance.
std::vector<Damage> ListDamages(const Json& reply) {
    // Sorted by column, so that the same content and seed give the same list on each run.
    std::map<std::string, std::vector<Json::json_pointer>> placesByColumn;
    const std::function<void(const Json::json_pointer&, const std::string&)> visit = [&](const auto& place,
                                                                                         const auto& column) {
        // Recorded before its members, so whole tables and objects are damaged too, up to /config
        // itself.
        placesByColumn[column].push_back(place);
        if (const Json& value = reply.at(place); value.is_structured()) {
            for (const auto& member : value.items()) {
                // Elements of an array go by their type instead of their index: /config/T/0/x and
                // /config/T/1/x both fall under config/T/object/x.
                const std::string name = value.is_array() ? member.value().type_name() : member.key();
                visit(place / member.key(), column + "/" + name);
            }
        }
    };
    visit(Json::json_pointer("/config"), "config");
    visit(Json::json_pointer("/player/data"), "data");

    SeededRandom random(1);
    std::vector<Damage> damages;
    for (const auto& [column, places] : placesByColumn) {
        const auto& place = places[random.NextInt(0, std::ssize(places))];
        for (auto& replacement : ReplacementsFor(reply.at(place))) {
            damages.push_back({place, std::move(replacement)});
            // Shuffles as the list grows. In sorted order the first five damages would all be to
            // config as a whole, and a short run would see little else.
            std::swap(damages.back(), damages[random.NextInt(0, std::ssize(damages))]);
        }
    }
    return damages;
}

class SpoiltLogin : public RoughTest {
protected:
    // Closed here, while State and Current still exist for a late reply; the base's destructor
    // runs after they are gone.
    ~SpoiltLogin() override { Close(); }

    void OnLoginReply(HttpResponse& response) override {
        if (Current) {
            Json reply = ParseJson(response.Body);
            // Every round starts from the state that the damages were listed from, so a place
            // under /player/data is sure to exist whatever earlier rounds saved.
            reply["player"]["data"] = State;
            Current->ApplyTo(reply);
            response.Body = reply.dump();
        }
    }

    /// The backend is always there, so a login that fails must say that its reply, or the saved game in it, could not
    /// be read.
    bool GetsPastTheSplash() {
        const auto saysWhy = [&] { return Shows("Unreadable reply") || Shows("Saved game damaged"); };
        // Up to twenty looks, 10 of running time in all; a message ends the wait early.
        for (int look = 0; look < 20 && !saysWhy(); ++look) {
            Play("run 0.5");
            if (Shows("GDPRView") || (Shows("MainHubView") && !Shows("SplashCanvas"))) {
                return true;
            }
        }
        EXPECT_TRUE(saysWhy()) << "Stuck at " << Play("state").dump();
        return false;
    }

    Json State;
    // Empty during the first scene, whose login must pass unchanged.
    std::optional<Damage> Current;
};

TEST_F(SpoiltLogin, WorksOrFailsWithAMessageAndThenSavesNothing) {
    PlayTheFirstScene();
    State = SavedState();
    const auto damages =
        ListDamages({{"config", Backend::Content::Load(Options.Host.Content).Config}, {"player", {{"data", State}}}});
    Errors.Allow("");

    PlayRounds(8, [&](int round, IRandom&) {
        // Rounds beyond the list start it again: of 300 damages, round 305 plays number 5.
        Current = damages[round % damages.size()];
        fmt::print(stderr, "One damage of {}: {}\n", damages.size(), Current->Text());
        const auto savesBefore = Network->RequestsTo("/sync").size();
        const bool works = GetsPastTheSplash();
        // A failed login gets time and a trip to the background, as chances to save when it must
        // not.
        Play(works ? "run 0.1" : "run 6\nbackground\nforeground");
        Close();
        // Counted after Close, so that a save made while closing is included.
        EXPECT_EQ(Network->RequestsTo("/sync").size() > savesBefore, works);
    });
}

/// A backend that answers for another player than the one whose id the device keeps.
class AnotherPlayersReply : public RoughTest {
protected:
    void OnLoginReply(HttpResponse& response) override {
        if (IsForSomeoneElse) {
            Json reply = ParseJson(response.Body);
            // Only the id changes; the data is still the player's own.
            reply["player"]["id"] = "Someone else";
            response.Body = reply.dump();
        }
    }

    bool IsForSomeoneElse = false;
};

TEST_F(AnotherPlayersReply, SaysSoInsteadOfALostConnectionAndChangesNothing) {
    PlayTheFirstScene();
    const Json before = SavedState();
    IsForSomeoneElse = true;
    Play("allow-error another player\nallow-error Someone else\nwait Another player's game");
    EXPECT_FALSE(Shows("No connection"));
    Close();
    EXPECT_EQ(SavedState(), before);
}

} // namespace
} // namespace Duskmere::Testing
