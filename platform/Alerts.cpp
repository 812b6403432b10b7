#include "platform/Alerts.h"

#include "platform/VisibleText.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QQueue>
#include <memory>

namespace {
bool testMode = false;
QQueue<bool> answers;
QList<Alerts::Record> records;
std::function<void(const QString &)> unanswered;

QMessageBox *MakeBox(const QString &message, bool caution)
{
    // Without the caution flag the box keeps the platform's default (no icon of its own).
    auto *box = new QMessageBox(caution ? QMessageBox::Warning : QMessageBox::NoIcon,
                                QStringLiteral("Brastonwick"), VisibleText::Area(message));
    box->setTextFormat(Qt::PlainText);          // texts may carry names from files and hosts
    box->setWindowModality(Qt::ApplicationModal);
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    return box;
}
} // namespace

void Alerts::Show(const QString &message, bool caution)
{
    if (testMode) {
        records.append({message, caution, false, false});
        return;
    }
    std::unique_ptr<QMessageBox> box(MakeBox(message, caution));
    box->setStandardButtons(QMessageBox::Ok);
    box->exec();
}

bool Alerts::Ask(const QString &message, bool caution)
{
    if (testMode) {
        const bool answered = !answers.isEmpty();
        const bool answer = answered ? answers.dequeue() : false;
        records.append({message, caution, true, answer});
        if (!answered && unanswered)
            unanswered(message);
        return answer;
    }
    std::unique_ptr<QMessageBox> box(MakeBox(message, caution));
    QPushButton *yes = box->addButton(QStringLiteral("Yes"), QMessageBox::YesRole);
    QPushButton *no = box->addButton(QStringLiteral("No"), QMessageBox::NoRole);
    box->setDefaultButton(yes);
    box->setEscapeButton(no);
    box->exec();
    return box->clickedButton() == yes;
}

void Alerts::SetTestMode(bool on)
{
    testMode = on;
    answers.clear();
    records.clear();
}

bool Alerts::TestMode() { return testMode; }

void Alerts::Reset()
{
    answers.clear();
    records.clear();
}

void Alerts::SetUnansweredHandler(std::function<void(const QString &)> handler)
{
    unanswered = std::move(handler);
}
void Alerts::QueueAnswer(bool yes) { answers.enqueue(yes); }
int Alerts::PendingAnswers() { return int(answers.size()); }

QList<Alerts::Record> Alerts::TakeRecords()
{
    QList<Record> taken;
    taken.swap(records);
    return taken;
}

QStringList Alerts::TakeTexts()
{
    QStringList texts;
    for (const Record &r : TakeRecords())
        texts.append(r.Text);
    return texts;
}
