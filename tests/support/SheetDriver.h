#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

class Sheet;

// Answers the sheets a test makes the program show, one step per showing, in order. A sheet that
// shows when no step is left (or stays up after the last step) is cancelled at once and fails the
// test, so a broken check ends the test there instead of leaving the program waiting for ever.
// The driver watches from the moment it is made until it is destroyed.
class SheetDriver : public QObject
{
public:
    struct Showing {
        Sheet *Dialog = nullptr;
        QString Caption;                    // the default button's caption as shown
        QStringList Fields;                 // the texts of its fields as shown
    };
    using Step = std::function<void(Sheet *)>;

    explicit SheetDriver(QList<Step> steps);
    ~SheetDriver() override;

    QList<Showing> Shown;                   // every showing answered or cancelled
    bool Overrun = false;                   // a sheet showed that no step was left for

    int Remaining() const { return int(Steps.size()); }

    // Common steps: press the default button, press Cancel, press Escape.
    static Step Confirm();
    static Step Cancel();
    static Step Escape();

    // A step that checks that the sheet showing is the given one, then runs the steps.
    static Step Expect(Sheet *sheet, const std::function<void()> &steps);

private:
    void Tick();

    QList<Step> Steps;
    QTimer Timer;
    bool Busy = false;
};
