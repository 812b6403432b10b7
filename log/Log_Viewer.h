#pragma once

#include <QObject>

class Brastonwick_Window;
class QPainter;
struct CellTextStyle;

// The log behind the main window's Log_Listbox: its rows, their drawing, deleting, and showing
// an entry in the result window.
class Log_Viewer : public QObject
{
    Q_OBJECT

public:
    explicit Log_Viewer(Brastonwick_Window *window);

    void Open();
    bool CellTextPaint(QPainter *g, int row, int column, const QRect &cell, CellTextStyle &style);
    bool CellBackgroundPaint(QPainter *g, int row, int column, const QRect &cell);
    void DoubleClick();
    bool KeyDown(const QString &key);
    void Change();
    void View(bool show);
    void Delete();

    // The row that holds a log entry id: the selected row when it matches, else the rows from
    // the last up; -1 when no row holds it.
    int LogListIndex(int id) const;

private:
    Brastonwick_Window *My_Window;
};
