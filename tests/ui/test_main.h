// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// Each test program defines the test object it runs; test_main.cpp runs it on
// the program's own application object.
QObject* CreateTestObject();
