// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Synchronous WAV playback: the call returns once the sound has been heard to
// its end, as the game's presentations expect of every sound.

#include <QString>

namespace kivra::platform {

struct SoundResult {
    bool heard = false;       // false when no audio device could be opened: the call only waited
    int lengthMs = 0;         // how long the sound lasts
    bool usedDefault = false; // the file was missing or unreadable, so the program's own sound played
};

// Plays a WAV file and returns when it has ended. A missing or unreadable file
// plays the program's own short sound instead. Without an audio device the
// call sleeps for the sound's length, so the game keeps its pace.
SoundResult PlaySoundFile(const QString& path);

void PlaySoundSync(const QString& path);

// How long PlaySoundFile would play for this file, without opening a device.
int SoundLengthMs(const QString& path);

// Closes SDL's audio and forgets a failed device, so that the next sound sets
// everything up afresh (used by the tests to switch audio drivers).
void ShutDownSound();

} // namespace kivra::platform
