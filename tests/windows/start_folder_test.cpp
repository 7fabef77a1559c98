// Where fptool.exe works when it starts without --user-folder: the unpacked zip's fptool.exe,
// double-clicked in its own folder without setup.ini, works in the per-user folder; a setup.ini in
// the folder it starts in always wins, and any other folder is used as it is.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app_start.h"

class StartFolderTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void startFolder_data()
    {
        QTest::addColumn<QString>("working");  // relative to the test's folder
        QTest::addColumn<bool>("setupThere");
        QTest::addColumn<bool>("userFolder");
        QTest::newRow("its own folder without setup.ini") << "program" << false << true;
        QTest::newRow("its own folder with setup.ini") << "program" << true << false;
        QTest::newRow("its own folder, named in other case") << "PROGRAM" << false << true;
        QTest::newRow("its own folder through a name with ..") << "program/../program" << false << true;
        QTest::newRow("another folder without setup.ini") << "elsewhere" << false << false;
        QTest::newRow("another folder with setup.ini") << "elsewhere" << true << false;
        QTest::newRow("a folder inside its own") << "program/inside" << false << false;
    }
    void startFolder()
    {
        QFETCH(QString, working);
        QFETCH(bool, setupThere);
        QFETCH(bool, userFolder);
        const QString program = m_dir.filePath(QStringLiteral("program"));
        for (const char* folder : {"program", "program/inside", "elsewhere"})
            QVERIFY(QDir().mkpath(m_dir.filePath(QLatin1String(folder))));
        const QString workingPath = m_dir.filePath(working);
        for (const char* folder : {"program", "program/inside", "elsewhere"})
            QFile::remove(m_dir.filePath(QLatin1String(folder)) + QStringLiteral("/setup.ini"));
        if (setupThere) {
            QFile setup(workingPath + QStringLiteral("/setup.ini"));
            QVERIFY(setup.open(QIODevice::WriteOnly));
            setup.write("L:NE\n");
        }
        QCOMPARE(StartedFromOwnFolder(workingPath, program), userFolder);
    }
};

QTEST_GUILESS_MAIN(StartFolderTest)
#include "start_folder_test.moc"
