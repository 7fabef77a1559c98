#pragma once
// The workbook of the figures export, written as an .xlsx file with libxlsxwriter. It offers what
// the export needs of a spreadsheet: create it, add a workbook, set a cell to a number or to a
// text, save it; the desktop opens it for the user.
#include <QString>

#include <functional>
#include <stdexcept>

struct lxw_format;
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
    // desktop's default application for workbooks; false when there is none, or it cannot be started.
    static SpreadsheetDesktop system();
};

// Whether the desktop has an application that opens .xlsx workbooks (asked of the desktop where it can
// say; true where it cannot).
bool HasApplicationForWorkbooks();

// What saving does when a file of the workbook's name is there.
enum class ExistingWorkbook {
    KeepIt,     // the new workbook takes the next free name: <name>-2.xlsx, <name>-3.xlsx, ...
    ReplaceIt,  // the whole new workbook takes the name in one step
};

class Spreadsheet {
public:
    // A new workbook to be saved as <folder>/<baseName>.xlsx. It is written in a folder of its own
    // made beside that name, closed to other users, and renamed into place when it is saved: nobody
    // can swap the name for a link while it is written, and a workbook interrupted before it is
    // saved leaves no file. Throws SpreadsheetError naming the folder and the reason when the folder
    // does not take it.
    Spreadsheet(const QString& folder, const QString& baseName,
                ExistingWorkbook existing = ExistingWorkbook::KeepIt);
    // Removes its own folder, and the workbook in it, unless the workbook was saved.
    ~Spreadsheet();
    Spreadsheet(const Spreadsheet&) = delete;
    Spreadsheet& operator=(const Spreadsheet&) = delete;

    // The workbook with its one sheet, named sheetName (the library's "Sheet1" when empty). Throws
    // SpreadsheetError for a name that no sheet may have (over 31 characters, one of : \ / ? * [ ],
    // an apostrophe at either end).
    void addWorkbook(const QString& sheetName = QString());
    // How the numbers set after it are shown (a number format such as "#,##0.00"); each cell keeps
    // the value it was given. Throws SpreadsheetError.
    void showNumbersAs(const QString& numberFormat);
    // Columns first to last as wide as this many characters. Throws SpreadsheetError.
    void setColumnWidth(int first, int last, double characters);
    // Rows and columns count from 1. Throw SpreadsheetError.
    void setNumber(int row, int column, double value);
    void setText(int row, int column, const QString& text);
    // Writes the workbook and renames it into place. Throws SpreadsheetError when it cannot be saved
    // (nothing is left behind then).
    void save();
    bool saved() const { return m_saved; }

    // Where the workbook is once saved; before that, where it is meant to go.
    QString path() const { return m_path; }
    // The folder of its own in which it is written until it is saved; empty once saved.
    QString workFolder() const { return m_saved ? QString() : m_workFolder; }
    QString workFile() const { return m_saved ? QString() : m_workFile; }

    // A line chart beside the table (to the right of column 17): the sales of the VAT groups А to Г
    // (columns 1 to 4) over the dates of column 17, rows 1 to lastRow. Nothing when lastRow < 1.
    // Call it before save(); throws SpreadsheetError.
    void addSalesChart(int lastRow);

private:
    void checkCell(int row, int column) const;
    SpreadsheetError outOfMemory() const;
    void moveIntoPlace();

    QString m_folder;
    QString m_baseName;
    ExistingWorkbook m_existing;
    QString m_path;
    QString m_workFolder;
    QString m_workFile;
    lxw_workbook* m_workbook = nullptr;
    lxw_worksheet* m_sheet = nullptr;
    lxw_format* m_numberFormat = nullptr;  // the workbook's; none: as the application shows numbers
    bool m_saved = false;
};
