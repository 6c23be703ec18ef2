#pragma once

// Ctrl-C, a hang-up or a termination request no longer ends the program at once: it is noted,
// and a blocking read of standard input returns, so the program can stop where nothing is left
// half done.
void catchInterrupts();

// One of those signals has arrived since catchInterrupts.
bool interruptRequested();
