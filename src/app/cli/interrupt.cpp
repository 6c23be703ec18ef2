/*
 * A handler for Ctrl-C, termination and hang-up only sets a flag, which the program polls through
 * interruptRequested.
 */
#include "cli/interrupt.h"

#include <csignal>
#include <initializer_list>

namespace {

// Written only by the handler; sig_atomic_t keeps that write whole.
volatile std::sig_atomic_t Requested = 0;

void note(int)
{
    Requested = 1;
}

}  // namespace

void catchInterrupts()
{
    struct sigaction action { };
    action.sa_handler = note;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a waiting read gives up
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}

bool interruptRequested()
{
    return Requested != 0;
}
