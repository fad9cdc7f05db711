// SPDX-License-Identifier: GPL-3.0-or-later
#include "stop_request.h"

#include <csignal>
#include <cstdlib>
#include <initializer_list>

namespace zolt {
namespace {

volatile std::sig_atomic_t requestedSignal = 0;

void NoteRequest(int signal) {
    if (requestedSignal == 0) {
        requestedSignal = signal;
    }
}

} // namespace

void DeferStopRequests() {
    struct sigaction action {};
    action.sa_handler = NoteRequest;
    sigemptyset(&action.sa_mask);
    // Restarted, the calls of the file at hand go on as if nothing happened.
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN) {
            sigaction(signal, &action, nullptr);
        }
    }
}

bool StopRequested() {
    return requestedSignal != 0;
}

void StopAsRequested() {
    const int signal = requestedSignal;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    std::_Exit(128 + signal); // only if the signal is blocked
}

} // namespace zolt
