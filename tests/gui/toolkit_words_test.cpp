// The toolkit's own words in the program's languages: Qt has no Macedonian or Albanian catalog, so the
// program's catalogs give them under Qt's contexts. Checked where Qt asks for them (the file dialog,
// its columns), and for every text the catalogs list.
#include <QAbstractItemModel>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "text/program_language.h"
#include "text/toolkit_texts.h"

class ToolkitWordsTest : public QObject {
    Q_OBJECT
    // Qt's file dialog keeps its history in the user's configuration folder when it closes: this
    // test's own, not the user's.
    QTemporaryDir m_config;

private slots:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    }
    void cleanup() { UseProgramLanguage(ProgramLanguage::Macedonian); }

    // Every toolkit text has its own words in Macedonian and in Albanian (and Qt's own in English).
    void everyText_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("Macedonian") << int(ProgramLanguage::Macedonian);
        QTest::newRow("English") << int(ProgramLanguage::English);
        QTest::newRow("Albanian") << int(ProgramLanguage::Albanian);
    }
    void everyText()
    {
        QFETCH(int, language);
        QVERIFY(UseProgramLanguage(ProgramLanguage(language)));
        const bool english = ProgramLanguage(language) == ProgramLanguage::English;
        QStringList untranslated;
        for (const ToolkitText& text : ToolkitTexts()) {
            const QString said = QCoreApplication::translate(text.context, text.source, *text.comment ? text.comment : nullptr);
            if (said.isEmpty() || (said == QLatin1String(text.source)) != english)
                untranslated << QStringLiteral("%1: %2 -> %3").arg(QLatin1String(text.context), QLatin1String(text.source), said);
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));
    }

    // Qt's own file dialog (where the desktop gives none) asks for the words the catalogs give.
    void fileDialog_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("columns");  // of the detail view
        QTest::addColumn<QString>("fileName");     // the file name's label, without its mnemonic
        QTest::newRow("Macedonian") << int(ProgramLanguage::Macedonian)
                                    << QStringList{"Име", "Големина", "Вид", "Изменета"} << "Име на датотеката:";
        QTest::newRow("English") << int(ProgramLanguage::English) << QStringList{"Name", "Size", "Type", "Date Modified"}
                                 << "File name:";
        QTest::newRow("Albanian") << int(ProgramLanguage::Albanian)
                                  << QStringList{"Emri", "Madhësia", "Lloji", "Ndryshuar më"} << "Emri i skedarit:";
    }
    void fileDialog()
    {
        QFETCH(int, language);
        QFETCH(QStringList, columns);
        QFETCH(QString, fileName);
        QVERIFY(UseProgramLanguage(ProgramLanguage(language)));
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(view && view->model());
        QStringList shown;
        for (int column = 0; column < columns.size(); ++column)
            shown << view->model()->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(shown, columns);
        auto* label = dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
        QVERIFY(label);
        QCOMPARE(label->text().remove(u'&'), fileName);
    }
};

QTEST_MAIN(ToolkitWordsTest)
#include "toolkit_words_test.moc"
