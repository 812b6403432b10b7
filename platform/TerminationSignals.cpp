#include "platform/TerminationSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The pipe, made once for the process and never closed: a handler may still run on another
// thread while an object goes, and must never write into a descriptor that was reused.
volatile sig_atomic_t writeEnd = -1;
int readEnd = -1;
bool handlersInstalled = false;

// Only what is safe in a signal handler: one write, errno kept. A full pipe drops the byte;
// the ones already in it tell the same.
void Handle(int number)
{
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    const ssize_t written = ::write(writeEnd, &byte, 1);
    static_cast<void>(written);
    errno = saved;
}

bool SetFlags(int fd)
{
    const int descriptorFlags = ::fcntl(fd, F_GETFD);
    const int statusFlags = ::fcntl(fd, F_GETFL);
    return descriptorFlags != -1 && statusFlags != -1 && ::fcntl(fd, F_SETFD, descriptorFlags | FD_CLOEXEC) != -1 &&
           ::fcntl(fd, F_SETFL, statusFlags | O_NONBLOCK) != -1;
}

// The pipe (close-on-exec: no tool inherits it; non-blocking: the handler never waits).
bool MakePipe()
{
    if (readEnd >= 0)
        return true;
    int ends[2];
    if (::pipe(ends) != 0)
        return false;
    if (!SetFlags(ends[0]) || !SetFlags(ends[1])) {
        ::close(ends[0]);
        ::close(ends[1]);
        return false;
    }
    readEnd = ends[0];
    writeEnd = ends[1];
    return true;
}

// A signal that the process was started with ignored (nohup, a background job) stays ignored:
// whoever started it so wants it to go on.
bool InstallHandlers()
{
    if (handlersInstalled)
        return true;
    struct sigaction action {};
    action.sa_handler = Handle;
    sigemptyset(&action.sa_mask);
    for (const int number : TerminationSignals::Numbers())
        sigaddset(&action.sa_mask, number);
    action.sa_flags = SA_RESTART;
    const QList<int> numbers = TerminationSignals::Numbers();
    QList<struct sigaction> previous(numbers.size());
    for (int i = 0; i < numbers.size(); ++i) {
        bool done = ::sigaction(numbers.at(i), nullptr, &previous[i]) == 0;
        if (done && previous.at(i).sa_handler != SIG_IGN)
            done = ::sigaction(numbers.at(i), &action, nullptr) == 0;
        if (!done) {
            // All or none: a signal caught with nobody reading the pipe would be lost.
            for (int j = 0; j < i; ++j)
                ::sigaction(numbers.at(j), &previous.at(j), nullptr);
            return false;
        }
    }
    handlersInstalled = true;
    return true;
}

// Empties the pipe; answers the first signal number read, 0 when there was none.
int Drain()
{
    int first = 0;
    unsigned char buffer[64];
    for (;;) {
        const ssize_t count = ::read(readEnd, buffer, sizeof buffer);
        if (count > 0) {
            if (first == 0)
                first = buffer[0];
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        return first;
    }
}

} // namespace

QList<int> TerminationSignals::Numbers() { return {SIGTERM, SIGINT, SIGHUP}; }

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    if (!MakePipe())
        return;
    // What came while nobody read the pipe was for a quit that is over.
    Drain();
    if (!InstallHandlers())
        return;
    My_Notifier = new QSocketNotifier(readEnd, QSocketNotifier::Read, this);
    connect(My_Notifier, &QSocketNotifier::activated, this, &TerminationSignals::ReadPipe);
}

TerminationSignals::~TerminationSignals() = default;

void TerminationSignals::ReadPipe()
{
    if (const int number = Drain())
        emit Received(number);
}
