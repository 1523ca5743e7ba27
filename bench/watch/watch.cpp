// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program on the X server of $DISPLAY and times, from the moment it
// is started, what a player would see: its first window mapped and drawn,
// how long any of its windows stood mapped but not yet drawn, the level
// window, the main window after Enter, and the balloon's answer after a click
// on the submit button. The X server tells us of every window mapped
// (SubstructureNotify on the root) and of every drawing into it (the DAMAGE
// extension), so nothing is polled; clicks and keys are sent with the XTEST
// extension, so the time of the click is exact too.
//
// Along the way it reads the program's memory and processor time from /proc.
// It prints one "name value" pair a line; times are in milliseconds.
//
//   kivra_watch --mode game|floor [--clicks N] [--idle-ms MS] [--play]
//               [--trace] [--log FILE] -- PROGRAM [ARGS...]
//
// floor: the toolkit's floor program (bench/floor): first window, answer,
//        memory, idle processor time.
// game:  the game: the same, and the title animation's sound, the level
//        window, Enter to the main window, a miss with its sound, and with
//        --play a whole game played to its end at level 3.
//
// The windows' sizes and the places of the controls it clicks and watches
// come from ui/Places.h, the table the game lays its windows out by; the
// floor puts its big button and its label at the same places.

#include "ProcStatus.h"
#include "ui/Places.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

double NowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1e6;
}

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Meets(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

// A place from the game's table, in the pixels the game rounds it to.
constexpr Rect Pixels(const kivra::TwipRect& r) {
    using kivra::PixelsFromTwips;
    return Rect{PixelsFromTwips(r.left), PixelsFromTwips(r.top), PixelsFromTwips(r.width),
                PixelsFromTwips(r.height)};
}

// Places in the main window.
constexpr Rect kBalloonText = Pixels(kivra::kHostSaysPlace);
constexpr Rect kSubmit = Pixels(kivra::kSubmitPlace);
constexpr Rect kYes = Pixels(kivra::kYesPlace);
constexpr Rect kDigit(int digit) {
    return Pixels(kivra::kDigitPlaces[digit]);
}

// The windows' sizes tell the main window and the level window apart; the
// floor's one window has the main window's size.
constexpr Rect kMainWindow = Pixels(kivra::kMainWindowPlace);
constexpr Rect kLevelWindow = Pixels(kivra::kLevelWindowPlace);

struct TopWindow {
    Window id = 0;
    Damage damage = 0;
    Rect place;
    double mappedAt = -1;     // first map
    double firstDrawnAt = -1; // first drawing after the first map
    double lastDrawnAt = -1;
};

struct DamageSeen {
    Window id;
    double at;
    Rect area;
};

struct CpuSample {
    double at;
    long ticks;
};

struct Options {
    std::string mode = "game";
    int clicks = 3;
    int idleMs = 5000;
    bool play = false;
    bool resize = false;
    bool trace = false;
    const char* log = "/dev/null"; // the program's own output
    char** program = nullptr;
};

// The program, for the signal handlers: it must never outlive the watcher.
volatile pid_t programPid = 0;

void KillProgramAndExit(int) {
    if (programPid > 0)
        kill(programPid, SIGKILL);
    _exit(1);
}

// SIGTERM, which ends either program at once: neither handles it, and the
// game's sound code keeps its sound library from taking it. SIGKILL follows
// after a second only for a program stuck anyway, so that no run outlives
// its measurement.
void EndProgram(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

struct Watch {
    Display* dpy = nullptr;
    Window root = 0;
    int damageEvent = 0;
    pid_t pid = 0;
    double start = 0; // just before the program was started
    bool exited = false;
    std::vector<TopWindow> windows;
    std::vector<DamageSeen> damages;
    std::vector<CpuSample> cpu;
    double lastCpuSample = -1e9;
    Options options;
    // The game draws its layout at the largest scale that fits its window,
    // centred; the floor keeps its controls where they are.
    bool scalesItsLayout = false;
};

// Where a control of the layout stands in a window of the given size.
Rect InWindow(const Watch& w, const TopWindow& window, const Rect& control) {
    if (!w.scalesItsLayout)
        return control;
    const double scale = std::min(double(window.place.w) / kMainWindow.w, double(window.place.h) / kMainWindow.h);
    const int x = (window.place.w - int(std::lround(kMainWindow.w * scale))) / 2;
    const int y = (window.place.h - int(std::lround(kMainWindow.h * scale))) / 2;
    const auto at = [scale](int pixels) { return int(std::lround(pixels * scale)); };
    return Rect{x + at(control.x), y + at(control.y), at(control.x + control.w) - at(control.x),
                at(control.y + control.h) - at(control.y)};
}

double Since(const Watch& w) {
    return NowMs() - w.start;
}

[[noreturn]] void Fail(Watch& w, const char* what) {
    std::fprintf(stderr, "kivra_watch: %s (at %.0f ms)\n", what, Since(w));
    if (w.pid > 0 && !w.exited)
        EndProgram(w.pid);
    std::exit(1);
}

// utime + stime of the whole process, in clock ticks; -1 when it is gone.
long CpuTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(stat, text);
    const auto close = text.rfind(')');
    if (close == std::string::npos)
        return -1;
    // Fields after the command: state is field 3; utime and stime are 14 and 15.
    const char* p = text.c_str() + close + 2;
    long utime = 0, stime = 0;
    for (int field = 3; field <= 15; ++field) {
        char* end = nullptr;
        const long value = std::strtol(p, &end, 10);
        if (field == 14)
            utime = value;
        if (field == 15)
            stime = value;
        p = std::strchr(p, ' ');
        if (!p)
            return -1;
        ++p;
    }
    return utime + stime;
}

double TicksToMs(long ticks) {
    return double(ticks) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

long StatusKb(pid_t pid, const char* field) {
    return kivra::test::StatusKb(std::to_string(pid), field);
}

TopWindow* Find(Watch& w, Window id) {
    for (TopWindow& t : w.windows)
        if (t.id == id)
            return &t;
    return nullptr;
}

int IgnoreXErrors(Display*, XErrorEvent*) {
    // A window can vanish between its creation notice and our look at it.
    return 0;
}

void Track(Watch& w, Window id) {
    if (Find(w, id))
        return;
    TopWindow t;
    t.id = id;
    t.damage = XDamageCreate(w.dpy, id, XDamageReportRawRectangles);
    w.windows.push_back(t);
}

void HandleEvent(Watch& w, const XEvent& e, double at) {
    if (e.type == CreateNotify && e.xcreatewindow.parent == w.root) {
        Track(w, e.xcreatewindow.window);
    } else if (e.type == MapNotify && e.xmap.event == w.root) {
        Track(w, e.xmap.window);
        TopWindow* t = Find(w, e.xmap.window);
        XWindowAttributes a{};
        if (XGetWindowAttributes(w.dpy, t->id, &a))
            t->place = Rect{a.x, a.y, a.width, a.height};
        if (t->mappedAt < 0)
            t->mappedAt = at;
        if (w.options.trace)
            std::fprintf(stderr, "%8.1f map %lx %dx%d+%d+%d\n", at, t->id, t->place.w, t->place.h, t->place.x,
                         t->place.y);
    } else if (e.type == ConfigureNotify && e.xconfigure.event == w.root) {
        if (TopWindow* t = Find(w, e.xconfigure.window))
            t->place = Rect{e.xconfigure.x, e.xconfigure.y, e.xconfigure.width, e.xconfigure.height};
    } else if (e.type == w.damageEvent + XDamageNotify) {
        const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
        TopWindow* t = Find(w, d.drawable);
        if (!t || t->mappedAt < 0)
            return;
        if (t->firstDrawnAt < 0)
            t->firstDrawnAt = at;
        t->lastDrawnAt = at;
        const Rect area{d.area.x, d.area.y, d.area.width, d.area.height};
        w.damages.push_back({t->id, at, area});
        if (w.options.trace)
            std::fprintf(stderr, "%8.1f damage %lx %dx%d+%d+%d\n", at, t->id, area.w, area.h, area.x, area.y);
    }
}

// Handles the X server's news until `until` (ms since the start) or until
// `done` holds, sampling the program's processor time on the way.
bool Pump(Watch& w, double until, const std::function<bool()>& done = nullptr) {
    const int fd = ConnectionNumber(w.dpy);
    while (true) {
        while (XPending(w.dpy)) {
            XEvent e;
            XNextEvent(w.dpy, &e);
            HandleEvent(w, e, Since(w));
        }
        const double now = Since(w);
        if (now - w.lastCpuSample >= 10) {
            const long ticks = CpuTicks(w.pid);
            if (ticks >= 0)
                w.cpu.push_back({now, ticks});
            w.lastCpuSample = now;
        }
        if (!w.exited) {
            int status = 0;
            if (waitpid(w.pid, &status, WNOHANG) == w.pid) {
                w.exited = true;
                Fail(w, "the program ended on its own");
            }
        }
        if (done && done())
            return true;
        if (now >= until)
            return false;
        fd_set read;
        FD_ZERO(&read);
        FD_SET(fd, &read);
        const double wait = std::min(until - now, 10.0);
        timeval tv{0, long(std::max(0.0, wait) * 1000)};
        select(fd + 1, &read, nullptr, nullptr, &tv);
    }
}

void Sleep(Watch& w, double ms) {
    Pump(w, Since(w) + ms);
}

// The first window of the given size that has been mapped and drawn.
TopWindow* WaitForWindow(Watch& w, const Rect& size, double timeoutMs, const char* what) {
    TopWindow* found = nullptr;
    auto drawn = [&] {
        for (TopWindow& t : w.windows)
            if (t.mappedAt >= 0 && t.firstDrawnAt >= 0 && t.place.w == size.w && t.place.h == size.h) {
                found = &t;
                return true;
            }
        return false;
    };
    if (!Pump(w, Since(w) + timeoutMs, drawn))
        Fail(w, what);
    return found;
}

// The processor time between two moments, from the samples on either side.
bool CpuBetween(const Watch& w, double from, double to, double& cpuMs, double& wallMs) {
    const CpuSample* a = nullptr;
    const CpuSample* b = nullptr;
    for (const CpuSample& s : w.cpu) {
        if (!a && s.at >= from)
            a = &s;
        if (s.at <= to)
            b = &s;
    }
    if (!a || !b || b->at <= a->at)
        return false;
    cpuMs = TicksToMs(b->ticks - a->ticks);
    wallMs = b->at - a->at;
    return true;
}

void Print(const char* name, double value) {
    std::printf("%s %.2f\n", name, value);
    std::fflush(stdout);
}

void Click(Watch& w, const TopWindow& window, const Rect& layoutButton, double* releasedAt = nullptr) {
    const Rect button = InWindow(w, window, layoutButton);
    const int x = window.place.x + button.x + button.w / 2;
    const int y = window.place.y + button.y + button.h / 2;
    XTestFakeMotionEvent(w.dpy, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(w.dpy, 1, True, CurrentTime);
    XFlush(w.dpy);
    Sleep(w, 30);
    XTestFakeButtonEvent(w.dpy, 1, False, CurrentTime);
    XFlush(w.dpy);
    if (releasedAt)
        *releasedAt = Since(w);
}

void Key(Watch& w, KeySym sym, double* pressedAt = nullptr) {
    const KeyCode code = XKeysymToKeycode(w.dpy, sym);
    XTestFakeKeyEvent(w.dpy, code, True, CurrentTime);
    XFlush(w.dpy);
    if (pressedAt)
        *pressedAt = Since(w);
    Sleep(w, 20);
    XTestFakeKeyEvent(w.dpy, code, False, CurrentTime);
    XFlush(w.dpy);
}

// Clicks the submit button and waits for drawing over the balloon's text.
double TimeAnswer(Watch& w, const TopWindow& window) {
    double released = 0;
    Click(w, window, kSubmit, &released);
    const std::size_t seen = w.damages.size();
    double answeredAt = -1;
    auto answered = [&] {
        for (std::size_t i = seen; i < w.damages.size(); ++i)
            if (w.damages[i].id == window.id && w.damages[i].area.Meets(InWindow(w, window, kBalloonText)) &&
                w.damages[i].at >= released) {
                answeredAt = w.damages[i].at;
                return true;
            }
        return false;
    };
    if (!Pump(w, Since(w) + 2000, answered))
        Fail(w, "no answer in the balloon within 2 s of the click");
    return answeredAt - released;
}

void Settle(Watch& w, double quietMs, double timeoutMs) {
    // Until nothing has been drawn for quietMs.
    auto quiet = [&] { return w.damages.empty() || Since(w) - w.damages.back().at >= quietMs; };
    Pump(w, Since(w) + timeoutMs, quiet);
}

void MeasureIdle(Watch& w) {
    const double from = Since(w);
    const long before = CpuTicks(w.pid);
    const std::size_t drawn = w.damages.size();
    Sleep(w, w.options.idleMs);
    const long after = CpuTicks(w.pid);
    Print("idle_cpu_ms", TicksToMs(after - before));
    Print("idle_wall_ms", Since(w) - from);
    Print("idle_draws", double(w.damages.size() - drawn));
}

void MeasureAnswers(Watch& w, const TopWindow& main, bool keyDigits) {
    std::vector<double> answers;
    for (int i = 0; i < w.options.clicks; ++i) {
        if (keyDigits) {
            // 150: above 100, so out of range: an answer without a sound.
            for (const Rect& digit : {kDigit(1), kDigit(5), kDigit(0)}) {
                Click(w, main, digit);
                Sleep(w, 120);
            }
        }
        Settle(w, 100, 1000);
        answers.push_back(TimeAnswer(w, main));
        // The feedback timer hides the balloon 2000 ms after the answer.
        Sleep(w, 2600);
    }
    for (std::size_t i = 0; i < answers.size(); ++i)
        std::printf("answer_ms %.2f\n", answers[i]);
    std::fflush(stdout);
}

// The colour of a button's face, just inside its border; -1 when it cannot
// be read.
long FaceColour(Watch& w, const TopWindow& window, const Rect& button) {
    XImage* image = XGetImage(w.dpy, window.id, button.x + 5, button.y + 5, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return -1;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return long(pixel & 0xffffff);
}

// Whether a button shows a face of the keypad's colour: the end-of-game
// prompt's YES is dressed like the keys, and nothing else the game shows at
// its place has that colour.
bool ShowsKeypadFace(Watch& w, const TopWindow& window, const Rect& button) {
    const long face = FaceColour(w, window, button);
    const long keypad = FaceColour(w, window, kDigit(1));
    if (face < 0 || keypad < 0)
        return false;
    for (int shift : {0, 8, 16})
        if (std::abs(int((face >> shift) & 0xff) - int((keypad >> shift) & 0xff)) >= 16)
            return false;
    return true;
}

// The longest a window stood on the screen undrawn: from its first map to its
// first drawing, or to now for a window still blank. Each window counts,
// whenever it is shown first, as on an X server without a compositor an
// undrawn window is an empty rectangle.
double LongestMapToDrawn(const Watch& w) {
    double longest = 0;
    for (const TopWindow& t : w.windows) {
        if (t.mappedAt < 0)
            continue;
        const double blank = (t.firstDrawnAt >= 0 ? t.firstDrawnAt : Since(w)) - t.mappedAt;
        longest = std::max(longest, blank);
        if (w.options.trace)
            std::fprintf(stderr, "window %lx %dx%d: mapped at %.1f, first drawn %.1f ms later\n", t.id,
                         t.place.w, t.place.h, t.mappedAt, blank);
    }
    return longest;
}

// Drags the main window's size from its own to the whole screen's in equal
// steps, as a player pulling its corner does, the window at the screen's
// corner. Each step's time runs from the request to the first drawing that
// reaches the window's new far corner: the window drawn whole at its new
// size.
void MeasureResize(Watch& w, TopWindow& main) {
    const int screenW = DisplayWidth(w.dpy, DefaultScreen(w.dpy));
    const int screenH = DisplayHeight(w.dpy, DefaultScreen(w.dpy));
    constexpr int kSteps = 12;
    for (int step = 1; step <= kSteps; ++step) {
        const int width = kMainWindow.w + (screenW - kMainWindow.w) * step / kSteps;
        const int height = kMainWindow.h + (screenH - kMainWindow.h) * step / kSteps;
        const std::size_t seen = w.damages.size();
        const double asked = Since(w);
        XMoveResizeWindow(w.dpy, main.id, 0, 0, unsigned(width), unsigned(height));
        XFlush(w.dpy);
        double drawnAt = -1;
        auto drawn = [&] {
            for (std::size_t i = seen; i < w.damages.size(); ++i) {
                const Rect& a = w.damages[i].area;
                if (w.damages[i].id == main.id && a.x + a.w >= width && a.y + a.h >= height) {
                    drawnAt = w.damages[i].at;
                    return true;
                }
            }
            return false;
        };
        if (!Pump(w, Since(w) + 3000, drawn))
            Fail(w, "the window was not drawn at its new size within 3 s");
        std::printf("resize_ms %.2f\n", drawnAt - asked);
        Settle(w, 100, 1000);
    }
    std::fflush(stdout);
}

void RunFloor(Watch& w) {
    char what[64];
    std::snprintf(what, sizeof what, "no window of %d x %d within 20 s", kMainWindow.w, kMainWindow.h);
    TopWindow* main = WaitForWindow(w, kMainWindow, 20000, what);
    Print("first_map_ms", main->mappedAt);
    Print("first_drawn_ms", main->firstDrawnAt);
    Sleep(w, 1500);
    Print("rss_kb", double(StatusKb(w.pid, "VmRSS")));
    if (w.options.resize) {
        MeasureResize(w, *main);
        MeasureAnswers(w, *main, false);
        return;
    }
    MeasureAnswers(w, *main, false);
    MeasureIdle(w);
    Print("map_to_drawn_ms", LongestMapToDrawn(w));
    Print("hwm_kb", double(StatusKb(w.pid, "VmHWM")));
}

void RunGame(Watch& w) {
    // The first window of all, whichever it is: a title window, by design.
    auto anyDrawn = [&] {
        for (const TopWindow& t : w.windows)
            if (t.mappedAt >= 0 && t.firstDrawnAt >= 0)
                return true;
        return false;
    };
    if (!Pump(w, Since(w) + 20000, anyDrawn))
        Fail(w, "no window drawn within 20 s");
    double firstMap = 1e18, firstDrawn = 1e18;
    for (const TopWindow& t : w.windows) {
        if (t.mappedAt >= 0)
            firstMap = std::min(firstMap, t.mappedAt);
        if (t.firstDrawnAt >= 0)
            firstDrawn = std::min(firstDrawn, t.firstDrawnAt);
    }
    Print("first_map_ms", firstMap);
    Print("first_drawn_ms", firstDrawn);

    TopWindow* level = WaitForWindow(w, kLevelWindow, 30000, "no level window within 30 s");
    Print("level_drawn_ms", level->firstDrawnAt);
    // begin.wav plays between the last drawing of the title windows (the
    // credit line) and the level window. The title windows are the only
    // windows shown before the level window, so every drawing before it is
    // theirs.
    double lastTitle = -1;
    for (const DamageSeen& d : w.damages)
        if (d.id != level->id && d.at < level->mappedAt)
            lastTitle = std::max(lastTitle, d.at);
    double cpuMs = 0, wallMs = 0;
    if (lastTitle > 0 && CpuBetween(w, lastTitle + 20, level->mappedAt - 20, cpuMs, wallMs)) {
        Print("begin_sound_cpu_ms", cpuMs);
        Print("begin_sound_wall_ms", wallMs);
    }

    Sleep(w, 500);
    // Without a window manager the focus is the program's own doing; give it
    // to the level window in case it did not take it.
    XSetInputFocus(w.dpy, level->id, RevertToParent, CurrentTime);
    Sleep(w, 100);
    if (w.options.play) {
        // Tab twice: the focus, and with it the selection, moves to LEVEL 3.
        Key(w, XK_Tab);
        Sleep(w, 100);
        Key(w, XK_Tab);
        Sleep(w, 100);
    }
    double enterAt = 0;
    Key(w, XK_Return, &enterAt);
    TopWindow* main = WaitForWindow(w, kMainWindow, 10000, "no main window within 10 s of Enter");
    Print("ok_to_main_map_ms", main->mappedAt - enterAt);
    Print("ok_to_main_drawn_ms", main->firstDrawnAt - enterAt);

    Settle(w, 300, 3000);
    Sleep(w, 1000);
    Print("rss_kb", double(StatusKb(w.pid, "VmRSS")));

    if (w.options.resize) {
        MeasureResize(w, *main);
        MeasureAnswers(w, *main, true);
        return;
    }
    MeasureAnswers(w, *main, true);
    MeasureIdle(w);

    // A submission with nothing keyed in is the attempt 0: in range at a
    // round's start and never the hidden number, so a miss: wrong.wav plays
    // and the handler sleeps until it has been heard.
    double clicked = 0;
    Click(w, *main, kSubmit, &clicked);
    Sleep(w, 1500);
    if (CpuBetween(w, clicked + 20, clicked + 460, cpuMs, wallMs)) {
        Print("miss_sound_cpu_ms", cpuMs);
        Print("miss_sound_wall_ms", wallMs);
    }

    if (w.options.play) {
        // At level 3 (5 chances) the first round has had its attempts out of
        // range and one miss; the rest of its chances lose it, and four rounds
        // of five misses end the game: wrong.wav, lose.wav and score.wav.
        const int submits = std::max(1, 5 - w.options.clicks - 1) + 4 * 5;
        const double from = Since(w);
        const long before = CpuTicks(w.pid);
        for (int i = 0; i < submits; ++i) {
            Click(w, *main, kSubmit);
            // Clicks made while a sound plays wait in the queue; a steady
            // pace keeps the queue short without waiting for each sound.
            Sleep(w, 700);
        }
        Settle(w, 3000, 60000);
        const long after = CpuTicks(w.pid);
        Print("game_cpu_ms", TicksToMs(after - before));
        Print("game_wall_ms", Since(w) - from - 3000);
        Print("game_submits", submits);
        // The end-of-game prompt shows YES over the balloon.
        Print("game_over_prompt", ShowsKeypadFace(w, *main, kYes) ? 1 : 0);
    }
    Print("map_to_drawn_ms", LongestMapToDrawn(w));
    Print("hwm_kb", double(StatusKb(w.pid, "VmHWM")));
}

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--") {
            if (i + 1 >= argc)
                return false;
            o.program = argv + i + 1;
            // A played game at level 3 has room for three attempts out of
            // range before its first miss; level 1 for eight.
            const int room = o.play ? 3 : 8;
            return (o.mode == "game" || o.mode == "floor") && o.clicks >= 1 && o.clicks <= room;
        }
        if (arg == "--mode" && hasValue)
            o.mode = argv[++i];
        else if (arg == "--clicks" && hasValue)
            o.clicks = std::atoi(argv[++i]);
        else if (arg == "--idle-ms" && hasValue)
            o.idleMs = std::atoi(argv[++i]);
        else if (arg == "--play")
            o.play = true;
        else if (arg == "--resize")
            o.resize = true;
        else if (arg == "--trace")
            o.trace = true;
        else if (arg == "--log" && hasValue)
            o.log = argv[++i];
        else
            return false;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    Watch w;
    if (!ParseOptions(argc, argv, w.options)) {
        std::fprintf(stderr,
                     "usage: %s --mode game|floor [--clicks N] [--idle-ms MS] [--play] [--resize] [--trace] [--log "
                     "FILE] -- PROGRAM "
                     "[ARGS]\n",
                     argv[0]);
        return 2;
    }
    w.dpy = XOpenDisplay(nullptr);
    if (!w.dpy) {
        std::fprintf(stderr, "kivra_watch: cannot open the display\n");
        return 1;
    }
    int damageError = 0, xtestEvent = 0, xtestError = 0, major = 0, minor = 0;
    if (!XDamageQueryExtension(w.dpy, &w.damageEvent, &damageError) ||
        !XTestQueryExtension(w.dpy, &xtestEvent, &xtestError, &major, &minor)) {
        std::fprintf(stderr, "kivra_watch: the X server lacks DAMAGE or XTEST\n");
        return 1;
    }
    XSetErrorHandler(IgnoreXErrors);
    w.root = DefaultRootWindow(w.dpy);
    XSelectInput(w.dpy, w.root, SubstructureNotifyMask);
    XSync(w.dpy, False);

    w.start = NowMs();
    w.pid = fork();
    if (w.pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(ConnectionNumber(w.dpy));
        const int log = open(w.options.log, O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (log >= 0) {
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
            close(log);
        }
        execvp(w.options.program[0], w.options.program);
        std::perror("kivra_watch: exec");
        _exit(127);
    }
    if (w.pid < 0) {
        std::perror("kivra_watch: fork");
        return 1;
    }
    programPid = w.pid;
    for (const int sig : {SIGTERM, SIGINT, SIGHUP, SIGPIPE})
        std::signal(sig, KillProgramAndExit);

    w.scalesItsLayout = w.options.mode == "game";
    if (w.options.mode == "floor")
        RunFloor(w);
    else
        RunGame(w);

    EndProgram(w.pid);
    XCloseDisplay(w.dpy);
    return 0;
}
