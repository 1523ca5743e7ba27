// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the soak judges a run: the faults that play found, whether play covered
// every outcome, and whether memory kept growing after the warm-up.

namespace kivra::soak {

struct Soak;
struct MemoryReadings;

// What the command line asks of a run.
struct Options {
    int games = 1000;
    // Growth of anonymous resident memory and of the heap in use from the end
    // of the warm-up to the end of the last game that still counts as steady;
    // -1 picks by the number of games.
    long maxGrowthKb = -1;
};

// Prints every fault that play found.
void PrintFaults(const Soak& s);

// The faults, then the coverage and the memory. Returns the exit status.
int Judge(Soak& s, const Options& options, const MemoryReadings& memory);

} // namespace kivra::soak
