#include "platform/EdgeLocks.h"

#include <QResizeEvent>
#include <QWidget>

EdgeLocks::EdgeLocks(QWidget *container)
    : QObject(container), My_Container(container), Size_Last(container->size())
{
    container->installEventFilter(this);
}

void EdgeLocks::Lock(QWidget *control, int edges) { Edges_Dictionary.insert(control, edges); }

bool EdgeLocks::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == My_Container && event->type() == QEvent::Resize) {
        const QSize size = static_cast<QResizeEvent *>(event)->size();
        const int dw = size.width() - Size_Last.width();
        const int dh = size.height() - Size_Last.height();
        Size_Last = size;
        if (dw != 0 || dh != 0) {
            for (auto it = Edges_Dictionary.cbegin(); it != Edges_Dictionary.cend(); ++it) {
                QRect g = it.key()->geometry();
                const int e = it.value();
                if ((e & Left) && (e & Right))
                    g.setWidth(g.width() + dw);
                else if (e & Right)
                    g.moveLeft(g.left() + dw);
                if ((e & Top) && (e & Bottom))
                    g.setHeight(g.height() + dh);
                else if (e & Bottom)
                    g.moveTop(g.top() + dh);
                it.key()->setGeometry(g);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
