#pragma once
// Ends the program right after a window's first paint and reports the CPU time and the peak
// memory it took to get there.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <cstdio>
#ifdef _WIN32
#include <windows.h>
#include <psapi.h>
#else
#include <sys/resource.h>
#endif

namespace bench {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
};

// What the process has used until now: CPU time (user and system) in milliseconds, and the
// most memory it has held in RAM in KiB (the peak resident set on Linux, the peak working
// set on Windows).
struct Usage {
    double cpuMs = 0;
    long peakKib = 0;
};

inline Usage usageSoFar() {
    Usage usage;
#ifdef _WIN32
    FILETIME created, exited, kernel, user;
    if (GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) {
        const auto ticks = [](FILETIME t) { // 100 ns each
            return double((uint64_t(t.dwHighDateTime) << 32) | t.dwLowDateTime);
        };
        usage.cpuMs = (ticks(kernel) + ticks(user)) / 1e4;
    }
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        usage.peakKib = long(counters.PeakWorkingSetSize / 1024);
#else
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    const auto ms = [](timeval t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    usage.cpuMs = ms(self.ru_utime) + ms(self.ru_stime);
    usage.peakKib = self.ru_maxrss;
#endif
    return usage;
}

inline int exitAtFirstPaint(QWidget* window) {
    FirstPaint probe;
    window->installEventFilter(&probe);
    const int status = QCoreApplication::exec();
    const Usage usage = usageSoFar();
    std::fprintf(stderr, "cpu_ms=%.3f\npeak_rss_kib=%ld\n", usage.cpuMs, usage.peakKib);
    return status;
}

} // namespace bench
