// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zolt {

// From now on a request to stop (SIGINT, SIGTERM or SIGHUP; on Windows Ctrl+C
// or Ctrl+Break) is only noted, so that the run can end between two files; a
// signal that the program was started with ignored stays ignored.
void DeferStopRequests();

// Whether a stop was requested since.
bool StopRequested();

#ifndef _WIN32
// Interrupts the call that blocks a moment from now, once: a request to stop
// does so itself, so that output that nobody reads cannot hold the run, even
// when the request lands just before a write begins to wait.
void InterruptSoon();
#endif

// Ends the program as the first request would have ended it at once: on
// POSIX killed by its signal (status 128 + the signal's number in a shell), on
// Windows with STATUS_CONTROL_C_EXIT, as the default handler ends it.
[[noreturn]] void StopAsRequested();

} // namespace zolt
