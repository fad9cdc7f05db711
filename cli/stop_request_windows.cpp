// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/stop_request.h"

#include <atomic>

#include <windows.h>

namespace zolt {
namespace {

std::atomic<bool> requested{false};

// Runs on a thread of its own, while the main thread finishes its file.
BOOL WINAPI NoteRequest(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) {
        return FALSE;
    }
    requested = true;
    return TRUE;
}

} // namespace

void DeferStopRequests() {
    SetConsoleCtrlHandler(NoteRequest, TRUE);
}

bool StopRequested() {
    return requested;
}

void StopAsRequested() {
    ExitProcess(STATUS_CONTROL_C_EXIT); // what the default handler ends with
}

} // namespace zolt
