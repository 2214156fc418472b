#include "engine/audio/Mixer.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <map>
#include <memory>

namespace engine {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 24;
/// A sound later than this would seem to belong to something else.
constexpr std::chrono::milliseconds kMaxPlayDelay{500};

void ignoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// ALSA explains a missing sound card in eight lines on the error stream; one warning of ours says enough. The library
/// stays loaded, or SDL would load it afresh without the handler.
void silenceAlsa() {
    using Handler = decltype(&ignoreAlsaError);
    void* library = dlopen("libasound.so.2", RTLD_LAZY);
    if (void* setHandler = library ? dlsym(library, "snd_lib_error_set_handler") : nullptr)
        reinterpret_cast<int (*)(Handler)>(setHandler)(ignoreAlsaError);
}

/// The open sound device with the effects decoded for it.
class SoundDevice {
public:
    SoundDevice() {
        silenceAlsa();
        started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        opened = started && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames) == 0;
        if (opened)
            Mix_AllocateChannels(kVoices);
        else
            logWarning("No sound: {}", SDL_GetError());
    }

    ~SoundDevice() {
        effects.clear();
        if (opened) {
            Mix_CloseAudio();
            Mix_Quit();
        }
        if (started)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// Null when there is nothing to hear.
    Mix_Chunk* load(const std::string& path) {
        if (!opened)
            return nullptr;
        const auto [entry, isNew] = effects.try_emplace(path, nullptr, Mix_FreeChunk);
        if (isNew) {
            entry->second.reset(Mix_LoadWAV(path.c_str()));
            if (!entry->second)
                logWarning("Cannot decode {}: {}", path, SDL_GetError());
        }
        return entry->second.get();
    }

    /// With every voice busy, the oldest gives way.
    void play(Mix_Chunk& effect) {
        constexpr int kAny = -1;
        if (Mix_PlayChannel(kAny, &effect, 0) < 0)
            Mix_PlayChannel(Mix_GroupOldest(kAny), &effect, 0);
    }

private:
    bool started = false;
    bool opened = false;
    std::map<std::string, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>> effects;
};

} // namespace

Mixer::Mixer()
    : thread([this](const std::stop_token& stop) {
          run(stop);
          // SDL frees what it keeps for a thread only when the thread is its own.
          SDL_TLSCleanup();
      }) {}

void Mixer::play(std::string path) {
    post({std::move(path), std::chrono::steady_clock::now() + kMaxPlayDelay});
}

void Mixer::post(Job job) {
    const std::lock_guard lock(mutex);
    if (job.playBy)
        jobs.push_front(std::move(job));
    else
        jobs.push_back(std::move(job));
    jobPosted.notify_one();
}

std::optional<Mixer::Job> Mixer::take(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    jobPosted.wait(lock, stop, [this] { return !jobs.empty(); });
    if (stop.stop_requested())
        return std::nullopt;
    Job job = std::move(jobs.front());
    jobs.pop_front();
    return job;
}

void Mixer::run(const std::stop_token& stop) {
    SoundDevice device;
    while (const auto job = take(stop)) {
        Mix_Chunk* effect = device.load(job->path);
        if (effect && job->playBy && std::chrono::steady_clock::now() < *job->playBy)
            device.play(*effect);
    }
}

} // namespace engine
