#pragma once

// What the program's helper processes (the Access reader, the plan solver)
// share, without Qt and on every system.

#include <cstdio>

namespace HelperProcess {

// Ends the process after the given time, whatever it is doing: a damaged
// file can send libmdb into an endless loop, and CBC can overrun its limit.
// SIGALRM on POSIX; a timer thread on Windows, which has no alarm().
void endAfter(unsigned seconds);

// Passes the stream's bytes as they are: on Windows a stream in text mode
// turns LF into CR LF on the way out and back on the way in. Does nothing
// elsewhere.
void useBinaryMode(std::FILE *stream);

} // namespace HelperProcess
