// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reads a process's memory figures from /proc, for the soak and the watcher.

#include <cstdlib>
#include <fstream>
#include <string>

namespace kivra::test {

// A field of /proc/<process>/status in kB, such as "VmRSS" or "VmHWM", for a
// process id or "self"; -1 when the process or the field is gone.
inline long StatusKb(const std::string& process, const char* field) {
    std::ifstream status("/proc/" + process + "/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0) {
            return std::strtol(line.c_str() + key.size(), nullptr, 10);
        }
    }
    return -1;
}

} // namespace kivra::test
