#pragma once

#include <QByteArray>
#include <QString>
#include <QTreeWidgetItem>
#include <QVariant>
#include <vector>

// One row of a ListBox. Its cell texts are kept as the tree keeps them; its tags (the row tag, the
// cell tags and the help tags) are kept compactly beside them: only those that are set, and
// texts as UTF-8, which takes half the room of the text itself for the tool output a log keeps.
// Read back, a text tag is the very text that was set.
//
// Rows compare by the sort column's text, ignoring letter case. Only top-level rows take part:
// children compare equal, so the stable sort leaves their order alone.
class ListBoxItem : public QTreeWidgetItem
{
public:
    static constexpr int RowTagRole = Qt::UserRole;
    static constexpr int CellTagRole = Qt::UserRole + 1;

    ListBoxItem() = default;

    bool operator<(const QTreeWidgetItem &other) const override;
    QVariant data(int column, int role) const override;
    void setData(int column, int role, const QVariant &value) override;

    // Sets a text row tag given as UTF-8, and reads it so (null when the row tag is no text).
    void SetRowText(const QByteArray &utf8);
    QByteArray RowText() const;
    // Appends to a text row tag (an unset one starts empty) without reading it back first.
    void AppendRowText(const QString &text);

private:
    enum class Kind : quint8 { Row, Cell, Help };
    struct Tag {
        Kind TagKind;
        bool Text;              // Value holds a text as UTF-8
        int Column;
        QVariant Value;
    };
    static bool Compact(int role) { return role == RowTagRole || role == CellTagRole || role == Qt::ToolTipRole; }
    static Kind KindOf(int role);
    static QByteArray Utf8(const QString &text);
    Tag *Find(Kind kind, int column);
    const Tag *Find(Kind kind, int column) const;

    std::vector<Tag> Tags;
    // The row's place in its list's row map, kept by the map.
    friend class ListBoxRows;
    int Visible_Row = -1;
};
