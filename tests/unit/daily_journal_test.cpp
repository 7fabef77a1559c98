// The day's journal without a device: which day files go, a program running over midnight, the last
// lines read back across days, and a folder that cannot be written.
#include "settings/daily_journal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

constexpr qint64 kMiB = 1024 * 1024;

}  // namespace

class DailyJournalTest : public QObject {
    Q_OBJECT

private slots:
    void filesToRemove_data()
    {
        QTest::addColumn<QList<JournalDayFile>>("files");
        QTest::addColumn<QStringList>("removed");
        // Today is 2027-01-04; 90 days before it is 2026-10-06.
        QTest::newRow("nothing old") << QList<JournalDayFile>{{"2027-01-03.log", 10}, {"2027-01-04.log", 10}}
                                     << QStringList();
        QTest::newRow("the 90th day kept, the 91st removed")
            << QList<JournalDayFile>{{"2026-10-05.log", 1}, {"2026-10-06.log", 1}, {"2027-01-04.log", 1}}
            << QStringList{"2026-10-05.log"};
        QTest::newRow("past 50 MB together: the oldest go until it fits")
            << QList<JournalDayFile>{{"2027-01-02.log", 30 * kMiB}, {"2027-01-01.log", 30 * kMiB}, {"2027-01-03.log", 10 * kMiB}}
            << QStringList{"2027-01-01.log"};
        QTest::newRow("today's file is never removed, however large")
            << QList<JournalDayFile>{{"2027-01-03.log", 1}, {"2027-01-04.log", 60 * kMiB}}
            << QStringList{"2027-01-03.log"};
        QTest::newRow("other names are left alone")
            << QList<JournalDayFile>{{"2020-01-01.txt", 60 * kMiB}, {"notes", 1}, {"2020-13-01.log", 1}}
            << QStringList();
    }
    void filesToRemove()
    {
        QFETCH(QList<JournalDayFile>, files);
        QFETCH(QStringList, removed);
        QCOMPARE(JournalFilesToRemove(files, QDate(2027, 1, 4), DailyJournal::kKeepDays, DailyJournal::kKeepBytes), removed);
    }

    // Each line goes to the file of its day, at once; the lines read back are the last ones across
    // the days, oldest first.
    void linesByDay()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("state/fptool/journal"));
        QDate today(2027, 1, 3);
        DailyJournal journal(folder, [&today] { return today; });
        journal.append(QStringLiteral("before midnight"));
        QCOMPARE(contentOf(folder + QStringLiteral("/2027-01-03.log")), QByteArray("before midnight\n"));
        today = today.addDays(1);
        journal.append(QStringLiteral("after midnight"));
        journal.append(QStringLiteral("и потоа"));
        QCOMPARE(contentOf(folder + QStringLiteral("/2027-01-04.log")), QByteArray("after midnight\n") + QStringLiteral("и потоа\n").toUtf8());
        QCOMPARE(journal.problem(), QString());
        QCOMPARE(LastJournalLines(folder, 2), (QStringList{"after midnight", "и потоа"}));
        QCOMPARE(LastJournalLines(folder, 5), (QStringList{"before midnight", "after midnight", "и потоа"}));
        // A link of a day's name is no line of the journal: what it leads to is not read.
        QFile elsewhere(dir.filePath(QStringLiteral("elsewhere")));
        QVERIFY(elsewhere.open(QIODevice::WriteOnly) && elsewhere.write("not the journal\n") > 0);
        elsewhere.close();
        QVERIFY(QFile::link(elsewhere.fileName(), folder + QStringLiteral("/2027-01-05.log")));
        QCOMPARE(LastJournalLines(folder, 1), QStringList{"и потоа"});
    }

    // A folder that cannot be made: told once, and nothing else happens.
    void folderCannotBeMade()
    {
        QTemporaryDir dir;
        QFile blocker(dir.filePath(QStringLiteral("fptool")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        DailyJournal journal(dir.filePath(QStringLiteral("fptool/journal")));
        QStringList told;
        journal.onProblem([&told](const QString& problem) { told << problem; });
        journal.append(QStringLiteral("one"));
        journal.append(QStringLiteral("two"));
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains(dir.filePath(QStringLiteral("fptool"))), qPrintable(told.first()));
        QCOMPARE(journal.problem(), told.first());
    }
};

QTEST_MAIN(DailyJournalTest)
#include "daily_journal_test.moc"
