/*
 * Turns each tracking call into one log message, written at info level by Write. App open, login
 * and new user go through TrackEvent and so share its prefix, while the other methods build their
 * own text. Nothing is kept between calls.
 */
#include "foundation/framework/analytics/DebugLogEventTracker.h"

#include "foundation/framework/utils/CollectionUtils.h"
#include "platform/core/Log.h"
#include "platform/services/FailureText.h"

namespace Tolvane::Weyrholt::Client {
namespace {

// Null extra data leaves the text after "Extra: " empty. The parentheses matter, as + binds more
// tightly than the conditional.
void Write(const std::string& what, const ExtraData* extraData) {
    Log::Info(what + " - Extra: " + (extraData ? DictionaryUtils::PrintDictionaryContents(*extraData, '\n') : ""));
}

} // namespace

void DebugLogEventTracker::TrackAppOpen(ExtraData* extraData) {
    TrackEvent("AppOpen", extraData);
}

void DebugLogEventTracker::TrackUserLoggedIn(ExtraData* extraData) {
    TrackEvent("UserLoggedIn", extraData);
}

void DebugLogEventTracker::TrackNewUser(const std::string& userId, ExtraData* extraData) {
    // For the user id 42, the message begins "New Event: NewUser (42) - Extra: ".
    TrackEvent("NewUser (" + userId + ")", extraData);
}

void DebugLogEventTracker::TrackEvent(const std::string& eventName, ExtraData* extraData) {
    Write("New Event: " + eventName, extraData);
}

void DebugLogEventTracker::TrackFunnel(const std::string& step, ExtraData* extraData) {
    Write("New Funnel: " + step, extraData);
}

void DebugLogEventTracker::TrackLevelUp(int level, int score, ExtraData* extraData) {
    // Level 5 with score 300 gives "New Level Up Event (level:5, score:300) " before the extra
    // data.
    Write(Format("New Level Up Event (level:{0}, score:{1}) ", level, score), extraData);
}

void DebugLogEventTracker::TrackError(const std::string& message, std::exception_ptr failure, const std::string& source,
                                      ExtraData* extraData) {
    // Errors are written at info level too, like the other calls.
    Write("New Error: " + message + " " + FullTextOf(failure) + " - Source: " + source, extraData);
}

void DebugLogEventTracker::TrackTutorialStep(const std::string& tutorialName, const std::string& stepName,
                                             ExtraData* extraData) {
    Write("New Tutorial Step: " + tutorialName + " - " + stepName, extraData);
}

void DebugLogEventTracker::TrackTutorialFinished(const std::string& tutorialName, ExtraData* extraData) {
    Write("Tutorial Finished: " + tutorialName, extraData);
}

} // namespace Tolvane::Weyrholt::Client
