#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The program's alerts and Yes/No questions: application-modal message boxes titled
// "Brastonwick". In test mode nothing modal is shown: each alert is recorded, and each question
// takes the next queued answer (No when none is queued).
class Alerts
{
public:
    struct Record {
        QString Text;
        bool Caution = false;
        bool Question = false;
        bool Answer = false;
    };

    static void Show(const QString &message, bool caution);
    static bool Ask(const QString &message, bool caution);

    // Test seam.
    static void SetTestMode(bool on);
    static bool TestMode();
    static void QueueAnswer(bool yes);
    static QList<Record> TakeRecords();     // everything shown since the last call
    static QStringList TakeTexts();         // the same, texts only
    static int PendingAnswers();
};
