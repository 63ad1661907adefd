/*
 * Checks WAV import, the timing of a playing source and the opening of the speaker, all with one
 * half-second clip built in memory. The fixture writes the bytes to a temporary folder and imports
 * them from disk, so reading the file is covered too. The source test runs game time against a
 * silent output, while the last test picks SDL's audio driver through the environment.
 */
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTypes.h"
#include "platform/audio/SpeakerOutput.h"
#include "platform/device/Files.h"
#include "support/platform/EngineTest.h"
#include "support/platform/TemporaryFolder.h"

#include <future>

namespace Platform::Testing {
namespace {

using namespace std::string_literals;

/// Half a second of 8-bit mono at 8 kHz.
const std::string HalfSecondWav = "RIFF\xC4\x0F\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0"
                                  "data\xA0\x0F\0\0"s +
                                  std::string(4000, '\x90');

class AudioTest : public EngineTest {
protected:
    // Each call overwrites the same sound.wav, so a clip must not depend on the file after its
    // import.
    std::shared_ptr<AudioClip> Import(std::string_view bytes) {
        WriteFileAtomically(Folder / "sound.wav", bytes);
        return AudioClip::Import(Folder / "sound.wav");
    }

    TemporaryFolder Folder;
};

TEST_F(AudioTest, ImportsAWavFileAndRefusesAnythingElse) {
    // 4000 data bytes at 8000 one-byte samples a second make 4000 / 8000 = 0.5 s.
    EXPECT_NEAR(Import(HalfSecondWav)->Length(), 0.5, 0.01);
    EXPECT_THROW(Import("not a sound"), FormatError);
}

/// The first sounds of a launch are read on several threads at once, while the device opens.
TEST_F(AudioTest, SoundsReadAtOnceOnSeveralThreadsAreAllImported) {
    WriteFileAtomically(Folder / "sound.wav", HalfSecondWav);
    std::vector<std::future<std::shared_ptr<AudioClip>>> clips;
    for (int thread = 0; thread < 8; ++thread) {
        clips.push_back(std::async(std::launch::async, [&] { return AudioClip::Import(Folder / "sound.wav"); }));
    }
    // Where there is no device, it plays without sound.
    const SpeakerOutput speaker;
    // get() rethrows what an import threw on its thread, so a single failed read fails the test.
    for (std::future<std::shared_ptr<AudioClip>>& clip : clips) {
        EXPECT_NEAR(clip.get()->Length(), 0.5, 0.01);
    }
}

TEST_F(AudioTest, ASourceFinishesByGameTimeUnlessItIsStoppedOrLoops) {
    RegisterAudioTypes(Types(), Assets());
    Services().Bind<SilentAudioOutput>().As<IAudioOutput>();
    Node& node = Instantiate("<Node><AudioSource/></Node>");
    const auto source = node.GetComponent<AudioSource>();
    int finishes = 0;
    source->Finished.Listen(&node, [&] { ++finishes; });
    source->SetClip(Import(HalfSecondWav));

    source->Play();
    RunSeconds(0.4F);
    EXPECT_TRUE(source->IsPlaying());
    // Now 0.6 s have run, past the clip's 0.5 s, so the one finish is due.
    RunSeconds(0.2F);
    EXPECT_EQ(finishes, 1);

    source->SetLoop(true);
    source->Play();
    // Two seconds are four lengths of the clip, yet a looping source raises no finish, and neither
    // does the stop by deactivation below.
    RunSeconds(2);
    EXPECT_TRUE(source->IsPlaying());
    node.SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(finishes, 1);
}

TEST_F(AudioTest, TheSpeakerIsSilentWithoutADeviceAndAVoiceMayOutlastIt) {
    const auto clip = Import(HalfSecondWav);
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_EQ(SpeakerOutput().Play(clip, 1, false), nullptr);

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The temporary output is destroyed at the end of this statement, so SetVolume below acts on a
    // voice whose output is gone.
    const auto voice = SpeakerOutput().Play(clip, 1, true);
    ASSERT_NE(voice, nullptr);
    voice->SetVolume(0.5F);
}

} // namespace
} // namespace Platform::Testing
