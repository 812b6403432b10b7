#include "platform/TextFeed.h"

#include "platform/VisibleText.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>

TextFeed::TextFeed(QPlainTextEdit *area, QObject *parent) : QObject(parent), My_Area(area) {}

void TextFeed::SetText(const QString &text)
{
    ++Generation_Integer;
    Scheduled_Boolean = false;
    Pending_Pieces.clear();
    Pending_Offset = 0;
    Pending_Characters = 0;
    if (text.size() <= Slice_Characters) {
        My_Area->setPlainText(VisibleText::Area(text));
        return;
    }
    // The first slice at once, from the top; the rest follows as appends, which leave a view
    // that is not at the end where it is.
    qsizetype first = Slice_Characters;
    if (text.at(first - 1).isHighSurrogate())
        ++first;
    My_Area->setPlainText(VisibleText::Area(text.left(first)));
    Pending_Pieces.append(text);
    Pending_Offset = first;
    Pending_Characters = text.size() - first;
    ScheduleSlice();
}

void TextFeed::Append(const QString &text)
{
    if (text.isEmpty())
        return;
    Pending_Pieces.append(text);
    Pending_Characters += text.size();
    if (Scheduled_Boolean)
        return;
    // A short piece goes in at once after a quiet while; pieces that follow closely wait for
    // the rest of the interval and go in together; a long one goes in slices straight away.
    const qint64 since = LastInsert_Clock.isValid() ? LastInsert_Clock.elapsed() : InsertIntervalMilliseconds;
    if (Pending_Characters > Slice_Characters)
        ScheduleSlice();
    else if (since >= InsertIntervalMilliseconds)
        InsertSlice();
    else
        ScheduleSlice(int(InsertIntervalMilliseconds - since));
}

void TextFeed::Flush()
{
    if (Pending() && Pending_Characters <= Slice_Characters)
        InsertSlice();
}

void TextFeed::ScheduleSlice(int milliseconds)
{
    if (Scheduled_Boolean || !Pending())
        return;
    Scheduled_Boolean = true;
    const quint64 generation = Generation_Integer;
    QTimer::singleShot(milliseconds, this, [this, generation] {
        if (generation != Generation_Integer)
            return;
        Scheduled_Boolean = false;
        InsertSlice();
        ScheduleSlice();
    });
}

// Up to one slice of what waits, from one piece or several short ones.
void TextFeed::InsertSlice()
{
    QString slice;
    while (!Pending_Pieces.isEmpty() && slice.size() < Slice_Characters) {
        const QString &piece = Pending_Pieces.first();
        qsizetype length = std::min(Slice_Characters - slice.size(), piece.size() - Pending_Offset);
        // A character of two halves goes in whole.
        if (Pending_Offset + length < piece.size() && piece.at(Pending_Offset + length - 1).isHighSurrogate())
            ++length;
        slice += VisibleText::Area(QStringView(piece).mid(Pending_Offset, length).toString());
        Pending_Offset += length;
        Pending_Characters -= length;
        if (Pending_Offset >= piece.size()) {
            Pending_Pieces.removeFirst();
            Pending_Offset = 0;
        }
    }
    if (Pending_Pieces.isEmpty())
        Pending_Characters = 0;
    if (slice.isEmpty())
        return;
    LastInsert_Clock.start();

    QScrollBar *bar = My_Area->verticalScrollBar();
    const bool atEnd = bar->value() >= bar->maximum();
    QTextCursor cursor(My_Area->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(slice);
    if (atEnd)
        bar->setValue(bar->maximum());
}
