// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zolt {

// From now on a request to stop (SIGINT, SIGTERM or SIGHUP; on Windows Ctrl+C
// or Ctrl+Break) is only noted, so that the run can end between two files; a
// signal that the program was started with ignored stays ignored.
void DeferStopRequests();

// Whether a stop was requested since.
bool StopRequested();

// Ends the program as the first request would have ended it at once: on
// POSIX killed by its signal (status 128 + the signal's number in a shell).
[[noreturn]] void StopAsRequested();

} // namespace zolt
