#include "TestMain.h"

#include "platform/ListBox.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHelpEvent>
#include <QRegularExpression>
#include <QTextDocument>
#include <QToolTip>
#include <QHeaderView>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QUrl>
#include <memory>

// The list box is what every window's list stands on: rows are addressed by visible index, so
// folders, removals, sorts and drags must keep that index, the tags and the selection in step.
class TestListBox : public QObject
{
    Q_OBJECT

private:
    // The first cells of all visible rows, top down.
    static QStringList Column0(const ListBox &list)
    {
        QStringList cells;
        for (int row = 0; row < list.ListCount(); ++row)
            cells << list.Cell(row, 0);
        return cells;
    }

    static void Fill(ListBox &list, const QStringList &firsts)
    {
        for (const QString &first : firsts)
            list.AddRow({first});
    }

    // A hierarchical list whose folders get "<folder>.1" .. "<folder>.n" children on expanding,
    // n being the folder's row tag. Every ExpandRow row is recorded.
    struct Catalogue {
        ListBox list;
        QList<int> expanded;

        Catalogue()
        {
            list.SetHierarchical(true);
            QObject::connect(&list, &ListBox::ExpandRow, &list, [this](int row) {
                expanded << row;
                const QString name = list.Cell(row, 0);
                for (int i = 1; i <= list.RowTag(row).toInt(); ++i)
                    list.AddRow({name + "." + QString::number(i)});
            });
        }

        void AddFolder(const QString &name, int children)
        {
            list.AddFolder({name});
            list.SetRowTag(list.LastIndex(), children);
        }
    };

    // Sends a drag over the list and drops it at a point of its viewport. Returns Taken when
    // entering, moving and dropping were all accepted, Refused when all were refused.
    enum DropResult { Refused, Taken, Mixed };
    static DropResult DropAt(ListBox &list, const QMimeData *mime, const QPoint &at,
                             Qt::DropActions actions = Qt::MoveAction | Qt::CopyAction)
    {
        QDragEnterEvent enter(at, actions, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &enter);
        QDragMoveEvent move(at, actions, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &move);
        QDropEvent drop(at, actions, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &drop);
        const int accepted = int(enter.isAccepted()) + int(move.isAccepted()) + int(drop.isAccepted());
        return accepted == 3 ? Taken : accepted == 0 ? Refused : Mixed;
    }

    // What a drag of the list's selected rows carries, as the view itself builds it.
    static QMimeData *SelectionDrag(ListBox &list)
    {
        return list.model()->mimeData(list.selectionModel()->selectedRows());
    }

    static QPoint RowPoint(ListBox &list, int row, double fraction)
    {
        const QRect rect = list.visualItemRect(list.RowItem(row));
        return QPoint(rect.left() + 10, rect.top() + int(rect.height() * fraction));
    }

    static void Show(ListBox &list)
    {
        list.resize(400, 300);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
    }

    static void ClickHeading(ListBox &list, int column)
    {
        QHeaderView *header = list.header();
        const QPoint at(header->sectionViewportPosition(column) + 5, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    // A rendering of the list; the rectangle of a cell in it.
    static QImage Render(ListBox &list) { return list.grab().toImage(); }
    static QRect CellRect(ListBox &list, int row, int column)
    {
        const QRect rect = list.visualRect(list.indexFromItem(list.RowItem(row), column));
        return rect.translated(list.viewport()->mapTo(&list, QPoint(0, 0)));
    }

private slots:
    void FoldersFillOnExpandAndEmptyOnCollapse()
    {
        Catalogue c;
        c.AddFolder("Power", 2);
        c.AddFolder("Snapshot", 3);
        c.AddFolder("Empty", 0);
        QCOMPARE(c.list.rootIsDecorated(), true);
        QCOMPARE(Column0(c.list), QStringList({"Power", "Snapshot", "Empty"}));
        QVERIFY(c.list.RowIsFolder(1));
        QVERIFY(!c.list.Expanded(1));

        c.list.SetExpanded(1, true);
        QCOMPARE(c.expanded, QList<int>({1}));
        QCOMPARE(Column0(c.list),
                 QStringList({"Power", "Snapshot", "Snapshot.1", "Snapshot.2", "Snapshot.3", "Empty"}));
        QCOMPARE(c.list.RowDepth(3), 1);
        QCOMPARE(c.list.RowDepth(5), 0);
        QVERIFY(!c.list.RowIsFolder(3));
        QCOMPARE(c.list.LastIndex(), 4);

        // Outside ExpandRow a row is a new top-level row again.
        QCOMPARE(c.list.AddRow({"Loose"}), 6);
        QCOMPARE(c.list.RowDepth(6), 0);

        // Expanding a folder above shifts the rows below it.
        c.list.SetExpanded(0, true);
        QCOMPARE(c.expanded, QList<int>({1, 0}));
        QCOMPARE(c.list.Cell(3, 0), QString("Snapshot"));
        QCOMPARE(c.list.Cell(4, 0), QString("Snapshot.1"));
        QCOMPARE(c.list.ListCount(), 9);

        // Collapsing removes the children; the next expand creates them anew.
        c.list.SetExpanded(3, false);
        QCOMPARE(Column0(c.list),
                 QStringList({"Power", "Power.1", "Power.2", "Snapshot", "Empty", "Loose"}));
        QCOMPARE(c.list.RowItem(3)->childCount(), 0);
        c.list.SetExpanded(3, true);
        QCOMPARE(c.expanded, QList<int>({1, 0, 3}));
        QCOMPARE(c.list.ListCount(), 9);
        QCOMPARE(c.list.Cell(6, 0), QString("Snapshot.3"));

        // A folder with nothing in it still raises ExpandRow every time it opens.
        c.list.SetExpanded(7, true);
        c.list.SetExpanded(7, false);
        c.list.SetExpanded(7, true);
        QCOMPARE(c.expanded, QList<int>({1, 0, 3, 7, 7}));
        QVERIFY(c.list.Expanded(7));

        // Plain rows do not expand.
        c.list.SetExpanded(8, true);
        QVERIFY(!c.list.Expanded(8));
        QCOMPARE(c.expanded.size(), 5);
    }

    void UserExpandingRaisesExpandRowAndNestedFoldersFill()
    {
        Catalogue c;
        c.AddFolder("Group", 0);
        // A child folder added while its parent expands fills on its own expand.
        QObject::connect(&c.list, &ListBox::ExpandRow, &c.list, [&c](int row) {
            if (c.list.Cell(row, 0) == "Group")
                c.AddFolder("Inner", 2);
        });
        Show(c.list);
        c.list.setFocus();
        c.list.SetListIndex(0);

        QTest::keyClick(&c.list, Qt::Key_Right);
        QCOMPARE(c.expanded, QList<int>({0}));
        QCOMPARE(Column0(c.list), QStringList({"Group", "Inner"}));
        QCOMPARE(c.list.RowDepth(1), 1);

        c.list.RowItem(1)->setExpanded(true); // as a click on the expand indicator does
        QCOMPARE(c.expanded, QList<int>({0, 1}));
        QCOMPARE(Column0(c.list), QStringList({"Group", "Inner", "Inner.1", "Inner.2"}));
        QCOMPARE(c.list.RowDepth(3), 2);
        QCOMPARE(c.list.LastIndex(), 3);

        // Collapsing the outer folder drops the whole subtree, and the row added last with it.
        c.list.RowItem(0)->setExpanded(false);
        QCOMPARE(Column0(c.list), QStringList({"Group"}));
        QCOMPARE(c.list.LastIndex(), -1);
    }

    void FlatListsHaveNoDecoration()
    {
        ListBox list;
        QCOMPARE(list.rootIsDecorated(), false);
        list.SetHierarchical(true);
        QCOMPARE(list.rootIsDecorated(), true);
        list.SetHierarchical(false);
        QCOMPARE(list.rootIsDecorated(), false);
    }

    void TagsRoundTrip_data()
    {
        QTest::addColumn<QVariant>("tag");
        QTest::newRow("text") << QVariant(QString("vm.vmx"));
        QTest::newRow("number") << QVariant(42);
        QTest::newRow("record separator") << QVariant(QString("-vp x") + QChar(30) + "-gu y");
        QTest::newRow("empty text") << QVariant(QString());
        QTest::newRow("empty, not null") << QVariant(QString(""));
        QTest::newRow("beyond ASCII") << QVariant(QString::fromUtf8("Gr\u00f6\u00dfe \u2713 \u65e5\u672c \U0001F600\nline two"));
        QTest::newRow("bytes") << QVariant(QByteArray("\x00\xff raw", 6));
    }

    void cellsShowTextsVisibly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lookalike");     // drawn the same
        QTest::newRow("line break") << "web\nNext row" << QString::fromUtf8("web\u240ANext row");
        QTest::newRow("tab and escape") << "a\tb\x1b[2J" << QString::fromUtf8("a\u2409b\u241B[2J");
        QTest::newRow("right-to-left override") << QString::fromUtf8("invoice\u202Efdp.exe")
                                                << QString::fromUtf8("invoice\uFFFDfdp.exe");
        QTest::newRow("isolate") << QString::fromUtf8("a\u2067b\u2069c") << QString::fromUtf8("a\uFFFDb\uFFFDc");
    }

    void cellsShowTextsVisibly()
    {
        // What a cell holds never changes how it is drawn: control characters show as their
        // pictures (never breaking the line) and direction overrides are neutralised. The cell
        // keeps its text.
        QFETCH(QString, text);
        QFETCH(QString, lookalike);
        ListBox list;
        list.SetColumnCount(1);
        list.AddRow({text});
        list.AddRow({QStringLiteral("second")});
        Show(list);
        QCOMPARE(list.Cell(0, 0), text);
        const QRect area = list.visualItemRect(list.RowItem(0)) | list.visualItemRect(list.RowItem(1));
        const QImage drawn = list.viewport()->grab(area).toImage();
        list.SetCell(0, 0, lookalike);
        QCOMPARE(list.viewport()->grab(area).toImage(), drawn);
        // And the plain text differs from it, so the comparison means something.
        list.SetCell(0, 0, QString(text).remove(QRegularExpression(QStringLiteral("[\\x00-\\x1f\\x{202a}-\\x{202e}\\x{2066}-\\x{2069}]"))));
        QVERIFY(list.viewport()->grab(area).toImage() != drawn);
    }

    void helpTagsArePlainText()
    {
        const QString tag = QStringLiteral("<b>web01</b> & <img src=x>\nsecond line");
        ListBox list;
        list.SetColumnCount(2);
        list.AddRow({QStringLiteral("a"), QStringLiteral("b")});
        list.SetCellHelpTag(0, 1, tag);
        Show(list);
        const QRect cell = list.visualRect(list.indexFromItem(list.RowItem(0), 1));
        QHelpEvent help(QEvent::ToolTip, cell.center(), list.viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(list.viewport(), &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QTextDocument shown;
        shown.setHtml(QToolTip::text());
        QCOMPARE(shown.toPlainText(), tag);
        QCOMPARE(list.CellHelpTag(0, 1), tag);
        QToolTip::hideText();

        // A cell without a help tag shows none.
        const QRect bare = list.visualRect(list.indexFromItem(list.RowItem(0), 0));
        QHelpEvent none(QEvent::ToolTip, bare.center(), list.viewport()->mapToGlobal(bare.center()));
        QApplication::sendEvent(list.viewport(), &none);
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void TagsRoundTrip()
    {
        QFETCH(QVariant, tag);
        ListBox list;
        list.SetColumnCount(4);
        list.AddRow({"a", "b", "c", "d"});
        list.AddRow({"e"});

        list.SetRowTag(1, tag);
        list.SetCellTag(1, 2, tag);
        list.SetCellHelpTag(1, 3, tag.toString());
        QCOMPARE(list.RowTag(1), tag);
        QCOMPARE(list.CellTag(1, 2), tag);
        QCOMPARE(list.CellHelpTag(1, 3), tag.toString());
        // The help tag is the cell's tooltip.
        const QModelIndex cell = list.indexFromItem(list.RowItem(1), 3);
        QCOMPARE(list.model()->data(cell, Qt::ToolTipRole).toString(), tag.toString());

        // Tags of one cell or row leave the others alone; never set they read as nothing.
        QVERIFY(!list.RowTag(0).isValid());
        QVERIFY(!list.CellTag(1, 1).isValid());
        QVERIFY(!list.CellTag(0, 2).isValid());
        QCOMPARE(list.CellHelpTag(1, 2), QString());
        QCOMPARE(list.RowTag(0).toString(), QString());
        QCOMPARE(list.Cell(1, 0), QString("e"));
        QCOMPARE(list.Cell(1, 3), QString());

        // Rows that do not exist read as nothing and ignore writes.
        list.SetRowTag(5, tag);
        list.SetCell(-1, 0, "x");
        QVERIFY(!list.RowTag(5).isValid());
        QVERIFY(!list.CellTag(-1, 0).isValid());
        QCOMPARE(list.Cell(2, 0), QString());
        QCOMPARE(list.ListCount(), 2);
    }

    void TextRowTagsGrowPieceByPiece()
    {
        // A text row tag grows by appending, starting from nothing, and reads back whole, as a
        // text and as UTF-8; a tag that is no text becomes one.
        ListBox list;
        list.SetColumnCount(1);
        for (const char *cell : {"a", "b", "c"})
            list.AddRow({QString::fromLatin1(cell)});
        const QString piece = QString::fromUtf8("out \u00e9\u2713\n");
        list.AppendRowTag(0, piece);
        list.AppendRowTag(0, piece);
        QCOMPARE(list.RowTag(0), QVariant(piece + piece));
        QCOMPARE(list.RowTagText(0), (piece + piece).toUtf8());
        list.SetRowTag(1, 7);
        list.AppendRowTag(1, piece);
        QCOMPARE(list.RowTag(1), QVariant(QStringLiteral("7") + piece));
        list.SetRowTagText(2, piece.toUtf8());
        QCOMPARE(list.RowTag(2), QVariant(piece));
        // A row tag that is no text reads as no UTF-8; an empty text as an empty one.
        list.SetRowTag(2, 3);
        QVERIFY(list.RowTagText(2).isNull());
        list.SetRowTag(2, QString());
        QVERIFY(!list.RowTagText(2).isNull());
        QVERIFY(list.RowTagText(2).isEmpty());
        // Rows that do not exist ignore it.
        list.AppendRowTag(3, piece);
        QVERIFY(list.RowTagText(3).isNull());
    }

    void RemovingRowsAndLastIndex_data()
    {
        QTest::addColumn<QList<int>>("removed");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<int>("last");
        QTest::newRow("nothing") << QList<int>{} << QStringList{"a", "b", "c", "d"} << 3;
        QTest::newRow("the row added last") << QList<int>{3} << QStringList{"a", "b", "c"} << -1;
        QTest::newRow("a row above it") << QList<int>{0} << QStringList{"b", "c", "d"} << 2;
        QTest::newRow("from the last up") << QList<int>{2, 1} << QStringList{"a", "d"} << 1;
        QTest::newRow("out of range") << QList<int>{4, -1} << QStringList{"a", "b", "c", "d"} << 3;
    }

    void RemovingRowsAndLastIndex()
    {
        QFETCH(QList<int>, removed);
        QFETCH(QStringList, left);
        QFETCH(int, last);
        ListBox list;
        QCOMPARE(list.LastIndex(), -1);
        Fill(list, {"a", "b", "c", "d"});
        for (int row = 0; row < list.ListCount(); ++row)
            list.SetRowTag(row, list.Cell(row, 0) + QStringLiteral(" tag"));
        for (int row : removed)
            list.RemoveRow(row);
        QCOMPARE(Column0(list), left);
        QCOMPARE(list.LastIndex(), last);
        // Every row left is found at its own index, and its tags went with it.
        for (int row = 0; row < list.ListCount(); ++row) {
            QCOMPARE(list.RowOf(list.RowItem(row)), row);
            QCOMPARE(list.RowTag(row).toString(), list.Cell(row, 0) + QStringLiteral(" tag"));
        }

        list.DeleteAllRows();
        QCOMPARE(list.ListCount(), 0);
        QCOMPARE(list.LastIndex(), -1);
        QCOMPARE(list.AddRow({"new"}), 0);
        QCOMPARE(list.LastIndex(), 0);
    }

    void SelectionInMultipleMode()
    {
        ListBox list;
        list.SetMultipleSelection(true);
        QCOMPARE(list.selectionMode(), QAbstractItemView::ExtendedSelection);
        Fill(list, {"a", "b", "c", "d", "e"});
        QSignalSpy changes(&list, &ListBox::Change);
        QCOMPARE(list.ListIndex(), -1);
        QCOMPARE(list.SelCount(), 0);

        // Selected in reverse, the first selected row is still the topmost.
        list.SetSelected(3, true);
        list.SetSelected(1, true);
        QCOMPARE(list.SelCount(), 2);
        QCOMPARE(list.ListIndex(), 1);
        QVERIFY(list.Selected(3) && list.Selected(1) && !list.Selected(2));
        QCOMPARE(changes.count(), 2);

        list.SetSelected(1, false);
        QCOMPARE(list.ListIndex(), 3);

        // Setting the list index selects that row only and makes it current.
        list.SetListIndex(2);
        QCOMPARE(list.SelCount(), 1);
        QCOMPARE(list.ListIndex(), 2);
        QCOMPARE(list.currentItem(), list.RowItem(2));
        QCOMPARE(changes.count(), 4);

        list.SetListIndex(-1);
        QCOMPARE(list.SelCount(), 0);
        QCOMPARE(list.ListIndex(), -1);
        QCOMPARE(changes.count(), 5);

        // Removing a selected row changes the selection too.
        list.SetSelected(0, true);
        list.SetSelected(4, true);
        list.RemoveRow(0);
        QCOMPARE(list.SelCount(), 1);
        QCOMPARE(list.ListIndex(), 3);
        const int before = changes.count();
        list.DeleteAllRows();
        QCOMPARE(list.SelCount(), 0);
        QVERIFY(changes.count() > before);
    }

    // The selected rows come top down whatever the order of selecting, each once, also after a
    // sort has moved them.
    void SelectedRowsTopDown()
    {
        ListBox list;
        list.SetMultipleSelection(true);
        Fill(list, {"e", "d", "c", "b", "a"});
        QVERIFY(list.SelectedRows().isEmpty());
        for (int row : {4, 0, 2, 3})
            list.SetSelected(row, true);
        list.SetSelected(2, true);
        QCOMPARE(list.SelectedRows(), QList<int>({0, 2, 3, 4}));
        QCOMPARE(list.SelectedRows().size(), list.SelCount());
        list.SortByColumn(0, Qt::AscendingOrder);        // a b c d e: e, c, b, a stay selected
        QCOMPARE(list.SelectedRows(), QList<int>({0, 1, 2, 4}));
        list.SetSelected(1, false);
        QCOMPARE(list.SelectedRows(), QList<int>({0, 2, 4}));
    }

    void SelectionInSingleMode()
    {
        ListBox list;
        QCOMPARE(list.selectionMode(), QAbstractItemView::SingleSelection);
        Fill(list, {"a", "b", "c"});
        list.SetSelected(0, true);
        list.SetSelected(2, true);
        QCOMPARE(list.SelCount(), 1);
        QCOMPARE(list.ListIndex(), 2);

        // Leaving multiple selection keeps the first selected row only.
        list.SetMultipleSelection(true);
        list.SetSelected(0, true);
        QCOMPARE(list.SelCount(), 2);
        list.SetMultipleSelection(false);
        QCOMPARE(list.SelCount(), 1);
        QCOMPARE(list.ListIndex(), 0);
    }

    void HeadingClickSortsOnce_data()
    {
        QTest::addColumn<bool>("pressed");      // by PressHeading instead of the mouse
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QStringList>("order"); // column 1 of the rows, top down
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::SortOrder>("direction");
        // Column 0 holds b, A, a, C, c, B: equal texts in letter case keep their order.
        QTest::newRow("once") << false << QList<int>{0} << QStringList{"2", "3", "1", "6", "4", "5"} << 0
                              << Qt::AscendingOrder;
        QTest::newRow("twice reverses") << false << QList<int>{0, 0}
                                        << QStringList{"4", "5", "1", "6", "2", "3"} << 0
                                        << Qt::DescendingOrder;
        QTest::newRow("three times") << false << QList<int>{0, 0, 0}
                                     << QStringList{"2", "3", "1", "6", "4", "5"} << 0
                                     << Qt::AscendingOrder;
        QTest::newRow("pressed twice") << true << QList<int>{0, 0}
                                       << QStringList{"4", "5", "1", "6", "2", "3"} << 0
                                       << Qt::DescendingOrder;
        QTest::newRow("other column starts ascending")
            << false << QList<int>{0, 0, 1} << QStringList{"1", "2", "3", "4", "5", "6"} << 1
            << Qt::AscendingOrder;
    }

    void HeadingClickSortsOnce()
    {
        QFETCH(bool, pressed);
        QFETCH(QList<int>, clicks);
        QFETCH(QStringList, order);
        QFETCH(int, column);
        QFETCH(Qt::SortOrder, direction);
        ListBox list;
        list.SetColumnCount(2);
        list.SetHeading(0, "Name");
        list.SetHeading(1, "Number");
        const QStringList names = {"b", "A", "a", "C", "c", "B"};
        for (int i = 0; i < names.size(); ++i) {
            list.AddRow({names[i], QString::number(i + 1)});
            list.SetRowTag(i, i + 1);
        }
        Show(list);
        QCOMPARE(list.SortedColumn(), -1);
        QSignalSpy headings(&list, &ListBox::HeadingClicked);

        for (int c : clicks) {
            if (pressed)
                list.PressHeading(c);
            else
                ClickHeading(list, c);
        }
        QCOMPARE(headings.count(), clicks.size());
        QCOMPARE(headings.last().at(0).toInt(), clicks.last());
        QStringList numbers;
        for (int row = 0; row < list.ListCount(); ++row) {
            numbers << list.Cell(row, 1);
            QCOMPARE(list.RowTag(row).toString(), list.Cell(row, 1)); // tags move with rows
        }
        QCOMPARE(numbers, order);
        QCOMPARE(list.SortedColumn(), column);
        QCOMPARE(list.ColumnSortDirection(), direction);
        QVERIFY(list.header()->isSortIndicatorShown());
        QCOMPARE(list.header()->sortIndicatorSection(), column);
        QCOMPARE(list.header()->sortIndicatorOrder(), direction);
        QVERIFY(!list.isSortingEnabled());

        // Later changes are not sorted in: a changed cell stays put, a new row stays last.
        const QString first = list.Cell(0, 0);
        list.SetCell(0, column, "zzz");
        list.SetCell(5, column, "0");
        QCOMPARE(list.AddRow({"0", "0"}), 6);
        QApplication::processEvents();
        QCOMPARE(list.Cell(0, column), QString("zzz"));
        QCOMPARE(list.Cell(5, column), QString("0"));
        QCOMPARE(list.LastIndex(), 6);
        QCOMPARE(list.Cell(6, 0), QString("0"));
    }

    void SortKeepsSelectionAndExpansion()
    {
        Catalogue c;
        c.list.SetMultipleSelection(true);
        c.AddFolder("b", 2);
        c.AddFolder("c", 0);
        c.AddFolder("a", 1);
        c.list.SetExpanded(0, true); // b, b.1, b.2, c, a
        c.list.SetSelected(3, true);
        c.list.SetSelected(2, true);
        QSignalSpy changes(&c.list, &ListBox::Change);

        c.list.SortByColumn(0, Qt::DescendingOrder);
        QCOMPARE(Column0(c.list), QStringList({"c", "b", "b.1", "b.2", "a"}));
        QCOMPARE(c.list.SelCount(), 2);
        QVERIFY(c.list.Selected(0) && c.list.Selected(3));
        QCOMPARE(changes.count(), 0);

        c.list.SortByColumn(0, Qt::AscendingOrder);
        QCOMPARE(Column0(c.list), QStringList({"a", "b", "b.1", "b.2", "c"}));
        QVERIFY(c.list.Selected(4) && c.list.Selected(3));
        QCOMPARE(c.expanded.size(), 1);

        // Columns that do not exist sort nothing.
        c.list.SortByColumn(3, Qt::DescendingOrder);
        QCOMPARE(c.list.SortedColumn(), 0);
        QCOMPARE(Column0(c.list), QStringList({"a", "b", "b.1", "b.2", "c"}));
    }

    void NonSortingHeadingsOnlyReport()
    {
        ListBox list;
        list.SetHeadingsSort(false);
        Fill(list, {"b", "a"});
        Show(list);
        QSignalSpy headings(&list, &ListBox::HeadingClicked);
        ClickHeading(list, 0);
        QCOMPARE(headings.count(), 1);
        QCOMPARE(Column0(list), QStringList({"b", "a"}));
        QCOMPARE(list.SortedColumn(), -1);
    }

    void DraggedRowsMoveBetweenRows_data()
    {
        QTest::addColumn<int>("row");         // the row dropped on, -1 below every row
        QTest::addColumn<double>("fraction"); // where in that row's height
        QTest::addColumn<QStringList>("order");
        QTest::newRow("top of the first row") << 0 << 0.2 << QStringList{"B", "D", "A", "C", "E"};
        QTest::newRow("bottom of the first row") << 0 << 0.8 << QStringList{"A", "B", "D", "C", "E"};
        QTest::newRow("middle of a row") << 2 << 0.5 << QStringList{"A", "C", "B", "D", "E"};
        QTest::newRow("onto a dragged row") << 1 << 0.5 << QStringList{"A", "B", "D", "C", "E"};
        QTest::newRow("bottom of the last row") << 4 << 0.9 << QStringList{"A", "C", "E", "B", "D"};
        QTest::newRow("below every row") << -1 << 0.0 << QStringList{"A", "C", "E", "B", "D"};
    }

    void DraggedRowsMoveBetweenRows()
    {
        QFETCH(int, row);
        QFETCH(double, fraction);
        QFETCH(QStringList, order);
        ListBox list;
        list.SetColumnCount(2);
        list.SetMultipleSelection(true);
        list.SetRowsDraggable(true);
        for (const QString &name : QStringList{"A", "B", "C", "D", "E"})
            list.AddRow({name, name.toLower()});
        list.SetRowTag(3, "tag of D");
        Show(list);
        list.SetSelected(1, true);
        list.SetSelected(3, true);
        QSignalSpy changes(&list, &ListBox::Change);

        const QPoint at = row >= 0 ? RowPoint(list, row, fraction)
                                   : QPoint(10, list.viewport()->height() - 5);
        std::unique_ptr<QMimeData> mime(SelectionDrag(list));
        QCOMPARE(DropAt(list, mime.get(), at), Taken);

        QCOMPARE(Column0(list), order);
        QCOMPARE(list.topLevelItemCount(), 5); // nothing became a child
        for (int r = 0; r < list.ListCount(); ++r) {
            QCOMPARE(list.RowDepth(r), 0);
            QCOMPARE(list.Cell(r, 1), list.Cell(r, 0).toLower());
            QCOMPARE(list.Selected(r), list.Cell(r, 0) == "B" || list.Cell(r, 0) == "D");
        }
        QCOMPARE(list.RowTag(order.indexOf("D")).toString(), QString("tag of D"));
        QCOMPARE(list.LastIndex(), order.indexOf("E"));
        QCOMPARE(changes.count(), 0);
    }

    void DraggedRowsNeverEnterFolders()
    {
        Catalogue c;
        c.list.SetRowsDraggable(true);
        c.list.AddRow({"Loose"});
        c.AddFolder("Folder", 2);
        c.list.AddRow({"Last"});
        c.list.SetExpanded(1, true); // Loose, Folder, Folder.1, Folder.2, Last
        Show(c.list);
        c.list.SetListIndex(0);

        std::unique_ptr<QMimeData> mime(SelectionDrag(c.list));
        QCOMPARE(DropAt(c.list, mime.get(), RowPoint(c.list, 2, 0.5)), Taken);
        QCOMPARE(Column0(c.list), QStringList({"Folder", "Folder.1", "Folder.2", "Loose", "Last"}));
        QCOMPARE(c.list.RowDepth(3), 0);
        QCOMPARE(c.list.RowItem(0)->childCount(), 2);

        // A moved folder keeps its children and stays open without filling twice.
        c.list.SetListIndex(0);
        mime.reset(SelectionDrag(c.list));
        QCOMPARE(DropAt(c.list, mime.get(), RowPoint(c.list, 4, 0.9)), Taken);
        QCOMPARE(Column0(c.list), QStringList({"Loose", "Last", "Folder", "Folder.1", "Folder.2"}));
        QVERIFY(c.list.Expanded(2));
        QCOMPARE(c.expanded.size(), 1);
        QVERIFY(c.list.Selected(2));
    }

    void RowDragsStayInTheirList()
    {
        ListBox list, other;
        list.SetRowsDraggable(true);
        other.SetRowsDraggable(true);
        other.SetAcceptFileDrops(true);
        Fill(list, {"A", "B"});
        Fill(other, {"X", "Y"});
        Show(list);
        other.resize(400, 300);
        other.show();
        list.SetListIndex(0);

        std::unique_ptr<QMimeData> mime(SelectionDrag(list));
        QVERIFY(!mime->hasUrls() && !mime->hasText());
        QCOMPARE(DropAt(other, mime.get(), RowPoint(other, 0, 0.5)), Refused);
        QCOMPARE(Column0(other), QStringList({"X", "Y"}));

        // Without dragging switched on, a list takes no drops of its rows either.
        list.SetRowsDraggable(false);
        QVERIFY(!list.dragEnabled());
        QCOMPARE(DropAt(list, mime.get(), RowPoint(list, 1, 0.9)), Refused);
        QCOMPARE(Column0(list), QStringList({"A", "B"}));
    }

    void FileDrops_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("draggable");
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<QStringList>("paths"); // empty: refused
        const QList<QUrl> files = {QUrl::fromLocalFile("/home/ann/VMs/a b.vmx"),
                                   QUrl("https://example.com/x.vmx"),
                                   QUrl::fromLocalFile("/home/ann/VMs/Team")};
        const QStringList local = {"/home/ann/VMs/a b.vmx", "/home/ann/VMs/Team"};
        QTest::newRow("accepted") << true << false << files << local;
        QTest::newRow("accepted by a draggable list") << true << true << files << local;
        QTest::newRow("not accepting") << false << false << files << QStringList();
        QTest::newRow("draggable only") << false << true << files << QStringList();
        QTest::newRow("no local file") << true << false << QList<QUrl>{QUrl("https://example.com/")}
                                       << QStringList();
    }

    void FileDrops()
    {
        QFETCH(bool, accept);
        QFETCH(bool, draggable);
        QFETCH(QList<QUrl>, urls);
        QFETCH(QStringList, paths);
        ListBox list;
        list.SetAcceptFileDrops(accept);
        list.SetRowsDraggable(draggable);
        Fill(list, {"A", "B"});
        Show(list);
        list.SetListIndex(0);
        QSignalSpy drops(&list, &ListBox::DropObject);

        QMimeData mime;
        mime.setUrls(urls);
        QCOMPARE(DropAt(list, &mime, RowPoint(list, 1, 0.9), Qt::CopyAction),
                 paths.isEmpty() ? Refused : Taken);
        if (paths.isEmpty()) {
            QTest::qWait(20);
            QCOMPARE(drops.count(), 0);
        } else {
            QVERIFY(drops.wait(1000));
            QCOMPARE(drops.count(), 1);
            QCOMPARE(drops.first().at(0).toStringList(), paths);
        }
        QCOMPARE(Column0(list), QStringList({"A", "B"})); // a file drop moves no row
    }

    void ReturnAndKeysReachKeyDown_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("consume");
        QTest::addColumn<int>("current"); // the current row afterwards, starting at 1
        QTest::newRow("return") << int(Qt::Key_Return) << "\r" << true << 1;
        QTest::newRow("enter") << int(Qt::Key_Enter) << "\r" << true << 1;
        QTest::newRow("letter") << int(Qt::Key_A) << "a" << false << 1;
        QTest::newRow("down consumed") << int(Qt::Key_Down) << "" << true << 1;
        QTest::newRow("down passed on") << int(Qt::Key_Down) << "" << false << 2;
    }

    void ReturnAndKeysReachKeyDown()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, consume);
        QFETCH(int, current);
        ListBox list;
        Fill(list, {"x", "y", "z"});
        Show(list);
        list.setFocus();
        list.SetListIndex(1);
        QStringList seen;
        list.KeyDown = [&](const QString &k) {
            seen << k;
            return consume;
        };
        QTest::keyClick(&list, Qt::Key(key));
        QCOMPARE(seen, QStringList({text}));
        QCOMPARE(list.RowOf(list.currentItem()), current);
    }

    void DoubleClickAnywhere()
    {
        ListBox list;
        Fill(list, {"x", "y"});
        Show(list);
        QSignalSpy clicks(&list, &ListBox::DoubleClick);
        // A double click is a click followed by the double-click event.
        const auto doubleClick = [&list](const QPoint &at) {
            QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        };
        doubleClick(RowPoint(list, 1, 0.5));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(list.ListIndex(), 1);
        // Below the rows too: the handler then finds nothing selected and says so.
        doubleClick(QPoint(10, list.viewport()->height() - 5));
        QCOMPARE(clicks.count(), 2);
    }

    void BackgroundHookAndSelection_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("drewAll");
        QTest::addColumn<bool>("red"); // the cell still shows the hook's red
        QTest::newRow("plain row") << false << false << true;
        QTest::newRow("selected row: highlight over it") << true << false << false;
        QTest::newRow("selected row, hook drew all") << true << true << true;
    }

    void BackgroundHookAndSelection()
    {
        QFETCH(bool, selected);
        QFETCH(bool, drewAll);
        QFETCH(bool, red);
        ListBox list;
        list.SetColumnCount(2);
        list.SetMultipleSelection(true);
        list.AddRow({"a", "b"});
        list.AddRow({"c", "d"});
        Show(list);
        // The current row gets the view's focus frame over its cells: keep it off row 1.
        list.setCurrentItem(list.RowItem(0), 0, QItemSelectionModel::NoUpdate);
        list.SetSelected(1, selected);
        QSet<QPair<int, int>> cells;
        QRect hookRect;
        list.CellBackgroundPaint = [&](QPainter *painter, int row, int column, const QRect &cell) {
            cells.insert({row, column});
            if (row != 1 || column != 1)
                return false;
            hookRect = cell;
            painter->fillRect(cell, Qt::red);
            return drewAll;
        };
        const QImage image = Render(list);
        const QSet<QPair<int, int>> all = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
        QCOMPARE(cells, all);
        const QRect cell = CellRect(list, 1, 1);
        QCOMPARE(hookRect.size(), cell.size());
        QCOMPARE(image.pixelColor(cell.center()) == QColor(Qt::red), red);
        // The hook paints its own cell only.
        QVERIFY(image.pixelColor(CellRect(list, 0, 1).center()) != QColor(Qt::red));
    }

    void TextHookSetsStyleOrDrawsItself_data()
    {
        QTest::addColumn<bool>("drawsItself");
        QTest::addColumn<bool>("selected");
        QTest::newRow("list draws with the hook's colour") << false << false;
        QTest::newRow("same on a selected row") << false << true;
        QTest::newRow("hook draws, list draws no text") << true << false;
    }

    void TextHookSetsStyleOrDrawsItself()
    {
        QFETCH(bool, drawsItself);
        QFETCH(bool, selected);
        ListBox list;
        list.SetColumnCount(2);
        list.AddRow({"MMMMMMMM", "MMMMMMMM"});
        Show(list);
        if (selected)
            list.SetListIndex(0);
        const QColor green(0, 192, 0);
        QList<CellTextStyle> presets;
        list.CellTextPaint = [&](QPainter *, int, int column, const QRect &, CellTextStyle &style) {
            presets << style;
            if (column == 1) {
                style.Color = green;
                style.Bold = true;
            }
            return drawsItself;
        };
        const QImage image = Render(list);
        QCOMPARE(presets.size(), 2);
        for (const CellTextStyle &preset : presets) {
            const QPalette::ColorGroup group =
                list.isActiveWindow() ? QPalette::Active : QPalette::Inactive;
            QCOMPARE(preset.Color, list.palette().color(group, QPalette::Text));
            QVERIFY(!preset.Bold);
        }

        // The same list with empty cells shows what the list draws besides the text.
        list.SetCell(0, 0, QString());
        list.SetCell(0, 1, QString());
        const QImage blank = Render(list);
        const auto count = [](const QImage &shot, const QRect &cell,
                              const std::function<bool(QColor)> &test) {
            int n = 0;
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x)
                    n += test(shot.pixelColor(x, y)) ? 1 : 0;
            return n;
        };
        const QRect hooked = CellRect(list, 0, 1);
        const QRect plain = CellRect(list, 0, 0);
        const auto same = [&](const QRect &cell) { return image.copy(cell) == blank.copy(cell); };
        if (drawsItself) {
            QVERIFY(same(hooked));
            QVERIFY(same(plain));
        } else {
            const int greens = count(image, hooked, [](QColor c) {
                return c.green() > 120 && c.red() < 80 && c.blue() < 80;
            });
            QVERIFY2(greens > 10, qPrintable(QString::number(greens)));
            // The other cell has its text in the plain (or highlighted) colour: no green in it.
            QVERIFY(!same(plain));
            QCOMPARE(count(image, plain, [green](QColor c) { return c == green; }), 0);
        }
    }

    void ScrollPositionCountsVisibleRows()
    {
        Catalogue c;
        c.AddFolder("Folder", 30);
        for (int i = 0; i < 40; ++i)
            c.list.AddRow({QString("row %1").arg(i)});
        Show(c.list);
        c.list.SetExpanded(0, true);
        QCOMPARE(c.list.ListCount(), 71);

        // Straight after rows change, before the view has laid them out.
        c.list.SetScrollPosition(25);
        QCOMPARE(c.list.ScrollPosition(), 25);
        QApplication::processEvents();
        QCOMPARE(c.list.itemAt(QPoint(5, 1)), c.list.RowItem(25));
        QCOMPARE(c.list.Cell(25, 0), QString("Folder.25"));

        c.list.SetScrollPosition(40);
        QApplication::processEvents();
        QCOMPARE(c.list.itemAt(QPoint(5, 1)), c.list.RowItem(40));

        // The last rows can't scroll past the bottom.
        const int fit = c.list.viewport()->height() / c.list.RowHeight();
        c.list.SetScrollPosition(1000);
        QCOMPARE(c.list.ScrollPosition(), 71 - fit);
        c.list.SetScrollPosition(-3);
        QCOMPARE(c.list.ScrollPosition(), 0);
    }

    void HeightsOfHeadingAndRows()
    {
        ListBox list;
        Show(list);
        const int empty = list.RowHeight();
        QVERIFY(empty > 0);
        list.AddRow({"x"});
        QApplication::processEvents();
        QCOMPARE(list.RowHeight(), list.visualItemRect(list.RowItem(0)).height());
        QCOMPARE(empty, list.RowHeight());
        QCOMPARE(list.HeaderHeight(), list.header()->height());
        QVERIFY(list.HeaderHeight() > 0);
        list.SetHasHeading(false);
        QCOMPARE(list.HeaderHeight(), 0);
        QVERIFY(list.isHeaderHidden());
    }

    // Columns without a set width share what the set ones leave of the list's width, as the list
    // grows; once the user resizes a column, every column keeps its width.
    void unsetWidthsShareTheList()
    {
        ListBox list;
        list.SetColumnCount(4);
        list.SetHasHeading(true);
        list.SetColumnsResizable(true);
        list.SetColumnWidth(0, 30);
        list.SetColumnResizable(0, false);
        Show(list);
        const auto shares = [&list] {
            const int rest = list.viewport()->width() - 30;
            return QList<int>{list.ColumnWidth(0), list.ColumnWidth(1), list.ColumnWidth(2), list.ColumnWidth(3)} ==
                   QList<int>{30, rest / 3, rest / 3, rest - 2 * (rest / 3)};
        };
        QVERIFY(shares());
        list.resize(700, 300);
        QTRY_VERIFY(shares());
        // A width set later is kept; the others share again.
        list.SetColumnWidth(1, 200);
        QCOMPARE(list.ColumnWidth(1), 200);
        const int rest = list.viewport()->width() - 230;
        QCOMPARE(list.ColumnWidth(2), rest / 2);
        QCOMPARE(list.ColumnWidth(3), rest - rest / 2);

        // The user drags the divider after column 2 to the right.
        QWidget *heading = list.header()->viewport();
        const int divider = list.header()->sectionViewportPosition(2) + list.ColumnWidth(2) - 1;
        const int y = list.header()->height() / 2;
        QTest::mousePress(heading, Qt::LeftButton, Qt::NoModifier, QPoint(divider, y));
        QTest::mouseMove(heading, QPoint(divider + 40, y));
        QTest::mouseRelease(heading, Qt::LeftButton, Qt::NoModifier, QPoint(divider + 40, y));
        const int dragged = list.ColumnWidth(2);
        QVERIFY(dragged > rest / 2);
        list.resize(900, 300);
        QTRY_COMPARE(list.viewport()->width(), list.header()->length());
        QCOMPARE(list.ColumnWidth(1), 200);
        QCOMPARE(list.ColumnWidth(2), dragged);
        QCOMPARE(list.ColumnWidth(3), list.viewport()->width() - 230 - dragged);     // the last one stretches
    }

    void ColumnsAndHeadings()
    {
        ListBox list;
        list.SetColumnCount(3);
        QCOMPARE(list.columnCount(), 3);
        // New columns have no heading until one is set (not Qt's numbers).
        QCOMPARE(list.Heading(2), QString());
        QCOMPARE(list.model()->headerData(2, Qt::Horizontal).toString(), QString());
        list.SetHeading(1, "Display Name");
        QCOMPARE(list.Heading(1), QString("Display Name"));
        list.SetHeading(7, "nowhere");
        QCOMPARE(list.columnCount(), 3);

        list.SetColumnsResizable(true);
        QCOMPARE(list.header()->sectionResizeMode(0), QHeaderView::Interactive);
        list.SetColumnsResizable(false);
        QCOMPARE(list.header()->sectionResizeMode(0), QHeaderView::Fixed);
        QVERIFY(!list.header()->sectionsMovable());
    }
};

BRASTONWICK_TEST_MAIN(TestListBox)
#include "test_listbox.moc"
