// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/test_main.h"
#include "ui/application.h"

#include <QTest>

#include <memory>

// Runs the linked test object through QTest; the application is made first and destroyed last.
int main(int argc, char** argv) {
    TApplication application(argc, argv);
    std::unique_ptr<QObject> test(CreateTestObject());
    return QTest::qExec(test.get(), argc, argv);
}
