#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSize>

class QWidget;

// Keeps controls at their distances to the edges of their container that they are locked to:
// locked to both left and right a control stretches, to the right only it moves, otherwise it
// keeps its place and width (likewise top and bottom). Positions set by other code between
// resizes (splitters) are kept: each resize applies only the change in the container's size
// since the last one the controls followed (also for resizes made while the container was hidden,
// whose resize events carry no old size).
class EdgeLocks : public QObject
{
    Q_OBJECT

public:
    enum Edge { Left = 1, Top = 2, Right = 4, Bottom = 8 };

    explicit EdgeLocks(QWidget *container);
    void Lock(QWidget *control, int edges);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *My_Container;
    QSize Size_Last;                            // the container's size the controls fit
    QHash<QWidget *, int> Edges_Dictionary;
};
