#pragma once
// The device report's facts gathered: the program, its folders and settings, the line, the device
// asked with the status query and the rates' reading only (nothing that changes the device or
// prints), and the journal's last lines. No widgets: fptool-cli and the window gather it alike.
#include "device_link.h"
#include "text/device_report.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class InstallationSettings;
class LineListeners;

struct ReportSources {
    LineAddress port;        // the current port and its speed; an empty name: none chosen
    QString workFolder;      // of setup.ini and seq.ini; the current folder when empty
    std::shared_ptr<LineListeners> listeners;  // who hears the report's two queries (the journals)
    // The journal's last lines, asked after the queries, so that they are in it.
    std::function<QStringList(int count)> journalLines;
};

// Reads setup.ini and the installation settings of `settings`, asks the device (the status query;
// the rates' reading when the query was answered) and then reads seq.ini's next number.
DeviceReport GatherDeviceReport(const ReportSources& sources, const InstallationSettings& settings);
// The journal's last lines put into the report, the device codes of `settings` masked in them: for a
// caller that reads its journal after the report's queries were told to it (the window, whose journal
// hears them on its own thread).
void AddJournalLines(DeviceReport* report, const QStringList& lines, const InstallationSettings& settings);

// The journal's last lines as fptool-cli and a window without its own use them: the day files of the
// per-user journal folder.
QStringList LastDayJournalLines(int count);
