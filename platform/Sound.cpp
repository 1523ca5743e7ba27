// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Sound.h"

#include <QFile>

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <thread>
#include <vector>

namespace kivra::platform {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Short enough that the device's own buffer, which closing drains, adds only
// tens of milliseconds after the queue has run dry.
constexpr Uint16 kDeviceFrames = 512;
constexpr auto kPollStep = 5ms;

struct Pcm {
    SDL_AudioSpec audio{};
    std::vector<Uint8> bytes;
};

struct AudioState {
    bool initialised = false;
    bool unavailable = false; // once no device could be had, never try again
};

AudioState& Audio() {
    static AudioState state;
    return state;
}

int LengthMs(const Pcm& pcm) {
    const int frameBytes = int(SDL_AUDIO_BITSIZE(pcm.audio.format) / 8) * pcm.audio.channels;
    if (frameBytes <= 0 || pcm.audio.freq <= 0)
        return 0;
    const double frames = double(pcm.bytes.size()) / frameBytes;
    return int(std::lround(frames * 1000.0 / pcm.audio.freq));
}

// A soft two-tone chime of 0.2 s, made in memory so that it can never be missing.
Pcm DefaultSound() {
    constexpr int rate = 22050;
    constexpr int frames = rate / 5;
    Pcm pcm;
    pcm.audio.freq = rate;
    pcm.audio.format = AUDIO_S16SYS;
    pcm.audio.channels = 1;
    pcm.bytes.resize(frames * sizeof(Sint16));
    auto* samples = reinterpret_cast<Sint16*>(pcm.bytes.data());
    constexpr int fade = rate / 200; // 5 ms ramps keep the edges from clicking
    for (int i = 0; i < frames; ++i) {
        const int inTone = i % (frames / 2);
        const double hz = i < frames / 2 ? 880.0 : 660.0;
        double envelope = 1.0;
        if (inTone < fade)
            envelope = double(inTone) / fade;
        else if (frames / 2 - inTone < fade)
            envelope = double(frames / 2 - inTone) / fade;
        const double value = 0.25 * envelope * std::sin(2.0 * std::numbers::pi * hz * i / rate);
        samples[i] = Sint16(std::lround(value * 32767.0));
    }
    return pcm;
}

// Reads the whole file through Qt so that any path Qt can open works, then
// lets SDL decode it to PCM.
std::optional<Pcm> LoadWav(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray data = file.readAll();
    if (data.isEmpty())
        return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(data.constData(), int(data.size()));
    if (!rw)
        return std::nullopt;
    Pcm pcm;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &pcm.audio, &buffer, &length))
        return std::nullopt;
    pcm.bytes.assign(buffer, buffer + length);
    SDL_FreeWAV(buffer);
    if (LengthMs(pcm) <= 0 && !pcm.bytes.empty())
        return std::nullopt;
    return pcm;
}

struct Loaded {
    Pcm pcm;
    bool usedDefault = false;
};

Loaded LoadOrDefault(const QString& path) {
    if (auto pcm = LoadWav(path))
        return {std::move(*pcm), false};
    return {DefaultSound(), true};
}

void SleepFor(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void GiveUpOnAudio(const char* why) {
    Audio().unavailable = true;
    std::fprintf(stderr, "kivra: no sound (%s); the game goes on silently\n", why);
}

bool EnsureAudioInitialised() {
    AudioState& audio = Audio();
    if (audio.unavailable)
        return false;
    if (!audio.initialised) {
        // SDL would otherwise turn SIGINT and SIGTERM into quit events that
        // nothing here reads, and Ctrl+C or a kill would not stop the program
        // (Sound.LeavesTheStopSignalsToTheSystem).
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            GiveUpOnAudio(SDL_GetError());
            return false;
        }
        audio.initialised = true;
    }
    return true;
}

// Plays the PCM on a fresh device; false when no device could be opened.
bool PlayOnDevice(const Pcm& pcm, int lengthMs) {
    SDL_AudioSpec want = pcm.audio;
    want.samples = kDeviceFrames;
    want.callback = nullptr;
    want.userdata = nullptr;
    // No changes allowed: SDL converts the sound to whatever the device takes.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device == 0) {
        GiveUpOnAudio(SDL_GetError());
        return false;
    }
    if (SDL_QueueAudio(device, pcm.bytes.data(), Uint32(pcm.bytes.size())) != 0) {
        SDL_CloseAudioDevice(device);
        GiveUpOnAudio(SDL_GetError());
        return false;
    }
    const auto start = Clock::now();
    const auto end = start + std::chrono::milliseconds(lengthMs);
    SDL_PauseAudioDevice(device, 0);
    // SDL has no "wait until played": sleep in short steps until the queue is
    // empty and the sound's length has passed; closing then drains the device.
    while (SDL_GetQueuedAudioSize(device) > 0 || Clock::now() < end)
        std::this_thread::sleep_for(kPollStep);
    SDL_CloseAudioDevice(device);
    return true;
}

} // namespace

SoundResult PlaySoundFile(const QString& path) {
    const Loaded loaded = LoadOrDefault(path);
    SoundResult result;
    result.lengthMs = LengthMs(loaded.pcm);
    result.usedDefault = loaded.usedDefault;
    if (EnsureAudioInitialised() && PlayOnDevice(loaded.pcm, result.lengthMs)) {
        result.heard = true;
        return result;
    }
    SleepFor(result.lengthMs);
    return result;
}

void PlaySoundSync(const QString& path) {
    PlaySoundFile(path);
}

int SoundLengthMs(const QString& path) {
    return LengthMs(LoadOrDefault(path).pcm);
}

void ShutDownSound() {
    AudioState& audio = Audio();
    if (audio.initialised)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio = AudioState{};
}

} // namespace kivra::platform
