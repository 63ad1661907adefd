/*
 * Turns a failure into one message for the player, or into none when the cause was reported
 * before, and hands the way back to the queue in both cases.
 */
#include "ui/messages/GivingUp.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/ReportedError.h"
#include "ui/messages/IGenericMessagePopupQueue.h"

namespace Duskmere {

void GiveUp(IGenericMessagePopupQueue& messages, const GivenUpUnit& unit, const std::exception_ptr& cause,
            std::function<void()> backToWhereTheyWere) {
    if (Platform::WasReported(cause)) {
        // The player is reading why already: a second message would only repeat it.
        if (backToWhereTheyWere) {
            messages.AfterMessages(std::move(backToWhereTheyWere));
        }
        return;
    }
    if (cause) {
        Platform::Log::Exception(cause);
    }
    // For `GivenUp::Screen` the text reads "Something went wrong on the way there. Nothing you
    // have done is lost."
    messages.PushMessage(std::string(unit.Title), Platform::Format("{0} {1}", unit.WhatWentWrong, unit.WhatItCost),
                         std::move(backToWhereTheyWere));
}

} // namespace Duskmere
