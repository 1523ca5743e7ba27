// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Judge.h"

#include "Measure.h"
#include "Play.h"

#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
#define KIVRA_SOAK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KIVRA_SOAK_UNDER_ASAN 1
#endif
#endif

namespace kivra::soak {

namespace {

// Judging a run that played without a fault: did it cover every outcome?
void JudgeCoverage(Soak& s, const Options& options) {
    const Seen& n = s.seen;
    Check(s, s.targets.size() > 20, QStringLiteral("the hidden numbers hardly varied"));
    const bool covered = n.outOfRange && n.misses && n.lowNarrowings && n.highNarrowings && n.roundsWon &&
                         n.roundsLost && n.fifthWon && n.fifthLost && n.yes && n.saves && n.opens &&
                         n.plusKeys && n.timerTicks && (n.levelChanges || options.games < 5);
    Check(s, covered, QStringLiteral("some outcome never happened"));
}

// Judging memory: growth after the warm-up against the margin. Returns the
// exit status.
int JudgeMemory(const Options& options, [[maybe_unused]] const MemoryReadings& memory) {
    // 1 MB for a short run, 2 MB from 1000 games on. A steady run grows far
    // less: under 100 kB from the warm-up to game 40 and about 120 kB to game
    // 1000 (docs/benchmarks.md gives the runs), while a leak of 40 kB a game
    // passes 1 MB before game 31.
    const long allowed =
        options.maxGrowthKb >= 0 ? options.maxGrowthKb : (options.games >= 1000 ? 2048 : 1024);
#ifdef KIVRA_SOAK_UNDER_ASAN
    // The sanitizer's quarantine holds freed blocks by design, so resident
    // memory says nothing here; LeakSanitizer judges leaks at exit instead.
    std::printf("memory growth not judged under AddressSanitizer (allowed would be %ld kB)\n", allowed);
#else
    const Memory growth = memory.GrowthAfterWarmUp();
    if (growth.anonKb > allowed || growth.heapKb > allowed) {
        std::printf(
            "FAULT: memory grew after the warm-up by %ld kB of anonymous resident memory and %ld kB of heap, "
            "more than the %ld kB allowed\n",
            growth.anonKb, growth.heapKb, allowed);
        return 1;
    }
    std::printf("memory growth after the warm-up within the %ld kB allowed\n", allowed);
#endif
    return 0;
}

} // namespace

void PrintFaults(const Soak& s) {
    for (const QString& fault : s.faults)
        std::printf("FAULT: %s\n", qPrintable(fault));
}

// Judging: the faults play found, then the coverage and the memory. Returns
// the exit status.
int Judge(Soak& s, const Options& options, const MemoryReadings& memory) {
    if (s.faults.isEmpty())
        JudgeCoverage(s, options);
    PrintFaults(s);
    if (!s.faults.isEmpty())
        return 1;
    return JudgeMemory(options, memory);
}

} // namespace kivra::soak
