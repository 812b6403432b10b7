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
    Pending_String.clear();
    Pending_Offset = 0;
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
    Pending_String = text.mid(first);
    ScheduleSlice();
}

void TextFeed::Append(const QString &text)
{
    if (text.isEmpty())
        return;
    if (!Pending()) {
        Pending_String = text;
        Pending_Offset = 0;
        // A short piece goes in at once; a long one in slices.
        if (text.size() <= Slice_Characters)
            InsertSlice();
        else
            ScheduleSlice();
        return;
    }
    if (Pending_Offset > 0) {
        Pending_String.remove(0, Pending_Offset);
        Pending_Offset = 0;
    }
    Pending_String += text;
    ScheduleSlice();
}

void TextFeed::ScheduleSlice()
{
    if (Scheduled_Boolean || !Pending())
        return;
    Scheduled_Boolean = true;
    const quint64 generation = Generation_Integer;
    QTimer::singleShot(0, this, [this, generation] {
        if (generation != Generation_Integer)
            return;
        Scheduled_Boolean = false;
        InsertSlice();
        ScheduleSlice();
    });
}

void TextFeed::InsertSlice()
{
    if (!Pending())
        return;
    qsizetype length = std::min(Slice_Characters, Pending_String.size() - Pending_Offset);
    // A character of two halves goes in whole.
    if (Pending_Offset + length < Pending_String.size() && Pending_String.at(Pending_Offset + length - 1).isHighSurrogate())
        ++length;
    const QString slice = VisibleText::Area(QStringView(Pending_String).mid(Pending_Offset, length).toString());
    Pending_Offset += length;
    if (!Pending()) {
        Pending_String.clear();
        Pending_Offset = 0;
    }

    QScrollBar *bar = My_Area->verticalScrollBar();
    const bool atEnd = bar->value() >= bar->maximum();
    QTextCursor cursor(My_Area->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(slice);
    if (atEnd)
        bar->setValue(bar->maximum());
}
