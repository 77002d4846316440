// SPDX-License-Identifier: GPL-3.0-or-later

#include "terminationsignals.h"

#include <QSocketNotifier>

#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler may only write to a descriptor; the event loop reads the other
// end.
int pipeEnds[2] = {-1, -1};

} // namespace

// Carries signals from the handler to the event loop through a socket pair. The pair is shared by
// the whole process, so only one of these objects may exist at a time.
TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipeEnds) != 0)
        throw std::runtime_error("Cannot listen for termination signals");
    notifier_ = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);

    // The handlers go in last, when the socket is open and watched, so a signal that comes at once
    // is not lost.
    struct sigaction action = {};
    action.sa_handler = &TerminationSignals::handle;
    sigemptyset(&action.sa_mask);
    // System calls that a signal interrupts are resumed where the system allows it, rather than
    // failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < Signals.size(); ++i)
        ::sigaction(Signals[i], &action, &previous_[i]);
}

TerminationSignals::~TerminationSignals()
{
    // The earlier handlers return before the sockets close, so ours is no longer installed when
    // its descriptor goes.
    for (std::size_t i = 0; i < Signals.size(); ++i)
        ::sigaction(Signals[i], &previous_[i], nullptr);
    // The notifier must stop watching its descriptor before that is closed.
    delete notifier_;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void TerminationSignals::handle(int signalNumber)
{
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const auto written = ::write(pipeEnds[0], &number, 1);
}

void TerminationSignals::readSignal()
{
    // Takes one byte, thus one signal, per call; if more are waiting, the notifier fires again.
    unsigned char number = 0;
    if (::read(pipeEnds[1], &number, 1) == 1)
        emit received(number);
}
