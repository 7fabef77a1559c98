#pragma once
// The main window's operations run on a worker thread: a click starts one and returns. A test that
// looks at what an operation did waits for its end first (its messages shown, the buttons back).
#include <QTest>

#include "forms/operation_gate.h"

// Whether the operation under way (if any) ended within `timeoutMs`.
inline bool WaitForOperation(int timeoutMs = 90000)
{
    return QTest::qWaitFor([] { return !OperationGate::instance().busy(); }, timeoutMs);
}
