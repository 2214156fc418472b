/*
 * Sounds are played through SDL into a file, and the tests search that file for the sample values
 * they expect. Because the output is written while the test runs, each check polls until the value
 * turns up. The driver is chosen through environment variables, which must be set before the
 * device is opened.
 */
#include "engine/audio/Audio.h"

#include "engine/base/Service.h"
#include "engine/files/Files.h"
#include "support/Eventually.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace engine {
namespace {

using testing::ElementsAre;

template <class T>
std::string bytesOf(T value) {
    // The size is passed along because the bytes may contain zeros. They are in the machine's own
    // order, which suits WAV on a little-endian machine.
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

/// Half a second of one sample value, in the device's own format, so that the mix can be read off the output.
std::string steadyWave(std::int16_t level) {
    constexpr std::uint32_t kRate = 44100;
    std::string samples;
    // These are single 16-bit values, and two channels share them, so 44100 of them last half a
    // second.
    for (std::uint32_t i = 0; i < kRate; ++i)
        samples += bytesOf(level);
    // In order: PCM, two channels, the rate, bytes per second, bytes per frame (2 channels * 2
    // bytes = 4) and bits per sample.
    const std::string format = bytesOf<std::uint16_t>(1) + bytesOf<std::uint16_t>(2) + bytesOf(kRate) +
                               bytesOf(kRate * 4) + bytesOf<std::uint16_t>(4) + bytesOf<std::uint16_t>(16);
    const auto chunk = [](const char* name, const std::string& content) {
        return name + bytesOf(static_cast<std::uint32_t>(content.size())) + content;
    };
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples));
}

/// SDL's "disk" driver writes to a file what a sound card would play.
class AudioTest : public testing::Test {
protected:
    AudioTest() {
        files().setAssetFolder(folder.getPath());
        folder.write("low.wav", steadyWave(1000));
        folder.write("high.wav", steadyWave(2000));
        folder.write("broken.mp3", "not a sound");
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", folder.pathOf("output").c_str(), 1);
    }

    ~AudioTest() override {
        // This runs before `folder` is destroyed, so the services are shut down while the output
        // file still has its folder. The driver is then set to "dummy" for whatever runs next in
        // the process.
        shutDownServices();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    bool heard(std::int16_t level) const { return folder.read("output").find(bytesOf(level)) != std::string::npos; }

    TempFolder folder;
};

TEST_F(AudioTest, MixesSeveralEffectsAndSurvivesBadFiles) {
    audio().preload("low.wav");
    audio().openDevice();
    // Silence in the file shows that the device is running before anything is played.
    ASSERT_TRUE(eventually([&] { return heard(0); }));
    for (const char* asset : {"broken.mp3", "absent.mp3", "low.wav", "high.wav"})
        audio().play(asset);
    // 3000 can only come from 1000 and 2000 sounding together, so the two bad files before them
    // held nothing up.
    EXPECT_TRUE(eventually([&] { return heard(3000); }));
}

TEST_F(AudioTest, PlaysMp3) {
    audio().openDevice();
    ASSERT_TRUE(eventually([&] { return heard(0); }));
    audio().play(programFolder() + "/assets/sounds/mobile/Win.mp3");
    // Decoded MP3 samples are not known in advance, so any byte other than zero counts as sound.
    EXPECT_TRUE(eventually([&] { return folder.read("output").find_first_not_of('\0') != std::string::npos; }));
}

TEST_F(AudioTest, WithoutADevicePlaysAreObservedAndMissingFilesReported) {
    std::vector<std::string> played;
    audio().setObserver([&](std::string_view asset) { played.emplace_back(asset); });
    audio().preload("absent.mp3");
    audio().play("low.wav");

    // SDL has no such driver, so opening fails and the later plays must cope without a device.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    audio().openDevice();
    audio().play("high.wav");
    audio().play("lost.mp3");

    // The observer hears of plays whether or not they can sound, but not of `preload`. Both report
    // an absent file.
    EXPECT_THAT(played, ElementsAre("low.wav", "high.wav", "lost.mp3"));
    EXPECT_THAT(files().getMissing(), ElementsAre("absent.mp3", "lost.mp3"));
}

} // namespace
} // namespace engine
