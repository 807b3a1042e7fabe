#pragma once
// This test program's own start and end hooks for the relay client's threads, in place of the
// common layer's empty ones: once the gate is closed, each thread that starts waits at its start
// until the program has ended and every library's static objects are gone. A test can so end a
// client, and the whole program, while the client's threads are still out, and see whether they
// find all they use when they run at last.

namespace LbTesting::ThreadGate
{

// Threads that start from now on wait.
void close();
// The threads waiting at the gate.
int held();

} // namespace LbTesting::ThreadGate
