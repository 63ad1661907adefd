#pragma once

#include "platform/narrative/text/TaggedText.h"
#include "platform/scene/Component.h"

namespace Platform {

class AudioClip;
class Label;
class NarrativeManager;
class WriterAudio;

enum class WriterState { Start, Pause, Resume, End };

/// One line for a writer.
struct WriterLine {
    std::string Text;
    bool ClearPrevious = true;
    bool WaitForInput = true;
    bool StopVoiceover = true;
    bool WaitForVO = false;
    /// The sound of the writing.
    std::shared_ptr<AudioClip> Sound;
    /// Called when the line is done, or was stopped.
    std::function<void()> OnComplete;
};

/// Writes a line into a label, character by character.
class Writer final : public Component {
public:
    static void Describe(TypeBuilder<Writer>& type);

    Handle<Label> TargetText;
    Handle<WriterAudio> AttachedWriterAudio;

    /// Cancelling the task abandons the line, without its callback.
    Task<> Write(WriterLine line);
    /// The line ends in the next frame.
    void Stop() { _isStopping = true; }
    /// The player's tap: it completes what is being written, or else ends the wait.
    void OnNextLine() { _isTapped = true; }

    /// From the frame of `Write` through the wait for the tap.
    bool IsWriting() const { return _isWriting; }
    bool IsWaitingForInput() const { return _isWaitingForInput; }

private:
    Task<> Reveal(TaggedText text, int alreadyShown);
    Task<> RevealUpTo(int end);
    Task<> PassTime(float seconds);
    Task<> WaitForTap();
    void Announce(WriterState state);
    bool IsHurried() const { return _isTapped || _isStopping; }

    /// Characters a second.
    float _writingSpeed = 60;
    float _punctuationPause = 0.15F;
    Injected<NarrativeManager> _manager;

    bool _isWriting = false;
    bool _isWaitingForInput = false;
    bool _isStopping = false;
    bool _isTapped = false;
    /// What the frames so far have given beyond what the characters have used.
    float _spareSeconds = 0;
};

} // namespace Platform
