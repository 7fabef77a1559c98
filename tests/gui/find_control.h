#pragma once
// A window's control by its objectName, the name that says what the control is for ("serviceSumEdit",
// "zReportButton", "statusByte0Bit7"). A name that no control of that kind carries, or that more than one
// carries, ends the test run with a message naming the window, the kind and the name.
#include <QObject>
#include <QString>
#include <QWidget>
#include <QtGlobal>

template <typename T = QWidget>
T* FindControl(const QObject* window, const QString& name)
{
    const QList<T*> found = window->findChildren<T*>(name);
    if (found.size() != 1)
        qFatal("%s has %d controls of the kind %s named %s, not one", qPrintable(window->objectName()),
               int(found.size()), T::staticMetaObject.className(), qPrintable(name));
    return found.first();
}

template <typename T = QWidget>
T* FindControl(const QObject& window, const QString& name)
{
    return FindControl<T>(&window, name);
}
