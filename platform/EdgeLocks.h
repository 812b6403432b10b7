#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QWidget;

// Keeps controls at their distances to the edges of their container that they are locked to:
// locked to both left and right a control stretches, to the right only it moves, otherwise it
// keeps its place and width (likewise top and bottom). Positions set by other code between
// resizes (splitters) are kept: each resize applies only the change in the container's size.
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
    QHash<QWidget *, int> Edges_Dictionary;
};
