// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the soak measures: the memory the process holds, read after the first
// game, after the warm-up, every hundredth game and after the last, and the
// report of what was played and how memory went.

#include <QString>

namespace kivra::soak {

struct Soak;

struct Memory {
    long rssKb = 0;
    long anonKb = 0;
    long heapKb = 0;
    Memory Since(const Memory& earlier) const {
        return Memory{rssKb - earlier.rssKb, anonKb - earlier.anonKb, heapKb - earlier.heapKb};
    }
    QString Text() const;
};

// Memory read at the moments the verdict compares.
struct MemoryReadings {
    int warmUp = 0; // the game after which growth counts
    Memory afterFirst{};
    Memory afterWarmUp{};
    Memory afterLast{};
    long peakRssKb = 0;
    Memory GrowthAfterWarmUp() const { return afterLast.Since(afterWarmUp); }
};

// After a game: memory after the first game and at the end of the warm-up,
// and every hundredth game for the log. `objects` is what the main window
// holds, printed after the first game.
void MeasureAfterGame(int game, int objects, MemoryReadings& memory);

// After the last game.
void MeasureAtEnd(MemoryReadings& memory);

// What was played and how memory went, whatever the verdict.
void PrintMeasurements(const Soak& s, int played, const MemoryReadings& memory);

} // namespace kivra::soak
