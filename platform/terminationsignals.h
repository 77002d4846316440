// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <array>
#include <csignal>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal, delivered by the event
// loop like any other event. While the object lives, those signals no longer
// end the process on their own; the old handlers come back when it goes.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

signals:
    void received(int signalNumber);

private:
    static void handle(int signalNumber);
    void readSignal();

    static constexpr std::array<int, 3> Signals = {SIGTERM, SIGINT, SIGHUP};
    std::array<struct sigaction, 3> previous_{};
    QSocketNotifier *notifier_ = nullptr;
};
