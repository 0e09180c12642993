#pragma once
// Ends the program right after a window's first paint and reports its peak memory.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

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

// The most memory the process has held in RAM, in KiB: the peak resident set on Linux, the
// peak working set on Windows.
inline long peakMemoryKib() {
#ifdef _WIN32
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return 0;
    return long(counters.PeakWorkingSetSize / 1024);
#else
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
#endif
}

inline int exitAtFirstPaint(QWidget* window) {
    FirstPaint probe;
    window->installEventFilter(&probe);
    const int status = QCoreApplication::exec();
    std::fprintf(stderr, "peak_rss_kib=%ld\n", peakMemoryKib());
    return status;
}

} // namespace bench
