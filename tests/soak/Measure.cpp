// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Measure.h"

#include "Play.h"
#include "ProcStatus.h"

#include <malloc.h>

#include <cstdio>

namespace kivra::soak {

namespace {

long StatusKb(const char* field) {
    return test::StatusKb("self", field);
}

// The heap's blocks in use, mapped ones included. Resident memory alone can
// hide a leak: the allocator hands out pages that freed blocks left resident.
long HeapInUseKb() {
    const struct mallinfo2 info = mallinfo2();
    return long((info.uordblks + info.hblkhd) / 1024);
}

// Resident memory is read after the allocator has handed its free pages back.
// Otherwise it measures the allocator's high-water mark, which large blocks
// alive at the same moment set (two of the window's 1.8 MB backing stores
// would account for the 3.7 MB the arena reaches), and the arena keeps those
// pages once freed. When the mark is reached depends on how the event loop is
// scheduled: on a busy machine it can fall after the warm-up, and a steady run
// would then look like a leak of almost 2 MB.
// Only anonymous pages are judged: the file-backed ones (libraries, fonts) are
// shared, and the kernel may drop them under pressure and read them back later.
Memory MemoryNow() {
    malloc_trim(0);
    return Memory{StatusKb("VmRSS"), StatusKb("RssAnon"), HeapInUseKb()};
}

} // namespace

QString Memory::Text() const {
    return QStringLiteral("VmRSS %1 kB (anonymous %2 kB), heap in use %3 kB")
        .arg(rssKb)
        .arg(anonKb)
        .arg(heapKb);
}

void MeasureAfterGame(int game, int objects, MemoryReadings& memory) {
    if (game == 0) {
        memory.afterFirst = MemoryNow();
        std::printf("after game 1: %s, %d objects in the main window\n", qPrintable(memory.afterFirst.Text()),
                    objects);
    }
    if (game + 1 == memory.warmUp) {
        memory.afterWarmUp = MemoryNow();
        std::printf("after game %d (warm-up): %s\n", memory.warmUp, qPrintable(memory.afterWarmUp.Text()));
    }
    if ((game + 1) % 100 == 0)
        std::printf("after game %d: %s\n", game + 1, qPrintable(MemoryNow().Text()));
}

// Measuring, after the last game.
void MeasureAtEnd(MemoryReadings& memory) {
    memory.afterLast = MemoryNow();
    memory.peakRssKb = StatusKb("VmHWM");
}

void PrintMeasurements(const Soak& s, int played, const MemoryReadings& memory) {
    const Memory& first = memory.afterFirst;
    const Memory& last = memory.afterLast;
    const Memory growth = memory.GrowthAfterWarmUp();
    const int warmUp = memory.warmUp;
    std::printf("played %d games, %zu different hidden numbers\n", played, s.targets.size());
    std::printf(
        "VmRSS after game 1: %ld kB, after game %d: %ld kB (%+ld kB since game 1, %+ld kB since game %d); "
        "VmHWM %ld kB\n",
        first.rssKb, played, last.rssKb, last.rssKb - first.rssKb, growth.rssKb, warmUp, memory.peakRssKb);
    std::printf(
        "anonymous resident memory after game 1: %ld kB, after game %d: %ld kB (%+ld kB since game %d)\n",
        first.anonKb, played, last.anonKb, growth.anonKb, warmUp);
    std::printf("heap in use after game 1: %ld kB, after game %d: %ld kB (%+ld kB since game %d)\n",
                first.heapKb, played, last.heapKb, growth.heapKb, warmUp);

    const Seen& n = s.seen;
    std::printf(
        "done: %d out of range, %d misses, %d+%d narrowings, %d rounds won, %d lost, fifth round %d won "
        "and %d lost, %d YES, %d SAVE, %d OPEN, %d Change LEVEL, %d \"+\" keys, %d feedback ticks\n",
        n.outOfRange, n.misses, n.lowNarrowings, n.highNarrowings, n.roundsWon, n.roundsLost, n.fifthWon,
        n.fifthLost, n.yes, n.saves, n.opens, n.levelChanges, n.plusKeys, n.timerTicks);
}

} // namespace kivra::soak
