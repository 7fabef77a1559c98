#pragma once
// The figures export: figures read from the device day by day over a period, written into a new
// workbook that then opens for the user.
#include <QDate>
#include <QString>

class QWidget;

struct FigureExportRequest {
    QString portName;
    QDate start;
    QDate end;
    bool wholePeriod = true;  // every request asks for the whole period, else one day each
};

struct FigureExportOutcome {
    int requestsSent = 0;
    int rowsWritten = 0;
    int failedDays = 0;  // exchanges that failed or replies that broke off
    bool cancelled = false;
    QString workbookPath;  // empty when no workbook was saved
};

// Runs the whole export with a modal progress dialog over `parent`, and shows its messages there.
FigureExportOutcome ExportFigures(const FigureExportRequest& request, QWidget* parent);
