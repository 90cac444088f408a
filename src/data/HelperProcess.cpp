/*
 * Gives a process a time limit and byte-exact streams with each system's own means.
 */
#include "data/HelperProcess.h"

#include <cstdlib>

#ifdef _WIN32
#include <chrono>
#include <fcntl.h>
#include <io.h>
#include <thread>
#else
#include <unistd.h>
#endif

namespace HelperProcess {

void endAfter(unsigned seconds)
{
#ifdef _WIN32
    std::thread([seconds] {
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        // _Exit runs no destructors or exit handlers, which could wait for the stuck work.
        std::_Exit(124);
    }).detach();
#else
    alarm(seconds);
#endif
}

void useBinaryMode(std::FILE *stream)
{
#ifdef _WIN32
    _setmode(_fileno(stream), _O_BINARY);
#else
    (void)stream;
#endif
}

} // namespace HelperProcess
