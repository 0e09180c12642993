#pragma once
// Ends the program right after a window's first paint and reports its peak memory.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <sys/resource.h>

namespace bench {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
};

inline int exitAtFirstPaint(QWidget* window) {
    FirstPaint probe;
    window->installEventFilter(&probe);
    const int status = QCoreApplication::exec();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr, "peak_rss_kib=%ld\n", usage.ru_maxrss);
    return status;
}

} // namespace bench
