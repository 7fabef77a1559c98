// Where the export's workbook is written and how it gets its name: in a folder of its own, closed to
// others, then renamed into place, so that nobody can swap the name for a link meanwhile and an
// interrupted workbook leaves nothing behind.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "platform/ownership.h"
#include "spreadsheet/workbook.h"

Q_DECLARE_METATYPE(ExistingWorkbook)

namespace {

QByteArray content(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

class WorkbookFileTest : public QObject {
    Q_OBJECT

private slots:
    void writtenInAFolderOfItsOwn()
    {
        QTemporaryDir dir;
        Spreadsheet sheet(dir.path(), QStringLiteral("book"));
        sheet.addWorkbook();
        const QFileInfo work(sheet.workFolder());
        QCOMPARE(work.absolutePath(), QFileInfo(dir.path()).absoluteFilePath());  // beside: one file system
#ifdef Q_OS_WIN
        QVERIFY(CheckPrivateFolder(work.filePath(), Links::DoNotFollow).ok());  // its ACL: the user's alone
#else
        QCOMPARE(work.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                       QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());
#endif
        sheet.setNumber(1, 1, 2.5);
        sheet.save();
        QCOMPARE(sheet.path(), QDir(dir.path()).filePath(QStringLiteral("book.xlsx")));
        QVERIFY(content(sheet.path()).startsWith("PK"));
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("book.xlsx")});
    }

    // The workbook library takes the name as UTF-8; on Windows it must reach the wide file calls.
    void nameThatIsNotAscii()
    {
        QTemporaryDir dir;
        const QString name = QStringLiteral("Извештај ѓ-ќ");
        Spreadsheet sheet(dir.path(), name);
        sheet.addWorkbook();
        sheet.setNumber(1, 1, 2.5);
        sheet.save();
        QCOMPARE(entries(dir.path()), QStringList{name + QStringLiteral(".xlsx")});
        QVERIFY(content(QDir(dir.path()).filePath(name + QStringLiteral(".xlsx"))).startsWith("PK"));
    }

    // Another account swaps the name for a link to a file of the user's while the workbook is
    // written: the link's target is never written.
    void linkSwappedInWhileWritten_data()
    {
        QTest::addColumn<ExistingWorkbook>("existing");
        QTest::addColumn<QString>("savedAs");
        QTest::newRow("default name: the next free name") << ExistingWorkbook::KeepIt << "book-2.xlsx";
        QTest::newRow("a name given: the link is replaced, not followed") << ExistingWorkbook::ReplaceIt << "book.xlsx";
    }
    void linkSwappedInWhileWritten()
    {
        QFETCH(ExistingWorkbook, existing);
        QFETCH(QString, savedAs);
        QTemporaryDir dir, elsewhere;
        const QString victim = elsewhere.filePath(QStringLiteral("victim"));
        QFile v(victim);
        QVERIFY(v.open(QIODevice::WriteOnly));
        v.write("precious");
        v.close();

        Spreadsheet sheet(dir.path(), QStringLiteral("book"), existing);
        sheet.addWorkbook();
        sheet.setText(1, 17, QStringLiteral("01.03.2016"));
        QVERIFY(QFile::link(victim, QDir(dir.path()).filePath(QStringLiteral("book.xlsx"))));
        sheet.save();

        QCOMPARE(content(victim), QByteArray("precious"));
        QCOMPARE(sheet.path(), QDir(dir.path()).filePath(savedAs));
        QVERIFY(!QFileInfo(sheet.path()).isSymLink());
        QVERIFY(content(sheet.path()).startsWith("PK"));
    }

    void replacesAFileGivenWhole()
    {
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("book.xlsx"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        {
            Spreadsheet unsaved(dir.path(), QStringLiteral("book"), ExistingWorkbook::ReplaceIt);
            unsaved.addWorkbook();
        }
        QCOMPARE(content(path), QByteArray("old"));  // not saved: the old file as it was

        Spreadsheet sheet(dir.path(), QStringLiteral("book"), ExistingWorkbook::ReplaceIt);
        sheet.addWorkbook();
        sheet.save();
        QVERIFY(content(path).startsWith("PK"));
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("book.xlsx")});
    }

    void notSavedLeavesNothing()
    {
        QTemporaryDir dir;
        {
            Spreadsheet sheet(dir.path(), QStringLiteral("book"));
            sheet.addWorkbook();
            sheet.setNumber(1, 1, 1);
        }
        QCOMPARE(entries(dir.path()), QStringList());
    }

    // A name that no sheet may have is refused, and nothing of the workbook is left.
    void sheetNameRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("32 characters") << QString(32, u'Ф');
        QTest::newRow("a colon") << QStringLiteral("Промет: март");
        QTest::newRow("a bracket") << QStringLiteral("Промет [март]");
        QTest::newRow("a slash") << QStringLiteral("Промет 1/3");
    }
    void sheetNameRefused()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        {
            Spreadsheet sheet(dir.path(), QStringLiteral("book"));
            QVERIFY_THROWS_EXCEPTION(SpreadsheetError, sheet.addWorkbook(name));
        }
        QCOMPARE(entries(dir.path()), QStringList());
    }

    void folderThatCannotTakeIt()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("no/such"));
        try {
            Spreadsheet sheet(missing, QStringLiteral("book"));
            QFAIL("a workbook in a missing folder");
        } catch (const SpreadsheetError& e) {
            QVERIFY2(e.message().contains(QDir::toNativeSeparators(missing)), qPrintable(e.message()));
        }
    }
};

QTEST_GUILESS_MAIN(WorkbookFileTest)
#include "workbook_file_test.moc"
