#pragma once

#include <QChar>
#include <QString>

// The two separators that join values inside one stored text: the record separator between the
// halves of a row tag or between a cell's value and what it carries, the unit separator between
// the fragments of an option or the lines of a command text.
namespace Separators {
inline constexpr QChar Record = QChar(30);
inline constexpr QChar Unit = QChar(31);

// Whether a value holds either separator. Such a value cannot be one value of a stored text: it
// would come back cut or joined, so it is refused, never changed into another.
inline bool AnyIn(const QString &value)
{
    return value.contains(Record) || value.contains(Unit);
}
} // namespace Separators
