#pragma once
// The main window's operations run on a worker thread: a click starts one and returns. A test that
// looks at what an operation did waits for its end first (its messages shown and answered, the
// buttons back).
#include <QApplication>
#include <QTest>

#include "forms/main_window.h"

// Whether an operation is under way in any main window.
inline bool OperationUnderWay()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (const auto* window = qobject_cast<const MainWindow*>(top); window && window->operationUnderWay())
            return true;
    }
    return false;
}

// Whether the operation under way (if any) ended within `timeoutMs`, and no modal dialog is left
// up (every box it brought up was answered and closed).
inline bool WaitForOperation(int timeoutMs = 90000)
{
    return QTest::qWaitFor([] { return !OperationUnderWay() && !QApplication::activeModalWidget(); }, timeoutMs);
}
