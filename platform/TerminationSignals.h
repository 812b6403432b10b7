#pragma once

#include <QList>
#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP as events of the event loop. The handler does nothing but write
// the signal's number into a pipe; a notifier on the pipe's reading end reports it as Received,
// from the event loop, like any other event. The handlers stay for the rest of the process: a
// signal that comes while no object reads the pipe (the quit it asked for is already done) is
// dropped, so nothing after the quit ends the process with a failure. One object at a time.
// POSIX only.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    // The signals caught.
    static QList<int> Numbers();
    // False when the pipe or a handler could not be set up (the signals then keep the
    // platform's default: they end the process at once).
    bool IsActive() const { return My_Notifier != nullptr; }

signals:
    // One or more of the signals arrived; the number is that of the first.
    void Received(int number);

private:
    void ReadPipe();

    QSocketNotifier *My_Notifier = nullptr;
};
