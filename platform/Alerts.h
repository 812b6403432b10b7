#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The program's alerts and Yes/No questions: application-modal message boxes titled
// "Brastonwick", showing their texts as a text area shows outside text (VisibleText::Area). In
// test mode nothing modal is shown: each alert and question is recorded (and
// only then), and each question takes the next queued answer. A question asked with no answer
// queued is reported to the unanswered-question handler (a test fails there) and reads as No.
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
    // Forgets the queued answers and the records, keeping the mode.
    static void Reset();
    // Called with the text of a question that found no queued answer.
    static void SetUnansweredHandler(std::function<void(const QString &question)> handler);
};
