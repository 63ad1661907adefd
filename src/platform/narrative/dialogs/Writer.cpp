/*
 * Types a line into a label as a chain of coroutines that run on frame time. The text is revealed
 * from break to break, one character at a time, and all waiting happens either for time or for a
 * tap. Taps and stops only set flags, which these waits poll: a tap hurries the text until the
 * next wait for input, a stop hurries everything to the line's end.
 */
#include "platform/narrative/dialogs/Writer.h"

#include "platform/narrative/NarrativeManager.h"
#include "platform/narrative/dialogs/WriterAudio.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/render/text/RichText.h"
#include "platform/tasks/Waits.h"
#include "platform/widgets/graphics/Label.h"

namespace Platform {

namespace {

bool EndsAClause(char32_t character, char32_t following) {
    // The space is required, so "3.5" has no pause and "Well... yes" has one, after the last dot.
    return following == U' ' && std::u32string_view(U".,?!:;").find(character) != std::u32string_view::npos;
}

} // namespace

void Writer::Describe(TypeBuilder<Writer>& type) {
    using Self = Writer;
    type.Base<Component>();
    type.Fields<&Self::TargetText, &Self::_writingSpeed, &Self::_punctuationPause>();
    type.Methods<&Self::OnNextLine>();
    type.Inject<&Self::_manager>();
}

Task<> Writer::Write(WriterLine line) {
    _isWriting = true;
    // A tap or stop left from an earlier line would otherwise hurry this one.
    _isStopping = _isTapped = false;
    _spareSeconds = 0;
    Subscription becomeIdle([this] { _isWriting = _isWaitingForInput = false; });

    const std::string previous = line.ClearPrevious ? "" : TargetText->Text();
    if (AttachedWriterAudio) {
        AttachedWriterAudio->OnLineStart(line.Sound);
    }
    Announce(WriterState::Start);
    // Earlier text is parsed along with the new but counts as shown, so only the new part is
    // typed. The count is in styled characters, not bytes.
    co_await Reveal(TaggedText::Parse(previous + line.Text), static_cast<int>(ParseRichText(previous, 1).size()));
    if (line.WaitForVO && AttachedWriterAudio) {
        co_await PassTime(AttachedWriterAudio->SecondsRemaining());
    }
    if (line.WaitForInput) {
        co_await WaitForTap();
    }

    // Comes before the announcement and the callback, so that both find the writer idle.
    becomeIdle.Reset();
    if (AttachedWriterAudio) {
        AttachedWriterAudio->OnLineEnd(line.StopVoiceover);
    }
    Announce(WriterState::End);
    if (line.OnComplete) {
        line.OnComplete();
    }
}

Task<> Writer::Reveal(TaggedText text, int alreadyShown) {
    TargetText->SetText(text.RichText);
    TargetText->SetRevealed(alreadyShown);
    for (const TaggedText::Break& pause : text.Breaks) {
        co_await RevealUpTo(pause.Position);
        co_await (pause.WaitsForInput ? WaitForTap() : PassTime(pause.Seconds));
    }
    co_await RevealUpTo(std::numeric_limits<int>::max());
    TargetText->SetRevealed(std::nullopt);
}

Task<> Writer::RevealUpTo(int end) {
    const std::vector<StyledCharacter> text = ParseRichText(TargetText->Text(), 1);
    const int length = static_cast<int>(text.size());
    // Goes on from the label's own count, so a break at or before that point reveals nothing.
    for (int next = TargetText->Revealed().value_or(0); next < std::min(end, length); ++next) {
        const bool pauses = next > 0 && EndsAClause(text[next - 1].CodePoint, text[next].CodePoint);
        // The pause falls before the space that follows the mark. With the default values a
        // character takes about 0.017 seconds, and such a space about 0.167.
        co_await PassTime(1 / _writingSpeed + (pauses ? _punctuationPause : 0));
        TargetText->SetRevealed(next + 1);
        if (AttachedWriterAudio && !IsHurried()) {
            AttachedWriterAudio->OnGlyph();
        }
    }
}

Task<> Writer::PassTime(float seconds) {
    // Time left over pays for the next characters. At 60 a second, a frame of 0.04 seconds covers
    // two of them and leaves about 0.007 for the third.
    while (_spareSeconds < seconds && !IsHurried()) {
        co_await NextFrame();
        _spareSeconds += DeltaTime();
    }
    // A hurried wait may not have gathered its seconds; the floor of zero keeps that from becoming
    // a debt.
    _spareSeconds = std::max(0.0F, _spareSeconds - seconds);
}

Task<> Writer::WaitForTap() {
    // Drops a tap that was meant to hurry the text, so that it does not end this wait as well. The
    // stop flag stays and does end it.
    _isTapped = false;
    _isWaitingForInput = true;
    Announce(WriterState::Pause);
    co_await WaitUntil([this] { return IsHurried(); });
    // Takes the tap, so that text after a break is typed at normal speed again. A stop ends the
    // wait without the click.
    if (std::exchange(_isTapped, false) && AttachedWriterAudio) {
        AttachedWriterAudio->OnInput();
    }
    _isWaitingForInput = false;
    Announce(WriterState::Resume);
}

void Writer::Announce(WriterState state) {
    _manager->WriterStateChanged.Raise(*this, state);
}

} // namespace Platform
