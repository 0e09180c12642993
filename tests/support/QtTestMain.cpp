// Runs window tests: one application object for the whole test program, on the platform
// the program was built for (headless unless told otherwise).

#include <QApplication>
#include <gtest/gtest.h>

#ifndef SOLVARA_TEST_PLATFORM
#define SOLVARA_TEST_PLATFORM "offscreen"
#endif

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", SOLVARA_TEST_PLATFORM);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
