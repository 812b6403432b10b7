#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>

class QPlainTextEdit;

// Feeds a read-only text area with a text that grows: Append adds only what is new at the end,
// never setting the whole text again, and the view follows the end while it is at the end and
// stays where the user scrolled otherwise. A large text goes in slices, one per turn of the
// event loop, so that the window keeps answering; pieces that come in quick succession go in
// together, at most one insertion every InsertIntervalMilliseconds, so that a text growing by
// many small pieces is laid out and drawn once for several of them. Everything shown goes
// through VisibleText::Area.
class TextFeed : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype DefaultSliceCharacters = 32 * 1024;
    static constexpr int InsertIntervalMilliseconds = 25;

    explicit TextFeed(QPlainTextEdit *area, QObject *parent = nullptr);

    // The whole text anew, shown from its top; what was still to be appended is dropped.
    void SetText(const QString &text);
    // Adds text at the end, after whatever is still on its way.
    void Append(const QString &text);
    // Inserts what waits now, unless it is more than a slice (that goes on in slices).
    void Flush();
    // Text waits to be inserted.
    bool Pending() const { return !Pending_Pieces.isEmpty(); }
    // Tests make the slices small.
    void SetSliceCharacters(qsizetype characters) { Slice_Characters = qMax<qsizetype>(2, characters); }

private:
    void InsertSlice();
    void ScheduleSlice(int milliseconds = 0);

    QPlainTextEdit *My_Area;
    QList<QString> Pending_Pieces;              // what is still to be inserted, oldest first,
    qsizetype Pending_Offset = 0;               // the first one from here on
    qsizetype Slice_Characters = DefaultSliceCharacters;
    qsizetype Pending_Characters = 0;
    bool Scheduled_Boolean = false;
    QElapsedTimer LastInsert_Clock;
    quint64 Generation_Integer = 0;             // a new text drops the slices scheduled for the old
};
