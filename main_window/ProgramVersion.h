#pragma once

#include <QString>
#include <QVersionNumber>

// The program's version, a build setting.
class ProgramVersion
{
public:
    static QVersionNumber Number();
    // The short version text: the window's title and the about window's second line.
    static QString ShortText();
};
