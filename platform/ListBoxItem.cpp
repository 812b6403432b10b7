#include "platform/ListBoxItem.h"

#include <QTreeWidget>

bool ListBoxItem::operator<(const QTreeWidgetItem &other) const
{
    if (parent() || other.parent())
        return false;
    const QTreeWidget *tree = treeWidget();
    const int column = tree ? tree->sortColumn() : 0;
    return text(column).compare(other.text(column), Qt::CaseInsensitive) < 0;
}

// The conversion leaves room for three bytes a character: the text keeps only what it needs.
QByteArray ListBoxItem::Utf8(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    bytes.squeeze();
    return bytes;
}

ListBoxItem::Kind ListBoxItem::KindOf(int role)
{
    return role == RowTagRole ? Kind::Row : role == CellTagRole ? Kind::Cell : Kind::Help;
}

ListBoxItem::Tag *ListBoxItem::Find(Kind kind, int column)
{
    for (Tag &tag : Tags)
        if (tag.TagKind == kind && tag.Column == column)
            return &tag;
    return nullptr;
}

const ListBoxItem::Tag *ListBoxItem::Find(Kind kind, int column) const
{
    return const_cast<ListBoxItem *>(this)->Find(kind, column);
}

QVariant ListBoxItem::data(int column, int role) const
{
    if (!Compact(role))
        return QTreeWidgetItem::data(column, role);
    const Tag *tag = Find(KindOf(role), role == RowTagRole ? 0 : column);
    if (!tag)
        return QVariant();
    return tag->Text ? QVariant(QString::fromUtf8(*static_cast<const QByteArray *>(tag->Value.constData())))
                     : tag->Value;
}

void ListBoxItem::setData(int column, int role, const QVariant &value)
{
    if (!Compact(role)) {
        QTreeWidgetItem::setData(column, role, value);
        return;
    }
    const Kind kind = KindOf(role);
    if (kind == Kind::Row)
        column = 0;
    // An unset tag reads as nothing, an empty help tag as an empty text: neither needs room.
    const bool keep = value.isValid() && !(kind == Kind::Help && value.toString().isEmpty());
    Tag *tag = Find(kind, column);
    if (!keep) {
        if (tag) {
            *tag = std::move(Tags.back());
            Tags.pop_back();
        }
        return;
    }
    if (!tag) {
        Tags.push_back(Tag{kind, false, column, QVariant()});
        tag = &Tags.back();
    }
    tag->Text = value.typeId() == QMetaType::QString;
    tag->Value = tag->Text ? QVariant(Utf8(value.toString())) : value;
}

void ListBoxItem::SetRowText(const QByteArray &utf8)
{
    Tag *tag = Find(Kind::Row, 0);
    if (!tag) {
        Tags.push_back(Tag{Kind::Row, true, 0, QVariant()});
        tag = &Tags.back();
    }
    tag->Text = true;
    tag->Value = QVariant(utf8);
}

QByteArray ListBoxItem::RowText() const
{
    const Tag *tag = Find(Kind::Row, 0);
    if (!tag || !tag->Text)
        return QByteArray();
    const QByteArray &bytes = *static_cast<const QByteArray *>(tag->Value.constData());
    // Never null for a text: an empty one is still a text.
    return bytes.isNull() ? QByteArray("") : bytes;
}

void ListBoxItem::AppendRowText(const QString &text)
{
    Tag *tag = Find(Kind::Row, 0);
    if (!tag) {
        Tags.push_back(Tag{Kind::Row, true, 0, QVariant(QByteArray())});
        tag = &Tags.back();
    } else if (!tag->Text) {
        tag->Text = true;
        tag->Value = QVariant(Utf8(tag->Value.toString()));
    }
    static_cast<QByteArray *>(tag->Value.data())->append(text.toUtf8());
}
