/*
 * Builds an .xlsx file with libxlsxwriter inside a private work folder and moves it to its final
 * name only once it is complete. The expected order is the constructor, addWorkbook, the number
 * format and widths, the cells and chart, then save; calls that need an open sheet throw before
 * addWorkbook and after save. Callers count rows and columns from 1, while the library counts from
 * 0, so each call to it subtracts one. Failures leave as SpreadsheetError, and the destructor
 * clears away whatever was not saved. Apart from that, SpreadsheetDesktop supplies a default
 * folder and a way to open the result.
 */
#include "workbook.h"

#include <QCoreApplication>

#include "platform/files.h"
#include "text/system_errors.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>

#include <xlsxwriter.h>

namespace {

// The workbook's refusals and its chart: the context of these texts in the catalogs.
struct Workbook {
    // The same context is written out as "Workbook" in the QT_TRANSLATE_NOOP entries of
    // addSalesChart; the two have to agree for the series names to be translated.
    Q_DECLARE_TR_FUNCTIONS(Workbook)
};

}  // namespace


namespace {

constexpr int kMaxRows = 1048576;   // what a sheet of an .xlsx file holds
constexpr int kMaxColumns = 16384;
// Bounds the search for a free name in moveIntoPlace: the plain name, then the endings -2 to
// -1000.
constexpr int kMaxNameTries = 1000;

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Why the workbook library refused, in the user's words; the library's own text is English.
QString libraryReason(lxw_error error)
{
    switch (error) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED: return Workbook::tr("нема доволно меморија");
    case LXW_ERROR_CREATING_XLSX_FILE: return Workbook::tr("датотеката не може да се создаде");
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE: return Workbook::tr("привремената датотека не може да се запише или прочита");
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE: return Workbook::tr("датотеката не може да се запише до крај (дали има место на дискот?)");
    case LXW_ERROR_SHEETNAME_LENGTH_EXCEEDED: return Workbook::tr("името на листот е подолго од 31 знак");
    case LXW_ERROR_INVALID_SHEETNAME_CHARACTER:
        return Workbook::tr("името на листот содржи знак што не смее (: \\ / ? * [ ])");
    case LXW_ERROR_SHEETNAME_START_END_APOSTROPHE:
        return Workbook::tr("името на листот не смее да почнува или завршува со апостроф");
    case LXW_ERROR_SHEETNAME_ALREADY_USED: return Workbook::tr("лист со тоа име веќе постои");
    default: return Workbook::tr("грешка %1 на библиотеката за табели").arg(int(error));
    }
}

}  // namespace

SpreadsheetDesktop SpreadsheetDesktop::system()
{
    SpreadsheetDesktop desktop;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The system can name a documents folder that does not exist, so its existence is checked
    // before the current directory is taken instead.
    desktop.folder = !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::currentPath();
    desktop.open = [](const QString& path) {
        // The opener is not started at all when no application takes workbooks, so the caller gets
        // false instead of a silent failure.
        return HasApplicationForWorkbooks() && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    return desktop;
}

bool HasApplicationForWorkbooks()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // The desktop's opener starts in the background and cannot say that nothing takes the file: ask it
    // first which application would.
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"),
                 QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet")});
    // The question blocks the caller, hence the limits: two seconds to start, three to answer and
    // one more after a kill. Without an answer the result is true.
    if (!query.waitForStarted(2000))
        return true;  // no way to ask: let the opener try
    if (!query.waitForFinished(3000)) {
        query.kill();
        query.waitForFinished(1000);
        return true;
    }
    // Exit code 0 is not enough: with no default application the command may succeed and print
    // nothing, which counts as no.
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0 &&
           !query.readAllStandardOutput().trimmed().isEmpty();
#else
    return true;
#endif
}

// The folder is made absolute at once, so a later change of the current directory does not move
// the destination. The work folder lies inside it, normally on the same file system, as a plain
// rename requires. If it cannot be made, the constructor throws and no destructor runs, but there
// is nothing to remove yet either.
Spreadsheet::Spreadsheet(const QString& folder, const QString& baseName, ExistingWorkbook existing)
    : m_folder(QDir(folder).absolutePath()), m_baseName(baseName), m_existing(existing)
{
    // Provisional: moveIntoPlace changes it when this name is taken and the existing workbook is
    // kept.
    m_path = QDir(m_folder).filePath(baseName + QStringLiteral(".xlsx"));
    int error = 0;
    m_workFolder = MakePrivateFolder(m_folder, QStringLiteral(".fptool-workbook-"), &error);
    if (m_workFolder.isEmpty())
        throw SpreadsheetError(Workbook::tr("Работната книга „%1“ не може да се создаде во „%2“: %3")
                                   .arg(baseName + QStringLiteral(".xlsx"), shown(m_folder), SystemErrorWords(error)));
    m_workFile = QDir(m_workFolder).filePath(baseName + QStringLiteral(".xlsx"));
}

// A workbook never closed is freed without being written. After save has closed it the pointer is
// null, so it is not freed twice. Without a completed save the work file and its folder go too,
// also when only the final move failed.
Spreadsheet::~Spreadsheet()
{
    if (m_workbook)
        lxw_workbook_free(m_workbook);
    if (!m_saved)
        RemoveFileAndFolder(m_workFile, m_workFolder);
}

void Spreadsheet::addWorkbook(const QString& sheetName)
{
    // A second call changes nothing, and its sheet name is ignored.
    if (m_workbook)
        return;
    // libxlsxwriter's own temporary files go into the private folder too. The library takes its
    // names as UTF-8 (on Windows it opens them through the wide calls; Linux's names are UTF-8).
    const QByteArray tmpdir = QDir::toNativeSeparators(m_workFolder).toUtf8();
    lxw_workbook_options options {};
    options.tmpdir = const_cast<char*>(tmpdir.constData());
    m_workbook = workbook_new_opt(QDir::toNativeSeparators(m_workFile).toUtf8().constData(), &options);
    if (!m_workbook)
        throw outOfMemory();
    const QByteArray name = sheetName.toUtf8();
    if (!sheetName.isEmpty()) {
        // Checked beforehand because workbook_add_worksheet answers a bad name with a null
        // pointer, just as it does a lack of memory, and the user would be told the wrong reason.
        if (const lxw_error error = workbook_validate_sheet_name(m_workbook, name.constData()); error != LXW_NO_ERROR) {
            // Back to the state before the call: the destructor has nothing to free, and
            // addWorkbook can be called again with another name.
            lxw_workbook_free(m_workbook);
            m_workbook = nullptr;
            throw SpreadsheetError(Workbook::tr("Листот не може да се вика „%1“: %2").arg(sheetName, libraryReason(error)));
        }
    }
    // With a null name the library picks its own, such as Sheet1.
    m_sheet = workbook_add_worksheet(m_workbook, sheetName.isEmpty() ? nullptr : name.constData());
    if (!m_sheet)
        throw outOfMemory();
}

void Spreadsheet::showNumbersAs(const QString& numberFormat)
{
    if (!m_workbook)
        throw SpreadsheetError(Workbook::tr("Нема отворена работна книга."));
    // The format belongs to the workbook and is freed with it. It applies to numbers written from
    // now on, since setNumber passes it along with each cell.
    m_numberFormat = workbook_add_format(m_workbook);
    if (!m_numberFormat)
        throw outOfMemory();
    format_set_num_format(m_numberFormat, numberFormat.toUtf8().constData());
}

void Spreadsheet::setColumnWidth(int first, int last, double characters)
{
    // Row 1 merely stands in, so that the shared check covers the column limits and the open
    // sheet.
    checkCell(1, first);
    checkCell(1, last);
    const lxw_error error =
        worksheet_set_column(m_sheet, lxw_col_t(first - 1), lxw_col_t(last - 1), characters, nullptr);
    if (error != LXW_NO_ERROR)
        throw SpreadsheetError(Workbook::tr("Колоните %1 до %2 не може да се рашират: %3")
                                   .arg(first)
                                   .arg(last)
                                   .arg(libraryReason(error)));
}

SpreadsheetError Spreadsheet::outOfMemory() const
{
    return SpreadsheetError(
        Workbook::tr("Работната книга „%1“ не може да се создаде: нема доволно меморија.").arg(shown(m_path)));
}

// Runs before one is subtracted for the library, whose row and column types are unsigned: column 0
// would otherwise wrap round to a huge index. The sheet is null both before addWorkbook and after
// save has closed the workbook, so late writes are refused too.
void Spreadsheet::checkCell(int row, int column) const
{
    if (!m_sheet)
        throw SpreadsheetError(Workbook::tr("Нема отворена работна книга."));
    if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns)
        throw SpreadsheetError(Workbook::tr("Ќелијата (%1, %2) е надвор од листот.").arg(row).arg(column));
}

void Spreadsheet::setNumber(int row, int column, double value)
{
    checkCell(row, column);
    const lxw_error error =
        worksheet_write_number(m_sheet, lxw_row_t(row - 1), lxw_col_t(column - 1), value, m_numberFormat);
    if (error != LXW_NO_ERROR)
        throw SpreadsheetError(Workbook::tr("Ќелијата (%1, %2) не може да се пополни: %3")
                                   .arg(row)
                                   .arg(column)
                                   .arg(libraryReason(error)));
}

void Spreadsheet::setText(int row, int column, const QString& text)
{
    checkCell(row, column);
    // An empty text leaves the cell unwritten without an error. The library refuses a text of more
    // than 32,767 characters, which ends in the exception below.
    const lxw_error error = worksheet_write_string(m_sheet, lxw_row_t(row - 1), lxw_col_t(column - 1),
                                                   text.toUtf8().constData(), nullptr);
    if (error != LXW_NO_ERROR)
        throw SpreadsheetError(Workbook::tr("Ќелијата (%1, %2) не може да се пополни: %3")
                                   .arg(row)
                                   .arg(column)
                                   .arg(libraryReason(error)));
}

void Spreadsheet::save()
{
    if (m_saved)
        return;
    if (!m_workbook)
        throw SpreadsheetError(Workbook::tr("Нема отворена работна книга."));
    // Closing writes the file and frees the workbook, also when the write fails. The library checks
    // its writes and leaves the system's code of a failed one in errno: the reason in words then.
    errno = 0;
    const lxw_error error = workbook_close(m_workbook);
    const int systemCode = errno;
    // Cleared before anything can throw, because the library has freed all three even on failure.
    // A failed save therefore cannot be repeated on this object: the next call finds no open
    // workbook.
    m_workbook = nullptr;
    m_sheet = nullptr;
    m_numberFormat = nullptr;
    // True for the failures that come from file work, where errno belongs to the error. A full
    // disk is then told in the system's words; for other errors, or when errno stayed 0, the
    // library's code supplies the reason.
    const bool written = error == LXW_ERROR_CREATING_XLSX_FILE || error == LXW_ERROR_CREATING_TMPFILE
                         || error == LXW_ERROR_READING_TMPFILE || error == LXW_ERROR_ZIP_FILE_OPERATION
                         || error == LXW_ERROR_ZIP_FILE_ADD || error == LXW_ERROR_ZIP_CLOSE;
    if (error != LXW_NO_ERROR)
        throw SpreadsheetError(Workbook::tr("Работната книга „%1“ не може да се зачува: %2")
                                   .arg(shown(m_path), written && systemCode ? SystemErrorWords(systemCode)
                                                                              : libraryReason(error)));
    // m_saved is set only after the move has succeeded. If the move throws, the destructor still
    // removes the work file and its folder.
    moveIntoPlace();
    m_saved = true;
    // The file has already been moved out, so no file is named and just the folder is left to
    // remove.
    RemoveFileAndFolder({}, m_workFolder);
}

void Spreadsheet::moveIntoPlace()
{
    const QDir dir(m_folder);
    if (m_existing == ExistingWorkbook::ReplaceIt) {
        if (const int code = MoveFileInto(m_workFile, m_path, WhenTaken::ReplaceIt))
            throw SpreadsheetError(Workbook::tr("Работната книга „%1“ не може да се зачува: %2")
                                       .arg(shown(m_path), SystemErrorWords(code)));
        return;
    }
    // Each try is the move itself, not a question whether the name is free, so another program
    // cannot take the name in between. If "report.xlsx" exists, "report-2.xlsx" is tried next.
    // Only EEXIST leads to another try; a different error would not be cured by a new name.
    for (int i = 1; i <= kMaxNameTries; ++i) {
        const QString name = i == 1 ? m_baseName : QStringLiteral("%1-%2").arg(m_baseName).arg(i);
        const QString path = dir.filePath(name + QStringLiteral(".xlsx"));
        const int code = MoveFileInto(m_workFile, path, WhenTaken::KeepIt);
        if (code == 0) {
            // From here on the path is the name the workbook really got.
            m_path = path;
            return;
        }
        if (code != EEXIST)
            throw SpreadsheetError(Workbook::tr("Работната книга „%1“ не може да се зачува: %2")
                                       .arg(shown(path), SystemErrorWords(code)));
    }
    throw SpreadsheetError(Workbook::tr("Во „%1“ веќе има %2 работни книги со името „%3“.")
                               .arg(shown(m_folder))
                               .arg(kMaxNameTries)
                               .arg(m_baseName));
}

void Spreadsheet::addSalesChart(int lastRow)
{
    if (lastRow < 1)
        return;
    constexpr int kSalesColumns = 4;  // sales of the VAT groups А, Б, В, Г
    constexpr int kDateColumn = 17;
    // Checks the outermost cell the chart refers to. Passing also proves that a sheet is open,
    // which the use of m_workbook and m_sheet below relies on.
    checkCell(lastRow, kDateColumn);
    // Builds the exception without throwing it, so that each throw stays visible where it happens.
    const auto failed = [this](const QString& reason) {
        return SpreadsheetError(
            Workbook::tr("Графиконот во „%1“ не може да се создаде: %2").arg(shown(m_path), reason));
    };

    lxw_chart* chart = workbook_add_chart(m_workbook, LXW_CHART_LINE);
    if (!chart)
        throw failed(Workbook::tr("нема доволно меморија."));
    // The library keeps its own copy of each name.
    chart_title_set_name(chart, Workbook::tr("Продажба по групи на ДДВ").toUtf8().constData());
    chart_axis_set_name(chart->x_axis, Workbook::tr("Датум").toUtf8().constData());
    chart_axis_set_name(chart->y_axis, Workbook::tr("Износ").toUtf8().constData());
    chart_legend_set_position(chart, LXW_CHART_LEGEND_BOTTOM);

    // The macro only marks the names for the catalogs; the translation is looked up when each
    // series gets its name below.
    static const char* const kNames[kSalesColumns] = {
        QT_TRANSLATE_NOOP("Workbook", "Група А"), QT_TRANSLATE_NOOP("Workbook", "Група Б"),
        QT_TRANSLATE_NOOP("Workbook", "Група В"), QT_TRANSLATE_NOOP("Workbook", "Група Г")};
    const char* sheetName = m_sheet->name;
    // Zero-based and inclusive: with 3 rows it is 2, and the ranges cover the library's rows 0 to
    // 2. They start at row 0 because the table has no heading.
    const auto last = lxw_row_t(lastRow - 1);
    for (int c = 0; c < kSalesColumns; ++c) {
        lxw_chart_series* series = chart_add_series(chart, nullptr, nullptr);
        if (!series)
            throw failed(Workbook::tr("нема доволно меморија."));
        // All four lines share the dates of column 17, index 16, as their categories. The values
        // come from indexes 0 to 3, which are columns 1 to 4 as setNumber counts them.
        chart_series_set_categories(series, sheetName, 0, lxw_col_t(kDateColumn - 1), last,
                                    lxw_col_t(kDateColumn - 1));
        chart_series_set_values(series, sheetName, 0, lxw_col_t(c), last, lxw_col_t(c));
        chart_series_set_name(series, Workbook::tr(kNames[c]).toUtf8().constData());
    }

    // One empty column between the table and the chart.
    lxw_chart_options options {};
    options.x_offset = 0;
    options.y_offset = 0;
    options.x_scale = 1.5;
    options.y_scale = 1.5;
    // Index 18 is the 19th column, so the 18th stays empty beside the dates in the 17th.
    const lxw_error error = worksheet_insert_chart_opt(m_sheet, 0, lxw_col_t(kDateColumn + 1), chart, &options);
    if (error != LXW_NO_ERROR)
        throw failed(libraryReason(error));
}
