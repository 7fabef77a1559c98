#pragma once
// The workbook of the figures export, written as an .xlsx file with libxlsxwriter. It offers what
// the export needs of a spreadsheet: create it, add a workbook, set a cell to a number or to a
// text, and make it visible (save it and open it with the desktop's default application).
#include <QString>

#include <functional>
#include <stdexcept>

struct lxw_workbook;
struct lxw_worksheet;

// A failure of the workbook; message() is meant for the user.
class SpreadsheetError : public std::runtime_error {
public:
    explicit SpreadsheetError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// Where the export saves new workbooks and how a saved one is opened.
struct SpreadsheetDesktop {
    QString folder;                                  // folder for new workbooks
    std::function<bool(const QString& path)> open;   // false when nothing could open it

    // The user's documents folder (the working folder when there is none), opened with the
    // desktop's default application.
    static SpreadsheetDesktop system();
};

class Spreadsheet {
public:
    // Reserves a new file <folder>/<baseName>.xlsx, or <baseName>-2.xlsx and so on when that one
    // exists: no file is ever overwritten. Throws SpreadsheetError naming the path and the reason
    // when the folder does not take it.
    Spreadsheet(const QString& folder, const QString& baseName);
    // Removes the reserved file when the workbook was never saved.
    ~Spreadsheet();
    Spreadsheet(const Spreadsheet&) = delete;
    Spreadsheet& operator=(const Spreadsheet&) = delete;

    void addWorkbook();
    // Rows and columns count from 1. Throw SpreadsheetError.
    void setNumber(int row, int column, double value);
    void setText(int row, int column, const QString& text);
    // Saves the workbook and opens it with `open`. Throws SpreadsheetError when it cannot be saved;
    // returns false when it was saved but nothing could open it.
    bool setVisible(const std::function<bool(const QString& path)>& open);

    QString path() const { return m_path; }

    // A line chart beside the table (to the right of column 17): the sales of the VAT groups А to Г
    // (columns 1 to 4) over the dates of column 17, rows 1 to lastRow. Nothing when lastRow < 1.
    // Call it before setVisible(); throws SpreadsheetError.
    void addSalesChart(int lastRow);

private:
    void checkCell(int row, int column) const;

    QString m_path;
    lxw_workbook* m_workbook = nullptr;
    lxw_worksheet* m_sheet = nullptr;
    bool m_saved = false;
};
