// The port dialog's port field: a name typed beside the listed ports, a network address offered
// and taken as it is, a malformed address refused in a warning while the dialog stays open, and the
// probe of a typed address asking that address alone.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>

#include "find_control.h"
#include "forms/port_dialog.h"
#include "modal_answerer.h"
#include "test_folder.h"

class PortDialogTest : public QObject {
    Q_OBJECT
    TestFolder m_folder;

    static QList<PortChoice> listed() { return {{QStringLiteral("ttyS0"), QString()}, {QStringLiteral("fpsim0"), QString()}}; }

private slots:
    void initTestCase() { TestFolder::writeFile(QStringLiteral("seq.ini"), "32\r\n"); }

    // What is typed into the port field, and what "Добро" does with it.
    void typedPort_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("port");     // accepted: what the dialog gives
        QTest::addColumn<QString>("warning");  // refused: a piece of the warning
        QTest::newRow("raw address") << "socket://192.168.1.50:4001" << true << "socket://192.168.1.50:4001" << "";
        QTest::newRow("rfc2217, IPv6, blanks around") << "  rfc2217://[fe80::1]:2217 " << true << "rfc2217://[fe80::1]:2217"
                                                      << "";
        QTest::newRow("a port not listed") << "ttyUSB9" << true << "ttyUSB9" << "";
        QTest::newRow("no port") << "socket://kasa" << false << "" << "нема порт";
        QTest::newRow("port out of range") << "rfc2217://kasa:65536" << false << "" << "од 1 до 65535";
        QTest::newRow("empty host") << "socket://:4001" << false << "" << "нема име или IP-адреса";
        QTest::newRow("another scheme") << "tcp://192.168.1.50:4001" << false << "" << "socket:// или rfc2217://";
        QTest::newRow("telnet://") << "telnet://kasa:23" << false << "" << "socket:// или rfc2217://";
    }
    void typedPort()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, port);
        QFETCH(QString, warning);
        PortDialog dialog(ParseLineAddress(QStringLiteral("fpsim0"), 19200), nullptr, PortDialog::AbsentPort::Unselected, listed);
        dialog.show();
        auto* list = FindControl<QComboBox>(dialog, "portList");
        QVERIFY(list->isEditable());
        list->lineEdit()->clear();
        QTest::keyClicks(list->lineEdit(), typed);
        ModalAnswerer answers;
        answers.thenCancel();
        FindControl<QPushButton>(dialog, "okButton")->click();
        QVERIFY(answers.waitUntilAnswered());
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        QCOMPARE(dialog.isVisible(), !accepted);
        if (accepted) {
            QCOMPARE(dialog.settings(), (ParseLineAddress(port, 19200)));
            QCOMPARE(answers.messages, QStringList());
        } else {
            QCOMPARE(answers.messages.size(), 1);
            QVERIFY2(answers.messages.first().contains(warning), qPrintable(answers.messages.first()));
            QVERIFY(answers.messages.first().contains(typed));
        }
    }

    // An address chosen before is offered as it is, never marked as a port that is gone.
    void addressOffered_data()
    {
        QTest::addColumn<int>("absentPort");
        QTest::newRow("a port nobody chose") << int(PortDialog::AbsentPort::Unselected);
        QTest::newRow("the user's port") << int(PortDialog::AbsentPort::Listed);
    }
    void addressOffered()
    {
        QFETCH(int, absentPort);
        const QString address = QStringLiteral("rfc2217://kasa.lan:2217");
        PortDialog dialog(ParseLineAddress(address, 38400), nullptr, PortDialog::AbsentPort(absentPort), listed);
        auto* list = FindControl<QComboBox>(dialog, "portList");
        QCOMPARE(list->currentText(), address);
        QCOMPARE(dialog.settings(), (ParseLineAddress(address, 38400)));
        dialog.refreshPortList();
        QCOMPARE(list->currentText(), address);
        QVERIFY(FindControl<QPushButton>(dialog, "findDeviceButton")->isEnabled());
    }

    // "Барај уред" with an address typed asks that address only, and says why it did not answer.
    void probeOfATypedAddress()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows tries a refused connection again until the probe's wait ends: no refusal to word");
#endif
        quint16 freePort = 0;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            freePort = probe.serverPort();
        }
        const QString address = QStringLiteral("socket://127.0.0.1:%1").arg(freePort);
        PortDialog dialog(ParseLineAddress(address), nullptr, PortDialog::AbsentPort::Listed, listed);
        dialog.show();
        ModalAnswerer answers;
        answers.thenCancel();
        FindControl<QPushButton>(dialog, "findDeviceButton")->click();
        QTRY_COMPARE(answers.messages.size(), 1);
        const QString message = answers.messages.first();
        QVERIFY2(message.contains(address + QStringLiteral(": не одговори (врската е одбиена)")), qPrintable(message));
        QVERIFY(!message.contains(QLatin1String("ttyS0")) && !message.contains(QLatin1String("fpsim0")));
        QCOMPARE(FindControl<QComboBox>(dialog, "portList")->currentText(), address);
    }
};

QTEST_MAIN(PortDialogTest)
#include "port_dialog_test.moc"
