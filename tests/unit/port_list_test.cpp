// How the port lists order and show the ports: COM ports by their number, each with what the system
// says it is, and the name alone for the line.
#include <QTest>

#include <algorithm>

#include "device/serial_link.h"

// Each test here is a pair: Qt Test calls the function ending in _data to fill a table, then runs
// its partner once for each row, with QFETCH reading the columns by name. A column's name and type
// must therefore match its QFETCH.
class PortListTest : public QObject {
    Q_OBJECT

private slots:
    void order_data()
    {
        QTest::addColumn<QStringList>("listed");  // as the system enumerates them
        QTest::addColumn<QStringList>("shown");
        // Compared as plain text COM12 would come before COM5, since '1' is less than '5'; by
        // number 5 comes before 12.
        QTest::newRow("COM ports by number") << QStringList{"COM1", "COM12", "COM5"} << QStringList{"COM1", "COM5", "COM12"};
        QTest::newRow("past two digits") << QStringList{"COM100", "COM20", "COM3"} << QStringList{"COM3", "COM20", "COM100"};
        QTest::newRow("case aside") << QStringList{"com10", "COM9"} << QStringList{"COM9", "com10"};
        // The text before the number decides first, ttyACM, ttyS, ttyUSB, so ttyS10 stays ahead of
        // ttyUSB0 although 10 is greater than 0.
        QTest::newRow("kinds apart, each by number")
            << QStringList{"ttyUSB1", "ttyS10", "ttyUSB0", "ttyS2", "ttyACM0"}
            << QStringList{"ttyACM0", "ttyS2", "ttyS10", "ttyUSB0", "ttyUSB1"};
        // All three have the number 1, so the names decide: '0' sorts before '1', which puts
        // COM001 ahead of COM01 and COM01 ahead of COM1.
        QTest::newRow("leading zeros, then the name") << QStringList{"COM01", "COM1", "COM001"}
                                                      << QStringList{"COM001", "COM01", "COM1"};
        QTest::newRow("without a number first") << QStringList{"COM2", "COM"} << QStringList{"COM", "COM2"};
        QTest::newRow("a virtual port's name") << QStringList{"fpsim10", "fpsim9", "COM3"}
                                               << QStringList{"COM3", "fpsim9", "fpsim10"};
    }
    void order()
    {
        QFETCH(QStringList, listed);
        QFETCH(QStringList, shown);
        // std::sort keeps no order between equal elements, so PortNameBefore has to tell apart
        // names with the same number for the result to be fixed.
        std::sort(listed.begin(), listed.end(), PortNameBefore);
        QCOMPARE(listed, shown);
    }

    void label_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("label");
        QTest::newRow("with a description") << "COM5" << "USB-SERIAL CH340" << "USB-SERIAL CH340 (COM5)";
        QTest::newRow("none") << "COM1" << "" << "COM1";
        QTest::newRow("only blanks") << "COM1" << "  " << "COM1";
        // The description differs from the name in case alone, so it adds nothing and is dropped.
        QTest::newRow("the name again") << "COM3" << "com3" << "COM3";
        QTest::newRow("blanks around it") << "ttyUSB0" << " FT232R USB UART " << "FT232R USB UART (ttyUSB0)";
    }
    void label()
    {
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, label);
        QCOMPARE(PortLabel({name, description}), label);
    }
};

QTEST_GUILESS_MAIN(PortListTest)
#include "port_list_test.moc"
