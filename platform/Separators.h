#pragma once

#include <QChar>

// The two separators that join values inside one stored text: the record separator between the
// halves of a row tag or between a cell's value and what it carries, the unit separator between
// the fragments of an option or the lines of a command text.
namespace Separators {
inline constexpr QChar Record = QChar(30);
inline constexpr QChar Unit = QChar(31);
} // namespace Separators
