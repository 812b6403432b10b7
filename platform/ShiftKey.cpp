#include "platform/ShiftKey.h"

#include <QGuiApplication>

namespace {
std::optional<bool> testState;
}

bool ShiftKey::IsDown()
{
    if (testState)
        return *testState;
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

void ShiftKey::SetTestState(std::optional<bool> down) { testState = down; }
