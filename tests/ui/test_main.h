#pragma once
// Runs a Qt Test class under the game's own application object, so the last
// exception guard and the locale listener are the real ones.
#include "application.h"

#include <QTest>

#define CORVALE_UI_TEST_MAIN(TestClass)                                                            \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        corvale::ui::Application app(argc, argv);                                                  \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
