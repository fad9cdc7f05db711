// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/stop_request.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <initializer_list>

namespace zolt {
namespace {

volatile std::sig_atomic_t requestedSignal = 0;

// Sends SIGALRM, whose handler does nothing but interrupt the call at hand.
timer_t interrupter;
volatile std::sig_atomic_t interrupterMade = 0;

void NoteRequest(int signal) {
    if (requestedSignal == 0) {
        requestedSignal = signal;
    }
    const int callersError = errno;
    InterruptSoon();
    errno = callersError;
}

void Interrupt(int) {}

// Not restarted: a call that a signal interrupts returns, so that the driver
// sees the request while its output blocks; a call that can be interrupted is
// made again after EINTR.
void Handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

} // namespace

void DeferStopRequests() {
    Handle(SIGALRM, Interrupt);
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGALRM;
    interrupterMade = timer_create(CLOCK_MONOTONIC, &event, &interrupter) == 0;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN) {
            Handle(signal, NoteRequest);
        }
    }
}

bool StopRequested() {
    return requestedSignal != 0;
}

// timer_settime may be called from a signal handler.
void InterruptSoon() {
    if (interrupterMade) {
        const itimerspec soon{{0, 0}, {0, 100'000'000}};
        timer_settime(interrupter, 0, &soon, nullptr);
    }
}

void StopAsRequested() {
    const int signal = requestedSignal;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    std::_Exit(128 + signal); // only if the signal is blocked
}

} // namespace zolt
