#include "main_window/ProgramVersion.h"

QVersionNumber ProgramVersion::Number()
{
    return QVersionNumber::fromString(QStringLiteral(BRASTONWICK_VERSION));
}

QString ProgramVersion::ShortText()
{
    return QStringLiteral("Brastonwick ") + QStringLiteral(BRASTONWICK_VERSION);
}
